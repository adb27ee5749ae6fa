#include "simulation/Netlist.h"

#include "core/Connections.h"
#include "core/SchemaFile.h"
#include "platform/MessageBox.h"
#include "tests/support/CircuitBuilder.h"

#include <QDir>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

const std::string kPortText = "You must place at least one measurement port";
const std::string kUnconnectedText = "Unconnected Node(s) - Check Circuit";
const std::string kComponentText = "You must place at least one component";

struct FakeSheet : TNetlistSheet
{
    std::vector<std::string> calls;
    void SetArrowCursor() override { calls.push_back("arrow"); }
    void Repaint() override { calls.push_back("repaint"); }
};

class Netlist : public ::testing::Test
{
protected:
    void SetUp() override { previous_ = SetNetlistSheet(&sheet); }
    void TearDown() override { SetNetlistSheet(previous_); }

    void Load(const char* name) { LoadSchemaFile(*b, std::string(TARVO_TEST_DATA) + "/" + name); }
    // Numbers the circuit, expecting that result and exactly these error boxes.
    void Number(bool expected, const std::vector<std::string>& texts = {})
    {
        ScriptedMessageBoxes boxes;
        for (size_t i = 0; i < texts.size(); ++i)
            boxes.Queue(MsgResult::Ok);
        EXPECT_EQ(BuildNetlist(*b), expected);
        EXPECT_EQ(boxes.Texts(), texts);
        for (const auto& shown : boxes.Shown()) {
            EXPECT_EQ(shown.symbol, MsgSymbol::Error);
            EXPECT_EQ(shown.buttons, MsgButtons::Ok);
        }
    }
    TPoint Pin(int comp, int pin) { return b.dd().comps[comp].nodes[pin]; }
    std::vector<TPoint> Marks()
    {
        std::vector<TPoint> out;
        for (int i = 1; i <= b.dd().marks[0].x; ++i)
            out.push_back(b.dd().marks[i]);
        return out;
    }

    SchemaBuilder b;
    FakeSheet sheet;
    TNetlistSheet* previous_ = nullptr;
};

using Texts = std::vector<std::string>;

TEST_F(Netlist, EmptySheetAsksForAPortInOneBox)
{
    Number(false, Texts{kPortText});
    EXPECT_EQ(NodeCount, 0);
    EXPECT_TRUE(Marks().empty());
    EXPECT_EQ(sheet.calls, (std::vector<std::string>{"arrow"}));
}

TEST_F(Netlist, OneBoxForSeveralProblems)
{
    // Ports joined to nothing, and no component: the leads are marked.
    b.Port1(100, 200);
    b.Port2(300, 200);
    Number(false, Texts{kUnconnectedText});
    EXPECT_EQ(Marks(), (std::vector<TPoint>{{120, 200}, {280, 200}}));

    // No port, and pins that touch nothing: the port message alone, the pins marked.
    b.dd().P1.pos = b.dd().P2.pos = {-100, -100};
    b.Comp(ctResistor, 150, 300, 2);
    sheet.calls.clear();
    Number(false, Texts{kPortText});
    EXPECT_EQ(Marks(), (std::vector<TPoint>{{130, 300}, {170, 300}}));
    EXPECT_EQ(sheet.calls, (std::vector<std::string>{"arrow", "repaint"}));
}

TEST_F(Netlist, TheMarkersAreOnTheSheetBeforeTheBoxAppears)
{
    Load("unconnected.cct");
    const MessageBoxHandler previous =
        SetMessageBoxHandler([this](const std::string& text, MsgSymbol, MsgButtons) {
            sheet.calls.push_back(text);
            return MsgResult::Ok;
        });
    EXPECT_FALSE(BuildNetlist(*b));
    SetMessageBoxHandler(previous);
    EXPECT_EQ(sheet.calls, (std::vector<std::string>{"arrow", "repaint", kUnconnectedText}));
}

TEST_F(Netlist, DividerNumbersNodesAndPorts)
{
    Load("divider.cct");
    Number(true);
    EXPECT_EQ(NodeCount, 2);
    EXPECT_EQ(Pin(1, 1), (TPoint{1, -1}));
    EXPECT_EQ(Pin(1, 2), (TPoint{2, -1}));
    EXPECT_EQ(Pin(2, 1), (TPoint{2, -1}));
    EXPECT_EQ(Pin(2, 2), (TPoint{0, -1}));
    EXPECT_EQ(Pin(3, 1), (TPoint{0, -1}));
    EXPECT_EQ(b.dd().P1.node, (TPoint{1, -1}));
    EXPECT_EQ(b.dd().P2.node, (TPoint{2, -1}));
    EXPECT_TRUE(Marks().empty());
    EXPECT_TRUE(sheet.calls.empty());
    EXPECT_EQ(b.dd().numshorts, 4);
}

