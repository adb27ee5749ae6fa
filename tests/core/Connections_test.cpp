/*
 * Checks where component pins lie and the wire edits that depend on them: splitting wires at ends
 * and pins, joining touching pins, dropping duplicates and selecting the wire ends on selected
 * parts. Most tests compare the whole wire list in order, so they also fix which end of a wire
 * moves and that a new piece goes to the end of the list. The splitting and joining functions
 * return true when there was nothing to do, and false, with a message, when the list has no room
 * for a wire they need.
 */
#include "core/Connections.h"

#include "platform/MessageBox.h"
#include "tests/support/CircuitBuilder.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

using Pins = std::vector<TPoint>;

Pins pinsOf(const TcomponentRec& c)
{
    // nodes[0].x holds the number of pins, and the pins themselves start at index 1. A count of 0
    // gives an empty list.
    Pins pins;
    for (int i = 1; i <= c.nodes[0].x; ++i)
        pins.push_back(c.nodes[i]);
    return pins;
}

Pins pinsFor(int ctype, int crot, TPoint at)
{
    TcomponentRec c;
    c.ctype = ctype;
    c.crot = crot;
    c.position = at;
    ComputeComponentPins(c);
    return pinsOf(c);
}

// Holds the two ends without the selection flags, so that comparisons ignore those. Direction
// counts: a reversed wire is not equal.
struct Wire
{
    TPoint start, finish;
    bool operator==(const Wire&) const = default;
};

std::vector<Wire> wiresOf(SchemaBuilder& b)
{
    std::vector<Wire> out;
    for (int i = 1; i <= b.dd().numshorts; ++i)
        out.push_back({b.dd().shorts[i].start, b.dd().shorts[i].finish});
    return out;
}

} // namespace

TEST(ComputeComponentPins, TurnsMirrorsAndFlipsByKind)
{
    const TPoint at{100, 200};
    // Quarter turn: (x, y) becomes (y, -x).
    EXPECT_EQ(pinsFor(ctResistor, 2, at), (Pins{{80, 200}, {120, 200}}));
    // Upright, pin 1 is at offset (0, -20). The quarter turn makes that (-20, 0), which is the
    // (80, 200) expected for orientation 2.
    EXPECT_EQ(pinsFor(ctResistor, 1, at), (Pins{{100, 180}, {100, 220}}));
    EXPECT_EQ(pinsFor(ctTransformer, 2, at), (Pins{{80, 220}, {120, 220}, {80, 180}, {120, 180}}));
    // Ground drops by 10.
    EXPECT_EQ(pinsFor(ctGround, 1, at), (Pins{{100, 190}}));
    // The ground pin is moved, not turned: from 190 down to 200. A quarter turn of (0, -10) would
    // have given (90, 200).
    EXPECT_EQ(pinsFor(ctGround, 2, at), (Pins{{100, 200}}));
    // Mirrors.
    EXPECT_EQ(pinsFor(ctOpamp, 2, at), (Pins{{120, 190}, {120, 210}, {70, 200}}));
    EXPECT_EQ(pinsFor(ctTwoPortBlock, 2, at), (Pins{{130, 190}, {70, 190}, {100, 230}}));
    EXPECT_EQ(pinsFor(ctVCCS, 2, at), (Pins{{120, 180}, {120, 220}, {80, 180}, {80, 220}}));
    EXPECT_EQ(pinsFor(ctBipolar, 2, at), (Pins{{90, 180}, {110, 200}, {90, 220}, {100, 200}, {100, 200}}));
    // Other orientation values leave the template as it is; unknown kinds have no pins.
    EXPECT_EQ(pinsFor(ctResistor, 3, at), (Pins{{100, 180}, {100, 220}}));
    EXPECT_TRUE(pinsFor(0, 1, at).empty());
    EXPECT_TRUE(pinsFor(16, 1, at).empty());
}

TEST(SplitWiresAtWireEnds, NewWireEndingInsideAWireSplitsIt)
{
    SchemaBuilder b;
    b.Wire(100, 100, 300, 100);
    b.Wire(200, 100, 200, 200); // ends on the middle of the first
    // The 2 is the index of the new wire. Its start cuts wire 1, whose own start moves to (200,
    // 100), and the piece back to (100, 100) is added as wire 3.
    EXPECT_TRUE(SplitWiresAtWireEnds(*b, 2));
    EXPECT_EQ(wiresOf(b), (std::vector<Wire>{
                              {{200, 100}, {300, 100}}, {{200, 100}, {200, 200}}, {{200, 100}, {100, 100}}}));
}

