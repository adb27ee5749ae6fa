/*
 * Works out capacitor, inductor, stub and transmission-line values from closed-form formulas,
 * keeping no state between calls. Positive tests the entries in order, so a refusal names the
 * first bad one, and range tests are written negated, as in !(T < H), so that a NaN fails them
 * too. The Checked helpers and CheckFinite then guard the arithmetic, whose intermediate values
 * the entry tests alone do not bound.
 */
#include "design/ComponentCalcs.h"

#include "core/Numbers.h"
#include "core/Useful.h"
#include "design/CalcRefusals.h"
#include "platform/Faults.h"

#include <cmath>
#include <numbers>
#include <string>

namespace {

constexpr double kPi = std::numbers::pi;

const std::string kCapacitor = "Capacitor";
const std::string kAirCored = "Air Cored Inductor";
const std::string kSpiral = "Printed Spiral Inductor";
const std::string kStub = "Printed Short cct stub";
const std::string kStripline = "Stripline";
const std::string kCoax = "Co-axial cable";
const std::string kFlatTwin = "Flat-twin";

} // namespace

const TMicrostripNames MicrostripNames{"Microstrip", "the track width W", "the track thickness T",
                                       "the dielectric thickness H", "the dielectric permittivity Er"};

double ParallelPlateCapacitance(double Er, double area, double spacing)
{
    Positive(area, kCapacitor, "the plate area A");
    Positive(spacing, kCapacitor, "the plate spacing S");
    Positive(Er, kCapacitor, "the dielectric Er");
    return CheckedDiv(Er * 8.854e-12 * area, spacing);
}

double AirCoreInductance(double lengthMm, double diameterMm, double turns)
{
    Positive(lengthMm, kAirCored, "the length");
    Positive(diameterMm, kAirCored, "the diameter");
    Positive(turns, kAirCored, "the number of turns");
    // In henries: 10 turns, 10 mm across and 10 mm long, give 1e-5 / 14.5, about 0.69 uH.
    return CheckedDiv(turns * turns * diameterMm * diameterMm * 1e-9, 0.45 * diameterMm + lengthMm);
}

double SpiralInductance(double sideCm, double turns)
{
    Positive(sideCm, kSpiral, "the side length A");
    Positive(turns, kSpiral, "the number of turns");
    // The exponential and logarithm form turns^(5/3), which needs turns above 0: 8 turns give 32,
    // so a 1 cm side yields 272 nH.
    return CheckFinite(8.5e-9 * sideCm * CheckedExp(CheckedLn(turns) * 5 / 3));
}

TStub ShortedStub(double Zo, double length, double velocity, double frequency)
{
    Positive(Zo, kStub, "the line Zo");
    Positive(length, kStub, "the length L");
    Positive(velocity, kStub, "the phase velocity");
    Positive(frequency, kStub, "the frequency");
    const double angle = CheckedDiv(2 * kPi * length * frequency, velocity);
    // Within the rounding noise of the electrical length a stub a whole number
    // of half waves long is a short circuit, and one an odd number of quarter
    // waves long an open circuit.
    if (BelowNoise(1, angle))
        Refuse(kStub, "the length L is too many wavelengths at this frequency to compute");
    // The cosine of a rounded pi/2 is about 6e-17, not 0, so a comparison with 0 would miss the
    // open circuit; the tolerance grows with the angle as its rounding error does.
    if (BelowNoise(std::cos(angle), angle))
        Refuse(kStub, "the length L is an odd number of quarter wavelengths at this frequency: "
                      "the stub's reactance is infinite");
    // An angle of pi/6 on a 50 ohm line gives X = 28.9 ohms, which at 1 GHz is 4.59 nH.
    const double X = BelowNoise(std::sin(angle), angle) ? 0 : CheckFinite(Zo * Tan(angle));
    return {X, CheckedDiv(X, 2 * kPi * frequency)};
}

std::string StubImpedanceText(double X)
{
    // The minus sign has to stand before the j, so it is cut off the number and put back in front.
    const std::string t = FormatEng(1, X);
    if (!t.empty() && t[0] == '-')
        return "-j" + t.substr(1) + "R";
    return "+j" + t + "R";
}

