// Tune mode: the Tune button, and the sheet's clicks that reopen a part's or
// a port's dialog and run the simulation after each OK.
#include "core/Simdeclr.h"
#include "core/widgets/ToleranceEdit.h"
#include "editor/EditorState.h"
#include "editor/Portedit.h"
#include "editor/Resedit.h"
#include "tests/support/CircuitBuilder.h"
#include "tests/support/Screenshot.h"
#include "tests/support/SheetFixture.h"

#include <QAction>
#include <string>
#include <vector>

namespace {

// Sets up two resistors between two ports. R1 and R2 lie close enough together for one click to
// reach both, while (600, 600) is empty sheet.
class Tune : public SheetFixture
{
protected:
    void SetUp() override
    {
        // The base set-up has to run first, since the window painted at the end comes from it.
        SheetFixture::SetUp();
        // Port 1 at (80, 300); R1 lying at (120, 300); R2 standing at (140, 320) over a
        // ground; port 2 at (160, 300).
        circuit::Reset(TheSchema);
        circuit::Port1(TheSchema, 100, 300);
        circuit::Series(TheSchema, ctResistor, 100, 300, circuit::Val(50));
        circuit::Shunt(TheSchema, ctResistor, 140, 300, circuit::Val(100));
        circuit::Port2(TheSchema, 140, 300);
        window->PaintBox1Paint();
    }
    QAction* tune() { return window->SpeedButton2; }
};

} // namespace

TEST_F(Tune, TheTuneButtonClickedTwiceRunsOnceAndEndsInTheSelectTool)
{
    tune()->trigger();
    EXPECT_TRUE(tune()->isChecked());
    EXPECT_EQ(ToolMode, tmTune);
    EXPECT_EQ(sheet()->cursor().shape(), Qt::BitmapCursor);
    // Entering tune mode runs the simulation once; leaving it by the second click adds no run.
    EXPECT_EQ(sink.runs, 1);
    tune()->trigger();
    EXPECT_FALSE(tune()->isChecked());
    EXPECT_EQ(ToolMode, tmSelect);
    EXPECT_EQ(sheet()->cursor().shape(), Qt::ArrowCursor);
    EXPECT_EQ(sink.runs, 1);
}

TEST_F(Tune, TheAnalyseMenusTuneRunsOnceAndLeavesTheButtonAsItWas)
{
    Trigger("Tune1");
    EXPECT_EQ(sink.runs, 1);
    EXPECT_FALSE(tune()->isChecked());
    EXPECT_EQ(ToolMode, tmSelect);

    tune()->trigger();
    Trigger("Tune1");
    // One run from the menu, one from switching the button on, and one from the menu again while
    // tune mode is active.
    EXPECT_EQ(sink.runs, 3);
    EXPECT_TRUE(tune()->isChecked());
    EXPECT_EQ(ToolMode, tmTune);
}

TEST_F(Tune, AClickBetweenTwoPartsOpensBothDialogsInTurnAndEachOkRunsAgain)
{
    tune()->trigger();
    // Records the order of the dialogs. OK on part 1 runs the simulation and opens part 1 again,
    // Cancel there moves on to part 2, and Cancel on that one ends the round: 1, 1, 2.
    std::vector<int> edited;
    // Each handler is registered inside the one before, ahead of the button press that brings up
    // the next dialog.
    WhenShown<TReseditdlg>([&](TReseditdlg* d) {
        edited.push_back(EditCompIndex);
        SaveScreenshot(d, "tune_dialog");
        // The same dialog again after the run, then the next part's.
        WhenShown<TReseditdlg>([&](TReseditdlg* again) {
            edited.push_back(EditCompIndex);
            WhenShown<TReseditdlg>([&](TReseditdlg* next) {
                edited.push_back(EditCompIndex);
                Press(next, "Cancel");
            });
            Press(again, "Cancel");
        });
        Retype(d->ToleranceEdit1, "75");
        Press(d, "OK");
    });
    // Halfway between R1 at (120, 300) and R2 at (140, 320), so the click hits both.
    SheetClick(130, 310);
    EXPECT_EQ(edited, (std::vector<int>{1, 1, 2}));
    // One run on entering tune mode and one for the OK; neither Cancel adds a run.
    EXPECT_EQ(sink.runs, 2);
    EXPECT_EQ(TheSchema.drawdat.comps[1].value[1].nom, 75);
    // The tuned parts stay selected and tune mode goes on.
    EXPECT_TRUE(TheSchema.drawdat.comps[1].selected);
    EXPECT_TRUE(TheSchema.drawdat.comps[2].selected);
    EXPECT_EQ(ToolMode, tmTune);
    EXPECT_TRUE(tune()->isChecked());
}

TEST_F(Tune, CancellingThePortDialogStillRunsAndAClickOnEmptySheetLeavesTuneMode)
{
    tune()->trigger();
    WhenShown<Tporteditdlg>([](Tporteditdlg* d) {
        EXPECT_EQ(d->windowTitle(), "Test Port 1 Zo");
        EXPECT_EQ(d->Edit1->text(), "50R");
        Press(d, "Cancel");
    });
    SheetClick(80, 300);
    // Entering made the first run and the cancelled port dialog the second, unlike a part's
    // dialog, where Cancel runs nothing.
    EXPECT_EQ(sink.runs, 2);
    EXPECT_EQ(ToolMode, tmTune);

    NoDialogExpected none;
    SheetClick(600, 600);
    EXPECT_FALSE(tune()->isChecked());
    EXPECT_EQ(ToolMode, tmSelect);
    EXPECT_EQ(sink.runs, 2);
}

TEST_F(Tune, ADragInBothDirectionsTurnsIntoARubberBand)
{
    tune()->trigger();
    NoDialogExpected none;
    PressAt(100, 280);
    // A move of 50 in x alone keeps tune mode; only when y has changed by 50 as well does the band
    // start. It then spans (100, 280) to (150, 330) and takes in R1.
    MoveTo(150, 280);
    EXPECT_EQ(ToolMode, tmTune);
    MoveTo(150, 330);
    EXPECT_EQ(ToolMode, tmBlockSelect);
    ReleaseAt(150, 330);
    EXPECT_TRUE(BlockSelected);
    EXPECT_TRUE(TheSchema.drawdat.comps[1].selected);
    EXPECT_EQ(sink.runs, 1);
}

TEST_F(Tune, SelectCursorReleasesTheTuneButton)
{
    tune()->trigger();
    Trigger("SelectCursor1");
    // The button is checkable, so if it stayed down its next click would release it instead of
    // starting tune mode.
    EXPECT_FALSE(tune()->isChecked());
    EXPECT_EQ(ToolMode, tmSelect);
}
