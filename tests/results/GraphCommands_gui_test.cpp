// Commands of the results window on the example filter: chart and sweep
// kinds, the in-place edits, display types, parameters, the result file, the
// bitmap and the keys.
#include "core/widgets/RealEdit.h"
#include "platform/FileDialogs.h"
#include "platform/MessageBox.h"
#include "results/RememberedLimits.h"
#include "tests/support/ResultsWindowFixture.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolButton>

namespace {

class GraphCommandsTest : public ResultsWindowFixture
{
protected:
    // A display type picked from the combo as the user picks it.
    void PickType(QComboBox* combo, const QString& text)
    {
        const int index = combo->findText(text);
        ASSERT_GE(index, 0);
        // Setting the index from code does not send activated, which Qt reserves for a choice made
        // by the user. The signal is therefore emitted by hand, after the index is in place.
        combo->setCurrentIndex(index);
        emit combo->activated(index);
    }

    void TypeInto(TRealEdit* edit, const QString& text)
    {
        edit->setFocus();
        // The edits hold formatted text such as "-80dB" or "501 points"; selecting it makes the
        // typed keys replace it rather than add to it. Return then commits the value.
        edit->selectAll();
        QTest::keyClicks(edit, text);
        QTest::keyClick(edit, Qt::Key_Return);
    }

    // Looks the action up by object name and gives null when there is none, which the menu test
    // checks for each name it lists.
    QAction* Action(const char* name) { return w.findChild<QAction*>(name); }
};

// Returns the captions in menu bar order with their "&" mnemonics, as std::string so that gtest
// prints them readably when a comparison fails.
std::vector<std::string> MenuTitles(QMenuBar* bar)
{
    std::vector<std::string> titles;
    for (QAction* a : bar->actions())
        titles.push_back(a->text().toStdString());
    return titles;
}

} // namespace

TEST_F(GraphCommandsTest, MenusAndButtonsAsTheWindowOffersThem)
{
    // The whole list is compared at once, so an added, missing or moved menu fails as well as a
    // changed caption.
    EXPECT_EQ(MenuTitles(w.menuBar()),
              (std::vector<std::string>{"&File", "&Graph Type", "Graph Limit &Setup", "&Tolerances", "Too&ls",
                                        "&Options", "&Help"}));
    struct Item
    {
        const char* name;
        const char* caption;
        bool enabled;
    };
    for (const Item& i :
         {Item{"SaveResultsasSparameterfile1", "&Save results as S parameter file", true},
          Item{"Print2", "&Print", true}, Item{"SavegraphasBitmap1", "Save graph as &Bitmap", true},
          Item{"Squaregrid1", "&Square grid", true}, Item{"SmithZY1", "Smith Z/Y", true},
          Item{"Logfreqsweep1", "Lo&g freq sweep", true}, Item{"Trace12", "Trace &1 Limits", true},
          Item{"Trace22", "Trace &2 Limits", true}, Item{"MonteCarlo1", "&Tolerance Multi-Sweep", true},
          Item{"AutoMatch1", "&Auto Match", true}, Item{"GraphPreferences1", "Graph Preferences", true},
          Item{"GettingStarted1", "&Getting Started", true}, Item{"About1", "&About Tarvo99", true}}) {
        QAction* a = Action(i.name);
        // Fatal, because the lines below dereference the action; the name in the message tells
        // which row was missing.
        ASSERT_NE(a, nullptr) << i.name;
        EXPECT_EQ(a->text().toStdString(), i.caption);
        EXPECT_EQ(a->isEnabled(), i.enabled) << i.name;
    }
    // "Trace 2 Limits" sits under the limits menu, "Graph Preferences" alone under "Options".
    EXPECT_EQ(w.GraphLimitSetup->actions().size(), 3);
    EXPECT_EQ(w.GraphLimitSetup->actions().last(), w.Trace22);
    // Index 5 counts from zero in the title list above: "&File" is 0 and "&Options" is 5.
    QMenu* options = w.menuBar()->actions().at(5)->menu();
    ASSERT_EQ(options->actions().size(), 1);
    EXPECT_EQ(options->actions().first()->text(), "Graph Preferences");

    struct Button
    {
        QToolButton* button;
        const char* hint;
    };
    // The hints are compared as text because these buttons are told apart by their tooltips here,
    // not by a caption.
    for (const Button& b :
         {Button{w.sqrgridbtn, "Square grid"}, Button{w.smithzbtn, "Smith chart (Z)"},
          Button{w.ListBtn, "Data List"}, Button{w.LowLimBtn, "Lower Tolerance Limits"},
          Button{w.NominalBtn, "Nominal Values"}, Button{w.HighLimBtn, "Upper Tolerance Limits"},
          Button{w.RandomBtn, "Random Values Between Tolerance Limits"},
          Button{w.MonteCarloBtn, "Tolerance Multi-Sweep"}, Button{w.ToolButton4, "Stability Circles"},
          Button{w.SpeedButton1, "Auto Match"}, Button{w.ToolButton1, "Save results as S parameter file"},
          Button{w.ToolButton2, "Print"}})
        EXPECT_EQ(b.button->toolTip().toStdString(), b.hint);
    EXPECT_TRUE(w.SpeedButton1->isEnabled());
    EXPECT_TRUE(w.ToolButton2->isEnabled());
    for (TRealEdit* e : {w.RealEdit1, w.RealEdit5, w.RealEdit7})
        EXPECT_FALSE(e->isReadOnly());
    EXPECT_TRUE(w.ComboBox1->isEnabled());
}

