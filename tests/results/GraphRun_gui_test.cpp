#include "core/Environment.h"
#include "core/Numbers.h"
#include "core/SchemaFile.h"
#include "core/Simdeclr.h"
#include "core/widgets/RealEdit.h"
#include "platform/MessageBox.h"
#include "results/GraphDraw.h"
#include "results/GraphStore.h"
#include "results/widgets/Graph.h"
#include "simulation/SimulationRun.h"
#include "tests/support/CircuitBuilder.h"
#include "tests/support/ProgramState.h"
#include "tests/support/RecordingSink.h"
#include "tests/support/ResultsWindowFixture.h"
#include "tests/support/Screenshot.h"
#include "tests/support/TestFiles.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QScrollBar>
#include <QTableWidget>
#include <cmath>
#include <gtest/gtest.h>
#include <memory>
#include <numbers>

namespace {

// The example is a 7-pole Butterworth low-pass for 50 ohms with its corner at
// 100 MHz: |S21|^2 = 1 / (1 + (f / fc)^14), |S11|^2 = 1 - |S21|^2. Its sweep
// runs from 1 to 400 MHz in 200 steps, S21 and S11 in dB from -80 to 10.
double ButterworthS21dB(double f)
{
    return -10 * std::log10(1 + std::pow(f / 100e6, 14));
}

double SweepFreq(int position)
{
    return 1e6 + (position - 1) * (399e6 / 200);
}

class GraphRunTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        StartWithExampleFilter();
        w.resize(900, 600);
    }

    void Run(int plotformat)
    {
        TheSchema.plotformat = plotformat;
        ScriptedMessageBoxes boxes({});
        ASSERT_TRUE(run->Execute(w, sheet));
        run->FinishRun(w);
        EXPECT_TRUE(boxes.Texts().empty());
        QApplication::processEvents();
    }

    void MoveCursor(int position)
    {
        w.ScrollBar1->setValue(position);
        QApplication::processEvents();
    }

    void Screenshot(const QString& name) { SaveScreenshot(&w, "results_lowpass7_" + name); }

    std::unique_ptr<TSimulationRun> run = std::make_unique<TSimulationRun>();
    NullSheet sheet;
    TGraphwin w;
};

} // namespace

TEST_F(GraphRunTest, RectangularPlotOfTheFilter)
{
    Run(pfRectangular);
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(PointCount, 201);
    EXPECT_EQ(w.ScrollBar1->maximum(), 201);
    EXPECT_EQ(w.Label1->text(), "f=1MHz");
    Screenshot("rectangular");

    const QImage& img = w.PaintBox1->Image();
    const int W = img.width();
    const int H = img.height();
    auto x = [W](int position) {
        return static_cast<int>(std::nearbyint((SweepFreq(position) - 1e6) * W / 399e6));
    };
    auto y = [H](double dB) { return static_cast<int>(std::nearbyint(H - (dB + 80) * H / 90)); };
    // The trace through sweep points in the pass band and beyond the corner;
    // a pixel of slack for the rounded component values of the example.
    for (int position : {26, 76, 101}) {
        const int px = x(position);
        const int py = y(ButterworthS21dB(SweepFreq(position)));
        bool found = false;
        for (int dy = -1; dy <= 1; ++dy)
            found = found || img.pixel(px, py + dy) == qRgb(255, 0, 0);
        EXPECT_TRUE(found) << "point " << position << " at " << px << "," << py;
    }

    struct Case
    {
        int position;
        const char* freq;
    };
    for (const Case& c : {Case{51, "f=100.75MHz"}, Case{101, "f=200.5MHz"}, Case{11, "f=20.95MHz"}}) {
        MoveCursor(c.position);
        EXPECT_EQ(w.Label1->text(), c.freq);
        const double s21 = StrToEng(w.Label2->text().toStdString());
        EXPECT_NEAR(s21, ButterworthS21dB(SweepFreq(c.position)), 0.1) << c.position;
        EXPECT_TRUE(w.Label2->text().endsWith("dB"));
    }
}

// A file whose interval count is the integer's largest sweeps the store's 501
// points, and every count the window shows is that one.
TEST_F(GraphRunTest, AnIntervalCountAtTheIntegersEndSweepsFiveHundredAndOnePoints)
{
    const std::string path = QDir::temp().filePath("tarvo_numpoints_limit.cct").toStdString();
    SaveSchemaFile(TheSchema, path);
    std::string text = ReadAll(path);
    const std::size_t key = text.find("numpoints=");
    text.replace(key, text.find('\r', key) - key, "numpoints=2147483647");
    WriteAll(path, text);
    LoadSchemaFile(TheSchema, path);
    QFile::remove(QString::fromStdString(path));
    Run(pfRectangular);
    EXPECT_EQ(TheSchema.Xax.numpoints, 500);
    EXPECT_EQ(PointCount, 501);
    EXPECT_EQ(w.RealEdit7->text(), "501 points");
    EXPECT_EQ(w.ScrollBar1->maximum(), 501);
}

