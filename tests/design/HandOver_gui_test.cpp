// The designers' Simulate with the main window: the document they leave,
// and the responses of the runs against the closed forms of the networks.
#include "core/Environment.h"
#include "core/Simdeclr.h"
#include "core/widgets/RealEdit.h"
#include "design/HandOver.h"
#include "design/widgets/Atten.h"
#include "design/widgets/Capacit.h"
#include "design/widgets/Coupler.h"
#include "design/widgets/Filter.h"
#include "design/widgets/Induct.h"
#include "design/widgets/Match.h"
#include "design/widgets/ResonanceReactance.h"
#include "design/widgets/Splitter.h"
#include "design/widgets/Transln.h"
#include "editor/DesignLink.h"
#include "editor/EditorState.h"
#include "platform/MessageBox.h"
#include "simulation/Netlist.h"
#include "tests/support/CircuitBuilder.h"
#include "tests/support/MainWindowFixture.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <cmath>

namespace {

// Each test gets a main window with the designers connected to it and the results window showing,
// so that a test can see whether Simulate closes it. Designers are local to the tests; the
// document, Environment and Modified are global.
class HandOverWindowTest : public ::testing::Test, public MainWindowFixture
{
protected:
    void SetUp() override
    {
        Start();
        ConnectDesignWindows(*window);
        results.show();
    }
    // The link outlives the test, so an empty one replaces it before the fixture and its window
    // are destroyed.
    void TearDown() override { SetDesignEditorLink({}); }

    // The trace values (S21, S11 as power ratios in dB) of the sweep point at f.
    const RecordedPoint& pointAt(double f) const
    {
        for (const RecordedPoint& p : sink.points)
            if (std::fabs(p.f - f) <= 1e-9 * f)
                return p;
        ADD_FAILURE() << "no sweep point at " << f << " Hz";
        static const RecordedPoint none{};
        return none;
    }
    void expectS21(double f, double dB, double within)
    {
        const RecordedPoint& p = pointAt(f);
        EXPECT_NEAR(p.y1, dB, within) << f << " Hz";
    }
    // Both reflections of the numbered document, solved at f.
    void expectMatched(double f)
    {
        // Needs a finished run: NodeCount and the node numbers in drawdat come from the netlist of
        // the last simulation.
        const TwoPortS s = SolveDrawData(TheSchema.drawdat, NodeCount, f);
        EXPECT_LT(std::abs(s.s11), 1e-6) << f;
        EXPECT_LT(std::abs(s.s22), 1e-6) << f;
    }
    void simulate(QPushButton* button)
    {
        // The points are cleared so that they belong to this run alone. The sink's plots counter
        // is not, so it adds up over the runs of a test.
        sink.points.clear();
        QTest::mouseClick(button, Qt::LeftButton);
    }
};

TEST_F(HandOverWindowTest, MatchSimulateSweepsAroundItsFrequency)
{
    TMatchdlg match;
    window->FindAction("Match1")->trigger();
    ASSERT_TRUE(match.isVisible());
    simulate(match.BitBtn1);
    EXPECT_FALSE(match.isVisible());
    EXPECT_FALSE(results.isVisible());
    EXPECT_EQ(window->windowTitle(), "Tarvo99 - unnamed.cct");
    EXPECT_EQ(Environment.filename, "unnamed.cct");
    EXPECT_TRUE(Modified);
    // Five bandwidths below 100 MHz would be -188.675 MHz, so the sweep starts at 1 kHz instead.
    EXPECT_DOUBLE_EQ(TheSchema.Xax.min, 1000);
    // 100 MHz + 5 x 57.735 MHz, the bandwidth the L network gave.
    EXPECT_NEAR(TheSchema.Xax.max, 388.675e6, 1e3);
    EXPECT_EQ(TheSchema.Xax.freqmode, fmLinear);
    EXPECT_EQ(TheSchema.drawdat.numcomps, 3);
    EXPECT_EQ(TheSchema.drawdat.P1.crot, 1);
    // numpoints counts the steps, so a run delivers one point more. A quarter of the way along
    // this linear sweep lies at about 97 MHz, close enough to the match for the check below.
    ASSERT_EQ(sink.points.size(), static_cast<std::size_t>(Environment.numpoints + 1));
    // Near the match at 100 MHz the reflection is far down.
    EXPECT_LT(sink.points[sink.points.size() / 4].y2, -20);
}

TEST_F(HandOverWindowTest, ModifiedDocumentCancelTouchesNothing)
{
    TMatchdlg match;
    window->FindAction("Match1")->trigger();
    // The planted text marks the old document: it has to survive Cancel and be gone after Ok.
    TheSchema.drawdat.numtexts = 1;
    TheSchema.drawdat.texts[1].text = "keep";
    Modified = true;
    {
        // The block ends the Cancel script before the Ok script is set up for the second click.
        ScriptedMessageBoxes boxes{MsgResult::Cancel};
        simulate(match.BitBtn1);
        EXPECT_EQ(boxes.Texts(), std::vector<std::string>{"Current schematic will be overwritten"});
    }
    // The question comes before the results window is closed, so after Cancel both windows are
    // still open.
    EXPECT_TRUE(match.isVisible());
    EXPECT_TRUE(results.isVisible());
    EXPECT_EQ(TheSchema.drawdat.numtexts, 1);
    EXPECT_EQ(sink.plots, 0);

    ScriptedMessageBoxes boxes{MsgResult::Ok};
    simulate(match.BitBtn1);
    EXPECT_EQ(TheSchema.drawdat.numtexts, 0);
    EXPECT_EQ(sink.plots, 1);
}

TEST_F(HandOverWindowTest, AFailedCalculationEndsSimulate)
{
    TMatchdlg match;
    window->FindAction("Match1")->trigger();
    // 50 ohms equals the other side's value, which an L network cannot match.
    match.RealEdit2->SetValue(50);
    ScriptedMessageBoxes boxes{MsgResult::Ok};
    simulate(match.BitBtn1);
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>{"i/p and o/p impedances must be different"});
    EXPECT_EQ(sink.plots, 0);
    EXPECT_FALSE(Modified);
    EXPECT_TRUE(match.isVisible());
    EXPECT_FALSE(results.isVisible()); // closed before the calculation

