#include "simulation/RunSolver.h"
#include "simulation/IndexBits.h"

#include <algorithm>
#include <bit>

using namespace lu;

namespace {

const Tcomplex Zero = {0.0, 0.0};

} // namespace

void TRunSolver::BeginPattern(int n)
{
    // The working copy starts the pattern all zero.
    for (int i = 0; i <= WorkFull; ++i)
        std::fill(&Work[i][0], &Work[i][0] + WorkFull + 1, Zero);
    WorkFull = 0;
    for (int i = 0; i <= 100; ++i) {
        ForEach(WorkDirty[i], [&](int c) { Work[i][c] = Zero; });
        WorkDirty[i] = 0;
    }
    N = std::clamp(n, 0, 100);
    FullyCleared = nullptr;
    Plan.valid = false;
    Replay.valid = false;
    Narrowing = false;
    std::fill(std::begin(PatRows), std::end(PatRows), 0);
    std::fill(std::begin(SlotRows), std::end(SlotRows), 0);
    PatEntries.clear();
}

void TRunSolver::AddCoupling(int a, int b)
{
    if (!Structured())
        return;
    const auto mark = [this](int row, int col) {
        if (row >= 1 && row <= N && col >= 1 && col <= N)
            PatRows[row] |= Bit(col);
    };
    mark(a, a);
    mark(b, b);
    mark(a, b);
    mark(b, a);
}

void TRunSolver::FinishPattern()
{
    Chain = Structured();
    for (int i = 1; i <= N && Structured(); ++i)
        Chain = Chain && (PatRows[i] & ~(Bit(i - 1) | Bit(i) | Bit(i) << 1)) == 0;
    // Within the band every row's entries lie between columns i - BandLower and i + BandUpper.
    Band = Structured() && !Chain && N > BandLower + BandUpper;
    for (int i = 1; i <= N && Band; ++i) {
        const TIndexSet inside = Below(std::min(i + BandUpper + 1, 64)) & ~Below(std::max(i - BandLower, 0));
        Band = (PatRows[i] & ~inside) == 0;
    }
    // The slots follow the pattern as given, whatever it narrows to.
    SlotCount = 1;
    for (int i = 0; i <= N && Structured(); ++i) {
        SlotRows[i] = PatRows[i];
        SlotBase[i] = SlotCount - 1;
        SlotCount += std::popcount(PatRows[i]);
    }
    if (Band)
        SlotCount = N * BandWidth + 1;
    Narrowing = Structured() && !Chain && !Band;
    Replay.hits = Replay.misses = 0;
    Replay.off = false;
    DerivePattern();
}

// The pattern by columns, its entries with their slots, and the plan.
void TRunSolver::DerivePattern()
{
    std::fill(std::begin(PatCols), std::end(PatCols), 0);
    PatEntries.clear();
    EntryOf.clear();
    for (int i = 1; i <= N && Structured(); ++i) {
        ForEach(PatRows[i], [&](int c) {
            PatCols[c] |= Bit(i);
            PatEntries.push_back(i * (MaxMatrixNodes + 1) + c);
            EntryOf.push_back(EntrySlot(i, c));
        });
    }
    Plan.valid = false;
    Replay.valid = false;
    if (Structured() && !Chain && !Band)
        BuildPlan();
}

void TRunSolver::Narrow(const std::vector<std::pair<int, int>>* entries)
{
    const bool narrowing = Narrowing;
    Narrowing = false;
    if (!narrowing || !entries)
        return;
    TIndexSet rows[101] = {};
    for (const auto& [a, b] : *entries)
        if (a >= 1 && a <= N && b >= 1 && b <= N)
            rows[a] |= Bit(b) & SlotRows[a];
    std::copy(rows, rows + N + 1, PatRows);
    FullyCleared = nullptr;
    DerivePattern();
}

int TRunSolver::EntrySlot(int a, int b) const
{
    if (!Structured() || a < 1 || a > N || b < 1 || b > N || (SlotRows[a] & Bit(b)) == 0)
        return 0;
    if (Band)
        return (a - 1) * BandWidth + b - a + BandLower + 1;
    return SlotBase[a] + std::popcount(SlotRows[a] & Below(b)) + 1;
}

