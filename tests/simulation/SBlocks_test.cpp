/*
 * Checks the path from tabulated S parameters to a solved circuit: segment search and
 * interpolation, tolerance factors, conversion to admittances, and blocks that must give their
 * data back once stamped and solved. Interpolated values travel as Tcomplex pairs with the
 * magnitude in re and the angle in radians in im, ordered S11, S21, S12, S22. The fill helpers
 * build the sets by hand. ComplexOverflow is global, so a test that reads it clears it first.
 * Where a result has to equal a plainly written reference, the bits are compared.
 */
#include "platform/Faults.h"
#include "simulation/SBlocks.h"
#include "simulation/Stamps.h"
#include "tests/support/CircuitBuilder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <numbers>
#include <random>

namespace {

constexpr double Pi = std::numbers::pi;
constexpr double Deg = Pi / 180;

struct Point2
{
    double f;
    double mag[4];
    double ang[4]; // degrees
};

// Rows count from 1, and column 1 of the first row carries the number of points, 0 for an empty
// list. A refill starts again at row 1 and leaves rows past the new count as they were.
void fillTwoPort(T2pdatarray& set, std::initializer_list<Point2> pts)
{
    int i = 0;
    for (const Point2& p : pts) {
        T2prow& row = set.rows[++i];
        row[0] = p.f;
        for (int k = 0; k < 4; ++k) {
            // Pair k sits in columns 2 + 2k and 3 + 2k, so S22 with k = 3 fills columns 8 and 9.
            row[2 + 2 * k] = p.mag[k];
            row[3 + 2 * k] = p.ang[k] * Deg;
        }
    }
    set.rows[1][1] = i;
}

void fillOnePort(T1pdatarray& set, std::initializer_list<std::array<double, 3>> pts)
{
    int i = 0;
    for (const auto& p : pts) {
        T1prow& row = set.rows[++i];
        row[0] = p[0];
        row[2] = p[1];
        row[3] = p[2] * Deg;
    }
    set.rows[1][1] = i;
}

TEST(SBlocks, InterpolationSegmentsAndEnds)
{
    auto set = std::make_unique<T1pdatarray>();
    fillOnePort(*set, {{1e9, 0.5, 10}, {2e9, 0.7, 20}, {3e9, 0.9, 40}});
    struct Case
    {
        double f, mag, angDeg;
    };
    const Case cases[] = {
        {1e9, 0.5, 10},   // at row 1: t = 0
        {2e9, 0.7, 20},   // a stored point starts its segment
        {3e9, 0.9, 40},   // last point: t = 1 in the last segment
        {1.5e9, 0.6, 15}, // midway
        {0.5e9, 0.4, 5},  // below the first point: t = -0.5, no clamping
        {4e9, 1.1, 60},   // the last segment extended
    };
    for (const Case& c : cases) {
        // At 4e9 the last segment gives t = (4 - 2) / (3 - 2) = 2, hence 0.7 + 2 * 0.2 = 1.1 and
        // 20 + 2 * 20 = 60 degrees.
        const Tcomplex p = InterpolateOnePortSet(*set, c.f);
        EXPECT_NEAR(p.re, c.mag, 1e-12) << c.f;
        EXPECT_NEAR(p.im, c.angDeg * Deg, 1e-12) << c.f;
    }
}

TEST(SBlocks, AngleStepTakesTheShortWayRound)
{
    auto set = std::make_unique<T2pdatarray>();
    // The first angle steps by 340 degrees, which is read as -20, so halfway is -170 - 10 = -180,
    // not folded back to 180. The fourth steps by exactly -180, which stays, and halfway is 0.
    fillTwoPort(*set, {{1e9, {1, 1, 1, 1}, {-170, 170, 0, 90}}, {2e9, {1, 1, 1, 1}, {170, -170, 180, -90}}});
    const TSPairs s = InterpolateTwoPortSet(*set, 1.5e9);
    EXPECT_NEAR(s[0].im, -180 * Deg, 1e-12); // -170 -> 170 goes through -180
    EXPECT_NEAR(s[1].im, 180 * Deg, 1e-12);
    EXPECT_NEAR(s[2].im, 90 * Deg, 1e-12); // exactly 180 degrees stays as it is
    EXPECT_NEAR(s[3].im, 0, 1e-12);
}

TEST(SBlocks, ToleranceFactors)
{
    // The angle factor 1.25 turns 1.0 into 1.0 / 1.25 = 0.8 and -1.0 into -1.25: a factor above
    // one moves an angle of either sign downwards.
    const Tcomplex a = ApplySBlockTolerance(Tcomplex{0.5, 1.0}, 1.1, 1.25);
    const Tcomplex b = ApplySBlockTolerance(Tcomplex{0.5, -1.0}, 1.1, 1.25);
    EXPECT_DOUBLE_EQ(a.re, 0.55);
    EXPECT_DOUBLE_EQ(a.im, 0.8);
    EXPECT_DOUBLE_EQ(b.re, 0.55);
    EXPECT_DOUBLE_EQ(b.im, -1.25);
}

TEST(SBlocks, ConversionsOfMatchedAndDegeneratePorts)
{
    ComplexOverflow = false;
    // Four zero magnitudes are two matched ports with nothing between them, so y11 = y22 = 1 / 50
    // = 0.02. Index 3 is the common terminal: rows and columns sum to zero, which gives the -0.02
    // and 0.04.
    const TBlockYMatrix iso =
        TwoPortSToYMatrix({Tcomplex{0, 0}, Tcomplex{0, 0}, Tcomplex{0, 0}, Tcomplex{0, 0}});
    EXPECT_DOUBLE_EQ(iso[1][1].re, 0.02);
    EXPECT_DOUBLE_EQ(iso[2][2].re, 0.02);
    EXPECT_DOUBLE_EQ(iso[1][3].re, -0.02);
    EXPECT_DOUBLE_EQ(iso[3][2].re, -0.02);
    EXPECT_DOUBLE_EQ(iso[3][3].re, 0.04);
    EXPECT_EQ(iso[1][2].re, 0);
    EXPECT_FALSE(ComplexOverflow);

    const Tcomplex y0 = OnePortSToAdmittance(Tcomplex{0, 0});
    EXPECT_DOUBLE_EQ(y0.re, 0.02);
    EXPECT_FALSE(ComplexOverflow);

    // A through connection has no admittance matrix.
    TwoPortSToYMatrix({Tcomplex{0, 0}, Tcomplex{1, 0}, Tcomplex{1, 0}, Tcomplex{0, 0}});
    // The divisor (1 + S11)(1 + S22) - S12 S21 is 1 - 1 = 0 here, and the global flag is what
    // reports it.
    EXPECT_TRUE(ComplexOverflow);
    ComplexOverflow = false;
    const Tcomplex open = OnePortSToAdmittance(Tcomplex{1, 0});
    // An open raises the flag although its admittance exists, (1 - 1) / (1 + 1) / 50 = 0, so the
    // flag by itself does not prove that there is no result.
    EXPECT_TRUE(ComplexOverflow);
    EXPECT_LT(std::abs(open.re) + std::abs(open.im), 1e-20);
    ComplexOverflow = false;
}

TEST(SBlocks, SetChecks)
{
    auto set = std::make_unique<T2pdatarray>();
    EXPECT_EQ(CheckTwoPortSet(*set), "has no data");
    fillTwoPort(*set, {{1e9, {}, {}}});
    EXPECT_EQ(CheckTwoPortSet(*set), "needs at least two frequency points");
    fillTwoPort(*set, {{1e9, {}, {}}, {1e9, {}, {}}});
    EXPECT_EQ(CheckTwoPortSet(*set), "has frequencies that do not rise");
    fillTwoPort(*set, {{1e9, {}, {}}, {2e9, {}, {}}});
    EXPECT_EQ(CheckTwoPortSet(*set), "");
}

Cx polar(double mag, double deg)
{
    return std::polar(mag, deg * Deg);
}

TEST(SBlocks, TwoPortBlockReproducesItsData)
{
    TestCircuit c(2);
    // Value 1 is the slot of the data set and has to match the index filled below; values 2 and 3
    // scale magnitude and angle. The third terminal is on ground.
    TcomponentRec& b = c.add(ctTwoPortBlock, {1, 2, 0});
    b.value[1].nom = 3;
    b.value[2].nom = 1;
    b.value[3].nom = 1;
    c.port(1, 1);
    c.port(2, 2);
    fillTwoPort(c.data().twoportsets[3], {{1e8, {0.3, 2.5, 0.05, 0.6}, {-40, 120, 60, -20}},
                                          {2e8, {0.5, 2.0, 0.08, 0.4}, {-80, 100, 50, -50}}});
    const TwoPortS at1 = c.solve(1e8);
    EXPECT_LT(RelErr(at1.s11, polar(0.3, -40)), 1e-12);
    EXPECT_LT(RelErr(at1.s21, polar(2.5, 120)), 1e-12);
    EXPECT_LT(RelErr(at1.s12, polar(0.05, 60)), 1e-12);
    EXPECT_LT(RelErr(at1.s22, polar(0.6, -20)), 1e-12);
    // Midway: magnitude and angle each halfway.
    const TwoPortS mid = c.solve(1.5e8);
    EXPECT_LT(RelErr(mid.s11, polar(0.4, -60)), 1e-12);
    EXPECT_LT(RelErr(mid.s21, polar(2.25, 110)), 1e-12);
    EXPECT_LT(RelErr(mid.s12, polar(0.065, 55)), 1e-12);
    EXPECT_LT(RelErr(mid.s22, polar(0.5, -35)), 1e-12);

    // Tolerances on: magnitudes times 1.1, angles divided (positive) or multiplied (negative) by 1.25.
    b.value[2].TolEn = true;
    b.value[2].TolPercent = true;
    b.value[2].mintol = -10;
    b.value[2].maxtol = 10;
    b.value[3].TolEn = true;
    b.value[3].TolPercent = true;
    b.value[3].mintol = -25;
    b.value[3].maxtol = 25;
    // The upper mode takes maxtol, so the factors become 1 + 10 / 100 = 1.1 and 1 + 25 / 100 =
    // 1.25. Evaluation comes before stamping so that the matrix is built from them.
    EvaluateCircuitTolerances(c.data(), TolModeUpper, TolModeUpper);
    auto m = std::make_unique<TcomplexMatrix>();
    ClearSimMatrix(*m, 2);
    StampCircuit(*m, c.data(), 1e8);
    TcomplexVector v{};
    // 0.02 A into node 1 stands for 1 V behind the 50 ohm port. LUSolve replaces this vector with
    // the node voltages.
    v[1] = Tcomplex{0.02, 0};
    ASSERT_TRUE(LUSolve(*m, 2, v));
    // A matched port would sit at 0.5 V and give 0. Expected are 0.3 * 1.1 = 0.33 at -40 * 1.25 =
    // -50 degrees, and 2.5 * 1.1 = 2.75 at 120 / 1.25 = 96 degrees.
    const Cx s11 = 2.0 * (Cx(v[1].re, v[1].im) - 0.5);
    const Cx s21 = 2.0 * Cx(v[2].re, v[2].im);
    EXPECT_LT(RelErr(s11, polar(0.33, -50)), 1e-12);
    EXPECT_LT(RelErr(s21, polar(2.75, 96)), 1e-12);
}

TEST(SBlocks, OnePortBlockReproducesItsData)
{
    TestCircuit c(1);
    TcomponentRec& b = c.add(ctOnePortBlock, {1, 0});
    // The 50 is a slot number, the index of the set filled below, not an impedance.
    b.value[1].nom = 50;
    c.port(1, 1);
    fillOnePort(c.data().oneportsets[50], {{1e6, 0.2, 30}, {1e7, 0.8, -150}, {1e8, 0.1, 170}});
    EXPECT_LT(RelErr(c.solve(1e6).s11, polar(0.2, 30)), 1e-12);
    EXPECT_LT(RelErr(c.solve(1e7).s11, polar(0.8, -150)), 1e-12);
    EXPECT_LT(RelErr(c.solve(1e8).s11, polar(0.1, 170)), 1e-12);
    // -150 to 170 degrees goes the short way, through 180.
    EXPECT_LT(RelErr(c.solve(5.5e7).s11, polar(0.45, -170)), 1e-12);
}

} // namespace

