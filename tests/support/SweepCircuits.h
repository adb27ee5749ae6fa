// The circuits of the sweep benchmarks, the comparison with ngspice and the
// run tests, drawn into TheSchema, each with its 501-point linear sweep.
#pragma once

#include "core/SchemaFile.h"
#include "core/Simdeclr.h"
#include "tests/support/CircuitBuilder.h"

#include <QFile>
#include <string>

namespace circuit {

// The example file when it is there, else the same circuit drawn here; then
// a 501-point linear sweep.
template <class Draw> void LoadExample(const char* name, Draw draw, double fmin, double fmax)
{
    const std::string file = std::string(TARVO_EXAMPLES) + "/" + name;
    if (QFile::exists(QString::fromStdString(file))) {
        NewSchema(TheSchema);
        LoadSchemaFile(TheSchema, file);
    } else {
        Reset(TheSchema);
        draw();
    }
    TheSchema.plotformat = pfRectangular;
    TheSchema.Xax = TXaxisRec{fmin, fmax, 500, false, fmLinear};
}

inline void LoadLowPass7()
{
    LoadExample(
        "lowpass7.cct",
        [] {
            // Butterworth, 50 ohms, 100 MHz.
            const double w = 2 * 3.14159265358979 * 100e6;
            const double g[7] = {0.445, 1.247, 1.802, 2.0, 1.802, 1.247, 0.445};
            double v[7];
            for (int k = 0; k < 7; ++k)
                v[k] = k % 2 == 0 ? g[k] / (w * 50) : g[k] * 50 / w;
            LowPass7(TheSchema, v);
        },
        1e6, 300e6);
}

inline void LoadLadder50()
{
    LoadExample(
        "ladder50.cct", [] { Ladder(TheSchema, 50, 10e-9, 4e-12); }, 1e6, 2e9);
}

// Circuits off the ladder path, drawn here; each with a 501-point linear sweep.

inline void Wire(int x1, int y1, int x2, int y2)
{
    AddShortUnique(TheSchema, x1, y1, x2, y2);
}

inline void Drawn(double fmin, double fmax)
{
    TheSchema.plotformat = pfRectangular;
    TheSchema.Xax = TXaxisRec{fmin, fmax, 500, false, fmLinear};
}

// The 50-node ladder with a capacitor from every node k to node k + 2: the
// bridges of even k run above the chain at y 60, of odd k at y 20.
inline void LoadBridged50()
{
    Reset(TheSchema);
    const int nodes = 50;
    Ladder(TheSchema, nodes, 10e-9, 4e-12);
    const auto x = [](int k) { return 100 + 40 * k; };
    for (int k = 0; k < nodes; ++k) {
        const int y = k % 2 == 0 ? 60 : 20;
        Wire(x(k), 100, x(k), y);
        if (k + 2 < nodes) {
            // A short lead, the capacitor, and on to node k + 2: no pin of
            // the bridge lands on the odd node's wire crossing it.
            Wire(x(k), y, x(k) + 10, y);
            Series(TheSchema, ctCapacitor, x(k) + 10, y, Val(1e-12));
            Wire(x(k) + 50, y, x(k + 2), y);
        }
    }
    Drawn(1e6, 2e9);
}

// A grid of 5 rows of 10 nodes: an inductor to the right and one down from
// every node, a capacitor to ground at every node, the ports at opposite
// corners. Node (r, c) is the wire from (X, Y) to (X + 80, Y), X = 100 + 200 c,
// Y = 100 + 120 r: its links start at X + 80, its capacitor hangs at X + 40.
inline void LoadGrid5x10()
{
    Reset(TheSchema);
    const int rows = 5, cols = 10;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) {
            const int x = 100 + 200 * c, y = 100 + 120 * r;
            if (c > 0)
                Wire(x, y, x + 40, y);
            Wire(x + 40, y, x + 80, y);
            Shunt(TheSchema, ctCapacitor, x + 40, y, Val(4e-12));
            if (c + 1 < cols) {
                Series(TheSchema, ctInductor, x + 80, y, Val(10e-9));
                Wire(x + 120, y, x + 200, y);
            }
            if (r + 1 < rows) {
                AddComponent(TheSchema, ctInductor, x + 80, y + 20, 1, Val(10e-9), Val(0), Val(0), Val(0),
                             Val(0));
                Wire(x + 80, y + 40, x + 80, y + 120);
            }
        }
    }
    Port1(TheSchema, 140, 100);
    Port2(TheSchema, 100 + 200 * (cols - 1) + 80, 100 + 120 * (rows - 1));
    Drawn(1e6, 2e9);
}

