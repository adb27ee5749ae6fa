// The Auto Match window driven through its controls, its OK running the real
// simulation run on drawn circuits.
#include "simulation/widgets/Instamatchdlg.h"

#include "core/widgets/RealEdit.h"
#include "platform/MessageBox.h"
#include "simulation/AutoMatch.h"
#include "simulation/SimulationRun.h"
#include "tests/support/CircuitBuilder.h"
#include "tests/support/ProgramState.h"
#include "tests/support/RecordingSink.h"
#include "tests/support/Screenshot.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Wires the window to a real TSimulationRun that writes into a recording sink, so pressing OK
// simulates the circuit in TheSchema. The callbacks stand in for the program around the window,
// and modesSeen and changes record what it asked of them.
class InstamatchTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // TheSchema, MatchMode, MatchFrequency and AutoMatchOptions are globals shared by every
        // test in the process. They are reset before and after each test so that no request or
        // circuit leaks into the next one.
        ResetSimulationProgramState();
        circuit::Reset(TheSchema);
        // Read through the fixture on each call, so a test can move the cursor between two
        // showings by assigning cursorFreq.
        w.CursorFrequency = [this] { return cursorFreq; };
        w.RunSimulation = [this] {
            // Noted before Execute, so the list holds the mode each run was started with, even if
            // the mode is back at 0 once the window has finished.
            modesSeen.push_back(MatchMode);
            const bool swept = run->Execute(sink, sheet);
            // The run is finished whether or not it swept; the window only learns the result
            // through the returned flag.
            run->FinishRun(sink);
            return swept;
        };
        w.SchematicChanged = [this] { ++changes; };
    }
    void TearDown() override { ResetSimulationProgramState(); }

    // The numbering of the last run: which ports are connected.
    void Connected(bool p1, bool p2)
    {
        // A y of -1 marks a point as numbered, with the node number in x. {0, 0} lacks that mark,
        // so the port counts as not connected.
        TheSchema.drawdat.P1.node = p1 ? TPoint{1, -1} : TPoint{0, 0};
        TheSchema.drawdat.P2.node = p2 ? TPoint{2, -1} : TPoint{0, 0};
    }

    // A series resistor between the ports, numbered by one sweep.
    void SeriesResistor(double r)
    {
        // Port 1's lead is at x = 100 and port 2's at x = 140, the two ends of the series part, so
        // no wires are needed.
        circuit::Port1(TheSchema, 100, 100);
        circuit::Series(TheSchema, ctResistor, 100, 100, circuit::Val(r));
        circuit::Port2(TheSchema, 140, 100);
        // Two intervals give three points, 50, 100 and 150 MHz. The middle one, points[1], is the
        // default cursor frequency, where the tests look for the match.
        TheSchema.Xax = TXaxisRec{50e6, 150e6, 2, false, fmLinear};
        TheSchema.Y1ax = TYaxisRec{0, 1, mwS11, ttLinear};
        TheSchema.Y2ax = TYaxisRec{0, 1, mwS22, ttLinear};
        // A failed ASSERT here leaves only this helper, and the calling test goes on. The sweep
        // also numbers the ports, which ShowForMatch needs to tell which of them are connected.
        ASSERT_TRUE(run->Execute(sink, sheet));
    }

    // Replaces the whole text through real key events, so the edit's length limit applies as it
    // does for a user.
    void Type(TRealEdit* edit, const QString& text)
    {
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, text);
    }

    // Built before the members below it; its callbacks are set only in SetUp, when everything they
    // use through the fixture exists.
    TInstamatch w;
    double cursorFreq = 100e6;
    std::vector<int> modesSeen;
    int changes = 0;
    std::unique_ptr<TSimulationRun> run = std::make_unique<TSimulationRun>();
    RecordingSink sink;
    NullSheet sheet;
};