// The search started at a row at or below f finds the segment the search
// from row 1 finds, below, inside and above the data, on the points too.
TEST(SBlocks, SearchFromALaterRowFindsTheSameSegment)
{
    auto set = std::make_unique<T2pdatarray>();
    auto one = std::make_unique<T1pdatarray>();
    const double rows[] = {1e6, 2e6, 2.5e6, 4e6, 7e6, 7.1e6};
    const int n = 6;
    for (int r = 1; r <= n; ++r) {
        set->rows[r][0] = rows[r - 1];
        one->rows[r][0] = rows[r - 1];
    }
    set->rows[1][1] = n;
    one->rows[1][1] = n;
    for (double f : {0.5e6, 1e6, 1.5e6, 2e6, 2.2e6, 2.5e6, 3e6, 4e6, 6.9e6, 7e6, 7.05e6, 7.1e6, 9e6}) {
        const TSegment plain = FindTwoPortSegment(*set, f);
        // Starts beyond f are tried too: 1.5e6 from row 5 must still give segment 1. The last row
        // is left out because no segment begins there.
        for (int from = 1; from < n; ++from) {
            const TSegment two = FindTwoPortSegment(*set, f, from);
            const TSegment onePort = FindOnePortSegment(*one, f, from);
            EXPECT_EQ(two.i, plain.i) << f << " from " << from;
            EXPECT_EQ(two.t, plain.t) << f << " from " << from;
            EXPECT_EQ(onePort.i, plain.i) << f << " from " << from;
        }
    }
}

