#include "simulation/RunSolver.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace {

using L = long double;

// The arithmetic of cplxmath, inlined for the inner loops: the same
// extended-precision expressions rounded once, so the results are the
// same to the bit (the solver test compares them with the plain LU).
inline Tcomplex Mul(const Tcomplex& a, const Tcomplex& b)
{
    const L re = L(a.re) * L(b.re) - L(a.im) * L(b.im);
    const L im = L(a.im) * L(b.re) + L(a.re) * L(b.im);
    return {static_cast<double>(re), static_cast<double>(im)};
}

inline Tcomplex Sub(const Tcomplex& a, const Tcomplex& b)
{
    return {a.re - b.re, a.im - b.im};
}

// a / b where d is b's squared modulus as CDiv rounds it.
inline Tcomplex Div(const Tcomplex& a, const Tcomplex& b, double d)
{
    // The zero divisor and the overflow keep their flag and fault.
    if (d == 0.0 || std::isinf(d))
        return CDiv(a, b);
    const Tcomplex n = Mul(a, Tcomplex{b.re, -b.im});
    return {n.re / d, n.im / d};
}

// The squared modulus as CAbs forms it before its root.
inline L Square(const Tcomplex& z)
{
    return L(z.re) * L(z.re) + L(z.im) * L(z.im);
}

inline double Root(L square)
{
    return static_cast<double>(std::sqrt(square));
}

// CAbs(x) > CAbs(y) and CAbs(x) >= CAbs(y) from the squares: the rounded
// root is monotonic, so only squares within rounding of each other need it.
inline bool ModGreater(L x, L y)
{
    if (x <= y)
        return false;
    if (x > y * (1 + 1e-12L))
        return true;
    return Root(x) > Root(y);
}

inline bool ModAtLeast(L x, L y)
{
    if (x >= y)
        return true;
    if (x < y * (1 - 1e-12L))
        return false;
    return Root(x) >= Root(y);
}

// (1, 0) / b without the product: (1, 0)·conj(b) is (b.re, -b.im), and
// where a part of b is zero the product's zero carries these signs.
inline Tcomplex Reciprocal(const Tcomplex& b, double d)
{
    if (d == 0.0 || std::isinf(d))
        return CDiv(Tcomplex{1.0, 0.0}, b);
    double re = b.re;
    double im = -b.im;
    if (b.re == 0.0)
        re = std::signbit(b.re) && std::signbit(b.im) ? -0.0 : 0.0;
    if (b.im == 0.0)
        im = std::signbit(b.re) && !std::signbit(b.im) ? -0.0 : 0.0;
    return {re / d, im / d};
}

inline double RoundedSquare(const Tcomplex& b)
{
    return static_cast<double>(L(b.re) * L(b.re) + L(b.im) * L(b.im));
}

inline Tcomplex Reciprocal(const Tcomplex& b)
{
    return Reciprocal(b, RoundedSquare(b));
}

// The squared modulus in plain double arithmetic: within a few units of the
// last place of the exact one while it stays inside SafeSquare's range.
inline double QuickSquare(const Tcomplex& z)
{
    return z.re * z.re + z.im * z.im;
}

// Positive doubles order as their bit patterns: one unsigned comparison
// tests 1e-280 <= q <= 1e280 (and fails for NaN and negatives).
inline bool SafeSquare(double q)
{
    constexpr std::uint64_t low = std::bit_cast<std::uint64_t>(1e-280);
    constexpr std::uint64_t high = std::bit_cast<std::uint64_t>(1e280);
    return std::bit_cast<std::uint64_t>(q) - low <= high - low;
}

// Quick squares this far apart order the exact moduli the same way.
constexpr double Apart = 1e-10;

const Tcomplex Tiny = {1e-30, 1e-30};

inline std::uint64_t Bit(int i)
{
    return std::uint64_t(1) << i;
}

// Indexes below i (i up to 64).
inline std::uint64_t Below(int i)
{
    return i >= 64 ? ~std::uint64_t(0) : Bit(i) - 1;
}

// Indexes lo..hi.
inline std::uint64_t Range(int lo, int hi)
{
    return lo > hi ? 0 : Below(hi + 1) & ~Below(lo);
}

// Calls f(k) for every index of the set in ascending order.
template <class F> inline void ForEach(std::uint64_t bits, F f)
{
    while (bits) {
        const int k = std::countr_zero(bits);
        bits &= bits - 1;
        f(k);
    }
}

} // namespace

