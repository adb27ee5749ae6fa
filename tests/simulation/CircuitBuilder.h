#pragma once

// Small circuits drawn into TheSchema on the 10-unit grid, the way the
// editor places them: two-terminal parts span 40 units, port leads 20.

#include "core/Simdeclr.h"

namespace circuit {

inline TtolValue Val(double nom)
{
    TtolValue v;
    v.nom = nom;
    v.actual = nom;
    return v;
}

// An empty document with both ports unplaced and a plain sweep.
inline void Reset(Tschema& s)
{
    NewSchema(s);
    ClearDrawData(s);
    s.drawdat.P1 = TportRec{{-100, -100}, {0, 0}, 50.0, false, 1};
    s.drawdat.P2 = TportRec{{-100, -100}, {0, 0}, 50.0, false, 1};
    s.plotformat = 1;
    s.Xax = TXaxisRec{1e6, 1e9, 10, false, 1};
    s.Y1ax = TYaxisRec{-40, 10, 2, 0};
    s.Y2ax = TYaxisRec{-40, 10, 1, 0};
    s.polarmeaswhat = 1;
}

// Port 1 whose lead ends at (x, y).
inline void Port1(Tschema& s, int x, int y, double zo = 50.0)
{
    s.drawdat.P1 = TportRec{{x - 20, y}, {0, 0}, zo, false, 1};
}

// Port 2 whose lead ends at (x, y).
inline void Port2(Tschema& s, int x, int y, double zo = 50.0)
{
    s.drawdat.P2 = TportRec{{x + 20, y}, {0, 0}, zo, false, 1};
}

// A horizontal two-terminal part from (x, y) to (x + 40, y).
inline void Series(Tschema& s, int kind, int x, int y, const TtolValue& v1, const TtolValue& v2 = Val(0),
                   const TtolValue& v3 = Val(0))
{
    AddComponent(s, kind, x + 20, y, 2, v1, v2, v3, Val(0), Val(0));
}

inline void Ground(Tschema& s, int x, int y)
{
    AddComponent(s, ctGround, x, y + 10, 1, Val(0), Val(0), Val(0), Val(0), Val(0));
}

// A vertical two-terminal part from (x, y) down to a ground symbol.
inline void Shunt(Tschema& s, int kind, int x, int y, const TtolValue& v1, const TtolValue& v2 = Val(0),
                  const TtolValue& v3 = Val(0))
{
    AddComponent(s, kind, x, y + 20, 1, v1, v2, v3, Val(0), Val(0));
    Ground(s, x, y + 40);
}

// A transmission line of impedance zo, velocity v and length len in series.
inline void SeriesLine(Tschema& s, int x, int y, double zo, double v, double len)
{
    Series(s, ctTxLine, x, y, Val(zo), Val(v), Val(len));
}

// A VCCS sensing (x, y) against ground and driving (x + 40, y) to ground.
inline void TransconductanceStage(Tschema& s, int x, int y, double g)
{
    AddComponent(s, ctVCCS, x + 20, y + 20, 1, Val(g), Val(0), Val(0), Val(0), Val(0));
    Ground(s, x, y + 40);
    Ground(s, x + 40, y + 40);
}

// A 50-node ladder between the ports: a series inductor between
// neighbouring nodes and a shunt capacitor at every node.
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

// A 7-pole LC low-pass between the ports: shunt C, series L, ... shunt C.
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

} // namespace circuit
