/*
 * Turns a circuit into its nodal admittance matrix at one frequency by letting each component add
 * its terms at the node pairs it touches. Each stamp is written once as a template over its
 * target, and the overloads of add decide what an addition does: sum into a full matrix with a
 * finiteness test, sum into a slot table without one, or just note the position. The targets thus
 * see the same additions in the same order, as long as a stamp writes through add and sub alone.
 * Tolerances must be fixed first, since the stamps read the actual values; components then go in
 * document order, followed by the ports. Faults travel as FloatFault, and StampCircuit adds the
 * component's label to them.
 */
#include "simulation/Stamps.h"

#include "core/Tolerance.h"
#include "core/Useful.h"
#include "platform/Faults.h"
#include "simulation/SBlocks.h"

#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr double TwoPi = 6.283185307179586;
// Link and leak conductances of the controlled sources.
constexpr double VoltageLink = 1e7;
constexpr double CurrentLink = 1e9;
// As a conductance to ground this is 1 gigaohm, enough to give a floating output a defined voltage
// while barely loading it.
constexpr double Leak = 1e-9;

// Pins count from 1, and x must already hold the node number. Ground is node 0, whose row and
// column are stamped like the others.
int pin(const TcomponentRec& c, int k)
{
    return c.nodes[k].x;
}

// An entry that is no longer finite is a floating-point fault at the sum that
// made it so, not later in the solve; StampCircuit adds which part it was.
void add(TcomplexMatrix& m, int r, int col, const Tcomplex& y)
{
    // The sum is stored before it is tested, so after a throw the matrix keeps the non-finite
    // entry and must be cleared before it is used again. Adding 1e308 to 1e308 gives infinity,
    // reported as Overflow; infinity minus infinity gives NaN, reported as Invalid.
    Tcomplex& e = m[r][col];
    e.re = e.re + y.re;
    e.im = e.im + y.im;
    if (!std::isfinite(e.re) || !std::isfinite(e.im))
        throw FloatFault(std::isnan(e.re) || std::isnan(e.im) ? FloatFaultKind::Invalid
                                                              : FloatFaultKind::Overflow);
}

// The prepared stamps' target: each entry at its slot, no test per sum.
struct TSlots
{
    // Both arrays belong to the caller and must outlive the stamping pass.
    Tcomplex* entries;
    const int* slots;
    int stride;
    // Per data slot the segment of the last point (two-port sets, then
    // one-port sets), or none.
    int* segments = nullptr;
};

inline void add(TSlots& t, int r, int col, const Tcomplex& y)
{
    // The slot table is a flattened square of row by column. With n = 3 the stride is 4, so row 2,
    // column 1 is looked up at slots[9].
    Tcomplex& e = t.entries[t.slots[r * t.stride + col]];
    e.re = e.re + y.re;
    e.im = e.im + y.im;
}

// The entries the stamps add to, values aside.
struct TMarks
{
    std::vector<std::pair<int, int>>* entries;
};

inline void add(TMarks& t, int r, int col, const Tcomplex&)
{
    // Repeats are kept: every addition is listed, so a position that several parts share appears
    // once for each of them.
    t.entries->push_back({r, col});
}

// Goes through add, so a new target needs only its own add overload.
template <class M> void sub(M& m, int r, int col, const Tcomplex& y)
{
    add(m, r, col, Tcomplex{-y.re, -y.im});
}

Tcomplex real(double x)
{
    return Tcomplex{x, 0};
}
Tcomplex imag(double x)
{
    return Tcomplex{0, x};
}

// Rp parallel C, in series with Ls (capacitor model and bipolar emitter branch).
Tcomplex lossyCapacitor(double w, double rp, double c, double ls)
{
    // The impedance is (rp * k + j w ls) / (1 + j w c rp), and k is what the series inductance
    // leaves of rp's share. Inverting it gives the two quotients below over the common divisor d.
    // With ls = 0, k is 1 and the result is the plain 1 / rp + j w c.
    const double k = 1 - w * w * ls * c;
    const double d = rp * rp * k * k + (w * ls) * (w * ls);
    return Tcomplex{rp / d, w * (rp * rp * c - w * w * c * c * rp * rp * ls - ls) / d};
}

