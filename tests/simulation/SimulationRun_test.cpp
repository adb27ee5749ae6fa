/*
 * Drives whole simulation runs on schematics built in TheSchema and checks what reaches the user:
 * chart points, table cells, the result file and message texts. A test draws a circuit, sets sweep
 * and output format, then calls Run, which goes through Execute and FinishRun with scripted
 * answers and a recording sink. Expected values come from closed formulas, mostly for a 50 ohm
 * system. The schematic and the match, circle and tolerance settings are globals, so SetUp resets
 * them before each test, and a test that runs several circuits resets the schematic itself.
 */
#include "simulation/SimulationRun.h"

#include "core/Simdeclr.h"
#include "platform/Faults.h"
#include "platform/MessageBox.h"
#include "simulation/AutoMatch.h"
#include "simulation/Netlist.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/CircuitBuilder.h"
#include "tests/support/ProgramState.h"
#include "tests/support/RecordingSink.h"
#include "tests/support/TestFiles.h"

#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <complex>
#include <gtest/gtest.h>
#include <memory>
#include <sstream>
#include <utility>
#include <vector>

namespace {

using cd = std::complex<double>;
const double Pi = 3.14159265358979323846;

class SimulationRunTest : public ::testing::Test
{
protected:
    // The settings and the schematic are reset separately; a part left over from an earlier test
    // would otherwise join the next circuit.
    void SetUp() override
    {
        ResetSimulationProgramState();
        circuit::Reset(TheSchema);
    }

    // Runs as the adapter does; the boxes are answered in order.
    bool Run(std::initializer_list<MsgResult> answers = {})
    {
        // The boxes stay in place over both calls, so a message from either one lands in shown,
        // which holds the texts of the latest Run only.
        ScriptedMessageBoxes boxes(answers);
        const bool swept = run->Execute(sink, sheet);
        // FinishRun follows a refused run too. A fault thrown by Execute skips it, which is why
        // the fault tests call Execute themselves.
        run->FinishRun(sink);
        shown = boxes.Texts();
        return swept;
    }

    // The folder is deleted when this returns, so the text is read here and sink.resultFile then
    // names a file that is gone. The result of Run is dropped; callers judge by the lines.
    std::string RunToFile()
    {
        QTemporaryDir dir;
        sink.resultFile = dir.filePath("result.s2p").toStdString();
        TheSchema.plotformat = pfResultFile;
        Run();
        return ReadAll(sink.resultFile);
    }

    // One run object serves every Run of a test, so state it wrongly carried from one sweep to the
    // next would show.
    std::unique_ptr<TSimulationRun> run = std::make_unique<TSimulationRun>();
    RecordingSink sink;
    NullSheet sheet;
    std::vector<std::string> shown;
};

// A series part spans 40 units to the right, so port 2 at x = 140 meets the resistor's far end;
// moving either one breaks the connection.
void SeriesResistor(double r)
{
    circuit::Port1(TheSchema, 100, 100);
    circuit::Series(TheSchema, ctResistor, 100, 100, circuit::Val(r));
    circuit::Port2(TheSchema, 140, 100);
}

} // namespace

TEST_F(SimulationRunTest, SeriesResistorFileHasTheClosedFormValuesOnALinearSweep)
{
    SeriesResistor(50);
    // The third field counts intervals, not points: 3 intervals give 4 frequencies and, with two
    // header lines, 6 lines in the file.
    TheSchema.Xax = TXaxisRec{100e6, 400e6, 3, false, fmLinear};
    const std::vector<std::string> lines = CrlfLines(RunToFile());
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[0], "! Tarvo95 S parameter simulation result");
    EXPECT_EQ(lines[1], "# MHz MA");
    // A 50 ohm series resistor between 50 ohm ports gives S11 = 50 / 150 = 0.333 and S21 = 100 /
    // 150 = 0.667. The pairs follow as S11, S21, S12, S22.
    const char* freqs[] = {"100.000000", "200.000000", "300.000000", "400.000000"};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(lines[2 + i], std::string(freqs[i]) + " 0.333 0.000 0.667 0.000 0.667 0.000 0.333 0.000 ");
    EXPECT_TRUE(shown.empty());
    // A file run leaves the store alone.
    for (const std::string& c : sink.calls)
        EXPECT_NE(c, "StartPlot");
}

TEST_F(SimulationRunTest, QuarterWaveLineOfTwiceTheImpedance)
{
    // 0.75 m at 3e8 m/s: a quarter wave at 100 MHz, three quarters at 300 MHz.
    circuit::Port1(TheSchema, 100, 100);
    circuit::SeriesLine(TheSchema, 100, 100, 100, 3e8, 0.75);
    circuit::Port2(TheSchema, 140, 100);
    TheSchema.Xax = TXaxisRec{100e6, 300e6, 1, false, fmLinear};
    const std::vector<std::string> lines = CrlfLines(RunToFile());
    ASSERT_EQ(lines.size(), 4u);
    // The quarter wave turns the 50 ohm load into 100 * 100 / 50 = 200 ohms, so S11 = 150 / 250 =
    // 0.6 and |S21| = sqrt(1 - 0.36) = 0.8.
    EXPECT_EQ(lines[2], "100.000000 0.600 0.000 0.800 -90.000 0.800 -90.000 0.600 0.000 ");
    // A lag of 270 degrees is written as +90.
    EXPECT_EQ(lines[3], "300.000000 0.600 0.000 0.800 90.000 0.800 90.000 0.600 0.000 ");
}

TEST_F(SimulationRunTest, PortOneOnlyWritesThreeNumbersAndForcesS11)
{
    circuit::Port1(TheSchema, 100, 100);
    circuit::Shunt(TheSchema, ctResistor, 100, 100, circuit::Val(100));
    TheSchema.Xax = TXaxisRec{1e6, 2e6, 1, false, fmLinear};
    // All three selections ask for something that needs port 2, so finding S11 in them afterwards
    // shows that the run rewrote the schematic.
    TheSchema.Y1ax.measwhat = mwS21;
    TheSchema.Y2ax.measwhat = mwS22;
    TheSchema.polarmeaswhat = mwS12;
    const std::vector<std::string> lines = CrlfLines(RunToFile());
    ASSERT_EQ(lines.size(), 4u);
    // 100 ohms across the port gives (100 - 50) / 150 = 0.333; the other three parameters are left
    // out, not written as zeros.
    EXPECT_EQ(lines[2], "1.000000 0.333 0.000 ");
    EXPECT_EQ(TheSchema.Y1ax.measwhat, mwS11);
    EXPECT_EQ(TheSchema.Y2ax.measwhat, mwS11);
    EXPECT_EQ(TheSchema.polarmeaswhat, mwS11);
    EXPECT_TRUE(sink.s11);
    EXPECT_FALSE(sink.s21s12);
    EXPECT_FALSE(sink.s22);
}

