/*
 * Checks the text netlist made from a numbered circuit, and the selection of items that lie off
 * the sheet. Some tests draw or load a circuit and let BuildNetlist number it before asking for
 * its lines; others write node numbers straight into the component records, so that one line can
 * be checked without the numbering. Lines come in a fixed order: port 1, the components as stored,
 * then port 2, with grounds and unconnected ports left out. A question mark stands for whatever
 * cannot be shown, such as a pin without a node number or a data slot out of range.
 */
#include "simulation/NetlistView.h"

#include "core/SchemaFile.h"
#include "core/Symbols.h"
#include "platform/MessageBox.h"
#include "simulation/Netlist.h"
#include "tests/support/CircuitBuilder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

// Draws a circuit in a fresh document and numbers it; the boxes it shows are
// answered OK and their texts kept.
std::unique_ptr<Tschema> NumberedSchema(void (*draw)(Tschema&), std::vector<std::string>& boxes,
                                        int expectedBoxes = 0)
{
    BuildCompSymbols();
    auto s = std::make_unique<Tschema>();
    circuit::Reset(*s);
    draw(*s);
    ScriptedMessageBoxes answers;
    // One OK is queued for each box the caller expects; the texts are handed back so that the test
    // can compare them.
    for (int i = 0; i < expectedBoxes; ++i)
        answers.Queue(MsgResult::Ok);
    // The result is ignored on purpose: a circuit with unconnected pins is refused, yet its pins
    // have numbers and its lines are still checked.
    BuildNetlist(*s);
    boxes = answers.Texts();
    return s;
}

TEST(NetlistView, ResistorFromPortOneToGround)
{
    std::vector<std::string> boxes;
    auto s = NumberedSchema(
        [](Tschema& s) {
            circuit::Port1(s, 100, 100);
            circuit::Shunt(s, ctResistor, 100, 100, circuit::Val(50));
        },
        boxes);
    // Port 2 is not placed, so it has no line; the ground has none either.
    EXPECT_EQ(NetlistLines(s->drawdat), (Lines{"P1=1", "res 1 0 R=50R"}));
}

TEST(NetlistView, UnconnectedPinKeepsItsOwnNodeNumber)
{
    std::vector<std::string> boxes;
    auto s = NumberedSchema(
        [](Tschema& s) {
            circuit::Port1(s, 100, 100);
            circuit::Series(s, ctResistor, 100, 100, circuit::Val(50));
            circuit::Shunt(s, ctCapacitor, 140, 100, circuit::Val(1e-12));
            // Its pins touch no other part, so each gets a node of its own, 3 and 4, after the two
            // nodes of the connected circuit.
            circuit::Series(s, ctInductor, 300, 300, circuit::Val(1e-9)); // joined to nothing
        },
        boxes, 1);
    EXPECT_EQ(boxes, (Lines{"Unconnected Node(s) - Check Circuit"}));
    EXPECT_EQ(NetlistLines(s->drawdat), (Lines{"P1=1", "res 1 2 R=50R", "cap 2 0 C=1pF", "ind 3 4 L=1nH"}));
}

// Records wired by node number, so each kind's line is seen on its own.
struct LineCase
{
    const char* what;
    int kind;
    // Node numbers from pin 1 on, with 0 for ground.
    std::vector<int> pins;
    TtolValue v1, v2, v3;
    const char* line;
};

// A winding pair shares one value: mintol carries the primary turns and the nominal value the
// secondary turns.
TtolValue Turns(double primary, double secondary)
{
    TtolValue v = circuit::Val(secondary);
    v.mintol = primary;
    return v;
}