void TRunSolver::BeginPattern(int n)
{
    N = std::clamp(n, 0, 100);
    Cleared = false;
    Recorded = false;
    std::fill(std::begin(PatRows), std::end(PatRows), 0);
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
    std::copy(std::begin(PatRows), std::end(PatRows), std::begin(Dirty));
    std::fill(std::begin(PatCols), std::end(PatCols), 0);
    for (int i = 1; i <= N && Structured(); ++i)
        ForEach(PatRows[i], [&](int c) { PatCols[c] |= Bit(i); });
    // A column eliminates at most one entry per row.
    Ops.assign(Structured() ? static_cast<std::size_t>(N * N) : 0, TElimination{});
    Checkpoints.assign(Structured() ? static_cast<std::size_t>((N / Every + 1) * 2 * 101) : 0, 0);
    Recorded = false;
}

void TRunSolver::ClearMatrix(TcomplexMatrix& m)
{
    const Tcomplex zero = {0.0, 0.0};
    if (!Cleared || !Structured()) {
        for (int i = 0; i <= N; ++i)
            std::fill(&m[i][0], &m[i][0] + N + 1, zero);
        Cleared = true;
    } else {
        // Ground entries collect in row and column 0; everything else a
        // stamp or an elimination wrote is in the dirty sets.
        std::fill(&m[0][0], &m[0][0] + N + 1, zero);
        for (int i = 1; i <= N; ++i) {
            m[i][0] = zero;
            ForEach(Dirty[i], [&](int c) { m[i][c] = zero; });
        }
    }
    std::copy(std::begin(PatRows), std::end(PatRows), std::begin(Dirty));
}