// checkModel rounds the mode the same way when it decides whether the frequency of Q may be 0.
int qMode(const TcomponentRec& c)
{
    return static_cast<int>(std::lround(c.value[5].nom));
}

// Q at f: modes 1 and 2 follow the laws the component dialogs describe,
// anything else keeps Q constant.
double inductorQ(const TcomponentRec& c, double f)
{
    // With Q = 100 given at 1 MHz, at 4 MHz mode 1 yields 400 and mode 2 yields 200.
    const double q = c.value[2].nom, fq = c.value[3].nom;
    switch (qMode(c)) {
    case 1:
        return q * f / fq;
    case 2:
        return q * std::sqrt(f / fq);
    default:
        return q;
    }
}

// The inverse of the inductor's laws: Q falls as frequency rises. 100 at 1 MHz becomes 25 at 4 MHz
// in mode 1 and 50 in mode 2.
double capacitorQ(const TcomponentRec& c, double f)
{
    const double q = c.value[2].nom, fq = c.value[3].nom;
    switch (qMode(c)) {
    case 1:
        return q * fq / f;
    case 2:
        return q * std::sqrt(fq / f);
    default:
        return q;
    }
}

// Pins 1 and 2 are the primary, 3 and 4 the secondary. The primary current is j * (y1 * V12 - ym *
// V34), so positive coupling needs a negative ym, which is how the caller passes it. Each row and
// column sums to zero, so only voltages across the windings count, not their level against ground.
template <class M> void stampWindings(M& m, const TcomponentRec& c, double y1, double y2, double ym)
{
    const Tcomplex j1 = imag(y1), j2 = imag(y2), jm = imag(ym);
    const int p1 = pin(c, 1), p2 = pin(c, 2), p3 = pin(c, 3), p4 = pin(c, 4);
    add(m, p1, p1, j1);
    sub(m, p1, p2, j1);
    sub(m, p1, p3, jm);
    add(m, p1, p4, jm);
    sub(m, p2, p1, j1);
    add(m, p2, p2, j1);
    add(m, p2, p3, jm);
    sub(m, p2, p4, jm);
    sub(m, p3, p1, jm);
    add(m, p3, p2, jm);
    add(m, p3, p3, j2);
    sub(m, p3, p4, j2);
    add(m, p4, p1, jm);
    sub(m, p4, p2, jm);
    sub(m, p4, p3, j2);
    add(m, p4, p4, j2);
}

// Stays a double so that slotValid can test the range before anything is cast to int.
double slotOf(const TcomponentRec& c)
{
    return std::round(c.value[1].nom);
}

bool slotValid(const TcomponentRec& c)
{
    const double s = slotOf(c);
    return s >= 1 && s <= MaxDataSets;
}

// The interpolated pairs of a block; the prepared stamps go on from the
// segment of their last point.
TSPairs twoPortPairs(TcomplexMatrix&, const T2pdatarray& set, int, double f)
{
    return InterpolateTwoPortSet(set, f);
}

// Blocks that use the same data set share one segment, which works because they are all evaluated
// at the same f.
TSPairs twoPortPairs(TSlots& t, const T2pdatarray& set, int slot, double f)
{
    return t.segments ? InterpolateTwoPortSet(set, f, t.segments[slot]) : InterpolateTwoPortSet(set, f);
}

TSPairs twoPortPairs(TMarks&, const T2pdatarray& set, int, double f)
{
    return InterpolateTwoPortSet(set, f);
}

Tcomplex onePortPair(TMarks&, const T1pdatarray& set, int, double f)
{
    return InterpolateOnePortSet(set, f);
}

Tcomplex onePortPair(TcomplexMatrix&, const T1pdatarray& set, int, double f)
{
    return InterpolateOnePortSet(set, f);
}

