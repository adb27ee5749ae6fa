// Small circuits for tests, at three levels: parts placed on the 10-unit grid
// the way the editor places them (circuit::), raw records in a heap document
// (SchemaBuilder), and node-numbered records that skip the numbering
// (TestCircuit).
#pragma once

#include "core/Connections.h"
#include "core/Simdeclr.h"
#include "tests/support/TwoPort.h"

#include "simulation/Stamps.h"
#include <cmath>
#include <initializer_list>
#include <memory>

namespace circuit {

inline TtolValue Val(double nom)
{
    TtolValue v;
    v.nom = nom;
    v.actual = nom;
    return v;
}

inline TtolValue Tol(double nom, double mintol, double maxtol, bool en, bool pct)
{
    TtolValue v{};
    v.nom = nom;
    v.mintol = mintol;
    v.maxtol = maxtol;
    v.TolEn = en;
    v.TolPercent = pct;
    return v;
}

// An empty document with both ports unplaced and a plain sweep.
void Reset(Tschema& s);

// Port 1 whose lead ends at (x, y); port 2 likewise.
void Port1(Tschema& s, int x, int y, double zo = 50.0);
void Port2(Tschema& s, int x, int y, double zo = 50.0);

// A horizontal two-terminal part from (x, y) to (x + 40, y).
void Series(Tschema& s, int kind, int x, int y, const TtolValue& v1, const TtolValue& v2 = Val(0),
            const TtolValue& v3 = Val(0));
void Ground(Tschema& s, int x, int y);
// A vertical two-terminal part from (x, y) down to a ground symbol.
void Shunt(Tschema& s, int kind, int x, int y, const TtolValue& v1, const TtolValue& v2 = Val(0),
           const TtolValue& v3 = Val(0));
// A transmission line of impedance zo, velocity v and length len in series.
void SeriesLine(Tschema& s, int x, int y, double zo, double v, double len);
// A VCCS sensing (x, y) against ground and driving (x + 40, y) to ground.
void TransconductanceStage(Tschema& s, int x, int y, double g);
// A ladder between the ports: a series inductor between neighbouring nodes
// and a shunt capacitor at every node.
void Ladder(Tschema& s, int nodes, double l, double c);
// A 7-pole LC low-pass between the ports: shunt C, series L, ... shunt C.
void LowPass7(Tschema& s, const double (&g)[7]);
// A series -25 ohms and a series capacitor of 100 ohms at 1 MHz, swept from
// 1 to 2 MHz with S11 shown: the stability circle is the r = 1/2 circle,
// unstable outside it, and the capacitor moves S11 along it.
void NegativeSeriesResistance(Tschema& s);
// An S-parameter block (ctTwoPortBlock or ctOnePortBlock) reading the slot,
// at (300, 210): a two-port between port 1 and port 2 with its common pin
// grounded, a one-port from port 1 to ground.
void BlockOnPorts(Tschema& s, int ctype, int slot);

} // namespace circuit

// A heap document (the record is far too large for the stack) filled with
// raw records: nothing is computed for them.
struct SchemaBuilder
{
    std::unique_ptr<Tschema> doc;
    // Set when the builder adds to a document of the program (TheSchema) as it stands.
    Tschema* target = nullptr;

    SchemaBuilder();
    explicit SchemaBuilder(Tschema& into) : target(&into) {}
    Tschema& operator*() { return target ? *target : *doc; }
    TDrawData& dd() { return (**this).drawdat; }

    TcomponentRec& Comp(int ctype, int x, int y, int crot = 1);
    TshortRec& Wire(int x1, int y1, int x2, int y2);
    void Port1(int x, int y, int crot = 1);
    void Port2(int x, int y, int crot = 1);
    TtextRec& Text(int x, int y, const char* text, const char* size = "8");
    TshapeRec& Line(int x1, int y1, int x2, int y2);
    // An S block (ctTwoPortBlock or ctOnePortBlock) naming the slot, and data
    // in the slot: count rows whose first frequency is f.
    TcomponentRec& Block(int ctype, int x, int y, int slot);
    void Data(int ctype, int slot, const char* name, int count, double f = 1e6);
};

// Components wired by node number (0 ground), solved the way a sweep point is.
class TestCircuit
{
public:
    explicit TestCircuit(int nodeCount);
    TDrawData& data() { return *dd_; }
    int nodeCount() const { return nodes_; }
    // Values come zero with tolerances off.
    TcomponentRec& add(int kind, std::initializer_list<int> pins);
    void port(int k, int node, double zo = 50);
    TwoPortS solve(double f);

private:
    std::unique_ptr<TDrawData> dd_;
    int nodes_;
};

