// The sweep, trace, chart and tolerance set-up dialogs of the results window,
// answered the way a user answers them.
#include "core/Numbers.h"
#include "core/widgets/RealEdit.h"
#include "platform/MessageBox.h"
#include "tests/support/ResultsWindowFixture.h"
#include "tests/support/WhenShown.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

namespace {

// Starts each test with the results window shown and the run counter at zero. The tests then
// register an answer for a dialog, give the window's command that opens it, and check what reached
// TheSchema, the plot globals and the counter.
class SetupDialogsTest : public ResultsWindowFixture
{
protected:
    // The counter is cleared last, so that a run caused by showing the window or choosing the grid
    // is not counted in a test.
    void SetUp() override
    {
        ResultsWindowFixture::SetUp();
        ShowActive();
        w.SqrgridClick();
        runs = 0;
    }

    // Centred over the results window, as each dialog places itself.
    void ExpectCentred(QWidget* d)
    {
        const QRect owner = w.frameGeometry();
        const QRect own = d->frameGeometry();
        // One pixel of tolerance, because QRect::center() rounds to whole pixels and frames of odd
        // and even size cannot share an exact centre.
        EXPECT_NEAR(own.center().x(), owner.center().x(), 1);
        EXPECT_NEAR(own.center().y(), owner.center().y(), 1);
    }

    // On its button and text: a radio wider than its text takes no click beyond it.
    static void ClickRadio(QRadioButton* radio)
    {
        QTest::mouseClick(radio, Qt::LeftButton, {}, QPoint(8, radio->height() / 2));
    }

    // Selecting everything first makes the keys replace the old text. The focus stays in the edit
    // afterwards, so whatever the dialog does on leaving it happens only when the focus moves on.
    static void Type(QLineEdit* edit, const QString& text)
    {
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, text);
    }
};

} // namespace

// The edit takes points while TheSchema keeps intervals, one fewer, held to 1..500. So "11" gives
// 10, "1000" gives 999 and is cut to 500, and "0" gives -1 and is raised to 1.
TEST_F(SetupDialogsTest, SweepDialogHoldsTheIntervalsInRange)
{
    struct Case
    {
        const char* points;
        int intervals;
    };
    // 1e300 and -1e300 do not fit an int, so the limits have to be applied before the value is
    // converted.
    for (const Case& c : {Case{"1000", 500}, Case{"0", 1}, Case{"1", 1}, Case{"501", 500}, Case{"11", 10},
                          Case{"1e300", 500}, Case{"-1e300", 1}}) {
        // The answer is registered before the command, because the command returns only after the
        // dialog has closed.
        WhenShown<TFreqsetup>([&](TFreqsetup* d) {
            Type(d->Edit3, c.points);
            QTest::mouseClick(d->OKBtn, Qt::LeftButton);
        });
        runs = 0;
        w.Freqsweep1Click();
        EXPECT_EQ(TheSchema.Xax.numpoints, c.intervals) << c.points;
        EXPECT_EQ(runs, 1);
        // The window shows points again, so 500 intervals read "501 points".
        EXPECT_EQ(w.RealEdit7->text().toStdString(), std::to_string(c.intervals + 1) + " points");
    }
}

