// The sweep solver's planned path for a matrix that is not a chain. Partial
// pivoting picks its rows by value, so the fill-in changes from point to
// point; but at each column only rows that can hold an entry there compete,
// and after the step each of them holds at most what the candidates held
// together. Followed from the pattern once, that bound gives every column's
// candidates, the columns its pivot row can reach and the columns an
// exchange moves, whatever the pivots turn out to be: the points then run on
// lists, without bookkeeping.
//
// The bound holds a few more entries than the bit sets would; each is an
// exact zero, and a term with one changes nothing while the other factor is
// finite (no entry is ever a negative zero). So the multipliers, the pivot
// rows' entries and the drives are checked as they are used: a point where
// one is not finite, or whose column is all zero, goes to the bit sets from
// the start, which solve it the way the plain LU does.
#include "simulation/RunSolver.h"

#include <bit>
#include <cmath>

using namespace lu;

namespace {

template <class F> inline void ForEach(std::uint64_t bits, F f)
{
    while (bits) {
        const int k = std::countr_zero(bits);
        bits &= bits - 1;
        f(k);
    }
}

inline std::uint64_t Bit(int i)
{
    return std::uint64_t(1) << i;
}

inline std::uint64_t Below(int i)
{
    return i >= 64 ? ~std::uint64_t(0) : Bit(i) - 1;
}

inline bool Finite(const Tcomplex& z)
{
    return std::isfinite(z.re) && std::isfinite(z.im);
}

} // namespace

void TRunSolver::BuildPlan()
{
    const int n = N;
    const int stride = n + 1;
    Plan.stride = stride;
    Plan.cand.clear();
    Plan.upper.clear();
    Plan.moved.clear();
    Plan.clear.clear();
    Plan.entries.clear();
    // The columns the row at each position can hold, and those any step writes.
    TIndexSet held[101], written[101];
    for (int i = 0; i <= n; ++i) {
        held[i] = PatRows[i];
        written[i] = 0;
    }
    int multipliers = 0;
    for (int j = 1; j <= n; ++j) {
        TStep& st = Plan.steps[j];
        const TIndexSet from = ~Below(j);
        TIndexSet cand = 0;
        for (int i = j; i <= n; ++i)
            if (held[i] & Bit(j))
                cand |= Bit(i);
        st.cand = static_cast<int>(Plan.cand.size());
        ForEach(cand, [&](int i) { Plan.cand.push_back(i); });
        st.candEnd = static_cast<int>(Plan.cand.size());
        st.lower = st.cand + ((cand & Bit(j)) ? 1 : 0);
        st.mult = multipliers;
        multipliers += st.candEnd - st.lower;
        st.forced = cand == 0;
        st.upper = st.upperEnd = static_cast<int>(Plan.upper.size());
        st.moved = static_cast<int>(Plan.moved.size());
        // The row that comes to j: the last one when no row can compete.
        const TIndexSet others = st.forced ? Bit(n) & ~Bit(j) : cand & ~Bit(j);
        TIndexSet together = st.forced ? held[n] : 0;
        ForEach(cand, [&](int i) { together |= held[i]; });
        const TIndexSet moved = others ? (held[j] | together) & from : 0;
        ForEach(moved, [&](int c) { Plan.moved.push_back(c); });
        st.movedEnd = static_cast<int>(Plan.moved.size());
        ForEach(others, [&](int i) { written[i] |= moved; });
        written[j] |= moved | Bit(j);
        if (st.forced) {
            std::swap(held[j], held[n]);
            held[j] |= Bit(j);
            continue;
        }
        const TIndexSet upper = together & ~Below(j + 1);
        ForEach(upper, [&](int c) { Plan.upper.push_back(c); });
        st.upperEnd = static_cast<int>(Plan.upper.size());
        // Any row below may be the one that stood at j; each gets the pivot row's part.
        const TIndexSet old = held[j] & from;
        ForEach(cand & ~Below(j + 1), [&](int i) {
            held[i] |= old | upper;
            written[i] |= upper;
        });
        held[j] = (together & from) | Bit(j);
    }
    for (int i = 1; i <= n; ++i)
        ForEach(written[i] & ~PatRows[i], [&](int c) { Plan.clear.push_back(i * stride + c); });
    for (const int at : PatEntries)
        Plan.entries.push_back(at / (MaxMatrixNodes + 1) * stride + at % (MaxMatrixNodes + 1));
    Plan.work.assign(static_cast<std::size_t>(stride) * stride, Tcomplex{});
    Plan.multipliers.assign(static_cast<std::size_t>(multipliers), Tcomplex{});
    Plan.multRows.assign(static_cast<std::size_t>(multipliers), 0);
    Plan.cols.assign(Plan.upper.size(), 0);
    Plan.saved[0].assign(static_cast<std::size_t>(stride), Tcomplex{});
    Plan.saved[1].assign(static_cast<std::size_t>(stride), Tcomplex{});
    Plan.valid = true;
}