TEST_F(GraphCommandsTest, ChartSweepAndToleranceButtonsShowTheirChoice)
{
    ShowActive();
    struct Case
    {
        QToolButton* button;
        int plotformat;
        // Expected state of the "Trace 2 Limits" action: enabled on the rectangular plot and
        // disabled on the other three kinds tried here.
        bool trace2;
    };
    // The rectangular plot comes last, so its click is a real change that must enable the trace 2
    // limits again.
    for (const Case& c : {Case{w.smithzbtn, pfSmithImpedance, false}, Case{w.polarbtn, pfPolar, false},
                          Case{w.ListBtn, pfTable, false}, Case{w.sqrgridbtn, pfRectangular, true}}) {
        // Cleared for each case, so the check after the click means exactly one run per click.
        runs = 0;
        QTest::mouseClick(c.button, Qt::LeftButton);
        EXPECT_EQ(runs, 1);
        EXPECT_EQ(TheSchema.plotformat, c.plotformat);
        // The choice is held twice, in the schema and in GraphKind, and the two must agree after a
        // click.
        EXPECT_EQ(GraphKind, c.plotformat);
        // Goes through the whole group, so a button left down from the previous case is caught
        // too.
        for (QToolButton* b : {w.sqrgridbtn, w.smithzbtn, w.polarbtn, w.ListBtn})
            EXPECT_EQ(b->isChecked(), b == c.button) << c.plotformat;
        EXPECT_EQ(w.StringGrid1->isVisible(), c.plotformat == pfTable);
        EXPECT_EQ(w.Trace22->isEnabled(), c.trace2) << c.plotformat;
    }
    // Smith Y and Z/Y have no button of their own: the repaint releases them all.
    Action("SmithY1")->trigger();
    // Reached through the menu action, which must set the same state as a button would.
    EXPECT_EQ(GraphKind, pfSmithAdmittance);
    for (QToolButton* b : {w.sqrgridbtn, w.smithzbtn, w.polarbtn, w.ListBtn})
        EXPECT_FALSE(b->isChecked());
    // Back to the rectangular plot before the sweep buttons are tried.
    Action("Squaregrid1")->trigger();

    QTest::mouseClick(w.linbtn, Qt::LeftButton);
    EXPECT_EQ(TheSchema.Xax.freqmode, fmLinear);
    EXPECT_TRUE(w.linbtn->isChecked());
    EXPECT_FALSE(w.logbtn->isChecked());
    QTest::mouseClick(w.logbtn, Qt::LeftButton);
    EXPECT_EQ(TheSchema.Xax.freqmode, fmLogarithmic);
    EXPECT_EQ(SweepKind, fmLogarithmic);
    EXPECT_TRUE(w.logbtn->isChecked());

    // Nominal is last, which leaves both tolerance modes at nominal for the circles part below.
    const std::pair<QToolButton*, int> modes[] = {{w.LowLimBtn, TolModeLower},
                                                  {w.HighLimBtn, TolModeUpper},
                                                  {w.RandomBtn, TolModeRandom},
                                                  {w.NominalBtn, TolModeNominal}};
    for (auto [button, mode] : modes) {
        QTest::mouseClick(button, Qt::LeftButton);
        EXPECT_EQ(ToleranceMode, mode);
        // One click sets both modes; neither may keep the value of the previous turn.
        EXPECT_EQ(SecondToleranceMode, mode);
        // The multi-sweep button is not clicked in this test but belongs to the group, so it must
        // stay up for each of the four modes.
        for (QToolButton* b : {w.LowLimBtn, w.NominalBtn, w.HighLimBtn, w.RandomBtn, w.MonteCarloBtn})
            EXPECT_EQ(b->isChecked(), b == button) << mode;
    }

    // Stability circles: on the Smith chart the legend shows; off hides it again.
    Action("SmithZ1")->trigger();
    // The same button switches on and off: the first click turns the flag, the button state and
    // the legend on, the second turns the three off.
    QTest::mouseClick(w.ToolButton4, Qt::LeftButton);
    EXPECT_TRUE(CirclesOn);
    EXPECT_TRUE(w.ToolButton4->isChecked());
    EXPECT_TRUE(w.Label15->isVisible());
    QTest::mouseClick(w.ToolButton4, Qt::LeftButton);
    EXPECT_FALSE(CirclesOn);
    EXPECT_FALSE(w.ToolButton4->isChecked());
    EXPECT_FALSE(w.Label15->isVisible());
}

