/*
 * Turns a circuit into netlist text and finds items lying off the sheet. NetlistLines puts the
 * lines of connected ports around those NetlistLine builds for the components, and an empty string
 * from either helper means no line. The node numbers are read from the pins, so BuildNetlist has
 * to run first; until then pins print as "?". The sheet check stands apart: it reads drawn
 * positions and changes only selection flags.
 */
#include "simulation/NetlistView.h"

#include "core/DeleteItems.h"
#include "core/Numbers.h"
#include "core/Useful.h"
#include "platform/TextFile.h"
#include "simulation/Netlist.h"

namespace {

// A pin slot holds (node, -1) once numbered; a numbering refused half-way
// leaves sheet points, which are no node numbers.
std::string node(TPoint p)
{
    // Ground is (0, -1) and prints as 0; (3, -1) prints as 3, while a sheet point such as (120,
    // 80) gives "?".
    return p.y == -1 ? FormatFixed(0, p.x) : "?";
}

// Each number brings its own leading space, so the result goes straight after the part's name. The
// caller sets the count, which may be less than the pin count in nodes[0].x.
std::string pins(const TcomponentRec& c, int count)
{
    std::string s;
    for (int k = 1; k <= count; ++k)
        s += " " + node(c.nodes[k]);
    return s;
}

std::string eng(int decimals, double x, const char* unit)
{
    return FormatEng(decimals, x) + unit;
}

std::string portLine(const char* name, const TportRec& p)
{
    return PortConnected(p) ? name + FormatFixed(0, p.node.x) : std::string();
}

std::string controlledSource(const TcomponentRec& c, const char* name, const char* unit)
{
    return name + pins(c, 4) + " G=" + eng(3, c.value[1].nom, unit);
}

} // namespace

// Both limits belong to the sheet: x = 1499 is on it, x = 0 or 1500 is not.
bool OnSheet(TPoint p)
{
    return p.x >= 1 && p.x <= 1499 && p.y >= 1 && p.y <= 999;
}

// Only adds to the selection: items already selected stay so. The result tells whether something
// lies off the sheet, even if it was selected before.
bool SelectOffSheetItems(Tschema& schema)
{
    TDrawData& d = schema.drawdat;
    bool any = false;
    for (int i = 1; i <= d.numcomps; ++i) {
        if (!OnSheet(d.comps[i].position)) {
            d.comps[i].selected = true;
            any = true;
        }
    }
    for (int j = 1; j <= d.numshorts; ++j) {
        TshortRec& w = d.shorts[j];
        if (!OnSheet(w.start) || !OnSheet(w.finish)) {
            // One end off the sheet selects both, so the wire counts as selected whole.
            w.startselected = w.finishselected = true;
            any = true;
        }
    }
    return any;
}

std::string NetlistLine(const TcomponentRec& c, const TDrawData& d)
{
    const auto& v = c.value;
    switch (c.ctype) {
    case ctResistor:
        return "res" + pins(c, 2) + " R=" + eng(3, v[1].nom, "R");
    case ctCapacitor:
        return "cap" + pins(c, 2) + " C=" + eng(3, v[1].nom, "F");
    case ctInductor:
        return "ind" + pins(c, 2) + " L=" + eng(3, v[1].nom, "H");
    case ctOpamp: {
        // A gain of 0 or below has no decibels; the label shows "?" as well.
        const std::string gain = v[3].nom > 0 ? FormatFixed(3, 20 * SafeLog10(v[3].nom)) : "?";
        return "opamp" + pins(c, 3) + " Ri=" + eng(3, v[1].nom, "R") + " Ro=" + eng(3, v[2].nom, "R") +
               " G=" + gain + "dB";
    }
    case ctTxLine:
        // The line's return is ground.
        return "txln" + pins(c, 2) + " 0 Zo=" + eng(3, v[1].nom, "R") + " Vel=" + eng(3, v[2].nom, "m/s") +
               " Len=" + eng(3, v[3].nom, "m");
    case ctTwoPortBlock:
    case ctOnePortBlock: {
        // Slot 0 stands for no data set and prints "?" for the name.
        const int slot = BlockDataSlot(c);
        const bool two = c.ctype == ctTwoPortBlock;
        const std::string name =
            slot == 0 ? "?" : Cp1252ToUtf8(two ? d.twoportsets[slot].name : d.oneportsets[slot].name);
        return (two ? "2Port" + pins(c, 3) : "1Port" + pins(c, 2)) + " " + name;
    }
    case ctTransformer:
        // The primary turns are kept in the mintol field, the secondary turns in nom.
        return "transformer" + pins(c, 4) + " Primary turns=" + FormatEng(1, v[1].mintol) +
               " Secondary Turns=" + FormatEng(1, v[1].nom);
    case ctMutual: {
        // The secondary as the simulation takes it: L1 times the turns ratio.
        const double n1 = v[1].mintol;
        // With L1 = 1 uH, 1 primary and 2 secondary turns, L2 is 2 uH; zero primary turns would
        // divide by zero, hence "?H".
        const std::string l2 = n1 != 0 ? eng(3, v[2].nom * v[1].nom / n1, "H") : "?H";
        return "mutual inductance" + pins(c, 4) + " L1=" + eng(3, v[2].nom, "H") + " L2=" + l2;
    }
    case ctBipolar:
        // Collector, base, emitter and the internal node (pin 5 shares pin 4's).
        return "bipolar transistor" + pins(c, 4);
    case ctVCVS:
        return controlledSource(c, "vcvs", "V/V");
    case ctVCCS:
        return controlledSource(c, "vccs", "A/V");
    case ctCCVS:
        return controlledSource(c, "ccvs", "V/A");
    case ctCCCS:
        return controlledSource(c, "cccs", "A/A");
    // Ground symbols, for one, end here and get no line.
    default:
        return {};
    }
}

std::vector<std::string> NetlistLines(const TDrawData& d)
{
    std::vector<std::string> lines;
    if (std::string p1 = portLine("P1=", d.P1); !p1.empty())
        lines.push_back(p1);
    for (int i = 1; i <= d.numcomps; ++i) {
        if (std::string line = NetlistLine(d.comps[i], d); !line.empty())
            lines.push_back(line);
    }
    if (std::string p2 = portLine("P2=", d.P2); !p2.empty())
        lines.push_back(p2);
    return lines;
}
