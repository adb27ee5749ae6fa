/*
 * Computes the coupling, mode impedances and element values of couplers and splitters. The two
 * coupled-line functions turn dimensions into an even- and odd-mode pair and refuse a pair whose
 * members are equal, since ModeCoupling takes the logarithm of their difference; ModeLineImpedance
 * works on the same pair. The lumped and quarter-wave couplers share capacitorCoupling, which
 * refuses results above 0 dB under the calling page's name.
 */
#include "design/CouplerCalcs.h"

#include "core/Numbers.h"
#include "core/Useful.h"
#include "design/CalcRefusals.h"
#include "design/ComponentCalcs.h"
#include "platform/Faults.h"

#include <cmath>
#include <numbers>
#include <string>

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kSqrt2 = std::numbers::sqrt2;

const std::string kMicrostrip = "Microstrip";
const std::string kStripline = "Stripline";
const std::string kLumped = "Lumped";
const std::string kQuarterWave = "lambda/4";
const std::string kTransformer = "Transformer";
const std::string kWilkinson = "Wilkinson";
const std::string kResistive = "Resistive";

// Handed to Microstrip so that its refusals use this page's wording for the entries.
const TMicrostripNames kCoupledStrip{"Microstrip", "the line width", "the line thickness",
                                     "the dielectric thickness", "the dielectric Er"};

double e(double x)
{
    return CheckedExp(x);
}

double ln(double x)
{
    return CheckedLn(x);
}

// Even and odd modes after Kirschning and Jansen, u = W / H and g = S / H,
// over the single strip's impedance and effective permittivity.
TCoupledLines kirschningJansen(double u, double g, double Er, const TMicrostrip& single)
{
    const double Zo = single.Zo;
    const double ee = single.eeff;
    const double half = (Er + 1) / 2;

    // The even mode is treated as a single line of width ratio v, which tends to u for wide
    // spacing and to 2u, both strips as one, as g nears 0. u = g = 1 gives 2.28.
    const double v = CheckedDiv(u * (20 + g * g), 10 + g * g) + g * e(-g);
    const double v4 = Power(v, 4);
    const double a =
        1 + ln(CheckedDiv(v4 + Power(v / 52, 2), v4 + 0.432)) / 49 + ln(1 + Power(v / 18.1, 3)) / 18.7;
    const double b = 0.564 * Power(CheckedDiv(Er - 0.9, Er + 3), 0.053);
    const double eEven = half + ((Er - 1) / 2) * Power(1 + CheckedDiv(10, v), -a * b);

    const double a0 = 0.7287 * (ee - half) * (1 - e(-0.179 * u));
    const double b0 = CheckedDiv(0.747 * Er, 0.15 + Er);
    const double c0 = b0 - (b0 - 0.207) * e(-0.414 * u);
    const double d0 = 0.593 + 0.694 * e(-0.562 * u);
    // As g grows the exponential dies away and eOdd settles at ee, the single line's value.
    const double eOdd = (half + a0 - ee) * e(-c0 * Power(g, d0)) + ee;

    const double Q1 = 0.8695 * Power(u, 0.194);
    const double Q2 = 1 + 0.7519 * g + 0.189 * Power(g, 2.31);
    // The logarithms of g^10 here and in Q6, and ln(g) in Q8, need g above 0; CoupledMicrostrip
    // checks the spacing beforehand.
    const double Q3 = 0.1975 + Power(16.6 + Power(CheckedDiv(8.4, g), 6), -0.387) +
                      ln(CheckedDiv(Power(g, 10), 1 + Power(g / 3.4, 10))) / 241;
    const double Q4 = CheckedDiv(CheckedDiv(2 * Q1, Q2), e(-g) * Power(u, Q3) + (2 - e(-g)) * Power(u, -Q3));
    const double Q5 = 1.794 + 1.14 * ln(1 + CheckedDiv(0.638, g + 0.517 * Power(g, 2.43)));
    const double Q6 = 0.2305 + ln(CheckedDiv(Power(g, 10), 1 + Power(g / 5.8, 10))) / 281.3 +
                      ln(1 + 0.598 * Power(g, 1.154)) / 5.1;
    const double Q7 = CheckedDiv(10 + 190 * g * g, 1 + 82.3 * g * g * g);
    const double Q8 = e(-6.5 - 0.95 * ln(g) - Power(g / 0.15, 5));
    const double Q9 = ln(Q7) * (Q8 + 1 / 16.5);
    const double Q10 = CheckedDiv(Q2 * Q4 - Q5 * e(Q6 * ln(u) * Power(u, -Q9)), Q2);

    const double k = CheckedSqrt(ee) * (Zo / 377);
    return {CheckedDiv(Zo * CheckedSqrt(CheckedDiv(ee, eEven)), 1 - k * Q4),
            CheckedDiv(Zo * CheckedSqrt(CheckedDiv(ee, eOdd)), 1 - k * Q10)};
}