// The transistor of the amplifier: a constant current gain (no delay, no
// roll-off within the double range), no lead inductances.
inline constexpr BipolarModel Bipolar3Model{100, 26, 50, 50e3, 10e-12, 1e-12, 0, 0, 1e30, 0};

// Three common-emitter stages coupled by capacitors: per stage a base
// resistor, a collector load, an emitter resistor and a bypass of a resistor
// in series with a capacitor (17 nodes).
inline void LoadBipolar3()
{
    Reset(TheSchema);
    const int y = 200;
    Port1(TheSchema, 150, y);
    for (int k = 0; k < 3; ++k) {
        const int x = 100 + 300 * k;
        Series(TheSchema, ctCapacitor, x + 50, y, Val(10e-9)); // (x+50, y) to the base
        AddComponent(TheSchema, ctBipolar, x + 100, y, 1, Val(0), Val(0), Val(0), Val(0), Val(0));
        SetBipolarValues(TheSchema.drawdat.comps[TheSchema.drawdat.numcomps], Bipolar3Model);
        Shunt(TheSchema, ctResistor, x + 90, y, Val(10e3));         // base
        Shunt(TheSchema, ctResistor, x + 110, y + 20, Val(100));    // emitter
        Series(TheSchema, ctResistor, x + 110, y + 20, Val(10));    // bypass
        Shunt(TheSchema, ctCapacitor, x + 150, y + 20, Val(10e-9)); // its capacitor
        AddComponent(TheSchema, ctResistor, x + 110, y - 40, 1, Val(330), Val(0), Val(0), Val(0), Val(0));
        AddComponent(TheSchema, ctGround, x + 110, y - 50, 1, Val(0), Val(0), Val(0), Val(0), Val(0));
        Wire(x + 110, y - 20, x + 200, y - 20);
        Wire(x + 200, y - 20, x + 200, y);
        if (k < 2)
            Wire(x + 200, y, x + 350, y);
        else
            Series(TheSchema, ctCapacitor, x + 200, y, Val(10e-9));
    }
    Port2(TheSchema, 100 + 600 + 240, y);
    Drawn(1e6, 500e6);
}

// S-parameter data of block k of the cascade: 101 points from 0.5 MHz to
// 2.5 GHz, a mildly mismatched through with some loss whose phase turns
// with frequency.
inline void SCascadeData(T2pdatarray& set, int k)
{
    const int count = 101;
    set.name = "block" + std::to_string(k) + ".s2p";
    for (int r = 1; r <= count; ++r) {
        const double f = 0.5e6 + (2.5e9 - 0.5e6) * (r - 1) / (count - 1);
        const double g = f / 1e9;
        T2prow& row = set.rows[r];
        row = T2prow{};
        row[0] = f;
        row[2] = 0.1 + 0.02 * k + 0.05 * g; // S11
        row[3] = -0.8 * g - 0.3 * k;
        row[4] = 0.9 - 0.04 * g; // S21
        row[5] = -2.1 * g + 0.1 * k;
        row[6] = 0.05 + 0.01 * g; // S12
        row[7] = -1.9 * g;
        row[8] = 0.15 + 0.03 * g; // S22
        row[9] = -1.1 * g + 0.2;
    }
    set.rows[1][1] = count;
}

// Port 1, a 10 ohm resistor, five two-port blocks joined by 5 nH inductors,
// a 10 ohm resistor, port 2 (12 nodes).
inline void LoadSCascade5()
{
    Reset(TheSchema);
    const int y = 100;
    Port1(TheSchema, 100, y);
    Series(TheSchema, ctResistor, 100, y, Val(10));
    for (int k = 0; k < 5; ++k) {
        const int x = 170 + 100 * k; // pins (x - 30, y), (x + 30, y), common (x, y + 40)
        AddComponent(TheSchema, ctTwoPortBlock, x, y + 10, 1, Val(k + 1), Val(1), Val(1), Val(0), Val(0));
        AddComponent(TheSchema, ctGround, x, y + 50, 1, Val(0), Val(0), Val(0), Val(0), Val(0));
        SCascadeData(TheSchema.drawdat.twoportsets[k + 1], k);
        Series(TheSchema, k < 4 ? ctInductor : ctResistor, x + 30, y, Val(k < 4 ? 5e-9 : 10));
    }
    Port2(TheSchema, 640, y);
    Drawn(1e6, 2e9);
}

} // namespace circuit
