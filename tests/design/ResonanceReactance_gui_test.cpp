// The RF calculator driven through its edits, lock buttons and OK.
#include "core/widgets/RealEdit.h"
#include "design/widgets/ResonanceReactance.h"
#include "platform/MessageBox.h"
#include "tests/support/ProgramState.h"
#include "tests/support/Screenshot.h"
#include "tests/support/Typing.h"
#include "tests/support/WindowGeometry.h"

#include <QApplication>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Drives the real calculator window with typed text, lock clicks and OK, then reads the edits back
// as strings. The fixture builds a new window for each test on reset program state. Typing marks a
// page as edited and its field as the source, and OK then calculates that page even when another
// one is in front. Entries that cannot be calculated must raise one message box and leave the
// other edits alone. The last two tests check where the window is placed over the main window.
std::string text(const TRealEdit* e)
{
    return e->text().toStdString();
}

class RFCalculatorTest : public ::testing::Test
{
protected:
    // The state is reset before the window is built, so that the window starts from it.
    void SetUp() override
    {
        ResetEditorProgramState();
        w = std::make_unique<TResonance_reactance>();
    }
    // Runs while w still exists, since the fixture's members are destroyed after TearDown.
    void TearDown() override { ResetEditorProgramState(); }
    void ok() { QTest::mouseClick(w->BitBtn1, Qt::LeftButton); }
    std::unique_ptr<TResonance_reactance> w;
};

TEST_F(RFCalculatorTest, PagesAfterCreation)
{
    EXPECT_EQ(w->windowTitle(), "RF Calculator");
    EXPECT_EQ(w->PageControl1->currentWidget(), w->TabSheet3);
    EXPECT_EQ(w->PageControl1->tabText(w->PageControl1->indexOf(w->TabSheet3)), "Resonance/Reactance");
    EXPECT_EQ(w->PageControl1->tabText(w->PageControl1->indexOf(w->TabSheet8)), "Freq / Wavelength");
    EXPECT_EQ(text(w->RealEdit13), "10dBm");
    EXPECT_EQ(text(w->RealEdit14), "0.01W");
    EXPECT_EQ(text(w->RealEdit15), "0.707Vrms");
    EXPECT_EQ(text(w->RealEdit16), "2Vpk-pk");
    EXPECT_EQ(text(w->RealEdit9), "10dB");
    EXPECT_EQ(text(w->RealEdit10), "1.925 : 1");
    EXPECT_EQ(text(w->RealEdit11), "0.458dB");
    EXPECT_EQ(text(w->RealEdit12), "0.316");
    EXPECT_EQ(text(w->RealEdit18), "4.14E-21W");
    EXPECT_EQ(text(w->RealEdit22), "-173.83dBm");
    EXPECT_EQ(text(w->RealEdit4), "79.577nH");
    EXPECT_EQ(w->CalcPageEdited, 0);
    // No page counts as edited: OK changes nothing.
    ok();
    // Recalculating from the 0.316 on show would give 1.316 / 0.684 = 1.924, so an unchanged 1.925
    // proves that no calculation ran.
    EXPECT_EQ(text(w->RealEdit10), "1.925 : 1");
    EXPECT_EQ(text(w->RealEdit3), "31.831pF");
    w->show();
    for (int i = 0; i < w->PageControl1->count(); ++i) {
        w->PageControl1->setCurrentIndex(i);
        // Tab titles such as "Resonance/Reactance" hold a slash, which would act as a path
        // separator in a file name.
        SaveScreenshot(w.get(), "RF Calculator - " + w->PageControl1->tabText(i).replace('/', '-'));
    }
}

