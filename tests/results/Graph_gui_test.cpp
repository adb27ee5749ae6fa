#include "core/Environment.h"
#include "core/Simdeclr.h"
#include "core/widgets/RealEdit.h"
#include "platform/MessageBox.h"
#include "platform/RecordingCanvas.h"
#include "results/GraphCursor.h"
#include "results/GraphStore.h"
#include "results/widgets/Graph.h"
#include "tests/support/ProgramState.h"
#include "tests/support/Screenshot.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>
#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

namespace {

// The hex colour numbers keep red in the low byte while qRgb takes red first, so 0x0000FF is red
// and 0xFF0000 is blue.
const QRgb Red = qRgb(255, 0, 0);  // trace 1, 0x0000FF
const QRgb Blue = qRgb(0, 0, 255); // trace 2, 0xFF0000

// One sample in the argument order of AddPoint, so a sweep can be written as a plain list.
struct TestPoint
{
    // On a rectangular plot y1 and y2 are the heights of the two traces in dB; on a chart they are
    // the real and imaginary parts of the single trace.
    double f, y1, y2;
    // Centre, radius and k of the stability circle. The defaults let tests without circles give
    // three values only.
    double cre = 0, cim = 0, r = 0, k = 1;
};

class GraphWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ResetResultsWindowProgramState();
        SetEnvironmentDefaults(Environment);
        Environment.filename = "test.cct";
        TheSchema.Xax.min = 1e6;
        TheSchema.Xax.max = 2e6;
        TheSchema.Xax.numpoints = 10;
        TheSchema.Xax.freqmode = fmLinear;
        TheSchema.Y1ax = {-40, 10, 2, 0};
        TheSchema.Y2ax = {-40, 10, 1, 0};
        TheSchema.polarS11mag = TheSchema.polarS21mag = TheSchema.polarS12mag = TheSchema.polarS22mag = 1;
        TheSchema.polarmeaswhat = mwS11;
        TheSchema.drawdat.P1.Zo = 50;
        TheSchema.drawdat.P2.Zo = 50;
        w.resize(820, 560);
    }

    // The calls of one run, in the run's order.
    void Run(int kind, const std::vector<TestPoint>& points)
    {
        // The schema and StartPlot are both told the kind, and the two must agree.
        TheSchema.plotformat = kind;
        w.SetFreqRange(TheSchema.Xax.min, TheSchema.Xax.max);
        w.SetTrace1Limits(TheSchema.Y1ax.min, TheSchema.Y1ax.max);
        w.SetTrace2Limits(TheSchema.Y2ax.min, TheSchema.Y2ax.max);
        w.ShowResults();
        // Lets the show and layout events run first, so the points are drawn into a picture of the
        // final size.
        QApplication::processEvents();
        w.StartPlot(kind, TheSchema.Xax.freqmode);
        for (const TestPoint& p : points)
            w.AddPoint(p.f, p.y1, p.y2, p.cre, p.cim, p.r, p.k);
        w.DrawCursor();
        // Called directly because a scroll bar signals only a change of value, and the cursor may
        // already stand at the wanted position.
        w.ScrollBar1Change();
        QApplication::processEvents();
    }

    // Eleven points from 1 to 2 MHz.
    static std::vector<TestPoint> Sweep(auto&& values)
    {
        std::vector<TestPoint> points;
        // Cursor positions count from 1, so position p shows i = p - 1: position 6 is i = 5 at 1.5
        // MHz.
        for (int i = 0; i <= 10; ++i)
            points.push_back(values(i, 1e6 + i * 1e5));
        return points;
    }

    // A reference to the window's own image: later drawing shows through it, so take a copy to
    // keep an earlier state.
    const QImage& Picture() { return w.PaintBox1->Image(); }

    void Screenshot(const char* name) { SaveScreenshot(&w, QString("results_window_") + name); }

    // Moves the cursor as the user does.
    void MoveCursor(int position)
    {
        // Setting the value it already has sends no signal; the read-outs then stay as Run left
        // them.
        w.ScrollBar1->setValue(position);
        QApplication::processEvents();
    }

    // The picture is the one a full repaint gives at the cursor position (the
    // repaint rewrites the status values with fewer decimals).
    void ExpectSameAsRepaint()
    {
        // The copy must come before Repaint, which draws into the same image.
        const QImage moved = Picture().copy();
        w.Repaint();
        EXPECT_EQ(moved, Picture()) << "position " << w.ScrollBar1->value();
    }

    // A marker or hatching left behind by the move shows up as a difference from the repaint.
    void MoveCursorAndCompare(int position)
    {
        MoveCursor(position);
        ExpectSameAsRepaint();
    }

    // Constructed before SetUp runs, so the settings made there reach the window only after it
    // exists.
    TGraphwin w;
};

} // namespace