    // The same failure from a designer that leaves the results window alone. It is shown again
    // first, since the matching run has just closed it.
    Tpad pad;
    results.show();
    pad.Edit3->setText("0");
    ScriptedMessageBoxes again{MsgResult::Ok};
    simulate(pad.Button1);
    EXPECT_EQ(again.Texts(), std::vector<std::string>{"attenuation out of range"});
    EXPECT_EQ(sink.plots, 0);
    EXPECT_TRUE(results.isVisible()); // the attenuator closes nothing
}

TEST_F(HandOverWindowTest, MatchChosenAgainComesToTheFrontUnreset)
{
    TMatchdlg match;
    window->FindAction("Match1")->trigger();
    // These edits differ from the opening values, so a reset by the second command would show.
    match.RealEdit4->SetValue(10e6);
    match.ComboBox1->setCurrentIndex(3);
    match.RealEdit1->SetValue(75);
    window->FindAction("ToolButton16")->trigger();
    EXPECT_TRUE(match.isVisible());
    EXPECT_EQ(match.ComboBox1->currentIndex(), 3);
    EXPECT_EQ(match.RealEdit1->text(), "75R");
    // Five parts are those of a Pi: two shunt parts with their grounds and one series part. The
    // circuit therefore still belongs to the row chosen above.
    EXPECT_EQ(match.Circuit().numcomps, 5);
}