Tcomplex onePortPair(TSlots& t, const T1pdatarray& set, int slot, double f)
{
    // One-port segments follow the MaxDataSets + 1 two-port ones, row 0 of each group being
    // unused. With 50 slots, one-port slot 3 uses index 54. The largest index is 2 * MaxDataSets +
    // 1, which sets the length the caller must provide.
    return t.segments ? InterpolateOnePortSet(set, f, t.segments[MaxDataSets + 1 + slot])
                      : InterpolateOnePortSet(set, f);
}

// The block's tolerance factors act only when value[2] has them switched on.
Tcomplex blockPair(const TcomponentRec& c, const Tcomplex& pair)
{
    if (!c.value[2].TolEn)
        return pair;
    return ApplySBlockTolerance(pair, c.value[2].actual, c.value[3].actual);
}

} // namespace

// When both pins are on the same node, the four terms land on one entry and cancel, so a shorted
// part has no effect.
template <class M> void StampPairTo(M& m, int a, int b, const Tcomplex& y)
{
    add(m, a, a, y);
    add(m, b, b, y);
    sub(m, a, b, y);
    sub(m, b, a, y);
}

void ClearSimMatrix(TcomplexMatrix& m, int nodeCount)
{
    // The bounds are inclusive, so the matrix needs at least nodeCount + 1 rows and columns.
    for (int r = 0; r <= nodeCount; ++r)
        for (int col = 0; col <= nodeCount; ++col)
            m[r][col] = Tcomplex{0, 0};
}

template <class M> void StampResistorTo(M& m, const TcomponentRec& c)
{
    StampPairTo(m, pin(c, 1), pin(c, 2), real(1 / c.value[1].actual));
}

Tcomplex CapacitorAdmittance(const TcomponentRec& c, double f)
{
    const double w = TwoPi * f;
    const double cap = c.value[1].actual;
    if (!c.value[5].TolEn)
        return imag(w * cap);
    // The self-resonant frequency fixes the series inductance, ls = 1 / (wr^2 * cap), and Q fixes
    // the parallel loss. At w = 1e6 rad/s, 1 nF with Q = 100 has w * cap = 1e-3 and so rp = 1e5
    // ohms.
    const double wr = TwoPi * c.value[4].nom;
    const double ls = 1 / (wr * wr * cap);
    const double rp = capacitorQ(c, f) / (w * cap);
    return lossyCapacitor(w, rp, cap, ls);
}

Tcomplex InductorAdmittance(const TcomponentRec& c, double f)
{
    const double w = TwoPi * f;
    const double l = c.value[1].actual;
    if (!c.value[5].TolEn)
        return imag(-1 / (w * l));
    // Here the loss is in series with the inductance and the parasitic capacitance lies across
    // both, so its w * cp is simply added to the imaginary part. With w * l = 100 ohms and Q = 50,
    // r is 2 ohms.
    const double wr = TwoPi * c.value[4].nom;
    const double cp = 1 / (wr * wr * l);
    const double r = w * l / inductorQ(c, f);
    const double d = r * r + (w * l) * (w * l);
    return Tcomplex{r / d, w * cp - w * l / d};
}

template <class M> void StampCapacitorTo(M& m, const TcomponentRec& c, double f)
{
    StampPairTo(m, pin(c, 1), pin(c, 2), CapacitorAdmittance(c, f));
}

template <class M> void StampInductorTo(M& m, const TcomponentRec& c, double f)
{
    StampPairTo(m, pin(c, 1), pin(c, 2), InductorAdmittance(c, f));
}

template <class M> void StampOpampTo(M& m, const TcomponentRec& c)
{
    // The output is a current source gain / rout beside rout. Unloaded, row 3 solves to V3 = gain
    // * (V1 - V2), so pin 1 is the non-inverting input. The output is referred to ground and has
    // no return pin.
    const double rin = c.value[1].nom, rout = c.value[2].nom, gain = c.value[3].nom;
    StampPairTo(m, pin(c, 1), pin(c, 2), real(1 / rin));
    add(m, pin(c, 3), pin(c, 3), real(1 / rout));
    add(m, pin(c, 3), pin(c, 2), real(gain / rout));
    sub(m, pin(c, 3), pin(c, 1), real(gain / rout));
}

