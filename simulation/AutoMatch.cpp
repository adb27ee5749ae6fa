/*
 * Designs two-element matching networks from S-parameters and inserts them in the schematic.
 * BuildAutoMatch picks the ports and their reflections, DesignMatchNetwork turns each reflection
 * into part values, and the results collect in a small plan. The plan is then checked for free
 * component and wire slots and for space on the sheet. Only after that does insertNetwork edit the
 * schematic, so each refusal comes before the first change. The space check replays the shifts of
 * the insertion, so the two must use the same order and distances.
 */
#include "simulation/AutoMatch.h"

#include "platform/MessageBox.h"
#include "simulation/Netlist.h"
#include "simulation/NetlistView.h"
#include "simulation/SimulationRun.h"

#include <cmath>

TAutoMatchOptions AutoMatchOptions;

const char* const kNegativeRootText =
    "Simultaneous conjugate match not possible at this frequency because\nS parameters produce a negative "
    "square root in the solution.\nThis could be because the circuit would be unstable if it were "
    "conjugately matched.";
const char* const kUnrealisticText =
    "Simultaneous conjugate match not possible at this frequency because\nS parameters produce unrealistic "
    "values.";

namespace {

constexpr double TwoPi = 6.283185307179586;
// The room one port's network takes, and the port's move away from the circuit.
constexpr int kShift = 100;
// Tied to the layout: a network reaches 100 from the moved port, and the port's own lead takes 20
// of that, which leaves 80. Changing this, kShift or the offsets in LayoutMatchNetwork alone would
// leave a gap or an overlap at the circuit.
constexpr int kPortMove = 80;
// A reactance below this part of the reference resistance (a susceptance
// below this part of the reference conductance) is no part.
constexpr double kNegligible = 1e-9;

// With a reference of 50 the limit is 5e-8 ohms. With a reference of 0 there is no scale, so only
// an exact 0 counts.
bool negligibleReactance(double x, double r0)
{
    return x == 0 || (r0 > 0 && std::fabs(x) < kNegligible * r0);
}

// Both parts within 0.01 of each other.
bool nearlyEqual(const Tcomplex& a, const Tcomplex& b)
{
    return std::fabs(a.re - b.re) < 0.01 && std::fabs(a.im - b.im) < 0.01;
}

// At most one flag is set, and gamma is filled in only when neither is.
struct TPortRoot
{
    bool negativeRoot = false;
    bool unrealistic = false;
    Tcomplex gamma;
};

// One port's reflection under a simultaneous conjugate match, from its B and C.
TPortRoot conjugateReflection(double b, const Tcomplex& c)
{
    TPortRoot r;
    const double c2 = c.re * c.re + c.im * c.im;
    const double disc = b * b - 4 * c2;
    if (disc < 0) {
        r.negativeRoot = true;
    } else if (c2 == 0) {
        r.unrealistic = true;
    } else {
        // The root's sign follows b so that the two terms subtract, which picks the smaller of two
        // solutions whose magnitudes multiply to 1. With b = 1 and c = 0.4, disc is 0.36 and k =
        // (1 - 0.6) / 0.32 = 1.25, so gamma is 0.5; the other root would give 2.
        const double s = b >= 0 ? 1.0 : -1.0;
        const double k = (b - s * std::sqrt(disc)) / (2 * c2);
        r.gamma = {c.re * k, c.im * k};
    }
    return r;
}

// A divisor of 0: port 1 takes the quotient as 1e20 (false), port 2 divides
// by 1e-20 instead (x set to it).
bool usableDivisor(double& x, bool first)
{
    if (x != 0)
        return true;
    if (first)
        return false;
    // x is the caller's variable, so its later products and quotients use 1e-20 as well.
    x = 1e-20;
    return true;
}

struct TPlannedPort
{
    int port = 0;
    // The direction from the port to its circuit along x: 1 for increasing x, -1 for decreasing.
    int d = 1;
    TMatchNetwork net;
};

TportRec& portOf(TDrawData& d, int k)
{
    return k == 1 ? d.P1 : d.P2;
}

// True unless a shift by dx takes p from the sheet.
bool staysOnSheet(TPoint p, int dx)
{
    // A point already off the sheet does not block the insertion.
    return !OnSheet(p) || OnSheet({p.x + dx, p.y});
}

// Walks the insertion the way it will run: each port's shift moves all that
// exists then, including the networks inserted before it.
bool placementFits(TDrawData& d, const TPlannedPort* plan, int count)
{
    // Only networks with d = 1 push the drawing, 100 each. What exists before the insertion
    // receives the whole total.
    int total = 0;
    for (int i = 0; i < count; ++i)
        total += plan[i].d == 1 ? kShift : 0;
    for (int i = 1; i <= d.numcomps; ++i)
        if (!staysOnSheet(d.comps[i].position, total))
            return false;
    for (int j = 1; j <= d.numshorts; ++j)
        if (!staysOnSheet(d.shorts[j].start, total) || !staysOnSheet(d.shorts[j].finish, total))
            return false;
    int before = 0;
    bool matched[3] = {false, false, false};
    for (int i = 0; i < count; ++i) {
        const TPlannedPort& p = plan[i];
        matched[p.port] = true;
        // The port's own shift is counted before its position is taken, as insertNetwork shifts
        // first. With two ports at d = 1, total is 200; the first network is placed after 100 and
        // is pushed another 100 by the second, which is what later adds.
        before += p.d == 1 ? kShift : 0;
        const TportRec& port = portOf(d, p.port);
        const TPoint at{port.pos.x + before - kPortMove * p.d, port.pos.y};
        const TMatchLayout l = LayoutMatchNetwork(at, p.d, p.net.ShuntPortSide);
        const int later = total - before;
        for (TPoint q : {at, l.Series, l.Shunt, l.Ground, l.Wires[0][0], l.Wires[0][1], l.Wires[1][0],
                         l.Wires[1][1], l.Wires[2][0], l.Wires[2][1]})
            if (!OnSheet({q.x + later, q.y}))
                return false;
    }
    // A port that gets no network of its own is still carried along by the shifts for the other
    // one.
    for (int k = 1; k <= 2; ++k)
        if (!matched[k] && PortPlaced(portOf(d, k)) && !staysOnSheet(portOf(d, k).pos, total))
            return false;
    return true;
}

// Inductors get limits of -5 and 5, other kinds -2 and 2. The actual value is set to the designed
// one after InitTolerance has run.
TtolValue elementValue(int kind, double v)
{
    TtolValue t;
    const double tol = kind == ctInductor ? 5 : 2;
    InitTolerance(t, v, -tol, tol);
    t.actual = v;
    return t;
}

// What one port's network adds to the document.
int partsOf(const TMatchNetwork& n)
{
    // A shunt part counts twice because it brings its ground. This and wiresOf feed the capacity
    // check and must agree with what insertNetwork adds: a full network is 3 parts and 3 wires,
    // one with a wire for its series part 2 parts and 4 wires.
    return (n.SeriesWire ? 0 : 1) + (n.NoShunt ? 0 : 2);
}
int wiresOf(const TMatchNetwork& n)
{
    return 2 + (n.SeriesWire ? 1 : 0) + (n.NoShunt ? 0 : 1);
}

void insertNetwork(Tschema& schema, const TPlannedPort& p, double r0)
{
    TportRec& port = portOf(schema.drawdat, p.port);
    // With d = 1 and a port at x = 200, everything moves to the right by 100 and the port then
    // goes back 80, to 220. The network ends at 320, where the old lead end at 220 has moved. With
    // d = -1 nothing is shifted: the port goes to 280 and the network ends at 180, the old lead
    // end.
    if (p.d == 1)
        ShiftSchematic(schema, kShift, 0);
    port.pos.x -= kPortMove * p.d;
    const TMatchLayout l = LayoutMatchNetwork(port.pos, p.d, p.net.ShuntPortSide);
    const int seriesKind = p.net.LowPass ? ctInductor : ctCapacitor;
    const int shuntKind = p.net.LowPass ? ctCapacitor : ctInductor;
    const TtolValue zero;
    if (!p.net.SeriesWire)
        AddComponent(schema, seriesKind, l.Series.x, l.Series.y, 2, elementValue(seriesKind, p.net.Series),
                     zero, zero, zero, zero);
    if (!p.net.NoShunt)
        AddComponent(schema, shuntKind, l.Shunt.x, l.Shunt.y, 1, elementValue(shuntKind, p.net.Shunt), zero,
                     zero, zero, zero);
    for (int i = 0; i < 3; ++i) {
        // The drop to the shunt part goes with it.
        if (i == 1 && p.net.NoShunt)
            continue;
        AddShortUnique(schema, l.Wires[i][0].x, l.Wires[i][0].y, l.Wires[i][1].x, l.Wires[i][1].y);
    }
    // The series part's wire, between the ends of the wires that would join its pins.
    if (p.net.SeriesWire)
        AddShortUnique(schema, l.Wires[0][1].x, l.Wires[0][1].y, l.Wires[2][0].x, l.Wires[2][0].y);
    if (!p.net.NoShunt)
        AddComponent(schema, ctGround, l.Ground.x, l.Ground.y, 1, zero, zero, zero, zero, zero);
    // The port's reference changes only now, since the design needed the old one to turn the
    // reflection into an impedance.
    port.Zo = r0;
}

void errorBox(const std::string& text)
{
    ShowMessageBox(text, MsgSymbol::Error, MsgButtons::Ok);
}

} // namespace