TEST_F(SetupDialogsTest, SweepDialogReadsAndRewritesFrequencies)
{
    // centspan starts as true so that the check after OK can see it cleared; 200 intervals appear
    // in the dialog as 201 points.
    TheSchema.Xax = {1e6, 400e6, 200, true, fmLinear};
    WhenShown<TFreqsetup>([this](TFreqsetup* d) {
        EXPECT_EQ(d->windowTitle(), "Sweep Set-up");
        EXPECT_EQ(d->Edit1->text(), "1MHz");
        EXPECT_EQ(d->Edit2->text(), "400MHz");
        EXPECT_EQ(d->Edit3->text(), "201");
        EXPECT_EQ(d->focusWidget(), d->Edit1);
        EXPECT_EQ(d->Edit1->selectedText(), "1MHz");
        ExpectCentred(d);
        Screenshot(*d, "dialog_sweep_setup");
        Type(d->Edit1, "1k");
        // Leaving the edit rewrites it.
        d->Edit2->setFocus();
        EXPECT_EQ(d->Edit1->text(), "1kHz");
        // The unit letter may stand in for the decimal point: "2M5" is 2.5e6.
        Type(d->Edit2, "2M5");
        QTest::mouseClick(d->OKBtn, Qt::LeftButton);
    });
    w.Freqsweep1Click();
    EXPECT_EQ(TheSchema.Xax.min, 1000);
    EXPECT_EQ(TheSchema.Xax.max, 2.5e6);
    EXPECT_FALSE(TheSchema.Xax.centspan);
    EXPECT_EQ(FreqStart, 1000);
    EXPECT_EQ(w.RealEdit6->text(), "2.5MHz");

    // Cancel changes nothing, and the command still re-runs.
    WhenShown<TFreqsetup>([](TFreqsetup* d) {
        Type(d->Edit1, "7M");
        QTest::mouseClick(d->CancelBtn, Qt::LeftButton);
    });
    runs = 0;
    w.Freqsweep1Click();
    EXPECT_EQ(TheSchema.Xax.min, 1000);
    EXPECT_EQ(runs, 1);
}

// A stop not above the start is refused with both values named; the dialog
// stays open with what was typed, and nothing is stored until it is mended.
TEST_F(SetupDialogsTest, SweepDialogRefusesAStopNotAboveTheStart)
{
    struct Case
    {
        const char* start;
        const char* stop;
        const char* message;
    };
    for (const Case& c : {Case{"10M", "5M", "Stop must be above Start: Start is 10MHz, Stop is 5MHz."},
                          Case{"1M", "1M", "Stop must be above Start: Start is 1MHz, Stop is 1MHz."},
                          Case{"2.5k", "-1", "Stop must be above Start: Start is 2.5kHz, Stop is -1Hz."}}) {
        // Set afresh for each case, since the case before it ended by storing its mended values.
        TheSchema.Xax = {1e6, 400e6, 200, true, fmLinear};
        ScriptedMessageBoxes boxes{MsgResult::Ok};
        bool stayedOpen = false;
        WhenShown<TFreqsetup>([&](TFreqsetup* d) {
            Type(d->Edit1, c.start);
            Type(d->Edit2, c.stop);
            // Typing here also takes the focus out of Edit2, which then rewrites "5M" as "5MHz".
            // The 11 points are valid, yet they must not be stored while the stop is refused.
            Type(d->Edit3, "11");
            QTest::mouseClick(d->OKBtn, Qt::LeftButton);
            stayedOpen = d->isVisible();
            EXPECT_EQ(d->Edit2->text().toStdString(), std::string(c.stop) + "Hz");
            // The focus goes to the stop, ready for it to be mended.
            EXPECT_EQ(d->focusWidget(), d->Edit2);
            EXPECT_EQ(TheSchema.Xax.min, 1e6);
            EXPECT_EQ(TheSchema.Xax.max, 400e6);
            EXPECT_EQ(TheSchema.Xax.numpoints, 200);
            EXPECT_TRUE(TheSchema.Xax.centspan);
            // 20M lies above the start of every case, the highest being 10M, so the second OK is
            // accepted.
            Type(d->Edit2, "20M");
            QTest::mouseClick(d->OKBtn, Qt::LeftButton);
        });
        w.Freqsweep1Click();
        EXPECT_TRUE(stayedOpen) << c.stop;
        EXPECT_EQ(boxes.Texts(), std::vector<std::string>{c.message});
        EXPECT_EQ(TheSchema.Xax.min, StrToEng(c.start));
        EXPECT_EQ(TheSchema.Xax.max, 20e6);
        EXPECT_EQ(TheSchema.Xax.numpoints, 10);
    }
}