void TxLineAdmittances(const TcomponentRec& c, double f, Tcomplex& self, Tcomplex& mutual)
{
    const double zo = c.value[1].TolEn ? c.value[1].actual : c.value[1].nom;
    const double len = c.value[3].TolEn ? c.value[3].actual : c.value[3].nom;
    // Electrical length in radians. At 100 MHz, 0.5 m with a velocity of 2e8 m/s gives pi / 2, a
    // quarter wave: self is then practically 0 and mutual is j / zo.
    const double theta = TwoPi * len * f / c.value[2].nom;
    // Near a whole number of half waves the entries grow as 1 / sin and their rounding
    // swamps the port loads; a sine kept at 1e-8 or more leaves an error of that order
    // instead. An exact zero keeps the guarded 1e25, which ties the two ends exactly.
    constexpr double minSine = 1e-8;
    double cot = Cot(theta), csc = Csc(theta);
    const double sine = std::sin(theta);
    if (sine != 0.0 && std::abs(sine) < minSine) {
        // Keeps the sign of the sine, so the entries do not flip as the limit takes over: a sine
        // of -3e-10 becomes -1e-8 and csc becomes -1e8.
        const double kept = std::copysign(minSine, sine);
        csc = 1 / kept;
        // The cotangent is rebuilt from the same kept sine so that csc^2 - cot^2 = 1 still holds,
        // as a lossless line requires. The sign of the cosine tells even from odd numbers of half
        // waves.
        cot = std::copysign(std::sqrt(1 - kept * kept), std::cos(theta)) / kept;
    }
    self = imag(-cot / zo);
    mutual = imag(csc / zo);
}

template <class M> void StampTxLineTo(M& m, const TcomponentRec& c, double f)
{
    Tcomplex self, mutual;
    TxLineAdmittances(c, f, self, mutual);
    const int a = pin(c, 1), b = pin(c, 2);
    add(m, a, a, self);
    add(m, b, b, self);
    // Added, not subtracted as in StampPairTo, because mutual already carries the sign of the
    // off-diagonal entry.
    add(m, a, b, mutual);
    add(m, b, a, mutual);
}

template <class M> void StampTwoPortBlockTo(M& m, const TcomponentRec& c, const TDrawData& dd, double f)
{
    // A block with a slot out of range adds nothing and raises no fault; CheckCircuitValues is
    // what reports it.
    if (!slotValid(c))
        return;
    const int slot = static_cast<int>(slotOf(c));
    TSPairs s = twoPortPairs(m, dd.twoportsets[slot], slot, f);
    // The factors act on the S pairs, so they must be applied before the conversion to
    // admittances.
    for (auto& pair : s)
        pair = blockPair(c, pair);
    const TBlockYMatrix y = TwoPortSToYMatrix(s);
    // The result is indexed from 1 and covers all three pins, so the block's third pin need not be
    // grounded.
    for (int a = 1; a <= 3; ++a)
        for (int b = 1; b <= 3; ++b)
            add(m, pin(c, a), pin(c, b), y[a][b]);
}

template <class M> void StampOnePortBlockTo(M& m, const TcomponentRec& c, const TDrawData& dd, double f)
{
    if (!slotValid(c))
        return;
    const int slot = static_cast<int>(slotOf(c));
    const Tcomplex s = blockPair(c, onePortPair(m, dd.oneportsets[slot], slot, f));
    StampPairTo(m, pin(c, 1), pin(c, 2), OnePortSToAdmittance(s));
}

