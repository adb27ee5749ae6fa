#include "core/Selection.h"

#include "tests/support/CircuitBuilder.h"

#include <gtest/gtest.h>
#include <set>
#include <string>

namespace {

// Every text item measures 40 x 12 here.
TTextExtent fixedExtent(const TtextRec&)
{
    return {40, 12};
}

using Names = std::set<std::string>;

// One item of each kind, apart from each other on the sheet.
struct Scene
{
    SchemaBuilder b;
    Scene()
    {
        b.Comp(ctResistor, 100, 100);
        b.Wire(200, 100, 200, 200);
        b.Comp(ctCapacitor, 200, 200); // on the vertical wire's lower end
        b.Wire(300, 100, 400, 100);
        b.Port1(500, 100);
        b.Text(600, 100, "note");
        b.Line(700, 100, 760, 140);
    }
    bool select(TPoint a, TPoint c) { return SelectInRect(*b, a, c, fixedExtent); }
    Names selected()
    {
        TDrawData& d = b.dd();
        Names n;
        if (d.comps[1].selected)
            n.insert("R");
        if (d.comps[2].selected)
            n.insert("C");
        if (d.shorts[1].startselected)
            n.insert("V.start");
        if (d.shorts[1].finishselected)
            n.insert("V.finish");
        if (d.shorts[2].startselected)
            n.insert("H.start");
        if (d.shorts[2].finishselected)
            n.insert("H.finish");
        if (d.P1.selected)
            n.insert("P1");
        if (d.texts[1].selected)
            n.insert("T");
        if (d.shapes[1].selected)
            n.insert("L");
        return n;
    }
};

struct PointCase
{
    TPoint at;
    Names hit;
};

class PointQuery : public ::testing::TestWithParam<PointCase>
{
};

} // namespace

TEST_P(PointQuery, SelectsWhatLiesAtThePoint)
{
    Scene s;
    const PointCase& c = GetParam();
    EXPECT_EQ(s.select(c.at, c.at), !c.hit.empty());
    EXPECT_EQ(s.selected(), c.hit);
}

INSTANTIATE_TEST_SUITE_P(
    Items, PointQuery,
    ::testing::Values(
        // Components within 10 in both directions, bounds included.
        PointCase{{104, 100}, {"R"}}, PointCase{{110, 90}, {"R"}}, PointCase{{111, 100}, {}},
        // Wire ends only exactly on their point; the middle of a straight wire takes both ends.
        PointCase{{200, 100}, {"V.start"}}, PointCase{{210, 100}, {}},
        PointCase{{200, 150}, {"V.start", "V.finish"}}, PointCase{{350, 100}, {"H.start", "H.finish"}},
        // A wire end on a component's position selects both.
        PointCase{{200, 200}, {"V.finish", "C"}},
        // Ports within 10; text items inside their box; lines at their ends only.
        PointCase{{510, 90}, {"P1"}}, PointCase{{511, 100}, {}}, PointCase{{640, 112}, {"T"}},
        PointCase{{641, 100}, {}}, PointCase{{760, 140}, {"L"}}, PointCase{{730, 120}, {}}));

TEST(SelectInRect, ARectangleTakesPositionsAndEndsInsideItAndNoWireMiddles)
{
    Scene s;
    // Reversed corners span the same rectangle.
    EXPECT_TRUE(s.select({360, 200}, {100, 100}));
    EXPECT_EQ(s.selected(), (Names{"R", "V.start", "V.finish", "C", "H.start"}));

    Scene t;
    // Nothing lies inside; the port is within 10 of the corner.
    EXPECT_TRUE(t.select({310, 110}, {490, 150}));
    EXPECT_EQ(t.selected(), (Names{"P1"}));

    Scene u;
    EXPECT_TRUE(u.select({600, 100}, {700, 100}));
    EXPECT_EQ(u.selected(), (Names{"T", "L"}));
}

TEST(SelectInRect, NeverDeselectsAndDeselectAllClearsEveryFlag)
{
    Scene s;
    ASSERT_TRUE(s.select({104, 100}, {104, 100}));
    EXPECT_FALSE(s.select({1000, 900}, {1000, 900}));
    EXPECT_EQ(s.selected(), (Names{"R"}));

    ASSERT_TRUE(s.select({0, 0}, {1500, 1000}));
    EXPECT_EQ(s.selected().size(), 9u);
    s.b.dd().P2.selected = true;
    DeselectAll(*s.b);
    EXPECT_TRUE(s.selected().empty());
    EXPECT_FALSE(s.b.dd().P2.selected);
}
