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

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

// Returns std::string, so results compare directly with literals and a failed expectation prints
// them readably.
std::string text(const QLabel* panel)
{
    return panel->text().toStdString();
}

// Sends a real press and release through Qt's event handling, so a disabled button stays
// unclicked, which calling its slot directly would hide.
void click(QPushButton* b)
{
    QTest::mouseClick(b, Qt::LeftButton);
}

// Every page of a notebook in the artifacts.
void savePages(QWidget* window, QTabWidget* notebook, const QString& name)
{
    for (int i = 0; i < notebook->count(); ++i) {
        notebook->setCurrentIndex(i);
        // A slash in a tab's text would read as a folder separator in the file name, so it becomes
        // a dash.
        SaveScreenshot(window, name + " - " + notebook->tabText(i).replace('/', '-'));
    }
    // Leaves the first page showing, so a test that goes on after the screenshots starts from a
    // known page.
    notebook->setCurrentIndex(0);
}

// The state is reset on both sides of each test, so the result does not depend on which tests ran
// before.
class CalculatorsTest : public ::testing::Test
{
protected:
    void SetUp() override { ResetEditorProgramState(); }
    void TearDown() override { ResetEditorProgramState(); }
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

    // The signal is emitted by hand because Qt sends activated only for a user's choice, even when
    // the same row is chosen again. Row 0 is already current, yet the edit goes from "1" to "1.0".
    w.ComboBox1->activated(0);
    EXPECT_EQ(w.Edit8->text(), "1.0");
    EXPECT_EQ(w.ComboBox1->currentText(), "Air Er=1");
    // A permittivity typed by hand no longer belongs to the chosen material, so the box must stop
    // naming one.
    TypeInto(w.Edit8, "2.2");
    EXPECT_EQ(w.ComboBox1->currentText(), "custom");
    // Both calls are needed: setCurrentIndex moves the selection without sending activated, and
    // emitting activated does not move the selection.
    w.ComboBox1->setCurrentIndex(13);
    w.ComboBox1->activated(13); // Rutile: recalculates
    EXPECT_EQ(w.Edit8->text(), "100.0");
    EXPECT_EQ(w.ComboBox1->currentText(), "Rutile Er=100");
    // A hundred times the 1.0416 pF of air is 104.16 pF. One decimal is kept and a trailing zero
    // dropped, which is why the same plates in air read "1pF".
    EXPECT_EQ(text(w.Panel3), "104.2pF");

    // Limits rewrite the text to the value used.
    w.Edit7->setText("0");
    // The click applies the limit: zero is raised to 1e-12 and no message box is expected, unlike
    // the entries that the line and coupler windows refuse.
    click(w.OKBtn);
    EXPECT_EQ(w.Edit7->text(), "1e-12");
}

TEST_F(CalculatorsTest, InductorPagesCalculateTogether)
{
    Tinduc w;
    EXPECT_EQ(w.windowTitle(), "Inductor");
    EXPECT_EQ(w.Componen->tabText(2), "Printed Short cct stub");
    EXPECT_TRUE(w.Panel1->text().isEmpty()); // nothing until the first calculation
    // One click fills the panels of all the pages, not just the one showing.
    click(w.OKBtn);
    EXPECT_EQ(text(w.Panel1), "19.8nH");
    EXPECT_EQ(text(w.Panel2), "47.7nH");
    // At 1 GHz the 10 mm stub gives 100 tan(pi / 8) = 41.4 ohms. Panel4 shows the same reactance
    // as an inductance: 41.4 / (2 pi 1 GHz) = 6.6 nH.
    EXPECT_EQ(text(w.Panel3), "+j41.4R");
    EXPECT_EQ(text(w.Panel4), "6.6nH");
    // At 1.6e8 m/s and 1 GHz a wave is 160 mm, so 50 mm lies past the quarter wave of 40 mm. The
    // reactance turns negative there, and the equivalent inductance with it.
    w.Edit7->setText("50");
    click(w.OKBtn);
    EXPECT_EQ(text(w.Panel3), "-j241.4R");
    EXPECT_EQ(text(w.Panel4), "-38.4nH");
    w.show();
    savePages(&w, w.Componen, "Inductor");
}