// At other port impedances the file's voltage ratios are no S parameters: the
// run refuses the file, as the window's command does, and delivers the table.
TEST_F(SimulationRunTest, ResultFileOnlyAtFiftyOhmsOnBothPorts)
{
    // One port is at 50 ohms in each pair, so a check of a single port would let one of the two
    // cases through.
    for (const auto& [zo1, zo2] : {std::pair{50.0, 75.0}, std::pair{25.0, 50.0}}) {
        circuit::Reset(TheSchema);
        circuit::Port1(TheSchema, 100, 100, zo1);
        circuit::Series(TheSchema, ctResistor, 100, 100, circuit::Val(50));
        circuit::Port2(TheSchema, 140, 100, zo2);
        TheSchema.Xax = TXaxisRec{1e6, 2e6, 1, false, fmLinear};
        TheSchema.plotformat = pfResultFile;
        sink.calls.clear();
        // Refusing the file does not end the run: it still sweeps and returns true, and the format
        // stays switched to the table afterwards.
        ASSERT_TRUE(Run({MsgResult::Ok}));
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0], "Port impedances must be 50R for saving results to S parameter file");
        // The refusal comes before a file name is asked for.
        EXPECT_EQ(std::count(sink.calls.begin(), sink.calls.end(), "ChooseResultFile"), 0);
        EXPECT_EQ(std::count(sink.calls.begin(), sink.calls.end(), "TableFinished"), 1);
        EXPECT_EQ(TheSchema.plotformat, pfTable);
        // The table holds the true S parameters: a series resistor is reciprocal.
        EXPECT_EQ(sink.table.Cell(3, 1), sink.table.Cell(5, 1));
        // The voltage ratio is scaled by sqrt(zo1 / zo2) to give a true S21: for 50 and 75 ohms,
        // 150 / 175 * 0.8165 = 0.700.
        const double s21 = 2.0 * zo2 / (zo1 + 50.0 + zo2) * std::sqrt(zo1 / zo2);
        const std::string cell = sink.table.Cell(3, 1);
        double shown21 = 0;
        std::from_chars(cell.data(), cell.data() + cell.size(), shown21);
        // The cell has three decimals, so half of the last digit is the tolerance. Text that does
        // not parse leaves shown21 at 0 and fails here.
        EXPECT_NEAR(shown21, s21, 5e-4);
    }
}

TEST_F(SimulationRunTest, UnequalPortImpedancesThroughTheSinkAndTheTable)
{
    // Close to a direct connection, but not zero, since a resistance of zero is refused before the
    // sweep.
    const double r = 1e-4;
    circuit::Port1(TheSchema, 100, 100, 50);
    circuit::Series(TheSchema, ctResistor, 100, 100, circuit::Val(r));
    circuit::Port2(TheSchema, 140, 100, 75);
    TheSchema.Xax = TXaxisRec{1e6, 2e6, 1, false, fmLinear};
    // Both traces show S21 and differ in the unit: power dB includes the impedance scaling,
    // voltage dB is the plain ratio 2 * v2. That gives 20 log 0.98 = -0.18 against 20 log 1.2 =
    // 1.58.
    TheSchema.Y1ax = TYaxisRec{-40, 10, mwS21, ttPowerDb};
    TheSchema.Y2ax = TYaxisRec{-40, 10, mwS21, ttVoltageDb};
    // Port 1 drives 1 V behind 50 ohms into r + 75 ohms.
    const double v2 = 75.0 / (125.0 + r);
    const double s11 = (r + 75.0 - 50.0) / (r + 125.0);
    const double s21 = 2.0 * v2 * std::sqrt(50.0 / 75.0);
    ASSERT_TRUE(Run());
    ASSERT_EQ(sink.points.size(), 2u);
    EXPECT_NEAR(sink.points[0].y1, 20 * std::log10(s21), 1e-9);
    EXPECT_NEAR(sink.points[0].y1, -0.1773, 1e-4);
    EXPECT_NEAR(sink.points[0].y2, 20 * std::log10(2.0 * v2), 1e-9);
    EXPECT_NEAR(sink.points[0].y2, 1.5836, 1e-4);

    // In this format y1 and y2 carry the real and imaginary part of the one selected parameter
    // instead of two traces.
    TheSchema.plotformat = pfSmithImpedance;
    TheSchema.polarmeaswhat = mwS21;
    ASSERT_TRUE(Run());
    ASSERT_EQ(sink.points.size(), 2u);
    EXPECT_NEAR(sink.points[1].y1, s21, 1e-10);
    EXPECT_NEAR(sink.points[1].y1, 0.97980, 1e-5);
    EXPECT_NEAR(sink.points[1].y2, 0.0, 1e-10);
    TheSchema.polarmeaswhat = mwS11;
    ASSERT_TRUE(Run());
    EXPECT_NEAR(sink.points[0].y1, s11, 1e-10);
    EXPECT_NEAR(sink.points[0].y1, 0.2, 1e-5);

    TheSchema.plotformat = pfTable;
    ASSERT_TRUE(Run());
    // Two points and the heading row. Column 0 is the frequency, odd columns are magnitudes and
    // even ones angles, in the order S11, S21, S12, S22.
    ASSERT_EQ(sink.table.RowCount(), 3);
    EXPECT_EQ(sink.table.Cell(1, 1), "0.200");
    EXPECT_EQ(sink.table.Cell(3, 1), "0.980");
    EXPECT_EQ(sink.table.Cell(5, 1), "0.980");
    // S22 = -0.2: magnitude and an angle of 180 degrees.
    EXPECT_EQ(sink.table.Cell(7, 2), "0.200");
    EXPECT_EQ(sink.table.Cell(8, 2), "180\u00B0");
    EXPECT_EQ(sink.table.Cell(2, 2), "0\u00B0");
    EXPECT_NE(sink.table.Cell(0, 2).find("Hz"), std::string::npos);
}

