/*
 * Turns the lead ends and node numbers that tests think in into the records of a document. The
 * circuit functions work out part centres on the grid and place them through AddComponent,
 * normally after Reset, while SchemaBuilder and TestCircuit fill the next free record directly.
 * TestCircuit::solve hands its records to SolveDrawData, which stamps them into a matrix and turns
 * the node voltages into S-parameters.
 */
#include "tests/support/CircuitBuilder.h"

#include "simulation/Stamps.h"

#include <cmath>

namespace circuit {

void Reset(Tschema& s)
{
    NewSchema(s);
    ClearDrawData(s);
    // Both ports sit at (-100, -100), away from the parts, until Port1 or Port2 replaces the
    // record.
    s.drawdat.P1 = TportRec{{-100, -100}, {0, 0}, 50.0, false, 1};
    s.drawdat.P2 = TportRec{{-100, -100}, {0, 0}, 50.0, false, 1};
    s.plotformat = 1;
    s.Xax = TXaxisRec{1e6, 1e9, 10, false, 1};
    s.Y1ax = TYaxisRec{-40, 10, 2, 0};
    s.Y2ax = TYaxisRec{-40, 10, 1, 0};
    s.polarmeaswhat = 1;
}

void Port1(Tschema& s, int x, int y, double zo)
{
    // The centre lies 20 left of the lead end; Port2 mirrors this with 20 to the right, so both
    // leads point into the circuit.
    s.drawdat.P1 = TportRec{{x - 20, y}, {0, 0}, zo, false, 1};
}

void Port2(Tschema& s, int x, int y, double zo)
{
    s.drawdat.P2 = TportRec{{x + 20, y}, {0, 0}, zo, false, 1};
}

void Series(Tschema& s, int kind, int x, int y, const TtolValue& v1, const TtolValue& v2, const TtolValue& v3)
{
    // Rotation 2 lays the part flat with its centre halfway: from x = 100 it is centred at 120 and
    // ends at 140, where the next part can start.
    AddComponent(s, kind, x + 20, y, 2, v1, v2, v3, Val(0), Val(0));
}

void Ground(Tschema& s, int x, int y)
{
    AddComponent(s, ctGround, x, y + 10, 1, Val(0), Val(0), Val(0), Val(0), Val(0));
}

void Shunt(Tschema& s, int kind, int x, int y, const TtolValue& v1, const TtolValue& v2, const TtolValue& v3)
{
    AddComponent(s, kind, x, y + 20, 1, v1, v2, v3, Val(0), Val(0));
    // The part's lower pin is at y + 40, and Ground puts its symbol 10 further down so that its
    // pin meets that point.
    Ground(s, x, y + 40);
}

void SeriesLine(Tschema& s, int x, int y, double zo, double v, double len)
{
    Series(s, ctTxLine, x, y, Val(zo), Val(v), Val(len));
}

void TransconductanceStage(Tschema& s, int x, int y, double g)
{
    AddComponent(s, ctVCCS, x + 20, y + 20, 1, Val(g), Val(0), Val(0), Val(0), Val(0));
    Ground(s, x, y + 40);
    Ground(s, x + 40, y + 40);
}

// Nodes are 40 apart. With nodes = 3 they lie at x = 100, 140 and 180, giving three capacitors,
// two inductors and port 2 at 180.
void Ladder(Tschema& s, int nodes, double l, double c)
{
    const int y = 100;
    Port1(s, 100, y);
    for (int k = 0; k < nodes; ++k) {
        const int x = 100 + 40 * k;
        Shunt(s, ctCapacitor, x, y, Val(c));
        if (k + 1 < nodes)
            Series(s, ctInductor, x, y, Val(l));
    }
    Port2(s, 100 + 40 * (nodes - 1), y);
}

void LowPass7(Tschema& s, const double (&g)[7])
{
    const int y = 100;
    int x = 100;
    Port1(s, x, y);
    for (int k = 0; k < 7; ++k) {
        if (k % 2 == 0) {
            Shunt(s, ctCapacitor, x, y, Val(g[k]));
        } else {
            Series(s, ctInductor, x, y, Val(g[k]));
            // Only an inductor moves on to the next node, so the capacitors g[0], g[2], g[4] and
            // g[6] stand at x = 100, 140, 180 and 220.
            x += 40;
        }
    }
    Port2(s, x, y);
}

} // namespace circuit

SchemaBuilder::SchemaBuilder()
{
    NewSchema(*doc);
    doc->drawdat.P1.crot = 1;
    doc->drawdat.P2.crot = 1;
}

TcomponentRec& SchemaBuilder::Comp(int ctype, int x, int y, int crot)
{
    TDrawData& d = doc->drawdat;
    // Records are counted from 1, so the count is raised first and then serves as the index of the
    // new one.
    ++d.numcomps;
    TcomponentRec& c = d.comps[d.numcomps];
    c = TcomponentRec{};
    c.ctype = ctype;
    c.crot = crot;
    c.position = {x, y};
    return c;
}

TshortRec& SchemaBuilder::Wire(int x1, int y1, int x2, int y2)
{
    TDrawData& d = doc->drawdat;
    ++d.numshorts;
    d.shorts[d.numshorts] = TshortRec{false, false, {x1, y1}, {x2, y2}};
    return d.shorts[d.numshorts];
}

void SchemaBuilder::Port1(int x, int y, int crot)
{
    doc->drawdat.P1.pos = {x, y};
    doc->drawdat.P1.crot = crot;
}