TEST_F(Netlist, OnlyPortOnePlacedIsEnough)
{
    Load("divider.cct");
    b.dd().P2.pos = {-100, -100};
    Number(true);
    EXPECT_NE(b.dd().P2.node.y, -1);
    EXPECT_TRUE(Marks().empty());
}

TEST_F(Netlist, NoPortPlaced)
{
    Load("no_port.cct");
    Number(false, Texts{kPortText});
    EXPECT_EQ(NodeCount, 0); // both resistor pins are grounded
}

TEST_F(Netlist, LonePinIsMarkedAtTheStartOfTheWireLeadingToIt)
{
    Load("unconnected.cct");
    Number(false, Texts{kUnconnectedText});
    EXPECT_EQ(Marks(), (std::vector<TPoint>{{170, 260}}));
    EXPECT_EQ(sheet.calls, (std::vector<std::string>{"arrow", "repaint"}));
    EXPECT_EQ(b.dd().P1.node, (TPoint{1, -1}));
}

TEST_F(Netlist, LonePinWithoutWireIsMarkedAtThePin)
{
    b.Port1(100, 200);
    b.Comp(ctResistor, 150, 200, 2);
    b.Wire(120, 200, 130, 200);
    Number(false, Texts{kUnconnectedText});
    EXPECT_EQ(Marks(), (std::vector<TPoint>{{170, 200}}));
}

TEST_F(Netlist, PortJoinedOnlyToGroundStaysUnnumberedAndIsMarked)
{
    Load("port_to_ground.cct");
    Number(false, Texts{kUnconnectedText});
    EXPECT_NE(b.dd().P1.node.y, -1);
    EXPECT_EQ(Marks(), (std::vector<TPoint>{{120, 200}})); // port 1's lead point
    EXPECT_EQ(b.dd().P2.node, (TPoint{1, -1}));
    EXPECT_EQ(NodeCount, 1);
}

TEST_F(Netlist, NodesAreNumberedInOrderOfFirstAppearance)
{
    Load("ring.cct");
    Number(true);
    EXPECT_EQ(NodeCount, 3);
    // First resistor: B, C; second: A, B; third: A, C.
    EXPECT_EQ(Pin(1, 1), (TPoint{1, -1}));
    EXPECT_EQ(Pin(1, 2), (TPoint{2, -1}));
    EXPECT_EQ(Pin(2, 1), (TPoint{3, -1}));
    EXPECT_EQ(Pin(2, 2), (TPoint{1, -1}));
    EXPECT_EQ(Pin(3, 1), (TPoint{3, -1}));
    EXPECT_EQ(Pin(3, 2), (TPoint{2, -1}));
    EXPECT_EQ(b.dd().P1.node, (TPoint{3, -1}));
}

TEST_F(Netlist, WireBetweenTheMiddlesOfTwoWiresIsBridgedAtBothEnds)
{
    Load("midwire.cct");
    Number(true);
    EXPECT_EQ(NodeCount, 1);
    EXPECT_EQ(Pin(1, 1), (TPoint{1, -1}));
    EXPECT_EQ(Pin(2, 1), (TPoint{1, -1}));
    EXPECT_EQ(b.dd().P1.node, (TPoint{1, -1}));
    ASSERT_EQ(b.dd().numshorts, 5);
    EXPECT_EQ(b.dd().shorts[4].start, (TPoint{200, 100}));
    EXPECT_EQ(b.dd().shorts[4].finish, (TPoint{100, 100}));
    EXPECT_EQ(b.dd().shorts[5].start, (TPoint{200, 300}));
    EXPECT_EQ(b.dd().shorts[5].finish, (TPoint{100, 300}));
}

TEST_F(Netlist, WireDrawnInTheEditorBetweenTwoWireMiddlesIsJoinedAtBothEnds)
{
    Load("midwire.cct");
    // Drawing the wire splits only the wire its start lies in ...
    ASSERT_TRUE(SplitWiresAtWireEnds(*b, 3));
    ASSERT_EQ(b.dd().numshorts, 4);
    EXPECT_EQ(b.dd().shorts[1].start, (TPoint{200, 100}));
    EXPECT_EQ(b.dd().shorts[2].start, (TPoint{100, 300}));
    // ... and numbering bridges the other end.
    Number(true);
    EXPECT_EQ(NodeCount, 1);
    EXPECT_EQ(Pin(1, 1), (TPoint{1, -1}));
    EXPECT_EQ(Pin(2, 1), (TPoint{1, -1}));
    EXPECT_EQ(b.dd().numshorts, 5);
}

