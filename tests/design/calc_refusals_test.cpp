// Entries outside the calculators' formulas are refused with a message that
// names the page and the entry; a valid neighbour of each still gives the
// value worked out by hand or in closed form. Round-off residues of a zero
// result show as 0.
#include "core/Useful.h"
#include "design/ComponentCalcs.h"
#include "design/CouplerCalcs.h"
#include "platform/Faults.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <string>

namespace {

constexpr double kPi = std::numbers::pi;

// The message a refused call raises; empty when it was not refused.
std::string refusal(const std::function<void()>& call)
{
    try {
        call();
    } catch (const RefusedInput& e) {
        return e.what();
    }
    return {};
}

TEST(CalcRefusals, FormulasRefuseByPageAndEntry)
{
    const double eta0 = std::sqrt(4 * kPi * 1e-7 / 8.854e-12);
    const struct
    {
        std::function<double()> refused;
        const char* message;
        std::function<double()> neighbour;
        double expected;
        double tolerance;
    } cases[] = {
        // Coax with the conductor wider than the shield; the neighbour is 60 ln(D / d).
        {[] { return CoaxZo(1e-3, 2.3e-3, 1); },
         "Co-axial cable: the conductor diameter d must be less than the shield diameter D",
         [] { return CoaxZo(2.3e-3, 1e-3, 1); }, 60 * std::log(2.3), 1e-12},
        {[] { return CoaxLoss(1e-3, 1e-3, 1, 1); },
         "Co-axial cable: the conductor diameter d must be less than the shield diameter D",
         [] { return CoaxLoss(2.3e-3, 1e-3, 1, 1); }, 1.898e-4 * 3.3 / (2.3e-3 * std::log(2.3)), 1e-12},
        // Microstrip: a track thicker than its dielectric, and one thick beside its width.
        {[] { return Microstrip(2.9e-3, 1.6e-3, 1.6e-3, 4.7).Zo; },
         "Microstrip: the track thickness T must be less than the dielectric thickness H",
         [] { return Microstrip(2.9e-3, 0.1e-3, 1.6e-3, 4.7).Zo; }, 49.07, 0.005},
        {[] { return Microstrip(1e-6, 0.1e-3, 1.6e-3, 1).Zo; },
         "Microstrip: the track thickness T is too large for the track width W",
         // A thin narrow strip in air: 60 ln(8 / u + u / 4).
         [] { return Microstrip(1e-6, 1e-12, 1.6e-3, 1).Zo; }, 60 * std::log(8 / 6.25e-4 + 6.25e-4 / 4),
         0.01},
        {[] { return Microstrip(1e-5, 0.3e-3, 1e-3, 10).eeff; }, // its correction leaves no permittivity
         "Microstrip: the track thickness T is too large for the track width W",
         [] { return Microstrip(2.9e-3, 0.1e-3, 1.6e-3, 4.7).eeff; }, 3.4663, 0.00005},
        // Stripline: no separation, and a track as thick as the separation; the
        // neighbour against Cohn's exact zero-thickness line.
        {[] { return StriplineZo(0.5, 0.1, 0, 4.7); },
         "Stripline: the gnd plane separation S must be greater than 0",
         [] { return StriplineZo(0.5, 0.1, 1.6, 4.7); }, 50.47, 0.005},
        {[] { return StriplineZo(0.5, 1.6, 1.6, 4.7); },
         "Stripline: the track thickness T must be less than the gnd plane separation S",
         [] { return StriplineZo(0.5, 1e-6, 1.6, 4.7); },
         30 * kPi / std::sqrt(4.7) * std::comp_ellint_1(1 / std::cosh(kPi * 0.5 / 3.2)) /
             std::comp_ellint_1(std::tanh(kPi * 0.5 / 3.2)),
         0.005 * 58.6},
        // Twin wires closer than their diameter; touching ones have no impedance left.
        {[] { return FlatTwinZo(0.5e-3, 0.6e-3, 1, 1); },
         "Flat-twin: the separation s must be at least the conductor diameter d",
         [] { return FlatTwinZo(0.6e-3, 0.6e-3, 1, 1); }, 0, 1e-12},
        {[] { return FlatTwinZo(1e-3, 0, 1, 1); },
         "Flat-twin: the conductor diameter d must be greater than 0",
         [=] { return FlatTwinZo(1e-3, 0.6e-3, 1, 1); }, eta0 / kPi * std::acosh(1 / 0.6), 1e-9},
        // A stub a quarter wave long at 1 GHz, 1.6e8 m/s: 40 mm; 10 mm is pi / 8.
        {[] { return ShortedStub(100, 0.04, 1.6e8, 1e9).X; },
         "Printed Short cct stub: the length L is an odd number of quarter wavelengths at this frequency: "
         "the "
         "stub's reactance is infinite",
         [] { return ShortedStub(100, 0.01, 1.6e8, 1e9).X; }, 100 * (std::sqrt(2.0) - 1), 1e-9},
        {[] { return ShortedStub(100, 0.12, 1.6e8, 1e9).L; },
         "Printed Short cct stub: the length L is an odd number of quarter wavelengths at this frequency: "
         "the "
         "stub's reactance is infinite",
         [] { return ShortedStub(100, 0.05, 1.6e8, 1e9).X; }, -100 * (std::sqrt(2.0) + 1), 1e-9},
        {[] { return ParallelPlateCapacitance(1, 10e-6, 0); },
         "Capacitor: the plate spacing S must be greater than 0",
         [] { return ParallelPlateCapacitance(1, 10e-6, 0.085e-3); }, 8.854e-12 * 10e-6 / 0.085e-3, 1e-24},
        // Couplers beyond 0 dB: a capacitor whose reactance is below Zo, more primary turns than secondary.
        {[] { return QuarterWaveCoupling(1e9, 10e-12, 50); },
         "lambda/4: the coupling cap C1 must be at most 3.18pF at this frequency and Zo: a larger one gives "
         "a "
         "coupling above 0 dB",
         [] { return QuarterWaveCoupling(1e9, 0.5e-12, 50); }, 20 * std::log10(2 * kPi * 1e9 * 0.5e-12 * 50),
         1e-9},
        {[] { return TransformerCoupling(5, 1); },
         "Transformer: the primary turns n1 must not be more than the secondary turns n2: more give a "
         "coupling "
         "above 0 dB",
         [] { return TransformerCoupling(1, 5); }, 20 * std::log10(0.2), 1e-9},
        {[] { return LumpedCoupler(1e9, 10e-12, 50).coupling; },
         "Lumped: the coupling cap C1 must be at most 3.18pF at this frequency and Zo: a larger one gives a "
         "coupling above 0 dB",
         [] { return LumpedCoupler(1e9, 0.57296e-12, 50).coupling; }, -14.895, 0.0005},
        // Coupled stripline far apart: the two modes become one (and e^theta would overflow).
        {[] { return ModeCoupling(CoupledStripline(2.763, 50, 0.01, 1, 2.55)); },
         "Stripline: the line spacing is too wide: the coupling is too weak to compute",
         [] { return ModeCoupling(CoupledStripline(2.763, 1.231, 0.01, 1, 2.55)); }, -53.38, 0.005},
        {[] { return ModeCoupling(CoupledStripline(2.763, 1000, 0.01, 1, 2.55)); },
         "Stripline: the line spacing is too wide: the coupling is too weak to compute",
         [] { return ModeLineImpedance(CoupledStripline(2.763, 1.231, 0.01, 1, 2.55)); }, 18.15, 0.005},
        {[] { return ModeCoupling(CoupledStripline(2.763, 1.231, 1, 1, 2.55)); },
         "Stripline: the line thickness must be less than the gnd plane spacing",
         [] { return ModeCoupling(CoupledStripline(2.763, 1.231, 0.01, 1, 2.55)); }, -53.38, 0.005},
        // Coupled microstrip: the single strip's limits under the coupler's names, and the model's range.
        {[] { return ModeCoupling(CoupledMicrostrip(2.763e-3, 1.213e-3, 1e-3, 1e-3, 2.55)); },
         "Microstrip: the line thickness must be less than the dielectric thickness",
         [] { return ModeCoupling(CoupledMicrostrip(2.763e-3, 1.213e-3, 0.01e-3, 1e-3, 2.55)); }, -20.14,
         0.005},
        {[] { return ModeCoupling(CoupledMicrostrip(2.763e-3, 1.213e-3, 0.01e-3, 1e-3, 0.5)); },
         "Microstrip: the dielectric Er must be at least 1",
         [] { return CoupledMicrostrip(2.763e-3, 1.213e-3, 0.01e-3, 1e-3, 2.55).Z0e; }, 55.07, 0.005},
        {[] { return ModeCoupling(CoupledMicrostrip(1e-7, 1e-9, 1e-12, 1e-3, 2.55)); },
         "Microstrip: the line spacing (A) is too small for the line width",
         [] { return CoupledMicrostrip(2.763e-3, 1.213e-3, 0.01e-3, 1e-3, 2.55).Z0o; }, 45.21, 0.005},
        {[] { return ModeCoupling(CoupledMicrostrip(0.1, 1e4, 1e-6, 1e-3, 2.55)); },
         "Microstrip: the line spacing (A) is too large for the line width",
         [] { return ModeLineImpedance(CoupledMicrostrip(2.763e-3, 1.213e-3, 0.01e-3, 1e-3, 2.55)); }, 49.90,
         0.005},
        {[] { return ModeCoupling(CoupledMicrostrip(1e-9, 1e-5, 1e-15, 1e-3, 1)); },
         "Microstrip: the line spacing (A) is too wide: the coupling is too weak to compute",
         [] { return ModeCoupling(CoupledMicrostrip(2.763e-3, 1.213e-3, 0.01e-3, 1e-3, 2.55)); }, -20.14,
         0.005},
        {[] { return LumpedWilkinson(50, 0).L; }, "Wilkinson: the frequency must be greater than 0",
         [] { return LumpedWilkinson(50, 900e6).L; }, std::sqrt(2.0) * 50 / (2 * kPi * 900e6), 1e-20},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(refusal([&] { c.refused(); }), c.message);
        EXPECT_NEAR(c.neighbour(), c.expected, c.tolerance) << c.message;
    }
}

TEST(CalcRefusals, RoundOffResiduesOfZeroShowAsZero)
{
    // A stub half a wavelength long is a short circuit: 80 mm at 1 GHz and 1.6e8 m/s.
    EXPECT_NE(100 * std::tan(2 * kPi * 0.08 * 1e9 / 1.6e8), 0);
    const TStub half = ShortedStub(100, 0.08, 1.6e8, 1e9);
    EXPECT_EQ(half.X, 0);
    EXPECT_EQ(half.L, 0);
    EXPECT_EQ(StubImpedanceText(half.X), "+j0R");

    // A capacitor of reactance Zo couples at 0 dB, as do equal turns.
    EXPECT_EQ(QuarterWaveCoupling(1e9, 1 / (2 * kPi * 1e9 * 50), 50), 0);
    EXPECT_EQ(TransformerCoupling(3, 3), 0);
}

} // namespace