void SchemaBuilder::Port2(int x, int y, int crot)
{
    doc->drawdat.P2.pos = {x, y};
    doc->drawdat.P2.crot = crot;
}

TtextRec& SchemaBuilder::Text(int x, int y, const char* text, const char* size)
{
    TDrawData& d = doc->drawdat;
    TtextRec& t = d.texts[++d.numtexts];
    t = TtextRec{};
    t.pos = {x, y};
    t.text = text;
    t.size = size;
    return t;
}

TshapeRec& SchemaBuilder::Line(int x1, int y1, int x2, int y2)
{
    TDrawData& d = doc->drawdat;
    d.shapes[++d.numshapes] = TshapeRec{1, false, {x1, y1}, {x2, y2}};
    return d.shapes[d.numshapes];
}

TcomponentRec& SchemaBuilder::Block(int ctype, int x, int y, int slot)
{
    TcomponentRec& c = Comp(ctype, x, y);
    c.value[1].nom = slot;
    return c;
}

void SchemaBuilder::Data(int ctype, int slot, const char* name, int count, double f)
{
    TDrawData& d = doc->drawdat;
    // A generic lambda, since the two kinds of data set are different types. With count = 3 and f
    // = 1e6 the frequencies are 1, 2 and 3 MHz; the other columns are left as they were.
    auto fill = [&](auto& set) {
        set.name = name;
        set.rows[1][1] = count;
        for (int r = 1; r <= count; ++r)
            set.rows[r][0] = f * r;
    };
    if (ctype == ctTwoPortBlock)
        fill(d.twoportsets[slot]);
    else
        fill(d.oneportsets[slot]);
}

TestCircuit::TestCircuit(int nodeCount) : dd_(std::make_unique<TDrawData>()), nodes_(nodeCount)
{
    dd_->P1.node = TPoint{0, 0}; // not connected until port() says so
    dd_->P2.node = TPoint{0, 0};
}

TcomponentRec& TestCircuit::add(int kind, std::initializer_list<int> pins)
{
    TcomponentRec& c = dd_->comps[++dd_->numcomps];
    c = TcomponentRec{};
    c.ctype = kind;
    c.crot = 1;
    // nodes[0].x is the number of pins, and -1 in y marks a pin that already has its node number:
    // pins {1, 0} become (2, 0), (1, -1), (0, -1).
    c.nodes[0] = TPoint{static_cast<int>(pins.size()), 0};
    int k = 1;
    for (int p : pins)
        c.nodes[k++] = TPoint{p, -1};
    return c;
}

void TestCircuit::port(int k, int node, double zo)
{
    TportRec& p = k == 1 ? dd_->P1 : dd_->P2;
    p.node = TPoint{node, -1};
    p.Zo = zo;
}

TwoPortS TestCircuit::solve(double f)
{
    return SolveDrawData(*dd_, nodes_, f);
}

// The bipolar record uses mintol and maxtol for model parameters, so they are not limits around
// nom here.
void SetBipolarValues(TcomponentRec& q, const BipolarModel& m)
{
    q.value[1].nom = m.beta;
    q.value[2].nom = m.re;
    q.value[2].mintol = m.rbb;
    q.value[2].maxtol = m.ro;
    q.value[3].nom = m.cbe;
    q.value[3].mintol = m.ccb;
    q.value[3].maxtol = m.tau;
    q.value[4].nom = m.lb;
    q.value[4].mintol = m.fbeta;
    q.value[4].maxtol = m.le;
}

TwoPortS SolveDrawData(TDrawData& dd, int nodes, double f)
{
    EvaluateCircuitTolerances(dd, 0, 0);
    auto m = std::make_unique<TcomplexMatrix>();
    ClearSimMatrix(*m, nodes);
    StampCircuit(*m, dd, f);
    const bool c1 = dd.P1.node.y == -1, c2 = dd.P2.node.y == -1;
    const int p1 = dd.P1.node.x, p2 = dd.P2.node.x;
    const double zo1 = dd.P1.Zo, zo2 = dd.P2.Zo;
    TcomplexVector fw{}, rv{};
    // 1 V behind Zo is entered as its equivalent, a current of 1/Zo into the port's node. fw
    // drives port 1 and rv port 2.
    if (c1)
        fw[p1] = Tcomplex{1 / zo1, 0};
    if (c2)
        rv[p2] = Tcomplex{1 / zo2, 0};
    TwoPortS s{};
    // The solve replaces both drives with node voltages; if it fails, all four parameters are
    // returned as 0.
    if (!LUSolveTwo(*m, nodes, fw, rv))
        return s;
    auto v = [](const Tcomplex& t) { return Cx(t.re, t.im); };
    if (c1) {
        // A matched port sees half the 1 V, so 2 * (0.5 - 0.5) = 0; an open one sees 1 V and gives
        // 1, a short 0 V and gives -1.
        s.s11 = 2.0 * (v(fw[p1]) - 0.5);
        // The root corrects for unequal port impedances: 50 into 200 ohms scales by 0.5, and s12
        // uses the inverse, 2.
        if (c2)
            s.s21 = 2.0 * v(fw[p2]) * std::sqrt(zo1 / zo2);
    }
    if (c2) {
        s.s22 = 2.0 * (v(rv[p2]) - 0.5);
        if (c1)
            s.s12 = 2.0 * v(rv[p1]) * std::sqrt(zo2 / zo1);
    }
    return s;
}