bool TRunSolver::Decompose(TcomplexMatrix& a)
{
    const int n = N;
    if (!Structured())
        return LUDecompose(a, n, Perm);

    // Rows are exchanged by their pointers: the factors stay in the rows
    // they were stamped in, and RowOf tells which holds each pivot row.
    Tcomplex* r[101];
    for (int i = 0; i <= n; ++i) {
        r[i] = a[i].data();
        RowOf[i] = i;
    }

    std::copy(PatRows, PatRows + n + 1, RowSet);
    std::copy(PatCols, PatCols + n + 1, ColSet);

    // Row scaling; entries outside a row's set are zero and never replace the
    // kept one. Quick squares decide where they are clearly apart; near-ties
    // and squares out of their range take the exact moduli.
    for (int i = 1; i <= n; ++i) {
        // The largest quick square and the runner-up: a clear winner is the
        // entry the plain search keeps (the first of the largest moduli).
        int best = 0;
        double bestQuick = 0;
        double second = 0;
        for (std::uint64_t bits = RowSet[i]; bits; bits &= bits - 1) {
            const int c = std::countr_zero(bits);
            const double q = QuickSquare(r[i][c]);
            if (q > bestQuick) {
                second = bestQuick;
                best = c;
                bestQuick = q;
            } else if (q > second) {
                second = q;
            }
        }
        // Out of range, a near-tie, no quick square above zero: the exact moduli decide.
        const bool exact = best == 0 || !SafeSquare(bestQuick) || second >= bestQuick * (1 - Apart);
        Tcomplex big = {0.0, 0.0};
        bool zeroRow = false;
        if (exact) {
            L bigSquare = 0;
            ForEach(RowSet[i], [&](int c) {
                const L sq = Square(r[i][c]);
                if (ModGreater(sq, bigSquare)) {
                    big = r[i][c];
                    bigSquare = sq;
                }
            });
            zeroRow = bigSquare == 0;
        } else {
            big = r[i][best];
        }
        if (zeroRow) {
            LUMathError = true;
            return false;
        }
        Big[i] = big;
        if (exact) {
            // Out of range the division may raise its flag or fault: it runs now, as in the plain LU.
            Scale[i] = Reciprocal(big);
            ScaleReady[i] = true;
            const double s2 = QuickSquare(Scale[i]);
            ScaleQuick[i] = SafeSquare(s2) ? s2 : -1.0;
        } else {
            // In range the division is harmless; it waits until a near-tie needs it.
            ScaleReady[i] = false;
            ScaleQuick[i] = 1.0 / bestQuick;
        }
    }

    // r[i][j] minus the products r[i][k]·r[k][j], k in terms, in ascending k.
    const auto apply = [&](int i, int j, std::uint64_t terms) {
        Tcomplex s = r[i][j];
        ForEach(terms, [&](int k) { s = Sub(s, Mul(r[i][k], r[k][j])); });
        r[i][j] = s;
    };
    // The same over the products k < limit that can be non-zero; returns them.
    const auto eliminate = [&](int i, int j, int limit) {
        const std::uint64_t terms = RowSet[i] & ColSet[j] & Below(limit);
        if (terms != 0) {
            apply(i, j, terms);
            RowSet[i] |= Bit(j);
            ColSet[j] |= Bit(i);
        }
        return terms;
    };

    // A fault while recording leaves no record.
    bool replay = Recorded;
    int at = 0; // next free slot of Ops while recording
    for (int j = 1; j <= n; ++j) {
        TStep& step = Steps[j];

        // The scaled moduli as the plain search forms them, only for near-ties
        // and quick squares out of range.
        const auto exactScaled = [&](int i) {
            if (i == 0)
                return L(0);
            if (!ScaleReady[i]) {
                Scale[i] = Reciprocal(Big[i]);
                ScaleReady[i] = true;
            }
            return Square(Mul(Scale[i], r[i][j]));
        };
        int best = 0;
        double bestQuick = -1.0; // below zero: no usable quick square
        const auto consider = [&](int i) {
            const double q = QuickSquare(r[i][j]);
            const double t = ScaleQuick[i] * q;
            const bool quick = SafeSquare(q) && SafeSquare(t);
            bool take;
            if (quick && best == 0)
                take = true;
            else if (quick && bestQuick > 0 && t > bestQuick * (1 + Apart))
                take = true;
            else if (quick && bestQuick > 0 && t < bestQuick * (1 - Apart))
                take = false;
            else
                take = ModAtLeast(exactScaled(i), exactScaled(best));
            if (take) {
                best = i;
                bestQuick = quick ? t : -1.0;
            }
        };

        if (replay) {
            for (int o = step.first; o < step.upper; ++o)
                apply(Ops[o].row, j, Ops[o].terms);
            for (int o = step.upper; o < step.end; ++o) {
                const TElimination& e = Ops[o];
                if (e.terms != 0)
                    apply(e.row, j, e.terms);
                consider(e.row);
            }
        } else {
            step.first = at;
            if (j > 1 && (j - 1) % Every == 0) {
                TIndexSet* saved = &Checkpoints[static_cast<std::size_t>((j - 1) / Every * 2 * 101)];
                std::copy(RowSet, RowSet + n + 1, saved);
                std::copy(ColSet, ColSet + n + 1, saved + 101);
            }
            // Upper part, rows in ascending order; a row fills in when one of
            // its earlier columns meets a non-zero entry above it.
            const std::uint64_t above = Below(j) & ~std::uint64_t(1);
            std::uint64_t pending = ColSet[j] & above;
            ForEach(pending, [&](int k) { pending |= ColSet[k]; });
            pending &= above;
            while (pending) {
                const int i = std::countr_zero(pending);
                pending &= pending - 1;
                const std::uint64_t terms = eliminate(i, j, i);
                if (terms != 0) {
                    Ops[static_cast<std::size_t>(at++)] = {terms, i};
                    pending |= ColSet[i] & Range(i + 1, j - 1);
                }
            }
            step.upper = at;

            // Lower part and pivot search over the rows that can be non-zero.
            const std::uint64_t rest = Range(j, n);
            std::uint64_t lower = ColSet[j] & rest;
            ForEach(ColSet[j] & above, [&](int k) { lower |= ColSet[k] & rest; });
            ForEach(lower, [&](int i) {
                Ops[static_cast<std::size_t>(at++)] = {eliminate(i, j, j), i};
                consider(i);
            });
            step.end = at;
        }
        // Every candidate zero: the plain search ends on the last row.
        int pivot = best;
        if (best == 0 || (bestQuick < 0 && exactScaled(best) == 0))
            pivot = n;
        if (replay && pivot != step.pivot) {
            // Another pivot order from here on: record it.
            replay = false;
            Recorded = false;
            RebuildSets(j);
            at = step.end;
        }

        if (pivot != j) {
            std::swap(r[j], r[pivot]);
            std::swap(RowOf[j], RowOf[pivot]);
            if (!replay) {
                // Only a column one of the two rows lacks changes its members.
                const std::uint64_t both = Bit(j) | Bit(pivot);
                ForEach(RowSet[j] ^ RowSet[pivot], [&](int c) { ColSet[c] ^= both; });
                std::swap(RowSet[j], RowSet[pivot]);
            }
            Big[pivot] = Big[j];
            Scale[pivot] = Scale[j];
            ScaleReady[pivot] = ScaleReady[j];
            ScaleQuick[pivot] = ScaleQuick[j];
        }
        Perm[j] = pivot;
        // An entry outside the sets is zero: the sets gain the diagonal
        // whatever its value, as the structure must not depend on it.
        if (r[j][j].re == 0.0 && r[j][j].im == 0.0)
            r[j][j] = Tiny;
        if (!replay) {
            RowSet[j] |= Bit(j);
            ColSet[j] |= Bit(j);
            step.pivot = pivot;
            step.below = ColSet[j] & Range(j + 1, n);
        }

        Den[j] = RoundedSquare(r[j][j]);
        if (j < n) {
            const Tcomplex f = Reciprocal(r[j][j], Den[j]);
            ForEach(step.below, [&](int i) { r[i][j] = Mul(r[i][j], f); });
        }
    }
    if (replay)
        std::copy(FinalRows, FinalRows + n + 1, RowSet);
    else
        std::copy(RowSet, RowSet + n + 1, FinalRows);
    Recorded = true;
    for (int i = 1; i <= n; ++i)
        Dirty[RowOf[i]] = RowSet[i] | PatRows[RowOf[i]];
    return true;
}