TEST_F(CalculatorsTest, InductorCalculatesWhenTheFocusEntersItsNotebook)
{
    Tinduc w;
    w.show();
    // Focus events reach a widget only in the active window; without this wait the setFocus calls
    // below could pass without effect.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    // The focus is first parked outside the notebook, so that the move to Edit1 counts as entering
    // it. The panel must still be empty: focusing the button alone calculates nothing.
    w.OKBtn->setFocus();
    QApplication::processEvents();
    EXPECT_TRUE(w.Panel1->text().isEmpty());
    w.Edit1->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(text(w.Panel1), "19.8nH");
    // Leaving a stub edit calculates as well.
    w.Componen->setCurrentIndex(2);
    // The page is brought forward first because a hidden edit cannot take the focus. Edit7 then
    // holds the focus while its text changes, so moving on to Edit8 is a real leaving of it.
    w.Edit7->setFocus();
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
    // The list entry names a range, 3.8 to 4.8, while the edit holds the single value the formulas
    // use.
    EXPECT_EQ(w.Edit4->text(), "4.7");
    EXPECT_EQ(w.ComboBox4->currentText(), "Air Ur=1");
    EXPECT_EQ(w.ComboBox4->count(), 6);
    w.show();
    // Nothing has been clicked: showing the window is enough to fill the panels.
    EXPECT_EQ(text(w.Panel1), "49.07R");
    // The microstrip wave runs partly in air, so its speed follows an effective permittivity of
    // about 3.47: 3e8 / sqrt(3.47) = 1.61e8 m/s. The stripline is wholly inside the dielectric and
    // uses 4.7 itself, which gives 1.38e8 m/s.
    EXPECT_EQ(text(w.Panel5), "1.61*10^8m/s");
    EXPECT_EQ(text(w.Panel2), "50.47R");
    EXPECT_EQ(text(w.Panel8), "1.38*10^8m/s");
    EXPECT_EQ(text(w.Panel3), "49.97R");
    EXPECT_EQ(text(w.Panel4), "0.3dB/m");
    EXPECT_EQ(text(w.Panel6), "3.00*10^8m/s");
    EXPECT_EQ(text(w.Panel9), "131.74R"); // two wires 1 mm apart, 0.6 mm thick
    savePages(&w, w.Transln, "Transmission Line");

    w.ComboBox5->activated(3); // PTFE around the twin
    EXPECT_EQ(w.Edit16->text(), "2.2");
    // The impedance falls with the root of the permittivity: 131.74 / sqrt(2.2) = 88.82.
    EXPECT_EQ(text(w.Panel9), "88.82R");
}

// A bad entry on one page of a window.
struct PageFault
{
    // The edits belong to the window under test, which must outlive this list. Some faults need
    // two entries at once, hence a vector.
    std::vector<std::pair<QLineEdit*, QString>> entries;
    // The whole text of the box, compared exactly.
    std::string message;
    QWidget* page;
    std::vector<QLabel*> panels; // the page's results
};

