/*
 * Solves complex linear systems by splitting the matrix into a lower factor with unit diagonal and
 * an upper factor, both stored over the input. The factoring records its row swaps in perm and the
 * substitution replays them on the right-hand side, so both steps need the same n, matrix and
 * perm. The solve functions chain the two steps and stop when the factoring reports an all-zero
 * row.
 */
#include "simulation/cLUdec.h"

bool LUMathError = false;

namespace {

const Tcomplex TINY{1e-30, 1e-30};

} // namespace

bool LUDecompose(TcomplexMatrix& a, int n, TpermutationVector& perm)
{
    // Indexed 1..n like the matrix, so n may not exceed MaxMatrixNodes.
    std::array<Tcomplex, MaxMatrixNodes + 1> scale;
    const Tcomplex one{1.0, 0.0};

    for (int i = 1; i <= n; ++i) {
        Tcomplex big{0.0, 0.0};
        double bigAbs = 0.0;
        for (int j = 1; j <= n; ++j) {
            const double m = CAbs(a[i][j]);
            if (m > bigAbs) {
                big = a[i][j];
                bigAbs = m;
            }
        }
        if (bigAbs == 0.0) {
            LUMathError = true;
            return false;
        }
        scale[i] = CDiv(one, big);
    }

    for (int j = 1; j <= n; ++j) {
        for (int i = 1; i < j; ++i) {
            Tcomplex sum = a[i][j];
            for (int k = 1; k < i; ++k)
                sum = CSub(sum, CMul(a[i][k], a[k][j]));
            a[i][j] = sum;
        }
        double bestAbs = 0.0;
        int pivot = j;
        for (int i = j; i <= n; ++i) {
            Tcomplex sum = a[i][j];
            for (int k = 1; k < j; ++k)
                sum = CSub(sum, CMul(a[i][k], a[k][j]));
            a[i][j] = sum;
            // Scaling weighs a candidate against the largest element of its row. For rows (1, 2)
            // and (3, 4) the scaled moduli in column 1 are 0.5 and 0.75, so row 2 becomes the
            // pivot.
            const double t = CAbs(CMul(scale[i], sum));
            // Equal scaled moduli take the later row.
            if (t >= bestAbs) {
                bestAbs = t;
                pivot = i;
            }
        }
        if (pivot != j) {
            for (int k = 1; k <= n; ++k) {
                const Tcomplex swap = a[pivot][k];
                a[pivot][k] = a[j][k];
                a[j][k] = swap;
            }
            // Row j is finished; only the row moved down still needs its scale.
            scale[pivot] = scale[j];
        }
        perm[j] = pivot;
        // A zero pivot becomes TINY so that the divisions by it stay defined. A singular matrix
        // without a zero row therefore still returns true.
        if (CAbs(a[j][j]) == 0.0)
            a[j][j] = TINY;
        if (j < n) {
            const Tcomplex f = CDiv(one, a[j][j]);
            for (int i = j + 1; i <= n; ++i)
                a[i][j] = CMul(a[i][j], f);
        }
    }
    return true;
}

bool LUBackSubstitute(const TcomplexMatrix& a, int n, const TpermutationVector& perm, TcomplexVector& b)
{
    // Leading zeros of the permuted right-hand side are skipped.
    int first = 0;
    for (int i = 1; i <= n; ++i) {
        const int p = perm[i];
        Tcomplex s = b[p];
        // perm[i] is never below i, so the displaced element lands where a later step picks it up.
        b[p] = b[i];
        if (first != 0) {
            for (int k = first; k < i; ++k)
                s = CSub(s, CMul(a[i][k], b[k]));
        } else if (CAbs(s) != 0.0) {
            first = i;
        }
        b[i] = s;
    }
    for (int i = n; i >= 1; --i) {
        Tcomplex s = b[i];
        for (int k = i + 1; k <= n; ++k)
            s = CSub(s, CMul(a[i][k], b[k]));
        b[i] = CDiv(s, a[i][i]);
    }
    return true;
}

bool LUSolve(TcomplexMatrix& a, int n, TcomplexVector& b)
{
    TpermutationVector perm;
    if (!LUDecompose(a, n, perm))
        return false;
    return LUBackSubstitute(a, n, perm, b);
}

bool LUSolveTwo(TcomplexMatrix& a, int n, TcomplexVector& b1, TcomplexVector& b2)
{
    TpermutationVector perm;
    if (!LUDecompose(a, n, perm))
        return false;
    LUBackSubstitute(a, n, perm, b1);
    return LUBackSubstitute(a, n, perm, b2);
}