TEST_F(SetupDialogsTest, TraceDialogShowsTheTypeAndItsLimits)
{
    // The order is min, max, parameter, trace type. The limit pairs such as mmPhase below run the
    // other way, max before min.
    TheSchema.Y1ax = {-60, 5, 2, 3};
    TheSchema.mmPhase = {90, -90};
    WhenShown<TGridSetup>([this](TGridSetup* d) {
        EXPECT_EQ(d->windowTitle(), "Trace 1 setup");
        EXPECT_TRUE(d->logmag10->isChecked());
        EXPECT_TRUE(d->measS21->isChecked());
        EXPECT_EQ(d->focusWidget(), d->measS21);
        EXPECT_EQ(d->MaxU->text(), "dB");
        EXPECT_EQ(d->MinU->text(), "dB");
        // The limits are compared as text: two decimals for dB here, three for degrees after the
        // type changes.
        EXPECT_EQ(d->dlgYmax->text(), "5.00");
        EXPECT_EQ(d->DlgYmin->text(), "-60.00");
        ExpectCentred(d);
        Screenshot(*d, "dialog_trace_setup");
        // Another trace type loads its own pair, here mmPhase, into both edits. That counts as a
        // change of set-up but not as typing, so MaxEdited stays false.
        ClickRadio(d->Phase);
        EXPECT_EQ(d->dlgYmax->text(), "90.000");
        EXPECT_EQ(d->DlgYmin->text(), "-90.000");
        EXPECT_EQ(d->MaxU->text(), "Deg");
        EXPECT_TRUE(d->SetupChanged);
        EXPECT_FALSE(d->MaxEdited);
        QTest::mouseClick(d->OKBtn, Qt::LeftButton);
    });
    w.Trace12Click();
    EXPECT_EQ(TheSchema.Y1ax.tracetype, ttPhase);
    EXPECT_EQ(TheSchema.Y1ax.max, 90);
    EXPECT_EQ(TheSchema.Y1ax.min, -90);
    EXPECT_EQ(Trace1Max, 90);
    // The dialog's OK re-ran for the new type, the command once more.
    EXPECT_EQ(runs, 2);
    // The window's focus child; it takes the focus when the window is active again.
    EXPECT_EQ(w.focusWidget(), w.ScrollBar1);
}

TEST_F(SetupDialogsTest, TraceDialogLimitsTypedReachTheirPair)
{
    // Starts equal to the mmdB pair, so the typed -70 can be followed into both the axis and the
    // pair, while the maximum of 10 stays in place.
    TheSchema.Y2ax = {-40, 10, 1, 0};
    TheSchema.mmdB = {10, -40};
    WhenShown<TGridSetup>([](TGridSetup* d) {
        EXPECT_EQ(d->windowTitle(), "Trace 2 setup");
        EXPECT_TRUE(d->measS11->isChecked());
        Type(d->DlgYmin, "-70");
        EXPECT_TRUE(d->MinEdited);
        EXPECT_FALSE(d->MaxEdited);
        // Another parameter, unlike another trace type, keeps the limits: the typed -70 is still
        // there at OK.
        ClickRadio(d->measS22);
        QTest::mouseClick(d->OKBtn, Qt::LeftButton);
    });
    w.Trace22Click();
    EXPECT_EQ(TheSchema.Y2ax.min, -70);
    EXPECT_EQ(TheSchema.Y2ax.measwhat, mwS22);
    EXPECT_EQ(TheSchema.mmdB.min, -70);
    EXPECT_EQ(TheSchema.mmdB.max, 10);
    EXPECT_EQ(Trace2Min, -70);
}