std::string AlreadyMatchedText(int port)
{
    return "Port " + std::to_string(port) + " is already matched, nothing to do on this port!";
}

std::string PartNotNeededText(int port, const TMatchNetwork& n)
{
    const std::string head = "Port " + std::to_string(port) + ": ";
    const char* series = n.LowPass ? "series inductor" : "series capacitor";
    const char* shunt = n.LowPass ? "shunt capacitor" : "shunt inductor";
    if (n.SeriesWire && n.NoShunt)
        return head + "neither part is needed at this frequency, a wire joins the port to the circuit";
    if (n.SeriesWire)
        return head + "no " + series + " is needed at this frequency, a wire takes its place";
    if (n.NoShunt)
        return head + "no " + shunt + " is needed at this frequency, it is left out";
    return {};
}

// At 1e9 Hz, 50 ohms gives about 3.18e-12 F; InductanceFromReactance gives about 7.96e-9 H for the
// same values.
double CapacitanceFromReactance(double f, double X)
{
    const double d = TwoPi * f * X;
    return d == 0 ? 1e20 : 1 / d;
}

double InductanceFromReactance(double X, double f)
{
    const double d = TwoPi * f;
    return d == 0 ? 1e20 : X / d;
}

void ShiftSchematic(Tschema& schema, int dx, int dy)
{
    TDrawData& d = schema.drawdat;
    for (int i = 1; i <= d.numcomps; ++i) {
        d.comps[i].position.x += dx;
        d.comps[i].position.y += dy;
    }
    for (int j = 1; j <= d.numshorts; ++j) {
        TshortRec& w = d.shorts[j];
        w.start = {w.start.x + dx, w.start.y + dy};
        w.finish = {w.finish.x + dx, w.finish.y + dy};
    }
    for (TportRec* p : {&d.P1, &d.P2}) {
        if (PortPlaced(*p))
            p->pos = {p->pos.x + dx, p->pos.y + dy};
    }
}

