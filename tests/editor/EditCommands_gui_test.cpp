// Delete, cut, copy, paste, duplicate, orientation and Edit component, from
// their keys, menus and pop-ups.
#include "core/DrawSchema.h"
#include "core/Simdeclr.h"
#include "editor/EditorState.h"
#include "editor/Portedit.h"
#include "editor/Resedit.h"
#include "editor/Textedit.h"
#include "platform/FileDialogs.h"
#include "platform/MessageBox.h"
#include "platform/QtCanvas.h"
#include "tests/support/Screenshot.h"
#include "tests/support/SheetFixture.h"

#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <string>

namespace {

// Sends keys to the main window rather than to the sheet, so the commands are reached through its
// shortcuts.
class EditCommands : public SheetFixture
{
protected:
    void Key(int key, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        QTest::keyClick(window.get(), Qt::Key(key), mods);
    }
};

} // namespace

TEST_F(EditCommands, CopyAndPasteByKeysPutASelectedCopy20RightAndBelow)
{
    doc.Comp(ctResistor, 200, 200);
    SheetClick(200, 200);
    Key(Qt::Key_C, Qt::ControlModifier);
    // Cleared between copy and paste, so that the flag found set below can only come from the
    // paste.
    Modified = false;
    Key(Qt::Key_V, Qt::ControlModifier);
    ASSERT_EQ(dd().numcomps, 2);
    // Components count from 1 and a paste appends, so the original stays at index 1 and the copy
    // is index 2. The selection passes to the copy, which lets the next drag move it alone.
    EXPECT_EQ(dd().comps[2].position, (TPoint{220, 220}));
    EXPECT_TRUE(dd().comps[2].selected);
    EXPECT_FALSE(dd().comps[1].selected);
    EXPECT_TRUE(BlockSelected);
    EXPECT_EQ(ToolMode, tmSelect);
    EXPECT_TRUE(Modified);

    // The next drag moves the copy into place.
    SheetDrag({220, 220}, {300, 220});
    EXPECT_EQ(dd().comps[2].position, (TPoint{300, 220}));
    EXPECT_EQ(dd().comps[1].position, (TPoint{200, 200}));
}

// A port is no entry of comps that could be removed; deleting it moves it to (-100, -100) instead.
// With nothing selected the same key leaves the document unmodified.
TEST_F(EditCommands, DeleteParksASelectedPortAndMarksTheDocumentOnlyWhenItChanges)
{
    doc.Port1(300, 300);
    Key(Qt::Key_Delete);
    EXPECT_FALSE(Modified);
    SheetClick(306, 292);
    ASSERT_TRUE(dd().P1.selected);
    Modified = false; // as after a save
    Key(Qt::Key_Delete);
    EXPECT_EQ(dd().P1.pos, (TPoint{-100, -100}));
    EXPECT_TRUE(Modified);
}

TEST_F(EditCommands, SpaceTurnsTheSelectedPartAndTheArmedGhost)
{
    doc.Comp(ctResistor, 200, 200);
    SheetClick(200, 200);
    // The mouse is put in place before the tool is armed, because the ghost is expected at this
    // point and Space must turn it there without moving LastPt or ending the tracking.
    MoveTo(400, 300);
    Trigger("Capacitor1");
    Modified = false;
    Key(Qt::Key_Space);
    EXPECT_EQ(dd().comps[1].crot, 2);
    EXPECT_EQ(PlaceOrientation, 2);
    EXPECT_EQ(ToolMode, ctCapacitor);
    EXPECT_TRUE(Tracking);
    EXPECT_EQ(LastPt, (TPoint{400, 300}));
    EXPECT_TRUE(Modified);

    // The sheet shows the document and the turned ghost at the mouse.
    const QImage shown = window->PaintBox1->Image().copy();
    // Builds the expected picture by repainting the sheet and drawing one ghost on a copy of it.
    // The repaint changes the paint box's image, so the picture to be judged has to be copied
    // before the first call. Drawing with NotXor matters: a second ghost at the same place would
    // erase the first.
    auto expected = [&](int orientation) {
        window->PaintBox1Paint();
        QImage image = window->PaintBox1->Image().copy();
        TQtCanvas canvas(image);
        canvas.SetPenMode(TPenMode::NotXor);
        DrawCompGhost(canvas, ctCapacitor, orientation, 400, 300, 1, 1);
        return image;
    };
    EXPECT_TRUE(shown == expected(2));
    // Shows that the comparison can tell the orientations apart; otherwise the match above would
    // prove little.
    EXPECT_FALSE(shown == expected(1));
}