// A bipolar transistor's values by their meaning, and where its record keeps them.
struct BipolarModel
{
    double beta, re, rbb, ro, cbe, ccb, tau, lb, fbeta, le;
};
void SetBipolarValues(TcomponentRec& q, const BipolarModel& m);

// Tolerances fixed at TolModeNominal, stamped at f and solved with each
// connected port driven by 1 V behind its own Zo, as a sweep point does.
TwoPortS SolveDrawData(TDrawData& dd, int nodeCount, double f);

namespace circuit {

inline void Reset(Tschema& s)
{
    NewSchema(s);
    ClearDrawData(s);
    s.drawdat.P1 = TportRec{{-100, -100}, {0, 0}, 50.0, false, 1};
    s.drawdat.P2 = TportRec{{-100, -100}, {0, 0}, 50.0, false, 1};
    s.plotformat = pfRectangular;
    s.Xax = TXaxisRec{1e6, 1e9, 10, false, fmLinear};
    s.Y1ax = TYaxisRec{-40, 10, mwS21, ttVoltageDb};
    s.Y2ax = TYaxisRec{-40, 10, mwS11, ttVoltageDb};
    s.polarmeaswhat = mwS11;
}

inline void Port1(Tschema& s, int x, int y, double zo)
{
    s.drawdat.P1 = TportRec{{x - 20, y}, {0, 0}, zo, false, 1};
}

inline void Port2(Tschema& s, int x, int y, double zo)
{
    s.drawdat.P2 = TportRec{{x + 20, y}, {0, 0}, zo, false, 1};
}

inline void Series(Tschema& s, int kind, int x, int y, const TtolValue& v1, const TtolValue& v2,
                   const TtolValue& v3)
{
    AddComponent(s, kind, x + 20, y, 2, v1, v2, v3, Val(0), Val(0));
}

inline void Ground(Tschema& s, int x, int y)
{
    AddComponent(s, ctGround, x, y + 10, 1, Val(0), Val(0), Val(0), Val(0), Val(0));
}

inline void Shunt(Tschema& s, int kind, int x, int y, const TtolValue& v1, const TtolValue& v2,
                  const TtolValue& v3)
{
    AddComponent(s, kind, x, y + 20, 1, v1, v2, v3, Val(0), Val(0));
    Ground(s, x, y + 40);
}

inline void SeriesLine(Tschema& s, int x, int y, double zo, double v, double len)
{
    Series(s, ctTxLine, x, y, Val(zo), Val(v), Val(len));
}

inline void TransconductanceStage(Tschema& s, int x, int y, double g)
{
    AddComponent(s, ctVCCS, x + 20, y + 20, 1, Val(g), Val(0), Val(0), Val(0), Val(0));
    Ground(s, x, y + 40);
    Ground(s, x + 40, y + 40);
}

inline void Ladder(Tschema& s, int nodes, double l, double c)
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

inline void LowPass7(Tschema& s, const double (&g)[7])
{
    const int y = 100;
    int x = 100;
    Port1(s, x, y);
    for (int k = 0; k < 7; ++k) {
        if (k % 2 == 0) {
            Shunt(s, ctCapacitor, x, y, Val(g[k]));
        } else {
            Series(s, ctInductor, x, y, Val(g[k]));
            x += 40;
        }
    }
    Port2(s, x, y);
}

// The same S-parameters at 90 and 110 MHz in two-port data slot 1.
inline void FlatTwoPort(Tschema& s, const char* name, Cx s11, Cx s21, Cx s12, Cx s22)
{
    T2pdatarray& set = s.drawdat.twoportsets[1];
    set.name = name;
    const Cx sp[4] = {s11, s21, s12, s22};
    for (int r = 1; r <= 2; ++r) {
        set.rows[r][0] = r == 1 ? 90e6 : 110e6;
        for (int k = 0; k < 4; ++k) {
            set.rows[r][2 + 2 * k] = std::abs(sp[k]);
            set.rows[r][3 + 2 * k] = std::arg(sp[k]);
        }
    }
    set.rows[1][1] = 2;
}

inline void NegativeSeriesResistance(Tschema& s)
{
    Reset(s);
    s.Xax = TXaxisRec{1e6, 2e6, 10, false, fmLinear};
    s.polarmeaswhat = mwS11;
    Port1(s, 100, 100);
    Series(s, ctResistor, 100, 100, Val(-25));
    Series(s, ctCapacitor, 140, 100, Val(1 / (2 * M_PI * 1e6 * 100)));
    Port2(s, 180, 100);
}

inline void BlockOnPorts(Tschema& s, int ctype, int slot)
{
    AddComponent(s, ctype, 300, 210, 1, Val(slot), Val(1), Val(1), Val(0), Val(0));
    TcomponentRec block = s.drawdat.comps[s.drawdat.numcomps];
    ComputeComponentPins(block);
    const TnodeList& pin = block.nodes;
    Port1(s, pin[1].x, pin[1].y);
    if (ctype == ctTwoPortBlock) {
        Port2(s, pin[2].x, pin[2].y);
        Ground(s, pin[3].x, pin[3].y);
    } else {
        Ground(s, pin[2].x, pin[2].y);
    }
}

} // namespace circuit