TConjugateMatch ConjugateMatch(const Tcomplex& s11, const Tcomplex& s21, const Tcomplex& s12,
                               const Tcomplex& s22)
{
    // The determinant of the S-matrix. Both ports use the same formulas with s11 and s22
    // exchanged, and a failure at either one marks the whole result, so the gammas may be used
    // only when both flags are false.
    const Tcomplex delta = CSub(CMul(s11, s22), CMul(s12, s21));
    const double a11 = CAbs(s11) * CAbs(s11);
    const double a22 = CAbs(s22) * CAbs(s22);
    const double ad = CAbs(delta) * CAbs(delta);
    const TPortRoot in = conjugateReflection(1 + a11 - a22 - ad, CSub(s11, CMul(delta, Conjugate(s22))));
    const TPortRoot out = conjugateReflection(1 - a11 + a22 - ad, CSub(s22, CMul(delta, Conjugate(s11))));
    TConjugateMatch m;
    m.NegativeRoot = in.negativeRoot || out.negativeRoot;
    m.Unrealistic = in.unrealistic || out.unrealistic;
    m.Gamma1 = in.gamma;
    m.Gamma2 = out.gamma;
    return m;
}

TMatchNetwork DesignMatchNetwork(int port, const Tcomplex& gamma, double zo, double r0, double f,
                                 bool lowPass)
{
    TMatchNetwork n;
    n.LowPass = lowPass;
    const bool first = port == 1;
    const Tcomplex one{1, 0};
    const Tcomplex below = CSub(one, gamma);
    // Converts the reflection to the impedance seen at the port. A reflection of exactly 1, an
    // open circuit, would divide by 0 and takes 1e20 for both parts instead.
    const Tcomplex ratio = CAbs(below) == 0 ? Tcomplex{1e20, 1e20} : CDiv(CAdd(one, gamma), below);
    const Tcomplex z{zo * ratio.re, zo * ratio.im};
    double R = z.re;
    const double X = z.im;

    // Low resistance: the shunt part lowers r0 to R and the series part cancels the reactance that
    // remains. For R = 10, X = 0 and r0 = 50, Q is 2, Xs 20 and Xp 25. The load's own X is
    // absorbed in the series part: with X = 5 a low-pass inductor supplies only 15, a high-pass
    // capacitor 25.
    if (R < r0) {
        n.ShuntPortSide = true;
        double Q = usableDivisor(R, first) ? std::sqrt(std::fabs((r0 - R) / R)) : 1e20;
        const double Xs = Q * R;
        const double Xp = usableDivisor(Q, first) ? r0 / Q : 1e20;
        n.SeriesWire = negligibleReactance(lowPass ? Xs - X : Xs + X, r0);
        // A susceptance 1 / Xp below 1e-9 / r0.
        n.NoShunt = r0 > 0 && r0 < kNegligible * std::fabs(Xp);
        if (lowPass) {
            n.Series = InductanceFromReactance(Xs - X, f);
            n.Shunt = CapacitanceFromReactance(f, Xp);
        } else {
            n.Series = CapacitanceFromReactance(f, Xs + X);
            n.Shunt = InductanceFromReactance(Xp, f);
        }
    } else {
        n.ShuntPortSide = false;
        // High resistance: the load is taken as a conductance and a susceptance in parallel, so
        // that the shunt part on the circuit side can absorb B. For z = 250 and r0 = 50, Rp is
        // 250, Q is 2, Xp 125 and Xs 100.
        const Tcomplex y = CDiv(one, z);
        double G = y.re;
        const double B = y.im;
        double Q;
        double Xp;
        // Only port 1 enters here; for port 2 a G of 0 has become 1e-20 and Rp is 1e20. The early
        // return below leaves Formed false, which the caller reports as a refusal.
        if (!usableDivisor(G, first)) {
            Q = 1e20;
            Xp = 1e20;
        } else {
            const double Rp = 1 / G;
            if (r0 == 0) {
                // Port 2 has no rule for a reference of 0: no network.
                if (!first)
                    return n;
                Q = 1e20;
            } else {
                Q = std::sqrt(std::fabs((Rp - r0) / r0));
            }
            Xp = usableDivisor(Q, first) ? Rp / Q : 1e20;
        }
        const double Xs = Q * r0;
        if (Xp == 0)
            Xp = 1e-20;
        // The shunt susceptance that leaves the load's over: none when it cancels.
        const double shuntB = lowPass ? 1 / Xp - B : 1 / Xp + B;
        n.SeriesWire = negligibleReactance(Xs, r0);
        n.NoShunt = shuntB == 0 || (r0 > 0 && std::fabs(shuntB) * r0 < kNegligible);
        if (lowPass) {
            n.Series = InductanceFromReactance(Xs, f);
            // An exact 0 has no reactance to convert, and NoShunt is already set, so the 0 stored
            // here is not used for a part.
            n.Shunt = shuntB == 0 ? 0 : CapacitanceFromReactance(f, 1 / shuntB);
        } else {
            n.Series = CapacitanceFromReactance(f, Xs);
            n.Shunt = shuntB == 0 ? 0 : InductanceFromReactance(1 / shuntB, f);
        }
    }
    // Only parts that will be inserted need a finite value; one replaced by a wire or left out
    // cannot cause a refusal.
    n.Formed = (n.SeriesWire || std::isfinite(n.Series)) && (n.NoShunt || std::isfinite(n.Shunt));
    return n;
}

