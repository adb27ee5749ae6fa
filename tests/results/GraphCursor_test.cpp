#include "platform/QtCanvas.h"
#include "platform/RecordingCanvas.h"
#include "results/GraphCursor.h"
#include "results/GraphDraw.h"
#include "results/GraphStore.h"

#include <QImage>
#include <gtest/gtest.h>

TEST(GraphReadouts, SeriesAndParallelEquivalents)
{
    // Z = 50 (1 + G) / (1 - G) = 59.589 - j41.096 ohms; Y = 11.3725 + j7.8431 mS.
    const TImpedanceReadout r = ImpedanceReadout(0.2, -0.3, 50, 2e6);
    EXPECT_EQ(r.SeriesR, " 59.59R");
    EXPECT_EQ(r.SeriesX, "-j41.1R");
    EXPECT_EQ(r.SeriesXcomp, " 1.94nF");
    EXPECT_EQ(r.ParallelG, " 0.01S");
    EXPECT_EQ(r.ParallelR, " 87.93R");
    EXPECT_EQ(r.ParallelB, "+j7.84mS");
    EXPECT_EQ(r.ParallelXcomp, " 624.14pF");
    EXPECT_FALSE(r.beep);
}

TEST(GraphReadouts, MatchedOpenAndShortedPorts)
{
    const TImpedanceReadout matched = ImpedanceReadout(0, 0, 50, 1e6);
    EXPECT_EQ(matched.SeriesR, " 50R");
    EXPECT_EQ(matched.SeriesX, "+j0R");
    EXPECT_EQ(matched.SeriesXcomp, " 0H");
    EXPECT_EQ(matched.ParallelG, " 0.02S");
    EXPECT_EQ(matched.ParallelR, " 50R");
    EXPECT_EQ(matched.ParallelXcomp, " 0F");

    const TImpedanceReadout open = ImpedanceReadout(1, 0, 50, 1e6);
    EXPECT_EQ(open.SeriesR, " 5E+21R");
    EXPECT_EQ(open.SeriesX, "+j5E+21R");

    const TImpedanceReadout shorted = ImpedanceReadout(-1, 0, 50, 1e6);
    EXPECT_TRUE(shorted.beep);
    EXPECT_EQ(shorted.SeriesR, " 0R");
    EXPECT_EQ(shorted.ParallelG, " 0S");
    EXPECT_EQ(shorted.ParallelR, " 0R");

    // A pure reactance has no conductance: an open parallel resistance.
    const TImpedanceReadout reactive = ImpedanceReadout(0, 1, 50, 1e6);
    EXPECT_EQ(reactive.SeriesX, "+j50R");
    EXPECT_EQ(reactive.ParallelR, " \u221eR");

    const TImpedanceReadout dc = ImpedanceReadout(0.2, -0.3, 50, 0);
    EXPECT_TRUE(dc.SeriesXcomp.empty());
    EXPECT_TRUE(dc.ParallelXcomp.empty());
}

// Loads worked out by hand at 1 MHz on 50 ohms, w = 2 pi 1e6 = 6.2832e6.
TEST(GraphReadouts, LoadsWorkedOutByHand)
{
    struct Case
    {
        const char* name;
        double re, im;
        const char *sR, *sX, *sXcomp, *pG, *pR, *pB, *pXcomp;
    };
    const Case cases[] = {
        // 100 + j50: G = 0.4 + j0.2; Y = 8 - j4 mS, so 125 ohms parallel with
        // +j250 ohms, an inductance of 250 / w.
        {"inductive", 0.4, 0.2, " 100R", "+j50R", " 7.96uH", " 8mS", " 125R", "-j4mS", " 39.79uH"},
        // 100 - j50: the same figures with capacitances 1 / (50 w) and 1 / (250 w).
        {"capacitive", 0.4, -0.2, " 100R", "-j50R", " 3.18nF", " 8mS", " 125R", "+j4mS", " 636.62pF"},
        // 25 ohms: G = -1/3.
        {"25 ohms", -1.0 / 3, 0, " 25R", "+j0R", " 0H", " 0.04S", " 25R", "+j0S", " 0F"},
        // An open: z = 1e20 + j1e20, Y = (1 - j) 1e-22 S.
        {"open", 1, 0, " 5E+21R", "+j5E+21R", " 795.77TH", " 1E-22S", " 1E+22R", "-j1E-22S", " 1.59E+15H"},
        // A short: Z = 0 has no admittance; it shows as zero.
        {"short", -1, 0, " 0R", "+j0R", " 0H", " 0S", " 0R", "+j0S", " 0F"},
    };
    for (const Case& c : cases) {
        const TImpedanceReadout r = ImpedanceReadout(c.re, c.im, 50, 1e6);
        EXPECT_EQ(r.SeriesR, c.sR) << c.name;
        EXPECT_EQ(r.SeriesX, c.sX) << c.name;
        EXPECT_EQ(r.SeriesXcomp, c.sXcomp) << c.name;
        EXPECT_EQ(r.ParallelG, c.pG) << c.name;
        EXPECT_EQ(r.ParallelR, c.pR) << c.name;
        EXPECT_EQ(r.ParallelB, c.pB) << c.name;
        EXPECT_EQ(r.ParallelXcomp, c.pXcomp) << c.name;
    }
}