TEST_F(InstamatchTest, CaptionsPresetsAndFormats)
{
    // Constructing the window sets the global pointer to it.
    EXPECT_EQ(Instamatch, &w);
    EXPECT_EQ(w.windowTitle(), "Auto Match");
    EXPECT_EQ(w.GroupBox1->title(), "Match type");
    EXPECT_EQ(w.GroupBox2->title(), "Port 1 Parameters");
    EXPECT_EQ(w.GroupBox3->title(), "Port 2 Parameters");
    EXPECT_EQ(w.RadioButton1->text(), "Port 1 only");
    EXPECT_EQ(w.RadioButton2->text(), "Port 2 only");
    EXPECT_EQ(w.RadioButton3->text(), "Simultaneous Conjugate");
    EXPECT_TRUE(w.RadioButton3->isChecked());
    for (QLabel* l : {w.Label1, w.Label3})
        EXPECT_EQ(l->text(), "match topology");
    for (QLabel* l : {w.Label2, w.Label4})
        EXPECT_EQ(l->text(), "match to port 2 Zo of");
    EXPECT_EQ(w.Label5->text(), "Calculate match at ");
    EXPECT_EQ(w.Label6->text(), "Note:Schematic will be modified to include");
    EXPECT_EQ(w.Label7->text(), "automatically generated match networks.");
    for (QComboBox* c : {w.p1top, w.p2top}) {
        ASSERT_EQ(c->count(), 2);
        EXPECT_EQ(c->itemText(0), "Low Pass");
        EXPECT_EQ(c->itemText(1), "High Pass");
    }
    EXPECT_EQ(w.p1top->currentText(), "Low Pass");
    EXPECT_EQ(w.p2top->currentText(), "High Pass");
    EXPECT_EQ(w.BitBtn1->text(), "OK");
    EXPECT_EQ(w.BitBtn2->text(), "Cancel");

    Connected(true, true);
    TheSchema.drawdat.P1.Zo = 50;
    TheSchema.drawdat.P2.Zo = 75.125;
    cursorFreq = 123.4567e6;
    w.ShowForMatch();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    // The edits show rounded values: 75.125 becomes 75.13R and 123.4567 MHz becomes 123.457MHz.
    // That last text has ten characters, more than the seven that can be typed there.
    EXPECT_EQ(w.P1zo->text(), "50R");
    EXPECT_EQ(w.p2zo->text(), "75.13R");
    EXPECT_EQ(w.matchfreq->text(), "123.457MHz");
    SaveScreenshot(&w, "auto_match");

    // Typing stops at 6 and 7 characters; texts set by code stay whole.
    Type(w.P1zo, "123456789");
    EXPECT_EQ(w.P1zo->text(), "123456");
    Type(w.matchfreq, "123456789");
    EXPECT_EQ(w.matchfreq->text(), "1234567");
    w.close();
}

TEST_F(InstamatchTest, ConnectedPortsDecideWhatCanBeChosen)
{
    struct Case
    {
        bool p1, p2;
        QRadioButton* checked;
    };
    // Both ports connected preselects the simultaneous match; a single connected port preselects
    // its own button.
    const Case cases[] = {
        {true, true, w.RadioButton3}, {true, false, w.RadioButton1}, {false, true, w.RadioButton2}};
    for (const Case& c : cases) {
        Connected(c.p1, c.p2);
        w.ShowForMatch();
        EXPECT_TRUE(c.checked->isChecked()) << c.p1 << c.p2;
        EXPECT_EQ(w.RadioButton1->isEnabled(), c.p1);
        EXPECT_EQ(w.RadioButton2->isEnabled(), c.p2);
        EXPECT_EQ(w.RadioButton3->isEnabled(), c.p1 && c.p2);
        for (QWidget* x : {static_cast<QWidget*>(w.GroupBox2), static_cast<QWidget*>(w.p1top),
                           static_cast<QWidget*>(w.P1zo), static_cast<QWidget*>(w.Label1)})
            EXPECT_EQ(x->isEnabled(), c.p1) << x->objectName().toStdString();
        for (QWidget* x : {static_cast<QWidget*>(w.GroupBox3), static_cast<QWidget*>(w.p2top),
                           static_cast<QWidget*>(w.p2zo), static_cast<QWidget*>(w.Label4)})
            EXPECT_EQ(x->isEnabled(), c.p2) << x->objectName().toStdString();
    }
    // Nothing connected: a disabled button keeps its check.
    Connected(false, false);
    // The last case above left RadioButton2 checked, and showing the window with no port connected
    // does not move the check.
    w.ShowForMatch();
    EXPECT_TRUE(w.RadioButton2->isChecked());
    EXPECT_FALSE(w.RadioButton2->isEnabled());
    w.close();
}

