// The capacitor, inductor, line, coupler and splitter windows driven through
// their controls; the texts are those of the formulas' hand values.
#include "core/Environment.h"
#include "design/widgets/Capacit.h"
#include "design/widgets/Coupler.h"
#include "design/widgets/Induct.h"
#include "design/widgets/Splitter.h"
#include "design/widgets/Transln.h"
#include "platform/MessageBox.h"
#include "tests/support/ProgramState.h"
#include "tests/support/Screenshot.h"
#include "tests/support/Typing.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::string text(const QLabel* panel)
{
    return panel->text().toStdString();
}

void click(QPushButton* b)
{
    QTest::mouseClick(b, Qt::LeftButton);
}

// Every page of a notebook in the artifacts.
void savePages(QWidget* window, QTabWidget* notebook, const QString& name)
{
    // Each page is brought to the front before its picture, as a notebook shows one page at a
    // time. The first page is in front again afterwards, whichever one the caller had open.
    for (int i = 0; i < notebook->count(); ++i) {
        notebook->setCurrentIndex(i);
        // The tab title becomes part of a file name, where a slash would separate folders.
        SaveScreenshot(window, name + " - " + notebook->tabText(i).replace('/', '-'));
    }
    notebook->setCurrentIndex(0);
}

// The program state is reset on both sides of each test, so that nothing a calculator leaves
// behind reaches the next test or depends on the order in which they run.
class CalculatorsTest : public ::testing::Test
{
protected:
    void SetUp() override { ResetProgramState(); }
    void TearDown() override { ResetProgramState(); }
};

TEST_F(CalculatorsTest, CapacitorAndItsMaterialBox)
{
    TCapac w;
    EXPECT_EQ(w.windowTitle(), "Capacitor");
    EXPECT_EQ(text(w.Panel3), "1pF"); // 1.0416 pF, calculated at creation
    EXPECT_EQ(w.Edit8->text(), "1");
    ASSERT_EQ(w.ComboBox1->count(), 18);
    EXPECT_EQ(w.ComboBox1->currentText(), "Air Er=1");
    w.show();
    SaveScreenshot(&w, "Capacitor");

    // The signal is sent by itself, as a pick of the entry already shown would send it. The edit
    // going from "1" to "1.0" tells that the handler wrote the material's figure.
    w.ComboBox1->activated(0);
    EXPECT_EQ(w.Edit8->text(), "1.0");
    EXPECT_EQ(w.ComboBox1->currentText(), "Air Er=1");
    TypeInto(w.Edit8, "2.2");
    EXPECT_EQ(w.ComboBox1->currentText(), "custom");
    // QComboBox emits activated() only for a user's pick, not for setCurrentIndex(), so both steps
    // are needed. The result is 100 times that of air: 1.0416 pF becomes 104.16 pF, shown as
    // 104.2pF.
    w.ComboBox1->setCurrentIndex(13);
    w.ComboBox1->activated(13); // Rutile: recalculates
    EXPECT_EQ(w.Edit8->text(), "100.0");
    EXPECT_EQ(w.ComboBox1->currentText(), "Rutile Er=100");
    EXPECT_EQ(text(w.Panel3), "104.2pF");

    // Limits rewrite the text to the value used.
    w.Edit7->setText("0");
    click(w.OKBtn);
    EXPECT_EQ(w.Edit7->text(), "1e-12");
}

TEST_F(CalculatorsTest, InductorPagesCalculateTogether)
{
    Tinduc w;
    EXPECT_EQ(w.windowTitle(), "Inductor");
    EXPECT_EQ(w.Componen->tabText(2), "Printed Short cct stub");
    EXPECT_TRUE(w.Panel1->text().isEmpty()); // nothing until the first calculation
    // One click fills the panels of all the pages, not only those of the page in front.
    click(w.OKBtn);
    EXPECT_EQ(text(w.Panel1), "19.8nH");
    EXPECT_EQ(text(w.Panel2), "47.7nH");
    EXPECT_EQ(text(w.Panel3), "+j41.4R");
    EXPECT_EQ(text(w.Panel4), "6.6nH");
    w.Edit7->setText("50");
    click(w.OKBtn);
    // The figures fit 100 * tan(22.5 deg) = 41.4 and 100 * tan(112.5 deg) = -241.4: a shorted stub
    // longer than a quarter wave turns capacitive. Panel4 is the same reactance as an inductance
    // at 1 GHz, -241.4 / 6.283e9 = -38.4 nH, hence its negative sign.
    EXPECT_EQ(text(w.Panel3), "-j241.4R");
    EXPECT_EQ(text(w.Panel4), "-38.4nH");
    w.show();
    savePages(&w, w.Componen, "Inductor");
}

