// Placing parts, ports and text items with the mouse tools, and the limits
// that refuse them.
#include "core/Environment.h"
#include "core/Simdeclr.h"
#include "core/widgets/ToleranceEdit.h"
#include "editor/Capedit.h"
#include "editor/EditorState.h"
#include "editor/Resedit.h"
#include "editor/SBlockedit.h"
#include "editor/Textedit.h"
#include "tests/support/Screenshot.h"
#include "tests/support/SheetFixture.h"

#include <QComboBox>
#include <QDialog>
#include <functional>
#include <string>
#include <vector>

namespace {

using SheetPlace = SheetFixture;

} // namespace

// Follows one resistor from arming the tool to the finished record: the tool arms, one rotation
// turns the part, the click places it and opens its dialog, and OK keeps it.
TEST_F(SheetPlace, APartIsPlacedAtTheSnappedReleaseWithTheTemplateAndItsDialog)
{
    // New resistors take their values from lastR, so 470 and 5 set here can be recognised again in
    // the placed record.
    TheSchema.lastR.value[1].nom = 470;
    TheSchema.lastR.value[1].maxtol = 5;
    doc.Wire(100, 300, 300, 300);
    Trigger("Resistor1");
    EXPECT_EQ(ToolMode, ctResistor);
    EXPECT_TRUE(Tracking);
    Trigger("RotateComp1"); // lying, its pins on the wire
    // The answer is registered before the click, because the dialog opens while the click is being
    // handled.
    WhenShown<TReseditdlg>([](TReseditdlg* d) {
        EXPECT_EQ(d->windowTitle(), "Edit Resistor");
        EXPECT_EQ(d->ToleranceEdit1->value(), 470);
        Press(d, "OK");
    });
    MoveTo(150, 200);
    // Both coordinates snap to the grid of 10: 204 goes down to 200 and 297 up to 300, which puts
    // the part on the wire. The earlier move to (150, 200) has no say in the position.
    ClickAt(204, 297);
    ASSERT_EQ(dd().numcomps, 1);
    const TcomponentRec& r = dd().comps[1];
    EXPECT_EQ(r.ctype, ctResistor);
    // The part starts at orientation 1, and the single rotation made while it was armed takes it
    // to 2.
    EXPECT_EQ(r.crot, 2);
    EXPECT_EQ(r.position, (TPoint{200, 300}));
    EXPECT_EQ(r.value[1].nom, 470);
    EXPECT_EQ(r.value[1].maxtol, 5);
    EXPECT_FALSE(r.selected);
    // The wire is split at both pins.
    EXPECT_EQ(Wires().size(), 3u);
    EXPECT_EQ(ToolMode, tmSelect);
    EXPECT_FALSE(Tracking);
}

// One row per part kind: the tool to use, the template it reads and how many values the placement
// takes from it.
struct TemplateCase
{
    int kind;
    // A pointer to member, so that the table names a template without holding a copy; the test
    // applies it to TheSchema.
    TcomponentRec Tschema::*last;
    int copied; // value[1] to value[copied]
};

class PlacementTemplate : public SheetFixture, public ::testing::WithParamInterface<TemplateCase>
{
};

TEST_P(PlacementTemplate, CopiesTheKindsValuesAndNoMore)
{
    const TemplateCase& c = GetParam();
    TcomponentRec& last = TheSchema.*c.last;
    // Each value differs by slot and by kind, so a copy from the wrong slot or from another kind's
    // template shows up. Slot 3 of kind k holds 300 + k.
    for (int v = 1; v <= 5; ++v)
        last.value[v].nom = 100 * v + c.kind;
    // Setting ToolMode directly lets one test body serve all the kinds without knowing their menu
    // actions.
    ToolMode = c.kind;
    // What the placement put into the record before its dialog shows.
    std::vector<double> seen;
    // The base class QDialog matches whichever editor the kind opens. The values must be read
    // while it is up, since Cancel then takes the part out again.
    WhenShown<QDialog>([&](QDialog* d) {
        for (int v = 1; v <= 5; ++v)
            seen.push_back(dd().comps[1].value[v].nom);
        Press(d, "Cancel");
    });
    ClickAt(300, 300);
    // Also guards the indexing below: had no dialog appeared, seen would be empty.
    ASSERT_EQ(seen.size(), 5u);
    // Slots past the copied count must keep the default. For a resistor, which copies 3, slots 4
    // and 5 stay at the default although its template holds 400 and 500 plus the kind. The vector
    // counts from 0, the slots from 1, hence v - 1.
    for (int v = 1; v <= 5; ++v)
        EXPECT_EQ(seen[v - 1], v <= c.copied ? 100 * v + c.kind : TtolValue{}.nom) << "value " << v;
}