struct DelayCase
{
    double stepDeg; // phase lag of the line per point
    double readDeg; // the step as the unwrapping reads it
    int intervals;  // none of them crosses the phase wrap
};

class GroupDelayTest : public SimulationRunTest, public ::testing::WithParamInterface<DelayCase>
{
};

// A matched line of 1 m at 3e8 m/s lags 1.2e-6 degrees per hertz (3.3333 ns).
TEST_P(GroupDelayTest, MatchedLineDelay)
{
    const DelayCase c = GetParam();
    circuit::Port1(TheSchema, 100, 100);
    circuit::SeriesLine(TheSchema, 100, 100, 50, 3e8, 1.0);
    circuit::Port2(TheSchema, 140, 100);
    // Turns the wanted lag per point into a frequency step: 12 / 1.2e-6 = 1e7 Hz.
    const double step = c.stepDeg / 1.2e-6;
    // The sweep starts slightly above 0 because a lower limit of 0 would be changed by the run.
    TheSchema.Xax = TXaxisRec{1e3, 1e3 + c.intervals * step, c.intervals, false, fmLinear};
    TheSchema.Y1ax = TYaxisRec{0, 1e-8, mwS21, ttGroupDelay};
    TheSchema.Y2ax = TYaxisRec{0, 1e-8, mwS11, ttGroupDelay};
    ASSERT_TRUE(Run());
    ASSERT_EQ(sink.points.size(), size_t(c.intervals + 1));
    // A delay needs two phases, so the first point has none and shows 0.
    EXPECT_EQ(sink.points[0].y1, 0.0);
    for (int i = 1; i <= c.intervals; ++i) {
        // The results of the phase helper use 57.29577 for 180/pi.
        const double expected = c.readDeg / (step * 360.0) * (57.29577 / (180.0 / Pi));
        // For 12 degrees the delay is 12 / (1e7 * 360) = 3.33e-9 s, the travel time of 1 m.
        EXPECT_NEAR(sink.points[i].y1, expected, expected * 1e-5) << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Steps, GroupDelayTest,
                         ::testing::Values(DelayCase{12, 12, 10}, DelayCase{150, 150, 1},
                                           DelayCase{170, 190, 1}));

TEST_F(SimulationRunTest, SweepLimitsAndPointCounts)
{
    SeriesResistor(50);
    // Zeros in every field are repaired in the schematic itself, to the smallest sweep a run
    // accepts here: one interval from 0.001 to 0.002.
    TheSchema.Xax = TXaxisRec{0, 0, 0, false, fmLinear};
    ASSERT_TRUE(Run());
    EXPECT_EQ(TheSchema.Xax.min, 0.001);
    EXPECT_EQ(TheSchema.Xax.max, 0.002);
    EXPECT_EQ(TheSchema.Xax.numpoints, 1);
    ASSERT_EQ(sink.points.size(), 2u);
    EXPECT_EQ(sink.freqStart, 0.001);
    EXPECT_EQ(sink.freqStop, 0.002);

    // 2000 intervals are cut to 500, which makes 501 points. The points of the run before are gone
    // from the sink by then.
    TheSchema.Xax = TXaxisRec{1e6, 2e6, 2000, false, fmLinear};
    ASSERT_TRUE(Run());
    EXPECT_EQ(TheSchema.Xax.numpoints, 500);
    EXPECT_EQ(sink.points.size(), 501u);
    EXPECT_NEAR(sink.points.back().f, 2e6, 1e-6);

    // Centre and span is switched off for a logarithmic sweep. Three decades in 10 intervals give
    // a constant ratio of 10^0.3 = 1.995 between neighbours.
    TheSchema.Xax = TXaxisRec{1e6, 1e9, 10, true, fmLogarithmic};
    ASSERT_TRUE(Run());
    EXPECT_FALSE(TheSchema.Xax.centspan);
    ASSERT_EQ(sink.points.size(), 11u);
    for (int i = 1; i < 11; ++i)
        EXPECT_NEAR(sink.points[i].f / sink.points[i - 1].f, std::pow(10.0, 0.3), 1e-12);
    EXPECT_NEAR(sink.points.back().f, 1e9, 1e-3);

    const std::vector<std::string> order = {"SetFreqRange", "SetTrace1Limits", "SetTrace2Limits",
                                            "ShowResults", "StartPlot"};
    ASSERT_GE(sink.calls.size(), order.size());
    // Checked from the end, since the sink still holds the calls of the runs before.
    const size_t last = sink.calls.size();
    EXPECT_EQ(sink.calls[last - 3], "DrawCursor");
    EXPECT_EQ(sink.calls[last - 2], "ScrollBar1Change");
    EXPECT_EQ(sink.calls[last - 1], "ClearMultiSweep");
}

TEST_F(SimulationRunTest, NetlistFailureLeavesResultsAlone)
{
    // No port is placed, which is what fails the netlist.
    circuit::Series(TheSchema, ctResistor, 100, 100, circuit::Val(50));
    // Set beforehand, so that finding it false shows that the failed run cleared it.
    TheSchema.simulated = true;
    EXPECT_FALSE(Run({MsgResult::Ok}));
    EXPECT_FALSE(TheSchema.simulated);
    // The single call means that no chart or table was touched; only the end of the run reported
    // in.
    ASSERT_EQ(sink.calls.size(), 1u);
    EXPECT_EQ(sink.calls[0], "ClearMultiSweep");
    EXPECT_EQ(shown.size(), 1u);
}

TEST_F(SimulationRunTest, RefusesPortImpedanceOfZeroBeforeTheSweep)
{
    SeriesResistor(50);
    TheSchema.drawdat.P2.Zo = 0;
    EXPECT_FALSE(Run({MsgResult::Ok}));
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_NE(shown[0].find("Port 2"), std::string::npos);
    EXPECT_TRUE(sink.points.empty());
}

TEST_F(SimulationRunTest, TableRowsFollowThePortsAndThePointCount)
{
    circuit::Shunt(TheSchema, ctResistor, 100, 100, circuit::Val(100));
    circuit::Port2(TheSchema, 100, 100);
    TheSchema.plotformat = pfTable;
    // 4 intervals make 5 points, and the heading makes 6 rows. With 2 intervals further down the
    // same table shrinks to 4.
    TheSchema.Xax = TXaxisRec{1e6, 2e6, 4, false, fmLinear};
    // The table starts with just its heading, which has to survive the growth.
    sink.table.SetRowCount(1);
    sink.table.SetCell(0, 0, "Freq(Hz)");
    ASSERT_TRUE(Run());
    ASSERT_EQ(sink.table.RowCount(), 6);
    EXPECT_EQ(sink.table.Cell(0, 0), "Freq(Hz)");
    for (int r = 1; r <= 5; ++r) {
        EXPECT_NE(sink.table.Cell(0, r), "") << r;
        // With port 2 alone, columns 1 to 6 for S11, S21 and S12 stay blank and only S22 in column
        // 7 has a value.
        for (int c = 1; c <= 6; ++c)
            EXPECT_EQ(sink.table.Cell(c, r), "") << c << "," << r;
        EXPECT_EQ(sink.table.Cell(7, r), "0.333");
    }
    EXPECT_EQ(sink.calls.back(), "ClearMultiSweep");
    TheSchema.Xax.numpoints = 2;
    ASSERT_TRUE(Run());
    EXPECT_EQ(sink.table.RowCount(), 4);
    EXPECT_TRUE(sink.points.empty());
}

TEST_F(SimulationRunTest, CancelledSaveBecomesATableRun)
{
    SeriesResistor(50);
    TheSchema.plotformat = pfResultFile;
    TheSchema.Xax = TXaxisRec{1e6, 2e6, 2, false, fmLinear};
    // An empty name is how the sink plays a cancelled save dialog; the run goes on as a table and
    // shows no message.
    sink.resultFile.clear();
    ASSERT_TRUE(Run());
    EXPECT_EQ(TheSchema.plotformat, pfTable);
    ASSERT_EQ(sink.table.RowCount(), 4);
    EXPECT_EQ(sink.table.Cell(3, 3), "0.667");
}

TEST_F(SimulationRunTest, CirclesNeedBothPorts)
{
    circuit::Port1(TheSchema, 100, 100);
    circuit::Shunt(TheSchema, ctResistor, 100, 100, circuit::Val(100));
    TheSchema.plotformat = pfSmithImpedance;
    CirclesOn = true;
    ASSERT_TRUE(Run({MsgResult::Ok}));
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0], "Cannot calculate stability circles with only 1 measurement port. Stability circles "
                        "turned off");
    EXPECT_FALSE(CirclesOn);
    // No sweep is set here, so these are the points of the one circuit::Reset leaves: 10
    // intervals.
    EXPECT_EQ(sink.points.size(), 11u);
}