TEST_F(Netlist, EndOnASlantingWireOrBeyondAWireIsNotJoined)
{
    b.Port1(100, 100, 2);        // lead at (80, 100)
    b.Comp(ctResistor, 60, 120); // (60,100) (60,140)
    b.Comp(ctGround, 60, 150);
    b.Wire(80, 100, 120, 140);  // slanting, from the lead
    b.Wire(100, 120, 100, 200); // its end (100,120) lies on the slant, off the grid line
    b.Wire(60, 100, 60, 60);    // from the resistor up
    b.Wire(60, 50, 60, 0);      // on the line of the wire above, beyond its end
    const int before = b.dd().numshorts;
    Number(false, Texts{kUnconnectedText});
    EXPECT_EQ(b.dd().numshorts, before);
}

TEST_F(Netlist, CrossingWiresStaySeparate)
{
    b.Port1(100, 200); // lead (120, 200)
    b.Port2(300, 200); // lead (280, 200)
    b.Comp(ctResistor, 200, 120);
    b.Comp(ctResistor, 200, 300); // (200,280) (200,320)
    b.Comp(ctGround, 200, 110);   // ground (200,100) above the first
    b.Comp(ctGround, 200, 330);
    b.Wire(120, 200, 280, 200); // port to port, passing x = 200
    b.Wire(200, 140, 200, 280); // resistor to resistor, crossing it
    // Port to port is one node with no pin: both ports are unnumbered and marked.
    Number(false, Texts{kUnconnectedText});
    EXPECT_EQ(NodeCount, 1);
    EXPECT_EQ(Pin(1, 2), (TPoint{1, -1}));
    EXPECT_EQ(Pin(2, 1), (TPoint{1, -1}));
    EXPECT_EQ(Marks(), (std::vector<TPoint>{{120, 200}, {280, 200}}));
}

TEST_F(Netlist, PinInsideAWireIsJoinedBySplitting)
{
    b.Port1(100, 200);            // lead (120, 200)
    b.Comp(ctResistor, 200, 220); // (200,200) (200,240), pin 1 inside the wire below
    b.Comp(ctGround, 200, 250);
    b.Wire(120, 200, 300, 200);
    Number(true);
    EXPECT_EQ(b.dd().numshorts, 2);
    EXPECT_EQ(b.dd().shorts[1].finish, (TPoint{200, 200}));
    EXPECT_EQ(b.dd().P1.node, (TPoint{1, -1}));
    EXPECT_EQ(Pin(1, 1), (TPoint{1, -1}));
}

TEST_F(Netlist, TwoPinsJoinedOnlyToEachOtherNeedNoPort)
{
    b.Port1(100, 200);
    b.Comp(ctResistor, 150, 200, 2); // (130,200) (170,200)
    b.Comp(ctGround, 170, 210);
    b.Wire(120, 200, 130, 200);
    b.Comp(ctResistor, 300, 300); // (300,280) (300,320): joined to itself
    b.Wire(300, 280, 320, 280);
    b.Wire(320, 280, 320, 320);
    b.Wire(300, 320, 320, 320);
    Number(true);
    EXPECT_EQ(NodeCount, 2);
    EXPECT_EQ(Pin(3, 1), (TPoint{2, -1}));
    EXPECT_EQ(Pin(3, 2), (TPoint{2, -1}));
}

TEST_F(Netlist, BipolarInternalNodeCountsAsConnectedAndLoneGroundIsFine)
{
    b.Port1(100, 200);            // lead (120, 200)
    b.Comp(ctBipolar, 130, 200);  // C (140,180), B (120,200), E (140,220), internal (130,200) twice
    b.Comp(ctResistor, 140, 160); // (140,140) (140,180): collector load
    b.Comp(ctGround, 140, 230);   // emitter
    b.Comp(ctGround, 140, 150);   // top of the load
    b.Comp(ctGround, 400, 400);   // on its own
    Number(true);
    EXPECT_EQ(NodeCount, 3);
    EXPECT_EQ(Pin(1, 4), Pin(1, 5));
    EXPECT_EQ(Pin(1, 4).y, -1);
    EXPECT_EQ(Pin(1, 3), (TPoint{0, -1}));
}