TEST_F(GraphWindowTest, RectangularRunDrawsTracesAndCursor)
{
    // Trace 1 flat at -15 dB, the middle of -40..10; trace 2 rising from -40 to 10.
    Run(pfRectangular, Sweep([](int i, double f) { return TestPoint{f, -15, -40 + 5.0 * i}; }));
    EXPECT_EQ(PointCount, 11);
    EXPECT_EQ(w.windowTitle(), "Tarvo99 - test.cct");
    EXPECT_TRUE(w.sqrgridbtn->isChecked());
    EXPECT_TRUE(w.linbtn->isChecked());
    EXPECT_TRUE(w.RadioButton2->isChecked());
    EXPECT_TRUE(w.RadioButton5->isChecked());
    EXPECT_FALSE(w.StringGrid1->isVisible());
    EXPECT_TRUE(w.ComboBox1->isVisible());
    EXPECT_EQ(w.RealEdit2->text(), "10dB");
    EXPECT_EQ(w.RealEdit1->text(), "-40dB");
    EXPECT_EQ(w.RealEdit5->text(), "1MHz");
    EXPECT_EQ(w.RealEdit6->text(), "2MHz");
    EXPECT_EQ(w.RealEdit7->text(), "11 points");

    const QImage& img = Picture();
    const int W = img.width();
    const int H = img.height();
    ASSERT_GT(W, 300);
    // Limits -40..10 dB over the plot height, halves to even as the plot rounds.
    auto y = [H](double dB) { return static_cast<int>(std::nearbyint(H - (dB + 40) * H / 50)); };
    EXPECT_EQ(img.pixel(W / 4, y(-15)), Red);
    EXPECT_EQ(img.pixel(3 * W / 4, y(-15)), Red);
    // Trace 2 at 1.25 MHz: -27.5 dB; it crosses trace 1 at 1.5 MHz and is drawn last.
    EXPECT_EQ(img.pixel(W / 4, y(-27.5)), Blue);
    EXPECT_EQ(img.pixel(W / 2, y(-15)), Blue);

    EXPECT_EQ(w.Label1->text(), "f=1MHz");
    EXPECT_EQ(w.Label2->text(), "-15dB");
    EXPECT_EQ(w.Label3->text(), "-40dB");
    Screenshot("rectangular");

    MoveCursor(6);
    EXPECT_EQ(w.Label1->text(), "f=1.5MHz");
    EXPECT_EQ(w.Label3->text(), "-15dB");
    ExpectSameAsRepaint();
    // Both traces at one height: one marker, removed cleanly by the next move.
    MoveCursorAndCompare(11);
    MoveCursorAndCompare(1);
}

TEST_F(GraphWindowTest, FirstPointDrawsOnlyTheGrid)
{
    Run(pfRectangular, {{1e6, -15, -15}});
    EXPECT_EQ(PointCount, 1);
    const QImage& img = Picture();
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            ASSERT_TRUE(img.pixel(x, y) != Red && img.pixel(x, y) != Blue) << x << "," << y;
}