TEST(GraphReadouts, DecibelFiguresWithUnequalPortImpedances)
{
    // 20 log 0.3606 = -8.86 dB; 10 log (50/75) = -1.76 dB.
    const TDbReadout s21 = DbReadout(0.3606, 0, 50.0 / 75.0);
    EXPECT_EQ(s21.Voltage, " -7.1dB");
    EXPECT_EQ(s21.Power, " -8.86dB");
    const TDbReadout s12 = DbReadout(0, -0.3606, 75.0 / 50.0);
    EXPECT_EQ(s12.Voltage, " -10.62dB");
    EXPECT_EQ(s12.Power, " -8.86dB");
    const TDbReadout equal = DbReadout(0.3606, 0, 1);
    EXPECT_EQ(equal.Voltage, equal.Power);

    // No transmission at all (port 2 shorted or cut off) is the rectangular
    // chart's floor of -400 dB, not a colossal gain.
    const TDbReadout none = DbReadout(0, 0, 50.0 / 75.0);
    EXPECT_EQ(none.Voltage, " -400dB");
    EXPECT_EQ(none.Power, " -400dB");
}

namespace {

// A 300 x 300 chart: centre (150, 150), radius 140 pixels.
class StabilityTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        StoreStartPlot(pfSmithImpedance, fmLinear);
        TRecordingCanvas grid;
        DrawGraph(grid, 0, 0, 300, 300, false);
    }

    static TGraphPoint Circle(double re, double im, double radius, double k)
    {
        return {1e6, 0, 0, re, im, radius, k};
    }

    static QImage Hatched(const std::vector<TGraphPoint>& circles)
    {
        QImage image(300, 300, QImage::Format_RGB32);
        image.fill(Qt::black);
        TQtCanvas c(image);
        c.SetPenMode(TPenMode::Invert);
        for (const TGraphPoint& p : circles)
            DrawStabilityCircle(c, p, 0, 0, 300, 300);
        return image;
    }

    static int LitPixels(const QImage& image, int x0, int x1)
    {
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = x0; x < x1; ++x)
                n += image.pixel(x, y) != 0xFF000000u;
        return n;
    }
};

} // namespace

TEST_F(StabilityTest, LargeCircleIsATangentTriangle)
{
    // Centre (150 + 4200, 150 - 5600), radius 6860 pixels: d = 7000, f = 0.02,
    // P = (234, 38), tangent ends P -+ (-5600, -4200).
    TRecordingCanvas c;
    DrawStabilityCircle(c, Circle(30, 40, 49, 1), 0, 0, 300, 300);
    ASSERT_EQ(c.ops.size(), 1u);
    EXPECT_EQ(c.ops[0].kind, TCanvasOpKind::Polygon);
    EXPECT_EQ(c.ops[0].brushStyle, TBrushStyle::BDiagonal);
    EXPECT_EQ(c.ops[0].points, (std::vector<TCanvasPoint>{{-5366, -4162}, {5834, 4238}, {4350, -5450}}));
    EXPECT_DOUBLE_EQ(StabBox.left, 150 - 19 * 140);
    EXPECT_DOUBLE_EQ(StabBox.upper, 150 - 89 * 140);
}

