// The results window's commands: chart and sweep kinds, the in-place edits,
// display types and parameters, stability circles, the set-up dialogs, the
// result file, the bitmap and help. Nearly every command changes the document
// and re-runs the sweep.
#include "core/Simdeclr.h"
#include "core/widgets/RealEdit.h"
#include "platform/MessageBox.h"
#include "platform/widgets/WindowBitmap.h"
#include "results/GraphStore.h"
#include "results/MultiSweep.h"
#include "results/RememberedLimits.h"
#include "results/widgets/Freqdlg.h"
#include "results/widgets/Graph.h"
#include "results/widgets/Griddlg.h"
#include "results/widgets/Polardlg.h"
#include "results/widgets/PrntPrev.h"

#include <QComboBox>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QToolButton>
#include <cmath>

// Checks the given button and unchecks the rest of the group. Each button's signals are blocked
// meanwhile, so setting the state from code does not set off the handlers connected to it. A
// button outside the group would leave the whole group unchecked.
void TGraphwin::PressButton(std::initializer_list<QToolButton*> group, QToolButton* pressed)
{
    for (QToolButton* b : group) {
        const QSignalBlocker block(b);
        b->setChecked(b == pressed);
    }
}

// The common path of the chart kind commands: the kind goes into the document first, because the
// sweep at the end runs from it. The three Smith kinds share one tool button, so the button alone
// does not tell which of them is active.
void TGraphwin::SetChartKind(int plotformat, QToolButton* button)
{
    TheSchema.plotformat = plotformat;
    PressKindButton(button);
    if (plotformat != pfTable) {
        StringGrid1->hide();
        // Trace22Click has no polar branch and opens the rectangular grid dialog for trace 2, so
        // its command is offered with the rectangular plot only. Choosing the table leaves the
        // command as it was.
        Trace22->setEnabled(plotformat == pfRectangular);
    }
    RunSimulation();
}

void TGraphwin::SqrgridClick()
{
    SetChartKind(pfRectangular, sqrgridbtn);
}

void TGraphwin::SmithZ1Click()
{
    SetChartKind(pfSmithImpedance, smithzbtn);
}

void TGraphwin::SmithY1Click()
{
    SetChartKind(pfSmithAdmittance, smithzbtn);
}

void TGraphwin::SmithZY1Click()
{
    SetChartKind(pfSmithBoth, smithzbtn);
}

void TGraphwin::Polar1Click()
{
    SetChartKind(pfPolar, polarbtn);
}

void TGraphwin::List1Click()
{
    SetChartKind(pfTable, ListBtn);
}

void TGraphwin::Linfreqsweep1Click()
{
    TheSchema.Xax.freqmode = fmLinear;
    PressButton({linbtn, logbtn}, linbtn);
    RunSimulation();
}

void TGraphwin::Logfreqsweep1Click()
{
    TheSchema.Xax.freqmode = fmLogarithmic;
    PressButton({linbtn, logbtn}, logbtn);
    RunSimulation();
}

// Toggles the global flag, written with :: because the class has a method of the same name. The
// button is then set from the flag, so the two agree however the command was started.
void TGraphwin::ToolButton4Click()
{
    ::CirclesOn = !::CirclesOn;
    {
        const QSignalBlocker block(ToolButton4);
        ToolButton4->setChecked(::CirclesOn);
    }
    if (!::CirclesOn)
        ShowStabilityLegend(false);
    RunSimulation();
}

void TGraphwin::Freqsweep1Click()
{
    // The new dialog is not assigned here: the exec call below relies on its constructor setting
    // Freqsetup. The dialog is then kept and used again on later calls.
    if (!Freqsetup)
        new TFreqsetup(*this);
    Freqsetup->exec();
    RunSimulation();
}

void TGraphwin::Trace12Click()
{
    if (GraphKind == pfRectangular) {
        if (!GridSetup)
            new TGridSetup(*this);
        GridSetup->Prepare(1, 1);
        GridSetup->exec();
    } else {
        if (!PolarSetup)
            new TPolarSetup(*this);
        PolarSetup->Prepare(1);
        PolarSetup->exec();
    }
    RunSimulation();
    ScrollBar1->setFocus();
}

