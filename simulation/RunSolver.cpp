#include "simulation/RunSolver.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace {

using TIndexSet = TRunSolver::TIndexSet;

// The arithmetic of cplxmath, inlined for the inner loops: the same
// extended-precision expressions rounded once, so the results are the
// same to the bit (the solver test compares them with the plain LU).
inline Tcomplex Mul(const Tcomplex& a, const Tcomplex& b)
{
    using L = long double;
    const L re = L(a.re) * L(b.re) - L(a.im) * L(b.im);
    const L im = L(a.im) * L(b.re) + L(a.re) * L(b.im);
    return {static_cast<double>(re), static_cast<double>(im)};
}

inline Tcomplex Sub(const Tcomplex& a, const Tcomplex& b)
{
    return {a.re - b.re, a.im - b.im};
}

inline double Abs(const Tcomplex& z)
{
    using L = long double;
    return static_cast<double>(std::sqrt(L(z.re) * L(z.re) + L(z.im) * L(z.im)));
}

inline Tcomplex Div(const Tcomplex& a, const Tcomplex& b)
{
    using L = long double;
    const double d = static_cast<double>(L(b.re) * L(b.re) + L(b.im) * L(b.im));
    // The zero divisor and the overflow keep their flag and fault.
    if (d == 0.0 || std::isinf(d))
        return CDiv(a, b);
    const Tcomplex n = Mul(a, Tcomplex{b.re, -b.im});
    return {n.re / d, n.im / d};
}

const Tcomplex One = {1.0, 0.0};
const Tcomplex Tiny = {1e-30, 1e-30};

void Add(TIndexSet& s, int i)
{
    s.w[i >> 6] |= std::uint64_t(1) << (i & 63);
}

bool Has(const TIndexSet& s, int i)
{
    return (s.w[i >> 6] >> (i & 63)) & 1;
}

void Remove(TIndexSet& s, int i)
{
    s.w[i >> 6] &= ~(std::uint64_t(1) << (i & 63));
}

TIndexSet And(const TIndexSet& a, const TIndexSet& b)
{
    return {{a.w[0] & b.w[0], a.w[1] & b.w[1]}};
}

TIndexSet Or(const TIndexSet& a, const TIndexSet& b)
{
    return {{a.w[0] | b.w[0], a.w[1] | b.w[1]}};
}

// Indexes lo..hi.
TIndexSet Range(int lo, int hi)
{
    TIndexSet s;
    if (lo > hi)
        return s;
    for (int word = 0; word < 2; ++word) {
        const int a = std::max(lo, word * 64) - word * 64;
        const int b = std::min(hi, word * 64 + 63) - word * 64;
        if (a > b)
            continue;
        const std::uint64_t upto = b == 63 ? ~std::uint64_t(0) : (std::uint64_t(1) << (b + 1)) - 1;
        s.w[word] = upto & ~((std::uint64_t(1) << a) - 1);
    }
    return s;
}

bool Empty(const TIndexSet& s)
{
    return (s.w[0] | s.w[1]) == 0;
}

// Lowest index of a non-empty set.
int Lowest(const TIndexSet& s)
{
    return s.w[0] ? std::countr_zero(s.w[0]) : 64 + std::countr_zero(s.w[1]);
}

// Calls f(k) for every index of the set in ascending order.
template <class F> void ForEach(TIndexSet s, F f)
{
    for (int word = 0; word < 2; ++word) {
        std::uint64_t bits = s.w[word];
        while (bits) {
            const int k = word * 64 + std::countr_zero(bits);
            bits &= bits - 1;
            f(k);
        }
    }
}

void SwapMembers(TIndexSet& s, int a, int b)
{
    const bool ha = Has(s, a);
    const bool hb = Has(s, b);
    if (ha == hb)
        return;
    if (ha) {
        Remove(s, a);
        Add(s, b);
    } else {
        Remove(s, b);
        Add(s, a);
    }
}

} // namespace

void TRunSolver::BeginPattern(int n)
{
    N = std::clamp(n, 0, 100);
    Cleared = false;
    for (auto& row : PatRows)
        row = TIndexSet{};
}

void TRunSolver::AddCoupling(int a, int b)
{
    const auto mark = [this](int row, int col) {
        if (row >= 1 && row <= N && col >= 1 && col <= N)
            Add(PatRows[row], col);
    };
    mark(a, a);
    mark(b, b);
    mark(a, b);
    mark(b, a);
}

void TRunSolver::FinishPattern()
{
    for (int i = 0; i <= N; ++i)
        Dirty[i] = PatRows[i];
}