namespace {

// Two-port S parameters of a Y matrix for 50 ohm ports.
void YToS(cd y11, cd y12, cd y21, cd y22, cd& s11, cd& s12, cd& s21, cd& s22)
{
    // Multiplying by 50 makes the admittances dimensionless for the formulas below. The arguments
    // are copies, so the caller's values stay. With all of them 0, S11 comes out as 1, an open.
    y11 *= 50.0;
    y12 *= 50.0;
    y21 *= 50.0;
    y22 *= 50.0;
    const cd d = (1.0 + y11) * (1.0 + y22) - y12 * y21;
    s11 = ((1.0 - y11) * (1.0 + y22) + y12 * y21) / d;
    s12 = -2.0 * y12 / d;
    s21 = -2.0 * y21 / d;
    s22 = ((1.0 + y11) * (1.0 - y22) + y12 * y21) / d;
}

} // namespace

// A transconductance stage with a feedback resistor: K and the input and
// output circles against the textbook formulas.
TEST_F(SimulationRunTest, ConditionallyStableStageKAndCircles)
{
    // Transconductance g with a feedback capacitor, loaded on both sides.
    const double g = 0.05, rin = 100.0, rout = 200.0, cf = 7.9577e-12, f = 100e6;
    circuit::Port1(TheSchema, 100, 80);
    circuit::Shunt(TheSchema, ctResistor, 100, 80, circuit::Val(rin));
    circuit::Series(TheSchema, ctCapacitor, 100, 80, circuit::Val(cf));
    circuit::TransconductanceStage(TheSchema, 100, 80, g);
    circuit::Shunt(TheSchema, ctResistor, 140, 80, circuit::Val(rout));
    circuit::Port2(TheSchema, 140, 80);
    TheSchema.plotformat = pfSmithImpedance;
    TheSchema.Xax = TXaxisRec{f, 2 * f, 1, false, fmLinear};
    CirclesOn = true;

    // 2 pi * 1e8 * 7.9577e-12 is 0.005 S, a reactance of 200 ohms, which is enough feedback to
    // bring K below 1.
    const cd yc(0.0, 2 * Pi * f * cf);
    cd s11, s12, s21, s22;
    YToS(1.0 / rin + yc, -yc, g - yc, 1.0 / rout + yc + 1e-9, s11, s12, s21, s22);
    const cd delta = s11 * s22 - s12 * s21;
    const double k = (1 - std::norm(s11) - std::norm(s22) + std::norm(delta)) / (2 * std::abs(s12 * s21));
    // Guards the example rather than the program: a changed part value that made the stage
    // unconditionally stable would leave the sign logic below untested.
    ASSERT_LT(k, 1.0) << "not a conditionally stable example";
    ASSERT_GT(k, 0.0);

    for (int side : {mwS11, mwS22}) {
        TheSchema.polarmeaswhat = side;
        ASSERT_TRUE(Run());
        ASSERT_EQ(sink.points.size(), 2u);
        // sa belongs to the plane being drawn and sb to the opposite port. Swapping them turns the
        // input circle's formula into the output circle's.
        const cd sa = side == mwS11 ? s11 : s22;
        const cd sb = side == mwS11 ? s22 : s11;
        const double den = std::norm(sa) - std::norm(delta);
        const cd centre = std::conj(sa - delta * std::conj(sb)) / den;
        // den may be negative, and the radius keeps that sign, so the distance test below takes
        // its absolute value.
        const double radius = std::abs(s12 * s21) / den;
        double signedK = std::abs(k);
        const double edge = std::abs(centre) - std::abs(radius);
        // The chart's centre gives the opposite port the reflection sb, so it is stable when |sb|
        // < 1. A positive edge puts that centre outside the circle. K is negated when the stable
        // region is the inside: centre stable and inside, or unstable and outside.
        if (std::abs(sb) > 1 ? edge > 0 : edge < 0)
            signedK = -signedK;
        const RecordedPoint& p = sink.points[0];
        EXPECT_NEAR(p.y1, sa.real(), 1e-7);
        EXPECT_NEAR(p.y2, sa.imag(), 1e-7);
        EXPECT_NEAR(p.cre, centre.real(), 1e-6 * std::abs(centre));
        EXPECT_NEAR(p.cim, centre.imag(), 1e-6 * std::abs(centre) + 1e-9);
        EXPECT_NEAR(p.r, radius, 1e-6 * std::abs(radius));
        EXPECT_NEAR(p.k, signedK, 1e-6);
    }
}