void TRunSolver::ClearMatrix(TcomplexMatrix& m)
{
    if (!Structured() || FullyCleared != &m) {
        for (int i = 0; i <= N; ++i)
            std::fill(&m[i][0], &m[i][0] + N + 1, Zero);
        FullyCleared = &m;
        return;
    }
    // Ground entries collect in row and column 0, everything else the stamps
    // write in the pattern.
    std::fill(&m[0][0], &m[0][0] + N + 1, Zero);
    for (int i = 1; i <= N; ++i) {
        m[i][0] = Zero;
        ForEach(PatRows[i], [&](int c) { m[i][c] = Zero; });
    }
}

bool TRunSolver::ScaleRows(Tcomplex* const* rows, TRowScale* scales)
{
    // Entries outside a row's set are zero and never replace the kept one.
    // Quick squares decide where they are clearly apart; near-ties and
    // squares out of their range take the exact moduli.
    for (int i = 1; i <= N; ++i) {
        const Tcomplex* const row = rows[i];
        // The largest quick square and the runner-up: a clear winner is the
        // entry the plain search keeps (the first of the largest moduli).
        int best = 0;
        double bestQuick = 0;
        double second = 0;
        for (std::uint64_t bits = PatRows[i]; bits; bits &= bits - 1) {
            const int c = std::countr_zero(bits);
            const double q = QuickSquare(row[c]);
            const bool larger = q > bestQuick;
            second = larger ? bestQuick : std::max(second, q);
            best = larger ? c : best;
            bestQuick = larger ? q : bestQuick;
        }
        // Entries of the very same modulus as the winner (the same parts up
        // to sign and order) come after it and leave it in place.
        const auto clear = [&] {
            if (second < bestQuick * (1 - Apart))
                return true;
            for (std::uint64_t bits = PatRows[i] & ~Bit(best); bits; bits &= bits - 1) {
                const int c = std::countr_zero(bits);
                if (QuickSquare(row[c]) >= bestQuick * (1 - Apart) && !SameModulus(row[best], row[c]))
                    return false;
            }
            return true;
        };
        if (best != 0 && SafeSquare(bestQuick) && clear()) {
            SetScale(scales[i], row[best], bestQuick, false);
            continue;
        }
        Tcomplex big = Zero;
        L bigSquare = 0;
        ForEach(PatRows[i], [&](int c) {
            const L sq = Square(row[c]);
            if (ModGreater(sq, bigSquare)) {
                big = row[c];
                bigSquare = sq;
            }
        });
        if (bigSquare == 0) {
            LUMathError = true;
            return false;
        }
        SetScale(scales[i], big, 0, true);
    }
    return true;
}

// The pivot of column j among the positions j..n that can be non-zero: the
// largest scaled modulus, the later row on equal ones, the last row when all
// are zero, as the plain search decides.
int TRunSolver::FindPivot(int j)
{
    std::uint64_t candidates = ColSet[j] & ~Below(j);
    if (candidates == 0)
        return N;
    int best = std::countr_zero(candidates);
    candidates &= candidates - 1;
    double bestQuick = QuickScaled(Rows[best][j], Scales[best]);
    while (candidates) {
        const int i = std::countr_zero(candidates);
        candidates &= candidates - 1;
        const double t = QuickScaled(Rows[i][j], Scales[i]);
        if (TakesPivot(Rows[i][j], Scales[i], t, Rows[best][j], Scales[best], bestQuick)) {
            best = i;
            bestQuick = t;
        }
    }
    if (bestQuick < 0 && ExactScaled(Rows[best][j], Scales[best]) == 0)
        return N;
    return best;
}

// The stamped entries into the working copy, and what the last
// factorisation filled in zeroed.
void TRunSolver::LoadWork(const TRunSystem& s)
{
    for (int i = 0; i <= N; ++i) {
        Tcomplex* const w = Work[i].data();
        ForEach(WorkDirty[i] & ~PatRows[i], [&](int c) { w[c] = Zero; });
        if (s.band)
            ForEach(PatRows[i], [&](int c) { w[c] = (*s.band)[i][c - i + 1]; });
        else if (s.m)
            ForEach(PatRows[i], [&](int c) { w[c] = (*s.m)[i][c]; });
        WorkDirty[i] = PatRows[i];
    }
    if (s.entries) {
        Tcomplex* const w = Work[0].data();
        for (std::size_t k = 0; k < PatEntries.size(); ++k)
            w[PatEntries[k]] = s.entries[EntryOf[k]];
    }
}