TEST_F(CalculatorsTest, InductorCalculatesWhenTheFocusEntersItsNotebook)
{
    Tinduc w;
    w.show();
    // Qt delivers focus changes only within the active window, so without this wait the steps
    // below could pass unnoticed.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    // The focus is first put on a control outside the notebook. The move to Edit1 is then an entry
    // into it, and the empty panel shows that the button's focus alone calculates nothing.
    w.OKBtn->setFocus();
    QApplication::processEvents();
    EXPECT_TRUE(w.Panel1->text().isEmpty());
    w.Edit1->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(text(w.Panel1), "19.8nH");
    // Leaving a stub edit calculates as well.
    w.Componen->setCurrentIndex(2);
    w.Edit7->setFocus();
    // The text changes after the focus has arrived, so the new reactance can only come from a
    // calculation made when the focus goes on to Edit8.
    w.Edit7->setText("50");
    w.Edit8->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(text(w.Panel3), "-j241.4R");
}

TEST_F(CalculatorsTest, TransmissionLinePagesOnActivation)
{
    TTxline w;
    EXPECT_EQ(w.windowTitle(), "Transmission Line");
    EXPECT_EQ(w.ComboBox2->currentText(), "G10 FibreGlass Er=3.8~4.8");
    EXPECT_EQ(w.Edit4->text(), "4.7");
    EXPECT_EQ(w.ComboBox4->currentText(), "Air Ur=1");
    EXPECT_EQ(w.ComboBox4->count(), 6);
    w.show();
    // The panels are read right after show(), without a click on the button.
    EXPECT_EQ(text(w.Panel1), "49.07R");
    EXPECT_EQ(text(w.Panel5), "1.61*10^8m/s");
    EXPECT_EQ(text(w.Panel2), "50.47R");
    // This fits the speed of light over the root of the 4.7 checked above: 3e8 / 2.168 = 1.38e8
    // m/s.
    EXPECT_EQ(text(w.Panel8), "1.38*10^8m/s");
    EXPECT_EQ(text(w.Panel3), "49.97R");
    EXPECT_EQ(text(w.Panel4), "0.3dB/m");
    EXPECT_EQ(text(w.Panel6), "3.00*10^8m/s");
    // The value is 119.92 * acosh(1 / 0.6) = 131.74 ohm.
    EXPECT_EQ(text(w.Panel9), "131.74R"); // two wires 1 mm apart, 0.6 mm thick
    savePages(&w, w.Transln, "Transmission Line");

    // The pick recalculates without a click: 131.74 / sqrt(2.2) = 88.82 ohm.
    w.ComboBox5->activated(3); // PTFE around the twin
    EXPECT_EQ(w.Edit16->text(), "2.2");
    EXPECT_EQ(text(w.Panel9), "88.82R");
}

TEST_F(CalculatorsTest, TransmissionLineFaultEndsOnlyItsPageAndComesOnce)
{
    TTxline w;
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    const std::string stripline = text(w.Panel2);
    w.Edit7->setText("0"); // a stripline between planes 0 mm apart
    // A second page gets a new entry, so that a changed Panel1 proves its calculation ran in spite
    // of the stripline's fault.
    w.Edit1->setText("1.5");
    {
        ScriptedMessageBoxes boxes{MsgResult::Ok};
        click(w.OKBtn);
        EXPECT_EQ(boxes.Shown().size(), 1u);
    }
    EXPECT_EQ(text(w.Panel2), stripline);
    EXPECT_NE(text(w.Panel1), "49.07R"); // the later pages still calculate
    // The activation that closing the box brings runs nothing again.
    w.FormActivate();
    QApplication::setActiveWindow(nullptr);
    QApplication::setActiveWindow(&w);
    QApplication::processEvents();
    // Overlapping twin wires are a fault too.
    w.Edit7->setText("1.6");
    // Wires 0.6 mm thick with centres 0.5 mm apart give a ratio of 0.83, and acosh has no real
    // value below 1.
    w.Edit13->setText("0.5");
    ScriptedMessageBoxes boxes{MsgResult::Ok};
    w.FormActivate();
    EXPECT_EQ(boxes.Shown().size(), 1u);
    // The faulting page keeps the text of its last good calculation.
    EXPECT_EQ(text(w.Panel9), "131.74R");
}