TEST_F(RFCalculatorTest, LockedQuantitiesGiveTheOthers)
{
    // These values do not fit 100 MHz and 50 ohms, so the checks after OK can see that both were
    // overwritten.
    w->RealEdit3->setText("1pF");
    w->RealEdit4->setText("1uH");
    QTest::mouseClick(w->SpeedButton1, Qt::LeftButton);
    QTest::mouseClick(w->SpeedButton2, Qt::LeftButton);
    EXPECT_TRUE(w->SpeedButton1->isChecked() && w->SpeedButton2->isChecked());
    ok();
    EXPECT_EQ(text(w->RealEdit4), "79.577nH");
    EXPECT_EQ(text(w->RealEdit3), "31.831pF");

    // Typing locks: inductance, then capacitance; the earlier two go up.
    TypeInto(w->RealEdit4, "1u");
    TypeInto(w->RealEdit3, "1p");
    EXPECT_TRUE(w->SpeedButton4->isChecked());
    EXPECT_TRUE(w->SpeedButton3->isChecked());
    EXPECT_FALSE(w->SpeedButton1->isChecked());
    EXPECT_FALSE(w->SpeedButton2->isChecked());
    ok();
    EXPECT_EQ(text(w->RealEdit1), "159.155MHz");
    EXPECT_EQ(text(w->RealEdit2), "1kR");

    // A third lock releases the earliest of the two.
    TypeInto(w->RealEdit1, "2");
    EXPECT_TRUE(w->SpeedButton1->isChecked());
    EXPECT_TRUE(w->SpeedButton3->isChecked());
    EXPECT_FALSE(w->SpeedButton4->isChecked());
    // A button put up again unlocks.
    QTest::mouseClick(w->SpeedButton3, Qt::LeftButton);
    EXPECT_FALSE(w->SpeedButton3->isChecked());
    // With capacitance gone, frequency, which is quantity 1, stands first in the list.
    EXPECT_EQ(w->CalcLockList[0], 1);
}

TEST_F(RFCalculatorTest, VswrAndTheDriftOfARepeatedOk)
{
    TypeInto(w->RealEdit10, "2");
    ok();
    EXPECT_EQ(text(w->RealEdit12), "0.333");
    EXPECT_EQ(text(w->RealEdit9), "9.542dB");
    EXPECT_EQ(text(w->RealEdit11), "0.512dB");
    // The first OK works from the typed 2, not from the rounded 0.333, so the ratio comes out
    // exact.
    EXPECT_EQ(text(w->RealEdit10), "2 : 1");
    // The reflection coefficient changed last: OK works from it as shown.
    ok();
    EXPECT_EQ(text(w->RealEdit10), "1.999 : 1");

    TypeInto(w->RealEdit10, "1");
    ok();
    EXPECT_EQ(text(w->RealEdit9), "1E+38dB");

    // An edit on another page, then OK on this one: the other page is computed.
    w->PageControl1->setCurrentWidget(w->TabSheet3);
    // The return loss edit is on a page that is not in front; the typing still marks its page for
    // the OK below, where 20 dB gives 10^(-20/20) = 0.1.
    TypeInto(w->RealEdit9, "20");
    w->PageControl1->setCurrentWidget(w->TabSheet8);
    ok();
    EXPECT_EQ(text(w->RealEdit12), "0.1");
}

TEST_F(RFCalculatorTest, VswrLeavingShowsItsRatio)
{
    w->show();
    // Leaving an edit depends on real keyboard focus, which needs an active window; without one
    // the test stops here rather than failing on the text.
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    // An edit on a hidden page cannot take the focus, so its page comes to the front first.
    w->PageControl1->setCurrentWidget(w->TabSheet1);
    w->RealEdit10->setFocus();
    TypeInto(w->RealEdit10, "3");
    // Moving the focus away is what adds the " : 1"; OK is not clicked in this test.
    w->RealEdit11->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(text(w->RealEdit10), "3 : 1");
}

TEST_F(RFCalculatorTest, SignalLevels)
{
    // Zero watts is accepted without a message: the level shows the marker, and the next entry
    // recovers from it.
    TypeInto(w->RealEdit14, "0");
    ok();
    EXPECT_EQ(text(w->RealEdit13), "#####");
    EXPECT_EQ(text(w->RealEdit15), "0Vrms");
    EXPECT_EQ(text(w->RealEdit16), "0Vpk-pk");
    TypeInto(w->RealEdit14, "1");
    ok();
    EXPECT_EQ(text(w->RealEdit13), "30dBm");
    EXPECT_EQ(text(w->RealEdit15), "7.071Vrms");
    EXPECT_EQ(text(w->RealEdit16), "20Vpk-pk");
}