TEST_F(InstamatchTest, TypedValuesSurviveAReactivationButNotAnotherAutoMatch)
{
    Connected(true, true);
    w.ShowForMatch();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    Type(w.P1zo, "75");
    Type(w.matchfreq, "90M");
    // A second window takes the activation away, so coming back makes w active again without a new
    // ShowForMatch. Refilling the edits on activation would lose the typed 75 and 90M here.
    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    EXPECT_EQ(w.P1zo->GetValue(), 75);
    EXPECT_EQ(w.matchfreq->GetValue(), 90e6);

    // The results window's Auto Match while open: the new cursor position counts.
    cursorFreq = 110e6;
    w.ShowForMatch();
    EXPECT_EQ(w.matchfreq->GetValue(), 110e6);
    // The typed 75 was never confirmed with OK, so port 1 still has 50 ohms and the edit is filled
    // from that again.
    EXPECT_EQ(w.P1zo->GetValue(), 50);
    w.close();
}

TEST_F(InstamatchTest, OkMatchesAndSweepsTheMatchedCircuit)
{
    // Port 2 looks through the 50 ohm resistor into port 1's 50 ohms, 100 ohms in all, so matching
    // it to 75 ohms needs a real network.
    SeriesResistor(50);
    w.ShowForMatch();
    w.RadioButton2->setChecked(true);
    w.p2top->setCurrentIndex(0);
    Type(w.p2zo, "75");
    ScriptedMessageBoxes boxes;
    QTest::mouseClick(w.BitBtn1, Qt::LeftButton);
    EXPECT_TRUE(boxes.Texts().empty());
    // Two runs: the first with the request, the second a plain sweep.
    EXPECT_EQ(modesSeen, (std::vector<int>{2, 0}));
    EXPECT_EQ(MatchMode, 0);
    EXPECT_EQ(MatchFrequency, 100e6);
    EXPECT_EQ(AutoMatchOptions.R0[2], 75);
    EXPECT_TRUE(AutoMatchOptions.LowPass[2]);
    // OK also stores the typed resistance as the port's own Zo, so the second sweep measures S22
    // against 75 ohms.
    EXPECT_EQ(TheSchema.drawdat.P2.Zo, 75);
    EXPECT_EQ(changes, 1);
    // The resistor, then the series inductor, the shunt capacitor and the capacitor's ground.
    EXPECT_EQ(TheSchema.drawdat.numcomps, 4);
    EXPECT_EQ(TheSchema.drawdat.comps[2].ctype, ctInductor);
    EXPECT_FALSE(w.isVisible());
    // Port 2 now sees 75 ohms at 100 MHz.
    ASSERT_EQ(sink.points.size(), 3u);
    EXPECT_LT(sink.points[1].y2, 1e-6);
}