// The reference impedance's division is CDiv's to the bit: signed zeros,
// the ends of the range, values that are not finite.
TEST(SBlocks, DivisionBy50IsCDivsToTheBit)
{
    const double inf = std::numeric_limits<double>::infinity();
    const double values[] = {0.0,     -0.0,    1.0,      -3.7,    1e-310, -4.9e-324, 2.2250738585072014e-308,
                             1e300,   3e306,   -3.6e306, 1.7e308, inf,    -inf,      0.1,
                             1.0 / 3, 6.02e23, -1e-5};
    for (double re : values) {
        for (double im : values) {
            const Tcomplex a{re, im};
            const Tcomplex want = CDiv(a, Tcomplex{50, 0});
            // Bytes are compared because == takes 0.0 and -0.0 as equal and a NaN as unequal to
            // itself.
            const Tcomplex got = DivideBy50(a);
            // NOLINTNEXTLINE(bugprone-suspicious-memory-comparison): doubles only, equal bits on purpose
            EXPECT_EQ(std::memcmp(&got, &want, sizeof(Tcomplex)), 0) << re << " " << im;
        }
    }
}

namespace {

// The conversion as the formula reads, quotient by quotient.
TBlockYMatrix ReferenceYMatrix(const TSPairs& pairs)
{
    const Tcomplex one{1, 0};
    const Tcomplex s11 = PolarToComplex(pairs[0]);
    const Tcomplex s21 = PolarToComplex(pairs[1]);
    const Tcomplex s12 = PolarToComplex(pairs[2]);
    const Tcomplex s22 = PolarToComplex(pairs[3]);
    const Tcomplex s12s21 = CMul(s12, s21);
    const Tcomplex d = CSub(CMul(CAdd(one, s11), CAdd(one, s22)), s12s21);
    TBlockYMatrix y{};
    y[1][1] = CDiv(CAdd(CMul(CSub(one, s11), CAdd(one, s22)), s12s21), d);
    y[2][2] = CDiv(CAdd(CMul(CAdd(one, s11), CSub(one, s22)), s12s21), d);
    y[1][2] = CDiv(CMul(Tcomplex{-2, 0}, s12), d);
    y[2][1] = CDiv(CMul(Tcomplex{-2, 0}, s21), d);
    const Tcomplex zero{0, 0};
    // Subtracting from zero is not the same as negating: 0 - 0 is +0 while -(0) is -0, and the
    // comparison below sees the difference. y[3][3] needs y[3][1] and y[3][2] first.
    y[1][3] = CSub(zero, CAdd(y[1][1], y[1][2]));
    y[2][3] = CSub(zero, CAdd(y[2][1], y[2][2]));
    y[3][1] = CSub(zero, CAdd(y[1][1], y[2][1]));
    y[3][2] = CSub(zero, CAdd(y[1][2], y[2][2]));
    y[3][3] = CSub(zero, CAdd(y[3][1], y[3][2]));
    for (int a = 1; a <= 3; ++a)
        for (int b = 1; b <= 3; ++b)
            y[a][b] = CDiv(y[a][b], Tcomplex{50, 0});
    return y;
}

} // namespace

