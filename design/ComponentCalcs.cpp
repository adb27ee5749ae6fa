#include "design/ComponentCalcs.h"

#include "core/Numbers.h"
#include "core/Useful.h"
#include "platform/Faults.h"

#include <cmath>
#include <numbers>

namespace {

constexpr double kPi = std::numbers::pi;

} // namespace

double ParallelPlateCapacitance(double Er, double area, double spacing)
{
    return CheckedDiv(Er * 8.854e-12 * area, spacing);
}

double AirCoreInductance(double lengthMm, double diameterMm, double turns)
{
    return CheckedDiv(turns * turns * diameterMm * diameterMm * 1e-9, 0.45 * diameterMm + lengthMm);
}

double SpiralInductance(double sideCm, double turns)
{
    return CheckFinite(8.5e-9 * sideCm * CheckedExp(CheckedLn(turns) * 5 / 3));
}

TStub ShortedStub(double Zo, double length, double velocity, double frequency)
{
    const double X = CheckFinite(Zo * Tan(CheckedDiv(2 * kPi * length * frequency, velocity)));
    return {X, CheckedDiv(X, 2 * kPi * frequency)};
}

std::string StubImpedanceText(double X)
{
    const std::string t = FormatEng(1, X);
    if (!t.empty() && t[0] == '-')
        return "-j" + t.substr(1) + "R";
    return "+j" + t + "R";
}

TMicrostrip Microstrip(double W, double T, double H, double Er)
{
    const double u = CheckedDiv(W, H);
    const double k = CheckedDiv(1.25 * T, kPi * H);
    const double We = u <= 0.15915494309189535 ? u + k * (1 + CheckedLn(CheckedDiv(4 * kPi * W, T)))
                                               : u + k * (1 + CheckedLn(CheckedDiv(2 * H, T)));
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
    const double root = CheckedSqrt(eeff);
    const double Zo =
        u >= 1 ? CheckedDiv(CheckedDiv(376.99111843, root), We + 1.393 + 0.667 * CheckedLn(We + 1.444))
               : CheckedDiv(60, root) * CheckedLn(CheckedDiv(8, We) + 0.25 * We);
    return {CheckFinite(Zo), eeff};
}

double StriplineZo(double W, double T, double S, double Er)
{
    const double x = CheckedDiv(W, S);
    const double t = CheckedDiv(T, S);
    const double m = CheckedDiv(2, 1 + 0.6666 * CheckedDiv(t, 1 - t));
    const double q = CheckedDiv(t, 2 - t);
    const double dW = CheckedDiv(t, kPi * (1 - t)) *
                      (1 - 0.5 * CheckedLn(q * q + Power(CheckedDiv(0.0796 * t, x + 1.1 * t), m)));
    const double w = CheckedDiv(W, S - T) + dW;
    const double a = CheckedDiv(2.5464790894703255, w);
    return CheckFinite(CheckedDiv(30, CheckedSqrt(Er)) *
                       CheckedLn(1 + CheckedDiv(4, kPi * w) * (a + CheckedSqrt(a * a + 6.27))));
}

double CoaxZo(double D, double d, double Er)
{
    return CheckedDiv(60, CheckedSqrt(Er)) * CheckedLn(CheckedDiv(D, d));
}

double CoaxLoss(double D, double d, double Er, double frequencyGHz)
{
    const double ratio = CheckedDiv(D, d);
    return CheckedDiv(1.898e-4 * CheckedSqrt(Er) * CheckedSqrt(frequencyGHz) * (ratio + 1),
                      D * CheckedLn(ratio));
}

double FlatTwinZo(double s, double d, double ur, double er)
{
    const double eta = CheckedSqrt(CheckedDiv(CheckedDiv(ur * 4 * kPi * 1e-7, er), 8.854e-12));
    // acosh(s / d) holds at any spacing; wires closer than their diameter overlap.
    const double ratio = CheckedDiv(s, d);
    if (!(ratio >= 1))
        throw FloatFault(FloatFaultKind::Invalid);
    return CheckFinite(eta / kPi * std::acosh(ratio));
}

double PhaseVelocity(double eeff)
{
    return CheckedDiv(3, CheckedSqrt(eeff));
}
