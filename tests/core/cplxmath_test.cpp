/*
 * Checks the complex arithmetic helpers against hand-computed values, mostly around division. A
 * zero divisor does not throw: it yields 1e20 in both parts and raises the global ComplexOverflow,
 * which a later good division leaves set. A squared modulus too large for a double raises
 * FloatFault instead and leaves the flag alone. Because the flag is shared state, the fixture
 * clears it before and after each test. The operations can return their result or write it to a
 * third argument, which may also be an operand.
 */
#include "core/cplxmath.h"
#include "platform/Faults.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

class CplxmathTest : public ::testing::Test
{
protected:
    void SetUp() override { ComplexOverflow = false; }
    void TearDown() override { ComplexOverflow = false; }
};

TEST_F(CplxmathTest, ZeroDivisorGivesGuardValueAndFlagStaysSet)
{
    const Tcomplex q = CDiv(MakeComplex(1, 1), MakeComplex(0, 0));
    EXPECT_EQ(q.re, 1e20);
    EXPECT_EQ(q.im, 1e20);
    EXPECT_TRUE(ComplexOverflow);
    // 1 / 2 succeeds, yet the flag from the division above stays up. Code that tests the flag must
    // therefore clear it before the calculation it wants to judge.
    const Tcomplex half = CDiv(MakeComplex(1, 0), MakeComplex(2, 0));
    EXPECT_EQ(half.re, 0.5);
    EXPECT_EQ(half.im, 0.0);
    EXPECT_TRUE(ComplexOverflow);
}

TEST_F(CplxmathTest, DivisorWhoseSquaresUnderflowTakesTheZeroPath)
{
    // 1e-170 squared is 1e-340, below the smallest positive double (about 4.9e-324), so the
    // squared modulus becomes exactly 0 although the divisor is not.
    const Tcomplex q = CDiv(MakeComplex(3, -2), MakeComplex(1e-170, 0));
    EXPECT_EQ(q.re, 1e20);
    EXPECT_EQ(q.im, 1e20);
    EXPECT_TRUE(ComplexOverflow);
}

TEST_F(CplxmathTest, DivisionIsExactOnSmallIntegers)
{
    // (2 + 4i)(1 - i) / 2 = (6 + 2i) / 2 = 3 + i. Each step is a small whole number, so exact
    // comparison holds; -0.2 and 0.4 below have no exact binary form and need a tolerance.
    const Tcomplex q = CDiv(MakeComplex(2, 4), MakeComplex(1, 1));
    EXPECT_EQ(q.re, 3.0);
    EXPECT_EQ(q.im, 1.0);
    // (1 + 2i) / (3 - 4i) = (-5 + 10i) / 25
    const Tcomplex r = CDiv(MakeComplex(1, 2), MakeComplex(3, -4));
    EXPECT_DOUBLE_EQ(r.re, -0.2);
    EXPECT_DOUBLE_EQ(r.im, 0.4);
    EXPECT_FALSE(ComplexOverflow);
}

TEST_F(CplxmathTest, DivisorWhoseSquaredModulusOverflowsIsAFault)
{
    try {
        // 1e200 squared is 1e400, beyond the double range of about 1.8e308. The quotient is
        // dropped because only the fault matters, and FAIL is reached only if CDiv returns.
        CDiv(MakeComplex(1, 0), MakeComplex(1e200, 0));
        FAIL() << "no fault";
    } catch (const FloatFault& f) {
        EXPECT_EQ(f.Kind(), FloatFaultKind::Overflow);
        EXPECT_STREQ(f.what(), "Floating point overflow");
    }
    EXPECT_FALSE(ComplexOverflow);
}

