// The sweep solver's path for a matrix whose entries all lie next to the
// diagonal. With partial pivoting the shape holds: at column j only the rows
// at positions j and j + 1 can hold an entry, the one not taken keeps two
// entries right of the diagonal, and the pivot row's part reaches at most two
// columns right. So the elimination runs on a few values, with the same
// products in the same order as the plain LU; the multipliers are used at
// once (by the row below and the right-hand sides) and not kept.
#include "simulation/RunSolver.h"

using namespace lu;

namespace {

const Tcomplex Zero = {0.0, 0.0};

// Whether the quick winner w keeps its place against entry e: clearly
// larger, or of the very same modulus (equal moduli keep the first).
inline bool ClearOf(double qw, const Tcomplex& w, double q, const Tcomplex& e)
{
    return q < qw * (1 - Apart) || SameModulus(w, e);
}

} // namespace

// Row scales, each row's entries in column order as the plain search reads them.
template <int Sides> bool TRunSolver::ChainScale(TChain& ch)
{
    const int n = N;
    const TChainMatrix& m = *ch.m;
    for (int i = 1; i <= n; ++i) {
        const Tcomplex e[3] = {i > 1 ? m[i][0] : Zero, m[i][1], i < n ? m[i][2] : Zero};
        const double q[3] = {QuickSquare(e[0]), QuickSquare(e[1]), QuickSquare(e[2])};
        // The first of the largest quick squares, if the others are clear of it.
        const int w = q[0] >= q[1] && q[0] >= q[2] ? 0 : q[1] >= q[2] ? 1 : 2;
        const int o1 = (w + 1) % 3, o2 = (w + 2) % 3;
        if (SafeSquare(q[w]) && ClearOf(q[w], e[w], q[o1], e[o1]) && ClearOf(q[w], e[w], q[o2], e[o2])) {
            SetScale(ch.scales[i], e[w], q[w], false);
            continue;
        }
        Tcomplex big = Zero;
        L bigSquare = 0;
        for (const Tcomplex& x : e) {
            const L sq = Square(x);
            if (ModGreater(sq, bigSquare)) {
                big = x;
                bigSquare = sq;
            }
        }
        if (bigSquare == 0) {
            LUMathError = true;
            return false;
        }
        SetScale(ch.scales[i], big, 0, true);
    }
    // The right-hand sides are worked on in copies: a column without a pivot
    // beside the diagonal hands the untouched vectors to the general path.
    for (int s = 0; s < Sides; ++s) {
        std::copy(ch.b[s] + 1, ch.b[s] + n + 1, ch.y[s] + 1);
        ch.started[s] = false;
    }
    ch.a0 = m[1][1];
    ch.a1 = n > 1 ? m[1][2] : Zero;
    ch.aRow = 1;
    ch.aQuick = ch.scales[1].quick;
    return true;
}

// The pivot of column j where the quick squares cannot tell: 1 for the row
// at j + 1, 0 for the row at j, -1 for neither (both zero: the plain search
// takes the last row, off the chain unless it is the row at j + 1).
int TRunSolver::ChainPivot(TChain& ch, int j, const Tcomplex& c0, double ta, double tc)
{
    TRowScale& sa = ch.scales[ch.aRow];
    TRowScale& sc = ch.scales[j + 1];
    if (!TakesPivot(c0, sc, tc, ch.a0, sa, ta))
        return 0;
    if (tc < 0 && ExactScaled(c0, sc) == 0 && j + 1 < N)
        return -1;
    return 1;
}

// Whether column j < n takes the row at j + 1 as its pivot row; false when
// the system leaves the chain.
[[gnu::always_inline]] inline bool TRunSolver::ChainExchange(TChain& ch, int j, bool& exchange)
{
    // The row at j + 1, which no step has touched yet, against the one at j.
    const Tcomplex c0 = (*ch.m)[j + 1][0];
    const double cQuick = ch.scales[j + 1].quick;
    const double qa = QuickSquare(ch.a0), qc = QuickSquare(c0);
    const double ta = ch.aQuick * qa, tc = cQuick * qc;
    // Equal scaled moduli take the later row; clearly apart the quick squares tell.
    exchange = tc > ta;
    const bool inRange = SafeSquare(qa) && SafeSquare(ta) && SafeSquare(qc) && SafeSquare(tc);
    if (!inRange || (tc <= ta * (1 + Apart) && tc >= ta * (1 - Apart))) [[unlikely]] {
        const int pivot = ChainPivot(ch, j, c0, SafeSquare(qa) && SafeSquare(ta) ? ta : -1.0,
                                     SafeSquare(qc) && SafeSquare(tc) ? tc : -1.0);
        if (pivot < 0)
            return false;
        exchange = pivot == 1;
    }
    return true;
}

