#include "editor/RunSimulation.h"

#include "core/Simdeclr.h"
#include "platform/Faults.h"
#include "platform/MessageBox.h"
#include "platform/testing/GTestHooks.h"
#include "results/GraphStore.h"
#include "tests/simulation/CircuitBuilder.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

class Sheet : public TSimulationSheet
{
public:
    void SheetBusy(bool) override { ++busy; }
    void SheetIdle() override { ++idle; }
    void RunFinished() override { ++finished; }
    int busy = 0, idle = 0, finished = 0;
};

class FileSink : public TGraphStoreSink
{
public:
    std::string ChooseResultFile() override { return path; }
    void ClearMultiSweep() override { ++cleared; }
    std::string path;
    int cleared = 0;
};

void Divider()
{
    // The schema is global and shared by both tests, so it is emptied before the new parts go in.
    circuit::Reset(TheSchema);
    circuit::Port1(TheSchema, 100, 100);
    circuit::Series(TheSchema, ctResistor, 100, 100, circuit::Val(50));
    circuit::Port2(TheSchema, 140, 100);
    TheSchema.Xax = TXaxisRec{1e6, 2e6, 4, false, 1};
    ToleranceMode = 0;
    CirclesOn = false;
    MatchMode = 0;
}

} // namespace

TEST(RunSimulation, FillsTheStoreAndFinishes)
{
    Divider();
    Sheet sheet;
    FileSink sink;
    ScriptedMessageBoxes boxes;
    RunSimulation(sink, sheet);
    EXPECT_EQ(PointCount, 5);
    // A series 50 between two terminations of 50 passes 100 / (100 + 50) = 2/3, which is about
    // -3.52 dB.
    EXPECT_NEAR(GraphPoints[1].Y1, 20 * std::log10(2.0 / 3.0), 1e-9);
    EXPECT_EQ(sheet.busy, 1);
    EXPECT_EQ(sheet.idle, 1);
    EXPECT_EQ(sheet.finished, 1);
    EXPECT_EQ(sink.cleared, 1);
    EXPECT_TRUE(TheSchema.simulated);
}

// A result file that cannot be created ends the run with the file error; the
// sheet's cursor is still restored, the rest of the clean-up is skipped.
TEST(RunSimulation, FileErrorRestoresTheSheetAndPassesOn)
{
    Divider();
    TheSchema.plotformat = 7;
    Sheet sheet;
    FileSink sink;
    sink.path = "/nonexistent-folder/for/results.s2p";
    ScriptedMessageBoxes boxes;
    EXPECT_THROW(RunSimulation(sink, sheet), IoError);
    EXPECT_EQ(sheet.idle, 1);
    EXPECT_EQ(sheet.finished, 0);
    EXPECT_EQ(sink.cleared, 0);
}
