// The sweep solver's replay of the bit sets for one pivot order. Along a
// sweep the pivots of a circuit off the ladder path mostly repeat from
// point to point; for a given pivot order the bit sets' steps are fixed:
// which rows compete for each pivot, which rows each pivot row updates and
// which columns it reaches. Found once, they are followed without the bit
// sets, without the plan's exchanges of entries and without its tests: the
// operations are the bit sets' own, so flags, faults and values that are not
// finite come out as they do there. Only the pivot search runs in full at
// each column, and a point whose pivot differs goes to the plan, with its
// drives as they came.
#include "simulation/IndexBits.h"
#include "simulation/RunSolver.h"

#include <bit>

using namespace lu;

// The bit sets' bookkeeping of Factor along the pivots given.
void TRunSolver::BuildReplay(const int* pivots)
{
    const int n = N;
    const int stride = n + 1;
    TReplay& r = Replay;
    r.valid = false;
    for (std::vector<int>* v :
         {&r.candPos, &r.candRows, &r.otherRows, &r.lowerPos, &r.lowerRows, &r.upper, &r.clear})
        v->clear();
    TIndexSet rowSet[101], colSet[101], written[101];
    int rowAt[101];
    for (int i = 0; i <= n; ++i) {
        rowSet[i] = PatRows[i];
        colSet[i] = PatCols[i];
        written[i] = 0;
        rowAt[i] = i;
    }
    const auto size = [](const std::vector<int>& v) { return static_cast<int>(v.size()); };
    for (int j = 1; j <= n; ++j) {
        TReplayStep& st = r.steps[j];
        const TIndexSet cand = colSet[j] & ~Below(j);
        const int pivot = pivots[j];
        // Only a candidate, or the last row for a column with nothing else.
        if (pivot < j || pivot > n || ((cand & Bit(pivot)) == 0 && pivot != n))
            return;
        st.cand = size(r.candPos);
        st.chosen = -1;
        ForEach(cand, [&](int i) {
            if (i == pivot)
                st.chosen = size(r.candPos);
            r.candPos.push_back(i);
            r.candRows.push_back(rowAt[i]);
        });
        st.candEnd = size(r.candPos);
        st.others = size(r.otherRows);
        for (int k = st.cand; k < st.candEnd; ++k)
            if (k != st.chosen)
                r.otherRows.push_back(r.candRows[k]);
        st.othersEnd = size(r.otherRows);
        st.pivot = pivot;
        if (pivot != j) {
            std::swap(rowAt[j], rowAt[pivot]);
            const TIndexSet both = Bit(j) | Bit(pivot);
            ForEach(rowSet[j] ^ rowSet[pivot], [&](int c) { colSet[c] ^= both; });
            std::swap(rowSet[j], rowSet[pivot]);
        }
        st.row = rowAt[j];
        rowSet[j] |= Bit(j);
        written[st.row] |= Bit(j); // where a zero pivot becomes TINY
        st.lower = st.lowerEnd = size(r.lowerPos);
        st.upper = st.upperEnd = size(r.upper);
        if (j == n)
            break;
        const TIndexSet lower = colSet[j] & ~Below(j + 1);
        const TIndexSet upper = rowSet[j] & ~Below(j + 1);
        ForEach(lower, [&](int i) {
            r.lowerPos.push_back(i);
            r.lowerRows.push_back(rowAt[i]);
            rowSet[i] |= upper;
            written[rowAt[i]] |= upper | Bit(j);
        });
        st.lowerEnd = size(r.lowerPos);
        ForEach(upper, [&](int c) {
            r.upper.push_back(c);
            colSet[c] |= lower;
        });
        st.upperEnd = size(r.upper);
    }
    // Where each column updates many entries the products outweigh the
    // bookkeeping the replay saves, and the plan leaves out the zeros.
    int updates = 0;
    for (int j = 1; j <= n; ++j)
        updates += (r.steps[j].lowerEnd - r.steps[j].lower) * (r.steps[j].upperEnd - r.steps[j].upper);
    if (updates > 16 * n) {
        r.off = true;
        return;
    }
    for (int i = 1; i <= n; ++i)
        ForEach(written[i] & ~PatRows[i], [&](int c) { r.clear.push_back(i * stride + c); });
    // What another order wrote is cleared with the rest.
    for (TReplayed& p : Replayed) {
        p.work.assign(static_cast<std::size_t>(stride) * stride, Tcomplex{});
        for (int i = 0; i <= n; ++i)
            p.rows[i] = p.work.data() + static_cast<std::ptrdiff_t>(i) * stride;
    }
    r.valid = true;
}