TEST_F(Netlist, ChainsDrawnInAnyDirectionEndOnOneLabel)
{
    // The same path from port 1 to a resistor as five wires, in every mix of
    // drawing direction and order.
    const std::vector<std::pair<TPoint, TPoint>> path{{{120, 200}, {160, 200}},
                                                      {{160, 200}, {160, 260}},
                                                      {{160, 260}, {220, 260}},
                                                      {{220, 260}, {220, 200}},
                                                      {{220, 200}, {240, 200}}};
    const int orders[][5] = {{0, 1, 2, 3, 4}, {4, 3, 2, 1, 0}, {2, 0, 4, 1, 3}, {3, 1, 4, 0, 2}};
    for (const auto& order : orders) {
        for (int flips = 0; flips < 32; flips += 5) {
            SchemaBuilder fresh;
            b.doc.swap(fresh.doc);
            b.Port1(100, 200);
            b.Comp(ctResistor, 260, 200, 2); // (240,200) (280,200)
            b.Comp(ctGround, 280, 210);
            for (int i : order) {
                const auto& [s, f] = path[i];
                if (flips & (1 << i))
                    b.Wire(f.x, f.y, s.x, s.y);
                else
                    b.Wire(s.x, s.y, f.x, f.y);
            }
            Number(true);
            EXPECT_EQ(b.dd().P1.node, (TPoint{1, -1})) << flips;
            EXPECT_EQ(Pin(1, 1), (TPoint{1, -1})) << flips;
        }
    }
}

// The same ladder drawn at two heights numbers the same: pins split its
// wires, dangling wires are bridged or left alone, and on the line y = -1 the
// net points look like node numbers while they are being numbered.
TEST_F(Netlist, LadderNumbersTheSameAtAnyHeight)
{
    struct Result
    {
        int nodes = 0;
        std::vector<TPoint> pins;
        std::vector<std::pair<TPoint, TPoint>> wires;
    };
    const auto build = [&](int y) {
        SchemaBuilder fresh;
        b.doc.swap(fresh.doc);
        b.Port1(100, y); // lead (120, y)
        b.Wire(120, y, 140, y);
        for (int i = 0; i < 6; ++i) {
            const int x = 140 + 80 * i;
            b.Comp(ctResistor, x + 20, y, 2);   // series: (x, y) (x+40, y)
            b.Wire(x + 40, y, x + 80, y);       // split by the shunt's top pin
            b.Comp(ctResistor, x + 60, y + 20); // shunt: (x+60, y) (x+60, y+40)
            b.Comp(ctGround, x + 60, y + 50);
            b.Wire(x + 50, y + 60, x + 50, y); // one end inside the line, one dangling
        }
        b.Port2(640, y); // lead (620, y)
        Number(true);
        Result r;
        r.nodes = NodeCount;
        for (int c = 1; c <= b.dd().numcomps; ++c)
            for (int k = 1; k <= b.dd().comps[c].nodes[0].x; ++k)
                r.pins.push_back(Pin(c, k));
        r.pins.push_back(b.dd().P1.node);
        r.pins.push_back(b.dd().P2.node);
        for (int w = 1; w <= b.dd().numshorts; ++w)
            r.wires.push_back({{b.dd().shorts[w].start.x, b.dd().shorts[w].start.y - y},
                               {b.dd().shorts[w].finish.x, b.dd().shorts[w].finish.y - y}});
        return r;
    };
    const Result high = build(200);
    const Result line = build(-1);
    EXPECT_EQ(high.nodes, 7);
    EXPECT_EQ(line.nodes, high.nodes);
    EXPECT_EQ(line.pins, high.pins);
    EXPECT_EQ(line.wires, high.wires);
    // Port 1, then the nodes between the series resistors in drawing order.
    EXPECT_EQ(high.pins.front(), (TPoint{1, -1}));
    EXPECT_EQ(high.pins[high.pins.size() - 2], (TPoint{1, -1}));
    EXPECT_EQ(high.pins.back(), (TPoint{7, -1}));
    // Each pin split its wire once and each inner wire end got its bridge.
    EXPECT_EQ(high.wires.size(), 1u + 6 * 4);
}

TEST_F(Netlist, MoreThanFiftyNodesAreRefused)
{
    b.Port1(20, 20);
    for (int i = 0; i < 26; ++i)
        b.Comp(ctResistor, 100 + 20 * i, 500); // 52 lone pins
    Number(false, Texts{"Too many nodes (limit 50)"});
    EXPECT_TRUE(Marks().empty());
}

