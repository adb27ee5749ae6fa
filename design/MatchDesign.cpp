/*
 * Computes a resistive pad or an L, Pi or Tee reactive network between Rh and Rl and draws it into
 * a fresh preview circuit. DesignMatch sets the high-pass flag from the row and picks the design.
 * The reactive designs work in ohms of reactance, and seriesPart and shuntPart turn these into
 * inductors or capacitors at f0. Low-pass and high-pass forms therefore share their arithmetic and
 * layout and differ only in the parts placed.
 */
#include "design/MatchDesign.h"

#include "platform/Faults.h"

#include <numbers>

namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;

const char* const kSameImpedances = "i/p and o/p impedances must be different";
const char* const kNotRealisable = "non-realisable bandwidth";

// The low-pass part of a position is an inductor in series, a capacitor in
// shunt; the high-pass form swaps them.
struct TReactive
{
    int kind;
    double value;
    double tol;
};

// X is a magnitude in ohms. For 50 ohms at 1 GHz the low-pass form gets 7.96 nH and the high-pass
// form 3.18 pF.
TReactive seriesPart(const TMatchSpec& s, double X)
{
    if (s.highPass)
        return {ctCapacitor, MatchCapacitance(X, s.f0), s.tolC};
    return {ctInductor, MatchInductance(X, s.f0), s.tolL};
}

TReactive shuntPart(const TMatchSpec& s, double X)
{
    if (s.highPass)
        return {ctInductor, MatchInductance(X, s.f0), s.tolL};
    return {ctCapacitor, MatchCapacitance(X, s.f0), s.tolC};
}

void add(TdesignCircuit& c, const TReactive& p, int x, int y, int orientation, const TMatchSpec& s)
{
    AddDesignPart(c, p.kind, x, y, orientation, p.value, p.tol, s.parasitics);
}

} // namespace

double MatchInductance(double X, double f0)
{
    return CheckedDiv(X, kTwoPi * f0);
}

double MatchCapacitance(double X, double f0)
{
    return CheckedDiv(1.0, kTwoPi * f0 * X);
}

// Rh must not be below Rl, or the root is of a negative number. For 200 and 50 ohms Q is sqrt(150
// / 50) = 1.732.
double LMatchQ(double Rh, double Rl)
{
    return CheckedSqrt(CheckedDiv(Rh - Rl, Rl));
}

TdesignCircuit DesignMinLossPad(const TMatchSpec& s)
{
    // For 75 and 50 ohms Rs is sqrt(25 * 75) = 43.3 and Rp is 3750 / 43.3 = 86.6. Equal impedances
    // make Rs 0 and are refused before Rp divides by it.
    const double Rs = CheckedSqrt((s.Rh - s.Rl) * s.Rh);
    if (Rs == 0)
        throw TDesignRefused(kSameImpedances);
    const double Rp = CheckedDiv(s.Rh * s.Rl, Rs);

    TdesignCircuit c;
    AddDesignPart(c, ctResistor, 110, 50, 2, Rs, s.tolR, s.parasitics);
    AddDesignPart(c, ctResistor, 150, 90, 1, Rp, s.tolR, s.parasitics);
    AddDesignGround(c, 150, 120);
    AddDesignWire(c, 130, 50, 150, 50);
    AddDesignWire(c, 150, 50, 190, 50);
    AddDesignWire(c, 150, 50, 150, 70);
    AddDesignWire(c, 90, 50, 60, 50);
    SetDesignPort(c, 1, 40, 50, s.Rh);
    SetDesignPort(c, 2, 210, 50, s.Rl);
    return c;
}

TdesignCircuit DesignLMatch(const TMatchSpec& s)
{
    if (s.Rh == s.Rl)
        throw TDesignRefused(kSameImpedances);
    // Equal impedances would give Q = 0 and no finite Xp, hence the test above. For 200 and 50
    // ohms Xs is 86.6 and Xp 115.5; the shunt part sits at the Rh end.
    const double Q = LMatchQ(s.Rh, s.Rl);
    const double Xs = Q * s.Rl;
    const double Xp = CheckedDiv(s.Rh, Q);

    TdesignCircuit c;
    add(c, seriesPart(s, Xs), 110, 50, 2, s);
    add(c, shuntPart(s, Xp), 150, 90, 1, s);
    AddDesignGround(c, 150, 120);
    AddDesignWire(c, 130, 50, 150, 50);
    AddDesignWire(c, 150, 50, 170, 50);
    AddDesignWire(c, 150, 50, 150, 70);
    // Port 1 is always the lower impedance, whichever edit holds it.
    SetDesignPort(c, 1, 70, 50, s.Rl);
    SetDesignPort(c, 2, 190, 50, s.Rh);
    return c;
}