TEST_F(CalculatorsTest, CouplerPagesAtCreation)
{
    Tcplr w;
    EXPECT_EQ(w.windowTitle(), "Directional Coupler");
    EXPECT_EQ(text(w.Panel9), "-20.1dB");
    EXPECT_EQ(text(w.Panel10), "49.9R");
    EXPECT_EQ(text(w.Panel11), "-53.4dB");
    EXPECT_EQ(text(w.Panel12), "18.1R");
    EXPECT_EQ(text(w.Panel1), "-20.0dB");
    EXPECT_EQ(text(w.Panel5), "-16.1dB");
    EXPECT_EQ(text(w.Panel6), "-16.1dB");
    // Both parts have a reactance of 50 ohm at 1 GHz: 50 / 6.283e9 = 7.96 nH and 1 / (6.283e9 *
    // 50) = 3.18 pF.
    EXPECT_EQ(text(w.Panel7), "7.96nH");
    EXPECT_EQ(text(w.Panel8), "3.18pF");
    w.show();
    savePages(&w, w.tabbednoteboox1, "Directional Coupler");

    // The lumped coupler's capacitor stops at a reactance of Zo / 0.18.
    w.Edit11->setText("1");
    click(w.OKBtn);
    // At 1 GHz and 50 ohm the limit is 0.18 / (6.283e9 * 50) = 0.57296 pF, so the 1 that was typed
    // is replaced. The coupling then becomes 20 * log10(0.18) = -14.9 dB.
    EXPECT_NEAR(w.Edit11->text().toDouble(), 0.57296, 0.000005);
    EXPECT_EQ(text(w.Panel6), "-14.9dB");
}

TEST_F(CalculatorsTest, CouplerCalculatesOnLeavingItsLastTwoPages)
{
    Tcplr w;
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    w.tabbednoteboox1->setCurrentIndex(3);
    w.Edit5->setFocus();
    // Typed while the edit has the focus, so that moving on to Edit6 is what calculates; the
    // button is not used in this test.
    w.Edit5->setText("100");
    w.Edit6->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(text(w.Panel5), "-10.1dB");
    w.tabbednoteboox1->setCurrentIndex(4);
    w.Edit2->setFocus();
    w.Edit2->setText("2");
    w.Edit1->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(text(w.Panel1), "-6.0dB");
}

TEST_F(CalculatorsTest, SplitterPages)
{
    Tsplit w;
    EXPECT_EQ(w.windowTitle(), "Splitter");
    EXPECT_TRUE(w.Panel7->text().isEmpty());
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    w.OKBtn->setFocus();
    w.Edit5->setFocus(); // the focus enters the notebook
    QApplication::processEvents();
    // The figures fit a 50 ohm system: sqrt(12.5 nH / 2.5 pF) = 70.7 ohm, which is 50 * sqrt(2), 5
    // pF is two of the 2.5 pF in parallel, 100 ohm is 2 * 50 and 16.7 ohm is 50 / 3.
    EXPECT_EQ(text(w.Panel6), "12.5nH");
    EXPECT_EQ(text(w.Panel5), "2.5pF");
    EXPECT_EQ(text(w.Panel8), "5pF");
    EXPECT_EQ(text(w.Panel4), "100R");
    EXPECT_EQ(text(w.Panel7), "16.7R");
    savePages(&w, w.spltr, "Splitter");
}

} // namespace
