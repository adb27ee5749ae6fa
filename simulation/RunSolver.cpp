#include "simulation/RunSolver.h"

#include <algorithm>

namespace {

const Tcomplex One = {1.0, 0.0};
const Tcomplex Tiny = {1e-30, 1e-30};

} // namespace

void TRunSolver::BeginPattern(int n)
{
    N = std::clamp(n, 0, 100);
    Cleared = false;
    for (int i = 0; i <= 100; ++i) {
        PatLo[i] = N + 1;
        PatHi[i] = 0;
    }
}

void TRunSolver::AddCoupling(int a, int b)
{
    const auto mark = [this](int row, int col) {
        if (row < 1 || row > N || col < 1 || col > N)
            return;
        PatLo[row] = std::min(PatLo[row], col);
        PatHi[row] = std::max(PatHi[row], col);
    };
    mark(a, a);
    mark(b, b);
    mark(a, b);
    mark(b, a);
}

void TRunSolver::FinishPattern()
{
    for (int i = 0; i <= N; ++i) {
        DirtyLo[i] = PatLo[i];
        DirtyHi[i] = PatHi[i];
    }
}

void TRunSolver::ClearMatrix(TcomplexMatrix& m)
{
    const Tcomplex zero = {0.0, 0.0};
    if (!Cleared) {
        for (int i = 0; i <= N; ++i)
            std::fill(&m[i][0], &m[i][0] + N + 1, zero);
        Cleared = true;
    } else {
        // Ground entries collect in row and column 0; everything else any
        // stamp or elimination wrote lies inside each row's dirty span.
        std::fill(&m[0][0], &m[0][0] + N + 1, zero);
        for (int i = 1; i <= N; ++i) {
            m[i][0] = zero;
            if (DirtyLo[i] <= DirtyHi[i])
                std::fill(&m[i][DirtyLo[i]], &m[i][DirtyHi[i]] + 1, zero);
        }
    }
    for (int i = 0; i <= N; ++i) {
        DirtyLo[i] = PatLo[i];
        DirtyHi[i] = PatHi[i];
    }
}

bool TRunSolver::Decompose(TcomplexMatrix& a)
{
    const int n = N;
    for (int i = 1; i <= n; ++i) {
        RowLo[i] = PatLo[i];
        RowHi[i] = PatHi[i];
        ColLo[i] = n + 1;
    }
    for (int i = 1; i <= n; ++i)
        for (int c = RowLo[i]; c <= RowHi[i]; ++c)
            ColLo[c] = std::min(ColLo[c], i);

    // Row scaling; entries outside a row's span are zero and never replace the kept one.
    for (int i = 1; i <= n; ++i) {
        Tcomplex big = {0.0, 0.0};
        double bigMod = 0.0;
        for (int c = RowLo[i]; c <= RowHi[i]; ++c) {
            const double mod = CAbs(a[i][c]);
            if (mod > bigMod) {
                big = a[i][c];
                bigMod = mod;
            }
        }
        if (bigMod == 0.0) {
            LUMathError = true;
            return false;
        }
        Scale[i] = CDiv(One, big);
    }

    for (int j = 1; j <= n; ++j) {
        const int top = ColLo[j];
        for (int i = top; i < j; ++i) {
            const int k0 = std::max(RowLo[i], top);
            if (k0 > i - 1)
                continue;
            Tcomplex s = a[i][j];
            for (int k = k0; k < i; ++k)
                s = CSub(s, CMul(a[i][k], a[k][j]));
            a[i][j] = s;
            RowHi[i] = std::max(RowHi[i], j);
        }

        Tcomplex best = {0.0, 0.0};
        double bestMod = 0.0;
        int pivot = n;
        for (int i = std::max(j, top); i <= n; ++i) {
            if (RowLo[i] > j)
                continue;
            const int k0 = std::max(RowLo[i], top);
            if (k0 <= j - 1) {
                Tcomplex s = a[i][j];
                for (int k = k0; k < j; ++k)
                    s = CSub(s, CMul(a[i][k], a[k][j]));
                a[i][j] = s;
                RowHi[i] = std::max(RowHi[i], j);
            }
            const Tcomplex t = CMul(Scale[i], a[i][j]);
            const double mod = CAbs(t);
            if (mod >= bestMod) {
                best = t;
                bestMod = mod;
                pivot = i;
            }
        }
        // Every candidate zero: the plain search ends on the last row.
        if (bestMod == 0.0)
            pivot = n;

        if (pivot != j) {
            const int lo = std::min(RowLo[j], RowLo[pivot]);
            const int hi = std::max(RowHi[j], RowHi[pivot]);
            for (int c = std::max(lo, 1); c <= hi; ++c)
                std::swap(a[j][c], a[pivot][c]);
            for (int c = std::max(RowLo[pivot], j + 1); c <= RowHi[pivot]; ++c)
                ColLo[c] = std::min(ColLo[c], j);
            std::swap(RowLo[j], RowLo[pivot]);
            std::swap(RowHi[j], RowHi[pivot]);
            Scale[pivot] = Scale[j];
        }
        Perm[j] = pivot;
        if (CAbs(a[j][j]) == 0.0)
            a[j][j] = Tiny;
        RowLo[j] = std::min(RowLo[j], j);
        RowHi[j] = std::max(RowHi[j], j);
        ColLo[j] = std::min(ColLo[j], j);

        if (j < n) {
            const Tcomplex f = CDiv(One, a[j][j]);
            for (int i = std::max(j + 1, ColLo[j]); i <= n; ++i)
                if (RowLo[i] <= j)
                    a[i][j] = CMul(a[i][j], f);
        }
    }
    for (int i = 1; i <= n; ++i) {
        DirtyLo[i] = std::min(RowLo[i], PatLo[i]);
        DirtyHi[i] = std::max(RowHi[i], PatHi[i]);
    }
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
            for (int k = std::max(first, RowLo[i]); k < i; ++k)
                s = CSub(s, CMul(a[i][k], b[k]));
        } else if (CAbs(s) != 0.0) {
            first = i;
        }
        b[i] = s;
    }
    for (int i = n; i >= 1; --i) {
        Tcomplex s = b[i];
        for (int k = i + 1; k <= RowHi[i]; ++k)
            s = CSub(s, CMul(a[i][k], b[k]));
        b[i] = CDiv(s, a[i][i]);
    }
}