// No transmission at all: the guard value instead of a division by zero.
TEST_F(SimulationRunTest, UnilateralCircuitGetsTheGuardedK)
{
    circuit::Port1(TheSchema, 100, 100);
    circuit::Shunt(TheSchema, ctResistor, 100, 100, circuit::Val(100));
    // Port 2 stands at x = 200 with no part between it and port 1, so S12 and S21 are exactly 0
    // and K's divisor vanishes.
    circuit::Port2(TheSchema, 200, 100);
    circuit::Shunt(TheSchema, ctResistor, 200, 100, circuit::Val(25));
    TheSchema.plotformat = pfSmithImpedance;
    TheSchema.Xax = TXaxisRec{1e6, 2e6, 1, false, fmLinear};
    CirclesOn = true;
    ASSERT_TRUE(Run());
    ASSERT_EQ(sink.points.size(), 2u);
    // S11 = 1/3, S22 = -1/3: the numerator 1 - 1/9 - 1/9 + 1/81 is positive.
    EXPECT_EQ(std::fabs(sink.points[0].k), 1e30);
    EXPECT_EQ(sink.points[0].r, 0.0);
    // Covers each recorded value, as an infinity or NaN from the zero divisor could surface in the
    // circle as easily as in K.
    for (const RecordedPoint& p : sink.points)
        for (double v : {p.y1, p.y2, p.cre, p.cim, p.r, p.k})
            EXPECT_TRUE(std::isfinite(v));
}

// A port terminated in its own impedance: S11 is exactly 0, which shows at
// the floor instead of the logarithm's guard value.
TEST_F(SimulationRunTest, PerfectMatchShowsTheDbFloor)
{
    circuit::Port1(TheSchema, 100, 100);
    circuit::Shunt(TheSchema, ctResistor, 100, 100, circuit::Val(50));
    TheSchema.Xax = TXaxisRec{1e6, 2e6, 1, false, fmLinear};
    TheSchema.Y1ax = TYaxisRec{-40, 10, mwS11, ttVoltageDb};
    TheSchema.Y2ax = TYaxisRec{-40, 10, mwS11, ttPowerDb};
    ASSERT_TRUE(Run());
    ASSERT_EQ(sink.points.size(), 2u);
    // -400 dB is a voltage ratio of 1e-20; both units have to stop at the same floor.
    EXPECT_EQ(sink.points[0].y1, -400.0);
    EXPECT_EQ(sink.points[0].y2, -400.0);
}

namespace {

// Marks two-port slot `slot` as holding data from f1 to f2 (only the range matters here).
void DataRange(int slot, double f1, double f2)
{
    // Just the frequencies and the count of 2 are written. No block in these circuits uses the
    // slot, yet its range still takes part in the check.
    T2pdatarray& set = TheSchema.drawdat.twoportsets[slot];
    set.rows[1][0] = f1;
    set.rows[1][1] = 2;
    set.rows[2][0] = f2;
}

} // namespace

TEST_F(SimulationRunTest, SweepInsideTheDataNeedsNoQuestion)
{
    SeriesResistor(50);
    DataRange(1, 10e6, 1e9);
    // Both limits lie half a percent outside the data, 9.95 against 10 MHz and 1.005 against 1
    // GHz, and that much passes without a question.
    TheSchema.Xax = TXaxisRec{9.95e6, 1.005e9, 2, false, fmLinear};
    // An earlier refusal is planted here; a sweep that fits the data has to clear it.
    AutoscaleAsked = true;
    ASSERT_TRUE(Run());
    EXPECT_FALSE(AutoscaleAsked);
    EXPECT_FALSE(sink.warning);
    EXPECT_TRUE(shown.empty());
}

TEST_F(SimulationRunTest, SweepOutsideTheDataAsksOnceUntilAnsweredYes)
{
    SeriesResistor(50);
    DataRange(1, 10e6, 1e9);
    TheSchema.Xax = TXaxisRec{5e6, 1e9, 2, false, fmLinear};
    ASSERT_TRUE(Run({MsgResult::No}));
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0], "Simulation frequency range outside S parameter file range, Autoscale?");
    // The No is remembered, so the next run asks nothing, but the warning stays on for as long as
    // the range does not fit.
    EXPECT_TRUE(AutoscaleAsked);
    EXPECT_TRUE(sink.warning);
    EXPECT_EQ(TheSchema.Xax.min, 5e6);

    ASSERT_TRUE(Run());
    EXPECT_TRUE(shown.empty());
    EXPECT_TRUE(sink.warning);

    // Forgetting the refusal makes the question come back, and this time the limits are replaced
    // by those of the data.
    AutoscaleAsked = false;
    ASSERT_TRUE(Run({MsgResult::Yes}));
    EXPECT_EQ(TheSchema.Xax.min, 10e6);
    EXPECT_EQ(TheSchema.Xax.max, 1e9);
    EXPECT_FALSE(AutoscaleAsked);
    EXPECT_FALSE(sink.warning);
}

TEST_F(SimulationRunTest, DataSetsWithoutACommonRangeRefuseAutoscale)
{
    SeriesResistor(50);
    DataRange(1, 1e6, 2e6);
    DataRange(2, 3e6, 4e6);
    TheSchema.Xax = TXaxisRec{1e6, 4e6, 2, false, fmLinear};
    // The ranges would meet from 3 MHz up to 2 MHz, which is empty. The Yes is therefore followed
    // by a second message, the limits stay, and the state is as after a No.
    ASSERT_TRUE(Run({MsgResult::Yes, MsgResult::Ok}));
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(TheSchema.Xax.min, 1e6);
    EXPECT_EQ(TheSchema.Xax.max, 4e6);
    EXPECT_TRUE(AutoscaleAsked);
    EXPECT_EQ(sink.points.size(), 3u);
}

