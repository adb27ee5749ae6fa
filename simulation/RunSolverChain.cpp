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

// The same modulus to the bit, whatever the rounding of its square: the
// same parts up to sign and order.
inline bool SameModulus(const Tcomplex& a, const Tcomplex& b)
{
    const double ar = std::fabs(a.re), ai = std::fabs(a.im);
    const double br = std::fabs(b.re), bi = std::fabs(b.im);
    return (ar == br && ai == bi) || (ar == bi && ai == br);
}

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
        const Tcomplex e0 = i > 1 ? m[i][0] : Zero;
        const Tcomplex e1 = m[i][1];
        const Tcomplex e2 = i < n ? m[i][2] : Zero;
        const double q0 = QuickSquare(e0), q1 = QuickSquare(e1), q2 = QuickSquare(e2);
        // The first of the largest quick squares, if the others are clear of it.
        bool quick = false;
        if (q0 >= q1 && q0 >= q2) {
            quick = SafeSquare(q0) && ClearOf(q0, e0, q1, e1) && ClearOf(q0, e0, q2, e2);
            if (quick)
                SetScale(ch.scales[i], e0, q0, false);
        } else if (q1 >= q2) {
            quick = SafeSquare(q1) && ClearOf(q1, e1, q0, e0) && ClearOf(q1, e1, q2, e2);
            if (quick)
                SetScale(ch.scales[i], e1, q1, false);
        } else {
            quick = SafeSquare(q2) && ClearOf(q2, e2, q0, e0) && ClearOf(q2, e2, q1, e1);
            if (quick)
                SetScale(ch.scales[i], e2, q2, false);
        }
        if (quick)
            continue;
        Tcomplex big = Zero;
        L bigSquare = 0;
        for (const Tcomplex& e : {e0, e1, e2}) {
            const L sq = Square(e);
            if (ModGreater(sq, bigSquare)) {
                big = e;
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

// Column j < n; false when it leaves the chain.
template <int Sides> [[gnu::always_inline]] inline bool TRunSolver::ChainStep(TChain& ch, int j)
{
    const std::array<Tcomplex, 3>& next = (*ch.m)[j + 1];
    // The row at j + 1, which no step has touched yet, against the one at j.
    const Tcomplex c0 = next[0];
    const double cQuick = ch.scales[j + 1].quick;
    const double qa = QuickSquare(ch.a0), qc = QuickSquare(c0);
    const double ta = ch.aQuick * qa, tc = cQuick * qc;
    // Equal scaled moduli take the later row; clearly apart the quick squares tell.
    bool exchange = tc > ta;
    const bool inRange = SafeSquare(qa) && SafeSquare(ta) && SafeSquare(qc) && SafeSquare(tc);
    if (!inRange || (tc <= ta * (1 + Apart) && tc >= ta * (1 - Apart))) [[unlikely]] {
        const int pivot = ChainPivot(ch, j, c0, SafeSquare(qa) && SafeSquare(ta) ? ta : -1.0,
                                     SafeSquare(qc) && SafeSquare(tc) ? tc : -1.0);
        if (pivot < 0)
            return false;
        exchange = pivot == 1;
    }
    Tcomplex pivot, p1, other, o1;
    if (exchange) {
        pivot = c0;
        p1 = next[1];
        other = ch.a0;
        o1 = ch.a1;
    } else {
        pivot = ch.a0;
        p1 = ch.a1;
        other = c0;
        o1 = next[1];
    }
    // Only a column without a non-zero candidate has a zero pivot.
    if (pivot.re == 0.0 && pivot.im == 0.0) [[unlikely]]
        pivot = Tiny;
    const double den = RoundedSquare(pivot);
    ch.u0[j] = pivot;
    ch.u1[j] = p1;
    ch.den[j] = den;
    ch.exchanged[j] = exchange;
    const Tcomplex l = Mul(other, Reciprocal(pivot, den));
    ch.a0 = Sub(o1, Mul(l, p1));
    const Tcomplex c2 = j + 2 <= N ? next[2] : Zero;
    if (exchange) {
        // The row moving on fills in where the pivot row reaches two columns right.
        ch.u2[j] = c2;
        ch.a1 = Sub(Zero, Mul(l, c2));
    } else {
        // The pivot row has nothing there: the row moving on keeps its entry.
        ch.u2[j] = Zero;
        ch.a1 = c2;
        ch.aRow = j + 1;
        ch.aQuick = cQuick;
    }
    for (int s = 0; s < Sides; ++s) {
        Tcomplex* const y = ch.y[s];
        if (exchange)
            std::swap(y[j], y[j + 1]);
        ch.started[s] = ch.started[s] || y[j].re != 0.0 || y[j].im != 0.0;
        if (ch.started[s])
            y[j + 1] = Sub(y[j + 1], Mul(l, y[j]));
    }
    return true;
}

// The systems step by step side by side; one that leaves the chain is
// marked for the general path.
template <int Sides, int Count> void TRunSolver::SolveChains()
{
    const int n = N;
    bool active[Count];
    for (int k = 0; k < Count; ++k)
        active[k] = ChainScale<Sides>(Chains[k]);
    for (int j = 1; j < n; ++j) {
        for (int k = 0; k < Count; ++k) {
            if (active[k] && !ChainStep<Sides>(Chains[k], j)) {
                active[k] = false;
                Chains[k].general = true;
            }
        }
    }
    // The last pivot.
    for (int k = 0; k < Count; ++k) {
        TChain& ch = Chains[k];
        Tcomplex pivot = ch.a0;
        if (pivot.re == 0.0 && pivot.im == 0.0)
            pivot = Tiny;
        ch.u0[n] = pivot;
        ch.den[n] = RoundedSquare(pivot);
    }
    // Back substitution. The second neighbour of a row taken without an
    // exchange is a stored zero: its product changes nothing.
    for (int i = n; i >= 1; --i) {
        for (int k = 0; k < Count; ++k) {
            TChain& ch = Chains[k];
            if (!active[k])
                continue;
            for (int s = 0; s < Sides; ++s) {
                Tcomplex* const x = ch.y[s];
                Tcomplex t = x[i];
                if (i < n)
                    t = Sub(t, Mul(ch.u1[i], x[i + 1]));
                if (i + 1 < n && ch.exchanged[i])
                    t = Sub(t, Mul(ch.u2[i], x[i + 2]));
                x[i] = Div(t, ch.u0[i], ch.den[i]);
            }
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
