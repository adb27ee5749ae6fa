// Choosing tools from the menus and the palette, and the palette's drag of a
// part onto the sheet.
#include "core/Simdeclr.h"
#include "editor/EditorState.h"
#include "editor/Resedit.h"
#include "tests/support/Screenshot.h"
#include "tests/support/SheetFixture.h"

#include <QScrollBar>
#include <QToolButton>

namespace {

// Adds palette helpers to the sheet fixture. During a drag Qt keeps sending mouse events to the
// widget that was pressed, so the tests send every move and release to the button, with sheet
// points translated into its coordinates.
class ToolCommands : public SheetFixture
{
protected:
    QToolButton* button(const char* name)
    {
        QToolButton* b = window->PaletteButton(name);
        // EXPECT rather than ASSERT, because gtest's fatal assertions only work in functions that
        // return void.
        EXPECT_NE(b, nullptr) << name;
        return b;
    }
    // A sheet point in the coordinates of a palette button.
    QPoint onButton(QToolButton* b, QPoint sheetPoint)
    {
        return b->mapFromGlobal(sheet()->mapToGlobal(sheetPoint));
    }
    // Presses near the button's corner, moves over the sheet at (150, 150), then moves to the drop
    // point and releases there. The drop is in sheet coordinates and may lie outside the sheet.
    void dragPart(QToolButton* b, QPoint drop)
    {
        QTest::mousePress(b, Qt::LeftButton, {}, QPoint(5, 5));
        QTest::mouseMove(b, onButton(b, QPoint(150, 150)));
        QTest::mouseMove(b, onButton(b, drop));
        QTest::mouseRelease(b, Qt::LeftButton, {}, onButton(b, drop));
    }
};

} // namespace

TEST_F(ToolCommands, APartCommandStartsAtTheMouseOnlyWellInsideTheSheet)
{
    MoveTo(5, 300);
    Trigger("Resistor1");
    EXPECT_EQ(ToolMode, ctResistor);
    // At x = 5 the mouse is too near the edge: the tool is armed and tracks, but the anchor is
    // parked off the sheet. At (200, 300) further down, the anchor is the mouse position itself.
    EXPECT_EQ(AnchorPt, (TPoint{-1000, -1000}));
    EXPECT_TRUE(Tracking);
    Trigger("SelectCursor1");

    MoveTo(200, 300);
    Trigger("Inductor1");
    EXPECT_EQ(AnchorPt, (TPoint{200, 300}));
    EXPECT_EQ(sheet()->cursor().shape(), Qt::ArrowCursor);

    // The ground keeps the cursor.
    Trigger("ConnectingWire1");
    Trigger("Gnd1");
    EXPECT_EQ(ToolMode, ctGround);
    // This cross is left over from the wire command; after the inductor command above the arrow
    // was shown.
    EXPECT_EQ(sheet()->cursor().shape(), Qt::CrossCursor);
}

TEST_F(ToolCommands, EveryToolKeyChoosesItsTool)
{
    const struct
    {
        Qt::Key key;
        int tool;
    } keys[] = {{Qt::Key_R, ctResistor},     {Qt::Key_C, ctCapacitor},   {Qt::Key_L, ctInductor},
                {Qt::Key_X, ctTxLine},       {Qt::Key_T, ctTransformer}, {Qt::Key_O, ctOpamp},
                {Qt::Key_S, ctTwoPortBlock}, {Qt::Key_1, tmPort1},       {Qt::Key_2, tmPort2},
                {Qt::Key_W, tmWire},         {Qt::Key_G, ctGround}};
    for (const auto& k : keys) {
        QTest::keyClick(window.get(), k.key);
        EXPECT_EQ(ToolMode, k.tool) << QKeySequence(k.key).toString().toStdString();
        // Escape returns to the select tool between rows, so a key that does nothing cannot pass
        // on the tool chosen by the row before.
        QTest::keyClick(window.get(), Qt::Key_Escape);
        EXPECT_EQ(ToolMode, tmSelect);
        EXPECT_FALSE(Tracking);
    }
}

TEST_F(ToolCommands, DraggingTheResistorButtonOntoTheSheetPlacesItAtTheDrop)
{
    bool opened = false;
    // The handler must be registered before the drag, because the drop opens the dialog; the flag
    // then proves that the handler ran.
    WhenShown<TReseditdlg>([&](TReseditdlg* d) {
        opened = d->windowTitle() == "Edit Resistor";
        // The ghost followed the mouse across the sheet.
        EXPECT_EQ(LastPt, (TPoint{300, 300}));
        Press(d, "OK");
    });
    // The drop is off the grid: 303 and 296 both snap to 300, which is why the ghost and the
    // stored part are at (300, 300).
    dragPart(button("ToolButton20"), QPoint(303, 296));
    EXPECT_TRUE(opened);
    // Parts are numbered from 1, so the reads below need this count to hold first.
    ASSERT_EQ(dd().numcomps, 1);
    EXPECT_EQ(dd().comps[1].ctype, ctResistor);
    EXPECT_EQ(dd().comps[1].position, (TPoint{300, 300}));
    EXPECT_EQ(ToolMode, tmSelect);
    SaveScreenshot(window.get(), "sheet_palette_drop");
}