TEST_F(StabilityTest, NegativeFactorHatchesOutsideASmallCircle)
{
    TRecordingCanvas c;
    DrawStabilityCircle(c, Circle(0.2, 0.1, 0.1, -1), 0, 0, 300, 300);
    ASSERT_EQ(c.ops.size(), 2u);
    EXPECT_EQ(c.ops[0].points, (std::vector<TCanvasPoint>{{-300, -300}, {600, 600}}));
    EXPECT_EQ(c.ops[1].points, (std::vector<TCanvasPoint>{{164, 150}, {192, 122}}));

    // The inside of the circle ends up clear, the outside hatched, and a second
    // drawing removes everything.
    const QImage once = Hatched({Circle(0.2, 0.1, 0.1, -1)});
    EXPECT_EQ(LitPixels(once.copy(168, 126, 20, 20), 0, 20), 0);
    EXPECT_GT(LitPixels(once, 0, 100), 1000);
    const QImage twice = Hatched({Circle(0.2, 0.1, 0.1, -1), Circle(0.2, 0.1, 0.1, -1)});
    EXPECT_EQ(LitPixels(twice, 0, 300), 0);
}

TEST_F(StabilityTest, CircleHoldingThePlotShadesAllOrNothing)
{
    // A matched pad: the stable inside of a huge circle round the chart.
    const QImage stable = Hatched({Circle(0, 0, 60, -1)});
    EXPECT_EQ(LitPixels(stable, 0, 300), 0);
    const QImage offCentre = Hatched({Circle(3, 2, 80, -1)});
    EXPECT_EQ(LitPixels(offCentre, 0, 300), 0);
    const QImage unstable = Hatched({Circle(0, 0, 60, 1)});
    EXPECT_GT(LitPixels(unstable, 0, 300), 5000);
}

TEST_F(StabilityTest, CentreOnTheChartCentreAndChartCentreInsideTheCircle)
{
    TRecordingCanvas centred;
    DrawStabilityCircle(centred, Circle(0, 0, 0.5, 1), 0, 0, 300, 300);
    ASSERT_EQ(centred.ops.size(), 1u);
    EXPECT_EQ(centred.ops[0].points, (std::vector<TCanvasPoint>{{80, 220}, {220, 80}}));

    // Centre 7000 pixels right, radius 7070: the boundary crosses the plot at
    // x = 80 and the inside lies to the right of it.
    const QImage image = Hatched({Circle(50, 0, 50.5, 1)});
    EXPECT_EQ(LitPixels(image, 0, 78), 0);
    EXPECT_GT(LitPixels(image, 82, 300), 3000);
    // With a negative factor the outside, left of x = 80, is the unstable side.
    const QImage outside = Hatched({Circle(50, 0, 50.5, -1)});
    EXPECT_GT(LitPixels(outside, 0, 78), 1000);
    EXPECT_EQ(LitPixels(outside, 82, 300), 0);
}

TEST_F(StabilityTest, MarkerDrawnTwiceIsGone)
{
    QImage image(300, 300, QImage::Format_RGB32);
    image.fill(Qt::black);
    {
        TQtCanvas c(image);
        c.SetPenMode(TPenMode::Invert);
        c.SetBrushStyle(TBrushStyle::Clear);
        DrawMarkerSquare(c, 100, 100, 2);
    }
    EXPECT_NE(image.pixel(98, 98), 0xFF000000u);
    EXPECT_NE(image.pixel(102, 102), 0xFF000000u);
    EXPECT_EQ(image.pixel(103, 103), 0xFF000000u);
    EXPECT_EQ(image.pixel(100, 100), 0xFF000000u);
    {
        TQtCanvas c(image);
        c.SetPenMode(TPenMode::Invert);
        c.SetBrushStyle(TBrushStyle::Clear);
        DrawMarkerSquare(c, 100, 100, 2);
    }
    EXPECT_EQ(LitPixels(image, 0, 300), 0);
}