inline SchemaBuilder::SchemaBuilder() : doc(std::make_unique<Tschema>())
{
    NewSchema(*doc);
    doc->drawdat.P1.crot = 1;
    doc->drawdat.P2.crot = 1;
}

inline TcomponentRec& SchemaBuilder::Comp(int ctype, int x, int y, int crot)
{
    TDrawData& d = dd();
    ++d.numcomps;
    TcomponentRec& c = d.comps[d.numcomps];
    c = TcomponentRec{};
    c.ctype = ctype;
    c.crot = crot;
    c.position = {x, y};
    return c;
}

inline TshortRec& SchemaBuilder::Wire(int x1, int y1, int x2, int y2)
{
    TDrawData& d = dd();
    ++d.numshorts;
    d.shorts[d.numshorts] = TshortRec{false, false, {x1, y1}, {x2, y2}};
    return d.shorts[d.numshorts];
}

inline void SchemaBuilder::Port1(int x, int y, int crot)
{
    dd().P1.pos = {x, y};
    dd().P1.crot = crot;
}

inline void SchemaBuilder::Port2(int x, int y, int crot)
{
    dd().P2.pos = {x, y};
    dd().P2.crot = crot;
}

inline TtextRec& SchemaBuilder::Text(int x, int y, const char* text, const char* size)
{
    TDrawData& d = dd();
    TtextRec& t = d.texts[++d.numtexts];
    t = TtextRec{};
    t.pos = {x, y};
    t.text = text;
    t.size = size;
    return t;
}

inline TshapeRec& SchemaBuilder::Line(int x1, int y1, int x2, int y2)
{
    TDrawData& d = dd();
    d.shapes[++d.numshapes] = TshapeRec{1, false, {x1, y1}, {x2, y2}};
    return d.shapes[d.numshapes];
}

inline TcomponentRec& SchemaBuilder::Block(int ctype, int x, int y, int slot)
{
    TcomponentRec& c = Comp(ctype, x, y);
    c.value[1].nom = slot;
    return c;
}

inline void SchemaBuilder::Data(int ctype, int slot, const char* name, int count, double f)
{
    TDrawData& d = dd();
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

inline TestCircuit::TestCircuit(int nodeCount) : dd_(std::make_unique<TDrawData>()), nodes_(nodeCount)
{
    dd_->P1.node = TPoint{0, 0}; // not connected until port() says so
    dd_->P2.node = TPoint{0, 0};
}

inline TcomponentRec& TestCircuit::add(int kind, std::initializer_list<int> pins)
{
    TcomponentRec& c = dd_->comps[++dd_->numcomps];
    c = TcomponentRec{};
    c.ctype = kind;
    c.crot = 1;
    c.nodes[0] = TPoint{static_cast<int>(pins.size()), 0};
    int k = 1;
    for (int p : pins)
        c.nodes[k++] = TPoint{p, -1};
    return c;
}

inline void TestCircuit::port(int k, int node, double zo)
{
    TportRec& p = k == 1 ? dd_->P1 : dd_->P2;
    p.node = TPoint{node, -1};
    p.Zo = zo;
}

inline TwoPortS TestCircuit::solve(double f)
{
    return SolveDrawData(*dd_, nodes_, f);
}

inline void SetBipolarValues(TcomponentRec& q, const BipolarModel& m)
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

inline TwoPortS SolveDrawData(TDrawData& dd, int nodes, double f)
{
    EvaluateCircuitTolerances(dd, TolModeNominal, TolModeNominal);
    auto m = std::make_unique<TcomplexMatrix>();
    ClearSimMatrix(*m, nodes);
    StampCircuit(*m, dd, f);
    const bool c1 = dd.P1.node.y == -1, c2 = dd.P2.node.y == -1;
    const int p1 = dd.P1.node.x, p2 = dd.P2.node.x;
    const double zo1 = dd.P1.Zo, zo2 = dd.P2.Zo;
    TcomplexVector fw{}, rv{};
    if (c1)
        fw[p1] = Tcomplex{1 / zo1, 0};
    if (c2)
        rv[p2] = Tcomplex{1 / zo2, 0};
    TwoPortS s{};
    if (!LUSolveTwo(*m, nodes, fw, rv))
        return s;
    auto v = [](const Tcomplex& t) { return Cx(t.re, t.im); };
    if (c1) {
        s.s11 = 2.0 * (v(fw[p1]) - 0.5);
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