TMicrostrip Microstrip(double W, double T, double H, double Er, const TMicrostripNames& names)
{
    const std::string page = names.page;
    const std::string width = names.width;
    const std::string thickness = names.thickness;
    Positive(W, page, width);
    Positive(T, page, thickness);
    Positive(H, page, names.height);
    if (!(Er >= 1))
        Refuse(page, std::string(names.permittivity) + " must be at least 1");
    if (!(T < H))
        Refuse(page, thickness + " must be less than " + names.height);
    // The thickness corrections hold for a track thin beside its width: a
    // thick narrow one leaves no effective width or permittivity.
    const std::string tooThick = thickness + " is too large for " + width;

    const double u = CheckedDiv(W, H);
    const double k = CheckedDiv(1.25 * T, kPi * H);
    // We is the effective width in units of H. The branches meet at W/H = 1/(2 pi), where 4 pi W
    // equals 2 H, so the width has no step there.
    const double We = u <= 0.15915494309189535 ? u + k * (1 + CheckedLn(CheckedDiv(4 * kPi * W, T)))
                                               : u + k * (1 + CheckedLn(CheckedDiv(2 * H, T)));
    if (!(We > 0))
        Refuse(page, tooThick);
    // With Er = 1 the correction terms vanish in both branches and eeff is exactly 1, which the
    // test below must let through.
    double eeff = 0;
    if (u < 1.3) {
        const double hw = CheckedDiv(H, W);
        const double Hp = CheckedLn(4 * hw + CheckedSqrt(16 * hw * hw + 2));
        const double d = 1 - CheckedDiv(1, 2 * Hp) * CheckedDiv(Er - 1, Er + 1) *
                                 (std::log(kPi / 2) + CheckedDiv(std::log(4 / kPi), Er));
        eeff = CheckedDiv((Er + 1) / 2, d * d);
    } else {
        eeff = (Er + 1) / 2 + ((Er - 1) / 2) * Power(1 + 10 * CheckedDiv(H, W), -0.555);
    }
    eeff -= CheckedDiv((Er - 1) * CheckedDiv(T, H), 4.6 * CheckedSqrt(u));
    // Below 1 the wave would travel faster than in air.
    if (!(eeff >= 1))
        Refuse(page, tooThick);
    const double root = CheckedSqrt(eeff);
    // The branch is chosen by the plain W/H, while the formulas use the corrected We. For W/H = 2,
    // T/H = 0.02 and Er = 4, We is 2.045 and eeff 3.046, giving about 50.6 ohms.
    const double Zo =
        u >= 1 ? CheckedDiv(CheckedDiv(376.99111843, root), We + 1.393 + 0.667 * CheckedLn(We + 1.444))
               : CheckedDiv(60, root) * CheckedLn(CheckedDiv(8, We) + 0.25 * We);
    return {CheckFinite(Zo), eeff};
}

double StriplineZo(double W, double T, double S, double Er)
{
    Positive(W, kStripline, "the track width W");
    Positive(T, kStripline, "the track thickness T");
    Positive(S, kStripline, "the gnd plane separation S");
    Positive(Er, kStripline, "the dielectric permittivity Er");
    if (!(T < S))
        Refuse(kStripline, "the track thickness T must be less than the gnd plane separation S");
    // Only ratios enter the result, so the unit cancels; T < S keeps 1 - t and S - T above 0.
    const double x = CheckedDiv(W, S);
    const double t = CheckedDiv(T, S);
    const double m = CheckedDiv(2, 1 + 0.6666 * CheckedDiv(t, 1 - t));
    const double q = CheckedDiv(t, 2 - t);
    const double dW = CheckedDiv(t, kPi * (1 - t)) *
                      (1 - 0.5 * CheckedLn(q * q + Power(CheckedDiv(0.0796 * t, x + 1.1 * t), m)));
    const double w = CheckedDiv(W, S - T) + dW;
    // The constant is 8 / pi, so the factor 4 / (pi w) below is a / 2. W = S, T = S / 10 and Er =
    // 1 give w = 1.25 and about 55.5 ohms.
    const double a = CheckedDiv(2.5464790894703255, w);
    return CheckFinite(CheckedDiv(30, CheckedSqrt(Er)) *
                       CheckedLn(1 + CheckedDiv(4, kPi * w) * (a + CheckedSqrt(a * a + 6.27))));
}

namespace {

// The ratio D / d of a coax whose conductor fits inside its shield.
double coaxRatio(double D, double d, double Er)
{
    Positive(D, kCoax, "the shield diameter D");
    Positive(d, kCoax, "the conductor diameter d");
    Positive(Er, kCoax, "the dielectric permittivity Er");
    // A conductor strictly inside the shield keeps the ratio above 1, and so the logarithm that
    // CoaxLoss divides by above 0.
    if (!(d < D))
        Refuse(kCoax, "the conductor diameter d must be less than the shield diameter D");
    return CheckedDiv(D, d);
}

} // namespace

double CoaxZo(double D, double d, double Er)
{
    const double ratio = coaxRatio(D, d, Er);
    // A ratio of 3.5 with Er 2.25 gives 40 * 1.253, about 50.1 ohms.
    return CheckedDiv(60, CheckedSqrt(Er)) * CheckedLn(ratio);
}

double CoaxLoss(double D, double d, double Er, double frequencyGHz)
{
    const double ratio = coaxRatio(D, d, Er);
    if (!(frequencyGHz >= 0))
        Refuse(kCoax, "the frequency must not be negative");
    return CheckedDiv(1.898e-4 * CheckedSqrt(Er) * CheckedSqrt(frequencyGHz) * (ratio + 1),
                      D * CheckedLn(ratio));
}

double FlatTwinZo(double s, double d, double ur, double er)
{
    Positive(s, kFlatTwin, "the separation s");
    Positive(d, kFlatTwin, "the conductor diameter d");
    Positive(ur, kFlatTwin, "the relative permeability");
    Positive(er, kFlatTwin, "the relative permittivity");
    const double eta = CheckedSqrt(CheckedDiv(CheckedDiv(ur * 4 * kPi * 1e-7, er), 8.854e-12));
    // acosh(s / d) holds at any spacing; wires closer than their diameter overlap.
    const double ratio = CheckedDiv(s, d);
    if (!(ratio >= 1))
        Refuse(kFlatTwin, "the separation s must be at least the conductor diameter d");
    // Touching wires (s = d) are accepted and give 0 ohms; s = 2 d in air gives about 158 ohms.
    return CheckFinite(eta / kPi * std::acosh(ratio));
}

double PhaseVelocity(double eeff)
{
    // An eeff of 4 gives 1.5, meaning 1.5e8 m/s.
    return CheckedDiv(3, CheckedSqrt(eeff));
}
