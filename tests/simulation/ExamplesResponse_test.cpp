// The shipped examples respond as their designs say (closed forms, not program output).
#include "core/Connections.h"
#include "core/SchemaFile.h"
#include "platform/MessageBox.h"
#include "simulation/SimulationRun.h"
#include "tests/support/ProgramState.h"
#include "tests/support/RecordingSink.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <memory>
#include <vector>

namespace {

class ExampleResponse : public ::testing::Test
{
protected:
    void TearDown() override { ResetSimulationProgramState(); }

    // Loads the example and sweeps it linearly over the given points: trace 1 S21 and
    // trace 2 S11, both in dB.
    std::vector<RecordedPoint> sweep(const char* file, double fmin, double fmax, int intervals)
    {
        ResetSimulationProgramState();
        LoadSchemaFile(TheSchema, std::string(TARVO_EXAMPLES) + "/" + file);
        for (int i = 1; i <= TheSchema.drawdat.numcomps; ++i)
            ComputeComponentPins(TheSchema.drawdat.comps[i]);
        TheSchema.plotformat = pfRectangular;
        TheSchema.Xax = {fmin, fmax, intervals, false, fmLinear};
        TheSchema.Y1ax.measwhat = mwS21;
        TheSchema.Y2ax.measwhat = mwS11;
        TheSchema.Y1ax.tracetype = TheSchema.Y2ax.tracetype = ttVoltageDb;
        ScriptedMessageBoxes boxes;
        RecordingSink sink;
        NullSheet sheet;
        auto run = std::make_unique<TSimulationRun>();
        EXPECT_TRUE(run->Execute(sink, sheet));
        run->FinishRun(sink);
        EXPECT_TRUE(boxes.Texts().empty());
        return sink.points;
    }
};

// Butterworth: |S21|^2 = 1 / (1 + (f / fc)^(2n)).
double butterworthDb(double f, double fc, int n)
{
    return -10 * std::log10(1 + std::pow(f / fc, 2 * n));
}

TEST_F(ExampleResponse, Lowpass7IsAButterworthAt100MHz)
{
    const std::vector<RecordedPoint> p = sweep("lowpass7.cct", 50e6, 200e6, 3); // 50, 100, 150, 200 MHz
    ASSERT_EQ(p.size(), 4u);
    for (const RecordedPoint& s : p)
        EXPECT_NEAR(s.y1, butterworthDb(s.f, 100e6, 7), 0.05 + 0.01 * std::fabs(butterworthDb(s.f, 100e6, 7)))
            << s.f;
    EXPECT_NEAR(p[1].y1, -3.01, 0.05);
    EXPECT_LT(p[0].y2, -40); // passband: |S11|^2 = 1 - |S21|^2 = 2^-14 at half the cut-off
}

TEST_F(ExampleResponse, WelcomeIsAThreePoleButterworth)
{
    const std::vector<RecordedPoint> p = sweep("welcome.cct", 100e6, 300e6, 1);
    ASSERT_EQ(p.size(), 2u);
    EXPECT_NEAR(p[0].y1, -3.01, 0.05);
    EXPECT_NEAR(p[1].y1, butterworthDb(300e6, 100e6, 3), 0.1); // -28.6 dB
}

TEST_F(ExampleResponse, Ladder50PassesBelowAndStopsAboveItsCutOff)
{
    // 10 nH / 4 pF: fc = 1 / (pi sqrt(LC)) = 1.59 GHz, image impedance 50 ohm well below it.
    const std::vector<RecordedPoint> p = sweep("ladder50.cct", 100e6, 2.5e9, 1);
    ASSERT_EQ(p.size(), 2u);
    EXPECT_GT(p[0].y1, -0.05);
    EXPECT_LT(p[0].y2, -30);
    EXPECT_LT(p[1].y1, -100);
}

TEST_F(ExampleResponse, AmplifierGainFollowsItsData)
{
    // At 1 GHz the data say |S21| = 7.2 (17.15 dB); the 100 pF blocks (1.6 ohm) change little.
    const std::vector<RecordedPoint> p = sweep("amplifier.cct", 1e9, 2e9, 1);
    ASSERT_EQ(p.size(), 2u);
    EXPECT_NEAR(p[0].y1, 20 * std::log10(7.2), 0.3);
    EXPECT_NEAR(p[1].y1, 20 * std::log10(3.9), 0.3);
    EXPECT_NEAR(p[0].y2, 20 * std::log10(0.50), 0.5);
}

TEST_F(ExampleResponse, QuarterWaveMatches50To100OhmAt1GHz)
{
    const std::vector<RecordedPoint> p = sweep("quarterwave.cct", 0.5e9, 1e9, 1);
    ASSERT_EQ(p.size(), 2u);
    // Zin = Z1 (ZL + j Z1 tan bl) / (Z1 + j ZL tan bl); at 0.5 GHz bl = pi/4.
    const std::complex<double> j(0, 1);
    const double z1 = 70.71, zl = 100, t = 1;
    const std::complex<double> zin = z1 * (zl + j * z1 * t) / (z1 + j * zl * t);
    EXPECT_NEAR(p[0].y2, 20 * std::log10(std::abs((zin - 50.0) / (zin + 50.0))), 0.05);
    EXPECT_LT(p[1].y2, -40);
}

TEST_F(ExampleResponse, QuarterWaveAtTwiceItsFrequencyIsAHalfWave)
{
    // At 2 GHz the line is half a wave: port 1 sees the 100 ohm load itself, |S11| = 1/3,
    // and all the power goes through: |S21|^2 = 8/9, shown as 20Log(V) with the port ratio 100/50.
    const std::vector<RecordedPoint> p = sweep("quarterwave.cct", 1.9e9, 2e9, 2);
    ASSERT_EQ(p.size(), 3u);
    const double s11Db = 20 * std::log10(1.0 / 3), s21Db = 10 * std::log10(8.0 / 9) + 10 * std::log10(2.0);
    EXPECT_NEAR(p[2].y2, s11Db, 0.01);
    EXPECT_NEAR(p[2].y1, s21Db, 0.01);
    EXPECT_NEAR(p[1].y2, s11Db, 0.05);
}

} // namespace