// Each bad entry in turn: calculating shows one box naming it, and "-" in its
// page's panels while the other pages keep their results; calculating again
// (and whatever else the window calculates on, done by again) brings no second
// box; the entries put back calculate the page again.
void checkPageFaults(QWidget* window, QTabWidget* notebook, QPushButton* calculate,
                     const std::vector<QLabel*>& allPanels, const std::vector<PageFault>& faults,
                     const std::function<void()>& again)
{
    for (const PageFault& f : faults) {
        // Taken afresh for each fault. The window must already have calculated, because these
        // texts are what every panel has to return to at the end of the round.
        std::map<QLabel*, QString> before;
        for (QLabel* p : allPanels)
            before[p] = p->text();
        // Filled in the order of f.entries, so that the same index puts each text back into its
        // own edit.
        std::vector<QString> old;
        for (const auto& [edit, text] : f.entries) {
            old.push_back(edit->text());
            edit->setText(text);
        }
        {
            // Answers the box with Ok. The scope ends right after the click, so the comparison
            // covers that one calculation, and comparing the whole vector checks the number of
            // boxes along with the text.
            ScriptedMessageBoxes boxes{MsgResult::Ok};
            click(calculate);
            EXPECT_EQ(boxes.Texts(), (std::vector<std::string>{f.message}));
        }
        for (QLabel* p : allPanels) {
            const bool own = std::find(f.panels.begin(), f.panels.end(), p) != f.panels.end();
            // A fault on one page must not blank the others, so a panel outside f.panels is held
            // to its earlier text.
            EXPECT_EQ(p->text(), own ? QString("-") : before[p])
                << f.message << ": " << p->objectName().toStdString();
        }
        // Brings the refused page forward so that the screenshot shows its dashes.
        notebook->setCurrentWidget(f.page);
        SaveScreenshot(window, window->windowTitle() + " - refused " +
                                   notebook->tabText(notebook->currentIndex()).replace('/', '-'));
        {
            // No box is scripted here, because the entries have not changed since the refusal.
            ScriptedMessageBoxes none;
            click(calculate);
            again();
            EXPECT_TRUE(none.Shown().empty()) << f.message;
        }
        for (std::size_t i = 0; i < f.entries.size(); ++i)
            f.entries[i].first->setText(old[i]);
        // The old entries must give exactly the old texts, which shows that the refusal left
        // nothing behind to spoil the next fault in the list.
        click(calculate);
        for (QLabel* p : allPanels)
            EXPECT_EQ(p->text(), before[p]) << f.message << ": " << p->objectName().toStdString();
    }
}

TEST_F(CalculatorsTest, TransmissionLinePageFaultsNameTheEntryOnce)
{
    TTxline w;
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    // The entries test both the limits and what lies past them. The microstrip thickness of 1.6
    // equals H, so equality is refused. The stripline's 2 exceeds a separation of 1.6, the cable
    // has its two diameters exchanged, and the twin's 0.5 is below its 0.6 mm wire.
    const std::vector<PageFault> faults = {
        {{{w.Edit2, "1.6"}},
         "Microstrip: the track thickness T must be less than the dielectric thickness H",
         w.Transln->widget(0),
         {w.Panel1, w.Panel5}},
        {{{w.Edit7, "0"}},
         "Stripline: the gnd plane separation S must be greater than 0",
         w.Transln->widget(1),
         {w.Panel2, w.Panel8}},
        {{{w.Edit6, "2"}},
         "Stripline: the track thickness T must be less than the gnd plane separation S",
         w.Transln->widget(1),
         {w.Panel2, w.Panel8}},
        {{{w.Edit9, "1"}, {w.Edit10, "2.3"}},
         "Co-axial cable: the conductor diameter d must be less than the shield diameter D",
         w.Transln->widget(2),
         {w.Panel3, w.Panel4, w.Panel6}},
        {{{w.Edit13, "0.5"}},
         "Flat-twin: the separation s must be at least the conductor diameter d",
         w.Transln->widget(3),
         {w.Panel9}},
    };
    // The window calculates on every activation, on leaving a microstrip edit
    // and on Calculate: none of them raises the page's box again.
    checkPageFaults(&w, w.Transln, w.OKBtn,
                    {w.Panel1, w.Panel5, w.Panel2, w.Panel8, w.Panel3, w.Panel4, w.Panel6, w.Panel9}, faults,
                    [&] {
                        // The microstrip page has to be showing before its edits can take the
                        // focus; going from Edit1 to Edit3 then leaves one of them.
                        w.Transln->setCurrentIndex(0);
                        w.Edit1->setFocus();
                        w.Edit3->setFocus();
                        QApplication::processEvents();
                        w.FormActivate();
                        // Taking the activation away and giving it back produces real activation
                        // events, in addition to the direct FormActivate call above.
                        QApplication::setActiveWindow(nullptr);
                        QApplication::setActiveWindow(&w);
                        QApplication::processEvents();
                        click(w.OKBtn);
                    });

    // Another bad entry on the page is calculated, and refused, again.
    w.Edit10->setText("3");
    {
        // The shield is back at 2.3, so a conductor of 3 is too thick, and so is the 2.4 that
        // follows. Each gets its own box although the fault is of the same kind: unchanged entries
        // silence a repeat, not a fault already reported.
        ScriptedMessageBoxes boxes{MsgResult::Ok};
        click(w.OKBtn);
        EXPECT_EQ(boxes.Shown().size(), 1u);
    }
    w.Edit10->setText("2.4");
    {
        ScriptedMessageBoxes boxes{MsgResult::Ok};
        click(w.OKBtn);
        EXPECT_EQ(boxes.Shown().size(), 1u);
    }
    EXPECT_EQ(text(w.Panel3), "-");
    EXPECT_EQ(text(w.Panel1), "49.07R");
}