TEST_F(GraphWindowTest, SmithChartReadoutsAtTheCursor)
{
    // A trace along Im = 0.5, then the cursor point 0.2 - j0.3 at 2 MHz.
    auto points = Sweep([](int i, double f) { return TestPoint{f, -0.5 + 0.1 * i, 0.5}; });
    points.back() = {2e6, 0.2, -0.3};
    Run(pfSmithImpedance, points);
    EXPECT_TRUE(w.smithzbtn->isChecked());
    EXPECT_TRUE(w.RadioButton1->isChecked());
    EXPECT_FALSE(w.ComboBox1->isVisible());
    EXPECT_TRUE(w.SeriesXcomp->isVisible());
    EXPECT_EQ(w.ChartZo->text(), "50R");
    EXPECT_EQ(w.RealEdit2->text(), "1");

    const QImage& img = Picture();
    const int cx = img.width() / 2;
    const int cy = img.height() / 2;
    const int R = (std::min(img.width(), img.height()) - 20) / 2;
    // Rounded half to even, as the chart maps its points.
    EXPECT_EQ(img.pixel(cx - R / 10, cy - static_cast<int>(std::nearbyint(0.5 * R))), Red);
    Screenshot("smith_z");

    MoveCursor(11);
    EXPECT_EQ(w.Label1->text(), "f=2MHz");
    EXPECT_EQ(w.Label2->text(), "0.36");
    EXPECT_EQ(w.Label3->text(), "-56.31Deg");
    EXPECT_EQ(w.Label8->text(), "Series");
    EXPECT_EQ(w.SeriesR->text(), " 59.59R");
    EXPECT_EQ(w.SeriesR1->text(), " 59.59R");
    EXPECT_EQ(w.SeriesX->text(), "-j41.1R");
    EXPECT_EQ(w.SeriesXcomp->text(), " 1.94nF");
    EXPECT_EQ(w.ParallelR->text(), " 87.93R");
    EXPECT_EQ(w.ParallelB->text(), "+j7.84mS");
    EXPECT_EQ(w.ParallelXcomp->text(), " 624.14pF");
    ExpectSameAsRepaint();
    EXPECT_EQ(w.Label2->text(), "0.4");
}

TEST_F(GraphWindowTest, LoadOf100PlusJ50OnEveryChart)
{
    // 100 + j50 on 50 ohms: G = (1 + j) / (3 + j) = 0.4 + j0.2, |G| = 0.4472 at
    // 26.57 degrees; the same point on the impedance, admittance and polar charts.
    for (int kind : {pfSmithImpedance, pfSmithAdmittance, pfPolar}) {
        Run(kind, Sweep([](int, double f) { return TestPoint{f, 0.4, 0.2}; }));
        MoveCursor(1);
        const QImage& img = Picture();
        const int R = (std::min(img.width(), img.height()) - 20) / 2;
        EXPECT_EQ(MarkerX, img.width() / 2 + static_cast<int>(std::nearbyint(0.4 * R))) << kind;
        EXPECT_EQ(MarkerY1, img.height() / 2 - static_cast<int>(std::nearbyint(0.2 * R))) << kind;
        EXPECT_NE(img.pixel(MarkerX - 2, MarkerY1 - 2), qRgb(0, 0, 0)) << kind;
        EXPECT_EQ(w.Label1->text(), "f=1MHz") << kind;
        EXPECT_EQ(w.Label2->text(), "0.45") << kind;
        EXPECT_EQ(w.Label3->text(), "26.57Deg") << kind;
        EXPECT_EQ(w.SeriesR->text(), " 100R") << kind;
        EXPECT_EQ(w.SeriesX->text(), "+j50R") << kind;
        // 50 / (2 pi 1 MHz); parallel 125 ohms with +j250 ohms.
        EXPECT_EQ(w.SeriesXcomp->text(), " 7.96uH") << kind;
        EXPECT_EQ(w.ParallelG->text(), " 8mS") << kind;
        EXPECT_EQ(w.ParallelR->text(), " 125R") << kind;
        EXPECT_EQ(w.ParallelB->text(), "-j4mS") << kind;
        EXPECT_EQ(w.ParallelXcomp->text(), " 39.79uH") << kind;
    }
    EXPECT_FALSE(w.smithzbtn->isChecked());
    EXPECT_TRUE(w.polarbtn->isChecked());

    // S22 reads on port 2's 75 ohms: 150 + j75, Y = 5.333 - j2.667 mS; at
    // 2 MHz 75 / (2 pi 2 MHz) in series and 375 / (2 pi 2 MHz) in parallel.
    TheSchema.polarmeaswhat = mwS22;
    TheSchema.drawdat.P2.Zo = 75;
    Run(pfSmithImpedance, Sweep([](int, double f) { return TestPoint{f, 0.4, 0.2}; }));
    MoveCursor(11);
    EXPECT_TRUE(w.RadioButton4->isChecked());
    EXPECT_EQ(w.ChartZo->text(), "75R");
    EXPECT_EQ(w.Label1->text(), "f=2MHz");
    EXPECT_EQ(w.SeriesR->text(), " 150R");
    EXPECT_EQ(w.SeriesX->text(), "+j75R");
    EXPECT_EQ(w.SeriesXcomp->text(), " 5.97uH");
    EXPECT_EQ(w.ParallelG->text(), " 5.33mS");
    EXPECT_EQ(w.ParallelR->text(), " 187.5R");
    EXPECT_EQ(w.ParallelB->text(), "-j2.67mS");
    EXPECT_EQ(w.ParallelXcomp->text(), " 29.84uH");
}

