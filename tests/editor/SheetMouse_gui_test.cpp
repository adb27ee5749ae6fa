// The sheet's mouse tools: selecting, dragging, rubber bands, wires and lines,
// and what every press does.
#include "core/Environment.h"
#include "core/Simdeclr.h"
#include "editor/EditorState.h"
#include "platform/QtCanvas.h"
#include "tests/support/Screenshot.h"
#include "tests/support/SheetFixture.h"

#include <QMenu>

namespace {

using SheetMouse = SheetFixture;

} // namespace

TEST_F(SheetMouse, AClickBesideAPartSelectsItAndLeavesItSelected)
{
    doc.Comp(ctResistor, 200, 200);
    doc.Wire(300, 100, 400, 100);
    SheetClick(204, 203);
    EXPECT_TRUE(dd().comps[1].selected);
    EXPECT_EQ(ToolMode, tmSelect);
    EXPECT_TRUE(Modified);

    // A wire end takes only a click on its very point; a click beside it starts a rubber band.
    SheetClick(302, 106);
    EXPECT_EQ(SelectedCount(), 0);
    EXPECT_EQ(ToolMode, tmSelect);
    SheetClick(300, 100);
    EXPECT_TRUE(dd().shorts[1].startselected);
    EXPECT_FALSE(dd().shorts[1].finishselected);
    EXPECT_FALSE(dd().comps[1].selected);
    SaveScreenshot(window.get(), "sheet_wire_end_selected");
}

TEST_F(SheetMouse, DraggingAResistorTakesOnlyTheWireEndsOnItsPinsAndLeavesNothingSelected)
{
    doc.Comp(ctResistor, 200, 200); // pins (200, 180) and (200, 220)
    doc.Wire(200, 220, 200, 300);
    doc.Wire(100, 180, 200, 180);
    doc.Wire(300, 100, 400, 100);
    SheetDrag({200, 200}, {262, 198});
    EXPECT_EQ(dd().comps[1].position, (TPoint{260, 200}));
    EXPECT_EQ(Wires(), (std::vector<WireEnds>{
                           {{260, 220}, {200, 300}}, {{100, 180}, {260, 180}}, {{300, 100}, {400, 100}}}));
    EXPECT_EQ(SelectedCount(), 0);
    EXPECT_FALSE(DragStarted);

    // A drag that stays in one grid cell moves nothing and counts as a click.
    SheetDrag({260, 200}, {263, 203});
    EXPECT_EQ(dd().comps[1].position, (TPoint{260, 200}));
    EXPECT_TRUE(dd().comps[1].selected);
}

TEST_F(SheetMouse, ARubberBandSelectsABlockThatTheNextDragMoves)
{
    doc.Comp(ctCapacitor, 200, 200);
    doc.Wire(200, 220, 200, 260);
    doc.Text(230, 210, "C1");
    doc.Comp(ctInductor, 600, 200);
    PressAt(150, 150);
    EXPECT_EQ(ToolMode, tmBlockSelect);
    MoveTo(200, 200);
    MoveTo(300, 300);
    EXPECT_EQ(LastPt, (TPoint{300, 300}));
    ReleaseAt(300, 300);
    EXPECT_EQ(ToolMode, tmSelect);
    EXPECT_TRUE(BlockSelected);
    EXPECT_TRUE(dd().comps[1].selected);
    EXPECT_TRUE(dd().shorts[1].startselected && dd().shorts[1].finishselected);
    EXPECT_TRUE(dd().texts[1].selected);
    EXPECT_FALSE(dd().comps[2].selected);
    EXPECT_EQ(sheet()->cursor().shape(), Qt::DragMoveCursor);
    SaveScreenshot(window.get(), "sheet_rubber_band");

    // The press keeps the block, the drag moves all of it.
    DragFrom({200, 200}, {240, 220});
    EXPECT_FALSE(BlockSelected);
    EXPECT_EQ(dd().comps[1].position, (TPoint{240, 220}));
    EXPECT_EQ(Wires(), (std::vector<WireEnds>{{{240, 240}, {240, 280}}}));
    EXPECT_EQ(dd().texts[1].pos, (TPoint{270, 230}));
    EXPECT_EQ(dd().comps[2].position, (TPoint{600, 200}));

    // A rubber band over nothing leaves no block.
    PressAt(900, 700);
    MoveTo(950, 750);
    ReleaseAt(950, 750);
    EXPECT_FALSE(BlockSelected);
    EXPECT_EQ(ToolMode, tmSelect);
}