// The stamped entries by position, everything a step may write cleared.
void TRunSolver::LoadPlanned(const TRunSystem& s)
{
    Tcomplex* const w = Plan.work.data();
    for (const int at : Plan.clear)
        w[at] = Tcomplex{};
    const std::size_t count = Plan.entries.size();
    if (s.entries) {
        for (std::size_t k = 0; k < count; ++k)
            w[Plan.entries[k]] = s.entries[k + 1];
    } else if (s.band) {
        for (std::size_t k = 0; k < count; ++k) {
            const int i = PatEntries[k] / (MaxMatrixNodes + 1), c = PatEntries[k] % (MaxMatrixNodes + 1);
            w[Plan.entries[k]] = (*s.band)[i][c - i + 1];
        }
    } else {
        const Tcomplex* const m = (*s.m)[0].data();
        for (std::size_t k = 0; k < count; ++k)
            w[Plan.entries[k]] = m[PatEntries[k]];
    }
    for (int i = 0; i <= N; ++i)
        Rows[i] = w + i * Plan.stride;
    std::copy(PatRows, PatRows + N + 1, RowSet);
}

// FindPivot over the plan's candidates of column j. A zero takes the pivot
// only from a best whose scaled square is zero, which a quick square in
// range rules out.
int TRunSolver::PlannedPivot(const TStep& st, int j)
{
    if (st.forced)
        return N;
    const int* const pos = Plan.cand.data();
    int best = pos[st.cand];
    double bestQuick = QuickScaled(Rows[best][j], Scales[best]);
    for (int k = st.cand + 1; k < st.candEnd; ++k) {
        const int i = pos[k];
        const Tcomplex& e = Rows[i][j];
        if (e.re == 0.0 && e.im == 0.0 && bestQuick > 0)
            continue;
        const double t = QuickScaled(e, Scales[i]);
        if (TakesPivot(e, Scales[i], t, Rows[best][j], Scales[best], bestQuick)) {
            best = i;
            bestQuick = t;
        }
    }
    if (bestQuick < 0 && ExactScaled(Rows[best][j], Scales[best]) == 0)
        return N;
    return best;
}

