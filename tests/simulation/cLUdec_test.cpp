/*
 * Runs the complex LU solver on small systems with known answers, on the edge cases of its
 * pivoting and on its failure path. Matrices and vectors count from 1, and a solve leaves its
 * result in the right-hand side it was given. LUSolve does the whole job for one right-hand side
 * and LUSolveTwo for two; LUDecompose is called alone where the row exchanges matter. Failure
 * shows in the return value and in the global LUMathError, which tests clear before checking it.
 */
#include "simulation/cLUdec.h"

#include <gtest/gtest.h>

#include <complex>
#include <cstring>
#include <memory>

namespace {

using C = std::complex<double>;

// Writes every cell, also those outside the system under test, because one test compares whole
// matrices byte for byte.
std::unique_ptr<TcomplexMatrix> zeroMatrix()
{
    auto m = std::make_unique<TcomplexMatrix>();
    for (auto& row : *m)
        for (auto& e : row)
            e = Tcomplex{0, 0};
    return m;
}

TcomplexVector zeroVector()
{
    TcomplexVector v;
    for (auto& e : v)
        e = Tcomplex{0, 0};
    return v;
}

// A 3 x 3 complex system with the solution x = (1+2j, -1, 3j); b = A x by hand.
struct Known3
{
    C A[3][3] = {{{2, 1}, {1, 0}, {0, -1}}, {{0, 1}, {4, 0}, {1, 1}}, {{1, 0}, {-2, 1}, {3, 2}}};
    C x[3] = {{1, 2}, {-1, 0}, {0, 3}};
};

void fill(TcomplexMatrix& m, const Known3& k)
{
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            m[i + 1][j + 1] = Tcomplex{k.A[i][j].real(), k.A[i][j].imag()};
}

// The first entry is (2+j)(1+2j) + 1(-1) + (-j)(3j) = 5j - 1 + 3 = 2+5j, stored in b[1].
TcomplexVector rhs(const Known3& k)
{
    TcomplexVector b = zeroVector();
    for (int i = 0; i < 3; ++i) {
        C s = 0;
        for (int j = 0; j < 3; ++j)
            s += k.A[i][j] * k.x[j];
        b[i + 1] = Tcomplex{s.real(), s.imag()};
    }
    return b;
}

TEST(LUSolver, SolvesAKnownComplexSystem)
{
    Known3 k;
    auto m = zeroMatrix();
    fill(*m, k);
    TcomplexVector b = rhs(k);
    ASSERT_TRUE(LUSolve(*m, 3, b));
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(b[i + 1].re, k.x[i].real(), 1e-13) << i;
        EXPECT_NEAR(b[i + 1].im, k.x[i].imag(), 1e-13) << i;
    }
}

TEST(LUSolver, EmptyAndOneByOne)
{
    auto m = zeroMatrix();
    TcomplexVector b = zeroVector();
    b[1] = Tcomplex{7, 7};
    // Order 0 succeeds and leaves the 7 in b[1] alone.
    EXPECT_TRUE(LUSolve(*m, 0, b));
    EXPECT_EQ(b[1].re, 7);

    (*m)[1][1] = Tcomplex{0, 2};
    b[1] = Tcomplex{4, 0};
    ASSERT_TRUE(LUSolve(*m, 1, b));
    EXPECT_DOUBLE_EQ(b[1].re, 0);
    EXPECT_DOUBLE_EQ(b[1].im, -2); // 4 / 2j
}

TEST(LUSolver, AllZeroRowFailsAndChangesNothing)
{
    auto m = zeroMatrix();
    (*m)[1][1] = Tcomplex{1, 0};
    (*m)[1][2] = Tcomplex{2, 0};
    (*m)[3][3] = Tcomplex{1, 0};
    // Row 2 has no entry at all, so it offers nothing to scale a pivot by. The copy shows that the
    // failure leaves no half-finished elimination behind.
    const TcomplexMatrix before = *m;
    TcomplexVector b = zeroVector();
    b[1] = Tcomplex{1, 0};
    b[2] = Tcomplex{2, 0};
    LUMathError = false;
    EXPECT_FALSE(LUSolve(*m, 3, b));
    EXPECT_TRUE(LUMathError);
    EXPECT_EQ(b[1].re, 1);
    EXPECT_EQ(b[2].re, 2);
    // NOLINTNEXTLINE(bugprone-suspicious-memory-comparison): doubles only, equal bits on purpose
    EXPECT_EQ(std::memcmp(m.get(), &before, sizeof before), 0);
    LUMathError = false;
}