TEST_F(SheetMouse, APressDragReleaseDrawsOneWireAndStartsNoChain)
{
    Environment.chainshorts = true;
    Trigger("ConnectingWire1");
    EXPECT_EQ(sheet()->cursor().shape(), Qt::CrossCursor);
    SheetDrag({100, 104}, {203, 98});
    EXPECT_EQ(Wires(), (std::vector<WireEnds>{{{100, 100}, {200, 100}}}));
    EXPECT_EQ(WireChainStart, NoWireChain);
    EXPECT_FALSE(Tracking);
    EXPECT_EQ(ToolMode, tmWire);
}

struct ChainCase
{
    bool chainshorts;
    std::vector<WireEnds> wires;
};

class WireChain : public SheetFixture, public ::testing::WithParamInterface<ChainCase>
{
};

TEST_P(WireChain, ClicksAtABCDrawAChainThatARightClickEnds)
{
    Environment.chainshorts = GetParam().chainshorts;
    Trigger("ConnectingWire1");
    SheetClick(100, 100);
    EXPECT_EQ(WireChainStart, (TPoint{100, 100}));
    EXPECT_TRUE(Tracking);
    QTest::mouseMove(sheet(), QPoint(150, 100));
    SaveScreenshot(window.get(), "sheet_rubber_wire");
    SheetClick(200, 100);
    SheetClick(200, 200);
    EXPECT_EQ(Wires(), GetParam().wires);

    // The right click ends the chain and keeps the wire tool.
    if (Tracking) {
        SheetClick(250, 250, Qt::RightButton);
        EXPECT_FALSE(Tracking);
        EXPECT_EQ(WireChainStart, NoWireChain);
        EXPECT_EQ(ToolMode, tmWire);
    }
    // With no wire tracked a right click leaves the tool.
    SheetClick(250, 250, Qt::RightButton);
    EXPECT_EQ(ToolMode, tmSelect);
}

INSTANTIATE_TEST_SUITE_P(Chainshorts, WireChain,
                         ::testing::Values(ChainCase{true,
                                                     {{{100, 100}, {200, 100}}, {{200, 100}, {200, 200}}}},
                                           // The chain ends after A-B; the click at C starts a new one.
                                           ChainCase{false, {{{100, 100}, {200, 100}}}}),
                         [](const auto& info) { return std::string(info.param.chainshorts ? "On" : "Off"); });

TEST_F(SheetMouse, ANewWireSplitsTheWireItEndsOnAndADuplicateIsDropped)
{
    doc.Wire(100, 300, 300, 300);
    Trigger("ConnectingWire1");
    DragFrom({200, 200}, {200, 300});
    EXPECT_EQ(Wires(), (std::vector<WireEnds>{
                           {{200, 300}, {300, 300}}, {{200, 200}, {200, 300}}, {{200, 300}, {100, 300}}}));
    DragFrom({300, 300}, {200, 300});
    EXPECT_EQ(Wires().size(), 3u);
}

// Every end of the same kind of connection shows the same filled square: the
// wire drawn into the end of another, its far end on a resistor's pin, and the
// ends a split made.
TEST_F(SheetMouse, EveryWireEndShowsAFilledSquareOnTheSheet)
{
    doc.Comp(ctResistor, 300, 200, 2);
    Trigger("ConnectingWire1");
    SheetDrag({100, 200}, {200, 200});
    SheetDrag({200, 200}, {280, 200}); // to the resistor's left pin
    SheetDrag({200, 200}, {200, 300});
    ASSERT_EQ(dd().numshorts, 3);
    const QImage& image = window->PaintBox1->Image();
    for (const TPoint p : {TPoint{100, 200}, TPoint{200, 200}, TPoint{280, 200}, TPoint{200, 300}})
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy)
                EXPECT_EQ(FromQColor(image.pixelColor(p.x + dx, p.y + dy)), Environment.wirecolor)
                    << p.x << "," << p.y << " " << dx << "," << dy;
    SaveScreenshot(window.get(), "sheet_wire_ends");
}

