/*
 * Calculates attenuator pads from a loss in dB and draws them with resistors. Each design first
 * calls ratio, which refuses an unusable attenuation, then derives its resistors and passes them
 * to checkResistors before placing a part, so a refusal comes before any circuit is drawn.
 * Refusals are thrown as TDesignRefused, and where the impedances are valid but the loss is too
 * small, the message quotes the minimum.
 */
#include "design/PadDesign.h"

#include "core/Numbers.h"
#include "core/Useful.h"
#include "design/DesignParts.h"
#include "platform/Faults.h"

#include <cmath>
#include <initializer_list>

namespace {

// The power ratio K and D = (K + 1) / (K - 1), after the range check.
struct TRatio
{
    double K;
    double D;
};

// Does not return, so callers need no exit of their own after it. The impedances are tested first
// because MinimumPadLoss divides by one of them.
void refuseUnrealisable(const TPadSpec& s, bool singleImpedance)
{
    const double Z2 = singleImpedance ? s.Z1 : s.Z2;
    if (!(s.Z1 > 0 && Z2 > 0))
        throw TDesignRefused("pad not realisable: the impedances must be above 0R");
    throw TDesignRefused("pad not realisable: between " + FormatEng(2, s.Z1) + "R and " + FormatEng(2, Z2) +
                         "R the attenuation must be above the minimum loss of " +
                         FormatFixed(2, MinimumPadLoss(s.Z1, Z2)) + "dB");
}

TRatio ratio(const TPadSpec& s, bool singleImpedance)
{
    if (s.A <= 1e-30 || s.A >= 1000)
        throw TDesignRefused("attenuation out of range");
    // A loss of 10 dB gives K = 10 and D = 11 / 9 = 1.222.
    const double K = AntiLog10(s.A / 10);
    // Below about 5e-16 dB the ratio rounds to 1 and no resistor is finite.
    if (!(K - 1 > 0))
        refuseUnrealisable(s, singleImpedance);
    return {K, CheckedDiv(K + 1, K - 1)};
}

// A negative resistor is the pad asking for less than its minimum loss.
void checkResistors(const TPadSpec& s, bool singleImpedance, std::initializer_list<double> resistors)
{
    // The negated test catches zero, negative, infinite and NaN values alike.
    for (double r : resistors)
        if (!(std::isfinite(r) && r > 0))
            refuseUnrealisable(s, singleImpedance);
}

} // namespace

double MinimumPadLoss(double Z1, double Z2)
{
    // The larger impedance goes on top, so the ratio is at least 1 and the second root is real.
    // For 75 and 50 ohms the sum is 1.225 + 0.707 = 1.932, or 5.72 dB; equal impedances give 0 dB.
    const double ratio = Z1 > Z2 ? CheckedDiv(Z1, Z2) : CheckedDiv(Z2, Z1);
    return 20 * CheckedLog10(CheckedSqrt(ratio) + CheckedSqrt(ratio - 1));
}

TdesignCircuit DesignTeePad(const TPadSpec& s)
{
    const auto [K, D] = ratio(s, false);
    // For 10 dB at 50 ohms R3 is 35.1 and R1 and R2 are 26.0. For 3 dB between 75 and 50 ohms R3
    // is 173.8 but R2 comes out at -23.3, so the pad is refused.
    const double R3 = CheckedDiv(2 * CheckedSqrt(K * s.Z1 * s.Z2), K - 1);
    const double R1 = s.Z1 * D - R3;
    const double R2 = s.Z2 * D - R3;
    checkResistors(s, false, {R1, R2, R3});

    const TPartExtras zero = ZeroExtras();
    TdesignCircuit c;
    AddDesignPart(c, ctResistor, 70, 50, 2, R1, s.t, zero);
    AddDesignPart(c, ctResistor, 110, 100, 1, R3, s.t, zero);
    AddDesignGround(c, 110, 130);
    AddDesignPart(c, ctResistor, 150, 50, 2, R2, s.t, zero);
    AddDesignWire(c, 50, 50, 40, 50);
    AddDesignWire(c, 90, 50, 110, 50);
    AddDesignWire(c, 110, 50, 130, 50);
    AddDesignWire(c, 110, 50, 110, 80);
    AddDesignWire(c, 170, 50, 180, 50);
    SetDesignPort(c, 1, 20, 50, s.Z1);
    SetDesignPort(c, 2, 200, 50, s.Z2);
    return c;
}