TEST_F(CplxmathTest, ArgumentCoversAllQuadrants)
{
    EXPECT_EQ(CArg(MakeComplex(1, 0)), 0.0);
    EXPECT_DOUBLE_EQ(CArg(MakeComplex(-1, 0)), M_PI);
    // A plain atan2 gives -pi for an imaginary part of -0.0 on the negative axis; here both zeros
    // must give +pi.
    EXPECT_DOUBLE_EQ(CArg(MakeComplex(-1, -0.0)), M_PI);
    EXPECT_DOUBLE_EQ(CArg(MakeComplex(0, 2)), M_PI / 2);
    EXPECT_DOUBLE_EQ(CArg(MakeComplex(0, -2)), -M_PI / 2);
    EXPECT_EQ(CArg(MakeComplex(0, 0)), 0.0);
    // The origin has argument 0 even with a negative zero real part, where atan2 would answer pi.
    EXPECT_EQ(CArg(MakeComplex(-0.0, 0)), 0.0);
    EXPECT_DOUBLE_EQ(CArg(MakeComplex(1000, 1000)), M_PI / 4);
    EXPECT_DOUBLE_EQ(CArg(MakeComplex(-1, -1)), -3 * M_PI / 4);
    // The squares of these parts underflow to 0, so the angle must not depend on a squared
    // modulus.
    EXPECT_DOUBLE_EQ(CArg(MakeComplex(1e-300, 1e-300)), M_PI / 4);
}

TEST_F(CplxmathTest, PolarPairAndModulus)
{
    // The argument holds the modulus in re and the angle in radians in im. M_PI / 2 is not exactly
    // a quarter turn, so the cosine leaves a tiny remainder in re, hence the tolerance.
    const Tcomplex z = PolarToComplex(MakeComplex(2, M_PI / 2));
    EXPECT_NEAR(z.re, 0.0, 1e-15);
    EXPECT_DOUBLE_EQ(z.im, 2.0);
    EXPECT_EQ(CAbs(MakeComplex(3, -4)), 5.0);
    EXPECT_EQ(CAbs(MakeComplex(0, 0)), 0.0);
}

TEST_F(CplxmathTest, SignCountsBothZerosAsPositive)
{
    EXPECT_EQ(Sign(0.0), 1.0);
    EXPECT_EQ(Sign(-0.0), 1.0);
    EXPECT_EQ(Sign(-1e-300), -1.0);
    EXPECT_EQ(Sign(7.0), 1.0);
}

TEST_F(CplxmathTest, ElementaryOperations)
{
    const Tcomplex a = MakeComplex(1.5, -2);
    const Tcomplex b = MakeComplex(-3, 0.5);
    const Tcomplex s = CAdd(a, b);
    EXPECT_EQ(s.re, -1.5);
    EXPECT_EQ(s.im, -1.5);
    const Tcomplex d = CSub(a, b);
    EXPECT_EQ(d.re, 4.5);
    EXPECT_EQ(d.im, -2.5);
    const Tcomplex m = CMul(a, b); // (1.5 - 2i)(-3 + 0.5i) = -4.5 + 1 + (0.75 + 6)i
    EXPECT_EQ(m.re, -3.5);
    EXPECT_EQ(m.im, 6.75);
    const Tcomplex c = Conjugate(a);
    EXPECT_EQ(c.re, 1.5);
    EXPECT_EQ(c.im, 2.0);
    Tcomplex dest;
    CAssign(dest, b);
    EXPECT_EQ(dest.re, -3.0);
    EXPECT_EQ(dest.im, 0.5);
}

TEST_F(CplxmathTest, ResultMayBeAnOperand)
{
    const Tcomplex a0 = MakeComplex(0.3, -1.7);
    const Tcomplex b = MakeComplex(2.1, 0.9);
    // Each operation runs twice on equal inputs, once into a separate variable and once over its
    // own first operand. A version that stored re before computing im from the old re would differ
    // for CMul and CDiv.
    for (int op = 0; op < 4; ++op) {
        Tcomplex separate;
        Tcomplex a = a0;
        switch (op) {
        case 0:
            CAdd(a0, b, separate);
            CAdd(a, b, a);
            break;
        case 1:
            CSub(a0, b, separate);
            CSub(a, b, a);
            break;
        case 2:
            CMul(a0, b, separate);
            CMul(a, b, a);
            break;
        default:
            CDiv(a0, b, separate);
            CDiv(a, b, a);
            break;
        }
        EXPECT_EQ(a.re, separate.re) << op;
        EXPECT_EQ(a.im, separate.im) << op;
    }
    Tcomplex z = MakeComplex(1, 2);
    // Both operands and the result are the same variable here, the strictest case of overlap.
    CMul(z, z, z); // (1 + 2i)^2 = -3 + 4i
    EXPECT_EQ(z.re, -3.0);
    EXPECT_EQ(z.im, 4.0);
}

} // namespace
