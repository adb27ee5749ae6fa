// The Match, Attenuator and Filter windows driven through their controls.
#include "core/Environment.h"
#include "core/widgets/RealEdit.h"
#include "design/MatchDesign.h"
#include "design/widgets/Atten.h"
#include "design/widgets/Filter.h"
#include "design/widgets/Match.h"
#include "design/widgets/PreviewBox.h"
#include "platform/MessageBox.h"
#include "tests/support/DesignCircuits.h"
#include "tests/support/ProgramState.h"
#include "tests/support/Screenshot.h"
#include "tests/support/Typing.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

class DesignersTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The reset runs before the defaults are loaded, so the defaults are what each window
        // starts from.
        ResetEditorProgramState();
        SetEnvironmentDefaults(Environment);
    }
    void TearDown() override { ResetEditorProgramState(); }
};

std::string text(const QLineEdit* e)
{
    return e->text().toStdString();
}

// A pixel of the preview that is not paper: something is drawn.
bool previewDrawn(const TPreviewBox* box)
{
    // Needs an image that has been painted already. The top left pixel is taken as the paper
    // colour, so the drawing must stay clear of that corner.
    const QImage& img = box->Image();
    const QRgb paper = img.pixel(0, 0);
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixel(x, y) != paper)
                return true;
    return false;
}

TEST_F(DesignersTest, MatchDefaultsAndItsRows)
{
    TMatchdlg w;
    EXPECT_EQ(w.windowTitle(), "Match");
    EXPECT_EQ(w.PaintBox1->size(), QSize(281, 161));
    ASSERT_EQ(w.ComboBox1->count(), 7);
    EXPECT_EQ(w.ComboBox1->itemText(0), "Minimun Loss R");
    EXPECT_EQ(w.ComboBox1->itemText(1), "Reactive L  (Low Pass)");
    EXPECT_EQ(w.ComboBox1->itemText(5), "Reactive Tee(Low Pass)");
    EXPECT_EQ(w.ComboBox1->currentIndex(), 1);
    EXPECT_EQ(w.RealEdit1->text(), "50R");
    EXPECT_EQ(w.RealEdit3->text(), "100MHz");
    EXPECT_EQ(w.RealEdit5->text(), "5%");

    w.show(); // calculates
    // The L network has no free bandwidth: its Q is sqrt(200 / 50 - 1) = 1.732, so 100 MHz / 1.732
    // is written into the edit, which is disabled as a result.
    EXPECT_EQ(w.RealEdit4->text(), "57.735MHz");
    EXPECT_FALSE(w.RealEdit4->isEnabled());
    EXPECT_TRUE(w.RealEdit3->isEnabled());
    const TdesignCircuit& c = w.Circuit();
    ASSERT_EQ(c.numcomps, 3);
    // The coil's reactance is Q times the lower impedance: 1.732 x 50 = 86.6 ohms, or 137.83 nH at
    // 100 MHz.
    EXPECT_NEAR(c.comps[1].value[1].nom, 137.83e-9, 0.01e-9);
    EXPECT_EQ(c.P1.Zo, 50);
    EXPECT_TRUE(previewDrawn(w.PaintBox1));
    SaveScreenshot(&w, "Match");

    // Zin and Zout the other way round design the same network.
    w.RealEdit1->SetValue(200);
    w.RealEdit2->SetValue(50);
    QTest::mouseClick(w.OKBtn, Qt::LeftButton);
    EXPECT_EQ(w.Circuit().P1.Zo, 50);
    EXPECT_EQ(w.Circuit().P2.Zo, 200);

    // A topology change calculates.
    w.ComboBox1->setCurrentIndex(mtMinimumLoss);
    EXPECT_FALSE(w.RealEdit3->isEnabled());
    EXPECT_FALSE(w.RealEdit4->isEnabled());
    // The series resistor is sqrt(200 x (200 - 50)) = 173.205 ohms.
    EXPECT_NEAR(w.Circuit().comps[1].value[1].nom, 173.205, 1e-3);
    // The resistive pad has the higher impedance at P1, where the reactive L above had the lower
    // one.
    EXPECT_EQ(w.Circuit().P1.Zo, 200);
    // The value goes in while the edit is still disabled, because the row change that enables it
    // also calculates.
    w.RealEdit4->SetValue(10e6); // Q 10 for the Tee
    w.ComboBox1->setCurrentIndex(mtTeeLowPass);
    EXPECT_TRUE(w.RealEdit4->isEnabled());
    // On the 50 ohm side Q 10 gives an inner impedance of 50 x 101 = 5050 ohms. The 200 ohm arm
    // then needs a Q of sqrt(5050 / 200 - 1) = 4.924, a reactance of 985 ohms and so 1.5675 uH.
    EXPECT_NEAR(w.Circuit().comps[1].value[1].nom, 1.5675e-6, 0.0001e-6);
}