TEST_F(GraphCommandsTest, DisplayTypesRememberTheirLimits)
{
    ShowActive();
    // The axis takes its minimum first, while mmLin on the next line takes its maximum first. The
    // checks below confirm it: -80 and 10 come back as min and max, 1 and 0 as max and min.
    TheSchema.Y1ax = {-80, 10, 2, 0};
    TheSchema.mmLin = {1, 0};
    // The limits above were written straight into the schema; this makes the window take them up
    // before a type is picked.
    w.SqrgridClick();

    // dB -> linear -> dB brings the dB limits back.
    PickType(w.ComboBox1, "Linear V");
    EXPECT_EQ(TheSchema.Y1ax.tracetype, ttLinear);
    EXPECT_EQ(TheSchema.Y1ax.max, 1);
    EXPECT_EQ(TheSchema.Y1ax.min, 0);
    // RealEdit2 shows the maximum of trace 1 and RealEdit1 its minimum, with the unit of the
    // display type appended.
    EXPECT_EQ(w.RealEdit2->text(), "1");
    PickType(w.ComboBox1, "20Log(V)");
    EXPECT_EQ(TheSchema.Y1ax.max, 10);
    EXPECT_EQ(TheSchema.Y1ax.min, -80);
    EXPECT_EQ(w.RealEdit1->text(), "-80dB");

    // The two dB types share one pair: limits typed on one show on the other.
    TypeInto(w.RealEdit1, "-60");
    EXPECT_EQ(TheSchema.Y1ax.min, -60);
    // For the dB types a typed limit reaches the remembered pair at once, unlike the group delay
    // limits further down.
    EXPECT_EQ(TheSchema.mmdB.min, -60);
    PickType(w.ComboBox1, "10Log(P)");
    EXPECT_EQ(TheSchema.Y1ax.tracetype, ttPowerDb);
    EXPECT_EQ(TheSchema.Y1ax.min, -60);

    // Limits typed on group delay reach its pair only when the type changes.
    TheSchema.Y1ax.measwhat = mwS21;
    // The trace was put on S21 first, because picking group delay for a reflection would change
    // the parameter, as shown for trace 2 below.
    PickType(w.ComboBox1, "GrpDelay");
    EXPECT_EQ(TheSchema.Y1ax.tracetype, ttGroupDelay);
    // This is the remembered group delay maximum of 1e-6, loaded on the change of type.
    EXPECT_EQ(w.RealEdit2->text(), "1us");
    TypeInto(w.RealEdit2, "50n");
    EXPECT_EQ(TheSchema.Y1ax.max, 50e-9);
    // The axis already has 50e-9, but the remembered pair still has 1e-6, and the dB pair must not
    // pick up the new value either.
    EXPECT_EQ(TheSchema.mmGrpDelay.max, 1e-6);
    EXPECT_EQ(TheSchema.mmdB.max, 10);
    // Leaving group delay stores the axis limits in its pair before the phase limits are loaded.
    // In the other order the typed 50e-9 would be lost to 180.
    PickType(w.ComboBox1, "Phase");
    EXPECT_EQ(TheSchema.mmGrpDelay.max, 50e-9);
    EXPECT_EQ(TheSchema.Y1ax.max, 180);
    EXPECT_EQ(w.RealEdit2->text(), "180deg");

    // Group delay of a reflection moves the trace to S21.
    TheSchema.Y2ax.measwhat = mwS11;
    // Brings the radios in line with the parameter just written into the schema, so the move to
    // S21 can be seen on them.
    w.Repaint();
    runs = 0;
    PickType(w.ComboBox2, "GrpDelay");
    EXPECT_EQ(TheSchema.Y2ax.tracetype, ttGroupDelay);
    EXPECT_EQ(TheSchema.Y2ax.measwhat, mwS21);
    EXPECT_TRUE(w.RadioButton6->isChecked());
    EXPECT_EQ(runs, 1);
    // Focus goes back to the scroll bar after a pick, so the keys act on the cursor and not on the
    // combo.
    EXPECT_EQ(w.focusWidget(), w.ScrollBar1);

    // Opening the limits menu stores and reloads trace 1's pair and re-runs.
    runs = 0;
    // Emitting the signal runs the connected code without opening a popup that would have to be
    // closed again.
    emit w.GraphLimitSetup->aboutToShow();
    EXPECT_EQ(runs, 1);
    // The limits are stored before they are reloaded, so the round trip leaves the phase maximum
    // as it was.
    EXPECT_EQ(TheSchema.Y1ax.max, 180);
}

