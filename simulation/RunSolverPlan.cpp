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
#include "simulation/IndexBits.h"
#include "simulation/RunSolver.h"

#include <bit>
#include <cmath>

using namespace lu;

namespace {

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
            // Nothing to eliminate, but the substitution needs the pivot row's part.
            std::swap(held[j], held[n]);
            held[j] |= Bit(j);
            ForEach(held[j] & ~Below(j + 1), [&](int c) { Plan.upper.push_back(c); });
            st.upperEnd = static_cast<int>(Plan.upper.size());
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
    for (TPlanned& p : Planned) {
        p.work.assign(static_cast<std::size_t>(stride) * stride, Tcomplex{});
        p.multipliers.assign(static_cast<std::size_t>(multipliers), Tcomplex{});
        p.multRows.assign(static_cast<std::size_t>(multipliers), 0);
        p.cols.assign(Plan.upper.size(), 0);
        p.saved[0].assign(static_cast<std::size_t>(stride), Tcomplex{});
        p.saved[1].assign(static_cast<std::size_t>(stride), Tcomplex{});
        for (int i = 0; i <= n; ++i)
            p.rows[i] = p.work.data() + static_cast<std::ptrdiff_t>(i) * stride;
    }
    Plan.valid = true;
}

// The stamped entries by position (or matrix row), everything the steps may
// write cleared.
void TRunSolver::LoadEntries(const TRunSystem& s, Tcomplex* w, const std::vector<int>& clear)
{
    for (const int at : clear)
        w[at] = Tcomplex{};
    const std::size_t count = Plan.entries.size();
    if (s.entries) {
        for (std::size_t k = 0; k < count; ++k)
            w[Plan.entries[k]] = s.entries[EntryOf[k]];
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
}

// FindPivot over the plan's candidates of column j. A zero takes the pivot
// only from a best whose scaled square is zero, which a quick square in
// range rules out.
int TRunSolver::PlannedPivot(const TStep& st, int j, TPlanned& p)
{
    if (st.forced)
        return N;
    const int* const pos = Plan.cand.data();
    Tcomplex* const* const rows = p.rows;
    TRowScale* const scales = p.scales;
    int best = pos[st.cand];
    double bestQuick = QuickScaled(rows[best][j], scales[best]);
    for (int k = st.cand + 1; k < st.candEnd; ++k) {
        const int i = pos[k];
        const Tcomplex& e = rows[i][j];
        if (e.re == 0.0 && e.im == 0.0 && bestQuick > 0)
            continue;
        const double t = QuickScaled(e, scales[i]);
        if (TakesPivot(e, scales[i], t, rows[best][j], scales[best], bestQuick)) {
            best = i;
            bestQuick = t;
        }
    }
    if (bestQuick < 0 && ExactScaled(rows[best][j], scales[best]) == 0)
        return N;
    return best;
}

// Column j up to the reciprocal of its pivot: false when the system must
// leave the plan.
bool TRunSolver::PlannedColumn(const TStep& st, int j, TPlanned& p)
{
    const int pivot = PlannedPivot(st, j, p);
    // An all-zero column sends the last row, which may not be a candidate.
    if (pivot == N && !st.forced && Plan.cand[st.candEnd - 1] != N)
        return false;
    p.pivots[j] = pivot;
    Tcomplex* const pr = p.rows[j];
    if (pivot != j) {
        Tcomplex* const other = p.rows[pivot];
        for (int k = st.moved; k < st.movedEnd; ++k)
            std::swap(pr[Plan.moved[k]], other[Plan.moved[k]]);
        p.scales[pivot] = p.scales[j];
    }
    if (pr[j].re == 0.0 && pr[j].im == 0.0)
        pr[j] = Tiny;
    p.den[j] = RoundedSquare(pr[j]);
    // The pivot row's entries: an exact zero drops out, one not finite
    // would meet the bound's zeros.
    int* const rc = p.cols.data() + st.upper;
    int nc = 0;
    for (int u = st.upper; u < st.upperEnd; ++u) {
        const int c = Plan.upper[u];
        if (!Finite(pr[c]))
            return false;
        rc[nc] = c;
        nc += pr[c].re != 0.0 || pr[c].im != 0.0;
    }
    p.colCount[j] = nc;
    p.multCount[j] = 0;
    if (st.lower == st.candEnd) {
        // Out of range the reciprocal may raise its flag or fault.
        if (j < N && (p.den[j] == 0.0 || std::isinf(p.den[j])))
            Reciprocal(pr[j], p.den[j]);
        return true;
    }
    p.f = Reciprocal(pr[j], p.den[j]);
    return true;
}

// The rows below the pivot, each by its multiplier unless that is zero.
bool TRunSolver::PlannedElimination(const TStep& st, int j, TPlanned& p)
{
    const Tcomplex* const pr = p.rows[j];
    const int* const rc = p.cols.data() + st.upper;
    const int nc = p.colCount[j];
    Tcomplex* const m = p.multipliers.data() + st.mult;
    int* const mr = p.multRows.data() + st.mult;
    int nm = 0;
    for (int k = st.lower; k < st.candEnd; ++k) {
        const int i = Plan.cand[k];
        const Tcomplex l = Mul(p.rows[i][j], p.f);
        if (!Finite(l))
            return false;
        if (l.re == 0.0 && l.im == 0.0)
            continue;
        m[nm] = l;
        mr[nm++] = i;
    }
    p.multCount[j] = nm;
    // Two rows at a time: independent chains over the same pivot row.
    int q0 = 0;
    for (; q0 + 1 < nm; q0 += 2) {
        Tcomplex* const r0 = p.rows[mr[q0]];
        Tcomplex* const r1 = p.rows[mr[q0 + 1]];
        const Tcomplex l0 = m[q0], l1 = m[q0 + 1];
        for (int q = 0; q < nc; ++q) {
            const int c = rc[q];
            const Tcomplex u = pr[c];
            r0[c] = Sub(r0[c], Mul(l0, u));
            r1[c] = Sub(r1[c], Mul(l1, u));
        }
    }
    if (q0 < nm) {
        Tcomplex* const r0 = p.rows[mr[q0]];
        const Tcomplex l0 = m[q0];
        for (int q = 0; q < nc; ++q) {
            const int c = rc[q];
            r0[c] = Sub(r0[c], Mul(l0, pr[c]));
        }
    }
    return true;
}

// The systems along the plan, stage by stage side by side: each column's
// pivot, then its elimination, for every system; then both substitutions
// with the operations of the fused ones, in their order. A system that
// leaves the plan keeps its drives as they came.
template <int Sides> void TRunSolver::SolvePlanned(TRunSystem* const* systems, int count, const bool* skip)
{
    const int n = N;
    const auto live = [&](int k) { return Planned[k].result == TPlanResult::Solved; };
    for (int k = 0; k < count; ++k) {
        TPlanned& p = Planned[k];
        if (skip && skip[k]) {
            p.result = TPlanResult::Skipped;
            continue;
        }
        p.b[0] = Chains[k].b[0];
        p.b[1] = Chains[k].b[1];
        LoadEntries(*systems[k], p.work.data(), Plan.clear);
        p.result = ScaleRows(p.rows, p.scales) ? TPlanResult::Solved : TPlanResult::Failed;
    }
    for (int j = 1; j <= n; ++j) {
        const TStep& st = Plan.steps[j];
        for (int k = 0; k < count; ++k)
            if (live(k) && !PlannedColumn(st, j, Planned[k]))
                Planned[k].result = TPlanResult::Other;
        if (st.lower == st.candEnd)
            continue;
        for (int k = 0; k < count; ++k)
            if (live(k) && !PlannedElimination(st, j, Planned[k]))
                Planned[k].result = TPlanResult::Other;
    }

    for (int k = 0; k < count; ++k)
        if (live(k))
            for (int s = 0; s < Sides; ++s)
                std::copy(Planned[k].b[s], Planned[k].b[s] + n + 1, Planned[k].saved[s].begin());
    const auto leave = [&](TPlanned& p) {
        for (int s = 0; s < Sides; ++s)
            std::copy(p.saved[s].begin(), p.saved[s].begin() + n + 1, p.b[s]);
        p.result = TPlanResult::Other;
    };
    // Forward: each drive exchanged as the rows were, and updated by each
    // column's multipliers once its leading zeros are behind.
    bool started[MaxSystems][Sides] = {};
    for (int j = 1; j <= n; ++j) {
        const TStep& st = Plan.steps[j];
        for (int k = 0; k < count; ++k) {
            if (!live(k))
                continue;
            TPlanned& p = Planned[k];
            const Tcomplex* const m = p.multipliers.data() + st.mult;
            const int* const mr = p.multRows.data() + st.mult;
            for (int s = 0; s < Sides; ++s) {
                Tcomplex* const x = p.b[s];
                std::swap(x[j], x[p.pivots[j]]);
                started[k][s] = started[k][s] || x[j].re != 0.0 || x[j].im != 0.0;
                if (!started[k][s] || st.lower == st.candEnd)
                    continue;
                const Tcomplex xj = x[j];
                for (int q = 0; q < p.multCount[j]; ++q)
                    x[mr[q]] = Sub(x[mr[q]], Mul(m[q], xj));
            }
        }
    }
    // Back substitution: the drives of all systems are independent chains.
    for (int i = n; i >= 1; --i) {
        const TStep& st = Plan.steps[i];
        for (int k = 0; k < count; ++k) {
            if (!live(k))
                continue;
            TPlanned& p = Planned[k];
            const Tcomplex* const row = p.rows[i];
            const int* const rc = p.cols.data() + st.upper;
            Tcomplex sum[Sides];
            for (int s = 0; s < Sides; ++s)
                sum[s] = p.b[s][i];
            for (int q = 0; q < p.colCount[i]; ++q) {
                const int c = rc[q];
                for (int s = 0; s < Sides; ++s)
                    sum[s] = Sub(sum[s], Mul(row[c], p.b[s][c]));
            }
            for (int s = 0; s < Sides; ++s)
                p.b[s][i] = Div(sum[s], row[i], p.den[i]);
        }
    }
    // The zeros left out of the substitutions would have met a value that
    // is not finite only where one stays in the solution.
    for (int k = 0; k < count; ++k) {
        if (!live(k))
            continue;
        bool finite = true;
        for (int s = 0; s < Sides; ++s)
            for (int i = 1; i <= n; ++i)
                finite =
                    finite && std::isfinite(Planned[k].b[s][i].re) && std::isfinite(Planned[k].b[s][i].im);
        if (!finite)
            leave(Planned[k]);
    }
}

template void TRunSolver::SolvePlanned<1>(TRunSystem* const*, int, const bool*);
template void TRunSolver::SolvePlanned<2>(TRunSystem* const*, int, const bool*);