INSTANTIATE_TEST_SUITE_P(Kinds, PlacementTemplate,
                         ::testing::Values(TemplateCase{ctResistor, &Tschema::lastR, 3},
                                           TemplateCase{ctCapacitor, &Tschema::lastC, 5},
                                           TemplateCase{ctInductor, &Tschema::lastL, 5},
                                           TemplateCase{ctOpamp, &Tschema::lastopamp, 3},
                                           TemplateCase{ctTxLine, &Tschema::lasttxln, 3},
                                           TemplateCase{ctTransformer, &Tschema::lasttransformer, 5}),
                         [](const auto& info) { return std::to_string(info.param.kind); });

TEST_F(SheetPlace, CancelRemovesThePartAndARememberedToolIsArmedAgain)
{
    // With this option on, the tool comes back after a placement, even one that was cancelled;
    // otherwise ToolMode would return to tmSelect.
    Environment.rememberlastcomp = true;
    Trigger("Capacitor1");
    WhenShown<TCapeditDlg>([](TCapeditDlg* d) { Press(d, "Cancel"); });
    ClickAt(300, 300);
    EXPECT_EQ(dd().numcomps, 0);
    EXPECT_EQ(ToolMode, ctCapacitor);
    EXPECT_TRUE(Tracking);
    // The newly armed part waits at a point off the sheet instead of staying where the cancelled
    // one was.
    EXPECT_EQ(AnchorPt, (TPoint{-1000, -1000}));
    SaveScreenshot(window.get(), "sheet_place_cancelled");
}

TEST_F(SheetPlace, AGroundNeedsNoDialogAndJoinsTheWireItsPinLiesOn)
{
    NoDialogExpected none;
    doc.Wire(100, 290, 300, 290);
    Trigger("Gnd1");
    ClickAt(200, 300); // pin at (200, 290)
    ASSERT_EQ(dd().numcomps, 1);
    EXPECT_EQ(dd().comps[1].ctype, ctGround);
    // The pin meets the wire between its ends, so the wire is cut there. The second half is
    // expected to run from the old far end back to the pin.
    EXPECT_EQ(Wires(), (std::vector<WireEnds>{{{100, 290}, {200, 290}}, {{300, 290}, {200, 290}}}));
}

TEST_F(SheetPlace, APortIsPlacedOrMovedWithThePlacingOrientation)
{
    NoDialogExpected none;
    // The mouse is moved before the tool is chosen, because the ghost takes its first position
    // from where the mouse already is.
    MoveTo(300, 200);
    Trigger("Port11");
    EXPECT_EQ(ToolMode, tmPort1);
    // The ghost shows at the mouse at once.
    EXPECT_EQ(LastPt, (TPoint{300, 200}));
    ClickAt(300, 200);
    EXPECT_EQ(dd().P1.pos, (TPoint{300, 200}));
    EXPECT_EQ(dd().P1.crot, 1);
    EXPECT_EQ(ToolMode, tmSelect);

    // Another component's place is no obstacle, and placing it again moves it.
    doc.Comp(ctResistor, 500, 200);
    Trigger("Port11");
    Trigger("RotateComp1");
    ClickAt(500, 200);
    EXPECT_EQ(dd().P1.pos, (TPoint{500, 200}));
    EXPECT_EQ(dd().P1.crot, 2);
}

// OK without loading a file leaves a block with no data, yet it must still occupy its slot, or the
// second block would be given the same number. The slot number is kept in value[1].
TEST_F(SheetPlace, TwoBlocksWithoutDataTakeSlotsOneAndTwo)
{
    for (int k = 1; k <= 2; ++k) {
        Trigger("SParameterTwoPort1");
        WhenShown<Tedit2p>([](Tedit2p* d) { Press(d, "OK"); });
        ClickAt(100 + 100 * k, 300);
    }
    ASSERT_EQ(dd().numcomps, 2);
    EXPECT_EQ(dd().comps[1].value[1].nom, 1);
    EXPECT_EQ(dd().comps[2].value[1].nom, 2);
}

TEST_F(SheetPlace, TheFiftyFirstTwoPortBlockIsRefused)
{
    // Fills every two-port slot, with the blocks 10 apart so that no two share a position.
    for (int k = 1; k <= MaxDataSets; ++k)
        doc.Block(ctTwoPortBlock, 10 * k, 500, k);
    ScriptedMessageBoxes boxes{MsgResult::Ok};
    Trigger("SParameterTwoPort1");
    ClickAt(300, 300);
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>{"maximum of 50 two-port S parameter blocks"});
    EXPECT_EQ(dd().numcomps, MaxDataSets);
    // A one-port block still finds a slot of its own kind.
    Trigger("SParameterOnePort1");
    // That the dialog opens at all shows that the one-port block got past the slot check; the box
    // count below must therefore stay at 1.
    WhenShown<TEdit1p>([](TEdit1p* d) { Press(d, "Cancel"); });
    ClickAt(300, 300);
    EXPECT_EQ(boxes.Texts().size(), 1u);
}