TEST(SplitWiresAtWireEnds, OnlyTheFirstWireIsSplitStartBeforeEnd)
{
    SchemaBuilder b;
    b.Wire(200, 300, 200, 100); // vertical, contains the new wire's end
    b.Wire(100, 100, 300, 100); // horizontal, contains its start
    b.Wire(150, 100, 200, 200); // new wire
    EXPECT_TRUE(SplitWiresAtWireEnds(*b, 3));
    // Wire 1 comes first and holds the end (200, 200); wire 2 stays whole.
    EXPECT_EQ(wiresOf(b), (std::vector<Wire>{{{200, 200}, {200, 100}},
                                             {{100, 100}, {300, 100}},
                                             {{150, 100}, {200, 200}},
                                             {{200, 200}, {200, 300}}}));
}

TEST(SplitWiresAtWireEnds, CrossingAndSelectedWiresAreNotSplit)
{
    SchemaBuilder b;
    b.Wire(100, 100, 300, 100);
    b.Wire(200, 50, 200, 150); // crosses without ending on it
    // True with the count still 2: the result tells that the list had room, not that a wire was
    // split.
    EXPECT_TRUE(SplitWiresAtWireEnds(*b, 2));
    EXPECT_EQ(b.dd().numshorts, 2);
    b.Wire(250, 100, 250, 200);
    // One selected end is enough to keep wire 1 whole, although (250, 100) and (150, 100) both lie
    // inside it.
    b.dd().shorts[1].finishselected = true;
    EXPECT_TRUE(SplitWiresAtWireEnds(*b, 3));
    EXPECT_TRUE(SplitWireAtPoint(*b, {150, 100}));
    EXPECT_EQ(b.dd().numshorts, 3);
}

TEST(SplitWireAtPoint, MovesTheEndAndAddsTheRest)
{
    SchemaBuilder b;
    b.Wire(100, 100, 100, 300);
    // Here the finish moves to the cut and the added wire runs back from the old finish, whereas
    // SplitWiresAtWireEnds moves the start.
    EXPECT_TRUE(SplitWireAtPoint(*b, {100, 200}));
    EXPECT_EQ(wiresOf(b), (std::vector<Wire>{{{100, 100}, {100, 200}}, {{100, 300}, {100, 200}}}));
    EXPECT_TRUE(SplitWireAtPoint(*b, {100, 100})); // at an end: nothing
    EXPECT_TRUE(SplitWireAtPoint(*b, {110, 150})); // beside: nothing
    EXPECT_EQ(b.dd().numshorts, 2);
}

TEST(SplitWiresAtComponentPins, SplitsAtFreshlyComputedPins)
{
    SchemaBuilder b;
    b.Wire(0, 100, 300, 100);
    b.Comp(ctResistor, 100, 100, 2); // pins (80,100) (120,100), both inside the wire
    // The cut at (80, 100) adds (300, 100) to (80, 100) as wire 2, and the pin at (120, 100) then
    // cuts that one. A search limited to the wires present before the first cut would miss it.
    EXPECT_TRUE(SplitWiresAtComponentPins(*b, 1));
    // The second pin lies inside the wire the first split added.
    EXPECT_EQ(wiresOf(b),
              (std::vector<Wire>{{{0, 100}, {80, 100}}, {{300, 100}, {120, 100}}, {{80, 100}, {120, 100}}}));
}

TEST(ShortTouchingPins, TouchingPinsGetOneZeroLengthWire)
{
    SchemaBuilder b;
    b.Comp(ctResistor, 100, 100);    // (100,80) (100,120)
    b.Comp(ctResistor, 100, 140);    // (100,120) (100,160)
    b.Comp(ctResistor, 120, 120, 2); // (100,120) (140,120)
    // Parts 1 and 2 meet at (100, 120). The join is an ordinary entry in the wire list whose two
    // ends are the same point.
    EXPECT_TRUE(ShortTouchingPins(*b, 2));
    EXPECT_EQ(wiresOf(b), (std::vector<Wire>{{{100, 120}, {100, 120}}}));
    // Part 3 has a pin at that point too, but the wire from the first call already ends there.
    EXPECT_TRUE(ShortTouchingPins(*b, 3));
    EXPECT_EQ(b.dd().numshorts, 1);

    SchemaBuilder c;
    c.Comp(ctResistor, 100, 100);
    c.Comp(ctResistor, 100, 140);
    c.Wire(50, 120, 100, 120); // a wire already ends there
    EXPECT_TRUE(ShortTouchingPins(*c, 2));
    EXPECT_EQ(c.dd().numshorts, 1);
}