// The factorisation along the plan, then both substitutions with the
// operations of the fused ones, in their order.
template <int Sides> TRunSolver::TPlanResult TRunSolver::SolvePlanned(const TRunSystem& s, Tcomplex* const* b)
{
    const int n = N;
    LoadPlanned(s);
    if (!ScaleRows())
        return TPlanResult::Failed;

    const int* const cand = Plan.cand.data();
    const int* const upper = Plan.upper.data();
    const int* const moved = Plan.moved.data();
    // Per column, the pivot row's non-zero entries right of it and the
    // non-zero multipliers with their rows: a term with an exact zero
    // changes nothing while its other factor is finite.
    int* const cols = Plan.cols.data();
    Tcomplex* const mult = Plan.multipliers.data();
    int* const multRow = Plan.multRows.data();
    for (int j = 1; j <= n; ++j) {
        const TStep& st = Plan.steps[j];
        const int pivot = PlannedPivot(st, j);
        // An all-zero column sends the last row, which may not be a candidate.
        if (pivot == N && !st.forced && cand[st.candEnd - 1] != N)
            return TPlanResult::Other;
        RowOf[j] = pivot;
        Tcomplex* const pr = Rows[j];
        if (pivot != j) {
            Tcomplex* const other = Rows[pivot];
            for (int k = st.moved; k < st.movedEnd; ++k)
                std::swap(pr[moved[k]], other[moved[k]]);
            Scales[pivot] = Scales[j];
        }
        if (pr[j].re == 0.0 && pr[j].im == 0.0)
            pr[j] = Tiny;
        Den[j] = RoundedSquare(pr[j]);
        int* const rc = cols + st.upper;
        int nc = 0;
        for (int u = st.upper; u < st.upperEnd; ++u) {
            const int c = upper[u];
            if (!Finite(pr[c]))
                return TPlanResult::Other;
            rc[nc] = c;
            nc += pr[c].re != 0.0 || pr[c].im != 0.0;
        }
        ColCount[j] = nc;
        MultCount[j] = 0;
        if (st.lower == st.candEnd) {
            // Out of range the reciprocal may raise its flag or fault.
            if (j < n && (Den[j] == 0.0 || std::isinf(Den[j])))
                Reciprocal(pr[j], Den[j]);
            continue;
        }
        const Tcomplex f = Reciprocal(pr[j], Den[j]);
        Tcomplex* const m = mult + st.mult;
        int* const mr = multRow + st.mult;
        int nm = 0;
        for (int k = st.lower; k < st.candEnd; ++k) {
            const Tcomplex l = Mul(Rows[cand[k]][j], f);
            if (!Finite(l))
                return TPlanResult::Other;
            if (l.re == 0.0 && l.im == 0.0)
                continue;
            m[nm] = l;
            mr[nm++] = cand[k];
        }
        MultCount[j] = nm;
        // Two rows at a time: their roundings are independent chains.
        int q0 = 0;
        for (; q0 + 1 < nm; q0 += 2) {
            Tcomplex* const r0 = Rows[mr[q0]];
            Tcomplex* const r1 = Rows[mr[q0 + 1]];
            for (int q = 0; q < nc; ++q) {
                const int c = rc[q];
                const Tcomplex p0 = Mul(m[q0], pr[c]);
                const Tcomplex p1 = Mul(m[q0 + 1], pr[c]);
                r0[c] = Sub(r0[c], p0);
                r1[c] = Sub(r1[c], p1);
            }
        }
        if (q0 < nm) {
            Tcomplex* const r0 = Rows[mr[q0]];
            for (int q = 0; q < nc; ++q) {
                const int c = rc[q];
                r0[c] = Sub(r0[c], Mul(m[q0], pr[c]));
            }
        }
    }

    // The drives as they came, for a point that leaves the plan here.
    for (int k = 0; k < Sides; ++k)
        std::copy(b[k], b[k] + n + 1, Plan.saved[k].begin());
    const auto leave = [&] {
        for (int k = 0; k < Sides; ++k)
            std::copy(Plan.saved[k].begin(), Plan.saved[k].begin() + n + 1, b[k]);
        return TPlanResult::Other;
    };
    // Forward: each drive exchanged as the rows were, and updated by each
    // column's multipliers once its leading zeros are behind.
    for (int k = 0; k < Sides; ++k) {
        Tcomplex* const x = b[k];
        bool started = false;
        for (int j = 1; j <= n; ++j) {
            const TStep& st = Plan.steps[j];
            std::swap(x[j], x[RowOf[j]]);
            started = started || x[j].re != 0.0 || x[j].im != 0.0;
            if (!started || st.lower == st.candEnd)
                continue;
            const Tcomplex xj = x[j];
            if (!Finite(xj))
                return leave();
            const Tcomplex* const m = mult + st.mult;
            const int* const mr = multRow + st.mult;
            for (int q = 0; q < MultCount[j]; ++q)
                x[mr[q]] = Sub(x[mr[q]], Mul(m[q], xj));
        }
    }
    // Back substitution; both drives in one pass are two independent chains.
    for (int i = n; i >= 1; --i) {
        const TStep& st = Plan.steps[i];
        const Tcomplex* const row = Rows[i];
        Tcomplex sum[Sides];
        for (int k = 0; k < Sides; ++k)
            sum[k] = b[k][i];
        const int* const rc = cols + st.upper;
        for (int q = 0; q < ColCount[i]; ++q) {
            const int c = rc[q];
            for (int k = 0; k < Sides; ++k)
                sum[k] = Sub(sum[k], Mul(row[c], b[k][c]));
        }
        for (int k = 0; k < Sides; ++k) {
            b[k][i] = Div(sum[k], row[i], Den[i]);
            if (!Finite(b[k][i]))
                return leave();
        }
    }
    return TPlanResult::Solved;
}

template TRunSolver::TPlanResult TRunSolver::SolvePlanned<1>(const TRunSystem&, Tcomplex* const*);
template TRunSolver::TPlanResult TRunSolver::SolvePlanned<2>(const TRunSystem&, Tcomplex* const*);