TEST_F(HandOverWindowTest, EveryToolsCommandShowsItsWindow)
{
    TMatchdlg match;
    Tpad attenuator;
    TFilt filter;
    Tinduc inductor;
    TCapac capacitor;
    TTxline line;
    Tcplr coupler;
    Tsplit splitter;
    TResonance_reactance calculator;
    const struct
    {
        const char* action;
        QWidget* window;
        const char* caption;
    } cases[] = {
        {"Match1", &match, "Match"},
        {"ToolButton16", &match, "Match"},
        {"Attenuator1", &attenuator, "Attenuator"},
        {"ToolButton31", &attenuator, "Attenuator"},
        {"Filter1", &filter, "Filter"},
        {"ToolButton33", &filter, "Filter"},
        {"Inductor2", &inductor, "Inductor"},
        {"Capacitor2", &capacitor, "Capacitor"},
        {"TransmissionLine2", &line, "Transmission Line"},
        {"Coupler1", &coupler, "Directional Coupler"},
        {"Splitter1", &splitter, "Splitter"},
        {"ResonanceReactance1", &calculator, "RF Calculator"},
        {"ToolButton14", &calculator, "RF Calculator"},
    };
    for (const auto& k : cases) {
        // Several windows have both a menu command and a toolbar button. Without hiding, the
        // second command would pass on the window that the first one opened.
        k.window->hide();
        QAction* a = window->FindAction(k.action);
        ASSERT_NE(a, nullptr) << k.action;
        EXPECT_TRUE(a->isEnabled()) << k.action;
        a->trigger();
        EXPECT_TRUE(k.window->isVisible()) << k.action;
        EXPECT_EQ(k.window->windowTitle(), k.caption);
        // The designers are top-level windows and must not become children of the main window when
        // shown.
        EXPECT_EQ(k.window->parentWidget(), nullptr) << k.action;
    }
    EXPECT_EQ(window->FindAction("ToolButton31")->toolTip(), "Attenualtor Assistant");
    // The calculator opens on the page it was left on.
    calculator.PageControl1->setCurrentWidget(calculator.TabSheet8);
    window->FindAction("ResonanceReactance1")->trigger();
    EXPECT_EQ(calculator.PageControl1->currentWidget(), calculator.TabSheet8);
}

TEST_F(HandOverWindowTest, PadsSimulateAtTheirAttenuationMatched)
{
    Tpad pad;
    // Between 50 and 200 ohms a matched resistive pad loses at least 11.439 dB, so those rows ask
    // for 20 dB; 10 dB could not be built.
    const struct
    {
        int row;
        const char *Z1, *Z2, *A;
        double dB;
    } cases[] = {
        {0, "50", "50", "10", -10},  {1, "50", "50", "10", -10},  {2, "50", "50", "10", -10},
        {0, "50", "200", "20", -20}, {1, "50", "200", "20", -20},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(std::to_string(k.row) + " " + k.Z2 + " " + k.A);
        pad.ComboBox1->setCurrentIndex(k.row);
        pad.Edit1->setText(k.Z1);
        pad.Edit2->setText(k.Z2);
        pad.Edit3->setText(k.A);
        simulate(pad.Button1);
        // The pads bring no sweep of their own, so the range is that of the Environment.
        EXPECT_EQ(TheSchema.Xax.freqmode, fmLogarithmic);
        EXPECT_DOUBLE_EQ(TheSchema.Xax.min, Environment.lowfreq);
        EXPECT_DOUBLE_EQ(TheSchema.Xax.max, Environment.highfreq);
        ASSERT_FALSE(sink.points.empty());
        // A pad's loss does not depend on frequency, so the first and the last point must both
        // show it.
        for (const RecordedPoint& p : {sink.points.front(), sink.points.back()})
            EXPECT_NEAR(p.y1, k.dB, 0.01);
        expectMatched(1e6);
        // The run has marked the document as modified. Left so, the next pass would raise the
        // overwrite question, which this test has no scripted answer for.
        Modified = false;
    }
}

TEST_F(HandOverWindowTest, MinimumLossPadOf200To50Ohms)
{
    TMatchdlg match;
    window->FindAction("Match1")->trigger();
    match.RealEdit1->SetValue(200);
    match.RealEdit2->SetValue(50);
    match.ComboBox1->setCurrentIndex(0);
    simulate(match.BitBtn1);
    ASSERT_FALSE(sink.points.empty());
    // With r = 200 / 50 = 4 the least loss is 10 log10(2r - 1 + 2 sqrt(r (r - 1))) = 10
    // log10(13.928) = 11.439 dB.
    EXPECT_NEAR(sink.points.front().y1, -11.439, 0.001);
    expectMatched(1e6);
}

