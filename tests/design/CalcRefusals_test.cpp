// Entries outside the calculators' formulas are refused with a message that
// names the page and the entry, before anything is written; a valid neighbour
// of each still gives the value worked out by hand or in closed form. Round-off
// residues of a zero result show as 0.
#include "core/Useful.h"
#include "design/ComponentCalcs.h"
#include "design/CouplerCalcs.h"
#include "design/RFCalcs.h"
#include "platform/Faults.h"
#include "tests/support/CalcFields.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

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

// The RF calculator's pages with the window's defaults.
struct RFPages
{
    ModelField f{"Hz", 3, "100MHz"}, X{"R", 3, "50R"}, C{"F", 3, "31.831pF"}, L{"H", 3, "79.577nH"};
    ModelField dBm{"dBm", 3, "10dBm"}, W{"W", 3, "0.01W"}, Vrms{"Vrms", 3, "0.707Vrms"},
        Vpp{"Vpk-pk", 3, "2Vpk-pk"}, Z{"R", 3, "50R"};
    ModelField RL{"dB", 3, "10dB"}, S{"", 3, "1.925 : 1"}, TL{"dB", 3, "0.458dB"}, rho{"", 3, "0.316"};
    ModelField T{"degC", 3, "27degC"}, B{"Hz", 3, "1Hz"}, N{"W", 3, "4.14E-21W"},
        NdBm{"dBm", 3, "-173.83dBm"};
    ModelField v{" m/s", 4, "300M m/s"}, len{" m", 4, "0.01 m"}, d{"s", 4, "33.333ps"},
        phi{" Deg", 2, "1.2 Deg"}, F{"Hz", 2, "100MHz"};

    std::vector<std::string> TextsBut(const ModelField& except) const
    {
        std::vector<std::string> texts;
        for (const ModelField* e : {&f,  &X,   &C, &L, &dBm, &W,    &Vrms, &Vpp, &Z, &RL,  &S,
                                    &TL, &rho, &T, &B, &N,   &NdBm, &v,    &len, &d, &phi, &F})
            texts.push_back(e == &except ? "" : e->Text());
        return texts;
    }
};

using PageCalc = std::function<void(RFPages&)>;

PageCalc resonance(int mask)
{
    return [mask](RFPages& p) { CalcResonance(mask, {p.f, p.X, p.C, p.L}); };
}
PageCalc signal(int field)
{
    return [field](RFPages& p) { CalcSignalLevel(field, {p.dBm, p.W, p.Vrms, p.Vpp, p.Z}); };
}
PageCalc returnLoss(int field)
{
    return [field](RFPages& p) { CalcReturnLoss(field, {p.RL, p.S, p.TL, p.rho}); };
}
PageCalc noise(int field)
{
    return [field](RFPages& p) { CalcThermalNoise(field, {p.T, p.B, p.N, p.NdBm}); };
}
PageCalc delay(int field)
{
    return [field](RFPages& p) { CalcDelay(field, {p.v, p.len, p.d, p.phi, p.F}); };
}

using Entry = ModelField RFPages::*;