TEST_F(RFCalculatorTest, DelayAndPhase)
{
    // One metre at 300M m/s takes 3.3333 ns, which is a third of a cycle at 100 MHz, or 120
    // degrees.
    TypeInto(w->RealEdit30, "1");
    ok();
    EXPECT_EQ(text(w->RealEdit31), "3.3333ns");
    EXPECT_EQ(text(w->RealEdit32), "120 Deg");
}

TEST_F(RFCalculatorTest, ThermalNoiseRefusesAZeroBandwidthAndAbsoluteZero)
{
    TypeInto(w->RealEdit19, "0");
    {
        // The box answers are scripted for this block alone, so they are gone before the next OK.
        ScriptedMessageBoxes boxes{MsgResult::Ok};
        ok();
        EXPECT_EQ(boxes.Texts(),
                  (std::vector<std::string>{"Thermal noise: the bandwidth must be greater than 0"}));
    }
    // Refused before anything is written.
    EXPECT_EQ(text(w->RealEdit18), "4.14E-21W");
    EXPECT_EQ(text(w->RealEdit22), "-173.83dBm");
    // The bandwidth is made valid again so that the temperature is the one entry left to refuse.
    TypeInto(w->RealEdit19, "1");
    // The offset used is 273, so this is -0.15 K and falls below absolute zero.
    TypeInto(w->RealEdit20, "-273.15");
    {
        ScriptedMessageBoxes boxes{MsgResult::Ok};
        ok();
        EXPECT_EQ(boxes.Texts(),
                  (std::vector<std::string>{
                      "Thermal noise: the temperature must be above absolute zero (-273degC)"}));
    }
    EXPECT_EQ(text(w->RealEdit18), "4.14E-21W");
    // 1.38e-23 W at 1 K and 1 Hz: 10 log10(1.38e-20) = -198.601 dBm.
    TypeInto(w->RealEdit20, "-272");
    ok();
    EXPECT_EQ(text(w->RealEdit18), "1.38E-23W");
    EXPECT_EQ(text(w->RealEdit22), "-198.601dBm");
}

TEST_F(RFCalculatorTest, ReturnLossRefusesImpossibleEntriesByName)
{
    // The rows are not undone between passes: 1.5 is still in RealEdit12 when the VSWR of 0.5 is
    // refused. Each message must therefore name the entry typed last, not another bad one on the
    // page. Text that is no number, such as "abc", gets the same message as a VSWR below 1.
    const struct
    {
        TRealEdit* edit;
        const char* text;
        const char* message;
    } cases[] = {
        {w->RealEdit12, "1.5", "Return Loss/VSWR: the reflection coefficient must be between 0 and 1"},
        {w->RealEdit10, "0.5", "Return Loss/VSWR: the VSWR must be at least 1"},
        {w->RealEdit10, "abc", "Return Loss/VSWR: the VSWR must be at least 1"},
        {w->RealEdit9, "-3", "Return Loss/VSWR: the return loss must not be negative"},
        {w->RealEdit11, "-1", "Return Loss/VSWR: the transmission loss must not be negative"},
    };
    const std::vector<TRealEdit*> page{w->RealEdit9, w->RealEdit10, w->RealEdit11, w->RealEdit12};
    // Collects the page's texts without the edit just typed into, which would hold the bad entry
    // anyway.
    const auto others = [&](const TRealEdit* except) {
        std::vector<std::string> texts;
        for (const TRealEdit* e : page)
            if (e != except)
                texts.push_back(text(e));
        return texts;
    };
    for (const auto& c : cases) {
        TypeInto(c.edit, c.text);
        // Taken after typing and before OK, so that a difference can come from OK alone.
        const std::vector<std::string> before = others(c.edit);
        ScriptedMessageBoxes boxes{MsgResult::Ok};
        ok();
        EXPECT_EQ(boxes.Texts(), (std::vector<std::string>{c.message}));
        EXPECT_EQ(others(c.edit), before) << c.message; // nothing written
    }
    // A reflection coefficient of 1 shows the limit values.
    TypeInto(w->RealEdit12, "1");
    ok();
    EXPECT_EQ(text(w->RealEdit9), "0dB");
    EXPECT_EQ(text(w->RealEdit10), "1E+38 : 1");
    EXPECT_EQ(text(w->RealEdit11), "1E+38dB");
}