void TRunSolver::RebuildSets(int j)
{
    const int n = N;
    const int from = (j - 1) / Every * Every + 1;
    if (from == 1) {
        std::copy(PatRows, PatRows + n + 1, RowSet);
        std::copy(PatCols, PatCols + n + 1, ColSet);
    } else {
        const TIndexSet* saved = &Checkpoints[static_cast<std::size_t>((from - 1) / Every * 2 * 101)];
        std::copy(saved, saved + n + 1, RowSet);
        std::copy(saved + 101, saved + 101 + n + 1, ColSet);
    }
    for (int t = from; t <= j; ++t) {
        const TStep& step = Steps[t];
        for (int o = step.first; o < step.end; ++o) {
            if (Ops[static_cast<std::size_t>(o)].terms != 0) {
                RowSet[Ops[static_cast<std::size_t>(o)].row] |= Bit(t);
                ColSet[t] |= Bit(Ops[static_cast<std::size_t>(o)].row);
            }
        }
        if (t == j)
            break;
        const int pivot = step.pivot;
        if (pivot != t) {
            const std::uint64_t both = Bit(t) | Bit(pivot);
            ForEach(RowSet[t] ^ RowSet[pivot], [&](int c) { ColSet[c] ^= both; });
            std::swap(RowSet[t], RowSet[pivot]);
        }
        RowSet[t] |= Bit(t);
        ColSet[t] |= Bit(t);
    }
}

void TRunSolver::BackSubstitute(const TcomplexMatrix& a, TcomplexVector& b) const
{
    const int n = N;
    if (!Structured()) {
        LUBackSubstitute(a, n, Perm, b);
        return;
    }
    int first = 0;
    for (int i = 1; i <= n; ++i) {
        const int p = Perm[i];
        Tcomplex s = b[p];
        b[p] = b[i];
        if (first != 0)
            ForEach(RowSet[i] & Range(first, i - 1), [&](int k) { s = Sub(s, Mul(a[RowOf[i]][k], b[k])); });
        else if (s.re != 0.0 || s.im != 0.0)
            first = i;
        b[i] = s;
    }
    for (int i = n; i >= 1; --i) {
        Tcomplex s = b[i];
        ForEach(RowSet[i] & Range(i + 1, n), [&](int k) { s = Sub(s, Mul(a[RowOf[i]][k], b[k])); });
        b[i] = Div(s, a[RowOf[i]][i], Den[i]);
    }
}

// Both drives in one pass: two independent chains of the same operations.
void TRunSolver::BackSubstitute(const TcomplexMatrix& a, TcomplexVector& b1, TcomplexVector& b2) const
{
    const int n = N;
    if (!Structured()) {
        LUBackSubstitute(a, n, Perm, b1);
        LUBackSubstitute(a, n, Perm, b2);
        return;
    }
    int first1 = 0;
    int first2 = 0;
    for (int i = 1; i <= n; ++i) {
        const int p = Perm[i];
        Tcomplex s1 = b1[p];
        Tcomplex s2 = b2[p];
        b1[p] = b1[i];
        b2[p] = b2[i];
        const std::uint64_t row = RowSet[i] & Below(i);
        if (first1 != 0 && first2 != 0 && first1 == first2) {
            ForEach(row & ~Below(first1), [&](int k) {
                s1 = Sub(s1, Mul(a[RowOf[i]][k], b1[k]));
                s2 = Sub(s2, Mul(a[RowOf[i]][k], b2[k]));
            });
        } else {
            if (first1 != 0)
                ForEach(row & ~Below(first1), [&](int k) { s1 = Sub(s1, Mul(a[RowOf[i]][k], b1[k])); });
            else if (s1.re != 0.0 || s1.im != 0.0)
                first1 = i;
            if (first2 != 0)
                ForEach(row & ~Below(first2), [&](int k) { s2 = Sub(s2, Mul(a[RowOf[i]][k], b2[k])); });
            else if (s2.re != 0.0 || s2.im != 0.0)
                first2 = i;
        }
        b1[i] = s1;
        b2[i] = s2;
    }
    for (int i = n; i >= 1; --i) {
        Tcomplex s1 = b1[i];
        Tcomplex s2 = b2[i];
        ForEach(RowSet[i] & Range(i + 1, n), [&](int k) {
            s1 = Sub(s1, Mul(a[RowOf[i]][k], b1[k]));
            s2 = Sub(s2, Mul(a[RowOf[i]][k], b2[k]));
        });
        b1[i] = Div(s1, a[RowOf[i]][i], Den[i]);
        b2[i] = Div(s2, a[RowOf[i]][i], Den[i]);
    }
}