TdesignCircuit DesignPiPad(const TPadSpec& s)
{
    const auto [K, D] = ratio(s, false);
    const double R3 = CheckedSqrt(CheckedDiv(s.Z1 * s.Z2, K)) * (K - 1) * 0.5;
    // The shunt arms are found as conductances, less the share of R3. For 10 dB at 50 ohms R3 is
    // 71.2 and 1 / (0.02444 - 0.01405) gives 96.2.
    const double R1 = CheckedDiv(1.0, CheckedDiv(D, s.Z1) - CheckedDiv(1.0, R3));
    const double R2 = CheckedDiv(1.0, CheckedDiv(D, s.Z2) - CheckedDiv(1.0, R3));
    checkResistors(s, false, {R1, R2, R3});

    const TPartExtras zero = ZeroExtras();
    TdesignCircuit c;
    AddDesignPart(c, ctResistor, 70, 100, 1, R1, s.t, zero);
    AddDesignGround(c, 70, 130);
    AddDesignPart(c, ctResistor, 110, 50, 2, R3, s.t, zero);
    AddDesignPart(c, ctResistor, 150, 100, 1, R2, s.t, zero);
    AddDesignGround(c, 150, 130);
    AddDesignWire(c, 90, 50, 70, 50);
    AddDesignWire(c, 70, 50, 50, 50);
    AddDesignWire(c, 130, 50, 150, 50);
    AddDesignWire(c, 150, 50, 170, 50);
    AddDesignWire(c, 70, 50, 70, 80);
    AddDesignWire(c, 150, 50, 150, 80);
    SetDesignPort(c, 1, 30, 50, s.Z1);
    SetDesignPort(c, 2, 190, 50, s.Z2);
    return c;
}

TdesignCircuit DesignBridgedTeePad(const TPadSpec& s)
{
    // Called for its refusals alone; the formulas below use the voltage ratio instead of K.
    ratio(s, true);
    const double Kv = AntiLog10(s.A / 20);
    // Kv is the square root of K and lies nearer 1, so it can round to 1 where K did not, and Rs
    // would then divide by zero.
    if (!(Kv - 1 > 0))
        refuseUnrealisable(s, true);
    // For 10 dB at 50 ohms Kv is 3.162, Rb 108.1 and Rs 23.1; the product of Rb and Rs is always
    // Z1 squared.
    const double Rb = (Kv - 1) * s.Z1;
    const double Rs = CheckedDiv(s.Z1, Kv - 1);
    checkResistors(s, true, {s.Z1, Rb, Rs});

    const TPartExtras zero = ZeroExtras();
    TdesignCircuit c;
    AddDesignPart(c, ctResistor, 80, 50, 2, s.Z1, s.t, zero);
    AddDesignPart(c, ctResistor, 110, 100, 1, Rs, s.t, zero);
    AddDesignGround(c, 110, 130);
    AddDesignPart(c, ctResistor, 140, 50, 2, s.Z1, s.t, zero);
    AddDesignPart(c, ctResistor, 110, 20, 2, Rb, s.t, zero);
    AddDesignWire(c, 60, 50, 60, 20);
    AddDesignWire(c, 160, 50, 160, 20);
    AddDesignWire(c, 60, 20, 90, 20);
    AddDesignWire(c, 130, 20, 160, 20);
    AddDesignWire(c, 60, 50, 40, 50);
    AddDesignWire(c, 100, 50, 110, 50);
    AddDesignWire(c, 110, 50, 120, 50);
    AddDesignWire(c, 110, 50, 110, 80);
    AddDesignWire(c, 160, 50, 180, 50);
    SetDesignPort(c, 1, 20, 50, s.Z1);
    SetDesignPort(c, 2, 200, 50, s.Z1);
    return c;
}

TdesignCircuit DesignPad(int row, const TPadSpec& want)
{
    if (row == ptTee)
        return DesignTeePad(want);
    if (row == ptBridgedTee)
        return DesignBridgedTeePad(want);
    // Any row other than the two tested gets the Pi pad.
    return DesignPiPad(want);
}