template <class M> void StampCoupledWindingsTo(M& m, const TcomponentRec& c, double f)
{
    const double w = TwoPi * f;
    // The first value record holds both turn counts: the secondary in nom, the primary in mintol.
    // TolEn of that record switches on the coupled-inductor model.
    const double n2 = c.value[1].nom, n1 = c.value[1].mintol;
    const double l1 = c.value[2].nom, k = c.value[3].nom;
    const bool transformer = c.ctype == ctTransformer;

    bool ideal = !c.value[1].TolEn;
    double y1 = 0, y2 = 0, ym = 0;
    // For the real model l2 follows from l1. With l1 = 1 mH, n1 = 1 and n2 = 2, a transformer gets
    // 4 mH (square of the ratio), the mutual kind 2 mH (the ratio itself).
    if (!ideal) {
        // True coupled inductors: the inverse of the inductance matrix.
        const double l2 = transformer ? l1 * Power(n2 / n1, 2) : l1 * n2 / n1;
        const double mut = k * std::sqrt(l1 * l2);
        // L1 L2 - M^2 written so that k = 1 leaves no rounding residue.
        const double delta = l1 * l2 * (1 - k * k);
        // At k = 1 delta would be 0 and the quotients infinite, so the inverse is taken only below
        // that. At k = 0.5 delta is 0.75 * l1 * l2.
        if (k * k < 1) {
            y1 = -l2 / (w * delta);
            y2 = -l1 / (w * delta);
            ym = -mut / (w * delta);
        } else {
            ideal = true; // k of 1 or more: ideal windings with L1 across the primary
            StampPairTo(m, pin(c, 1), pin(c, 2), imag(-1 / (w * l1)));
        }
    }
    if (ideal) {
        // Ideal windings are tied by very large admittances whose ratio fixes the voltages. For a
        // transformer with n1 = 1 and n2 = 2, y2 is -2.5e8 and ym is -5e8, so y1 * y2 equals ym^2.
        y1 = -1e9;
        y2 = transformer ? -1e9 * (n1 / n2) * (n1 / n2) : -1e9 * n1 / n2;
        ym = -std::sqrt(y1 * y2);
        // The square root loses the sign of k, so reversed coupling is put back here. With TolEn
        // off, k plays no part.
        if (c.value[1].TolEn && k < 0)
            ym = -ym;
    }
    stampWindings(m, c, y1, y2, ym);
    if (transformer) {
        // Keeps a winding joined to nothing else from leaving an all-zero row.
        add(m, pin(c, 2), pin(c, 2), real(1e-20));
        add(m, pin(c, 4), pin(c, 4), real(1e-20));
    }
}

void BipolarAdmittances(const TcomponentRec& c, double f, Tcomplex& g, Tcomplex& yb, Tcomplex& ye)
{
    // The transistor packs its parameters into fields named for tolerances; checkComponent reads
    // the same ones, so a change of layout has to be made in both.
    const double beta = c.value[1].nom;
    const double re = c.value[2].nom, rbb = c.value[2].mintol;
    const double cbe = c.value[3].nom, tau = c.value[3].maxtol;
    const double lb = c.value[4].nom, fbeta = c.value[4].mintol, le = c.value[4].maxtol;
    const double w = 2 * 3.141592653589793 * f;

    const double phi = TwoPi * f * tau;
    // The current gain falls with frequency and is delayed by tau. For beta = 100 and tau = 0, at
    // f = fbeta it is 100 / (1 + j) = 50 - j50, a magnitude of 70.7.
    const Tcomplex betaF =
        CDiv(Tcomplex{beta * std::cos(phi), -beta * std::sin(phi)}, Tcomplex{1, f / fbeta});
    const double db = rbb * rbb + (w * lb) * (w * lb);
    yb = Tcomplex{rbb / db, -w * lb / db};
    // Base current is yb times the voltage from base to inner node, so gain times yb makes a
    // transconductance driven by that same voltage, and no extra unknown is needed.
    g = CMul(betaF, yb);
    ye = lossyCapacitor(w, re, cbe, le);
}

