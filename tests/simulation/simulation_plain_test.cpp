// Every result of a run with the structured solve is the same to the bit as
// with the plain LU on a copy of the matrix for each drive.
#include "simulation/SimulationRun.h"

#include "core/SchemaFile.h"
#include "core/Simdeclr.h"
#include "platform/Faults.h"
#include "platform/MessageBox.h"
#include "tests/support/CircuitBuilder.h"
#include "tests/support/ProgramState.h"
#include "tests/support/RecordingSink.h"

#include <cstring>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

struct Setting
{
    int plotformat;
    int polarmeaswhat;
    int meas1, type1, meas2, type2;
    bool circles;
};

void ExpectSameRuns(const char* example)
{
    const Setting settings[] = {
        {1, 1, 2, 0, 1, 4, false}, {1, 1, 3, 2, 4, 3, false}, {2, 1, 1, 0, 1, 0, true},
        {5, 4, 1, 0, 1, 0, true},  {5, 2, 1, 0, 1, 0, false}, {6, 1, 1, 0, 1, 0, false},
    };
    auto structured = std::make_unique<TSimulationRun>();
    auto plain = std::make_unique<TSimulationRun>();
    plain->PlainSolve = true;
    NullSheet sheet;
    for (const Setting& s : settings) {
        for (int freqmode : {1, 2}) {
            RecordingSink a, b;
            for (auto [run, sink] : {std::pair{structured.get(), &a}, std::pair{plain.get(), &b}}) {
                ResetProgramState();
                LoadSchemaFile(TheSchema, std::string(TARVO_EXAMPLES) + "/" + example);
                TheSchema.plotformat = s.plotformat;
                TheSchema.polarmeaswhat = s.polarmeaswhat;
                TheSchema.Y1ax.measwhat = s.meas1;
                TheSchema.Y1ax.tracetype = s.type1;
                TheSchema.Y2ax.measwhat = s.meas2;
                TheSchema.Y2ax.tracetype = s.type2;
                TheSchema.Xax.freqmode = freqmode;
                TheSchema.Xax.numpoints = 60;
                CirclesOn = s.circles;
                AutoscaleAsked = true;
                ScriptedMessageBoxes boxes;
                ASSERT_TRUE(run->Execute(*sink, sheet)) << example;
                run->FinishRun(*sink);
            }
            ASSERT_EQ(a.points.size(), b.points.size());
            // Bit for bit; an empty store (the table) has no data pointer to compare.
            if (!a.points.empty()) {
                EXPECT_EQ(
                    std::memcmp(a.points.data(), b.points.data(), a.points.size() * sizeof(RecordedPoint)), 0)
                    << example << " plotformat " << s.plotformat;
            }
            ASSERT_EQ(a.table.RowCount(), b.table.RowCount());
            for (int r = 1; r < a.table.RowCount(); ++r)
                for (int c = 0; c < TDataTable::ColCount; ++c)
                    EXPECT_EQ(a.table.Cell(c, r), b.table.Cell(c, r));
            if (s.plotformat != 6) {
                EXPECT_FALSE(a.points.empty());
            }
        }
    }
}

} // namespace

TEST(SimulationRunPlain, LowPassIsTheSameToTheBit)
{
    ExpectSameRuns("lowpass7.cct");
}

TEST(SimulationRunPlain, LadderIsTheSameToTheBit)
{
    ExpectSameRuns("ladder50.cct");
}

TEST(SimulationRunPlain, AmplifierWithDataBlockIsTheSameToTheBit)
{
    ExpectSameRuns("amplifier.cct");
}

TEST(SimulationRunPlain, LinesAndWelcomeAreTheSameToTheBit)
{
    ExpectSameRuns("quarterwave.cct");
    ExpectSameRuns("welcome.cct");
}

// A fault at a point that is solved together with others: the points before
// it reach the results, then the fault ends the run, as one point at a time.
TEST(SimulationRunPlain, FaultInsideAGroupOfPointsComesAfterThePointsBefore)
{
    auto structured = std::make_unique<TSimulationRun>();
    auto plain = std::make_unique<TSimulationRun>();
    plain->PlainSolve = true;
    NullSheet sheet;
    std::string faults[2];
    RecordingSink sinks[2];
    int k = 0;
    for (TSimulationRun* run : {structured.get(), plain.get()}) {
        ResetProgramState();
        circuit::Reset(TheSchema);
        circuit::Port1(TheSchema, 100, 100);
        circuit::Series(TheSchema, ctResistor, 100, 100, circuit::Val(50));
        // The square of 2 pi f C beyond the double range from 3.5 GHz on: the
        // solve faults at points 3, 4, ... of 1, 2, 3 ... GHz.
        circuit::Shunt(TheSchema, ctCapacitor, 140, 100, circuit::Val(1.5e154 / (6.283185307179586 * 3.5e9)));
        circuit::Port2(TheSchema, 140, 100);
        TheSchema.plotformat = 2;
        TheSchema.polarmeaswhat = 2;
        TheSchema.Xax = TXaxisRec{1e9, 11e9, 10, false, 1};
        ScriptedMessageBoxes none;
        try {
            run->Execute(sinks[k], sheet);
        } catch (const FloatFault& e) {
            faults[k] = e.what();
        }
        ++k;
    }
    EXPECT_EQ(faults[0], "Floating point overflow");
    EXPECT_EQ(faults[0], faults[1]);
    ASSERT_EQ(sinks[0].points.size(), 3u);
    ASSERT_EQ(sinks[1].points.size(), 3u);
    EXPECT_EQ(std::memcmp(sinks[0].points.data(), sinks[1].points.data(), 3 * sizeof(RecordedPoint)), 0);
}