// FindPivot over the step's candidates, and column j up to the reciprocal
// of its pivot: false when the pivot is not the step's.
[[gnu::always_inline]] inline bool TRunSolver::ReplayedColumn(const TReplayStep& st, int j, TReplayed& p)
{
    const int* const rows = Replay.candRows.data();
    // Mostly the step's pivot is clearly the largest, which the search
    // could not but take: every other candidate's quick scaled square well
    // below its own, or the candidate zero.
    bool clear = st.chosen >= 0;
    if (clear) {
        const double te = QuickScaled(p.rows[rows[st.chosen]][j], p.scales[rows[st.chosen]]);
        const double below = te * (1 - Apart);
        clear = te > 0;
        const int* const others = Replay.otherRows.data();
        for (int k = st.others; k < st.othersEnd; ++k) {
            const Tcomplex& e = p.rows[others[k]][j];
            const double t = QuickScaled(e, p.scales[others[k]]);
            clear &= ((t >= 0) & (t < below)) || ((e.re == 0.0) & (e.im == 0.0));
        }
    }
    if (!clear) {
        int found = N;
        if (st.cand < st.candEnd) {
            int best = st.cand;
            double bestQuick = QuickScaled(p.rows[rows[best]][j], p.scales[rows[best]]);
            for (int k = st.cand + 1; k < st.candEnd; ++k) {
                const int i = rows[k];
                const Tcomplex& e = p.rows[i][j];
                // A zero takes the pivot only from a best whose scaled square is zero.
                if (IsZero(e) && bestQuick > 0)
                    continue;
                const double t = QuickScaled(e, p.scales[i]);
                if (TakesPivot(e, p.scales[i], t, p.rows[rows[best]][j], p.scales[rows[best]], bestQuick)) {
                    best = k;
                    bestQuick = t;
                }
            }
            if (!(bestQuick < 0 && ExactScaled(p.rows[rows[best]][j], p.scales[rows[best]]) == 0))
                found = Replay.candPos[best];
        }
        if (found != st.pivot)
            return false;
    }
    Tcomplex* const pr = p.rows[st.row];
    if (IsZero(pr[j]))
        pr[j] = Tiny;
    p.den[j] = RoundedSquare(pr[j]);
    if (j == N)
        return true;
    if (st.lower == st.lowerEnd) {
        // Out of range the reciprocal may raise its flag or fault.
        if (p.den[j] == 0.0 || std::isinf(p.den[j]))
            Reciprocal(pr[j], p.den[j]);
        return true;
    }
    p.f = Reciprocal(pr[j], p.den[j]);
    return true;
}

// The rows below by their multipliers, two at a time: independent chains
// over the same pivot row.
[[gnu::always_inline]] inline void TRunSolver::ReplayedElimination(const TReplayStep& st, int j, TReplayed& p)
{
    const Tcomplex* const pr = p.rows[st.row];
    const int* const up = Replay.upper.data() + st.upper;
    const int nu = st.upperEnd - st.upper;
    const int* const rows = Replay.lowerRows.data();
    int k = st.lower;
    for (; k + 1 < st.lowerEnd; k += 2) {
        Tcomplex* const r0 = p.rows[rows[k]];
        Tcomplex* const r1 = p.rows[rows[k + 1]];
        const Tcomplex l0 = Mul(r0[j], p.f);
        const Tcomplex l1 = Mul(r1[j], p.f);
        r0[j] = l0;
        r1[j] = l1;
        for (int q = 0; q < nu; ++q) {
            const int c = up[q];
            const Tcomplex u = pr[c];
            r0[c] = Sub(r0[c], Mul(l0, u));
            r1[c] = Sub(r1[c], Mul(l1, u));
        }
    }
    if (k < st.lowerEnd) {
        Tcomplex* const r0 = p.rows[rows[k]];
        const Tcomplex l0 = Mul(r0[j], p.f);
        r0[j] = l0;
        for (int q = 0; q < nu; ++q) {
            const int c = up[q];
            r0[c] = Sub(r0[c], Mul(l0, pr[c]));
        }
    }
}

