// The capacitor, inductor and line formulas against hand values and, for the
// microstrip, an independent closed form.
#include "design/ComponentCalcs.h"

#include "platform/Faults.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

constexpr double kPi = std::numbers::pi;

TEST(ComponentCalcs, CapacitorAndCoils)
{
    // The arguments are in SI units: 8.854e-12 x 10e-6 / 0.085e-3 = 1.0416e-12 F.
    EXPECT_NEAR(ParallelPlateCapacitance(1, 10e-6, 0.085e-3), 1.0416e-12, 1e-16);
    EXPECT_NEAR(AirCoreInductance(10, 3, 5), 19.82e-9, 0.005e-9);
    EXPECT_NEAR(SpiralInductance(0.9, 3), 47.74e-9, 0.005e-9);
    // Plates with no gap divide by zero, which must arrive as a FloatFault and not as an infinite
    // result.
    EXPECT_THROW(ParallelPlateCapacitance(1, 1e-6, 0), FloatFault);
}

TEST(ComponentCalcs, ShortedStubEitherSideOfAQuarterWave)
{
    // 10 mm at 1.6e8 m/s and 1 GHz is pi / 8: X = 100 tan(pi / 8).
    const TStub s = ShortedStub(100, 0.01, 1.6e8, 1e9);
    // tan(pi / 8) is exactly sqrt(2) - 1, so the reference needs no tangent of its own.
    EXPECT_NEAR(s.X, 100 * (std::sqrt(2.0) - 1), 1e-9);
    EXPECT_NEAR(s.L, 6.592e-9, 0.001e-9);
    EXPECT_EQ(StubImpedanceText(s.X), "+j41.4R");
    const TStub c = ShortedStub(100, 0.05, 1.6e8, 1e9);
    // 50 mm is 5 pi / 8, past the quarter wave, where the tangent is -(sqrt(2) + 1). L is X / (2
    // pi f) and keeps the negative sign.
    EXPECT_NEAR(c.X, -100 * (std::sqrt(2.0) + 1), 1e-9);
    EXPECT_EQ(StubImpedanceText(c.X), "-j241.4R");
    EXPECT_NEAR(c.L, -38.42e-9, 0.01e-9);
    EXPECT_THROW(ShortedStub(100, 0.01, 1.6e8, 0), FloatFault);
}

TEST(ComponentCalcs, MicrostripDefaults)
{
    // The order is strip width, strip thickness, dielectric height and Er, with the lengths in
    // metres.
    const TMicrostrip m = Microstrip(2.9e-3, 0.1e-3, 1.6e-3, 4.7);
    EXPECT_NEAR(m.Zo, 49.07, 0.005);
    EXPECT_NEAR(m.eeff, 3.4663, 0.00005);
    // The result is in units of 10^8 m/s: 3 / sqrt(3.4663) = 1.6113.
    EXPECT_NEAR(PhaseVelocity(m.eeff), 1.6113, 0.0001);
}

// Hammerstad and Jensen's zero-thickness closed form, with eta0 = 120 pi.
double HammerstadJensenZo(double u, double er)
{
    const double a = 1 + std::log((std::pow(u, 4) + std::pow(u / 52, 2)) / (std::pow(u, 4) + 0.432)) / 49 +
                     std::log(1 + std::pow(u / 18.1, 3)) / 18.7;
    const double b = 0.564 * std::pow((er - 0.9) / (er + 3), 0.053);
    // Tends to (er + 1) / 2 for a very narrow strip and to er for a very wide one; with er = 1 it
    // is 1 at any width.
    const double eeff = (er + 1) / 2 + (er - 1) / 2 * std::pow(1 + 10 / u, -a * b);
    const double f = 6 + (2 * kPi - 6) * std::exp(-std::pow(30.666 / u, 0.7528));
    return 120 * kPi / (2 * kPi * std::sqrt(eeff)) * std::log(f / u + std::sqrt(1 + 4 / (u * u)));
}

TEST(ComponentCalcs, MicrostripWithinOnePercentOfHammerstadJensen)
{
    const double H = 1e-3;
    double worst = 0;
    for (double u : {0.1, 0.15, 0.2, 0.3, 0.5, 0.8, 1.0, 1.29, 1.3, 1.5, 2.0, 3.0, 5.0, 7.0, 10.0}) {
        for (double er : {1.0, 2.2, 3.8, 4.7, 6.6, 9.0, 10.0, 13.0}) {
            // The reference assumes a strip of no thickness, so the strip here is a millionth of
            // the height, too thin to matter in a one percent comparison.
            const double zo = Microstrip(u * H, H / 1e6, H, er).Zo;
            const double ref = HammerstadJensenZo(u, er);
            const double err = std::fabs(zo / ref - 1);
            worst = std::max(worst, err);
            EXPECT_LT(err, 0.01) << "w/h " << u << ", Er " << er << ": " << zo << " against " << ref;
        }
    }
    // Puts the largest of the 120 errors into the test report, so that a drift towards the limit
    // shows even while the test passes.
    RecordProperty("worst", std::to_string(worst));
}

TEST(ComponentCalcs, StriplineAndCoax)
{
    EXPECT_NEAR(StriplineZo(0.5, 0.1, 1.6, 4.7), 50.47, 0.005);
    EXPECT_NEAR(PhaseVelocity(4.7), 1.3838, 0.0001);
    // The shield diameter comes first: 60 ln(D / d) with D / d = 2.3.
    EXPECT_NEAR(CoaxZo(2.3e-3, 1e-3, 1), 60 * std::log(2.3), 1e-12);
    EXPECT_NEAR(CoaxZo(2.3e-3, 1e-3, 1), 49.97, 0.005);
    EXPECT_NEAR(CoaxLoss(2.3e-3, 1e-3, 1, 1), 0.32695, 0.000005);
    // A strip as thick as the separation leaves the formula's domain.
    EXPECT_THROW(StriplineZo(0.5, 1.6, 1.6, 4.7), FloatFault);
}

TEST(ComponentCalcs, FlatTwinExactForCloseWires)
{
    // eta / pi acosh(s / d): 376.73 / pi acosh(1 / 0.6).
    EXPECT_NEAR(FlatTwinZo(1e-3, 0.6e-3, 1, 1), 131.74, 0.005);
    // Widely spaced wires agree with the approximate ln(2 s / d).
    const double eta = std::sqrt(4 * kPi * 1e-7 / 8.854e-12);
    // The two forms differ by about 1 / (4 (s / d)^2) in the logarithm. At s / d = 33.3 that is
    // 0.0002, or about 0.03 ohms, inside the tolerance of 0.05.
    EXPECT_NEAR(FlatTwinZo(20e-3, 0.6e-3, 1, 1), eta / kPi * std::log(2 * 20 / 0.6), 0.05);
    // An Er of 4 halves the impedance, since it enters as 1 / sqrt(Er).
    EXPECT_NEAR(FlatTwinZo(1e-3, 0.6e-3, 1, 4), 131.74 / 2, 0.005);
    // acosh(1) is 0, the last point of the formula's domain; any closer and the argument drops
    // below 1.
    EXPECT_NEAR(FlatTwinZo(0.6e-3, 0.6e-3, 1, 1), 0, 1e-12);    // touching wires
    EXPECT_THROW(FlatTwinZo(0.5e-3, 0.6e-3, 1, 1), FloatFault); // overlapping wires
}

} // namespace