template <class M> void StampBipolarTo(M& m, const TcomponentRec& c, double f)
{
    const double ro = c.value[2].maxtol, ccb = c.value[3].mintol;
    const double w = 2 * 3.141592653589793 * f;
    Tcomplex g, yb, ye;
    BipolarAdmittances(c, f, g, yb, ye);

    // The fourth pin is the inner node where the base, emitter and collector branches meet; it
    // needs a node number of its own.
    const int col = pin(c, 1), base = pin(c, 2), emit = pin(c, 3), inner = pin(c, 4);
    // The controlled current g * (Vbase - Vinner) enters the device at the collector and leaves at
    // the inner node, so rows col and inner get opposite signs.
    add(m, col, base, g);
    add(m, inner, inner, g);
    sub(m, col, inner, g);
    sub(m, inner, base, g);
    StampPairTo(m, base, inner, yb);
    StampPairTo(m, emit, inner, ye);
    StampPairTo(m, col, inner, real(1 / ro));
    StampPairTo(m, col, inner, imag(w * ccb));
}

template <class M> void StampVCVSTo(M& m, const TcomponentRec& c)
{
    // Row 3 balances VoltageLink * (V3 - V4) against ag * (V1 - V2), so the link cancels out and
    // leaves the gain: for 10, ag is 1e8 and 1e8 / 1e7 = 10. Rows 1 and 2 get nothing, so the
    // input draws no current.
    const double ag = c.value[1].nom * VoltageLink;
    StampPairTo(m, pin(c, 3), pin(c, 4), real(VoltageLink));
    add(m, pin(c, 3), pin(c, 2), real(ag));
    add(m, pin(c, 4), pin(c, 1), real(ag));
    sub(m, pin(c, 3), pin(c, 1), real(ag));
    sub(m, pin(c, 4), pin(c, 2), real(ag));
    // One leak is enough here, as the link already ties pin 4 to pin 3. The current sources have
    // no such link and get a leak at each output pin.
    add(m, pin(c, 3), pin(c, 3), real(Leak));
}

template <class M> void StampVCCSTo(M& m, const TcomponentRec& c)
{
    const double g = c.value[1].nom;
    sub(m, pin(c, 3), pin(c, 2), real(g));
    sub(m, pin(c, 4), pin(c, 1), real(g));
    add(m, pin(c, 3), pin(c, 1), real(g));
    add(m, pin(c, 4), pin(c, 2), real(g));
    add(m, pin(c, 3), pin(c, 3), real(Leak));
    add(m, pin(c, 4), pin(c, 4), real(Leak));
}

template <class M> void StampCCVSTo(M& m, const TcomponentRec& c)
{
    // The link appears twice: once to turn V1 - V2 into the sensed current, once to turn the
    // output voltage into a current. For 50 ohms r is 5e15, and 5e15 / 1e7 = 50 * 1e7, the output
    // voltage per volt across the sensing link.
    const double r = VoltageLink * VoltageLink * c.value[1].nom;
    StampPairTo(m, pin(c, 1), pin(c, 2), real(VoltageLink));
    StampPairTo(m, pin(c, 3), pin(c, 4), real(VoltageLink));
    add(m, pin(c, 3), pin(c, 2), real(r));
    add(m, pin(c, 4), pin(c, 1), real(r));
    sub(m, pin(c, 3), pin(c, 1), real(r));
    sub(m, pin(c, 4), pin(c, 2), real(r));
    add(m, pin(c, 4), pin(c, 4), real(Leak));
}

template <class M> void StampCCCSTo(M& m, const TcomponentRec& c)
{
    // The sensed current is CurrentLink * (V1 - V2), so a gain of 2 gives b = 2e9 and an output
    // current twice that through pins 1 and 2.
    const double b = CurrentLink * c.value[1].nom;
    StampPairTo(m, pin(c, 1), pin(c, 2), real(CurrentLink));
    sub(m, pin(c, 3), pin(c, 2), real(b));
    sub(m, pin(c, 4), pin(c, 1), real(b));
    add(m, pin(c, 3), pin(c, 1), real(b));
    add(m, pin(c, 4), pin(c, 2), real(b));
    add(m, pin(c, 3), pin(c, 3), real(Leak));
    add(m, pin(c, 4), pin(c, 4), real(Leak));
}