// Back substitution of drive s for a full group that followed the replay,
// the four systems' chains written out side by side: each waits on its
// quotients, and with the others next to it the waits overlap. Each drive's
// operations come in their own order, whatever the other's.
[[gnu::always_inline]] inline void TRunSolver::ReplayedBack(int s)
{
    static_assert(MaxSystems == 4);
    Tcomplex* x[MaxSystems];
    for (int k = 0; k < MaxSystems; ++k)
        x[k] = Replayed[k].b[s];
    for (int i = N; i >= 1; --i) {
        const TReplayStep& st = Replay.steps[i];
        const int* const up = Replay.upper.data() + st.upper;
        const int nu = st.upperEnd - st.upper;
        const Tcomplex* const r0 = Replayed[0].rows[st.row];
        const Tcomplex* const r1 = Replayed[1].rows[st.row];
        const Tcomplex* const r2 = Replayed[2].rows[st.row];
        const Tcomplex* const r3 = Replayed[3].rows[st.row];
        Tcomplex s0 = x[0][i], s1 = x[1][i], s2 = x[2][i], s3 = x[3][i];
        for (int q = 0; q < nu; ++q) {
            const int c = up[q];
            s0 = Sub(s0, Mul(r0[c], x[0][c]));
            s1 = Sub(s1, Mul(r1[c], x[1][c]));
            s2 = Sub(s2, Mul(r2[c], x[2][c]));
            s3 = Sub(s3, Mul(r3[c], x[3][c]));
        }
        x[0][i] = Div(s0, r0[i], Replayed[0].den[i]);
        x[1][i] = Div(s1, r1[i], Replayed[1].den[i]);
        x[2][i] = Div(s2, r2[i], Replayed[2].den[i]);
        x[3][i] = Div(s3, r3[i], Replayed[3].den[i]);
    }
}

// The systems along the replay, stage by stage side by side. A system whose
// pivot differs leaves with its drives as they came.
template <int Sides> void TRunSolver::SolveReplayed(TRunSystem* const* systems, int count)
{
    const int n = N;
    const auto live = [&](int k) { return Replayed[k].result == TPlanResult::Solved; };
    for (int k = 0; k < count; ++k) {
        TReplayed& p = Replayed[k];
        p.b[0] = Chains[k].b[0];
        p.b[1] = Chains[k].b[1];
        LoadEntries(*systems[k], p.work.data(), Replay.clear);
        p.result = ScaleRows(p.rows, p.scales) ? TPlanResult::Solved : TPlanResult::Failed;
        for (int s = 0; s < Sides; ++s) {
            std::copy(p.b[s], p.b[s] + n + 1, Planned[k].saved[s].begin());
            p.started[s] = false;
        }
    }
    for (int j = 1; j <= n; ++j) {
        const TReplayStep& st = Replay.steps[j];
        for (int k = 0; k < count; ++k) {
            if (live(k) && !ReplayedColumn(st, j, Replayed[k])) [[unlikely]] {
                TReplayed& p = Replayed[k];
                for (int s = 0; s < Sides; ++s)
                    std::copy(Planned[k].saved[s].begin(), Planned[k].saved[s].begin() + n + 1, p.b[s]);
                p.result = TPlanResult::Other;
            }
        }
        if (st.lower < st.lowerEnd)
            for (int k = 0; k < count; ++k)
                if (live(k))
                    ReplayedElimination(st, j, Replayed[k]);
        // Forward: each drive exchanged as the rows were, and updated by the
        // column's multipliers once its leading zeros are behind.
        const int* const pos = Replay.lowerPos.data();
        const int* const rows = Replay.lowerRows.data();
        for (int k = 0; k < count; ++k) {
            if (!live(k))
                continue;
            TReplayed& p = Replayed[k];
            for (int s = 0; s < Sides; ++s) {
                Tcomplex* const x = p.b[s];
                std::swap(x[j], x[st.pivot]);
                p.started[s] = p.started[s] || !IsZero(x[j]);
                if (!p.started[s])
                    continue;
                const Tcomplex xj = x[j];
                for (int q = st.lower; q < st.lowerEnd; ++q)
                    x[pos[q]] = Sub(x[pos[q]], Mul(p.rows[rows[q]][j], xj));
            }
        }
    }
    // Back substitution: the drives of all systems are independent chains.
    bool all = count == MaxSystems;
    for (int k = 0; k < count; ++k)
        all = all && live(k);
    if (all) {
        for (int s = 0; s < Sides; ++s)
            ReplayedBack(s);
        return;
    }
    for (int i = n; i >= 1; --i) {
        const TReplayStep& st = Replay.steps[i];
        const int* const up = Replay.upper.data() + st.upper;
        const int nu = st.upperEnd - st.upper;
        for (int k = 0; k < count; ++k) {
            if (!live(k))
                continue;
            TReplayed& p = Replayed[k];
            const Tcomplex* const row = p.rows[st.row];
            Tcomplex sum[Sides];
            for (int s = 0; s < Sides; ++s)
                sum[s] = p.b[s][i];
            for (int q = 0; q < nu; ++q) {
                const int c = up[q];
                for (int s = 0; s < Sides; ++s)
                    sum[s] = Sub(sum[s], Mul(row[c], p.b[s][c]));
            }
            for (int s = 0; s < Sides; ++s)
                p.b[s][i] = Div(sum[s], row[i], p.den[i]);
        }
    }
}

template void TRunSolver::SolveReplayed<1>(TRunSystem* const*, int);
template void TRunSolver::SolveReplayed<2>(TRunSystem* const*, int);