TEST_F(SetupDialogsTest, TraceDialogOnGroupDelayKeepsTheType)
{
    // Group delay has no radio button of its own in this dialog, so none of the four type buttons
    // is checked and OK must not replace the type.
    TheSchema.Y1ax = {0, 1e-6, 2, 4};
    TheSchema.mmdB = {10, -40};
    TheSchema.mmGrpDelay = {1e-6, 0};
    WhenShown<TGridSetup>([](TGridSetup* d) {
        for (QRadioButton* r : {d->LogMag20, d->logmag10, d->LinMag, d->Phase})
            EXPECT_FALSE(r->isChecked()) << r->text().toStdString();
        Type(d->dlgYmax, "0.000002");
        QTest::mouseClick(d->OKBtn, Qt::LeftButton);
    });
    w.Trace12Click();
    EXPECT_EQ(TheSchema.Y1ax.tracetype, ttGroupDelay);
    EXPECT_EQ(TheSchema.Y1ax.max, 2e-6);
    // With no type button checked, the typed maximum reaches the axis alone: Y1ax.max becomes 2e-6
    // while both pairs keep their values.
    EXPECT_EQ(TheSchema.mmGrpDelay.max, 1e-6);
    EXPECT_EQ(TheSchema.mmdB.max, 10);
    // Only the command re-ran: no radio was clicked.
    EXPECT_EQ(runs, 1);
}

TEST_F(SetupDialogsTest, ChartDialogRunsOnlyForAnotherParameter)
{
    TheSchema.polarmeaswhat = mwS11;
    // The chart has to be chosen first: on it, Trace12Click opens the polar set-up and not the
    // trace set-up.
    w.SmithZ1Click();
    WhenShown<TPolarSetup>([this](TPolarSetup* d) {
        EXPECT_EQ(d->windowTitle(), "Polar Trace Setup");
        EXPECT_TRUE(d->S11->isChecked());
        EXPECT_EQ(d->focusWidget(), d->S11);
        EXPECT_EQ(d->Edit1->text(), "1");
        ExpectCentred(d);
        Screenshot(*d, "dialog_polar_setup");
        Type(d->Edit1, "2.5");
        // Cleared inside the dialog to tell the run made by OK from the one the command adds after
        // closing: 0 + 1 here, 1 + 1 when the parameter changes.
        runs = 0;
        QTest::mouseClick(d->OKBtn, Qt::LeftButton);
        // A magnitude alone repaints without a sweep.
        EXPECT_EQ(runs, 0);
        EXPECT_EQ(FullScale, 2.5);
    });
    w.Trace12Click();
    EXPECT_EQ(TheSchema.polarS11mag, 2.5);
    EXPECT_EQ(runs, 1);

    WhenShown<TPolarSetup>([this](TPolarSetup* d) {
        EXPECT_EQ(d->Edit1->text(), "2.5");
        ClickRadio(d->S21);
        // Choosing S21 leaves the number in the edit. What is typed next belongs to S21, so S11
        // keeps its 2.5.
        EXPECT_EQ(d->Edit1->text(), "2.5");
        Type(d->Edit1, "4");
        runs = 0;
        QTest::mouseClick(d->OKBtn, Qt::LeftButton);
        EXPECT_EQ(runs, 1);
    });
    w.Trace12Click();
    EXPECT_EQ(TheSchema.polarmeaswhat, mwS21);
    EXPECT_EQ(TheSchema.polarS21mag, 4);
    EXPECT_EQ(TheSchema.polarS11mag, 2.5);
    EXPECT_EQ(runs, 2);

    // Cancel keeps everything.
    WhenShown<TPolarSetup>([](TPolarSetup* d) {
        ClickRadio(d->S12);
        QTest::mouseClick(d->CancelBtn, Qt::LeftButton);
    });
    w.Trace12Click();
    EXPECT_EQ(TheSchema.polarmeaswhat, mwS21);
}

TEST_F(SetupDialogsTest, ToleranceDialogStartsAtFifty)
{
    WhenShown<TTolsetupdialog>([this](TTolsetupdialog* d) {
        EXPECT_EQ(d->windowTitle(), "Tolerance Sweep Setup");
        EXPECT_EQ(d->Edit1->text(), "50");
        EXPECT_EQ(d->focusWidget(), d->Edit1);
        EXPECT_EQ(d->Label1->text(), "Number of sweeps");
        ExpectCentred(d);
        Screenshot(*d, "dialog_tolerance_setup");
        QTest::mouseClick(d->BitBtn1, Qt::LeftButton);
    });
    w.MonteCarlo1Click();
    // The command ends with no run counted and with the nominal tolerance mode in force.
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(ToleranceMode, TolModeNominal);
}