// The steps of column j < n of the active systems. Each is a chain of
// dependent roundings: they go stage by stage, each stage for every system,
// so that the independent chains overlap in the processor.
template <int Sides, int Count>
[[gnu::always_inline]] inline void TRunSolver::ChainSteps(int j, bool (&active)[Count])
{
    bool exchange[Count] = {};
    for (int k = 0; k < Count; ++k) {
        if (active[k] && !ChainExchange(Chains[k], j, exchange[k])) {
            active[k] = false;
            Chains[k].general = true;
        }
    }
    // The operands by their places, not their values: the extended-precision
    // products then load them from memory as they are.
    const Tcomplex* other[Count] = {};
    const Tcomplex* o1[Count] = {};
    for (int k = 0; k < Count; ++k) {
        if (!active[k])
            continue;
        TChain& ch = Chains[k];
        const std::array<Tcomplex, 3>& next = (*ch.m)[j + 1];
        const Tcomplex* pivot = exchange[k] ? &next[0] : &ch.a0;
        ch.u1[j] = exchange[k] ? next[1] : ch.a1;
        other[k] = exchange[k] ? &ch.a0 : &next[0];
        o1[k] = exchange[k] ? &ch.a1 : &next[1];
        // Only a column without a non-zero candidate has a zero pivot.
        if (pivot->re == 0.0 && pivot->im == 0.0) [[unlikely]]
            pivot = &Tiny;
        ch.u0[j] = *pivot;
        ch.den[j] = RoundedSquare(*pivot);
        ch.exchanged[j] = exchange[k];
    }
    Tcomplex l[Count];
    for (int k = 0; k < Count; ++k)
        if (active[k])
            l[k] = Mul(*other[k], Reciprocal(Chains[k].u0[j], Chains[k].den[j]));
    for (int k = 0; k < Count; ++k) {
        if (!active[k])
            continue;
        TChain& ch = Chains[k];
        // o1 may be the row moving on's entry at j + 1: read before it is replaced.
        ch.a0 = Sub(*o1[k], Mul(l[k], ch.u1[j]));
        const Tcomplex c2 = j + 2 <= N ? (*ch.m)[j + 1][2] : Zero;
        if (exchange[k]) {
            // The row moving on fills in where the pivot row reaches two columns right.
            ch.u2[j] = c2;
            ch.a1 = Sub(Zero, Mul(l[k], c2));
        } else {
            // The pivot row has nothing there: the row moving on keeps its entry.
            ch.u2[j] = Zero;
            ch.a1 = c2;
            ch.aRow = j + 1;
            ch.aQuick = ch.scales[j + 1].quick;
        }
    }
    for (int k = 0; k < Count; ++k) {
        if (!active[k])
            continue;
        TChain& ch = Chains[k];
        for (int s = 0; s < Sides; ++s) {
            Tcomplex* const y = ch.y[s];
            if (exchange[k])
                std::swap(y[j], y[j + 1]);
            ch.started[s] = ch.started[s] || y[j].re != 0.0 || y[j].im != 0.0;
            if (ch.started[s])
                y[j + 1] = Sub(y[j + 1], Mul(l[k], y[j]));
        }
    }
}

// The systems step by step side by side; one that leaves the chain is
// marked for the general path.
template <int Sides, int Count> void TRunSolver::SolveChains()
{
    const int n = N;
    bool active[Count];
    for (int k = 0; k < Count; ++k)
        active[k] = ChainScale<Sides>(Chains[k]);
    for (int j = 1; j < n; ++j)
        ChainSteps<Sides, Count>(j, active);
    // The last pivot.
    for (int k = 0; k < Count; ++k) {
        TChain& ch = Chains[k];
        Tcomplex pivot = ch.a0;
        if (pivot.re == 0.0 && pivot.im == 0.0)
            pivot = Tiny;
        ch.u0[n] = pivot;
        ch.den[n] = RoundedSquare(pivot);
    }
    // Back substitution, stage by stage too. The second neighbour of a row
    // taken without an exchange is a stored zero: its product changes nothing.
    for (int i = n; i >= 1; --i) {
        Tcomplex t[Count][Sides];
        for (int k = 0; k < Count; ++k) {
            if (!active[k])
                continue;
            TChain& ch = Chains[k];
            for (int s = 0; s < Sides; ++s) {
                const Tcomplex* const x = ch.y[s];
                t[k][s] = i < n ? Sub(x[i], Mul(ch.u1[i], x[i + 1])) : x[i];
            }
        }
        for (int k = 0; k < Count; ++k) {
            if (!active[k] || i + 1 >= n || !Chains[k].exchanged[i])
                continue;
            TChain& ch = Chains[k];
            for (int s = 0; s < Sides; ++s)
                t[k][s] = Sub(t[k][s], Mul(ch.u2[i], ch.y[s][i + 2]));
        }
        for (int k = 0; k < Count; ++k) {
            if (!active[k])
                continue;
            TChain& ch = Chains[k];
            for (int s = 0; s < Sides; ++s)
                ch.y[s][i] = Div(t[k][s], ch.u0[i], ch.den[i]);
        }
    }
    for (int k = 0; k < Count; ++k) {
        Chains[k].active = active[k];
        if (active[k])
            for (int s = 0; s < Sides; ++s)
                std::copy(Chains[k].y[s] + 1, Chains[k].y[s] + n + 1, Chains[k].b[s] + 1);
    }
}

template <int Sides> void TRunSolver::SolveChains(int count)
{
    switch (count) {
    case 1:
        return SolveChains<Sides, 1>();
    case 2:
        return SolveChains<Sides, 2>();
    case 3:
        return SolveChains<Sides, 3>();
    default:
        return SolveChains<Sides, 4>();
    }
}

template void TRunSolver::SolveChains<1>(int);
template void TRunSolver::SolveChains<2>(int);