TEST_F(DesignersTest, MatchRefusalKeepsThePreviewAndShowsItsBoxOnce)
{
    TMatchdlg w;
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    const int parts = w.Circuit().numcomps;
    {
        ScriptedMessageBoxes boxes{MsgResult::Ok};
        w.RealEdit2->SetValue(50);
        QTest::mouseClick(w.OKBtn, Qt::LeftButton);
        ASSERT_EQ(boxes.Texts(), std::vector<std::string>{"i/p and o/p impedances must be different"});
        EXPECT_EQ(boxes.Shown()[0].symbol, MsgSymbol::Error);
        // The refused calculation must leave the circuit from the activation in place.
        EXPECT_EQ(w.Circuit().numcomps, parts);
        // Closing the box brings the activation back: nothing is calculated again.
        w.FormActivate();
        QApplication::setActiveWindow(nullptr);
        QApplication::setActiveWindow(&w);
        QApplication::processEvents();
    }
    // Other inputs are calculated again on activation.
    ScriptedMessageBoxes boxes{MsgResult::Ok};
    // With its signals blocked the box changes row without calculating; otherwise the two 50 ohm
    // entries would be tried before the new values are in.
    w.ComboBox1->blockSignals(true);
    w.ComboBox1->setCurrentIndex(mtTeeLowPass);
    w.ComboBox1->blockSignals(false);
    w.RealEdit2->SetValue(200);
    // A Q of 1.5 is below the sqrt(200 / 50 - 1) = 1.732 that this impedance ratio needs at least.
    w.RealEdit4->SetValue(1e8 / 1.5);
    w.FormActivate();
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>{"non-realisable bandwidth"});
}

TEST_F(DesignersTest, MatchPiFromTheBandwidthText)
{
    TMatchdlg w;
    w.show();
    // Set as text, with its unit, so the calculation has to parse it: 100 MHz / 55.556 MHz gives a
    // Q of 1.8.
    w.RealEdit4->setText("55.556MHz");
    w.ComboBox1->setCurrentIndex(mtPiLowPass);
    const TdesignCircuit& c = w.Circuit();
    ASSERT_EQ(c.numcomps, 5);
    // The capacitor across 200 ohms is 1.8 / (2 pi 100 MHz x 200) = 14.324 pF. The inner impedance
    // is 200 / (1 + 1.8^2) = 47.17 ohms, which leaves a Q of 0.245 and 7.797 pF on the 50 ohm
    // side.
    EXPECT_NEAR(c.comps[1].value[1].nom, 14.324e-12, 0.001e-12);
    EXPECT_NEAR(c.comps[3].value[1].nom, 153.52e-9, 0.01e-9);
    EXPECT_NEAR(c.comps[4].value[1].nom, 7.797e-12, 0.002e-12);
}