template <class M> void StampPortsTo(M& m, const TDrawData& dd)
{
    int number = 0;
    for (const TportRec* p : {&dd.P1, &dd.P2}) {
        // Counted before the skip, so port 2 is still called Port 2 when port 1 is not connected.
        ++number;
        if (p->node.y != -1)
            continue;
        try {
            // A termination is a conductance from the port's node to ground, hence one diagonal
            // entry: 50 ohms adds 0.02. Zero impedance becomes a near-short of 1e18 instead of a
            // division by zero.
            add(m, p->node.x, p->node.x, real(p->Zo == 0 ? 1e18 : 1 / p->Zo));
        } catch (const FloatFault& e) {
            throw FloatFault(e.Kind(), "in Port " + std::to_string(number));
        }
    }
}

template <class M> void StampComponentTo(M& m, const TcomponentRec& c, const TDrawData& dd, double f)
{
    switch (c.ctype) {
    case ctResistor:
        StampResistorTo(m, c);
        break;
    case ctCapacitor:
        StampCapacitorTo(m, c, f);
        break;
    case ctInductor:
        StampInductorTo(m, c, f);
        break;
    case ctOpamp:
        StampOpampTo(m, c);
        break;
    case ctTxLine:
        StampTxLineTo(m, c, f);
        break;
    case ctTwoPortBlock:
        StampTwoPortBlockTo(m, c, dd, f);
        break;
    case ctOnePortBlock:
        StampOnePortBlockTo(m, c, dd, f);
        break;
    case ctTransformer:
    case ctMutual:
        StampCoupledWindingsTo(m, c, f);
        break;
    case ctBipolar:
        StampBipolarTo(m, c, f);
        break;
    case ctVCVS:
        StampVCVSTo(m, c);
        break;
    case ctVCCS:
        StampVCCSTo(m, c);
        break;
    case ctCCVS:
        StampCCVSTo(m, c);
        break;
    case ctCCCS:
        StampCCCSTo(m, c);
        break;
    default: // ground and unknown kinds add nothing
        break;
    }
}

// The templates are defined in this file alone, so this and the plain functions below are what
// other files can call, fixed to the checked full matrix.
void StampPair(TcomplexMatrix& m, int a, int b, const Tcomplex& y)
{
    StampPairTo(m, a, b, y);
}

void StampResistor(TcomplexMatrix& m, const TcomponentRec& c)
{
    StampResistorTo(m, c);
}

void StampCapacitor(TcomplexMatrix& m, const TcomponentRec& c, double f)
{
    StampCapacitorTo(m, c, f);
}

void StampInductor(TcomplexMatrix& m, const TcomponentRec& c, double f)
{
    StampInductorTo(m, c, f);
}

void StampOpamp(TcomplexMatrix& m, const TcomponentRec& c)
{
    StampOpampTo(m, c);
}

void StampTxLine(TcomplexMatrix& m, const TcomponentRec& c, double f)
{
    StampTxLineTo(m, c, f);
}

void StampTwoPortBlock(TcomplexMatrix& m, const TcomponentRec& c, const TDrawData& dd, double f)
{
    StampTwoPortBlockTo(m, c, dd, f);
}

void StampOnePortBlock(TcomplexMatrix& m, const TcomponentRec& c, const TDrawData& dd, double f)
{
    StampOnePortBlockTo(m, c, dd, f);
}

void StampCoupledWindings(TcomplexMatrix& m, const TcomponentRec& c, double f)
{
    StampCoupledWindingsTo(m, c, f);
}

void StampBipolar(TcomplexMatrix& m, const TcomponentRec& c, double f)
{
    StampBipolarTo(m, c, f);
}

void StampVCVS(TcomplexMatrix& m, const TcomponentRec& c)
{
    StampVCVSTo(m, c);
}

