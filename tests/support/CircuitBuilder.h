// Small circuits for tests, at three levels: parts placed on the 10-unit grid
// the way the editor places them (circuit::), raw records in a heap document
// (SchemaBuilder), and node-numbered records that skip the numbering
// (TestCircuit).
#pragma once

#include "core/Simdeclr.h"
#include "tests/support/TwoPort.h"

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

} // namespace circuit

// A heap document (the record is far too large for the stack) filled with
// raw records: nothing is computed for them.
struct SchemaBuilder
{
    std::unique_ptr<Tschema> doc = std::make_unique<Tschema>();

    SchemaBuilder();
    Tschema& operator*() { return *doc; }
    TDrawData& dd() { return doc->drawdat; }

    TcomponentRec& Comp(int ctype, int x, int y, int crot = 1);
    TshortRec& Wire(int x1, int y1, int x2, int y2);
    void Port1(int x, int y, int crot = 1);
    void Port2(int x, int y, int crot = 1);
    TtextRec& Text(int x, int y, const char* text, const char* size = "8");
    TshapeRec& Line(int x1, int y1, int x2, int y2);
    // An S block of kind 7 or 8 naming the slot, and data in the slot: count
    // rows whose first frequency is f.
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

// Tolerances fixed with mode 0, stamped at f and solved with each connected
// port driven by 1 V behind its own Zo, as a sweep point does.
TwoPortS SolveDrawData(TDrawData& dd, int nodeCount, double f);