TEST_F(ToolCommands, ADropOverThePaletteOrBesideTheVisibleSheetPlacesNothing)
{
    NoDialogExpected none;
    QToolButton* r = button("ToolButton20");
    QTest::mousePress(r, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseMove(r, onButton(r, QPoint(200, 200)));
    // The mouse has been over the sheet but is released back on the button. That places nothing,
    // yet the resistor stays armed and tracking, as after a plain click.
    QTest::mouseRelease(r, Qt::LeftButton, {}, QPoint(6, 6));
    EXPECT_EQ(dd().numcomps, 0);
    EXPECT_EQ(ToolMode, ctResistor);
    EXPECT_TRUE(Tracking);

    // Above the sheet, over the upper tool bar.
    dragPart(r, QPoint(200, -5));
    EXPECT_EQ(dd().numcomps, 0);

    // On the sheet, but under the horizontal scroll bar.
    window->resize(700, 500);
    // Lets the pending resize events run before the scroll bar's position is read.
    QTest::qWait(0);
    const QPoint under = sheet()->mapFrom(window->centralWidget(), QPoint(200, window->ScrollBar1->y() + 3));
    ASSERT_LT(under.y(), 1000);
    dragPart(r, under);
    EXPECT_EQ(dd().numcomps, 0);
}

TEST_F(ToolCommands, ThePortButtonChoosesPortTwoOncePortOneIsPlaced)
{
    // A port counts as unplaced only while both its coordinates are below 0. So (-100, 300)
    // already leads to port 2, and with both ports placed the button still chooses port 2.
    struct
    {
        TPoint p1, p2;
        int tool;
    } cases[] = {{{-100, -100}, {-100, -100}, tmPort1},
                 {{-100, 300}, {-100, -100}, tmPort2}, // not both below 0: counts as placed
                 {{100, 100}, {-100, -100}, tmPort2},
                 {{100, 100}, {300, 100}, tmPort2}};
    QToolButton* port = button("ToolButton26");
    for (const auto& c : cases) {
        dd().P1.pos = c.p1;
        dd().P2.pos = c.p2;
        QTest::mousePress(port, Qt::LeftButton, {}, QPoint(3, 3));
        QTest::mouseRelease(port, Qt::LeftButton, {}, QPoint(3, 3));
        EXPECT_EQ(ToolMode, c.tool);
    }
}

TEST_F(ToolCommands, AClickOnTheOnePortButtonArmsItAndTheOtherButtonsChooseTheirTools)
{
    QTest::mouseClick(button("ToolButton12"), Qt::LeftButton);
    EXPECT_EQ(ToolMode, ctOnePortBlock);
    EXPECT_TRUE(Tracking);
    QTest::mouseClick(button("ToolButton18"), Qt::LeftButton);
    EXPECT_EQ(ToolMode, tmWire);
    EXPECT_EQ(sheet()->cursor().shape(), Qt::CrossCursor);
    // The one-port block chosen before had tracking on; choosing the wire ends it.
    EXPECT_FALSE(Tracking);
    QTest::mouseClick(button("ToolButton17"), Qt::LeftButton);
    EXPECT_EQ(ToolMode, tmSelect);
    QTest::mouseClick(button("ToolButton29"), Qt::LeftButton);
    EXPECT_EQ(PlaceOrientation, 2);
}

TEST_F(ToolCommands, LineAndTextLeaveTheSelectionAndTextShowsItsCursor)
{
    doc.Comp(ctResistor, 200, 200);
    SheetClick(200, 200);
    // A cursor set by hand shows which command touches it: the line tool leaves the cross, the
    // text tool replaces it with a bitmap.
    sheet()->setCursor(Qt::CrossCursor);
    Trigger("ToolButton11");
    EXPECT_EQ(ToolMode, tmLine);
    EXPECT_TRUE(dd().comps[1].selected);
    EXPECT_EQ(sheet()->cursor().shape(), Qt::CrossCursor);
    Trigger("ToolButton34");
    EXPECT_EQ(ToolMode, tmText);
    EXPECT_EQ(sheet()->cursor().shape(), Qt::BitmapCursor);
    Trigger("BlockSelect1");
    EXPECT_EQ(ToolMode, tmBlockSelect);
    EXPECT_FALSE(Tracking);
}