TEST_F(CalculatorsTest, CouplerPagesAtCreation)
{
    Tcplr w;
    EXPECT_EQ(w.windowTitle(), "Directional Coupler");
    // This window has its results from its constructor; it is neither shown nor clicked before the
    // panels are read.
    EXPECT_EQ(text(w.Panel9), "-20.1dB");
    EXPECT_EQ(text(w.Panel10), "49.9R");
    EXPECT_EQ(text(w.Panel11), "-53.4dB");
    EXPECT_EQ(text(w.Panel12), "18.1R");
    EXPECT_EQ(text(w.Panel1), "-20.0dB");
    EXPECT_EQ(text(w.Panel5), "-16.1dB");
    EXPECT_EQ(text(w.Panel6), "-16.1dB");
    // Both parts have a reactance of Zo at 1 GHz: 50 / (2 pi 1e9) = 7.96 nH and 1 / (2 pi 1e9 x
    // 50) = 3.18 pF.
    EXPECT_EQ(text(w.Panel7), "7.96nH");
    EXPECT_EQ(text(w.Panel8), "3.18pF");
    w.show();
    savePages(&w, w.tabbednoteboox1, "Directional Coupler");

    // The lumped coupler's capacitor stops at a reactance of Zo / 0.18.
    w.Edit11->setText("1");
    click(w.OKBtn);
    // The edit is rewritten to the limit, 0.18 / (2 pi 1e9 x 50) = 0.573 pF, and the coupling
    // becomes 20 log 0.18 = -14.9 dB.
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
    w.Edit5->setText("100");
    w.Edit6->setFocus();
    QApplication::processEvents();
    // The result rises by 6 dB from the -16.1 dB at creation, as it does when the product 2 pi f C
    // Zo doubles.
    EXPECT_EQ(text(w.Panel5), "-10.1dB");
    w.tabbednoteboox1->setCurrentIndex(4);
    w.Edit2->setFocus();
    w.Edit2->setText("2");
    w.Edit1->setFocus();
    QApplication::processEvents();
    // A turns ratio of 1 to 2 couples at 20 log(1 / 2) = -6.0 dB.
    EXPECT_EQ(text(w.Panel1), "-6.0dB");
}