// Forward substitution goes with the elimination: a right-hand side is one
// more column, exchanged with the rows and updated by each pivot row once
// its leading zeros (skipped by the plain substitution) are behind.
template <int Sides> bool TRunSolver::Factor(Tcomplex* const* b)
{
    const int n = N;
    // Rows are exchanged by their pointers.
    for (int i = 0; i <= n; ++i) {
        Rows[i] = Work[i].data();
        RowOf[i] = i;
    }
    std::copy(PatRows, PatRows + n + 1, RowSet);
    std::copy(PatCols, PatCols + n + 1, ColSet);
    if (!ScaleRows(Rows, Scales))
        return false;

    bool started[Sides] = {};
    for (int j = 1; j <= n; ++j) {
        const int pivot = FindPivot(j);
        if (pivot != j) {
            std::swap(Rows[j], Rows[pivot]);
            std::swap(RowOf[j], RowOf[pivot]);
            // Only a column one of the two rows lacks changes its members.
            const std::uint64_t both = Bit(j) | Bit(pivot);
            ForEach(RowSet[j] ^ RowSet[pivot], [&](int c) { ColSet[c] ^= both; });
            std::swap(RowSet[j], RowSet[pivot]);
            Scales[pivot] = Scales[j];
        }
        for (int s = 0; s < Sides; ++s) {
            std::swap(b[s][j], b[s][pivot]);
            started[s] = started[s] || b[s][j].re != 0.0 || b[s][j].im != 0.0;
        }
        Tcomplex* const pr = Rows[j];
        // An entry outside the sets is zero: the sets gain the diagonal
        // whatever its value, as the structure must not depend on it.
        if (pr[j].re == 0.0 && pr[j].im == 0.0)
            pr[j] = Tiny;
        RowSet[j] |= Bit(j);
        Den[j] = RoundedSquare(pr[j]);
        if (j == n)
            break;

        // The pivot row right of the diagonal updates every row below with
        // an entry in this column, which fills that part in.
        const TIndexSet lower = ColSet[j] & ~Below(j + 1);
        if (lower == 0) {
            // Out of range the reciprocal may raise its flag or fault.
            if (Den[j] == 0.0 || std::isinf(Den[j]))
                Reciprocal(pr[j], Den[j]);
            continue;
        }
        const TIndexSet upper = RowSet[j] & ~Below(j + 1);
        const Tcomplex f = Reciprocal(pr[j], Den[j]);
        ForEach(lower, [&](int i) {
            Tcomplex* const ri = Rows[i];
            const Tcomplex l = Mul(ri[j], f);
            ri[j] = l;
            ForEach(upper, [&](int c) { ri[c] = Sub(ri[c], Mul(l, pr[c])); });
            RowSet[i] |= upper;
            for (int s = 0; s < Sides; ++s)
                if (started[s])
                    b[s][i] = Sub(b[s][i], Mul(l, b[s][j]));
        });
        ForEach(upper, [&](int c) { ColSet[c] |= lower; });
    }
    for (int i = 1; i <= n; ++i)
        WorkDirty[RowOf[i]] |= RowSet[i];
    return true;
}

// Back substitution; both drives in one pass are two independent chains.
template <int Sides> void TRunSolver::Substitute(Tcomplex* const* b) const
{
    for (int i = N; i >= 1; --i) {
        const Tcomplex* const row = Rows[i];
        Tcomplex s[Sides];
        for (int k = 0; k < Sides; ++k)
            s[k] = b[k][i];
        ForEach(RowSet[i] & ~Below(i + 1), [&](int c) {
            for (int k = 0; k < Sides; ++k)
                s[k] = Sub(s[k], Mul(row[c], b[k][c]));
        });
        for (int k = 0; k < Sides; ++k)
            b[k][i] = Div(s[k], row[i], Den[i]);
    }
}