// The two-port conversion is the formula's to the bit, flag and fault
// included: through connections, signed zeros, tiny and huge magnitudes,
// values that are not finite.
TEST(SBlocks, TwoPortConversionIsTheFormulasToTheBit)
{
    // The extremes are there for their products: 1e-170 squared underflows to 0, and 1e160 * 1e200
    // passes the double range.
    const double mags[] = {0.0, -0.0, 1.0, 0.5, 0.999999, 1e-170, 1e-5, 3.0, 1e160, 1e200};
    const double angles[] = {0.0,  -0.0, 3.141592653589793, -3.141592653589793, 1.5707963267948966, 0.3,
                             -2.5, 40.0};
    std::mt19937_64 rng(53);
    std::uniform_int_distribution<int> mag(0, 9), angle(0, 7);
    std::uniform_real_distribution<double> any(-4.0, 4.0);
    int faults = 0, flags = 0;
    for (int trial = 0; trial < 4000; ++trial) {
        TSPairs pairs;
        for (Tcomplex& p : pairs)
            p = trial % 3 == 0 ? Tcomplex{std::exp(any(rng)), any(rng)}
                               : Tcomplex{mags[mag(rng)], angles[angle(rng)]};
        // Random picks seldom make an exact through, so 100 of the 4000 trials force one, with
        // varying zero signs and the random angles kept on the zero magnitudes.
        if (trial % 40 == 1) // a through: no admittance matrix
            pairs = {Tcomplex{0, pairs[0].im}, Tcomplex{1, trial % 80 == 1 ? 0.0 : -0.0}, Tcomplex{1, 0},
                     Tcomplex{trial % 120 == 1 ? -0.0 : 0.0, pairs[3].im}};
        TBlockYMatrix want{}, got{};
        bool wantFlag = false, gotFlag = false, wantFault = false, gotFault = false;
        ComplexOverflow = false;
        try {
            want = ReferenceYMatrix(pairs);
        } catch (const FloatFault&) {
            wantFault = true;
        }
        // Read after the catch, so a flag raised before a fault is compared as well.
        wantFlag = ComplexOverflow;
        ComplexOverflow = false;
        try {
            got = TwoPortSToYMatrix(pairs);
        } catch (const FloatFault&) {
            gotFault = true;
        }
        gotFlag = ComplexOverflow;
        ComplexOverflow = false;
        ASSERT_EQ(gotFault, wantFault) << trial;
        ASSERT_EQ(gotFlag, wantFlag) << trial;
        faults += wantFault;
        flags += wantFlag;
        if (!wantFault) {
            // NOLINTNEXTLINE(bugprone-suspicious-memory-comparison): doubles only, equal bits on purpose
            ASSERT_EQ(std::memcmp(&got, &want, sizeof got), 0) << trial;
        }
    }
    // Without these two checks the test could pass on inputs that never reach the fault or the
    // flag.
    EXPECT_GT(faults, 10);
    EXPECT_GT(flags, 10);
}