namespace {

// Kept outside the fixture because the handler is a plain function and has no object to write to.
int MatchCalls = 0;
Tcomplex MatchS11, MatchS21;

void RecordMatch(const Tcomplex& s11, const Tcomplex& s21, const Tcomplex&, const Tcomplex&)
{
    ++MatchCalls;
    MatchS11 = s11;
    MatchS21 = s21;
}

} // namespace

TEST_F(SimulationRunTest, AutoMatchRunsOnePointAtTheMatchFrequency)
{
    SeriesResistor(50);
    TheSchema.Xax = TXaxisRec{1e6, 2e6, 10, false, fmLinear};
    MatchMode = 3;
    MatchFrequency = 123e6;
    MatchCalls = 0;
    // Installed before the run, since the match step is called from within the sweep, and put back
    // before the checks.
    BuildAutoMatchHandler = RecordMatch;
    ASSERT_TRUE(Run());
    BuildAutoMatchHandler = BuildAutoMatch;
    EXPECT_EQ(MatchCalls, 1);
    EXPECT_EQ(MatchMode, 0);
    // One point at the match frequency replaces the 11 of the sweep, and the request is used up.
    ASSERT_EQ(sink.points.size(), 1u);
    EXPECT_EQ(sink.points[0].f, 123e6);
    EXPECT_NEAR(MatchS11.re, 1.0 / 3.0, 1e-12);
    EXPECT_NEAR(MatchS21.re, 2.0 / 3.0, 1e-12);
}

TEST_F(SimulationRunTest, AMatchRequestEndsWithARunThatNeverReachesItsPoint)
{
    MatchCalls = 0;
    BuildAutoMatchHandler = RecordMatch;
    // A netlist error, then a value the run refuses: neither run matches, and
    // neither leaves the request for the next one.
    SeriesResistor(50);
    // Moves port 2 away from the resistor so that the netlist fails; the second circuit passes the
    // netlist and is refused for its zero resistance.
    TheSchema.drawdat.P2.pos = {-100, -100};
    circuit::Series(TheSchema, ctResistor, 300, 300, circuit::Val(10));
    MatchMode = 1;
    MatchFrequency = 1e6;
    EXPECT_FALSE(Run({MsgResult::Ok}));
    EXPECT_EQ(MatchMode, 0);

    circuit::Reset(TheSchema);
    SeriesResistor(0);
    MatchMode = 2;
    EXPECT_FALSE(Run({MsgResult::Ok}));
    EXPECT_EQ(MatchMode, 0);

    circuit::Reset(TheSchema);
    SeriesResistor(50);
    // A sound circuit with no new request: a match here could only come from one the failed runs
    // had left behind.
    ASSERT_TRUE(Run());
    BuildAutoMatchHandler = BuildAutoMatch;
    EXPECT_EQ(MatchCalls, 0);
}

// A node that only zero capacitances reach: every solve fails, the run goes
// on, one message tells how many failed, and no value is made up.
TEST_F(SimulationRunTest, FailedSolvesAreReportedOnceAndWriteNoValues)
{
    SeriesResistor(50);
    AddComponent(TheSchema, ctCapacitor, 100, 120, 1, circuit::Val(0), circuit::Val(0), circuit::Val(0),
                 circuit::Val(0), circuit::Val(0));
    // The two capacitors meet at a node of their own, where 2 pi f * 0 adds nothing to the matrix
    // and leaves it singular.
    circuit::Shunt(TheSchema, ctCapacitor, 100, 140, circuit::Val(0));
    TheSchema.Xax = TXaxisRec{100e6, 200e6, 1, false, fmLinear};
    QTemporaryDir dir;
    sink.resultFile = dir.filePath("failed.s2p").toStdString();
    TheSchema.plotformat = pfResultFile;
    ASSERT_TRUE(Run({MsgResult::Ok, MsgResult::Ok}));
    ASSERT_EQ(shown.size(), 2u);
    // Two frequencies with two solves each make the 4; the point named is the first one, counted
    // from 0.
    EXPECT_EQ(shown[0], "matrix ill conditioned\nfreq point0\n4 solves failed in this run");
    EXPECT_EQ(shown[1], "cLUmatherror");
    // Each point is a comment that readers skip, not a point with every S at 0.
    const std::vector<std::string> lines = CrlfLines(ReadAll(sink.resultFile));
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[2], "! 100.000000 matrix ill conditioned");
    EXPECT_EQ(lines[3], "! 200.000000 matrix ill conditioned");

    TheSchema.plotformat = pfRectangular;
    TheSchema.Y1ax = TYaxisRec{-40, 10, mwS21, ttVoltageDb};
    TheSchema.Y2ax = TYaxisRec{-40, 10, mwS11, ttGroupDelay};
    ASSERT_TRUE(Run({MsgResult::Ok, MsgResult::Ok}));
    ASSERT_EQ(sink.points.size(), 2u);
    for (const RecordedPoint& p : sink.points) {
        // A failed point shows the dB floor on one trace and a delay of 0 on the other, not
        // numbers left over from an earlier solve.
        EXPECT_EQ(p.y1, -400.0);
        EXPECT_EQ(p.y2, 0.0);
    }
    TheSchema.plotformat = pfSmithImpedance;
    TheSchema.polarmeaswhat = mwS11;
    ASSERT_TRUE(Run({MsgResult::Ok, MsgResult::Ok}));
    ASSERT_EQ(sink.points.size(), 2u);
    EXPECT_EQ(sink.points[1].y1, 0.0);
    EXPECT_EQ(sink.points[1].y2, 0.0);
}