TEST_F(InstamatchTest, ALowPassMatchWhoseSeriesPartIsZeroGetsAWireAndIsMatched)
{
    // 10 + j20 ohms at 100 MHz on port 1: the load's own reactance is the series
    // arm the low pass needs, so only the shunt capacitor (-j25) remains.
    const double L = 20 / (2 * 3.14159265358979323846 * 100e6);
    circuit::Port1(TheSchema, 100, 100);
    circuit::Series(TheSchema, ctResistor, 100, 100, circuit::Val(10));
    circuit::Shunt(TheSchema, ctInductor, 140, 100, circuit::Val(L));
    TheSchema.Xax = TXaxisRec{50e6, 150e6, 2, false, fmLinear};
    TheSchema.Y1ax = TYaxisRec{0, 1, mwS11, ttLinear};
    ASSERT_TRUE(run->Execute(sink, sheet));
    w.ShowForMatch();
    EXPECT_TRUE(w.RadioButton1->isChecked());
    EXPECT_EQ(w.p1top->currentText(), "Low Pass");
    // One answer is queued for the notice about the wire; the notice does not stop the match.
    ScriptedMessageBoxes boxes({MsgResult::Ok});
    QTest::mouseClick(w.BitBtn1, Qt::LeftButton);
    EXPECT_EQ(boxes.Texts(),
              (std::vector<std::string>{
                  "Port 1: no series inductor is needed at this frequency, a wire takes its place"}));
    EXPECT_EQ(modesSeen, (std::vector<int>{1, 0}));
    // The load's two parts and ground, then the shunt capacitor and its ground: no inductor added.
    const TDrawData& d = TheSchema.drawdat;
    ASSERT_EQ(d.numcomps, 5);
    EXPECT_EQ(d.comps[4].ctype, ctCapacitor);
    // Compared as a ratio to 1 because the capacitance, about 63.7 pF, is itself far smaller than
    // the tolerance of 1e-9.
    EXPECT_NEAR(d.comps[4].value[1].nom / (1 / (2 * 3.14159265358979323846 * 100e6 * 25)), 1, 1e-9);
    EXPECT_EQ(d.comps[5].ctype, ctGround);
    ASSERT_EQ(sink.points.size(), 3u);
    EXPECT_EQ(sink.points[1].f, 100e6);
    EXPECT_LT(sink.points[1].y1, 1e-6);
    EXPECT_FALSE(w.isVisible());

    // The high pass of the same load keeps both parts.
    circuit::Reset(TheSchema);
    circuit::Port1(TheSchema, 100, 100);
    circuit::Series(TheSchema, ctResistor, 100, 100, circuit::Val(10));
    circuit::Shunt(TheSchema, ctInductor, 140, 100, circuit::Val(L));
    TheSchema.Xax = TXaxisRec{50e6, 150e6, 2, false, fmLinear};
    TheSchema.Y1ax = TYaxisRec{0, 1, mwS11, ttLinear};
    ASSERT_TRUE(run->Execute(sink, sheet));
    w.ShowForMatch();
    // The high pass needs -j20 in the series arm where the load brings +j20, so a series capacitor
    // of -j40 stays, followed by a shunt inductor of +j25.
    w.p1top->setCurrentIndex(1);
    ScriptedMessageBoxes none;
    QTest::mouseClick(w.BitBtn1, Qt::LeftButton);
    EXPECT_TRUE(none.Texts().empty());
    ASSERT_EQ(TheSchema.drawdat.numcomps, 6);
    EXPECT_EQ(TheSchema.drawdat.comps[4].ctype, ctCapacitor);
    EXPECT_EQ(TheSchema.drawdat.comps[5].ctype, ctInductor);
    ASSERT_EQ(sink.points.size(), 3u);
    EXPECT_LT(sink.points[1].y1, 1e-6);
    w.p1top->setCurrentIndex(0);
}

TEST_F(InstamatchTest, AMatchRunThatIsRefusedIsNotFollowedByASweep)
{
    // An ideal through between the ports: the match run refuses at its frequency.
    circuit::BlockOnPorts(TheSchema, ctTwoPortBlock, 1);
    T2pdatarray& set = TheSchema.drawdat.twoportsets[1];
    // The two rows lie on either side of the 100 MHz cursor, so the block has data at the match
    // frequency and is refused for its form.
    set.rows[1] = {90e6, 2, 0, 0, 1, 0, 1, 0, 0, 0};
    set.rows[2] = {110e6, 0, 0, 0, 1, 0, 1, 0, 0, 0};
    TheSchema.Xax = TXaxisRec{90e6, 110e6, 2, false, fmLinear};
    // No sweep has numbered this circuit yet, so the ports are marked as connected by hand before
    // the window reads them.
    Connected(true, true);
    w.ShowForMatch();
    ScriptedMessageBoxes boxes({MsgResult::Ok});
    QTest::mouseClick(w.BitBtn1, Qt::LeftButton);
    EXPECT_EQ(boxes.Texts(),
              (std::vector<std::string>{"S2P1: S parameter block cannot be simulated at 100MHz: its "
                                        "data has no admittance form (an ideal through or short)"}));
    // Mode 3 is the simultaneous match, preselected because both ports are connected. Execute
    // returned false, so the plain sweep with mode 0 never followed.
    EXPECT_EQ(modesSeen, (std::vector<int>{3}));
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(TheSchema.drawdat.numcomps, 2);
    // A refused run still closes the window, whereas a refused value leaves it open for
    // correction.
    EXPECT_FALSE(w.isVisible());
}