// 20 log10(2 pi F C1 Zo). Above 0 dB the capacitor's reactance would be below
// Zo, beyond what the formula describes; within the rounding noise of 0 dB it
// is 0 dB.
double capacitorCoupling(const std::string& page, double F, double C1, double Zo)
{
    // x is Zo over the capacitor's reactance: 1 pF at 1 GHz and 50 ohms gives 0.314, about -10.1
    // dB.
    const double x = 2 * kPi * F * C1 * Zo;
    // Must come before the x > 1 test: a C1 set exactly to the limit can round to just above 1 and
    // would otherwise be refused.
    if (WithinNoise(x, 1))
        return 0;
    if (x > 1)
        Refuse(page, "the coupling cap C1 must be at most " +
                         FormatEng(2, CheckedDiv(1.0, 2 * kPi * F * Zo)) +
                         "F at this frequency and Zo: a larger one gives a coupling above 0 dB");
    return 20 * SafeLog10(x);
}

} // namespace

TCoupledLines CoupledMicrostrip(double W, double S, double T, double H, double Er)
{
    Positive(W, kMicrostrip, kCoupledStrip.width);
    Positive(S, kMicrostrip, "the line spacing (A)");
    // Checks T, H and Er before H is used as a divisor below. It stays outside the try block, so
    // its own faults are not reported as a spacing problem.
    const TMicrostrip single = Microstrip(W, T, H, Er, kCoupledStrip);
    const double u = CheckedDiv(W, H);
    const double g = CheckedDiv(S, H);
    // The model's fits run out of range for lines close beside narrow ones and
    // far apart beside wide ones.
    const char* outOfRange = u < 1 ? "the line spacing (A) is too small for the line width"
                                   : "the line spacing (A) is too large for the line width";
    TCoupledLines modes{};
    try {
        modes = kirschningJansen(u, g, Er, single);
    } catch (const FloatFault&) {
        Refuse(kMicrostrip, outOfRange);
    }
    // A denominator 1 - k Q below 0 raises no fault but yields a negative impedance, so the signs
    // need a test of their own.
    if (!(modes.Z0e > 0 && modes.Z0o > 0))
        Refuse(kMicrostrip, outOfRange);
    if (modes.Z0e == modes.Z0o)
        Refuse(kMicrostrip, "the line spacing (A) is too wide: the coupling is too weak to compute");
    return modes;
}

TCoupledLines CoupledStripline(double W, double S, double t, double b, double Er)
{
    Positive(W, kStripline, "the line width");
    Positive(S, kStripline, "the line spacing");
    Positive(t, kStripline, "the line thickness");
    Positive(b, kStripline, "the gnd plane spacing");
    Positive(Er, kStripline, "the dielectric Er");
    if (!(t < b))
        Refuse(kStripline, "the line thickness must be less than the gnd plane spacing");
    const std::string tooWeak = "the line spacing is too wide: the coupling is too weak to compute";
    const double Cf = 2 * ln(CheckedDiv(2 * b - t, b - t)) -
                      CheckedDiv(t, b) * ln(CheckedDiv(t * (2 * b - t), (b - t) * (b - t)));
    const double theta = CheckedDiv(kPi * S, 2 * b);
    // tanh and coth are both 1 long before e^theta overflows.
    if (theta > 700)
        Refuse(kStripline, tooWeak);
    const double ep = e(theta);
    const double em = e(-theta);
    // For a theta near 1e-17 both exponentials round to 1, and coth would divide by 0.
    if (ep == em)
        Refuse(kStripline, "the line spacing is too small beside the gnd plane spacing to compute");
    const double tanhTheta = CheckedDiv(ep - em, ep + em);
    const double cothTheta = CheckedDiv(ep + em, ep - em);
    // tanh is at most coth, so Ae is at most Ao and Z0e at least Z0o; both terms approach 2 as the
    // spacing widens.
    const double Ae = 1 + ln(1 + tanhTheta) / std::log(2.0);
    const double Ao = 1 + ln(1 + cothTheta) / std::log(2.0);
    const double k = CheckedDiv(94.2477796 * (b - t), CheckedSqrt(Er));
    const double m = b * Cf / (2 * kPi);
    // W = b, S = b / 5, t = b / 10 and Er = 1 give Ae 1.38 and Ao 3.10, hence 62.3 and 46.9 ohms.
    const TCoupledLines modes{CheckedDiv(k, W + m * Ae), CheckedDiv(k, W + m * Ao)};
    if (modes.Z0e == modes.Z0o)
        Refuse(kStripline, tooWeak);
    return modes;
}

