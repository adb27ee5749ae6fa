// Every result of a run with the structured solve is the same to the bit as
// with the plain LU on a copy of the matrix for each drive: the examples, and
// the sweep circuits' bridged ladder, LC grid, transistor amplifier and
// S-block cascade with random values.
#include "simulation/SimulationRun.h"

#include "core/SchemaFile.h"
#include "core/Simdeclr.h"
#include "platform/Faults.h"
#include "platform/MessageBox.h"
#include "tests/support/CircuitBuilder.h"
#include "tests/support/ProgramState.h"
#include "tests/support/RecordingSink.h"
#include "tests/support/SweepCircuits.h"

#include <cmath>
#include <cstring>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <random>
#include <string>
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
        {pfRectangular, mwS11, mwS21, ttVoltageDb, mwS11, ttGroupDelay, false},
        {pfRectangular, mwS11, mwS12, ttPhase, mwS22, ttPowerDb, false},
        {pfSmithImpedance, mwS11, mwS11, ttVoltageDb, mwS11, ttVoltageDb, true},
        {pfPolar, mwS22, mwS11, ttVoltageDb, mwS11, ttVoltageDb, true},
        {pfPolar, mwS21, mwS11, ttVoltageDb, mwS11, ttVoltageDb, false},
        {pfTable, mwS11, mwS11, ttVoltageDb, mwS11, ttVoltageDb, false},
    };
    auto structured = std::make_unique<TSimulationRun>();
    auto plain = std::make_unique<TSimulationRun>();
    plain->PlainSolve = true;
    NullSheet sheet;
    for (const Setting& s : settings) {
        for (int freqmode : {fmLinear, fmLogarithmic}) {
            RecordingSink a, b;
            for (auto [run, sink] : {std::pair{structured.get(), &a}, std::pair{plain.get(), &b}}) {
                ResetSimulationProgramState();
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
            if (s.plotformat != pfTable) {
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

namespace {

// The same circuit run with the structured solve (index 0) and the plain
// LU (1): the fault each ended with, if any, and the points it delivered.
struct TFaultRuns
{
    std::string faults[2];
    RecordingSink sinks[2];
};

TFaultRuns RunBothWays(const std::function<void()>& load)
{
    TFaultRuns r;
    auto structured = std::make_unique<TSimulationRun>();
    auto plain = std::make_unique<TSimulationRun>();
    plain->PlainSolve = true;
    NullSheet sheet;
    int k = 0;
    for (TSimulationRun* run : {structured.get(), plain.get()}) {
        ResetSimulationProgramState();
        load();
        ScriptedMessageBoxes none;
        try {
            run->Execute(r.sinks[k], sheet);
        } catch (const FloatFault& e) {
            r.faults[k] = e.what();
        }
        ++k;
    }
    return r;
}

} // namespace

// A fault at a point that is solved together with others: the points before
// it reach the results, then the fault ends the run, as one point at a time.
TEST(SimulationRunPlain, FaultInsideAGroupOfPointsComesAfterThePointsBefore)
{
    const TFaultRuns r = RunBothWays([] {
        circuit::Reset(TheSchema);
        circuit::Port1(TheSchema, 100, 100);
        circuit::Series(TheSchema, ctResistor, 100, 100, circuit::Val(50));
        // The square of 2 pi f C beyond the double range from 3.5 GHz on: the
        // solve faults at points 3, 4, ... of 1, 2, 3 ... GHz.
        circuit::Shunt(TheSchema, ctCapacitor, 140, 100, circuit::Val(1.5e154 / (6.283185307179586 * 3.5e9)));
        circuit::Port2(TheSchema, 140, 100);
        TheSchema.plotformat = pfSmithImpedance;
        TheSchema.polarmeaswhat = mwS21;
        TheSchema.Xax = TXaxisRec{1e9, 11e9, 10, false, fmLinear};
    });
    const auto& faults = r.faults;
    const auto& sinks = r.sinks;
    EXPECT_EQ(faults[0], "Floating point overflow");
    EXPECT_EQ(faults[0], faults[1]);
    ASSERT_EQ(sinks[0].points.size(), 3u);
    ASSERT_EQ(sinks[1].points.size(), 3u);
    // NOLINTNEXTLINE(bugprone-suspicious-memory-comparison): doubles only, equal bits on purpose
    EXPECT_EQ(std::memcmp(sinks[0].points.data(), sinks[1].points.data(), 3 * sizeof(RecordedPoint)), 0);
}

namespace {

// A drawn circuit with its values scattered at random: over three decades
// either way, and now and then by 1e150 or 1e-150, so that pivots change
// along the sweep and some entries come near the ends of the range.
void Scatter(std::mt19937_64& rng)
{
    std::uniform_real_distribution<double> decades(-3.0, 3.0);
    std::uniform_int_distribution<int> dice(0, 19);
    TDrawData& dd = TheSchema.drawdat;
    const auto factor = [&] {
        const int d = dice(rng);
        return d == 0 ? 1e150 : d == 1 ? 1e-150 : std::pow(10.0, decades(rng));
    };
    for (int i = 1; i <= dd.numcomps; ++i) {
        TcomponentRec& c = dd.comps[i];
        if (c.ctype == ctResistor || c.ctype == ctCapacitor || c.ctype == ctInductor) {
            c.value[1].nom *= factor();
            c.value[1].actual = c.value[1].nom;
        } else if (c.ctype == ctBipolar) {
            c.value[1].nom *= std::pow(10.0, decades(rng) / 3);
            c.value[3].nom *= factor();
        }
    }
    for (int k = 1; k <= MaxDataSets; ++k) {
        T2pdatarray& set = dd.twoportsets[k];
        const int n = static_cast<int>(set.rows[1][1]);
        for (int r = 1; r <= n; ++r)
            for (int col = 2; col <= 8; col += 2)
                set.rows[r][col] *= std::pow(10.0, decades(rng) / 6);
    }
}

// The structured run against the plain LU's, point for point and bit for
// bit, for random values on the circuit a loader draws.
void ExpectSameRandomRuns(void (*load)(), int rounds)
{
    std::mt19937_64 rng(20270104);
    auto structured = std::make_unique<TSimulationRun>();
    auto plain = std::make_unique<TSimulationRun>();
    plain->PlainSolve = true;
    NullSheet sheet;
    int whole = 0; // rounds whose sweep ran to its end
    for (int round = 0; round < rounds; ++round) {
        const std::uint64_t seed = rng();
        RecordingSink sinks[2];
        std::string faults[2];
        bool flags[2][2] = {};
        int k = 0;
        for (TSimulationRun* run : {structured.get(), plain.get()}) {
            ResetSimulationProgramState();
            load();
            std::mt19937_64 values(seed);
            Scatter(values);
            TheSchema.Xax.numpoints = 120;
            TheSchema.plotformat = pfPolar;
            TheSchema.polarmeaswhat = mwS21;
            CirclesOn = true;
            AutoscaleAsked = true;
            ScriptedMessageBoxes boxes;
            try {
                run->Execute(sinks[k], sheet);
            } catch (const FloatFault& e) {
                faults[k] = e.what();
            }
            flags[k][0] = ComplexOverflow;
            flags[k][1] = LUMathError;
            ++k;
        }
        EXPECT_EQ(faults[0], faults[1]) << "round " << round;
        EXPECT_EQ(flags[0][0], flags[1][0]) << "round " << round;
        EXPECT_EQ(flags[0][1], flags[1][1]) << "round " << round;
        ASSERT_EQ(sinks[0].points.size(), sinks[1].points.size()) << "round " << round;
        whole += faults[0].empty() && sinks[0].points.size() == 121;
        if (!sinks[0].points.empty()) {
            EXPECT_EQ(std::memcmp(sinks[0].points.data(), sinks[1].points.data(),
                                  sinks[0].points.size() * sizeof(RecordedPoint)),
                      0)
                << "round " << round;
        }
    }
    EXPECT_GE(whole, rounds / 2);
}

} // namespace

TEST(SimulationRunPlain, RandomBridgedLaddersAreTheSameToTheBit)
{
    ExpectSameRandomRuns(circuit::LoadBridged50, 6);
}

TEST(SimulationRunPlain, RandomGridsAreTheSameToTheBit)
{
    ExpectSameRandomRuns(circuit::LoadGrid5x10, 4);
}

TEST(SimulationRunPlain, RandomTransistorAmplifiersAreTheSameToTheBit)
{
    ExpectSameRandomRuns(circuit::LoadBipolar3, 12);
}

TEST(SimulationRunPlain, RandomSBlockCascadesAreTheSameToTheBit)
{
    ExpectSameRandomRuns(circuit::LoadSCascade5, 12);
}

// A part whose entries grow beyond the range: the solve faults once their
// squares do, after the points before (solved four at a time), and a sum
// that is no longer finite faults in the stamps, naming the part, as in the
// plain run.
TEST(SimulationRunPlain, PartsBeyondTheRangeFaultWhereThePlainRunDoes)
{
    struct Case
    {
        double c;
        std::size_t least, most; // points before the fault
        const char* fault;
    };
    // 2 pi f C squared leaves the double range near 250 MHz (the node's other
    // entries add to it); 2 pi f C itself at once.
    const Case cases[] = {{1.5e154 / (6.283185307179586 * 250e6), 20, 30, "Floating point overflow"},
                          {1e305, 0, 0, "Floating point overflow\nin C"}};
    for (const Case& cs : cases) {
        for (void (*load)() : {circuit::LoadBridged50, circuit::LoadGrid5x10, circuit::LoadBipolar3}) {
            const TFaultRuns r = RunBothWays([&] {
                load();
                TDrawData& dd = TheSchema.drawdat;
                for (int i = dd.numcomps; i >= 1; --i) {
                    if (dd.comps[i].ctype == ctCapacitor) {
                        dd.comps[i].value[1].nom = dd.comps[i].value[1].actual = cs.c;
                        break;
                    }
                }
                TheSchema.Xax = TXaxisRec{10e6, 490e6, 60, false, fmLinear};
                TheSchema.plotformat = pfSmithImpedance;
                TheSchema.polarmeaswhat = mwS21;
                AutoscaleAsked = true;
            });
            const auto& faults = r.faults;
            const auto& sinks = r.sinks;
            EXPECT_EQ(faults[0].rfind(cs.fault, 0), 0u) << faults[0];
            EXPECT_EQ(faults[0], faults[1]);
            ASSERT_EQ(sinks[0].points.size(), sinks[1].points.size());
            EXPECT_GE(sinks[0].points.size(), cs.least);
            EXPECT_LE(sinks[0].points.size(), cs.most);
            if (!sinks[0].points.empty()) {
                EXPECT_EQ(std::memcmp(sinks[0].points.data(), sinks[1].points.data(),
                                      sinks[0].points.size() * sizeof(RecordedPoint)),
                          0);
            }
        }
    }
}
