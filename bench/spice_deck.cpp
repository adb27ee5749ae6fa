// The benchmark circuits for ngspice, and our own S21 of them to hold its
// against. Used by compare_ngspice.sh; CIRCUIT is ladder50, lowpass7,
// bridged50, grid5x10 or bipolar3:
//   spice_deck CIRCUIT time K   a deck that runs its AC analysis K times
//   spice_deck CIRCUIT check F  a deck that writes its S21 to file F
//   spice_deck CIRCUIT ours     our S21 at every point: f, real, imaginary part
#include "simulation/Netlist.h"
#include "simulation/SimulationRun.h"
#include "simulation/Stamps.h"
#include "tests/support/RecordingSink.h"
#include "tests/support/SweepCircuits.h"

#include <cstdio>
#include <memory>
#include <string>

namespace {

std::string Node(int n)
{
    return n == 0 ? "0" : "n" + std::to_string(n);
}

// The transistor's hybrid-pi as the stamp makes it, where ngspice's linear
// elements can: no lead inductances, no delay, a current gain that does not
// roll off. The base current through Rbb drives beta times it from the
// collector into the internal node.
bool WriteBipolar(int i, const TcomponentRec& c)
{
    const double beta = c.value[1].nom, re = c.value[2].nom, rbb = c.value[2].mintol, ro = c.value[2].maxtol;
    const double cbe = c.value[3].nom, ccb = c.value[3].mintol, tau = c.value[3].maxtol;
    const double lb = c.value[4].nom, fbeta = c.value[4].mintol, le = c.value[4].maxtol;
    if (lb != 0 || le != 0 || tau != 0 || !(fbeta >= 1e20) || rbb == 0) {
        std::fprintf(stderr, "spice_deck: transistor %d has no deck form\n", i);
        return false;
    }
    const std::string col = Node(c.nodes[1].x), base = Node(c.nodes[2].x), emitter = Node(c.nodes[3].x),
                      inner = Node(c.nodes[4].x);
    std::printf("RBB%d %s %s %.17g\n", i, base.c_str(), inner.c_str(), rbb);
    std::printf("RE%d %s %s %.17g\n", i, emitter.c_str(), inner.c_str(), re);
    std::printf("CBE%d %s %s %.17g\n", i, emitter.c_str(), inner.c_str(), cbe);
    std::printf("RO%d %s %s %.17g\n", i, col.c_str(), inner.c_str(), ro);
    std::printf("CCB%d %s %s %.17g\n", i, col.c_str(), inner.c_str(), ccb);
    std::printf("G%d %s %s %s %s %.17g\n", i, col.c_str(), inner.c_str(), base.c_str(), inner.c_str(),
                beta / rbb);
    return true;
}

// The numbered circuit with a 1 V source behind port 1's impedance and port
// 2's impedance as the load; S21 is then 2 V(port 2) times the root of Zo1 / Zo2.
bool WriteCircuit(const std::string& title)
{
    if (!BuildNetlist())
        return false;
    TDrawData& dd = TheSchema.drawdat;
    EvaluateCircuitTolerances(dd, TolModeNominal, TolModeNominal);
    std::printf("%s\n", title.c_str());
    std::printf("V1 src 0 DC 0 AC 1\n");
    std::printf("RS src %s %.17g\n", Node(dd.P1.node.x).c_str(), dd.P1.Zo);
    for (int i = 1; i <= dd.numcomps; ++i) {
        const TcomponentRec& c = dd.comps[i];
        const std::string pins = Node(c.nodes[1].x) + " " + Node(c.nodes[2].x);
        const double v = c.value[1].actual;
        if (c.ctype == ctResistor)
            std::printf("R%d %s %.17g\n", i, pins.c_str(), v);
        else if (c.ctype == ctCapacitor && !c.value[5].TolEn)
            std::printf("C%d %s %.17g\n", i, pins.c_str(), v);
        else if (c.ctype == ctInductor && !c.value[5].TolEn)
            std::printf("L%d %s %.17g\n", i, pins.c_str(), v);
        else if (c.ctype == ctBipolar && !WriteBipolar(i, c))
            return false;
        else if (c.ctype != ctGround && c.ctype != ctBipolar) {
            std::fprintf(stderr, "spice_deck: component %d of kind %d has no deck form\n", i, c.ctype);
            return false;
        }
    }
    std::printf("RL %s 0 %.17g\n", Node(dd.P2.node.x).c_str(), dd.P2.Zo);
    return true;
}

std::string Sweep()
{
    char text[100];
    std::snprintf(text, sizeof text, "ac lin %d %.17g %.17g", TheSchema.Xax.numpoints + 1, TheSchema.Xax.min,
                  TheSchema.Xax.max);
    return text;
}

// Our run as the results window's Smith chart of S21 gets it.
void PrintOurs()
{
    TheSchema.plotformat = pfSmithImpedance;
    TheSchema.polarmeaswhat = mwS21;
    RecordingSink sink;
    NullSheet sheet;
    auto run = std::make_unique<TSimulationRun>();
    if (!run->Execute(sink, sheet))
        return;
    for (const RecordedPoint& p : sink.points)
        std::printf("%.17g %.17g %.17g\n", p.f, p.y1, p.y2);
}

} // namespace

int main(int argc, char** argv)
{
    const std::string circuit = argc > 1 ? argv[1] : "";
    std::string what = argc > 2 ? argv[2] : "";
    if (circuit == "ladder50")
        circuit::LoadLadder50();
    else if (circuit == "lowpass7")
        circuit::LoadLowPass7();
    else if (circuit == "bridged50")
        circuit::LoadBridged50();
    else if (circuit == "grid5x10")
        circuit::LoadGrid5x10();
    else if (circuit == "bipolar3")
        circuit::LoadBipolar3();
    else
        what.clear();
    if (what == "ours") {
        PrintOurs();
        return 0;
    }
    if ((what != "time" && what != "check") || argc < 4) {
        std::fprintf(stderr, "usage: spice_deck ladder50|lowpass7|bridged50|grid5x10|bipolar3 time REPEATS | "
                             "check FILE | ours\n");
        return 2;
    }
    if (!WriteCircuit(circuit))
        return 1;
    std::printf(".control\n");
    if (what == "time") {
        // The analysis times add up over the repeats.
        std::printf("repeat %d\n%s\ndestroy all\nend\nrusage time\n", std::stoi(argv[3]), Sweep().c_str());
    } else {
        const TDrawData& dd = TheSchema.drawdat;
        std::printf("set numdgt=17\n%s\nlet s21 = 2 * v(%s) * sqrt(%.17g / %.17g)\nwrdata %s s21\n",
                    Sweep().c_str(), Node(dd.P2.node.x).c_str(), dd.P1.Zo, dd.P2.Zo, argv[3]);
    }
    std::printf(".endc\n.end\n");
    return 0;
}