TEST_F(InstamatchTest, RefusedValuesStoreNothing)
{
    SeriesResistor(50);
    struct Case
    {
        TRealEdit* edit;
        const char* typed;
        const char* message;
    };
    const Case cases[] = {
        {w.P1zo, "0", "Port 1: the resistance to match to must be above 0 ohms"},
        {w.p2zo, "-50", "Port 2: the resistance to match to must be above 0 ohms"},
        {w.matchfreq, "0", "The match frequency must be above 0 Hz"},
        {w.matchfreq, "-1M", "The match frequency must be above 0 Hz"},
    };
    for (const Case& c : cases) {
        // The window is still open from the previous case. Showing it again refills all the edits,
        // so only this case's value is bad.
        w.ShowForMatch();
        Type(c.edit, c.typed);
        ScriptedMessageBoxes boxes({MsgResult::Ok});
        QTest::mouseClick(w.BitBtn1, Qt::LeftButton);
        EXPECT_EQ(boxes.Texts(), (std::vector<std::string>{c.message})) << c.typed;
        // The sweep in SeriesResistor calls Execute directly and not through the callback, so it
        // leaves no entry here.
        EXPECT_TRUE(modesSeen.empty());
        EXPECT_EQ(MatchMode, 0);
        EXPECT_EQ(MatchFrequency, 0);
        EXPECT_EQ(TheSchema.drawdat.P1.Zo, 50);
        EXPECT_EQ(TheSchema.drawdat.P2.Zo, 50);
        EXPECT_TRUE(w.isVisible());
    }

    // The edit of a port that is not connected is not read: a load on port 1 alone.
    circuit::Reset(TheSchema);
    circuit::Port1(TheSchema, 100, 100);
    circuit::Shunt(TheSchema, ctResistor, 100, 100, circuit::Val(25));
    // A resistance of 0 would be refused if it were read, so an OK without a box proves that port
    // 2's edit was skipped.
    TheSchema.drawdat.P2.Zo = 0;
    ASSERT_TRUE(run->Execute(sink, sheet));
    w.ShowForMatch();
    EXPECT_TRUE(w.RadioButton1->isChecked());
    ScriptedMessageBoxes boxes;
    QTest::mouseClick(w.BitBtn1, Qt::LeftButton);
    EXPECT_TRUE(boxes.Texts().empty());
    EXPECT_EQ(modesSeen, (std::vector<int>{1, 0}));
    // The 25 ohm resistor and its ground, plus two matching parts and one more ground.
    EXPECT_EQ(TheSchema.drawdat.numcomps, 5);
    EXPECT_FALSE(w.isVisible());
}

TEST_F(InstamatchTest, CancelChangesNothing)
{
    SeriesResistor(50);
    w.ShowForMatch();
    // Typed but not confirmed: Cancel must leave port 1's Zo at 50.
    Type(w.P1zo, "75");
    QTest::mouseClick(w.BitBtn2, Qt::LeftButton);
    EXPECT_FALSE(w.isVisible());
    EXPECT_TRUE(modesSeen.empty());
    EXPECT_EQ(TheSchema.drawdat.P1.Zo, 50);
    EXPECT_EQ(MatchMode, 0);
}

} // namespace