// A floating-point fault while stamping names the part after the standard text.
TEST_F(SimulationRunTest, StampingFaultNamesThePart)
{
    struct Case
    {
        int kind;
        double value;
        double zo1;
        const char* text;
    };
    // The first case overflows with 2 pi * 1e9 * 1e300 = 6e309, the second with 1 / 1e-320, where
    // the port and not its neighbour has to be named.
    const Case cases[] = {
        {ctCapacitor, 1e300, 50, "Floating point overflow\nin C2"},
        {ctResistor, 50, 1e-320, "Floating point overflow\nin Port 1"},
    };
    for (const Case& c : cases) {
        circuit::Reset(TheSchema);
        circuit::Port1(TheSchema, 100, 100, c.zo1);
        circuit::Series(TheSchema, ctResistor, 100, 100, circuit::Val(50));
        circuit::Shunt(TheSchema, c.kind, 140, 100, circuit::Val(c.value));
        circuit::Port2(TheSchema, 140, 100);
        TheSchema.Xax = TXaxisRec{1e9, 2e9, 1, false, fmLinear}; // 2 pi f C beyond the double range
        ScriptedMessageBoxes none;
        try {
            run->Execute(sink, sheet);
            // Reached only if Execute returns, so a missing fault fails the test instead of
            // passing unnoticed.
            ADD_FAILURE() << "no fault: " << c.text;
        } catch (const FloatFault& e) {
            EXPECT_EQ(std::string(e.what()), c.text);
        }
    }
}

// A result file written by a child at a file-size limit: the run ends with the
// error and the file that was there stays as it was.
TEST_F(SimulationRunTest, ResultFileAtTheFileSizeLimitRaisesAndKeepsTheOldFile)
{
    SeriesResistor(50);
    // 201 lines of about 61 bytes make some 12 kB, well past the limit of 4096 set below; a much
    // shorter sweep would fit and raise nothing.
    TheSchema.Xax = TXaxisRec{100e6, 200e6, 200, false, fmLinear};
    QTemporaryDir dir;
    sink.resultFile = dir.filePath("result.s2p").toStdString();
    WriteAll(sink.resultFile, "old bytes");
    TheSchema.plotformat = pfResultFile;
    // The limit applies to a whole process, so the run happens in a child and the test's own files
    // are not affected.
    const ChildOutcome out = RunInChild({4096, false}, [&] { run->Execute(sink, sheet); });
    ASSERT_TRUE(out.ran);
    EXPECT_TRUE(out.threw);
    EXPECT_NE(out.what.find("File too large"), std::string::npos) << out.what;
    EXPECT_EQ(ReadAll(sink.resultFile), "old bytes");
}

// One run of a multi-sweep: no stability values and no cursor update.
TEST_F(SimulationRunTest, MultiSweepRunSkipsCirclesAndCursor)
{
    SeriesResistor(50);
    TheSchema.plotformat = pfSmithImpedance;
    TheSchema.Xax = TXaxisRec{1e6, 2e6, 3, false, fmLinear};
    CirclesOn = true;
    ToleranceMode = TolModeMultiSweep;
    ScriptedMessageBoxes boxes;
    ASSERT_TRUE(run->Execute(sink, sheet));
    run->FinishRun(sink);
    EXPECT_EQ(sheet.busy, 1);
    EXPECT_FALSE(sheet.repainted);
    // The circles are skipped for this run without switching the user's setting off, unlike the
    // run with a single port.
    EXPECT_TRUE(CirclesOn);
    ASSERT_EQ(sink.points.size(), 4u);
    for (const RecordedPoint& p : sink.points)
        EXPECT_EQ(p.k, 0.0);
    for (const std::string& c : sink.calls) {
        EXPECT_NE(c, "DrawCursor");
        EXPECT_NE(c, "ScrollBar1Change");
    }
}

TEST_F(SimulationRunTest, ZeroResistanceIsRefusedBeforeTheSweep)
{
    SeriesResistor(0);
    EXPECT_FALSE(Run({MsgResult::Ok}));
    ASSERT_EQ(shown.size(), 1u);
    // The message has to name the part, so the user can find it in the drawing.
    EXPECT_NE(shown[0].find("R1"), std::string::npos) << shown[0];
    EXPECT_FALSE(TheSchema.simulated);
    EXPECT_TRUE(sink.points.empty());
}

TEST_F(SimulationRunTest, PortOneOnlyTableLeavesTheTransmissionColumnsEmpty)
{
    circuit::Port1(TheSchema, 100, 100);
    circuit::Shunt(TheSchema, ctResistor, 100, 100, circuit::Val(100));
    TheSchema.plotformat = pfTable;
    TheSchema.Xax = TXaxisRec{1e6, 2e6, 2, false, fmLinear};
    ASSERT_TRUE(Run());
    ASSERT_EQ(sink.table.RowCount(), 4);
    for (int r = 1; r <= 3; ++r) {
        EXPECT_EQ(sink.table.Cell(1, r), "0.333");
        // Column 2 is the angle of S11; everything from S21 on stays blank, not zero.
        for (int c = 3; c <= 8; ++c)
            EXPECT_EQ(sink.table.Cell(c, r), "") << c << "," << r;
    }
}

