// The tolerance commands of the results window and the multi-sweep, which
// overlays random runs on the nominal one.
#include "results/GraphDraw.h"
#include "results/GraphStore.h"
#include "results/MultiSweep.h"
#include "results/widgets/Graph.h"
#include "results/widgets/tolerancesetup.h"
#include "simulation/SimulationRun.h"

#include <QApplication>
#include <QLineEdit>
#include <QMenuBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

void TGraphwin::PressToleranceButton(int mode)
{
    QToolButton* const buttons[] = {LowLimBtn, NominalBtn, HighLimBtn, RandomBtn, MonteCarloBtn};
    QToolButton* pressed =
        mode >= TolModeLower && mode <= TolModeMultiSweep ? buttons[mode - TolModeLower] : nullptr;
    PressButton({LowLimBtn, NominalBtn, HighLimBtn, RandomBtn, MonteCarloBtn}, pressed);
}

void TGraphwin::SetToleranceMode(int mode, QToolButton* button)
{
    ToleranceMode = SecondToleranceMode = mode;
    PressButton({LowLimBtn, NominalBtn, HighLimBtn, RandomBtn, MonteCarloBtn}, button);
    RunSimulation();
}

void TGraphwin::LowerLimit1Click()
{
    SetToleranceMode(TolModeLower, LowLimBtn);
}

void TGraphwin::Nominal1Click()
{
    SetToleranceMode(TolModeNominal, NominalBtn);
}

void TGraphwin::UpperLimit1Click()
{
    SetToleranceMode(TolModeUpper, HighLimBtn);
}

void TGraphwin::random1Click()
{
    SetToleranceMode(TolModeRandom, RandomBtn);
}

void TGraphwin::LockForMultiSweep(bool locked)
{
    MultiSweepActive = locked;
    menuBar()->setEnabled(!locked);
    ToolBar1->setEnabled(!locked);
    centralWidget()->setEnabled(!locked);
    if (mainWindow_)
        mainWindow_->setEnabled(!locked);
    // The other open windows too: a designer's Simulate or Auto Match would
    // otherwise start a run or change the document between two runs.
    if (locked) {
        otherWindows_.DisableShown({this, mainWindow_});
        // With every control disabled the window itself takes the keys, so Esc arrives.
        setFocus();
    } else {
        otherWindows_.Release();
    }
}

void TGraphwin::MonteCarlo1Click()
{
    if (MultiSweepActive)
        return;
    if (!Tolsetupdialog)
        new TTolsetupdialog(*this);
    if (Tolsetupdialog->exec() != QDialog::Accepted)
        return;
    MultiSweepRuns(MultiSweepRunCount(Tolsetupdialog->Edit1->text().toStdString()));
}

void TGraphwin::MultiSweepRuns(int count)
{
    // However the runs end (Esc, a run that does not sweep, a fault), the window
    // ends in nominal mode with its commands and the main window back.
    struct TEndOfMultiSweep
    {
        TGraphwin& w;
        ~TEndOfMultiSweep()
        {
            ToleranceMode = SecondToleranceMode = TolModeNominal;
            w.PressToleranceButton(TolModeNominal);
            w.LockForMultiSweep(false);
            // Close requests made meanwhile follow now.
            TakeDeferredRequests(
                [this](std::function<void()> request) { QTimer::singleShot(0, &w, std::move(request)); });
        }
    } end{*this};
    LockForMultiSweep(true);
    PressToleranceButton(TolModeMultiSweep);
    EscPressed = false;
    StoredRuns = 0;
    ToleranceMode = SecondToleranceMode = TolModeRandom;
    // A run that does not sweep has shown its message: one is enough.
    if (!RunSimulation())
        return;
    MakeMultiSweepStore(TheSchema.Xax.numpoints, count);
    StoreMultiSweepRun(1);
    for (int r = 2; r <= count; ++r) {
        QApplication::processEvents();
        // Esc stops after the run in progress.
        if (EscPressed)
            break;
        ToleranceMode = SecondToleranceMode = TolModeMultiSweep;
        if (!RunSimulation())
            return;
        StoreMultiSweepRun(r);
    }
    MultiSweepValid = true;
    ToleranceMode = SecondToleranceMode = TolModeNominal;
    PressToleranceButton(TolModeNominal);
    RunSimulation();
    // The nominal run cleared the overlay at its end.
    MultiSweepValid = true;
    Repaint();
}