TEST_F(SheetPlace, ATextItemKeepsItsRawPointAndTheToolReturnsToSelect)
{
    Trigger("Text1");
    WhenShown<Tedittextdlg>([](Tedittextdlg* d) {
        EXPECT_EQ(d->Edit1->text(), "");
        EXPECT_EQ(d->ComboBox1->currentText(), "8");
        Retype(d->Edit1, "Input match");
        Press(d, "OK");
    });
    ClickAt(123, 457);
    ASSERT_EQ(dd().numtexts, 1);
    // Unlike parts, text is not snapped: on the grid this point would have become (120, 460).
    EXPECT_EQ(dd().texts[1].pos, (TPoint{123, 457}));
    EXPECT_EQ(dd().texts[1].text.str(), "Input match");
    EXPECT_EQ(dd().texts[1].size.str(), "8");
    EXPECT_EQ(ToolMode, tmSelect);
    SaveScreenshot(window.get(), "sheet_text_item");

    // Cancel adds nothing and also returns to select.
    Trigger("Text1");
    WhenShown<Tedittextdlg>([](Tedittextdlg* d) { Press(d, "Cancel"); });
    ClickAt(300, 300);
    EXPECT_EQ(dd().numtexts, 1);
    EXPECT_EQ(ToolMode, tmSelect);
}

// One way for a placement to be refused. The fields that are functions run inside the test, when
// the fixture and its window exist.
struct LimitCase
{
    const char* name;
    std::function<void(SheetFixture&)> fill; // the document at its limit, the tool chosen
    std::function<int()> count;
    std::string message;
    // Refused parts fall back to tmSelect, while the wire, line and text tools stay active.
    int toolAfter;
};

class PlacementLimit : public SheetFixture, public ::testing::WithParamInterface<LimitCase>
{
protected:
    // One drag serves every case: wires and lines need two different points, and a part lands at
    // the release point (500, 400).
    void Gesture() { DragFrom({400, 400}, {500, 400}); }
};

TEST_P(PlacementLimit, IsRefusedWithItsMessageAndNothingAdded)
{
    const LimitCase& c = GetParam();
    c.fill(*this);
    // Counted after the fill, because the sheet is not empty by then.
    const int before = c.count();
    ScriptedMessageBoxes boxes{MsgResult::Ok};
    Gesture();
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>{c.message});
    EXPECT_EQ(c.count(), before);
    EXPECT_EQ(ToolMode, c.toolAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Limits, PlacementLimit,
    ::testing::Values(
        LimitCase{"Occupied",
                  [](SheetFixture& f) {
                      TheSchema.drawdat.numcomps = 0;
                      // Stands exactly where the gesture releases, so the ground meets an occupied
                      // position.
                      SchemaBuilder(TheSchema).Comp(ctResistor, 500, 400);
                      f.window->Gnd1Click();
                  },
                  [] { return int(TheSchema.drawdat.numcomps); }, "component already at this position",
                  tmSelect},
        LimitCase{"Components",
                  [](SheetFixture& f) {
                      // Lays the grounds out in rows of 100, far below the gesture, so that the
                      // limit is hit and not an occupied position. For i = 250 the ground is at
                      // (500, 2020).
                      for (int i = 0; i < MaxComps; ++i)
                          SchemaBuilder(TheSchema).Comp(ctGround, 10 * (i % 100), 2000 + 10 * (i / 100));
                      f.window->Gnd1Click();
                  },
                  [] { return int(TheSchema.drawdat.numcomps); }, "maximum of 1000 components", tmSelect},
        LimitCase{"Wires",
                  [](SheetFixture& f) {
                      for (int i = 0; i < MaxShorts; ++i)
                          SchemaBuilder(TheSchema).Wire(10 * i, 2000, 10 * i, 2010);
                      f.window->ConnectingWire1Click();
                  },
                  [] { return int(TheSchema.drawdat.numshorts); }, "maximum of 1000 shorts", tmWire},
        LimitCase{"Lines",
                  [](SheetFixture& f) {
                      for (int i = 0; i < MaxShapes; ++i)
                          SchemaBuilder(TheSchema).Line(10 * i, 2000, 10 * i, 2010);
                      f.window->Line1Click();
                  },
                  [] { return int(TheSchema.drawdat.numshapes); }, "maximum of 500 lines", tmLine},
        LimitCase{"Texts",
                  [](SheetFixture& f) {
                      for (int i = 0; i < MaxTexts; ++i)
                          SchemaBuilder(TheSchema).Text(10 * i, 2000, "t");
                      f.window->Text1Click();
                  },
                  [] { return int(TheSchema.drawdat.numtexts); }, "Maximum number of text items reached",
                  tmText}),
    [](const auto& info) { return std::string(info.param.name); });