TEST_F(GraphWindowTest, CursorOnAPrinterRectangle)
{
    // A 4000 x 3000 rectangle at (100, 200): pen 5 wide, markers of half-size 10.
    auto markers = [this](int position) {
        MoveCursor(position);
        TRecordingCanvas c;
        w.DrawGraph(c, 100, 200, 4000, 3000, true);
        c.ops.clear();
        w.DrawCursor(c, 100, 200, 4000, 3000, 10, true);
        std::vector<std::vector<TCanvasPoint>> boxes;
        for (const TCanvasOp& op : c.OpsOf(TCanvasOpKind::Rectangle)) {
            EXPECT_EQ(op.penWidth, 5);
            EXPECT_EQ(op.penMode, TPenMode::Invert);
            EXPECT_EQ(op.brushStyle, TBrushStyle::Clear);
            boxes.push_back(op.points);
        }
        return boxes;
    };
    using Boxes = std::vector<std::vector<TCanvasPoint>>;

    // 1 to 2 MHz over 4000 pixels, -40..10 dB over 3000: -15 dB at 1500, -40 dB at 3000.
    Run(pfRectangular, Sweep([](int i, double f) { return TestPoint{f, -15, -40 + 5.0 * i}; }));
    EXPECT_EQ(markers(1), (Boxes{{{90, 1690}, {111, 1711}}, {{90, 3190}, {111, 3211}}}));
    // At 1.5 MHz both traces are at -15 dB: one marker.
    EXPECT_EQ(markers(6), (Boxes{{{2090, 1690}, {2111, 1711}}}));

    // Chart centre (2100, 1700), radius 1490: 0.4 + j0.2 lies at (2696, 1402).
    Run(pfSmithImpedance, Sweep([](int, double f) { return TestPoint{f, 0.4, 0.2}; }));
    EXPECT_EQ(markers(3), (Boxes{{{2686, 1392}, {2707, 1413}}}));
}

TEST_F(GraphWindowTest, TransmissionDecibelReadoutsWithUnequalPorts)
{
    TheSchema.polarmeaswhat = mwS21;
    TheSchema.drawdat.P2.Zo = 75;
    Run(pfPolar, Sweep([](int, double f) { return TestPoint{f, 0.3606, 0}; }));
    EXPECT_TRUE(w.polarbtn->isChecked());
    EXPECT_TRUE(w.RadioButton2->isChecked());
    EXPECT_FALSE(w.SeriesX->isVisible());
    EXPECT_TRUE(w.ParallelR->isVisible());
    EXPECT_EQ(w.Label5->text(), "(20log[V])");
    EXPECT_EQ(w.SeriesR->text(), " -7.1dB");
    EXPECT_EQ(w.Label9->text(), "(10log[P])");
    EXPECT_EQ(w.ParallelR->text(), " -8.86dB");
    EXPECT_EQ(w.ChartZo->text(), "75R");
    EXPECT_TRUE(w.ParallelG->text().isEmpty());
    Screenshot("polar");
}

TEST_F(GraphWindowTest, StabilityCircleFollowsTheCursor)
{
    CirclesOn = true;
    // Unstable outside a small circle that moves with frequency.
    Run(pfSmithBoth,
        Sweep([](int i, double f) { return TestPoint{f, 0.3, 0.1 * (i - 5), 0.5, 0.05 * i, 0.15, -1}; }));
    EXPECT_TRUE(w.Label15->isVisible());
    EXPECT_EQ(w.Label11->text(), "Port 1");
    Screenshot("smith_zy_stability");
    MoveCursorAndCompare(4);
    MoveCursorAndCompare(9);

    TheSchema.polarS11mag = 2;
    Run(pfSmithAdmittance,
        Sweep([](int i, double f) { return TestPoint{f, 0.3, 0.1 * (i - 5), 0.5, 0.05 * i, 0.15, 1}; }));
    Screenshot("smith_y_fullscale2");
    MoveCursorAndCompare(7);
}