TEST_F(DesignersTest, AttenuatorDesignsAtCreationAndOnEachChange)
{
    Tpad w;
    EXPECT_EQ(w.windowTitle(), "Attenuator");
    EXPECT_EQ(w.PaintBox1->size(), QSize(233, 169));
    EXPECT_EQ(w.ComboBox1->currentIndex(), 1);
    // Designed at creation; the texts took their units.
    EXPECT_EQ(text(w.Edit1), "50R");
    EXPECT_EQ(text(w.Edit3), "10dB");
    EXPECT_EQ(text(w.Edit4), "5%");
    std::vector<double> r = ResistorValues(w.Circuit());
    ASSERT_EQ(r.size(), 3u);
    // 10 dB is a voltage ratio K of 3.1623. The shunt arm is 50 (K + 1) / (K - 1) = 96.2475 ohms,
    // the series arm 50 (K^2 - 1) / (2 K) = 71.1512.
    EXPECT_NEAR(r[0], 96.2475, 1e-4);
    EXPECT_NEAR(r[1], 71.1512, 1e-4);
    w.show();
    EXPECT_TRUE(previewDrawn(w.PaintBox1));
    SaveScreenshot(&w, "Attenuator");

    // The bridged Tee copies the input impedance into the disabled output edit.
    TypeInto(w.Edit1, "75");
    w.ComboBox1->setCurrentIndex(2);
    EXPECT_FALSE(w.Edit2->isEnabled());
    EXPECT_EQ(text(w.Edit2), "75R");
    EXPECT_EQ(w.Circuit().P2.Zo, 75);
    // Later input impedances are not copied.
    TypeInto(w.Edit1, "50");
    QTest::mouseClick(w.OKbtn, Qt::LeftButton);
    EXPECT_EQ(text(w.Edit2), "75R");
    // 50 (K - 1) = 108.1139 ohms: the design follows the new input impedance although the disabled
    // output edit still reads 75R.
    EXPECT_NEAR(ResistorValues(w.Circuit())[3], 108.1139, 1e-4);
    w.ComboBox1->setCurrentIndex(0);
    EXPECT_TRUE(w.Edit2->isEnabled());
}

TEST_F(DesignersTest, AttenuatorRefusalsKeepTheLastPad)
{
    Tpad w;
    const std::vector<double> before = ResistorValues(w.Circuit());
    // The refusals cover both ends of the attenuation range and a pad below its minimum loss. For
    // 200 to 50 ohms that loss is 20 log(sqrt(4) + sqrt(3)) = 11.44 dB.
    const struct
    {
        const char* Z2;
        const char* A;
        int row;
        const char* message;
    } cases[] = {
        {"50", "0", 1, "attenuation out of range"},
        {"50", "1000", 1, "attenuation out of range"},
        {"200", "3", 0,
         "pad not realisable: between 50R and 200R the attenuation must be above the minimum loss "
         "of 11.44dB"},
    };
    for (const auto& k : cases) {
        ScriptedMessageBoxes boxes{MsgResult::Ok};
        // Keeps the row change from calculating with the previous case's entries, so the click
        // gives the only box.
        w.ComboBox1->blockSignals(true);
        w.ComboBox1->setCurrentIndex(k.row);
        w.ComboBox1->blockSignals(false);
        w.Edit2->setText(k.Z2);
        w.Edit3->setText(k.A);
        QTest::mouseClick(w.OKbtn, Qt::LeftButton);
        EXPECT_EQ(boxes.Texts(), std::vector<std::string>{k.message});
        EXPECT_EQ(ResistorValues(w.Circuit()), before);
    }
    // The edits keep their rewritten texts.
    EXPECT_EQ(text(w.Edit3), "3dB");
    w.Edit3->setText("999.9");
    QTest::mouseClick(w.OKbtn, Qt::LeftButton);
    // 999.9 dB is just under the refused 1000 and still designs a pad.
    EXPECT_EQ(w.Circuit().numcomps, 4);
}

TEST_F(DesignersTest, FilterDefaultsCalculateOnShowAndPan)
{
    TFilt w;
    EXPECT_EQ(w.windowTitle(), "Filter");
    EXPECT_EQ(w.PaintBox1->size(), QSize(473, 177));
    EXPECT_EQ(w.Combobox1->itemText(1), "Chebyshev");
    EXPECT_EQ(w.ComboBox2->itemText(2), "Band Pass");
    EXPECT_EQ(w.ComboBox3->itemText(1), "Parallel");
    EXPECT_EQ(w.Circuit().numcomps, 0); // nothing until shown
    w.show();
    const TdesignCircuit& c = w.Circuit();
    ASSERT_EQ(c.numcomps, 4);
    EXPECT_EQ(c.comps[1].position, (TPoint{60, 50}));
    // The three-pole prototype values are 1, 2, 1: the coil is 50 / (2 pi 10 MHz) = 795.77 nH and
    // the capacitor 2 / (50 x 2 pi 10 MHz) = 636.62 pF.
    EXPECT_NEAR(c.comps[1].value[1].nom, 795.77e-9, 0.01e-9);
    EXPECT_EQ(c.comps[2].position, (TPoint{100, 100}));
    EXPECT_NEAR(c.comps[2].value[1].nom, 636.62e-12, 0.01e-12);
    EXPECT_EQ(c.P2.pos, (TPoint{200, 50}));
    EXPECT_FALSE(w.Edit3->isEnabled()); // ripple: Chebyshev only
    EXPECT_FALSE(w.Edit5->isEnabled()); // centre: band pass only
    EXPECT_EQ(text(w.Edit1), "10MHz");
    EXPECT_EQ(text(w.Edit4), "50R");
    EXPECT_TRUE(previewDrawn(w.PaintBox1));
    SaveScreenshot(&w, "Filter");

    // One scroll step pans the preview by 2 n pixels.
    // round(473 / 2 - 3 * 40): the half goes to the even 116.
    EXPECT_EQ(w.PreviewOffset(), 116);
    w.ScrollBar1->setValue(1);
    // With three poles one step is 6 pixels, from 116 to 110.
    EXPECT_EQ(w.PreviewOffset(), 110);
    w.ScrollBar1->setValue(0);
}