TEST(NetlistView, LineOfEachKind)
{
    using circuit::Val;
    // A gain of 1e6 prints as 20 * log10(1e6) = 120 dB, while 0 and -10 have no logarithm and
    // print a question mark. The line has two pins but prints a third node, 0. The bipolar has
    // five pins, of which the last two share the internal node 4, so that number is printed once.
    const LineCase cases[] = {
        {"resistor", ctResistor, {1, 2}, Val(4700), Val(0), Val(0), "res 1 2 R=4.7kR"},
        {"capacitor", ctCapacitor, {2, 0}, Val(2.2e-12), Val(0), Val(0), "cap 2 0 C=2.2pF"},
        {"inductor", ctInductor, {1, 3}, Val(1.5e-7), Val(0), Val(0), "ind 1 3 L=150nH"},
        {"op-amp", ctOpamp, {1, 2, 3}, Val(1e6), Val(75), Val(1e6), "opamp 1 2 3 Ri=1MR Ro=75R G=120.000dB"},
        {"op-amp gain 0", ctOpamp, {1, 2, 3}, Val(1e6), Val(75), Val(0), "opamp 1 2 3 Ri=1MR Ro=75R G=?dB"},
        {"op-amp gain below 0",
         ctOpamp,
         {1, 0, 3},
         Val(1e6),
         Val(75),
         Val(-10),
         "opamp 1 0 3 Ri=1MR Ro=75R G=?dB"},
        {"line", ctTxLine, {1, 2}, Val(50), Val(2e8), Val(0.25), "txln 1 2 0 Zo=50R Vel=200Mm/s Len=0.25m"},
        {"transformer",
         ctTransformer,
         {1, 0, 2, 0},
         Turns(1, 2),
         Val(0),
         Val(0),
         "transformer 1 0 2 0 Primary turns=1 Secondary Turns=2"},
        {"mutual",
         ctMutual,
         {1, 0, 2, 0},
         Turns(1, 2),
         Val(10e-9),
         Val(0.9),
         "mutual inductance 1 0 2 0 L1=10nH L2=20nH"},
        {"mutual without primary turns",
         ctMutual,
         {1, 0, 2, 0},
         Turns(0, 2),
         Val(10e-9),
         Val(0.9),
         "mutual inductance 1 0 2 0 L1=10nH L2=?H"},
        {"bipolar", ctBipolar, {3, 2, 0, 4, 4}, Val(100), Val(0), Val(0), "bipolar transistor 3 2 0 4"},
        {"vcvs", ctVCVS, {1, 0, 2, 0}, Val(2), Val(0), Val(0), "vcvs 1 0 2 0 G=2V/V"},
        {"vccs", ctVCCS, {1, 0, 2, 0}, Val(0.02), Val(0), Val(0), "vccs 1 0 2 0 G=0.02A/V"},
        {"ccvs", ctCCVS, {1, 0, 2, 0}, Val(50), Val(0), Val(0), "ccvs 1 0 2 0 G=50V/A"},
        {"cccs", ctCCCS, {1, 0, 2, 0}, Val(10), Val(0), Val(0), "cccs 1 0 2 0 G=10A/A"},
        {"ground", ctGround, {0}, Val(0), Val(0), Val(0), ""},
    };
    for (const LineCase& c : cases) {
        TestCircuit t(4);
        TcomponentRec& r = t.add(c.kind, {});
        // nodes[0].x holds the pin count and the pins follow from index 1. The y of -1 marks each
        // as a node number and not a sheet point.
        r.nodes[0].x = static_cast<int>(c.pins.size());
        for (std::size_t k = 0; k < c.pins.size(); ++k)
            r.nodes[static_cast<int>(k) + 1] = {c.pins[k], -1};
        r.value[1] = c.v1;
        r.value[2] = c.v2;
        r.value[3] = c.v3;
        // A ground's line is the empty string, which NetlistLines leaves out of the list.
        EXPECT_EQ(NetlistLine(r, t.data()), c.line) << c.what;
    }
}

TEST(NetlistView, BlocksNameTheirDataSet)
{
    TestCircuit t(3);
    t.data().twoportsets[2].name = "amp.s2p";
    t.data().oneportsets[50].name = "load.s1p";
    TcomponentRec& two = t.add(ctTwoPortBlock, {1, 2, 0});
    TcomponentRec& one = t.add(ctOnePortBlock, {3, 0});
    two.value[1].nom = 2.2; // the nearest slot
    one.value[1].nom = 50;
    EXPECT_EQ(NetlistLine(two, t.data()), "2Port 1 2 0 amp.s2p");
    EXPECT_EQ(NetlistLine(one, t.data()), "1Port 3 0 load.s1p");
    // A slot outside 1..50 (a damaged file) names no data set.
    for (double slot : {0.0, 51.0, -3.0}) {
        // 0 and 51 are the first values beyond either end of the range; using one as an index
        // would read outside the data sets.
        two.value[1].nom = slot;
        one.value[1].nom = slot;
        EXPECT_EQ(NetlistLine(two, t.data()), "2Port 1 2 0 ?") << slot;
        EXPECT_EQ(NetlistLine(one, t.data()), "1Port 3 0 ?") << slot;
    }
}

TEST(NetlistView, PortLinesOnlyForConnectedPorts)
{
    TestCircuit t(2);
    t.add(ctResistor, {1, 2}).value[1].nom = 10;
    EXPECT_EQ(NetlistLines(t.data()), (Lines{"res 1 2 R=10R"}));
    // Port 2 is connected before port 1 to show that the order of the lines does not depend on the
    // order of connecting.
    t.port(2, 2);
    EXPECT_EQ(NetlistLines(t.data()), (Lines{"res 1 2 R=10R", "P2=2"}));
    t.port(1, 1);
    EXPECT_EQ(NetlistLines(t.data()), (Lines{"P1=1", "res 1 2 R=10R", "P2=2"}));
}