// A block refers to its data by a slot number in value[1].nom, here 1. The clipboard therefore has
// to hold the data itself: cutting removes the block and New empties the document, yet the paste
// must bring back the name and all 7 points.
TEST_F(EditCommands, CutThenPasteKeepsABlocksDataAlsoAfterNew)
{
    doc.Block(ctTwoPortBlock, 300, 300, 1);
    doc.Data(ctTwoPortBlock, 1, "amp.s2p", 7);
    SheetClick(300, 300);
    Key(Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(dd().numcomps, 0);
    {
        ScriptedMessageBoxes boxes{MsgResult::No}; // "Save Changes to: "
        Trigger("New2");
    }
    Key(Qt::Key_V, Qt::ControlModifier);
    ASSERT_EQ(dd().numcomps, 1);
    EXPECT_EQ(dd().comps[1].position, (TPoint{320, 320}));
    EXPECT_EQ(dd().comps[1].value[1].nom, 1);
    EXPECT_EQ(dd().twoportsets[1].name, "amp.s2p");
    EXPECT_EQ(DataSetCount(dd().twoportsets[1]), 7);
}

// The copy may not share the slot of the original, or a change to one block's data would reach the
// other. It gets slot 2, filled with the same name and 4 points.
TEST_F(EditCommands, ADuplicateTakesANewSlotWithEqualData)
{
    doc.Block(ctOnePortBlock, 300, 300, 1);
    doc.Data(ctOnePortBlock, 1, "load.s1p", 4);
    SheetClick(300, 300);
    Key(Qt::Key_D, Qt::ControlModifier);
    ASSERT_EQ(dd().numcomps, 2);
    EXPECT_EQ(dd().comps[2].value[1].nom, 2);
    EXPECT_EQ(dd().oneportsets[2].name, "load.s1p");
    EXPECT_EQ(DataSetCount(dd().oneportsets[2]), 4);
}

// The limit is 1000. Two resistors and the 997 grounds of the loop make 999, so one of the two
// copied resistors would still fit, but nothing is pasted: neither a part nor the wire, and the
// old selection stays.
TEST_F(EditCommands, APastePastTheComponentLimitIsRefusedWhole)
{
    doc.Comp(ctResistor, 200, 200).selected = true;
    doc.Comp(ctResistor, 300, 200).selected = true;
    doc.Wire(200, 220, 300, 220).startselected = true;
    // Copied before the grounds are added, while the selection is just two resistors and their
    // wire.
    Trigger("Copy1");
    // Lays the grounds 10 apart in rows of 100, well below the resistors.
    for (int i = 3; i <= MaxComps - 1; ++i)
        doc.Comp(ctGround, 10 * (i % 100), 2000 + 10 * (i / 100));
    ScriptedMessageBoxes boxes{MsgResult::Ok};
    Modified = false;
    Trigger("Paste1");
    EXPECT_EQ(boxes.Texts(),
              std::vector<std::string>{"The copied items do not fit: maximum of 1000 components"});
    EXPECT_EQ(dd().numcomps, MaxComps - 1);
    EXPECT_EQ(dd().numshorts, 1);
    EXPECT_TRUE(dd().comps[1].selected);
    EXPECT_FALSE(Modified);
}

// One row is a command, the state it starts from and whether it may set the flag. Commands that
// find nothing to act on, and copying, must leave it clear, or the user would be asked to save an
// unchanged document.
struct ModifiedCase
{
    const char* command; // a menu item or a tool-bar button
    bool selected;       // a resistor selected
    bool copied;         // the resistor in the clipboard
    bool modified;
};

class CommandModifies : public SheetFixture, public ::testing::WithParamInterface<ModifiedCase>
{
};

TEST_P(CommandModifies, TheDocumentOnlyWhenItChangesIt)
{
    const ModifiedCase& c = GetParam();
    doc.Comp(ctResistor, 200, 200).selected = true;
    if (c.copied)
        window->CopySelection();
    // Comes after CopySelection, which needs the resistor still selected; this is how a row gets a
    // filled clipboard with no selection.
    if (!c.selected)
        DeselectAll(TheSchema);
    Modified = false; // as after a save
    Trigger(c.command);
    EXPECT_EQ(Modified, c.modified);
}

INSTANTIATE_TEST_SUITE_P(
    Commands, CommandModifies,
    ::testing::Values(
        ModifiedCase{"Delete1", true, false, true}, ModifiedCase{"DeleteButton", true, false, true},
        ModifiedCase{"Delete1", false, false, false}, ModifiedCase{"Cut1", true, false, true},
        ModifiedCase{"CutButton", true, false, true}, ModifiedCase{"Cut1", false, false, false},
        ModifiedCase{"Copy1", true, false, false}, ModifiedCase{"CopyButton", true, false, false},
        ModifiedCase{"Paste1", false, true, true}, ModifiedCase{"PasteButton", false, true, true},
        ModifiedCase{"Paste1", false, false, false}, ModifiedCase{"Duplicate1", true, false, true},
        ModifiedCase{"Duplicate1", false, false, false}, ModifiedCase{"RotateComp1", true, false, true},
        ModifiedCase{"RotateComp1", false, false, false}),
    [](const auto& info) {
        // Builds names such as Delete1Selected_0 or Paste1Copied_8. GoogleTest wants them unique
        // and made of letters, digits and underscores, and the index keeps them unique when a row
        // is repeated.
        const ModifiedCase& c = info.param;
        return std::string(c.command) + (c.selected ? "Selected" : "") + (c.copied ? "Copied" : "") + "_" +
               std::to_string(info.index);
    });

// The block points at slot 99 while the only data sits in slot 1. Deleting it must remove the part
// without releasing a slot it does not own, so the 3 points remain.
TEST_F(EditCommands, ABlockWithADamagedSlotIsDeletedLeavingTheSlotsAlone)
{
    doc.Block(ctTwoPortBlock, 300, 300, 99);
    doc.Data(ctTwoPortBlock, 1, "amp.s2p", 3);
    SheetClick(300, 300);
    Trigger("Delete1");
    EXPECT_EQ(dd().numcomps, 0);
    EXPECT_EQ(DataSetCount(dd().twoportsets[1]), 3);
}

TEST_F(EditCommands, EditComponentAfterSaveMarksTheDocumentModified)
{
    doc.Comp(ctResistor, 200, 200);
    SheetClick(200, 200);
    {
        ScriptedFileDialogs files{Path("edited.cct")};
        Trigger("SaveAs2");
    }
    ASSERT_FALSE(Modified);
    QAction* item = window->FindAction("Editcomponent1");
    EXPECT_EQ(item->text(), "Edit component\t(mouse dblclk)");
    // OK is pressed with nothing changed, and that alone counts as a modification. The handler is
    // set up first because the command does not return until the dialog is closed.
    WhenShown<TReseditdlg>([](TReseditdlg* d) { Press(d, "OK"); });
    Trigger("Editcomponent1");
    EXPECT_TRUE(Modified);
}

// The dialogs come one after another: the part, the port, then the text. Each handler registers
// the next one before it closes its own dialog, because the next may open as soon as this one is
// gone. Cancelling one does not end the chain, and the ground under the point adds no dialog.
TEST_F(EditCommands, EditComponentOpensEveryDialogAtThePointInTurn)
{
    doc.Comp(ctResistor, 200, 200);
    doc.Comp(ctGround, 200, 210); // no dialog
    doc.Text(195, 195, "R1");
    doc.Port1(200, 200);
    dd().P1.Zo = 75;
    AnchorPt = {200, 200};
    std::vector<std::string> shown;
    WhenShown<TReseditdlg>([&](TReseditdlg* d) {
        shown.push_back(d->windowTitle().toStdString());
        WhenShown<Tporteditdlg>([&](Tporteditdlg* p) {
            shown.push_back(p->windowTitle().toStdString() + " " + p->Edit1->text().toStdString());
            WhenShown<Tedittextdlg>([&](Tedittextdlg* t) {
                shown.push_back(t->windowTitle().toStdString() + " " + t->Edit1->text().toStdString());
                Retype(t->Edit1, "R2");
                Press(t, "OK");
            });
            Press(p, "Cancel");
        });
        Press(d, "Cancel");
    });
    Trigger("Editcomponent1");
    EXPECT_EQ(shown, (std::vector<std::string>{"Edit Resistor", "Test Port 1 Zo 75R", "Edit text R1"}));
    EXPECT_EQ(dd().texts[1].text.str(), "R2");
}

TEST_F(EditCommands, ADoubleClickOpensThePartsDialogAndSwallowsThePressAfterIt)
{
    doc.Comp(ctResistor, 200, 200);
    bool opened = false;
    WhenShown<TReseditdlg>([&](TReseditdlg* d) {
        opened = true;
        SaveScreenshot(d, "sheet_double_click_dialog");
        Press(d, "Cancel");
    });
    // The first click of the double click, then the double click itself.
    SheetClick(203, 198);
    QTest::mouseDClick(sheet(), Qt::LeftButton, {}, QPoint(203, 198));
    EXPECT_TRUE(opened);
    // The flag is raised to swallow one press and has to be down again here; left up, it would eat
    // the user's next real click.
    EXPECT_FALSE(IgnoreNextPress);
    EXPECT_EQ(ToolMode, tmSelect);
    EXPECT_EQ(dd().comps[1].position, (TPoint{200, 200}));

    // While a placing tool is chosen a double click opens nothing.
    NoDialogExpected none;
    Trigger("Gnd1");
    window->PaintBox1DblClick();
    EXPECT_FALSE(IgnoreNextPress);
}