TEST_F(GraphRunTest, ChartsAndTableOfTheFilter)
{
    const char* names[] = {"", "", "smith_z", "smith_y", "smith_zy", "polar"};
    for (int kind = pfSmithImpedance; kind <= pfPolar; ++kind) {
        TheSchema.polarmeaswhat = mwS11;
        Run(kind);
        EXPECT_EQ(PointCount, 201);
        EXPECT_EQ(GraphKind, kind);
        MoveCursor(51);
        // |S11| = sqrt(1 - |S21|^2) at 100.75 MHz: 0.725.
        const double s21 = std::pow(10, ButterworthS21dB(SweepFreq(51)) / 20);
        EXPECT_NEAR(StrToEng(w.Label2->text().toStdString()), std::sqrt(1 - s21 * s21), 0.01) << kind;
        EXPECT_TRUE(w.SeriesR->text().endsWith("R"));
        Screenshot(names[kind]);
    }

    // S21 on the polar chart at full scale 10 (as the example keeps it).
    TheSchema.polarmeaswhat = mwS21;
    Run(pfPolar);
    EXPECT_DOUBLE_EQ(FullScale, 10);
    MoveCursor(101);
    EXPECT_NEAR(StrToEng(w.SeriesR->text().toStdString()), ButterworthS21dB(SweepFreq(101)), 0.1);
    EXPECT_NEAR(StrToEng(w.ParallelR->text().toStdString()), ButterworthS21dB(SweepFreq(101)), 0.1);
    Screenshot("polar_s21");

    Run(pfTable);
    EXPECT_EQ(PointCount, 0);
    EXPECT_TRUE(w.StringGrid1->isVisible());
    ASSERT_EQ(w.StringGrid1->rowCount(), 202);
    EXPECT_EQ(w.StringGrid1->item(0, 0)->text(), "Freq");
    const double f = StrToEng(w.StringGrid1->item(51, 0)->text().toStdString());
    EXPECT_NEAR(f, SweepFreq(51), 1e3);
    const double mag = StrToEng(w.StringGrid1->item(51, 3)->text().toStdString());
    EXPECT_NEAR(mag, std::pow(10, ButterworthS21dB(SweepFreq(51)) / 20), 0.01);
    Screenshot("data_list");
}

// Loads on port 1 alone, run and read at the cursor on a Smith chart. The
// read-outs are worked out from the load, not from the run.
TEST_F(GraphRunTest, LoadsOnPortOneReadBackAtTheCursor)
{
    auto start = [] {
        circuit::Reset(TheSchema);
        TheSchema.Xax = TXaxisRec{1e6, 2e6, 1, false, fmLinear};
        TheSchema.polarmeaswhat = mwS11;
        circuit::Port1(TheSchema, 100, 100);
    };

    // 25 ohms: G = -1/3.
    start();
    circuit::Shunt(TheSchema, ctResistor, 100, 100, circuit::Val(25));
    Run(pfSmithImpedance);
    MoveCursor(1);
    EXPECT_EQ(w.Label1->text(), "f=1MHz");
    EXPECT_EQ(w.Label2->text(), "0.33");
    EXPECT_EQ(w.SeriesR->text(), " 25R");
    EXPECT_EQ(w.ParallelG->text(), " 0.04S");
    EXPECT_EQ(w.ParallelR->text(), " 25R");

    // 100 ohms in series with 7.9577 uH to ground, +j50 ohms at 1 MHz:
    // 125 ohms parallel with 39.79 uH.
    start();
    circuit::Series(TheSchema, ctResistor, 100, 100, circuit::Val(100));
    circuit::Shunt(TheSchema, ctInductor, 140, 100, circuit::Val(50 / (2 * std::numbers::pi * 1e6)));
    Run(pfSmithImpedance);
    MoveCursor(1);
    EXPECT_EQ(w.Label2->text(), "0.45");
    EXPECT_EQ(w.Label3->text(), "26.57Deg");
    EXPECT_EQ(w.SeriesR->text(), " 100R");
    EXPECT_EQ(w.SeriesX->text(), "+j50R");
    EXPECT_EQ(w.SeriesXcomp->text(), " 7.96uH");
    EXPECT_EQ(w.ParallelR->text(), " 125R");
    EXPECT_EQ(w.ParallelB->text(), "-j4mS");
    EXPECT_EQ(w.ParallelXcomp->text(), " 39.79uH");
    // At 2 MHz the reactance doubles: Z = 100 + j100, G = (1 + j2) / (3 + j2).
    MoveCursor(2);
    EXPECT_EQ(w.Label1->text(), "f=2MHz");
    EXPECT_EQ(w.SeriesX->text(), "+j100R");
    EXPECT_EQ(w.SeriesXcomp->text(), " 7.96uH");
    EXPECT_EQ(w.ParallelR->text(), " 200R");
    EXPECT_EQ(w.ParallelXcomp->text(), " 15.92uH");
    Screenshot("load_100_j100");

    // Nearly open, 100 Gohm: G = 1 - 1e-9.
    start();
    circuit::Shunt(TheSchema, ctResistor, 100, 100, circuit::Val(1e11));
    Run(pfSmithAdmittance);
    MoveCursor(1);
    EXPECT_EQ(w.Label2->text(), "1");
    EXPECT_EQ(w.SeriesR->text(), " 100GR");
    EXPECT_EQ(w.ParallelG->text(), " 10pS");
    EXPECT_EQ(w.ParallelR->text(), " 100GR");

    // Nearly shorted, 2 uohm: G = -1 + 8e-8.
    start();
    circuit::Shunt(TheSchema, ctResistor, 100, 100, circuit::Val(2e-6));
    Run(pfPolar);
    MoveCursor(1);
    EXPECT_EQ(w.Label2->text(), "1");
    EXPECT_EQ(w.SeriesR->text(), " 2uR");
    EXPECT_EQ(w.ParallelG->text(), " 500kS");
    EXPECT_EQ(w.ParallelR->text(), " 2uR");
}