TEST_F(GraphCommandsTest, ParameterRadiosChooseTheChart)
{
    ShowActive();
    TheSchema.polarmeaswhat = mwS11;
    w.SmithZ1Click();
    // The parameter picks the chart here: the transmission S21 turns a Smith chart into a polar
    // one.
    QTest::mouseClick(w.RadioButton2, Qt::LeftButton);
    EXPECT_EQ(TheSchema.polarmeaswhat, mwS21);
    EXPECT_EQ(GraphKind, pfPolar);
    EXPECT_TRUE(w.polarbtn->isChecked());

    w.SmithY1Click();
    // In the other direction, choosing the reflection S11 goes to the impedance chart even though
    // the admittance chart was showing.
    QTest::mouseClick(w.RadioButton1, Qt::LeftButton);
    EXPECT_EQ(TheSchema.polarmeaswhat, mwS11);
    EXPECT_EQ(GraphKind, pfSmithImpedance);

    // On the rectangular plot the radios pick each trace's parameter.
    w.SqrgridClick();
    runs = 0;
    // The third radio acts on trace 1 and the eighth on trace 2. Each click leaves the plot
    // rectangular and causes one run, hence two in total.
    QTest::mouseClick(w.RadioButton3, Qt::LeftButton);
    QTest::mouseClick(w.RadioButton8, Qt::LeftButton);
    EXPECT_EQ(TheSchema.Y1ax.measwhat, mwS12);
    EXPECT_EQ(TheSchema.Y2ax.measwhat, mwS22);
    EXPECT_EQ(GraphKind, pfRectangular);
    EXPECT_EQ(runs, 2);

    // On a chart the top edit sets the full scale of the shown parameter.
    w.Polar1Click();
    TheSchema.polarmeaswhat = mwS21;
    w.Repaint();
    // The typed value must reach both the magnitude remembered for S21 and the full scale in use,
    // while the chart stays polar.
    TypeInto(w.RealEdit2, "2");
    EXPECT_EQ(TheSchema.polarS21mag, 2);
    EXPECT_EQ(FullScale, 2);
    EXPECT_EQ(GraphKind, pfPolar);
}