TEST_F(GraphWindowTest, DataListShowsTheTable)
{
    TDataTable* table = w.DataTable();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->Cell(0, 0), "Freq");
    EXPECT_EQ(table->Cell(8, 0), "S22 Ang");
    TheSchema.plotformat = pfTable;
    w.SetFreqRange(1e6, 2e6);
    w.ShowResults();
    w.StartPlot(pfTable, fmLinear);
    table->SetRowCount(3);
    table->SetCell(0, 1, "1M");
    table->SetCell(1, 2, "0.5");
    w.TableFinished();
    QApplication::processEvents();
    EXPECT_EQ(PointCount, 0);
    EXPECT_TRUE(w.ListBtn->isChecked());
    EXPECT_TRUE(w.StringGrid1->isVisible());
    EXPECT_FALSE(w.Y1panel->isVisible());
    EXPECT_FALSE(w.statusPanel->isVisible());
    ASSERT_EQ(w.StringGrid1->rowCount(), 3);
    EXPECT_EQ(w.StringGrid1->item(0, 0)->text(), "Freq");
    EXPECT_EQ(w.StringGrid1->item(1, 0)->text(), "1M");
    EXPECT_EQ(w.StringGrid1->item(2, 1)->text(), "0.5");
    // Nine and a half shares of the width, the frequency column one and a half.
    const int share = (w.width() - 30) * 2 / 19;
    EXPECT_EQ(w.StringGrid1->columnWidth(1), share);
    EXPECT_EQ(w.StringGrid1->columnWidth(0), share * 3 / 2);
    Screenshot("data_list");
}

TEST_F(GraphWindowTest, LogarithmicSweepPressesTheLogButton)
{
    TheSchema.Xax.freqmode = fmLogarithmic;
    TheSchema.Xax.min = 1e3;
    TheSchema.Xax.max = 1e6;
    std::vector<TestPoint> points;
    for (int i = 0; i <= 10; ++i)
        points.push_back({1e3 * std::pow(10.0, i * 0.3), -15, -30});
    Run(pfRectangular, points);
    EXPECT_TRUE(w.logbtn->isChecked());
    EXPECT_FALSE(w.linbtn->isChecked());
    // 10 kHz lies a third of the way along three decades.
    const QImage& img = Picture();
    EXPECT_EQ(img.pixel(std::lround(img.width() / 3.0), std::lround(img.height() / 2.0)), Red);
    Screenshot("rectangular_log");
    MoveCursorAndCompare(5);
}

TEST_F(GraphWindowTest, FullSweepFillsTheStoreAndAnExtraPointIsDropped)
{
    TheSchema.Xax.numpoints = 500;
    std::vector<TestPoint> points;
    for (int i = 0; i <= 501; ++i)
        points.push_back({1e6 + i * 2e3, -15, -30});
    Run(pfRectangular, points);
    EXPECT_EQ(PointCount, 501);
    EXPECT_EQ(GraphPoints[501].Freq, 1e6 + 500 * 2e3);
    EXPECT_EQ(w.ScrollBar1->maximum(), 501);
    MoveCursor(501);
    EXPECT_EQ(w.Label1->text(), "f=2MHz");
}

TEST_F(GraphWindowTest, MultiSweepRunAddsToThePictureWithoutRefreshing)
{
    Run(pfRectangular, Sweep([](int, double f) { return TestPoint{f, -15, -15}; }));
    const QImage& img = Picture();
    const int H = img.height();
    auto y = [H](double dB) { return static_cast<int>(std::nearbyint(H - (dB + 40) * H / 50)); };
    const int x = img.width() / 3;
    ASSERT_EQ(img.pixel(x, y(-15)), Blue);

    ToleranceMode = TolModeMultiSweep;
    w.StartPlot(pfRectangular, fmLinear);
    for (const TestPoint& p : Sweep([](int, double f) { return TestPoint{f, -30, -30}; }))
        w.AddPoint(p.f, p.y1, p.y2, 0, 0, 0, 1);
    EXPECT_EQ(img.pixel(x, y(-15)), Blue);
    EXPECT_EQ(img.pixel(x, y(-30)), Blue);
    ToleranceMode = TolModeNominal;
}

