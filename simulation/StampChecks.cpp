// Values a stamp would divide by zero with are refused before the sweep,
// with a message naming the component, instead of faulting mid-sweep.
#include "simulation/SBlocks.h"
#include "simulation/Stamps.h"

#include <cmath>

namespace {

// The switch has a default, so a component kind it does not list still gets a usable label, such
// as X7.
const char* kindPrefix(int ctype)
{
    switch (ctype) {
    case ctResistor:
        return "R";
    case ctCapacitor:
        return "C";
    case ctInductor:
        return "L";
    case ctGround:
        return "GND";
    case ctOpamp:
        return "OPAMP";
    case ctTxLine:
        return "TL";
    case ctTwoPortBlock:
        return "S2P";
    case ctOnePortBlock:
        return "S1P";
    case ctTransformer:
        return "TR";
    case ctMutual:
        return "M";
    case ctBipolar:
        return "Q";
    case ctVCVS:
        return "VCVS";
    case ctVCCS:
        return "VCCS";
    case ctCCVS:
        return "CCVS";
    case ctCCCS:
        return "CCCS";
    default:
        return "X";
    }
}

// Holds the first failure found for one component. An empty message means no failure so far, and
// each check does nothing once a message is set, so checks can follow one another without early
// returns and their order decides which problem is reported.
struct Checker
{
    std::string label;
    std::string message;

    bool ok() const { return message.empty(); }
    void nonZero(double v, const char* what)
    {
        if (ok() && v == 0)
            message = label + ": " + what + " must not be 0";
    }
    void positive(double v, const char* what)
    {
        // Written as a negated comparison so that NaN is refused along with zero and negative
        // values.
        if (ok() && !(v > 0))
            message = label + ": " + what + " must be above 0";
    }
    void notBothZero(double a, double b, const char* what)
    {
        if (ok() && a == 0 && b == 0)
            message = label + ": " + what + " must not both be 0";
    }
    void fail(const std::string& what)
    {
        if (ok())
            message = label + ": " + what;
    }
};

// The angle factor divides positive angles: every value a run can give it
// must stay above 0 (a tolerance of -100 % or below would reach 0).
void checkAngleFactor(Checker& ck, const TtolValue& v)
{
    // Both tolerance limits are tested, not just the value fixed for this run. With nom 1 and a
    // mintol of -100 percent, low is 1 * (1 - 1) = 0 and is refused; -50 percent gives 0.5 and
    // passes.
    double low = v.nom, high = v.nom;
    if (v.TolEn) {
        low = v.TolPercent ? v.nom * (1 + v.mintol / 100) : v.nom + v.mintol;
        high = v.TolPercent ? v.nom * (1 + v.maxtol / 100) : v.nom + v.maxtol;
    }
    if (!(v.nom > 0) || !(low > 0) || !(high > 0))
        ck.fail("angle tolerance must be above -100%");
}

void checkModel(Checker& ck, const TcomponentRec& c)
{
    ck.nonZero(c.value[2].nom, "Q");
    // Rounds the mode as qMode in Stamps.cpp does, so both agree on the law in use. Only modes 1
    // and 2 read value[3], so it may be 0 in other modes.
    const long mode = std::lround(c.value[5].nom);
    if (mode == 1 || mode == 2)
        ck.nonZero(c.value[3].nom, "frequency of Q");
    ck.nonZero(c.value[4].nom, "self-resonant frequency");
}

void checkComponent(Checker& ck, const TcomponentRec& c, const TDrawData& dd)
{
    switch (c.ctype) {
    case ctResistor:
        ck.nonZero(c.value[1].actual, "resistance");
        break;
    case ctCapacitor:
        // A plain capacitor is stamped without a division, so 0 is allowed there. The loss model
        // divides by the capacitance to find its series inductance and parallel resistance.
        if (c.value[5].TolEn) {
            ck.nonZero(c.value[1].actual, "capacitance");
            checkModel(ck, c);
        }
        break;
    case ctInductor:
        ck.nonZero(c.value[1].actual, "inductance");
        if (c.value[5].TolEn)
            checkModel(ck, c);
        break;
    case ctOpamp:
        ck.nonZero(c.value[1].nom, "input resistance");
        ck.nonZero(c.value[2].nom, "output resistance");
        break;
    case ctTxLine:
        // Picks actual or nom by the same rule as StampTxLine, so the value tested is the value
        // stamped.
        ck.nonZero(c.value[1].TolEn ? c.value[1].actual : c.value[1].nom, "impedance");
        ck.nonZero(c.value[2].nom, "velocity");
        break;
    case ctTwoPortBlock:
    case ctOnePortBlock: {
        const double slot = std::round(c.value[1].nom);
        // This test must precede the cast and the array access below. Rounding comes first, so 0.6
        // selects slot 1 while 0.4 becomes 0 and is refused; the negated form also catches NaN.
        if (!(slot >= 1 && slot <= MaxDataSets)) {
            ck.fail("data slot must be 1 to 50");
            break;
        }
        const int k = static_cast<int>(slot);
        const std::string bad = c.ctype == ctTwoPortBlock ? CheckTwoPortSet(dd.twoportsets[k])
                                                          : CheckOnePortSet(dd.oneportsets[k]);
        if (!bad.empty())
            ck.fail("S parameter block " + bad);
        if (c.value[2].TolEn)
            checkAngleFactor(ck, c.value[3]);
        break;
    }
    case ctTransformer:
    case ctMutual:
        // For these kinds mintol holds the primary turns, not a tolerance. The turns ratio ends up
        // as a divisor, and for ctMutual also under a square root, so both counts must be
        // positive.
        ck.positive(c.value[1].mintol, "primary turns");
        ck.positive(c.value[1].nom, "secondary turns");
        // Here TolEn selects finite inductances; ideal windings do not use the primary inductance.
        if (c.value[1].TolEn)
            ck.nonZero(c.value[2].nom, "primary inductance");
        break;
    case ctBipolar:
        ck.nonZero(c.value[2].maxtol, "Ro");
        ck.nonZero(c.value[4].mintol, "3 dB frequency of the current gain");
        // Each pair forms a sum of squares in a denominator, so one nonzero member is enough.
        ck.notBothZero(c.value[2].mintol, c.value[4].nom, "Rbb and Lb");
        ck.notBothZero(c.value[2].nom, c.value[4].maxtol, "Re and Le");
        break;
    default:
        break;
    }
}

} // namespace

// The number is the position in the component list, not a count per kind: a resistor that comes
// third is R3 even if it is the only resistor.
std::string ComponentLabel(const TcomponentRec& c, int index)
{
    return kindPrefix(c.ctype) + std::to_string(index);
}

std::string CheckCircuitValues(const TDrawData& dd)
{
    for (int i = 1; i <= dd.numcomps; ++i) {
        Checker ck{ComponentLabel(dd.comps[i], i), {}};
        checkComponent(ck, dd.comps[i], dd);
        if (!ck.ok())
            return ck.message;
    }
    const TportRec* ports[2] = {&dd.P1, &dd.P2};
    for (int k = 0; k < 2; ++k) {
        // Only a port whose node.y is -1 is stamped, so the impedance of an unconnected port is
        // not tested.
        if (ports[k]->node.y == -1 && ports[k]->Zo == 0)
            return "Port " + std::to_string(k + 1) + ": impedance must not be 0";
    }
    return {};
}