TEST_F(RFCalculatorTest, ResonanceRefusesAFrequencyOfZero)
{
    TypeInto(w->RealEdit1, "0");
    QTest::mouseClick(w->SpeedButton2, Qt::LeftButton);
    // The refusal below depends on frequency and reactance being the locked pair, typing having
    // locked the first and the click the second.
    ASSERT_TRUE(w->SpeedButton1->isChecked() && w->SpeedButton2->isChecked());
    {
        ScriptedMessageBoxes boxes{MsgResult::Ok};
        ok();
        EXPECT_EQ(boxes.Texts(), (std::vector<std::string>{
                                     "Resonance/Reactance: the resonant frequency must be greater than 0"}));
    }
    EXPECT_EQ(text(w->RealEdit4), "79.577nH");
    EXPECT_EQ(text(w->RealEdit3), "31.831pF");
    // 50 ohms at 10 MHz: 50 / (2 pi 10 MHz) and 1 / (2 pi 10 MHz 50).
    TypeInto(w->RealEdit1, "10M");
    ok();
    EXPECT_EQ(text(w->RealEdit4), "795.775nH");
    EXPECT_EQ(text(w->RealEdit3), "318.31pF");
}

TEST_F(RFCalculatorTest, ZeroDbmIsOneMilliwatt)
{
    // 0 is a valid level, unlike 0 ohms below: 1 mW in 50 ohms is sqrt(0.001 * 50) = 0.224 Vrms.
    TypeInto(w->RealEdit13, "0");
    ok();
    EXPECT_EQ(text(w->RealEdit13), "0dBm");
    EXPECT_EQ(text(w->RealEdit14), "1mW");
    EXPECT_EQ(text(w->RealEdit15), "0.224Vrms");
    TypeInto(w->RealEdit14, "1m");
    ok();
    EXPECT_EQ(text(w->RealEdit13), "0dBm");
    TypeInto(w->RealEdit17, "0");
    ScriptedMessageBoxes boxes{MsgResult::Ok};
    ok();
    EXPECT_EQ(boxes.Texts(),
              (std::vector<std::string>{"Signal Level: the system impedance must be greater than 0"}));
    EXPECT_EQ(text(w->RealEdit13), "0dBm");
}

TEST_F(RFCalculatorTest, ShownCentredOnTheMainWindowOnTheAskedPage)
{
    QWidget main;
    main.setGeometry(40, 30, 721, 500);
    main.show();
    // ShowPage centres on this window, so it has to be set, and shown with its final frame,
    // beforehand.
    w->SetMainWindow(&main);
    w->ShowPage(w->TabSheet8);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->PageControl1->currentWidget(), w->TabSheet8);
    const QRect m = main.frameGeometry();
    const QRect o = w->frameGeometry();
    EXPECT_EQ(o.left(), m.left() + (m.width() - o.width()) / 2);
    EXPECT_EQ(o.top(), m.top() + (m.height() - o.height()) / 2);
    // Called again on a window that is already visible, ShowPage still changes the page.
    w->ShowPage(w->TabSheet3);
    EXPECT_EQ(w->PageControl1->currentWidget(), w->TabSheet3);
}

TEST_F(RFCalculatorTest, CentredOnANarrowMainWindowYetWhollyOnTheScreen)
{
    // The main window's first place and size: centring the wider calculator on it
    // would put its left edge off the screen.
    QWidget main;
    main.setGeometry(50, 50, 500, 400);
    main.show();
    w->SetMainWindow(&main);
    w->ShowPage(w->TabSheet3);
    const QRect m = main.frameGeometry();
    const QRect o = w->frameGeometry();
    // Centring puts the left edge at m.left() + (m.width() - o.width()) / 2, which is negative
    // once o.width() exceeds m.width() + 2 * m.left(). Leaving frame borders aside, that is 500 +
    // 2 * 50 = 600. A narrower calculator would never reach the screen edge, and the check below
    // would test nothing.
    ASSERT_GT(o.width(), m.width() + 2 * m.left());
    EXPECT_EQ(o.left(), w->screen()->availableGeometry().left());
    // The shift is sideways only; the height is still centred on the main window.
    EXPECT_EQ(o.top(), m.top() + (m.height() - o.height()) / 2);
    ExpectOnAvailableScreen(*w);
}

} // namespace