TEST_F(GraphWindowTest, GrowingTheWindowKeepsBothAxisPanelsInShape)
{
    // Colours read after the window was made, as the configuration is at start-up.
    Environment.trace1color = 0x00FF00;
    Environment.trace2color = 0x00FFFF;
    Run(pfRectangular, Sweep([](int i, double f) { return TestPoint{f, -15, -40 + 5.0 * i}; }));
    w.resize(1000, 800);
    QApplication::processEvents();
    Screenshot("grown");
    // The lower limit edits sit at the bottom of their panels, the legend marks half-way down.
    const int h1 = w.Y1panel->height();
    const int h2 = w.Y2panel->height();
    EXPECT_EQ(w.RealEdit1->geometry().bottom(), h1 - 5);
    EXPECT_EQ(w.RealEdit4->geometry().bottom(), h2 - 5);
    EXPECT_EQ(w.Shape1->y(), h1 / 2);
    EXPECT_EQ(w.Shape2->y(), h2 / 2);
    EXPECT_LT(w.Panel4->geometry().bottom(), w.RealEdit1->y());
    // The legend marks show the trace colours.
    EXPECT_EQ(w.Shape1->grab().toImage().pixel(6, 6), qRgb(0, 255, 0));
    EXPECT_EQ(w.Shape2->grab().toImage().pixel(6, 6), qRgb(255, 255, 0));
}

// Traces beyond either limit run along the plot's edge rows, both while the
// run draws them and after a repaint.
TEST_F(GraphWindowTest, TracesBeyondTheLimitsShowOnTheEdgeRows)
{
    // Trace 1 at the lower limit and below it, trace 2 above the upper limit.
    Run(pfRectangular, Sweep([](int i, double f) { return TestPoint{f, i < 5 ? -40.0 : -60.0, 25}; }));
    for (bool repainted : {false, true}) {
        if (repainted)
            w.Repaint();
        const QImage& img = Picture();
        const int W = img.width();
        const int H = img.height();
        for (int x : {W / 8, W / 2, 7 * W / 8}) {
            EXPECT_EQ(img.pixel(x, H - 1), Red) << x << (repainted ? " repainted" : "");
            EXPECT_EQ(img.pixel(x, 0), Blue) << x << (repainted ? " repainted" : "");
        }
    }
}

// The cursor scroll bar takes the focus on a click; the arrow keys then step the cursor.
TEST_F(GraphWindowTest, CursorScrollBarTakesTheFocusAndStepsWithTheArrowKeys)
{
    Run(pfRectangular, Sweep([](int i, double f) { return TestPoint{f, -15, -40 + 5.0 * i}; }));
    w.show();
    QApplication::setActiveWindow(&w);
    w.RealEdit5->setFocus();
    MoveCursor(5);
    // A click on the slider handle itself, so that the position stays.
    QStyleOptionSlider option;
    option.initFrom(w.ScrollBar1);
    option.orientation = Qt::Horizontal;
    option.minimum = w.ScrollBar1->minimum();
    option.maximum = w.ScrollBar1->maximum();
    option.sliderPosition = option.sliderValue = w.ScrollBar1->value();
    option.pageStep = w.ScrollBar1->pageStep();
    option.singleStep = w.ScrollBar1->singleStep();
    const QRect handle = w.ScrollBar1->style()->subControlRect(QStyle::CC_ScrollBar, &option,
                                                               QStyle::SC_ScrollBarSlider, w.ScrollBar1);
    QTest::mouseClick(w.ScrollBar1, Qt::LeftButton, {}, handle.center());
    EXPECT_TRUE(w.ScrollBar1->hasFocus());
    EXPECT_EQ(w.ScrollBar1->value(), 5);
    QTest::keyClick(w.ScrollBar1, Qt::Key_Right);
    EXPECT_EQ(w.ScrollBar1->value(), 6);
    EXPECT_EQ(w.Label1->text(), "f=1.5MHz");
    QTest::keyClick(w.ScrollBar1, Qt::Key_Left);
    QTest::keyClick(w.ScrollBar1, Qt::Key_Left);
    EXPECT_EQ(w.ScrollBar1->value(), 4);
    EXPECT_EQ(w.Label1->text(), "f=1.3MHz");
}
