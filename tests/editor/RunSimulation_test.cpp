/*
 * Runs a complete sweep of a one-resistor circuit and records what the sink and the sheet are
 * told. One run succeeds and delivers its points; the other fails on its result file and throws to
 * the caller. Divider resets the global state first, so the tests do not depend on their order.
 */
#include "editor/RunSimulation.h"

#include "core/Simdeclr.h"
#include "platform/Faults.h"
#include "platform/MessageBox.h"
#include "tests/support/CircuitBuilder.h"
#include "tests/support/ProgramState.h"
#include "tests/support/RecordingSink.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

void Divider()
{
    ResetEditorProgramState();
    circuit::Reset(TheSchema);
    circuit::Port1(TheSchema, 100, 100);
    circuit::Series(TheSchema, ctResistor, 100, 100, circuit::Val(50));
    circuit::Port2(TheSchema, 140, 100);
    // Four linear steps from 1e6 to 2e6 give five points.
    TheSchema.Xax = TXaxisRec{1e6, 2e6, 4, false, fmLinear};
}

} // namespace

TEST(RunSimulation, DeliversThePointsAndFinishes)
{
    Divider();
    NullSheet sheet;
    RecordingSink sink;
    ScriptedMessageBoxes boxes;
    RunSimulation(sink, sheet);
    ASSERT_EQ(sink.points.size(), 5u);
    // 50 ohms in series between two 50 ohm ports passes 100/(100+50) = 2/3 of the wave, about
    // -3.52 dB.
    EXPECT_NEAR(sink.points[0].y1, 20 * std::log10(2.0 / 3.0), 1e-9);
    EXPECT_EQ(sheet.busy, 1);
    EXPECT_EQ(sheet.idle, 1);
    EXPECT_EQ(sheet.finished, 1);
    EXPECT_EQ(sink.runs, 1);
    EXPECT_TRUE(TheSchema.simulated);
}

// A result file that cannot be created ends the run with the file error; the
// sheet's cursor is still restored, the rest of the clean-up is skipped.
TEST(RunSimulation, FileErrorRestoresTheSheetAndPassesOn)
{
    Divider();
    TheSchema.plotformat = pfResultFile;
    NullSheet sheet;
    RecordingSink sink;
    sink.resultFile = "/nonexistent-folder/for/results.s2p";
    ScriptedMessageBoxes boxes;
    EXPECT_THROW(RunSimulation(sink, sheet), IoError);
    EXPECT_EQ(sheet.idle, 1);
    EXPECT_EQ(sheet.finished, 0);
    EXPECT_EQ(sink.runs, 0);
}