TEST(RemoveDuplicateWires, KeepsTheEarliestOfEachGroupInOrder)
{
    SchemaBuilder b;
    b.Wire(0, 0, 10, 0);
    b.Wire(5, 5, 6, 6);
    b.Wire(10, 0, 0, 0); // reverse duplicate
    b.Wire(0, 0, 10, 0); // same direction
    b.Wire(7, 7, 8, 8);
    b.Wire(6, 6, 5, 5);
    // Wires 3 and 4 repeat the first and wire 6 the second, so three of the six stay, each in its
    // own direction.
    RemoveDuplicateWires(*b);
    EXPECT_EQ(wiresOf(b), (std::vector<Wire>{{{0, 0}, {10, 0}}, {{5, 5}, {6, 6}}, {{7, 7}, {8, 8}}}));
}

TEST(AttachWireEndsToSelection, SelectsEndsOnPinsOfSelectedParts)
{
    SchemaBuilder b;
    b.Comp(ctResistor, 100, 100).selected = true; // (100,80) (100,120)
    b.Comp(ctResistor, 300, 100);                 // (300,80) (300,120)
    b.Wire(100, 80, 100, 20);
    b.Wire(50, 120, 100, 120);
    b.Wire(100, 120, 100, 120); // zero length at a pin: only its start
    b.Wire(300, 80, 300, 20);
    AttachWireEndsToSelection(*b);
    const auto& s = b.dd().shorts;
    EXPECT_TRUE(s[1].startselected);
    EXPECT_FALSE(s[1].finishselected);
    EXPECT_FALSE(s[2].startselected);
    EXPECT_TRUE(s[2].finishselected);
    EXPECT_TRUE(s[3].startselected);
    EXPECT_FALSE(s[3].finishselected);
    // The second resistor is not selected, so the wire on its pin is left alone.
    EXPECT_FALSE(s[4].startselected || s[4].finishselected);
}

TEST(Connections, FullWireListStopsWithAMessageAndKeepsTheWire)
{
    SchemaBuilder b;
    b.Wire(100, 100, 300, 100);
    b.Comp(ctResistor, 200, 120); // (200,100) inside the wire
    b.Comp(ctResistor, 500, 500);
    b.Comp(ctResistor, 500, 540); // touches the one before
    // Fills the list with short wires far from the parts, each at its own y so that no two are
    // alike.
    while (b.dd().numshorts < MaxShorts)
        b.Wire(1000, b.dd().numshorts, 1001, b.dd().numshorts);
    {
        ScriptedMessageBoxes boxes{MsgResult::Ok};
        EXPECT_FALSE(SplitWiresAtComponentPins(*b, 1));
        EXPECT_EQ(boxes.Texts(), (std::vector<std::string>{"maximum of 1000 shorts"}));
        EXPECT_EQ(boxes.Shown()[0].symbol, MsgSymbol::Error);
    }
    // Had the finish moved to (200, 100) with no room for the added wire, the piece up to (300,
    // 100) would be lost.
    EXPECT_EQ(b.dd().shorts[1].finish, (TPoint{300, 100}));
    {
        ScriptedMessageBoxes boxes{MsgResult::Ok};
        EXPECT_FALSE(ShortTouchingPins(*b, 3));
        EXPECT_EQ(boxes.Texts().size(), 1u);
    }
    EXPECT_EQ(b.dd().numshorts, MaxShorts);
    // A split whose added wire exists already needs no room.
    b.dd().shorts[2] = TshortRec{false, false, {300, 100}, {200, 100}};
    // The cut needs a wire from (300, 100) to (200, 100), which entry 2 now is, so it succeeds
    // with the list still full.
    EXPECT_TRUE(SplitWireAtPoint(*b, {200, 100}));
    EXPECT_EQ(b.dd().shorts[1].finish, (TPoint{200, 100}));
}