// A block whose data has no admittance form at a point refuses the whole run
// with one message: no point stays, no table row, no file, whatever the output.
TEST_F(SimulationRunTest, ABlockWithoutAnAdmittanceFormRefusesTheWholeRun)
{
    const std::string through = "S2P1 (through.s2p): S parameter block cannot be simulated at 90MHz: its "
                                "data has no admittance form (an ideal through or short)";
    const std::string shortText = "S1P1 (short.s1p): S parameter block cannot be simulated at 90MHz: its "
                                  "data has no admittance form (an ideal short)";
    for (int kind : {ctTwoPortBlock, ctOnePortBlock}) {
        for (int format : {pfRectangular, pfSmithImpedance, pfTable, pfResultFile}) {
            circuit::Reset(TheSchema);
            circuit::BlockOnPorts(TheSchema, kind, 1);
            if (kind == ctTwoPortBlock) {
                circuit::FlatTwoPort(TheSchema, "through.s2p", 0, 1, 1, 0);
            } else {
                T1pdatarray& set = TheSchema.drawdat.oneportsets[1];
                set.name = "short.s1p";
                // A row is frequency, count, magnitude and angle, with the count read from the
                // first row. Magnitude -1 at angle 0 is a short: 1 + S11 = 0 leaves no admittance.
                set.rows[1] = {90e6, 2, -1, 0};
                set.rows[2] = {110e6, 0, -1, 0};
            }
            TheSchema.Xax = TXaxisRec{90e6, 110e6, 4, false, fmLinear};
            TheSchema.plotformat = format;
            TheSchema.simulated = true;
            QTemporaryDir dir;
            // A fresh sink for each case, because the checks below count calls back from the end.
            sink = RecordingSink();
            sink.resultFile = dir.filePath("result.s2p").toStdString();
            EXPECT_FALSE(Run({MsgResult::Ok})) << kind << " " << format;
            EXPECT_EQ(shown, (std::vector<std::string>{kind == ctTwoPortBlock ? through : shortText}))
                << format;
            EXPECT_TRUE(sink.points.empty());
            for (const std::string& call : sink.calls)
                EXPECT_NE(call, "DrawCursor");
            // The chart or the table the run began is emptied and repainted.
            if (format != pfResultFile) {
                // The last call belongs to FinishRun, so the clearing pair comes just before it.
                ASSERT_GE(sink.calls.size(), 3u);
                EXPECT_EQ(sink.calls[sink.calls.size() - 3], "StartPlot") << format;
                EXPECT_EQ(sink.calls[sink.calls.size() - 2], "TableFinished") << format;
            }
            for (int r = 1; r < sink.table.RowCount(); ++r)
                for (int c = 0; c < TDataTable::ColCount; ++c)
                    EXPECT_EQ(sink.table.Cell(c, r), "") << format;
            EXPECT_FALSE(QFile::exists(QString::fromStdString(sink.resultFile)));
            EXPECT_FALSE(TheSchema.simulated);
        }
    }

    // A through that the sweep meets at its last point only: the points before
    // go again, and the file that was there stays as it was.
    circuit::Reset(TheSchema);
    circuit::BlockOnPorts(TheSchema, ctTwoPortBlock, 1);
    circuit::FlatTwoPort(TheSchema, "through.s2p", 0, 1, 1, 0);
    // Column 4 is the magnitude of S21. At 90 MHz the divisor is 1 - 0.5 = 0.5 and reaches 0 only
    // at 110 MHz, so four points succeed before the run is refused.
    TheSchema.drawdat.twoportsets[1].rows[1][4] = 0.5; // S21 at 90 MHz
    TheSchema.Xax = TXaxisRec{90e6, 110e6, 4, false, fmLinear};
    for (int format : {pfRectangular, pfResultFile}) {
        QTemporaryDir dir;
        sink = RecordingSink();
        sink.resultFile = dir.filePath("result.s2p").toStdString();
        WriteAll(sink.resultFile, "old bytes");
        TheSchema.plotformat = format;
        EXPECT_FALSE(Run({MsgResult::Ok}));
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_NE(shown[0].find("at 110MHz"), std::string::npos) << shown[0];
        EXPECT_TRUE(sink.points.empty()) << format;
        EXPECT_EQ(ReadAll(sink.resultFile), "old bytes");
    }

    // The match run meets its own frequency only, and matches nothing.
    circuit::Reset(TheSchema);
    circuit::BlockOnPorts(TheSchema, ctTwoPortBlock, 1);
    circuit::FlatTwoPort(TheSchema, "through.s2p", 0, 1, 1, 0);
    TheSchema.Xax = TXaxisRec{90e6, 110e6, 4, false, fmLinear};
    MatchMode = 1;
    // 95 MHz is a frequency the table sweep in steps of 5 MHz would also meet, but the message
    // must name it as the first one tried.
    MatchFrequency = 95e6;
    MatchCalls = 0;
    BuildAutoMatchHandler = RecordMatch;
    sink = RecordingSink();
    EXPECT_FALSE(Run({MsgResult::Ok}));
    BuildAutoMatchHandler = BuildAutoMatch;
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_NE(shown[0].find("at 95MHz"), std::string::npos) << shown[0];
    EXPECT_EQ(MatchCalls, 0);
    EXPECT_EQ(MatchMode, 0);
}

// An ideal open one-port converts, to a negligible admittance: it simulates,
// and the zero divisor its conversion meets is reported after the sweep as ever.
TEST_F(SimulationRunTest, AnIdealOpenBlockSimulates)
{
    circuit::BlockOnPorts(TheSchema, ctOnePortBlock, 1);
    T1pdatarray& set = TheSchema.drawdat.oneportsets[1];
    set.rows[1] = {90e6, 2, 1, 0};
    set.rows[2] = {110e6, 0, 1, 0};
    TheSchema.Xax = TXaxisRec{90e6, 110e6, 4, false, fmLinear};
    TheSchema.Y1ax = TYaxisRec{0, 1, mwS11, ttLinear};
    // The run counts as good even though a message appears, in contrast to the short, which ends
    // it.
    ASSERT_TRUE(Run({MsgResult::Ok}));
    EXPECT_EQ(shown, (std::vector<std::string>{"cplxoverflow"}));
    ASSERT_EQ(sink.points.size(), 5u);
    for (const RecordedPoint& p : sink.points)
        EXPECT_NEAR(p.y1, 1, 1e-12) << p.f;
}

// Data near a through still has an admittance form: it simulates, within the
// rounding its large admittances leave, as the line it is.
TEST_F(SimulationRunTest, ABlockNearlyAThroughStillSimulates)
{
    circuit::BlockOnPorts(TheSchema, ctTwoPortBlock, 1);
    // With S21 = S12 = t, the divisor 1 - t * t is about 2e-4, so admittances reach roughly 2 /
    // 2e-4 / 50 = 200 S. Their near cancellation costs digits, hence 1e-9 below instead of 1e-12.
    const Cx t = std::polar(1.0, -1e-4);
    circuit::FlatTwoPort(TheSchema, "line.s2p", 0, t, t, 0);
    TheSchema.Xax = TXaxisRec{90e6, 110e6, 4, false, fmLinear};
    TheSchema.Y1ax = TYaxisRec{0, 1, mwS21, ttLinear};
    TheSchema.Y2ax = TYaxisRec{0, 1, mwS11, ttLinear};
    ASSERT_TRUE(Run());
    EXPECT_TRUE(shown.empty());
    ASSERT_EQ(sink.points.size(), 5u);
    for (const RecordedPoint& p : sink.points) {
        EXPECT_NEAR(p.y1, 1, 1e-9) << p.f;
        EXPECT_LT(p.y2, 1e-9) << p.f;
    }
}