template <int Sides> void TRunSolver::SolveStructured(TRunSystem* const* systems, int count)
{
    for (int k = 0; k < count; ++k) {
        const TRunSystem& s = *systems[k];
        TChain& c = Chains[k];
        c.b[0] = s.b1->data();
        c.b[1] = Sides == 2 ? s.b2->data() : nullptr;
        c.active = Chain;
        c.general = !Chain;
        if (Chain && !s.band) {
            // A full matrix gives its band; one at a time then.
            for (int i = 1; i <= N; ++i)
                for (int d = 0; d < 3; ++d)
                    Gathered[i][d] = i + d - 1 >= 1 && i + d - 1 <= N ? (*s.m)[i][i + d - 1] : Zero;
        }
        c.m = s.band ? s.band : &Gathered;
        if (Band) {
            TBand& bd = Bands[k];
            bd.b[0] = c.b[0];
            bd.b[1] = c.b[1];
            bd.in = s.entries;
            if (!s.entries) {
                // A matrix gives its band; one at a time then.
                BandGathered.assign(static_cast<std::size_t>(EntryCount()), Zero);
                for (int i = 1; i <= N; ++i)
                    ForEach(PatRows[i], [&](int col) {
                        BandGathered[EntrySlot(i, col)] = s.band ? (*s.band)[i][col - i + 1] : (*s.m)[i][col];
                    });
                bd.in = BandGathered.data();
            }
        }
    }
    if (Band) {
        SolveBands<Sides>(count);
        for (int k = 0; k < count; ++k) {
            Chains[k].general = Bands[k].general;
            systems[k]->ok = Bands[k].active;
        }
    }
    if (Chain) {
        SolveChains<Sides>(count);
        for (int k = 0; k < count; ++k)
            systems[k]->ok = Chains[k].active;
    }
    if (Plan.valid && !Chain && !Band) {
        bool skip[MaxSystems] = {};
        bool rest = true;
        if (Replay.valid) {
            SolveReplayed<Sides>(systems, count);
            rest = false;
            for (int k = 0; k < count; ++k) {
                skip[k] = Replayed[k].result != TPlanResult::Other;
                rest = rest || !skip[k];
                (skip[k] ? Replay.hits : Replay.misses) += 1;
                if (skip[k]) {
                    Chains[k].general = false;
                    systems[k]->ok = Replayed[k].result == TPlanResult::Solved;
                }
            }
        }
        if (rest) {
            SolvePlanned<Sides>(systems, count, skip);
            int solved = -1;
            for (int k = 0; k < count; ++k) {
                if (skip[k] || Planned[k].result == TPlanResult::Other)
                    continue;
                Chains[k].general = false;
                systems[k]->ok = Planned[k].result == TPlanResult::Solved;
                if (systems[k]->ok)
                    solved = k;
            }
            // The latest pivot order replaces the replay's, unless the
            // pivots change so often that replays rarely hold.
            if (!Replay.off && (Replay.misses <= 8 || Replay.misses * 8 <= Replay.hits)) {
                if (solved >= 0)
                    BuildReplay(Planned[solved].pivots);
            } else {
                Replay.valid = false;
            }
        }
    }
    for (int k = 0; k < count; ++k) {
        if (!Chains[k].general)
            continue;
        LoadWork(*systems[k]);
        systems[k]->ok = Factor<Sides>(Chains[k].b);
        if (systems[k]->ok)
            Substitute<Sides>(Chains[k].b);
    }
}

void TRunSolver::Solve(TRunSystem& s)
{
    TRunSystem* const one[1] = {&s};
    Solve(one, 1);
}

void TRunSolver::Solve(TRunSystem* const* systems, int count)
{
    if (!Structured()) {
        // A copy, as LUSolve factors in place.
        for (int k = 0; k < count; ++k) {
            TRunSystem& s = *systems[k];
            for (int i = 0; i <= N; ++i)
                std::copy(&(*s.m)[i][0], &(*s.m)[i][0] + N + 1, &Work[i][0]);
            WorkFull = std::max(WorkFull, N);
            s.ok = s.b2 ? LUSolveTwo(Work, N, *s.b1, *s.b2) : LUSolve(Work, N, *s.b1);
        }
        return;
    }
    // A chain's systems go side by side when they come as bands, the
    // plan's always; all with as many drives.
    bool bands = true, entries = true, sides = true;
    for (int k = 0; k < count; ++k) {
        bands = bands && systems[k]->band;
        entries = entries && systems[k]->entries;
        sides = sides && (systems[k]->b2 != nullptr) == (systems[0]->b2 != nullptr);
    }
    const bool together =
        count > 1 && sides && ((Chain && bands) || (Band && entries) || (Plan.valid && !Chain && !Band));
    for (int k = 0; k < count; k += together ? count : 1) {
        const int group = together ? count : 1;
        if (systems[k]->b2)
            SolveStructured<2>(systems + k, group);
        else
            SolveStructured<1>(systems + k, group);
    }
}