TEST(NetlistView, PinsANumberingRefusedHalfWayLeftShowNoNumber)
{
    TestCircuit t(1);
    TcomponentRec& r = t.add(ctResistor, {1});
    // The record was added with one numbered pin; the count is raised so that the second,
    // unnumbered pin is printed too.
    r.nodes[0].x = 2;
    r.nodes[2] = {140, 100}; // still a sheet point
    r.value[1].nom = 50;
    EXPECT_EQ(NetlistLine(r, t.data()), "res 1 ? R=50R");
}

TEST(NetlistView, OffSheetItemsAreSelected)
{
    // Positions from 1 to 1499 across and 1 to 999 down are on the sheet. So 1499, 999 stays
    // unselected, while x = 1500, y = 0 and y = 1000 are selected.
    SchemaBuilder b;
    b.Comp(ctResistor, 1499, 999);
    b.Comp(ctResistor, 1500, 500);
    b.Comp(ctCapacitor, 1, 1);
    b.Comp(ctCapacitor, 100, 0);
    b.Comp(ctCapacitor, 100, 1000);
    b.Wire(10, 10, 1499, 10);
    b.Wire(1490, 10, 1510, 10);
    b.Wire(0, 500, 20, 500);
    EXPECT_TRUE(SelectOffSheetItems(*b));
    const TDrawData& d = b.dd();
    const bool selected[] = {false, true, false, true, true};
    for (int i = 1; i <= 5; ++i)
        EXPECT_EQ(d.comps[i].selected, selected[i - 1]) << i;
    EXPECT_FALSE(d.shorts[1].startselected || d.shorts[1].finishselected);
    // One end off the sheet is enough to select both ends: the second wire runs from x = 1490 to
    // 1510, and only its finish is outside.
    for (int j = 2; j <= 3; ++j)
        EXPECT_TRUE(d.shorts[j].startselected && d.shorts[j].finishselected) << j;

    SchemaBuilder inside;
    inside.Comp(ctResistor, 700, 500);
    inside.Wire(10, 10, 20, 10);
    // With nothing to select the function returns false.
    EXPECT_FALSE(SelectOffSheetItems(*inside));
}

struct ExampleLines
{
    const char* file;
    // For lowpass7.cct that is 7 parts and 2 ports, 9 lines.
    int lines; // connected ports and components other than grounds, counted on the drawing
};

class ExampleNetlistLines : public ::testing::TestWithParam<ExampleLines>
{
};

TEST_P(ExampleNetlistLines, EveryPortAndComponentHasItsLine)
{
    BuildCompSymbols();
    auto s = std::make_unique<Tschema>();
    NewSchema(*s);
    LoadSchemaFile(*s, std::string(TARVO_EXAMPLES) + "/" + GetParam().file);
    ScriptedMessageBoxes boxes; // any box fails the test
    ASSERT_TRUE(BuildNetlist(*s));
    const Lines lines = NetlistLines(s->drawdat);
    EXPECT_EQ(static_cast<int>(lines.size()), GetParam().lines);
    EXPECT_EQ(lines.front(), "P1=1");
    // The number is taken from the port itself because it differs between the examples.
    EXPECT_EQ(lines.back(), "P2=" + std::to_string(s->drawdat.P2.node.x));
    // A question mark would mean a pin without a number, an unusable value or a missing data set.
    for (const std::string& line : lines)
        EXPECT_EQ(line.find('?'), std::string::npos) << line;
}

INSTANTIATE_TEST_SUITE_P(Shipped, ExampleNetlistLines,
                         ::testing::Values(ExampleLines{"lowpass7.cct", 9}, ExampleLines{"amplifier.cct", 5},
                                           ExampleLines{"ladder50.cct", 101},
                                           ExampleLines{"quarterwave.cct", 3}),
                         [](const ::testing::TestParamInfo<ExampleLines>& info) {
                             std::string n = info.param.file;
                             return n.substr(0, n.find('.'));
                         });

TEST(NetlistView, WelcomeExample)
{
    BuildCompSymbols();
    auto s = std::make_unique<Tschema>();
    NewSchema(*s);
    LoadSchemaFile(*s, std::string(TARVO_EXAMPLES) + "/welcome.cct");
    ScriptedMessageBoxes boxes;
    ASSERT_TRUE(BuildNetlist(*s));
    // These are the values of a three-pole Butterworth for 50 ohms and 100 MHz: C = 1 / (2 pi *
    // 100e6 * 50) = 31.83 pF and L = 2 * 50 / (2 pi * 100e6) = 159.2 nH, each rounded to four
    // digits.
    EXPECT_EQ(NetlistLines(s->drawdat),
              (Lines{"P1=1", "cap 1 0 C=31.83pF", "ind 1 2 L=159.2nH", "cap 2 0 C=31.83pF", "P2=2"}));
}

} // namespace