TEST_F(DesignersTest, FilterRewritesItsEditsAndClampsThePoleCount)
{
    TFilt w;
    w.show();
    const struct
    {
        const char* poles;
        const char* shown;
        int designed;
    } cases[] = {{"20", "15", 15}, {"0", "1", 1}, {"-3", "1", 1}, {"4.5", "4", 4}, {"abc", "1", 1}};
    // Counts are held between 1 and 15, a fraction is cut off rather than rounded, and a text that
    // is no number becomes 1.
    for (const auto& k : cases) {
        w.Edit2->setText(k.poles);
        QTest::mouseClick(w.BitBtn2, Qt::LeftButton);
        EXPECT_EQ(text(w.Edit2), k.shown) << k.poles;
        // Series inductors take 80 units each, the shunt capacitors none.
        EXPECT_EQ(w.Circuit().P2.pos.x, 20 + 80 * ((k.designed + 1) / 2) + 20) << k.poles;
    }
    // The value used is the one shown.
    w.Edit2->setText("3");
    TypeInto(w.Edit1, "3.14159MHz");
    // Return calculates as the button does.
    QTest::keyClick(w.Edit1, Qt::Key_Return);
    EXPECT_EQ(text(w.Edit1), "3.14MHz");
    // The coil is designed for the rounded 3.14 MHz. Using the typed 3.14159 MHz would miss by
    // over 1e-9 H, far outside the tolerance.
    EXPECT_NEAR(w.Circuit().comps[1].value[1].nom, 50 / (2 * 3.14159265358979 * 3.14e6), 1e-15);
}

TEST_F(DesignersTest, FilterFaultsLeaveThePreviewAndNoPaintCalculates)
{
    TFilt w;
    w.show();
    const double L = w.Circuit().comps[1].value[1].nom;
    {
        ScriptedMessageBoxes boxes{MsgResult::Ok};
        w.Edit1->setText("0");
        QTest::mouseClick(w.BitBtn2, Qt::LeftButton);
        EXPECT_EQ(boxes.Shown().size(), 1u);
        // The exact equality shows that the earlier circuit was kept, not calculated again.
        EXPECT_EQ(w.Circuit().comps[1].value[1].nom, L);
    }
    {
        ScriptedMessageBoxes boxes{MsgResult::Ok};
        w.Edit1->setText("10MHz");
        // The ripple edit is disabled for this type but still takes a text from code. It must be
        // bad before the list changes, because that change calculates at once.
        w.Edit3->setText("0");
        w.Combobox1->setCurrentIndex(1); // a list change calculates: 0 dB ripple
        EXPECT_EQ(boxes.Shown().size(), 1u);
        EXPECT_EQ(w.Circuit().comps[1].value[1].nom, L);
    }
    // A half-typed edit survives repaints.
    w.Edit3->setText("0.5");
    w.Edit4->setText("7");
    // repaint paints at once and update through the event loop, so both ways are covered. A
    // calculation during either would rewrite "7" with its unit.
    w.repaint();
    w.update();
    QApplication::processEvents();
    EXPECT_EQ(text(w.Edit4), "7");
}

} // namespace