TEST(CalcRefusals, RFPagesRefuseBeforeAnythingIsWritten)
{
    const struct
    {
        Entry entry;
        const char* text;
        PageCalc calc;
        const char* message;
        // A valid entry instead, and what the page then shows.
        const char* neighbour;
        std::vector<std::pair<Entry, const char*>> shown;
    } cases[] = {
        {&RFPages::rho,
         "1.5",
         returnLoss(3),
         "Return Loss/VSWR: the reflection coefficient must be between 0 and 1",
         "1",
         {{&RFPages::RL, "0dB"}, {&RFPages::S, "1E+38 : 1"}, {&RFPages::TL, "1E+38dB"}}},
        {&RFPages::rho,
         "-0.2",
         returnLoss(3),
         "Return Loss/VSWR: the reflection coefficient must be between 0 and 1",
         "0",
         {{&RFPages::RL, "1E+38dB"}, {&RFPages::S, "1 : 1"}, {&RFPages::TL, "0dB"}}},
        // (1 + 1/3) / (1 - 1/3) is 2: 9.542 dB and 10 log10(9 / 8) = 0.512 dB.
        {&RFPages::S,
         "0.5",
         returnLoss(1),
         "Return Loss/VSWR: the VSWR must be at least 1",
         "2",
         {{&RFPages::rho, "0.333"}, {&RFPages::RL, "9.542dB"}, {&RFPages::TL, "0.512dB"}}},
        {&RFPages::S,
         "abc",
         returnLoss(1),
         "Return Loss/VSWR: the VSWR must be at least 1",
         "1",
         {{&RFPages::rho, "0"}, {&RFPages::RL, "1E+38dB"}, {&RFPages::TL, "0dB"}}},
        // A VSWR as large as a number gets is a reflection coefficient of 1.
        {&RFPages::RL,
         "-3",
         returnLoss(0),
         "Return Loss/VSWR: the return loss must not be negative",
         "0",
         {{&RFPages::rho, "1"}, {&RFPages::S, "1E+38 : 1"}, {&RFPages::TL, "1E+38dB"}}},
        {&RFPages::TL,
         "-1",
         returnLoss(2),
         "Return Loss/VSWR: the transmission loss must not be negative",
         "0",
         {{&RFPages::rho, "0"}, {&RFPages::RL, "1E+38dB"}, {&RFPages::S, "1 : 1"}}},
        {&RFPages::S,
         "0",
         returnLoss(1),
         "Return Loss/VSWR: the VSWR must be at least 1",
         "1e50",
         {{&RFPages::rho, "1"}, {&RFPages::RL, "0dB"}, {&RFPages::TL, "1E+38dB"}}},
        // 1.38e-23 (T + 273) B: at -272 degC 1.38e-23 W, 10 log10(1.38e-20) = -198.601 dBm.
        {&RFPages::T,
         "-273.15",
         noise(2),
         "Thermal noise: the temperature must be above absolute zero (-273degC)",
         "-272",
         {{&RFPages::N, "1.38E-23W"}, {&RFPages::NdBm, "-198.601dBm"}}},
        {&RFPages::T,
         "-273",
         noise(2),
         "Thermal noise: the temperature must be above absolute zero (-273degC)",
         "27",
         {{&RFPages::N, "4.14E-21W"}, {&RFPages::NdBm, "-173.83dBm"}}},
        {&RFPages::T,
         "-300",
         noise(4),
         "Thermal noise: the temperature must be above absolute zero (-273degC)",
         "27",
         {{&RFPages::B, "1Hz"}}},
        {&RFPages::B,
         "0",
         noise(1),
         "Thermal noise: the bandwidth must be greater than 0",
         "1k",
         {{&RFPages::N, "4.14E-18W"}, {&RFPages::NdBm, "-143.83dBm"}}},
        // 50 / (2 pi 100 MHz) and 1 / (2 pi 100 MHz 50).
        {&RFPages::f,
         "0",
         resonance(3),
         "Resonance/Reactance: the resonant frequency must be greater than 0",
         "100M",
         {{&RFPages::L, "79.577nH"}, {&RFPages::C, "31.831pF"}}},
        {&RFPages::f,
         "-100M",
         resonance(5),
         "Resonance/Reactance: the resonant frequency must be greater than 0",
         "100M",
         {{&RFPages::X, "50R"}, {&RFPages::L, "79.577nH"}}},
        {&RFPages::X,
         "-50",
         resonance(3),
         "Resonance/Reactance: the reactance must be greater than 0",
         "50",
         {{&RFPages::L, "79.577nH"}, {&RFPages::C, "31.831pF"}}},
        // 1 / (2 pi sqrt(79.577 nH 0.318 pF)) is 1 GHz, and 2 pi 1 GHz 79.577 nH is 499.997 ohms.
        {&RFPages::C,
         "0",
         resonance(12),
         "Resonance/Reactance: the capacitance must be greater than 0",
         "0.31831p",
         {{&RFPages::f, "1GHz"}, {&RFPages::X, "499.997R"}}},
        {&RFPages::Z,
         "0",
         signal(0),
         "Signal Level: the system impedance must be greater than 0",
         "50",
         {{&RFPages::W, "0.01W"}, {&RFPages::Vrms, "0.707Vrms"}}},
        {&RFPages::W,
         "-1",
         signal(1),
         "Signal Level: the power (Watts) must not be negative",
         "0",
         {{&RFPages::dBm, "#####"}, {&RFPages::Vrms, "0Vrms"}}},
        // 1 V rms across 50 ohms: 20 mW, 10 log10(20) = 13.01 dBm.
        {&RFPages::Vrms,
         "-1",
         signal(2),
         "Signal Level: the volts rms must not be negative",
         "1",
         {{&RFPages::dBm, "13.01dBm"}, {&RFPages::W, "0.02W"}}},
        {&RFPages::Vpp,
         "-2",
         signal(3),
         "Signal Level: the volts pk-pk must not be negative",
         "2",
         {{&RFPages::Vrms, "0.707Vrms"}, {&RFPages::dBm, "10dBm"}}},
        {&RFPages::dBm,
         "5000",
         signal(0),
         "Signal Level: the dBm is too large to compute",
         "30",
         {{&RFPages::W, "1W"}, {&RFPages::Vrms, "7.071Vrms"}}},
        // 10 mm at 3e8 m/s is 33.3333 ps; 1.2 degrees at 100 MHz is 10 mm of a 3 m wave.
        {&RFPages::v,
         "0",
         delay(1),
         "Freq / Wavelength: the phase velocity must be greater than 0",
         "300M",
         {{&RFPages::d, "33.3333ps"}, {&RFPages::phi, "1.2 Deg"}}},
        {&RFPages::F,
         "0",
         delay(3),
         "Freq / Wavelength: the frequency must be greater than 0",
         "100M",
         {{&RFPages::len, "0.01 m"}, {&RFPages::d, "33.3333ps"}}},
    };
    for (const auto& c : cases) {
        RFPages p;
        ModelField& entry = p.*c.entry;
        entry.SetText(c.text);
        const std::vector<std::string> before = p.TextsBut(entry);
        EXPECT_EQ(refusal([&] { c.calc(p); }), c.message) << c.text;
        EXPECT_EQ(p.TextsBut(entry), before) << c.message;

        RFPages valid;
        (valid.*c.entry).SetText(c.neighbour);
        c.calc(valid);
        for (const auto& [shown, text] : c.shown)
            EXPECT_EQ((valid.*shown).Text(), text) << c.message;
    }
}