TEST_F(GraphCommandsTest, PointsAndFrequencyEdits)
{
    ShowActive();
    TypeInto(w.RealEdit7, "500");
    // The schema counts intervals and the edit counts points, so 500 points are stored as 499,
    // while PointCount keeps 500.
    EXPECT_EQ(TheSchema.Xax.numpoints, 499);
    EXPECT_EQ(PointCount, 500);
    TypeInto(w.RealEdit7, "501");
    EXPECT_EQ(TheSchema.Xax.numpoints, 500);
    // The edit shows the interval count plus one. Reading this text back without taking the one
    // off again would add a point at each exit.
    EXPECT_EQ(w.RealEdit7->text(), "501 points");
    // Leaving the edit stores and re-runs what it shows: still 500 intervals.
    runs = 0;
    // Focus is moved in and out without typing; the exit from the points edit accounts for the
    // single run expected.
    w.RealEdit7->setFocus();
    w.RealEdit5->setFocus();
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(TheSchema.Xax.numpoints, 500);
    TypeInto(w.RealEdit7, "9999");
    // A count that is too large is refused, and the earlier 500 intervals stay.
    EXPECT_EQ(TheSchema.Xax.numpoints, 500);
    TypeInto(w.RealEdit7, "1");
    // One point would come to zero intervals by the rule above; the count is held at one interval
    // instead.
    EXPECT_EQ(TheSchema.Xax.numpoints, 1);

    TypeInto(w.RealEdit5, "2M");
    TypeInto(w.RealEdit6, "300M");
    // The suffix M multiplies by a million, so "2M" is stored as 2e6.
    EXPECT_EQ(TheSchema.Xax.min, 2e6);
    EXPECT_EQ(TheSchema.Xax.max, 300e6);
    EXPECT_EQ(FreqStop, 300e6);
    // Typing stops at 12 characters in the sweep edits, 9 in the limit edits.
    TypeInto(w.RealEdit6, "1234567890123456");
    // Of the sixteen digits typed the first twelve remain. In the same way eleven digits in the
    // limit edit below shrink to 123456789.
    EXPECT_EQ(TheSchema.Xax.max, 123456789012.0);
    TypeInto(w.RealEdit3, "12345678901");
    EXPECT_EQ(TheSchema.Y2ax.max, 123456789);

    // Moving focus away to another window is no exit.
    w.RealEdit4->setFocus();
    runs = 0;
    mainWindow.activateWindow();
    // Lets Qt deliver the pending activation and focus events, without which the zero below would
    // prove nothing.
    QApplication::processEvents();
    EXPECT_EQ(runs, 0);
}

TEST_F(GraphCommandsTest, SaveResultsNeedsFiftyOhmPorts)
{
    ShowActive();
    // A single port away from 50 is enough to refuse the save.
    TheSchema.drawdat.P2.Zo = 75;
    {
        ScriptedMessageBoxes boxes({MsgResult::Ok});
        // Given no answers, since no file dialog may open; the empty request list below confirms
        // that the check comes first.
        ScriptedFileDialogs files;
        runs = 0;
        QTest::mouseClick(w.ToolButton1, Qt::LeftButton);
        EXPECT_EQ(boxes.Texts(), std::vector<std::string>{
                                     "Port impedances must be 50R for saving results to S parameter file"});
        EXPECT_EQ(boxes.Shown()[0].symbol, MsgSymbol::Error);
        EXPECT_EQ(runs, 0);
        EXPECT_TRUE(files.Requests().empty());
        EXPECT_EQ(TheSchema.plotformat, pfRectangular);
        // The refusal must not correct the impedance silently; the schema keeps what the user set.
        EXPECT_EQ(TheSchema.drawdat.P2.Zo, 75);
    }

    TheSchema.drawdat.P2.Zo = 50;
    // Three intervals make four points, so the file needs just four data lines.
    TheSchema.Xax.numpoints = 3;
    QTemporaryDir dir;
    const std::string path = dir.filePath("filter.s2p").toStdString();
    ScriptedFileDialogs files({path});
    Action("SaveResultsasSparameterfile1")->trigger();
    ASSERT_EQ(files.Requests().size(), 1u);
    EXPECT_EQ(files.Requests()[0].request.title, "Save results as S Parameter File");
    // Saving must leave the chart kind as it was.
    EXPECT_EQ(TheSchema.plotformat, pfRectangular);
    QFile file(QString::fromStdString(path));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = file.readAll().split('\n');
    ASSERT_GE(lines.size(), 6);
    EXPECT_EQ(lines[1].trimmed(), "# MHz MA");
    EXPECT_TRUE(lines[2].startsWith("1.000000 "));
    // The last point lies exactly on the end of the sweep, written in MHz as the header says.
    EXPECT_TRUE(lines[5].startsWith("400.000000 "));
}