TEST_F(CalculatorsTest, CouplerPageFaultsNameTheEntryOnce)
{
    Tcplr w;
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    // The transformer's 5 to 1 would couple at +14 dB. The stripline's coupling is a logarithm of
    // the difference of two mode impedances, which vanishes as the lines move apart. The
    // microstrip's thickness of 1 equals its dielectric, so equality is refused here too.
    const std::vector<PageFault> faults = {
        // 10 pF has 15.9 ohms at 1 GHz: the drawn circuit couples at -3.7 dB, not +9.9 dB.
        {{{w.Edit6, "10"}},
         "lambda/4: the coupling cap C1 must be at most 3.18pF at this frequency and Zo: a larger one gives "
         "a "
         "coupling above 0 dB",
         w.tabbednoteboox1->widget(3),
         {w.Panel5}},
        {{{w.Edit1, "5"}, {w.Edit2, "1"}},
         "Transformer: the primary turns n1 must not be more than the secondary turns n2: more give a "
         "coupling "
         "above 0 dB",
         w.tabbednoteboox1->widget(4),
         {w.Panel1}},
        {{{w.Edit19, "50"}},
         "Stripline: the line spacing is too wide: the coupling is too weak to compute",
         w.tabbednoteboox1->widget(1),
         {w.Panel11, w.Panel12}},
        {{{w.Edit13, "1"}},
         "Microstrip: the line thickness must be less than the dielectric thickness",
         w.tabbednoteboox1->widget(0),
         {w.Panel9, w.Panel10}},
    };
    // The window calculates on leaving the edits of its last two pages as well.
    checkPageFaults(
        &w, w.tabbednoteboox1, w.OKBtn,
        {w.Panel9, w.Panel10, w.Panel11, w.Panel12, w.Panel6, w.Panel7, w.Panel8, w.Panel5, w.Panel1}, faults,
        [&] {
            // Each page is selected before its edits are used, since hidden edits take no focus.
            // Every pair of setFocus calls then leaves one edit with its entry unchanged.
            w.tabbednoteboox1->setCurrentIndex(3);
            w.Edit5->setFocus();
            w.Edit7->setFocus();
            w.tabbednoteboox1->setCurrentIndex(4);
            w.Edit1->setFocus();
            w.Edit2->setFocus();
            QApplication::processEvents();
        });
    // A capacitor of reactance Zo couples at 0 dB: 1 / (2 pi 1 GHz 50 ohms) is 3.1831 pF.
    w.Edit6->setText("3.18309886183791");
    click(w.OKBtn);
    // The limit itself is allowed: exactly 0 dB is calculated, and only a larger capacitor is
    // refused.
    EXPECT_EQ(text(w.Panel5), "0.0dB");
}

TEST_F(CalculatorsTest, StubPageRefusesAQuarterWave)
{
    Tinduc w;
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    // This window's panels are empty until the first calculation. Without this click the helper
    // would record empty texts and then expect them back after a calculation.
    click(w.OKBtn);
    // A quarter wave at 1 GHz and 1.6e8 m/s is 40 mm: an open circuit.
    const std::vector<PageFault> faults = {
        {{{w.Edit7, "40"}},
         "Printed Short cct stub: the length L is an odd number of quarter wavelengths at this frequency: "
         "the "
         "stub's reactance is infinite",
         w.Componen->widget(2),
         {w.Panel3, w.Panel4}},
    };
    checkPageFaults(&w, w.Componen, w.OKBtn, {w.Panel1, w.Panel2, w.Panel3, w.Panel4}, faults, [&] {
        w.Componen->setCurrentIndex(2);
        w.Edit7->setFocus();
        w.Edit8->setFocus();
        w.OKBtn->setFocus();
        w.Edit1->setFocus();
        QApplication::processEvents();
    });
    // Half a wave is a short circuit, to the last digit.
    w.Edit7->setText("80");
    click(w.OKBtn);
    // In doubles tan(pi) is about -1.2e-16 rather than 0, so the texts must show neither that
    // residue nor its minus sign.
    EXPECT_EQ(text(w.Panel3), "+j0R");
    EXPECT_EQ(text(w.Panel4), "0H");
}

TEST_F(CalculatorsTest, SplitterPages)
{
    Tsplit w;
    EXPECT_EQ(w.windowTitle(), "Splitter");
    EXPECT_TRUE(w.Panel7->text().isEmpty());
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    // As in the inductor window, the focus starts outside the notebook so that the next move
    // enters it.
    w.OKBtn->setFocus();
    w.Edit5->setFocus(); // the focus enters the notebook
    QApplication::processEvents();
    // For 50 ohms at 900 MHz the coil has a reactance of 50 sqrt(2) = 70.7 ohms, which is 12.5 nH.
    // The 2.5 pF capacitor has the same reactance, and the 5 pF one is twice as large.
    EXPECT_EQ(text(w.Panel6), "12.5nH");
    EXPECT_EQ(text(w.Panel5), "2.5pF");
    EXPECT_EQ(text(w.Panel8), "5pF");
    EXPECT_EQ(text(w.Panel4), "100R");
    // The resistive splitter's value is a third of the line impedance: 50 / 3 = 16.7.
    EXPECT_EQ(text(w.Panel7), "16.7R");
    savePages(&w, w.spltr, "Splitter");
}

} // namespace