TEST_F(HandOverWindowTest, FilterLaddersAgainstTheirResponses)
{
    TFilt filter;
    window->FindAction("Filter1")->trigger();
    simulate(filter.BitBtn1);
    EXPECT_FALSE(filter.isVisible());
    EXPECT_TRUE(Modified);
    // The ladder stands 20 units further right.
    EXPECT_EQ(TheSchema.drawdat.comps[1].position, (TPoint{80, 50}));
    // DesignLadder puts this capacitor at x = 100 and the ports at 0 and 200; the hand-over adds
    // 20 to each x and leaves y as it is.
    EXPECT_EQ(TheSchema.drawdat.comps[2].position, (TPoint{120, 100}));
    EXPECT_EQ(TheSchema.drawdat.P1.pos, (TPoint{20, 50}));
    EXPECT_EQ(TheSchema.drawdat.P2.pos, (TPoint{220, 50}));
    EXPECT_EQ(TheSchema.Xax.freqmode, fmLogarithmic);
    // The sweep runs one decade to either side of the 10 MHz cutoff. expectS21 finds only
    // frequencies the sweep hits; 10 MHz is the middle of the two decades, so an even number of
    // steps lands on it.
    EXPECT_DOUBLE_EQ(TheSchema.Xax.min, 1e6);
    EXPECT_DOUBLE_EQ(TheSchema.Xax.max, 100e6);
    // Butterworth: 1 / (1 + (f / fc)^6).
    expectS21(10e6, -3.0103, 0.001);
    // (100 / 10)^6 is 1e6, which makes 60 dB.
    expectS21(100e6, -60.000, 0.005);

    Modified = false;
    filter.Combobox1->setCurrentIndex(1);
    filter.Edit2->setText("4");
    simulate(filter.BitBtn1);
    EXPECT_NEAR(TheSchema.drawdat.P2.Zo, 67.769, 0.001);
    // 0.1 dB Chebyshev: 1 / (1 + eps^2 T4(f / fc)^2).
    expectS21(10e6, -0.100, 0.002);
    // T4(0.1) = 0.9208 and eps^2 = 10^0.01 - 1 = 0.02329, so the loss is 10 log10(1 + 0.02329 x
    // 0.8479) = 0.085 dB.
    expectS21(1e6, -0.085, 0.002);

    Modified = false;
    filter.Combobox1->setCurrentIndex(0);
    filter.Edit2->setText("3");
    filter.ComboBox2->setCurrentIndex(2);
    simulate(filter.BitBtn1);
    EXPECT_EQ(TheSchema.Xax.freqmode, fmLinear);
    // The band pass is swept two bandwidths to either side: 100 - 2 x 10 and 100 + 2 x 10 MHz.
    EXPECT_DOUBLE_EQ(TheSchema.Xax.min, 80e6);
    EXPECT_DOUBLE_EQ(TheSchema.Xax.max, 120e6);
    // Band pass: x = (f / f0 - f0 / f) f0 / B is -4.5 at 80 MHz.
    expectS21(100e6, 0.000, 0.001);
    // 4.5^6 is about 8304, so some 39.19 dB are expected.
    expectS21(80e6, -10 * std::log10(1 + std::pow(4.5, 6)), 0.01);

    Modified = false;
    // With the centre at 1 MHz and the bandwidth still 10 MHz the lower end would be 1 - 20 = -19
    // MHz; the sweep then starts at 1 Hz.
    filter.Edit5->setText("1MHz");
    simulate(filter.BitBtn1);
    EXPECT_DOUBLE_EQ(TheSchema.Xax.min, 1);
}

TEST_F(HandOverWindowTest, ALadderBeyondTheSheetIsRefused)
{
    // The length matters only on the way to the sheet: Calculate designs and previews all 15
    // poles, while Simulate refuses them, runs nothing and leaves the designer open for a smaller
    // number.
    TFilt filter;
    window->FindAction("Filter1")->trigger();
    filter.ComboBox2->setCurrentIndex(2);
    filter.Edit2->setText("15");
    QTest::mouseClick(filter.BitBtn2, Qt::LeftButton);
    EXPECT_EQ(filter.Circuit().numshorts, 53); // designed in the preview
    ScriptedMessageBoxes boxes{MsgResult::Ok};
    simulate(filter.BitBtn1);
    EXPECT_EQ(boxes.Texts(),
              std::vector<std::string>{"filter too long for the schematic sheet: use fewer poles"});
    EXPECT_EQ(sink.plots, 0);
    EXPECT_TRUE(filter.isVisible());
}

} // namespace