TMatchLayout LayoutMatchNetwork(TPoint port, int d, bool shuntPortSide)
{
    const int x0 = port.x;
    const int y0 = port.y;
    // The shunt branch meets the middle of a wire: at 30 within the first, which runs from 20 to
    // 40, or at 90 within the last, from 80 to 100. The series part fills the gap from 40 to 80.
    // With d = -1 the x offsets are mirrored, while the shunt still hangs towards increasing y.
    const int xs = x0 + (shuntPortSide ? 30 : 90) * d;
    TMatchLayout l;
    l.Series = {x0 + 60 * d, y0};
    l.Shunt = {xs, y0 + 60};
    l.Ground = {xs, y0 + 90};
    l.Wires[0][0] = {x0 + 20 * d, y0};
    l.Wires[0][1] = {x0 + 40 * d, y0};
    l.Wires[1][0] = {xs, y0};
    l.Wires[1][1] = {xs, y0 + 40};
    l.Wires[2][0] = {x0 + 80 * d, y0};
    l.Wires[2][1] = {x0 + 100 * d, y0};
    return l;
}

bool BuildAutoMatch(Tschema& schema, int& matchMode, double f, const TAutoMatchOptions& options,
                    const Tcomplex& s11, const Tcomplex& s21, const Tcomplex& s12, const Tcomplex& s22)
{
    TDrawData& d = schema.drawdat;
    // The run solved only the connected sides; a simultaneous match needs both.
    const bool both = PortConnected(d.P1) && PortConnected(d.P2);
    const bool simultaneous = matchMode == 3 && both;
    // If S11 is within 0.01 of S22 or of its negative in both parts, port 1 alone is matched, to
    // its plain S11. The change is made in the caller's variable and outlasts this call.
    if (simultaneous && (nearlyEqual(s11, s22) || nearlyEqual(s11, Tcomplex{-s22.re, -s22.im})))
        matchMode = 1;

    Tcomplex gamma[3] = {{}, s11, s22};
    // Mode 3 with one side connected still matches that side, using its own S11 or S22 rather than
    // a simultaneous solution.
    const bool want[3] = {false, (matchMode == 1 || matchMode == 3) && PortConnected(d.P1),
                          (matchMode == 2 || matchMode == 3) && PortConnected(d.P2)};
    if (matchMode == 3 && both) {
        const TConjugateMatch m = ConjugateMatch(s11, s21, s12, s22);
        if (m.NegativeRoot) {
            // The box can only be confirmed: every answer stops.
            errorBox(kNegativeRootText);
            return false;
        }
        if (m.Unrealistic) {
            errorBox(kUnrealisticText);
            return false;
        }
        gamma[1] = m.Gamma1;
        gamma[2] = m.Gamma2;
    }

    // Every value first: a refusal leaves the document as it was.
    TPlannedPort plan[2];
    int count = 0;
    for (int k = 1; k <= 2; ++k) {
        if (!want[k])
            continue;
        // Such a port is passed over with a notice, and the other one can still get its network.
        if (CAbs(gamma[k]) < 0.001) {
            ShowMessage(AlreadyMatchedText(k));
            continue;
        }
        const TportRec& port = portOf(d, k);
        TPlannedPort& p = plan[count];
        p.port = k;
        // crot reads in opposite senses for the two ports: 1 gives d = 1 at port 1 but -1 at port
        // 2.
        p.d = port.crot == (k == 1 ? 1 : 2) ? 1 : -1;
        p.net = DesignMatchNetwork(k, gamma[k], port.Zo, options.R0[k], f, options.LowPass[k]);
        if (!p.net.Formed) {
            errorBox("Port " + std::to_string(k) + ": no match network can be formed at this frequency");
            return false;
        }
        // Counted only once formed, so the plan has no gaps: if port 2 alone is matched, it sits
        // at index 0.
        ++count;
    }
    if (count == 0)
        return false;
    int parts = 0;
    int wires = 0;
    for (int i = 0; i < count; ++i) {
        parts += partsOf(plan[i].net);
        wires += wiresOf(plan[i].net);
    }
    // Both networks are counted together, so that the second cannot run out of room after the
    // first is in.
    if (d.numcomps + parts > MaxComps || d.numshorts + wires > MaxShorts) {
        errorBox("No room for the match network: a schematic holds at most 1000 components and 1000 wires");
        return false;
    }
    if (!placementFits(d, plan, count)) {
        errorBox("No room for the match network: it would reach beyond the edge of the sheet");
        return false;
    }
    // Plan order matters: a second shift also moves the first network, just as placementFits
    // assumed.
    for (int i = 0; i < count; ++i)
        insertNetwork(schema, plan[i], options.R0[plan[i].port]);
    for (int i = 0; i < count; ++i)
        if (plan[i].net.SeriesWire || plan[i].net.NoShunt)
            ShowMessage(PartNotNeededText(plan[i].port, plan[i].net));
    return true;
}

void BuildAutoMatch(const Tcomplex& s11, const Tcomplex& s21, const Tcomplex& s12, const Tcomplex& s22)
{
    // MatchMode goes in by reference, so a fall back to mode 1 stays in the global.
    BuildAutoMatch(TheSchema, MatchMode, MatchFrequency, AutoMatchOptions, s11, s21, s12, s22);
}