// A matched 20 dB pad is stable for every source: its stability circle holds
// the whole chart with the stable side inside, so nothing is hatched.
TEST_F(GraphRunTest, MatchedPadShowsNoUnstableArea)
{
    circuit::Reset(TheSchema);
    TheSchema.Xax = TXaxisRec{1e6, 2e6, 4, false, fmLinear};
    TheSchema.polarmeaswhat = mwS11;
    // Pi pad for 50 ohms: 61.11 ohms shunt, 247.5 ohms series.
    circuit::Port1(TheSchema, 100, 100);
    circuit::Shunt(TheSchema, ctResistor, 100, 100, circuit::Val(61.111));
    circuit::Series(TheSchema, ctResistor, 100, 100, circuit::Val(247.5));
    circuit::Shunt(TheSchema, ctResistor, 140, 100, circuit::Val(61.111));
    circuit::Port2(TheSchema, 140, 100);
    Run(pfSmithImpedance);
    MoveCursor(3);
    const QImage plain = w.PaintBox1->Image().copy();

    CirclesOn = true;
    Run(pfSmithImpedance);
    MoveCursor(2);
    MoveCursor(3);
    EXPECT_TRUE(w.Label15->isVisible());
    EXPECT_EQ(w.PaintBox1->Image(), plain);
    Screenshot("pad_stability");
    CirclesOn = false;
}

// A series -25 ohms between the ports: the output sees the source impedance
// less 25 ohms, so sources with a resistance below 25 ohms are unstable. The
// boundary is the r = 1/2 circle (centre 1/3, radius 2/3), unstable outside.
TEST_F(GraphRunTest, NegativeResistanceHatchesTheUnstableSources)
{
    circuit::Reset(TheSchema);
    TheSchema.Xax = TXaxisRec{1e6, 2e6, 4, false, fmLinear};
    TheSchema.polarmeaswhat = mwS11;
    circuit::Port1(TheSchema, 100, 100);
    circuit::Series(TheSchema, ctResistor, 100, 100, circuit::Val(-25));
    circuit::Port2(TheSchema, 140, 100);
    Run(pfSmithImpedance);
    const QImage plain = w.PaintBox1->Image().copy();
    CirclesOn = true;
    Run(pfSmithImpedance);
    const QImage hatched = w.PaintBox1->Image().copy();
    CirclesOn = false;
    Screenshot("negative_resistance_stability");

    // Pixels changed by the hatching in a 21 x 21 block round a reflection coefficient.
    auto changed = [&](double re, double im) {
        const int x0 = ChartCx + static_cast<int>(std::lround(ChartScale * re));
        const int y0 = ChartCy - static_cast<int>(std::lround(ChartScale * im));
        int n = 0;
        for (int y = y0 - 10; y <= y0 + 10; ++y)
            for (int x = x0 - 10; x <= x0 + 10; ++x)
                n += plain.pixel(x, y) != hatched.pixel(x, y);
        return n;
    };
    EXPECT_EQ(changed(0.3, 0.1), 0);   // 50 ohms side, inside
    EXPECT_EQ(changed(0.5, -0.3), 0);  // inside
    EXPECT_GT(changed(-0.6, 0.3), 20); // a low-resistance source, outside
    EXPECT_GT(changed(-0.6, -0.3), 20);
}

