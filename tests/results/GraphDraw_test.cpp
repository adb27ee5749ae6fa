/*
 * Checks what DrawGraph paints for each kind of plot by comparing recorded canvas operations with
 * pixel positions worked out by hand; a few cases also paint a QImage and read single pixels.
 * Input reaches DrawGraph through global state: the Store functions set plot kind, ranges and
 * points, and only the rectangle and a printer flag are passed as arguments. DrawGraph leaves its
 * scales in globals too, so they can be checked only after the call. The order is therefore Start,
 * then overrides such as FullScale and the points, then drawing, then the checks.
 */
#include "core/Environment.h"
#include "platform/QtCanvas.h"
#include "platform/RecordingCanvas.h"
#include "results/GraphDraw.h"
#include "results/GraphStore.h"

#include <QImage>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

namespace {

// Colours keep red in the lowest byte, the reverse of QRgb: Trace1 is pure red and reads back as
// qRgb(255, 0, 0). The four values differ so that an operation's colour tells which part of the
// drawing it belongs to.
constexpr int32_t Minor = 0x808080;
constexpr int32_t Major = 0xFFFFFF;
constexpr int32_t Trace1 = 0x0000FF;
constexpr int32_t Trace2 = 0xFF0000;

class GraphDrawTest : public ::testing::Test
{
protected:
    // The overlay flags are globals that outlive a test. Left set by the multi-sweep test, they
    // would add polylines to the counts other tests expect.
    void SetUp() override
    {
        Environment.minoraxiscolor = Minor;
        Environment.majoraxiscolor = Major;
        Environment.trace1color = Trace1;
        Environment.trace2color = Trace2;
        MultiSweepValid = false;
        StoredRuns = 0;
    }

    // Both traces run from -40 to 10, a span of 50, so a plot 300 pixels high has 6 pixels per
    // unit and the value 0 lies on row 60.
    static void Start(int kind, int sweepKind, double f0, double f1)
    {
        StoreStartPlot(kind, sweepKind);
        StoreSetFreqRange(f0, f1);
        StoreSetTrace1Limits(-40, 10);
        StoreSetTrace2Limits(-40, 10);
    }

    // Points must match in order as well as in value: a box given from right to left differs from
    // the same box given from left to right.
    static bool HasOp(const TRecordingCanvas& c, TCanvasOpKind kind, const std::vector<TCanvasPoint>& points,
                      int32_t colour)
    {
        for (const TCanvasOp& op : c.OpsOf(kind))
            if (op.points == points && op.penColor == colour)
                return true;
        return false;
    }

    // x of every vertical grid line, in drawing order, with its colour.
    static std::vector<std::pair<int, int32_t>> VerticalLines(const TRecordingCanvas& c)
    {
        std::vector<std::pair<int, int32_t>> xs;
        for (const TCanvasOp& op : c.OpsOf(TCanvasOpKind::Line))
            if (op.points[0].x == op.points[1].x)
                xs.emplace_back(op.points[0].x, op.penColor);
        return xs;
    }
};

} // namespace

// The shorter side sets the size: half of 300 is 150, and a radius of 140 leaves 10 pixels of
// margin.
TEST_F(GraphDrawTest, SmithImpedanceChartOf400By300)
{
    Start(pfSmithImpedance, fmLinear, 1e6, 2e6);
    TRecordingCanvas c;
    DrawGraph(c, 0, 0, 400, 300, false);
    EXPECT_EQ(ChartRadius, 140);
    EXPECT_EQ(ChartCx, 200);
    EXPECT_EQ(ChartCy, 150);
    EXPECT_DOUBLE_EQ(ChartScale, 140);
    EXPECT_TRUE(HasOp(c, TCanvasOpKind::Ellipse, {{60, 10}, {340, 290}}, Minor));
    // The circle of resistance r has its centre at r / (1 + r) and radius 1 / (1 + r). For 1/3
    // these are 0.25 and 0.75, or 35 and 105 pixels, so x runs from 235 - 105 = 130 to 340.
    EXPECT_TRUE(HasOp(c, TCanvasOpKind::Ellipse, {{130, 45}, {340, 255}}, Minor)); // r = 1/3
    // The first two points are the box of the full circle: reactance 2 has its centre at (1, 0.5)
    // and radius 0.5, which is pixel (340, 80) and 70 pixels.
    EXPECT_TRUE(
        HasOp(c, TCanvasOpKind::Arc, {{270, 10}, {410, 150}, {249, 10}, {340, 150}}, Minor)); // x = +2
    EXPECT_EQ(c.OpsOf(TCanvasOpKind::Arc).size(), 6u);
    EXPECT_TRUE(c.OpsOf(TCanvasOpKind::Polyline).empty());

    // Drawn into an image: the rim at the top and the real axis are grey.
    QImage image(400, 300, QImage::Format_RGB32);
    image.fill(Qt::black);
    {
        TQtCanvas q(image);
        DrawGraph(q, 0, 0, 400, 300, false);
    }
    bool rim = false;
    // The curved rim may be rounded by a pixel or so, so one grey pixel in any of these seven
    // columns is enough.
    for (int x = 197; x <= 203; ++x)
        rim = rim || image.pixel(x, 10) == 0xFF808080;
    EXPECT_TRUE(rim);
    EXPECT_EQ(image.pixel(100, 150), 0xFF808080u);
    EXPECT_EQ(image.pixel(200, 100), 0xFF000000u);
}