void StampVCCS(TcomplexMatrix& m, const TcomponentRec& c)
{
    StampVCCSTo(m, c);
}

void StampCCVS(TcomplexMatrix& m, const TcomponentRec& c)
{
    StampCCVSTo(m, c);
}

void StampCCCS(TcomplexMatrix& m, const TcomponentRec& c)
{
    StampCCCSTo(m, c);
}

void StampComponent(TcomplexMatrix& m, const TcomponentRec& c, const TDrawData& dd, double f)
{
    StampComponentTo(m, c, dd, f);
}

void StampPorts(TcomplexMatrix& m, const TDrawData& dd)
{
    StampPortsTo(m, dd);
}

void StampCircuit(TcomplexMatrix& m, const TDrawData& dd, double f)
{
    for (int i = 1; i <= dd.numcomps; ++i) {
        try {
            StampComponentTo(m, dd.comps[i], dd, f);
        } catch (const FloatFault& e) {
            // Values far out of range (1e300 everywhere) fault here: say which part.
            throw FloatFault(e.Kind(), "in " + ComponentLabel(dd.comps[i], i));
        }
    }
    // Outside the try block, because a port's fault already carries the port's name.
    StampPorts(m, dd);
}

bool StampCircuitEntries(Tcomplex* entries, int count, const int* slots, int n, const TDrawData& dd, double f,
                         int* segments)
{
    // Additions go onto whatever entries holds, so the caller sets the starting values before each
    // point.
    TSlots t{entries, slots, n + 1, segments};
    try {
        for (int i = 1; i <= dd.numcomps; ++i)
            StampComponentTo(t, dd.comps[i], dd, f);
        StampPortsTo(t, dd);
    } catch (const FloatFault&) {
        // The entries then hold a partial sum and must not be solved.
        return false;
    }
    // A sum that stopped being finite stays so; its product with zero is
    // not a number, which stays in any sum.
    double zero = 0;
    for (int k = 0; k < count; ++k)
        zero += entries[k].re * 0.0 + entries[k].im * 0.0;
    // A NaN compares unequal to 0, which makes this false. The test relies on IEEE arithmetic: a
    // build that lets the compiler assume finite values could reduce it to true.
    return zero == 0;
}

bool StampedEntries(const TDrawData& dd, double f, std::vector<std::pair<int, int>>& entries)
{
    entries.clear();
    TMarks t{&entries};
    // The values are worked out and dropped: the flag of a conversion stays
    // as it was, and a fault is left to the stamps themselves.
    const bool flagged = ComplexOverflow;
    bool done = true;
    try {
        for (int i = 1; i <= dd.numcomps; ++i)
            StampComponentTo(t, dd.comps[i], dd, f);
    } catch (const FloatFault&) {
        done = false;
    }
    // The ports are listed even after a fault, but the parts from the faulting one on are
    // incomplete or absent, so a list returned with false must not serve as the full pattern.
    StampPortsTo(t, dd);
    ComplexOverflow = flagged;
    return done;
}

void EvaluateCircuitTolerances(TDrawData& dd, int mode, int secondMode)
{
    // Resistors, capacitors and inductors are evaluated whether or not they have a tolerance,
    // because their stamps read actual without testing TolEn. This must therefore run before the
    // checks and the stamps.
    for (int i = 1; i <= dd.numcomps; ++i) {
        TcomponentRec& c = dd.comps[i];
        switch (c.ctype) {
        case ctResistor:
        case ctCapacitor:
        case ctInductor:
            EvaluateTolerance(c.value[1], mode);
            break;
        case ctTxLine:
            EvaluateTolerance(c.value[1], mode);
            EvaluateTolerance(c.value[3], secondMode);
            break;
        case ctTwoPortBlock:
        case ctOnePortBlock:
            EvaluateTolerance(c.value[2], mode);
            EvaluateTolerance(c.value[3], secondMode);
            break;
        default:
            break;
        }
    }
}