double ModeCoupling(const TCoupledLines& m)
{
    // The order of the modes does not matter because of fabs; 62.3 and 46.9 ohms give about -17.0
    // dB.
    return 8.6843247937 * ln(std::fabs(CheckedDiv(m.Z0e - m.Z0o, m.Z0e + m.Z0o)));
}

double ModeLineImpedance(const TCoupledLines& m)
{
    return CheckedSqrt(m.Z0e * m.Z0o);
}

double TransformerCoupling(double n1, double n2)
{
    Positive(n1, kTransformer, "the primary turns n1");
    Positive(n2, kTransformer, "the secondary turns n2");
    // Near-equal turns are settled as 0 dB before the comparison, so rounding cannot cause a
    // refusal. Turns of 1 and 10 give -20 dB.
    if (WithinNoise(n1, n2))
        return 0;
    if (n1 > n2)
        Refuse(kTransformer, "the primary turns n1 must not be more than the secondary turns n2: "
                             "more give a coupling above 0 dB");
    return 20 * SafeLog10(CheckedDiv(n1, n2));
}

double QuarterWaveCoupling(double F, double C1, double Zo)
{
    Positive(Zo, kQuarterWave, "the system Zo");
    Positive(C1, kQuarterWave, "the coupling cap C1");
    Positive(F, kQuarterWave, "the frequency");
    return capacitorCoupling(kQuarterWave, F, C1, Zo);
}

double LumpedCouplerMaxC1(double F, double Zo)
{
    Positive(Zo, kLumped, "the system Zo");
    Positive(F, kLumped, "the frequency");
    return CheckedDiv(1.8e11, 2 * kPi * F * Zo);
}

TLumpedCoupler LumpedCoupler(double F, double C1, double Zo)
{
    Positive(Zo, kLumped, "the system Zo");
    Positive(C1, kLumped, "the coupling cap C1");
    Positive(F, kLumped, "the frequency");
    // The last two values are the inductance and capacitance whose reactance equals Zo at F: 7.96
    // nH and 3.18 pF for 50 ohms at 1 GHz.
    return {capacitorCoupling(kLumped, F, C1, Zo), CheckedDiv(Zo, 2 * kPi * F),
            CheckedDiv(1.0, 2 * kPi * F * Zo)};
}

TWilkinson LumpedWilkinson(double Zo, double F)
{
    Positive(Zo, kWilkinson, "the system Zo");
    Positive(F, kWilkinson, "the frequency");
    const double c = 2 * kSqrt2 * kPi * F * Zo;
    // For 50 ohms at 1 GHz: 11.3 nH, 2.25 pF, 4.50 pF and 100 ohms.
    return {CheckedDiv(kSqrt2 * Zo, 2 * kPi * F), CheckedDiv(1.0, c), CheckedDiv(2.0, c), 2 * Zo};
}

double ResistiveSplitter(double Zo)
{
    Positive(Zo, kResistive, "the system Zo");
    // Three such arms in a star match every port: with 50 ohms, 16.7 plus two 66.7 ohm branches in
    // parallel is 50 again.
    return Zo / 3;
}