TEST_F(GraphDrawTest, SmithAdmittanceAndBothAreMirrored)
{
    Start(pfSmithAdmittance, fmLinear, 1e6, 2e6);
    TRecordingCanvas y;
    DrawGraph(y, 0, 0, 400, 300, false);
    // Mirroring maps x to 400 - x, so 130 and 340 become 270 and 60 and the box now runs from
    // right to left.
    EXPECT_TRUE(HasOp(y, TCanvasOpKind::Ellipse, {{270, 45}, {60, 255}}, Minor));
    // The two end points also change places compared with the impedance arc, because a mirror
    // image reverses the direction in which an arc is drawn.
    EXPECT_TRUE(HasOp(y, TCanvasOpKind::Arc, {{130, 10}, {-10, 150}, {60, 150}, {151, 10}}, Minor));

    Start(pfSmithBoth, fmLinear, 1e6, 2e6);
    TRecordingCanvas zy;
    DrawGraph(zy, 0, 0, 400, 300, false);
    // Two sets of six arcs, one for each half.
    EXPECT_EQ(zy.OpsOf(TCanvasOpKind::Arc).size(), 12u);
    // The admittance half is dotted over the solid impedance half.
    const auto arcs = zy.OpsOf(TCanvasOpKind::Arc);
    EXPECT_EQ(arcs.front().penStyle, TPenStyle::Solid);
    EXPECT_EQ(arcs.back().penStyle, TPenStyle::Dot);
}

TEST_F(GraphDrawTest, FullScaleTwoDrawsTheUnitCircleAtHalfRadius)
{
    Start(pfSmithImpedance, fmLinear, 1e6, 2e6);
    FullScale = 2;
    TRecordingCanvas z;
    DrawGraph(z, 0, 0, 400, 300, false);
    // 140 pixels now stand for a reflection coefficient of 2, so the unit circle reaches 70 pixels
    // either side of the centre: x from 130 to 270, y from 80 to 220.
    EXPECT_DOUBLE_EQ(ChartScale, 70);
    EXPECT_TRUE(HasOp(z, TCanvasOpKind::Ellipse, {{130, 80}, {270, 220}}, Major));
    // The axis through the pivot at reflection coefficient +1.
    EXPECT_TRUE(HasOp(z, TCanvasOpKind::Line, {{270, 0}, {270, 300}}, Minor));

    Start(pfSmithAdmittance, fmLinear, 1e6, 2e6);
    FullScale = 2;
    TRecordingCanvas y;
    DrawGraph(y, 0, 0, 400, 300, false);
    // On the admittance chart the unit circle has a grey of its own, neither Minor nor Major, and
    // the axis moves to coefficient -1 at x = 200 - 70.
    EXPECT_TRUE(HasOp(y, TCanvasOpKind::Ellipse, {{130, 80}, {270, 220}}, 0xC0C0C0));
    EXPECT_TRUE(HasOp(y, TCanvasOpKind::Line, {{130, 0}, {130, 300}}, Minor));
}