TEST_F(Netlist, MoreThanFiftyGroundSymbolsAreRefused)
{
    b.Port1(20, 20);
    for (int i = 0; i < 51; ++i)
        b.Comp(ctGround, 100 + 20 * i, 500);
    Number(false, Texts{"Too many ground symbols (limit 50)"});
}

TEST_F(Netlist, SplitPastTheWireCapacityIsRefused)
{
    b.Port1(100, 200);
    b.Comp(ctResistor, 200, 220); // pin (200,200) inside the first wire
    b.Wire(120, 200, 300, 200);
    while (b.dd().numshorts < MaxShorts)
        b.Wire(1000, 10 * b.dd().numshorts, 1010, 10 * b.dd().numshorts);
    Number(false, Texts{"maximum of 1000 shorts"});
    EXPECT_EQ(b.dd().numshorts, MaxShorts);
    EXPECT_EQ(b.dd().shorts[1].finish, (TPoint{300, 200})); // left whole
}

TEST_F(Netlist, WorksOnTheOpenDocument)
{
    NewSchema(TheSchema);
    TheSchema.drawdat.P1 = {{100, 200}, {}, 50, false, 1};
    TheSchema.drawdat.numcomps = 1;
    TheSchema.drawdat.comps[1] = TcomponentRec{};
    TheSchema.drawdat.comps[1].ctype = ctResistor;
    TheSchema.drawdat.comps[1].crot = 2;
    TheSchema.drawdat.comps[1].position = {140, 200}; // (120,200) (160,200)
    TheSchema.drawdat.numshorts = 0;
    ScriptedMessageBoxes boxes{MsgResult::Ok};
    EXPECT_FALSE(BuildNetlist());
    EXPECT_EQ(boxes.Texts(), (Texts{kUnconnectedText}));
    EXPECT_EQ(TheSchema.drawdat.marks[0].x, 1);
    NewSchema(TheSchema);
}

} // namespace

// Nodes of a drawn circuit counted another way: a union of points joined by
// wires, ground groups left out (the examples have no pin inside a wire).
int independentNodeCount(Tschema& s)
{
    std::map<std::pair<int, int>, std::pair<int, int>> parent;
    std::function<std::pair<int, int>(std::pair<int, int>)> find = [&](std::pair<int, int> p) {
        auto it = parent.try_emplace(p, p).first;
        return it->second == p ? p : (it->second = find(it->second));
    };
    TDrawData& d = s.drawdat;
    for (int i = 1; i <= d.numshorts; ++i)
        parent[find({d.shorts[i].start.x, d.shorts[i].start.y})] =
            find({d.shorts[i].finish.x, d.shorts[i].finish.y});
    std::set<std::pair<int, int>> grounds, nodes;
    for (int i = 1; i <= d.numcomps; ++i) {
        ComputeComponentPins(d.comps[i]);
        if (d.comps[i].ctype == ctGround)
            grounds.insert(find({d.comps[i].nodes[1].x, d.comps[i].nodes[1].y}));
    }
    for (int i = 1; i <= d.numcomps; ++i)
        for (int k = 1; k <= d.comps[i].nodes[0].x; ++k) {
            const auto root = find({d.comps[i].nodes[k].x, d.comps[i].nodes[k].y});
            if (!grounds.count(root))
                nodes.insert(root);
        }
    return static_cast<int>(nodes.size());
}

TEST(NetlistExamples, EveryExampleNumbersWithinTheNodeLimit)
{
    const QDir dir(TARVO_EXAMPLES);
    const QStringList files = dir.entryList({"*.cct"}, QDir::Files);
    ASSERT_GE(files.size(), 3);
    for (const QString& f : files) {
        const std::string name = f.toStdString();
        SchemaBuilder b;
        LoadSchemaFile(*b, dir.filePath(f).toStdString());
        const int expected = independentNodeCount(*b);
        ASSERT_GT(expected, 0) << name;
        ScriptedMessageBoxes boxes;
        if (expected > kMaxNetNodes) {
            boxes.Queue(MsgResult::Ok);
            EXPECT_FALSE(BuildNetlist(*b)) << name;
            EXPECT_EQ(boxes.Texts(), (Texts{"Too many nodes (limit 50)"})) << name;
            continue;
        }
        EXPECT_TRUE(BuildNetlist(*b)) << name;
        EXPECT_TRUE(boxes.Texts().empty()) << name;
        EXPECT_EQ(NodeCount, expected) << name;
        EXPECT_EQ(b.dd().marks[0].x, 0) << name;
        EXPECT_EQ(b.dd().P1.node.y, -1) << name;
    }
}