void TGraphwin::Trace22Click()
{
    if (!GridSetup)
        new TGridSetup(*this);
    GridSetup->Prepare(2, 1);
    GridSetup->exec();
    RunSimulation();
    ScrollBar1->setFocus();
}

// The exit handlers stand still while the repaint writes the edits, and while
// a multi-sweep runs: its store was made for the sweep as it was.
void TGraphwin::StoreTraceLimit(TRealEdit* edit, double& limit, QComboBox* combo, bool maximum)
{
    if (Painting || MultiSweepActive)
        return;
    const double v = edit->value();
    limit = v;
    // Group delay keeps its pair until its type is left.
    const int type = TracetypeOfComboIndex(combo->currentIndex());
    // The limit is stored twice, in the axis and in the pair remembered for the display type, so
    // coming back to the type later finds it again. A negative type means the combo selection
    // matches no display type, and then the axis alone changes.
    if (type >= 0 && type != ttGroupDelay) {
        TminMax& pair = RememberedPair(TheSchema, type);
        (maximum ? pair.max : pair.min) = v;
    }
    EnableMainWindow();
    RunSimulation();
}

void TGraphwin::RealEdit1Exit()
{
    StoreTraceLimit(RealEdit1, TheSchema.Y1ax.min, ComboBox1, false);
}

// One edit with two uses: the maximum of trace 1 on the rectangular plot, otherwise the full scale
// kept for the chart's current parameter.
void TGraphwin::RealEdit2Exit()
{
    if (GraphKind == pfRectangular) {
        StoreTraceLimit(RealEdit2, TheSchema.Y1ax.max, ComboBox1, true);
        return;
    }
    if (Painting || MultiSweepActive)
        return;
    const int m = TheSchema.polarmeaswhat;
    QRadioButton* const radios[] = {RadioButton1, RadioButton2, RadioButton3, RadioButton4};
    // The parameters count from 1 and the array from 0: parameter 3 checks radios[2],
    // RadioButton3. The test keeps the index inside the array.
    if (m >= 1 && m <= 4) {
        const QSignalBlocker block(radios[m - 1]);
        radios[m - 1]->setChecked(true);
    }
    PolarFullScale(TheSchema, m) = RealEdit2->value();
    EnableMainWindow();
    RunSimulation();
}

void TGraphwin::RealEdit3Exit()
{
    // The order differs between the traces: edits 1 and 2 are minimum and maximum of trace 1,
    // edits 3 and 4 maximum and minimum of trace 2.
    StoreTraceLimit(RealEdit3, TheSchema.Y2ax.max, ComboBox2, true);
}

void TGraphwin::RealEdit4Exit()
{
    StoreTraceLimit(RealEdit4, TheSchema.Y2ax.min, ComboBox2, false);
}

void TGraphwin::StoreSweepEdit(TRealEdit* edit, double& value)
{
    if (Painting || MultiSweepActive)
        return;
    value = edit->value();
    EnableMainWindow();
    RunSimulation();
}

void TGraphwin::RealEdit5Exit()
{
    StoreSweepEdit(RealEdit5, TheSchema.Xax.min);
}

void TGraphwin::RealEdit6Exit()
{
    StoreSweepEdit(RealEdit6, TheSchema.Xax.max);
}

// Despite its name, numpoints holds intervals, one fewer than the points typed. Rounding comes
// before the subtraction: 101 is stored as 100, and so is 100.8.
void TGraphwin::RealEdit7Exit()
{
    if (Painting || MultiSweepActive)
        return;
    // 2..501 points: 1..500 intervals, the store's capacity.
    TheSchema.Xax.numpoints = static_cast<int>(std::nearbyint(RealEdit7->value())) - 1;
    EnableMainWindow();
    RunSimulation();
}

