// Values a stamp would divide by zero with are refused before the sweep,
// with a message naming the component, instead of faulting mid-sweep.
#include "core/Numbers.h"
#include "platform/Faults.h"
#include "platform/TextFile.h"
#include "simulation/SBlocks.h"
#include "simulation/Stamps.h"

#include <cmath>

namespace {

// Only kinds with their own case get a prefix; another value of ctype falls to "X", so a label can
// still be built for a record of unknown kind.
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

// Collects the result of the checks on one component. The first failure wins: each test looks at
// ok() first, so later failures leave the earlier message standing and the order of the calls
// decides what the user reads. CheckCircuitValues fills it by position, so label must stay the
// first field.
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
        // Written as !(v > 0) rather than v <= 0 so that a NaN is refused too.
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
    double low = v.nom, high = v.nom;
    if (v.TolEn) {
        low = v.TolPercent ? v.nom * (1 + v.mintol / 100) : v.nom + v.mintol;
        high = v.TolPercent ? v.nom * (1 + v.maxtol / 100) : v.nom + v.maxtol;
    }
    // Both ends of the tolerance range are tested, since a run may use either. With nom 1 and
    // mintol -100 in percent, low is 1 * (1 - 1) = 0 and is refused; as an absolute tolerance,
    // mintol -0.5 gives 0.5 and passes.
    if (!(v.nom > 0) || !(low > 0) || !(high > 0))
        ck.fail("angle tolerance must be above -100%");
}

void checkModel(Checker& ck, const TcomponentRec& c)
{
    ck.nonZero(c.value[2].nom, "Q");
    // Rounds exactly as qMode in the stamps does, so both see the same mode: 1.4 is mode 1 and 1.5
    // is mode 2. Change the two together.
    const long mode = std::lround(c.value[5].nom);
    // The other modes hold Q constant and never read value[3], so a 0 there is accepted.
    if (mode == 1 || mode == 2)
        ck.nonZero(c.value[3].nom, "frequency of Q");
    // The model derives its parasitic element as 1 / (wr * wr * value), with wr taken from this
    // frequency.
    ck.nonZero(c.value[4].nom, "self-resonant frequency");
}