// Eliminating column 1 leaves exactly 0 at [2][2]. A tiny pivot stands in for it, so the division
// gives a huge value and the solve still returns true: success does not prove that the matrix was
// regular.
TEST(LUSolver, EqualRowsGiveHugeValuesWithoutTheFlag)
{
    auto m = zeroMatrix();
    (*m)[1][1] = Tcomplex{1, 0};
    (*m)[1][2] = Tcomplex{2, 0};
    (*m)[2][1] = Tcomplex{1, 0};
    (*m)[2][2] = Tcomplex{2, 0};
    TcomplexVector b = zeroVector();
    b[1] = Tcomplex{1, 0};
    b[2] = Tcomplex{2, 0};
    LUMathError = false;
    EXPECT_TRUE(LUSolve(*m, 2, b));
    EXPECT_FALSE(LUMathError);
    EXPECT_GT(std::abs(b[2].re) + std::abs(b[2].im), 1e20);
}

// Row 1 scales to 1/1 and row 2 to 2/2, a tie. perm holds the row exchanged at each step, not the
// final order: step 1 swaps with row 2, step 2 keeps row 2.
TEST(LUSolver, EqualScaledPivotsTakeTheLaterRow)
{
    auto m = zeroMatrix();
    (*m)[1][1] = Tcomplex{1, 0};
    (*m)[2][1] = Tcomplex{2, 0}; // scaled modulus 1 as well
    (*m)[2][2] = Tcomplex{1, 0};
    TpermutationVector perm{};
    ASSERT_TRUE(LUDecompose(*m, 2, perm));
    EXPECT_EQ(perm[1], 2);
    EXPECT_EQ(perm[2], 2);
}

TEST(LUSolver, LeadingZerosOfThePermutedRightHandSide)
{
    // Only the last entry is non-zero: the forward pass starts late and
    // still gives the full solution.
    Known3 k;
    k.x[0] = {0.5, -1};
    k.x[1] = {2, 2};
    k.x[2] = {-1, 0.25};
    auto m = zeroMatrix();
    fill(*m, k);
    // Set aside for the residual, since the solve works on m itself.
    auto ref = *m;
    TcomplexVector b = zeroVector();
    b[3] = Tcomplex{1, 0};
    ASSERT_TRUE(LUSolve(*m, 3, b));
    for (int i = 1; i <= 3; ++i) {
        C s = 0;
        for (int j = 1; j <= 3; ++j)
            s += C(ref[i][j].re, ref[i][j].im) * C(b[j].re, b[j].im);
        EXPECT_NEAR(s.real(), i == 3 ? 1 : 0, 1e-14) << i;
        EXPECT_NEAR(s.imag(), 0, 1e-14) << i;
    }
}

TEST(LUSolver, ReusedFactorsGiveBitIdenticalResults)
{
    Known3 k;
    auto m = zeroMatrix();
    fill(*m, k);
    auto copy = std::make_unique<TcomplexMatrix>(*m);
    auto reuse = std::make_unique<TcomplexMatrix>(*m);

    TcomplexVector f1 = zeroVector(), r1 = zeroVector();
    f1[1] = Tcomplex{0.02, 0};
    r1[3] = Tcomplex{1.0 / 75, 0};
    TcomplexVector f2 = f1, r2 = r1;

    ASSERT_TRUE(LUSolve(*m, 3, f1));
    ASSERT_TRUE(LUSolve(*copy, 3, r1));
    ASSERT_TRUE(LUSolveTwo(*reuse, 3, f2, r2));
    // NOLINTNEXTLINE(bugprone-suspicious-memory-comparison): doubles only, equal bits on purpose
    EXPECT_EQ(std::memcmp(&f1, &f2, sizeof f1), 0);
    // NOLINTNEXTLINE(bugprone-suspicious-memory-comparison): doubles only, equal bits on purpose
    EXPECT_EQ(std::memcmp(&r1, &r2, sizeof r1), 0);
}

} // namespace