TEST_F(GraphCommandsTest, BitmapOfTheWindow)
{
    ShowActive();
    w.SqrgridClick();
    QTemporaryDir dir;
    const std::string path = dir.filePath("graph.bmp").toStdString();
    {
        ScriptedFileDialogs files({path});
        Action("SavegraphasBitmap1")->trigger();
        ASSERT_EQ(files.Requests().size(), 1u);
        EXPECT_EQ(files.Requests()[0].request.fileName, "*.bmp");
        EXPECT_EQ(files.Requests()[0].request.defaultExt, "bmp");
        // The request carries "*.*" as it stands; turning it into "*" is left to the Qt file
        // dialog.
        EXPECT_EQ(files.Requests()[0].request.filter, "Bitmap Files (*.bmp);;All Files (*.*)");
    }
    // An image that could not be read has width and height zero, so a missing or broken file fails
    // the size checks.
    const QImage saved(QString::fromStdString(path), "BMP");
    EXPECT_EQ(saved.width(), w.width());
    // The picture covers the window without its menu bar, so the height is smaller by that of the
    // bar.
    EXPECT_EQ(saved.height(), w.height() - w.menuBar()->height());

    // A folder in the file's place: the standard file error, not silence.
    ScriptedFileDialogs files({dir.path().toStdString()});
    ScriptedMessageBoxes boxes({MsgResult::Ok});
    Action("SavegraphasBitmap1")->trigger();
    // Fatal, because the next line reads the first text. The message has to name the path that
    // could not be written.
    ASSERT_EQ(boxes.Texts().size(), 1u);
    EXPECT_NE(boxes.Texts()[0].find(dir.path().toStdString()), std::string::npos) << boxes.Texts()[0];
}

TEST_F(GraphCommandsTest, KeysDisableTheMainWindowWhileHeld)
{
    ShowActive();
    int contents = 0;
    // Replaces the help hook with a counter, so no help window opens during the test.
    w.HelpContents = [&] { ++contents; };
    // Press and release are sent separately to look at the state in between; a modifier key by
    // itself counts as well.
    QTest::keyPress(w.ScrollBar1, Qt::Key_Shift);
    EXPECT_FALSE(mainWindow.isEnabled());
    QTest::keyRelease(w.ScrollBar1, Qt::Key_Shift);
    EXPECT_TRUE(mainWindow.isEnabled());

    // Released elsewhere: the activation moving to another window enables it as well.
    QTest::keyPress(w.ScrollBar1, Qt::Key_A);
    EXPECT_FALSE(mainWindow.isEnabled());
    QWidget other;
    other.show();
    other.activateWindow();
    // Activation is granted by the window system and may come late, so the test waits for it
    // before checking.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    EXPECT_TRUE(mainWindow.isEnabled());

    // F1 released opens the help contents; Esc is noted for a multi-sweep.
    w.activateWindow();
    // The window must be active again, or the keys below would be tested in the state left by the
    // other window.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    // Cleared first, so that the flag found later comes from the Escape key sent here.
    EscPressed = false;
    QTest::keyClick(w.ScrollBar1, Qt::Key_F1);
    EXPECT_GE(contents, 1);
    QTest::keyClick(w.RealEdit5, Qt::Key_Escape);
    EXPECT_TRUE(EscPressed);
    // keyClick sends both press and release, so the main window must end up enabled.
    EXPECT_TRUE(mainWindow.isEnabled());
}

TEST_F(GraphCommandsTest, ShowAndCloseKeepTheCursorPosition)
{
    // The state is set before the window is shown, because showing it is what must carry the
    // cursor, chart kind and tolerance mode over to the controls.
    TheSchema.cursorpos = 51;
    TheSchema.plotformat = pfPolar;
    ToleranceMode = TolModeUpper;
    w.show();
    EXPECT_EQ(w.ScrollBar1->value(), 51);
    EXPECT_TRUE(w.polarbtn->isChecked());
    EXPECT_TRUE(w.HighLimBtn->isChecked());
    w.Polar1Click();
    // Choosing a chart again redraws it and must not reset the cursor to the start.
    EXPECT_EQ(w.ScrollBar1->value(), 51);
    w.ScrollBar1->setValue(80);
    // Closing writes the scroll bar position back to the schema, so 80 replaces the 51 set at the
    // top.
    w.close();
    EXPECT_EQ(TheSchema.cursorpos, 80);
}