void TRunSolver::ClearMatrix(TcomplexMatrix& m)
{
    const Tcomplex zero = {0.0, 0.0};
    if (!Cleared) {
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
    for (int i = 0; i <= N; ++i)
        Dirty[i] = PatRows[i];
}

bool TRunSolver::Decompose(TcomplexMatrix& a)
{
    const int n = N;
    for (int i = 0; i <= n; ++i) {
        RowSet[i] = PatRows[i];
        ColSet[i] = TIndexSet{};
    }
    for (int i = 1; i <= n; ++i)
        ForEach(RowSet[i], [&](int c) { Add(ColSet[c], i); });

    // Row scaling; entries outside a row's set are zero and never replace the kept one.
    for (int i = 1; i <= n; ++i) {
        Tcomplex big = {0.0, 0.0};
        double bigMod = 0.0;
        ForEach(RowSet[i], [&](int c) {
            const double mod = Abs(a[i][c]);
            if (mod > bigMod) {
                big = a[i][c];
                bigMod = mod;
            }
        });
        if (bigMod == 0.0) {
            LUMathError = true;
            return false;
        }
        Scale[i] = Div(One, big);
    }

    // a[i][j] minus the products a[i][k]·a[k][j], k < limit, that can be non-zero, in ascending k.
    const auto eliminate = [&](int i, int j, int limit) {
        const TIndexSet terms = And(And(RowSet[i], ColSet[j]), Range(1, limit - 1));
        if (Empty(terms))
            return false;
        Tcomplex s = a[i][j];
        ForEach(terms, [&](int k) { s = Sub(s, Mul(a[i][k], a[k][j])); });
        a[i][j] = s;
        Add(RowSet[i], j);
        Add(ColSet[j], i);
        return true;
    };

    for (int j = 1; j <= n; ++j) {
        // Upper part, rows in ascending order; a row is filled when one of
        // its earlier columns meets a non-zero entry above it.
        TIndexSet pending = And(ColSet[j], Range(1, j - 1));
        ForEach(And(ColSet[j], Range(1, j - 1)), [&](int k) { pending = Or(pending, ColSet[k]); });
        pending = And(pending, Range(1, j - 1));
        while (!Empty(pending)) {
            const int i = Lowest(pending);
            Remove(pending, i);
            if (eliminate(i, j, i))
                pending = Or(pending, And(ColSet[i], Range(i + 1, j - 1)));
        }

        // Lower part and pivot search over the rows that can be non-zero.
        TIndexSet lower = And(ColSet[j], Range(j, n));
        ForEach(And(ColSet[j], Range(1, j - 1)),
                [&](int k) { lower = Or(lower, And(ColSet[k], Range(j, n))); });
        double bestMod = 0.0;
        int pivot = n;
        ForEach(lower, [&](int i) {
            eliminate(i, j, j);
            const double mod = Abs(Mul(Scale[i], a[i][j]));
            if (mod >= bestMod) {
                bestMod = mod;
                pivot = i;
            }
        });
        // Every candidate zero: the plain search ends on the last row.
        if (bestMod == 0.0)
            pivot = n;

        if (pivot != j) {
            const TIndexSet cols = Or(RowSet[j], RowSet[pivot]);
            ForEach(cols, [&](int c) {
                std::swap(a[j][c], a[pivot][c]);
                SwapMembers(ColSet[c], j, pivot);
            });
            std::swap(RowSet[j], RowSet[pivot]);
            Scale[pivot] = Scale[j];
        }
        Perm[j] = pivot;
        if (Abs(a[j][j]) == 0.0) {
            a[j][j] = Tiny;
            Add(RowSet[j], j);
            Add(ColSet[j], j);
        }

        if (j < n) {
            const Tcomplex f = Div(One, a[j][j]);
            ForEach(And(ColSet[j], Range(j + 1, n)), [&](int i) { a[i][j] = Mul(a[i][j], f); });
        }
    }
    for (int i = 1; i <= n; ++i)
        Dirty[i] = Or(RowSet[i], PatRows[i]);
    return true;
}

void TRunSolver::BackSubstitute(const TcomplexMatrix& a, TcomplexVector& b) const
{
    const int n = N;
    int first = 0;
    for (int i = 1; i <= n; ++i) {
        const int p = Perm[i];
        Tcomplex s = b[p];
        b[p] = b[i];
        if (first != 0) {
            ForEach(And(RowSet[i], Range(first, i - 1)), [&](int k) { s = Sub(s, Mul(a[i][k], b[k])); });
        } else if (Abs(s) != 0.0) {
            first = i;
        }
        b[i] = s;
    }
    for (int i = n; i >= 1; --i) {
        Tcomplex s = b[i];
        ForEach(And(RowSet[i], Range(i + 1, n)), [&](int k) { s = Sub(s, Mul(a[i][k], b[k])); });
        b[i] = Div(s, a[i][i]);
    }
}