TEST_F(GraphDrawTest, PolarChartRings)
{
    Start(pfPolar, fmLinear, 1e6, 2e6);
    TRecordingCanvas c;
    DrawGraph(c, 0, 0, 400, 300, false);
    EXPECT_TRUE(HasOp(c, TCanvasOpKind::Ellipse, {{60, 10}, {340, 290}}, Minor));
    EXPECT_TRUE(HasOp(c, TCanvasOpKind::Ellipse, {{88, 38}, {312, 262}}, Minor));   // 0.8 R = 112
    EXPECT_TRUE(HasOp(c, TCanvasOpKind::Ellipse, {{172, 122}, {228, 178}}, Minor)); // 0.2 R = 28
    EXPECT_TRUE(HasOp(c, TCanvasOpKind::Line, {{200, 10}, {200, 290}}, Minor));
}

TEST_F(GraphDrawTest, LogarithmicAxisFrom1500HzTo2500kHz)
{
    Start(pfRectangular, fmLogarithmic, 1500, 2.5e6);
    TRecordingCanvas c;
    DrawGraph(c, 0, 0, 1000, 500, false);
    // The range spans log10(2.5e6 / 1500) = 3.2218 decades, and 1000 / 3.2218 = 310.38 pixels per
    // decade.
    EXPECT_NEAR(LogFreqScale, 310.38, 0.005);
    const auto lines = VerticalLines(c);
    ASSERT_FALSE(lines.empty());
    // The decade line at -55 is skipped; the first line is the 0.3 line at 38.
    EXPECT_EQ(lines.front(), std::make_pair(38, Minor));
    // Decades 10 kHz, 100 kHz, 1 MHz: (k - 0.17609) x 310.38.
    for (int x : {256, 566, 876})
        EXPECT_NE(std::find(lines.begin(), lines.end(), std::make_pair(x, Major)), lines.end()) << x;
    // 0.3 past 1 MHz is the last line inside; the next one ends the grid.
    EXPECT_EQ(lines.back(), std::make_pair(970, Minor));
    // With five lines to a decade, four remain before 10 kHz, two whole decades give ten, and 1
    // MHz and its 0.3 line make sixteen.
    EXPECT_EQ(lines.size(), 16u);
}

// Zero has no logarithm, so the start is raised to 1e-12 Hz. Up to 1 kHz that makes 15 decades
// across 1000 pixels.
TEST_F(GraphDrawTest, LogarithmicStartBelowOnePicohertzIsRaised)
{
    Start(pfRectangular, fmLogarithmic, 0, 1e3);
    TRecordingCanvas c;
    DrawGraph(c, 0, 0, 1000, 500, false);
    EXPECT_DOUBLE_EQ(FreqStart, 1e-12);
    EXPECT_NEAR(LogFreqStart, -12, 1e-9);
    EXPECT_NEAR(LogFreqScale, 1000.0 / 15, 1e-6);
}

// Above the upper limit a trace runs along row 0; at or below the lower limit
// along row H - 1, the last row of the plot, so that both edges show.
TEST_F(GraphDrawTest, TracesAreClampedToThePlotEdge)
{
    Start(pfRectangular, fmLinear, 1e6, 2e6);
    StoreAddPoint({1e6, 1e6, -1e6});
    StoreAddPoint({1.5e6, 10, -40});
    // -15 lies 25 below the upper limit, hence row 150. A value like -1e300 fits no integer
    // coordinate, so it has to be limited before it is converted.
    StoreAddPoint({2e6, -15, -1e300});
    TRecordingCanvas c;
    DrawGraph(c, 0, 0, 400, 300, false);
    EXPECT_DOUBLE_EQ(Trace1Scale, 6);
    const auto lines = c.OpsOf(TCanvasOpKind::Polyline);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].penColor, Trace1);
    EXPECT_EQ(lines[0].points, (std::vector<TCanvasPoint>{{0, 0}, {200, 0}, {400, 150}}));
    EXPECT_EQ(lines[1].penColor, Trace2);
    EXPECT_EQ(lines[1].points, (std::vector<TCanvasPoint>{{0, 299}, {200, 299}, {400, 299}}));

    QImage image(400, 300, QImage::Format_RGB32);
    image.fill(Qt::black);
    TQtCanvas canvas(image);
    DrawGraph(canvas, 0, 0, 400, 300, false);
    EXPECT_EQ(image.pixel(100, 0), qRgb(255, 0, 0));
    EXPECT_EQ(image.pixel(100, 299), qRgb(0, 0, 255));
    EXPECT_EQ(image.pixel(300, 299), qRgb(0, 0, 255));
}