TEST_F(SheetMouse, TheLineToolDrawsFromPressToReleaseAndReturnsToSelect)
{
    Trigger("Line1");
    DragFrom({100, 100}, {246, 183});
    ASSERT_EQ(dd().numshapes, 1);
    EXPECT_EQ(dd().shapes[1].start, (TPoint{100, 100}));
    EXPECT_EQ(dd().shapes[1].finish, (TPoint{250, 180}));
    EXPECT_EQ(ToolMode, tmSelect);

    // Kept for the next line when the last tool is remembered; a click gives a line of length 0.
    Environment.rememberlastcomp = true;
    Trigger("Line1");
    ClickAt(400, 400);
    ASSERT_EQ(dd().numshapes, 2);
    EXPECT_EQ(dd().shapes[2].start, dd().shapes[2].finish);
    EXPECT_EQ(ToolMode, tmLine);
}

TEST_F(SheetMouse, EveryPressClearsTheMarkersAndMarksTheDocumentAndADoubleClickSwallowsOne)
{
    dd().marks[0].x = 2;
    dd().marks[1] = {100, 100};
    PressAt(-1000, -1000);
    EXPECT_EQ(dd().marks[0].x, 0);
    EXPECT_TRUE(Modified);
    ReleaseAt(-1000, -1000);

    IgnoreNextPress = true;
    Modified = false;
    ToolMode = tmSelect;
    PressAt(500, 500);
    EXPECT_TRUE(Modified);
    EXPECT_FALSE(IgnoreNextPress);
    EXPECT_EQ(ToolMode, tmSelect); // swallowed: no rubber band started
    EXPECT_FALSE(Tracking);
}

TEST_F(SheetMouse, TheMiddleButtonPressesAsTheLeftAndItsReleaseDoesNothing)
{
    doc.Comp(ctResistor, 200, 200);
    PressAt(200, 200, TMouseButton::Middle);
    EXPECT_TRUE(dd().comps[1].selected);
    EXPECT_TRUE(Tracking);
    MoveTo(240, 200);
    ReleaseAt(240, 200, TMouseButton::Middle);
    EXPECT_TRUE(Tracking);
    // The next left release ends the drag.
    ReleaseAt(240, 200);
    EXPECT_FALSE(Tracking);
    EXPECT_EQ(dd().comps[1].position, (TPoint{240, 200}));
}

TEST_F(SheetMouse, ARightClickPopsUpTheMenuOfWhatLiesThere)
{
    doc.Comp(ctResistor, 60, 60);
    struct
    {
        QPoint at;
        QMenu* menu;
    } cases[] = {{{63, 64}, window->PopupMenu1}, {{150, 120}, window->PopupMenu2}};
    for (const auto& c : cases) {
        SheetClick(c.at.x(), c.at.y(), Qt::RightButton);
        ASSERT_TRUE(WaitFor([&] { return c.menu->isVisible(); }));
        EXPECT_EQ(c.menu->pos(), sheet()->mapToGlobal(c.at + QPoint(15, 15)));
        SaveScreenshot(c.menu, c.menu->objectName());
        c.menu->close();
    }
    EXPECT_EQ(AnchorPt, (TPoint{150, 120}));

    // While a part is armed: Cancel and Orientation.
    Trigger("Gnd1");
    window->PaintBox1MouseDown(TMouseButton::Right, Qt::NoModifier, 700, 500);
    EXPECT_TRUE(window->PopupMenu3->isVisible());
    EXPECT_EQ(window->PopupMenu3->actions().size(), 2);
    window->PopupMenu3->actions()[0]->trigger(); // Cancel
    window->PopupMenu3->close();
    EXPECT_EQ(ToolMode, tmSelect);
    EXPECT_FALSE(Tracking);
}

TEST_F(SheetMouse, APopUpPartToolArmsOffTheSheetAndMarksTheDocument)
{
    Modified = false;
    window->Resistor2Click();
    EXPECT_EQ(ToolMode, ctResistor);
    EXPECT_TRUE(Tracking);
    EXPECT_EQ(AnchorPt, (TPoint{-1000, -1000}));
    EXPECT_TRUE(Modified);
    window->SelectCursor1Click();

    // "Measurement Port " arms the port at the right click's point.
    QAction* port = window->PopupMenu2->findChild<QAction*>("MenuItem18");
    ASSERT_NE(port, nullptr);
    EXPECT_EQ(port->text(), "Measurement Port ");
    AnchorPt = {300, 400};
    port->trigger();
    EXPECT_EQ(ToolMode, tmPort1);
    ClickAt(300, 400);
    EXPECT_EQ(dd().P1.pos, (TPoint{300, 400}));
    EXPECT_EQ(ToolMode, tmSelect);
}