TEST(CalcRefusals, AResultBeyondTheRangeOfNumbersNamesItsPage)
{
    RFPages p;
    p.f.SetText("1E-200");
    p.X.SetText("1E-200");
    EXPECT_EQ(
        refusal([&] { resonance(3)(p); }),
        "Resonance/Reactance: the entries give a result out of range (Floating point division by zero)");
}

TEST(CalcRefusals, RoundOffResiduesOfZeroShowAsZero)
{
    // 0 dBm into 50 ohms and back: the formula leaves a residue of the order of 1e-16 dB.
    const double V = std::sqrt(std::pow(10.0, 0.0) / 1000 * 50);
    EXPECT_NE(10 * SafeLog10(V * V / (0.001 * 50)), 0);
    RFPages p;
    p.dBm.SetText("0dBm");
    CalcSignalLevel(0, {p.dBm, p.W, p.Vrms, p.Vpp, p.Z});
    EXPECT_EQ(p.dBm.Text(), "0dBm");
    EXPECT_EQ(p.W.Text(), "1mW");
    EXPECT_EQ(p.Vrms.Text(), "0.224Vrms"); // sqrt(0.05)
    p.W.SetText("1m");
    CalcSignalLevel(1, {p.dBm, p.W, p.Vrms, p.Vpp, p.Z});
    EXPECT_EQ(p.dBm.Text(), "0dBm");
    // A neighbour keeps its digits: 1.001 mW is 10 log10(1.001) = 4.341e-3 dBm.
    p.W.SetText("1.001m");
    CalcSignalLevel(1, {p.dBm, p.W, p.Vrms, p.Vpp, p.Z});
    EXPECT_EQ(p.dBm.Text(), "4.341mdBm");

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