// 50 ohms into a near-zero series resistor into 75 ohms. Forward the load
// takes 1 - 0.2^2 = 0.96 of the available power (-0.18 dB) at a voltage of
// 0.6 against the incident 0.5 (+1.58 dB); backward port 1 sees 0.4 against
// 0.5 (-1.94 dB) for the same power.
TEST_F(GraphRunTest, TransmissionDecibelsBetween50And75Ohms)
{
    circuit::Reset(TheSchema);
    TheSchema.Xax = TXaxisRec{1e6, 2e6, 1, false, fmLinear};
    circuit::Port1(TheSchema, 100, 100, 50);
    circuit::Series(TheSchema, ctResistor, 100, 100, circuit::Val(1e-6));
    circuit::Port2(TheSchema, 140, 100, 75);
    TheSchema.polarmeaswhat = mwS21;
    Run(pfPolar);
    MoveCursor(1);
    EXPECT_EQ(w.Label2->text(), "0.98");
    EXPECT_EQ(w.SeriesR->text(), " 1.58dB");
    EXPECT_EQ(w.ParallelR->text(), " -0.18dB");
    TheSchema.polarmeaswhat = mwS12;
    Run(pfPolar);
    MoveCursor(1);
    EXPECT_EQ(w.Label2->text(), "0.98");
    EXPECT_EQ(w.SeriesR->text(), " -1.94dB");
    EXPECT_EQ(w.ParallelR->text(), " -0.18dB");
}

namespace {

// Decorative frames drawn around labels on purpose.
bool IsEnclosure(const TGraphwin& w, const QWidget* c)
{
    return c == w.Bevel4 || c == w.Bevel5 || c == w.Bevel6 || c == w.Bevel7;
}

// Every visible control lies inside its parent, no two visible siblings
// overlap, and every visible label shows its whole text.
void ExpectNoOverlaps(const TGraphwin& w, const QWidget* parent, const std::string& where)
{
    std::vector<const QWidget*> shown;
    for (const QObject* o : parent->children()) {
        const auto* c = qobject_cast<const QWidget*>(o);
        if (!c || c->isWindow() || !c->isVisible())
            continue;
        const std::string name = where + " > " + c->metaObject()->className() + " " +
                                 c->objectName().toStdString() + " at " + std::to_string(c->x()) + "," +
                                 std::to_string(c->y()) + " " + std::to_string(c->width()) + "x" +
                                 std::to_string(c->height());
        EXPECT_TRUE(parent->rect().contains(c->geometry())) << name << " leaves its parent";
        if (const auto* label = qobject_cast<const QLabel*>(c); label && !label->text().isEmpty()) {
            EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->contentsRect().width())
                << name << " cuts \"" << label->text().toStdString() << "\"";
        }
        if (!IsEnclosure(w, c))
            shown.push_back(c);
        ExpectNoOverlaps(w, c, name);
    }
    for (std::size_t i = 0; i < shown.size(); ++i)
        for (std::size_t j = i + 1; j < shown.size(); ++j)
            EXPECT_FALSE(shown[i]->geometry().intersects(shown[j]->geometry()))
                << where << ": " << shown[i]->metaObject()->className() << " at " << shown[i]->x() << ","
                << shown[i]->y() << " and " << shown[j]->metaObject()->className() << " at " << shown[j]->x()
                << "," << shown[j]->y();
}

} // namespace

// At the configuration's default size and at a larger one, on every view, with
// the read-outs, the stability legend and the range warning showing.
TEST_F(GraphRunTest, NoTwoControlsOverlapAtTheDefaultSizeAndALargerOne)
{
    const struct
    {
        int kind;
        int measwhat;
        const char* name;
    } views[] = {{1, 1, "rectangular"},
                 {2, 1, "smith_s11"},
                 {2, 2, "smith_s21"},
                 {4, 4, "smith_zy_s22"},
                 {5, 1, "polar_s11"}};
    for (const QSize size : {QSize(450, 350), QSize(900, 700)}) {
        w.resize(size);
        for (const auto& v : views) {
            TheSchema.polarmeaswhat = v.measwhat;
            CirclesOn = true;
            Run(v.kind);
            w.SetRangeWarning(true);
            w.Label14->show();
            w.Image1->show();
            MoveCursor(51);
            const std::string where = std::string(v.name) + " " + std::to_string(size.width());
            ExpectNoOverlaps(w, w.centralWidget(), where);
            Screenshot(QString("layout_%1_%2").arg(v.name).arg(size.width()));
            w.SetRangeWarning(false);
        }
    }
    CirclesOn = false;
}