void checkComponent(Checker& ck, const TcomponentRec& c, const TDrawData& dd)
{
    // Each case tests the same field, nom or actual, that the matching stamp reads. A stamp that
    // starts to divide by another value needs its check added here.
    switch (c.ctype) {
    case ctResistor:
        ck.nonZero(c.value[1].actual, "resistance");
        break;
    case ctCapacitor:
        // Without the model the stamp only multiplies by the capacitance, so 0 farads is a
        // harmless zero admittance. With the model on, the series inductance is divided by it.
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
        // Picks actual or nom by the same TolEn test as TxLineAdmittances, so the value checked is
        // the one divided by.
        ck.nonZero(c.value[1].TolEn ? c.value[1].actual : c.value[1].nom, "impedance");
        ck.nonZero(c.value[2].nom, "velocity");
        break;
    case ctTwoPortBlock:
    case ctOnePortBlock: {
        const double slot = std::round(c.value[1].nom);
        // The range is tested while the slot is still a double: a NaN fails both comparisons, and
        // a huge value never reaches the cast to int. A nom of 0.6 rounds to slot 1, 0.4 rounds to
        // 0 and is refused. The break keeps a bad slot from indexing the data sets.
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
        // Turns are divided both ways round, n2 / n1 and n1 / n2, and their ratio goes under a
        // square root for the ideal windings, so a negative number is refused as well as 0.
        ck.positive(c.value[1].mintol, "primary turns");
        ck.positive(c.value[1].nom, "secondary turns");
        // Ideal windings take only the turns; the inductance is read once the real model is
        // switched on.
        if (c.value[1].TolEn)
            ck.nonZero(c.value[2].nom, "primary inductance");
        break;
    case ctBipolar:
        ck.nonZero(c.value[2].maxtol, "Ro");
        ck.nonZero(c.value[4].mintol, "3 dB frequency of the current gain");
        // Resistance and inductance of a branch are squared and summed in the divisor, so one of
        // them may be 0 but not both.
        ck.notBothZero(c.value[2].mintol, c.value[4].nom, "Rbb and Lb");
        ck.notBothZero(c.value[2].nom, c.value[4].maxtol, "Re and Le");
        break;
    default:
        break;
    }
}

// The pair as the block's stamp takes it: with the tolerance factors when on.
Tcomplex tolerancedPair(const TcomponentRec& c, const Tcomplex& pair)
{
    return c.value[2].TolEn ? ApplySBlockTolerance(pair, c.value[2].actual, c.value[3].actual) : pair;
}

// True when the block's conversion at f meets a zero divisor, the guard
// value of which would stand in the matrix. The conversion is the stamp's
// own, watched through the overflow flag; a one-port's division by 1 - S (an
// ideal open) is left to it. An overflow fault is left to the sweep, which
// names the part.
bool withoutAdmittance(const TcomponentRec& c, const TDrawData& dd, double f)
{
    // The slot indexes the data sets directly, so it must already lie in 1..MaxDataSets, which
    // CheckCircuitValues tests.
    const int k = static_cast<int>(std::round(c.value[1].nom));
    const bool flagged = ComplexOverflow;
    bool zero = false;
    try {
        // The flag is shared, so it is cleared to catch this conversion alone, and the caller's
        // value is put back at the end.
        ComplexOverflow = false;
        if (c.ctype == ctTwoPortBlock) {
            TSPairs s = InterpolateTwoPortSet(dd.twoportsets[k], f);
            for (Tcomplex& pair : s)
                pair = tolerancedPair(c, pair);
            TwoPortSToYMatrix(s);
            zero = ComplexOverflow;
        } else {
            const Tcomplex pair = tolerancedPair(c, InterpolateOnePortSet(dd.oneportsets[k], f));
            const Tcomplex one{1, 0};
            // The quotient is dropped; only the flag it may raise matters. For S = 1 the divisor 1
            // - S is 0 and open becomes true, so the block is not reported. For S = -1 the divisor
            // is 2, open stays false, and a flag raised by the conversion below counts.
            CDiv(one, CSub(one, PolarToComplex(pair)));
            const bool open = ComplexOverflow;
            ComplexOverflow = false;
            OnePortSToAdmittance(pair);
            zero = ComplexOverflow && !open;
        }
    } catch (const FloatFault&) {
        // Swallowing the fault here also lets control reach the line that restores the flag.
        zero = false;
    }
    ComplexOverflow = flagged;
    return zero;
}

} // namespace

std::string CheckSBlockAdmittances(const TDrawData& dd, double f)
{
    for (int i = 1; i <= dd.numcomps; ++i) {
        const TcomponentRec& c = dd.comps[i];
        const bool two = c.ctype == ctTwoPortBlock;
        // The kind is tested first, because withoutAdmittance reads value[1] as a data slot, which
        // it is only for the S-parameter blocks.
        if (!(two || c.ctype == ctOnePortBlock) || !withoutAdmittance(c, dd, f))
            continue;
        // The data's name is what the sheet shows beside the block.
        const int k = static_cast<int>(std::round(c.value[1].nom));
        const std::string name = Cp1252ToUtf8(two ? dd.twoportsets[k].name : dd.oneportsets[k].name);
        return ComponentLabel(c, i) + (name.empty() ? "" : " (" + name + ")") +
               ": S parameter block cannot be simulated at " + FormatEng(6, f) +
               "Hz: its data has no admittance form (" +
               (two ? "an ideal through or short" : "an ideal short") + ")";
    }
    return {};
}

std::string ComponentLabel(const TcomponentRec& c, int index)
{
    // The number is the position in the document, not a count per kind: a resistor followed by a
    // capacitor gives R1 and C2.
    return kindPrefix(c.ctype) + std::to_string(index);
}

std::string CheckCircuitValues(const TDrawData& dd)
{
    for (int i = 1; i <= dd.numcomps; ++i) {
        Checker ck{ComponentLabel(dd.comps[i], i), {}};
        checkComponent(ck, dd.comps[i], dd);
        // Stops at the first bad component, so the user gets one message at a time, in document
        // order.
        if (!ck.ok())
            return ck.message;
    }
    const TportRec* ports[2] = {&dd.P1, &dd.P2};
    for (int k = 0; k < 2; ++k) {
        // A node.y of -1 marks a connected port, the same test StampPortsTo uses; the impedance of
        // an unconnected port is never stamped and may be 0.
        if (ports[k]->node.y == -1 && ports[k]->Zo == 0)
            return "Port " + std::to_string(k + 1) + ": impedance must not be 0";
    }
    return {};
}