void TGraphwin::TypeChange(int trace)
{
    TYaxisRec& axis = trace == 2 ? TheSchema.Y2ax : TheSchema.Y1ax;
    QComboBox* combo = trace == 2 ? ComboBox2 : ComboBox1;
    // The old type's limits must be saved before axis.tracetype changes, or they would land in the
    // new type's pair. Leaving a type at -40..0 and returning to it brings back -40..0. With the
    // type unchanged, the pair is written and read back, so the limits stay as they are.
    TminMax& shown = RememberedPair(TheSchema, axis.tracetype);
    shown.max = axis.max;
    shown.min = axis.min;
    const int type = TracetypeOfComboIndex(combo->currentIndex());
    if (type >= 0) {
        axis.tracetype = type;
        const TminMax& pair = RememberedPair(TheSchema, type);
        axis.max = pair.max;
        axis.min = pair.min;
    }
    EnableMainWindow();
    // Group delay of a reflection has no meaning: the trace moves to S21.
    if ((axis.measwhat == mwS11 || axis.measwhat == mwS22) && type == ttGroupDelay) {
        // The parameter handler re-runs the sweep itself, so the plain run stands in the else
        // branch and a change does not sweep twice.
        if (trace == 2)
            RadioButton6Click();
        else
            RadioButton2Click();
    } else {
        RunSimulation();
    }
    ScrollBar1->setFocus();
}

void TGraphwin::ComboBox1Change()
{
    TypeChange(1);
}

void TGraphwin::ComboBox2Change()
{
    TypeChange(2);
}

// The same four radios serve trace 1 and the charts, which keep separate parameters. The value is
// stored even during a repaint; only the re-run is skipped then.
void TGraphwin::Trace1ParameterClick(int measwhat)
{
    if (GraphKind == pfRectangular)
        TheSchema.Y1ax.measwhat = measwhat;
    else
        TheSchema.polarmeaswhat = measwhat;
    if (Painting)
        return;
    if (IsChartFormat(GraphKind)) {
        // Reflections show on the Smith chart, transmissions on the polar chart.
        if (measwhat == mwS11 || measwhat == mwS22)
            SmithZ1Click();
        else
            Polar1Click();
    } else {
        RunSimulation();
    }
}

void TGraphwin::Trace2ParameterClick(int measwhat)
{
    TheSchema.Y2ax.measwhat = measwhat;
    if (!Painting)
        RunSimulation();
}

void TGraphwin::SaveResultsasSparameterfile1Click()
{
    const TDrawData& d = TheSchema.drawdat;
    if (d.P2.Zo != 50 || d.P1.Zo != 50) {
        ShowMessageBox("Port impedances must be 50R for saving results to S parameter file", MsgSymbol::Error,
                       MsgButtons::Ok);
        return;
    }
    {
        // Put back however the run ends: a file request left behind would ask for a file
        // at every later run and be saved with the document.
        struct TRestorePlotFormat
        {
            // The initializer takes the format when the object is created, so the object must
            // stand before the assignment of pfResultFile. The block ends before Repaint, which
            // therefore finds the user's own format in the document again.
            int plotformat = TheSchema.plotformat;
            ~TRestorePlotFormat() { TheSchema.plotformat = plotformat; }
        } restore;
        TheSchema.plotformat = pfResultFile;
        RunSimulation();
    }
    Repaint();
}

void TGraphwin::SavegraphasBitmap1Click()
{
    SaveClientAreaAsBitmap(*this);
}

void TGraphwin::Print2Click()
{
    if (!PrntPrev)
        new TPrntPrev(mainWindow_ ? *mainWindow_ : *static_cast<QWidget*>(this), *this);
    // The flag is set at each call, since the preview object is kept between calls and the flag
    // lives outside it.
    PrintSchematic = false;
    PrntPrev->exec();
}

void TGraphwin::Contents1Click()
{
    // The main window supplies these hooks. Calling an empty std::function throws, so each of
    // these commands tests its hook and does nothing while it is unset.
    if (HelpContents)
        HelpContents();
}

void TGraphwin::GettingStarted1Click()
{
    if (HelpGettingStarted)
        HelpGettingStarted();
}

void TGraphwin::GraphPreferences1Click()
{
    if (ShowGraphPreferences)
        ShowGraphPreferences();
}

void TGraphwin::About1Click()
{
    if (ShowAbout)
        ShowAbout();
}

void TGraphwin::SpeedButton1Click()
{
    if (ShowAutoMatch)
        ShowAutoMatch();
}
