#pragma once

// A results window with its four set-up dialogs, fed by real runs of the
// example filter the way the main window runs it, and a stand-in main window
// that the results window enables and disables. Header only: the window tests
// link the widgets, the support library does not.

#include "core/Environment.h"
#include "core/SchemaFile.h"
#include "core/Simdeclr.h"
#include "results/GraphDraw.h"
#include "results/GraphStore.h"
#include "results/MultiSweep.h"
#include "results/widgets/Freqdlg.h"
#include "results/widgets/Graph.h"
#include "results/widgets/Griddlg.h"
#include "results/widgets/Polardlg.h"
#include "results/widgets/tolerancesetup.h"
#include "simulation/SimulationRun.h"
#include "tests/support/ProgramState.h"
#include "tests/support/RecordingSink.h"
#include "tests/support/Screenshot.h"

#include <QApplication>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

// A fresh start with the example filter open, as the results window tests
// begin.
inline void StartWithExampleFilter()
{
    ResetResultsWindowProgramState();
    SetEnvironmentDefaults(Environment);
    LoadSchemaFile(TheSchema, std::string(TARVO_EXAMPLES) + "/lowpass7.cct");
    Environment.filename = "lowpass7.cct";
}

class ResultsWindowFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        StartWithExampleFilter();
        w.SetMainWindow(&mainWindow);
        w.SetRunSimulation([this] {
            ++runs;
            if (beforeRun)
                beforeRun(runs);
            const bool swept = run->Execute(w, sheet);
            run->FinishRun(w);
            return swept;
        });
        w.resize(900, 600);
    }

    void TearDown() override { ResetResultsWindowProgramState(); }

    // Shown and active, so that focus and key events reach the controls.
    void ShowActive()
    {
        mainWindow.show();
        w.show();
        w.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    }

    void Screenshot(QWidget& window, const QString& name) { SaveScreenshot(&window, name); }

    int runs = 0;
    // Called with the number of each run just before it starts.
    std::function<void(int)> beforeRun;
    std::unique_ptr<TSimulationRun> run = std::make_unique<TSimulationRun>();
    NullSheet sheet;
    QWidget mainWindow;
    TGraphwin w;
    TFreqsetup freqsetup{w};
    TGridSetup gridsetup{w};
    TPolarSetup polarsetup{w};
    TTolsetupdialog tolsetup{w};
};