TEST_F(GraphDrawTest, OnePointDrawsOnlyTheGrid)
{
    Start(pfRectangular, fmLinear, 1e6, 2e6);
    StoreAddPoint({1e6, 0, 0});
    TRecordingCanvas c;
    DrawGraph(c, 0, 0, 400, 300, false);
    EXPECT_TRUE(c.OpsOf(TCanvasOpKind::Polyline).empty());
    // A polyline needs two points, so these lines are the grid alone.
    EXPECT_EQ(c.OpsOf(TCanvasOpKind::Line).size(), 18u);
}

TEST_F(GraphDrawTest, EmptyRangesGiveFiniteCoordinates)
{
    // Start and stop frequency are equal, and so are the limits of trace 1, so both scales would
    // divide by zero without special handling.
    Start(pfRectangular, fmLinear, 1e6, 1e6);
    StoreSetTrace1Limits(5, 5);
    StoreAddPoint({1e6, 5, 0});
    StoreAddPoint({1e6, 7, 0});
    TRecordingCanvas c;
    DrawGraph(c, 0, 0, 400, 300, false);
    EXPECT_TRUE(std::isfinite(FreqScale));
    EXPECT_TRUE(std::isfinite(Trace1Scale));
    for (const TCanvasOp& op : c.OpsOf(TCanvasOpKind::Polyline))
        for (const TCanvasPoint& p : op.points) {
            EXPECT_GE(p.x, 0);
            EXPECT_LE(p.x, 400);
            EXPECT_GE(p.y, 0);
            EXPECT_LE(p.y, 300);
        }

    Start(pfSmithImpedance, fmLinear, 1e6, 2e6);
    // A full scale of zero acts as 1: 0.5 becomes 70 pixels, and a positive imaginary part lies
    // above the centre because y grows downwards.
    FullScale = 0;
    StoreAddPoint({1e6, 0.5, 0.5});
    StoreAddPoint({2e6, -0.5, 0.5});
    TRecordingCanvas chart;
    DrawGraph(chart, 0, 0, 400, 300, false);
    EXPECT_TRUE(std::isfinite(ChartScale));
    const auto trace = chart.OpsOf(TCanvasOpKind::Polyline);
    ASSERT_EQ(trace.size(), 1u);
    EXPECT_EQ(trace[0].points, (std::vector<TCanvasPoint>{{270, 80}, {130, 80}}));
}

TEST_F(GraphDrawTest, MultiSweepOverlayIsDrawnInverseUnderTheNominalTraces)
{
    Start(pfRectangular, fmLinear, 1e6, 2e6);
    StoreAddPoint({1e6, 0, 0});
    StoreAddPoint({2e6, 0, 0});
    // The indices used are trace from 0, then point and run from 1, so a size of 3 leaves room for
    // two points and two runs.
    MultiSweepStore.Resize(3, 3);
    MultiSweepStore.At(0, 1, 1) = -40;
    MultiSweepStore.At(0, 2, 1) = 10;
    MultiSweepValid = true;
    StoredRuns = 2;
    TRecordingCanvas c;
    DrawGraph(c, 0, 0, 400, 300, false);
    const auto lines = c.OpsOf(TCanvasOpKind::Polyline);
    // Two runs of two traces give four overlay lines, drawn first so that the two nominal traces
    // at indices 4 and 5 end up on top.
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[0].penMode, TPenMode::NotCopy);
    EXPECT_EQ(lines[0].points, (std::vector<TCanvasPoint>{{0, 299}, {400, 0}}));
    EXPECT_EQ(lines[1].penColor, Trace2);
    EXPECT_EQ(lines[4].penMode, TPenMode::Copy);
    EXPECT_EQ(lines[4].points, (std::vector<TCanvasPoint>{{0, 60}, {400, 60}}));
}

TEST_F(GraphDrawTest, PrinterPenGrowsWithTheRectangle)
{
    Start(pfRectangular, fmLinear, 1e6, 2e6);
    TRecordingCanvas c;
    DrawGraph(c, 100, 200, 4000, 3000, true);
    for (const TCanvasOp& op : c.ops)
        EXPECT_EQ(op.penWidth, 5);
    // The rectangle's origin is added to every coordinate: the line a tenth of the way down is at
    // 200 + 300 = 500 and runs from x = 100 to 4100.
    EXPECT_TRUE(HasOp(c, TCanvasOpKind::Line, {{100, 500}, {4100, 500}}, Minor));
}