TdesignCircuit DesignTeeMatch(const TMatchSpec& s)
{
    const double Q = s.Q;
    // Rv is the resistance both halves of the Tee step up to at the centre node, so it must exceed
    // Rh as well as Rl. With Q = 3, Rh = 200 and Rl = 50 it is 500, and e is 1.5.
    const double Rv = (Q * Q + 1) * s.Rl;
    const double X1 = Q * s.Rl;
    const double e = CheckedDiv(Rv, s.Rh) - 1;
    if (e <= 1e-30 || Q <= 1)
        throw TDesignRefused(kNotRealisable);
    const double Xp1 = CheckedDiv(Rv, Q);
    const double Xp2 = CheckedDiv(Rv, CheckedSqrt(e));
    const double X2 = CheckedSqrt(e) * s.Rh;
    // Each half wants its own shunt reactance at the same node, so one part replaces the two in
    // parallel: 166.7 and 408.2 ohms become 118.4.
    const double Xsh = CheckedDiv(Xp1 * Xp2, Xp1 + Xp2);

    TdesignCircuit c;
    add(c, seriesPart(s, X2), 90, 50, 2, s);
    add(c, shuntPart(s, Xsh), 130, 100, 1, s);
    AddDesignGround(c, 130, 130);
    add(c, seriesPart(s, X1), 170, 50, 2, s);
    AddDesignWire(c, 70, 50, 60, 50);
    AddDesignWire(c, 110, 50, 130, 50);
    AddDesignWire(c, 130, 50, 150, 50);
    AddDesignWire(c, 130, 50, 130, 80);
    AddDesignWire(c, 190, 50, 200, 50);
    SetDesignPort(c, 1, 40, 50, s.Rh);
    SetDesignPort(c, 2, 220, 50, s.Rl);
    return c;
}

TdesignCircuit DesignPiMatch(const TMatchSpec& s)
{
    const double Q = s.Q;
    if (Q <= 0.5)
        throw TDesignRefused(kNotRealisable);
    // Here Rv is the low resistance both halves step down to, so it must lie below Rl. Rh = 200
    // and Q = 3 give 20 ohms, which suits Rl = 50; Q = 1 gives 100, and the ratio of -0.5 is
    // refused.
    const double Rv = CheckedDiv(s.Rh, Q * Q + 1);
    const double Xp1 = CheckedDiv(s.Rh, Q);
    const double Xs1 = Q * Rv;
    const double ratio = CheckedDiv(s.Rl, Rv) - 1;
    if (ratio <= 1e-30)
        throw TDesignRefused(kNotRealisable);
    const double Q2 = CheckedSqrt(ratio);
    const double Xp2 = CheckedDiv(s.Rl, Q2);
    const double Xs2 = Q2 * Rv;

    TdesignCircuit c;
    add(c, shuntPart(s, Xp1), 90, 100, 1, s);
    AddDesignGround(c, 90, 130);
    // The two halves meet in series, so their reactances add and one part serves both: 60 + 24.5 =
    // 84.5 ohms in the example above.
    add(c, seriesPart(s, Xs1 + Xs2), 130, 50, 2, s);
    add(c, shuntPart(s, Xp2), 170, 100, 1, s);
    AddDesignGround(c, 170, 130);
    AddDesignWire(c, 110, 50, 90, 50);
    AddDesignWire(c, 90, 50, 70, 50);
    AddDesignWire(c, 150, 50, 170, 50);
    AddDesignWire(c, 170, 50, 190, 50);
    AddDesignWire(c, 90, 50, 90, 80);
    AddDesignWire(c, 170, 50, 170, 80);
    SetDesignPort(c, 1, 50, 50, s.Rh);
    SetDesignPort(c, 2, 210, 50, s.Rl);
    return c;
}

TdesignCircuit DesignMatch(int row, TMatchSpec want)
{
    // Overrides the caller's flag, but in this function's own copy of the specification.
    want.highPass = row == mtLHighPass || row == mtPiHighPass || row == mtTeeHighPass;
    switch (row) {
    case mtMinimumLoss:
        return DesignMinLossPad(want);
    case mtLLowPass:
    case mtLHighPass:
        return DesignLMatch(want);
    case mtPiLowPass:
    case mtPiHighPass:
        return DesignPiMatch(want);
    default:
        return DesignTeeMatch(want);
    }
}

TMatchEditsUsed MatchEditsUsed(int row)
{
    // The pad is purely resistive and needs neither edit; the L network derives its own Q, so it
    // needs the frequency alone.
    if (row == mtMinimumLoss)
        return {false, false};
    if (row == mtLLowPass || row == mtLHighPass)
        return {true, false};
    return {true, true};
}
