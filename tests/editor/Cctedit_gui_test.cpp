/*
 * Runs the main window through start-up, opening, saving, simulating and closing, with message
 * boxes and file dialogs answered by scripts. A test prepares files and the configuration first,
 * then calls Start(), triggers menu actions by name and checks the outcome. The document and its
 * state are program-wide (TheSchema, Environment, Modified), so the checks read them directly next
 * to the caption and the files on disk. In most tests a recording sink takes the place of the
 * results window and counts the runs; a few connect a real TGraphwin instead.
 */
#include "core/Environment.h"
#include "core/SchemaFile.h"
#include "core/Simdeclr.h"
#include "editor/Cctedit.h"
#include "editor/EditorState.h"
#include "editor/ProgramEntry.h"
#include "editor/ResultsLink.h"
#include "editor/SheetBox.h"
#include "editor/Startnotice.h"
#include "platform/Faults.h"
#include "platform/FileDialogs.h"
#include "platform/MessageBox.h"
#include "platform/QtCanvas.h"
#include "platform/widgets/HelpViewer.h"
#include "results/GraphStore.h"
#include "results/widgets/Graph.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/CircuitBuilder.h"
#include "tests/support/MainWindowFixture.h"
#include "tests/support/Screenshot.h"
#include "tests/support/TestFiles.h"

#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTextBrowser>
#include <QToolBar>
#include <QToolButton>
#include <gtest/gtest.h>
#include <limits>
#include <stdexcept>

namespace {

class MainWindowTest : public ::testing::Test, public MainWindowFixture
{
protected:
    void trigger(const char* action) { TriggerAction(*window, action); }
    QString caption() const { return window->windowTitle(); }
    // Reads the file back from disk, so it shows what the exit really stored and not what the
    // Environment record in memory holds.
    TenvironmentProps writtenConfig() const
    {
        TenvironmentProps env;
        LoadEnvironment(env, ConfigPath());
        return env;
    }
    // The shown document is unnamed: Save asks for a name and the file stays whole.
    void expectSaveAsksForANameAndKeeps(const std::string& file)
    {
        EXPECT_EQ(Environment.filename, "unnamed.cct");
        QFile f(QString::fromStdString(file));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray before = f.readAll();
        f.close();
        // Set here so that the check at the end can tell that a cancelled save leaves the change
        // pending.
        Modified = true;
        // An empty optional answers the dialog as a user who cancels it.
        ScriptedFileDialogs dialogs{std::nullopt};
        trigger("Save2");
        EXPECT_EQ(dialogs.Requests().size(), 1u);
        EXPECT_TRUE(Modified);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), before);
    }
    // Must be called before Start(), which reads this file. Its mere existence also makes the
    // start no longer a first start. The record is filled completely before the test changes it,
    // so a test names only the settings it is about.
    void writeConfig(const std::function<void(TenvironmentProps&)>& change)
    {
        TenvironmentProps env;
        env.filename = "unnamed.cct";
        SetEnvironmentDefaults(env);
        env.schemawinpos = {50, 50, 500, 400};
        env.schemawinstat = "wsNormal";
        env.graphwinpos = {100, 100, 450, 350};
        env.graphwinstat = "wsNormal";
        change(env);
        SaveEnvironment(env, ConfigPath());
    }
};

} // namespace

TEST_F(MainWindowTest, FirstStartShowsHelpAndTheWelcomeSchematicUnnamedAndExitWritesTheConfiguration)
{
    // Copied under the name a first start looks for; without this file the document stays empty,
    // as the next test shows.
    CopyExample("welcome.cct", "welcome.cct");
    ScriptedMessageBoxes boxes;
    Start();
    ASSERT_NE(window->HelpViewer(), nullptr);
    EXPECT_TRUE(window->HelpViewer()->isVisible());
    EXPECT_TRUE(window->HelpViewer()->CurrentPage().endsWith("tarvo99/contents.html"));
    EXPECT_EQ(caption(), "Tarvo99 - unnamed.cct");
    EXPECT_EQ(Environment.filename, "unnamed.cct");
    EXPECT_GT(TheSchema.drawdat.numcomps, 0);
    EXPECT_FALSE(Modified);
    // The auto-open switch (on by default) clears the simulated flag even
    // though it opens nothing on a first start.
    EXPECT_EQ(sink.runs, 0);
    SaveScreenshot(window.get(), "main_window_welcome");

    // The file must be missing until the exit, or its presence below would prove nothing.
    ASSERT_FALSE(QFileInfo::exists(QString::fromStdString(ConfigPath())));
    trigger("Exit2");
    EXPECT_TRUE(terminated);
    EXPECT_TRUE(boxes.Shown().empty());
    ASSERT_TRUE(QFileInfo::exists(QString::fromStdString(ConfigPath())));
    const TenvironmentProps env = writtenConfig();
    EXPECT_EQ(env.filename, "unnamed.cct");
    EXPECT_EQ(env.schemawinstat, "wsNormal");
    EXPECT_EQ(env.graphwinstat, "wsNormal");
    EXPECT_TRUE(env.autoopen);
}

TEST_F(MainWindowTest, FirstStartWithoutWelcomeGivesAnEmptyUnnamedDocument)
{
    Start();
    EXPECT_EQ(caption(), "Tarvo99 - unnamed.cct");
    EXPECT_EQ(TheSchema.drawdat.numcomps, 0);
    EXPECT_EQ(sink.runs, 0);
}

TEST_F(MainWindowTest, ClosingAModifiedDocumentAsksAndCancelKeepsTheProgramRunning)
{
    Start();
    Modified = true;
    {
        // The script lives only in this block, so that the second close below gets an answer and a
        // count of its own.
        ScriptedMessageBoxes boxes{MsgResult::Cancel};
        EXPECT_FALSE(window->close());
        ASSERT_EQ(boxes.Texts(), std::vector<std::string>{"Save Changes to: unnamed.cct"});
        EXPECT_EQ(boxes.Shown()[0].buttons, MsgButtons::YesNoCancel);
    }
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(terminated);
    EXPECT_TRUE(Modified);
    // A close that was cancelled must not have written the configuration either.
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(ConfigPath())));

    ScriptedMessageBoxes boxes{MsgResult::No};
    EXPECT_TRUE(window->close());
    EXPECT_TRUE(terminated);
    EXPECT_TRUE(QFileInfo::exists(QString::fromStdString(ConfigPath())));
}

TEST_F(MainWindowTest, YesWithTheNameDialogCancelledKeepsTheProgramAndTheDocument)
{
    Start();
    Modified = true;
    {
        // Two scripts are needed: Yes answers the question about the changes, and the empty reply
        // cancels the name dialog that follows. Closing has to stop at that second step, or the
        // changes would be lost.
        ScriptedMessageBoxes boxes{MsgResult::Yes};
        ScriptedFileDialogs dialogs{std::nullopt};
        EXPECT_FALSE(window->close());
        ASSERT_EQ(dialogs.Requests().size(), 1u);
        EXPECT_EQ(dialogs.Requests()[0].kind, FileDialogKind::Save);
        EXPECT_EQ(dialogs.Requests()[0].request.filter, "Circuit Files (*.cct);;All Files (*.*)");
    }
    EXPECT_FALSE(terminated);
    EXPECT_TRUE(Modified);

    const std::string saved = Path("kept.cct");
    ScriptedMessageBoxes boxes{MsgResult::Yes};
    ScriptedFileDialogs dialogs{saved};
    EXPECT_TRUE(window->close());
    EXPECT_TRUE(terminated);
    EXPECT_TRUE(QFileInfo::exists(QString::fromStdString(saved)));
    // The configuration is written after the save, so it carries the new name and not
    // "unnamed.cct".
    EXPECT_EQ(writtenConfig().filename, saved);
}

TEST_F(MainWindowTest, CommandLineFileWithABlankInItsNameOpensAndSimulates)
{
    CopyExample("welcome.cct", "my circuit.cct");
    // A configuration that would auto-open another file: the command line wins.
    const std::string other = CopyExample("lowpass7.cct", "other.cct");
    writeConfig([&](TenvironmentProps& env) {
        env.autoopen = true;
        env.filename = other;
    });
    // A shell splits an unquoted name at its blank, so the two arguments have to be joined again
    // to "my circuit.cct". The name stays relative, as it was given.
    Start({"my", "circuit.cct"});
    EXPECT_EQ(caption(), "Tarvo99 - my circuit.cct");
    EXPECT_EQ(Environment.filename, "my circuit.cct");
    EXPECT_EQ(window->OpenDialogFileName(), "my circuit.cct");
    EXPECT_GT(TheSchema.drawdat.numcomps, 0);
    // Once after loading and once more because the file was saved simulated.
    EXPECT_EQ(sink.runs, 2);
}

TEST_F(MainWindowTest, CommandLineNamingNoFileOpensNothingAndSkipsTheAutoOpen)
{
    const std::string last = CopyExample("welcome.cct", "last.cct");
    writeConfig([&](TenvironmentProps& env) {
        env.autoopen = true;
        env.filename = last;
    });
    Start({"nosuch.cct"});
    EXPECT_EQ(caption(), "Tarvo99 - unnamed.cct");
    EXPECT_EQ(TheSchema.drawdat.numcomps, 0);
    EXPECT_EQ(sink.runs, 0);
    // The configuration named last.cct, although it was not opened. If that name stayed in the
    // Environment record, Save would write the empty document over the file.
    expectSaveAsksForANameAndKeeps(last);
}

TEST_F(MainWindowTest, StartWithoutAutoOpenLeavesAnUnnamedDocumentThatSaveDoesNotWriteOverTheLastFile)
{
    const std::string last = CopyExample("welcome.cct", "last.cct");
    writeConfig([&](TenvironmentProps& env) {
        env.autoopen = false;
        env.filename = last;
    });
    Start();
    EXPECT_EQ(caption(), "Tarvo99 - unnamed.cct");
    EXPECT_EQ(TheSchema.drawdat.numcomps, 0);
    // Leaving the automatic opening off still reads the last file's name from the configuration,
    // so the same danger of overwriting it exists here.
    expectSaveAsksForANameAndKeeps(last);
}

TEST_F(MainWindowTest, AutoOpenReopensTheLastFileAndSimulatesItOnce)
{
    const std::string last = CopyExample("welcome.cct", "last.cct");
    writeConfig([&](TenvironmentProps& env) {
        env.autoopen = true;
        env.filename = last;
    });
    Start();
    EXPECT_EQ(caption(), QString::fromStdString("Tarvo99 - " + last));
    EXPECT_EQ(Environment.filename, last);
    EXPECT_GT(TheSchema.drawdat.numcomps, 0);
    // One run, against two for a file saved simulated that is named on the command line.
    EXPECT_EQ(sink.runs, 1);
    // A configuration was read: no help on this start.
    EXPECT_FALSE(window->HelpViewer()->isVisible());
}

TEST_F(MainWindowTest, AutoOpenOfAMissingFileLeavesAnUnnamedDocument)
{
    writeConfig([&](TenvironmentProps& env) {
        env.autoopen = true;
        // The name lies in the test's folder, but no file is ever created there.
        env.filename = Path("gone.cct");
    });
    Start();
    EXPECT_EQ(caption(), "Tarvo99 - unnamed.cct");
    // Save must not write to a name the caption does not show.
    EXPECT_EQ(Environment.filename, "unnamed.cct");
}

TEST_F(MainWindowTest, StartUpSweepIsTheBuiltInOneAndNewTakesTheConfiguration)
{
    writeConfig([](TenvironmentProps& env) {
        env.autoopen = false;
        env.lowfreq = 2e6;
        env.highfreq = 3e9;
        env.numpoints = 50;
    });
    Start();
    // The configured sweep of 2 MHz to 3 GHz has been read by now, yet the first document keeps
    // the built-in 1 kHz to 10 GHz. The configured figures arrive only with New.
    EXPECT_EQ(TheSchema.Xax.min, 1e3);
    EXPECT_EQ(TheSchema.Xax.max, 1e10);
    EXPECT_EQ(TheSchema.Xax.numpoints, 100);
    trigger("New2");
    EXPECT_EQ(TheSchema.Xax.min, 2e6);
    EXPECT_EQ(TheSchema.Xax.max, 3e9);
    EXPECT_EQ(TheSchema.Xax.numpoints, 50);
}

TEST_F(MainWindowTest, LayoutIsRestoredAndAMaximizedResultsWindowIsStoredAsWsMaximized)
{
    writeConfig([](TenvironmentProps& env) {
        env.autoopen = false;
        env.schemawinpos = {60, 70, 640, 480};
        env.graphwinpos = {200, 210, 300, 250};
    });
    Start();
    // The stored place is the client rectangle, set and read back as such, so that it does not
    // creep by the frame at every start under a window manager that reports no frame sizes.
    EXPECT_EQ(window->geometry(), QRect(60, 70, 640, 480));
    EXPECT_EQ(results.geometry(), QRect(200, 210, 300, 250));
    EXPECT_FALSE(results.isVisible());

    // Maximized after the stored place was applied, so that the window has a normal place to go
    // back to. That place, not the size of the screen, must be what is written.
    results.showMaximized();
    ASSERT_TRUE(results.isMaximized());
    EXPECT_TRUE(window->close());
    EXPECT_EQ(Environment.graphwinstat, "wsMaximized");
    const TenvironmentProps env = writtenConfig();
    EXPECT_EQ(env.graphwinstat, "wsMaximized");
    // The stored place stays the last normal one.
    EXPECT_EQ(env.graphwinpos.left, 200);
    EXPECT_EQ(env.graphwinpos.top, 210);
    EXPECT_EQ(env.graphwinpos.width, 300);
    EXPECT_EQ(env.graphwinpos.height, 250);
    EXPECT_EQ(env.schemawinstat, "wsNormal");
    EXPECT_EQ(env.schemawinpos.left, 60);
    EXPECT_EQ(env.schemawinpos.top, 70);
    EXPECT_EQ(env.schemawinpos.width, 640);
    EXPECT_EQ(env.schemawinpos.height, 480);
}

// Places and sizes at the integer limits stay on the available screen, and the
// exit writes that place back instead of the limits.
TEST_F(MainWindowTest, LayoutFromADamagedConfigurationStaysOnTheScreen)
{
    const std::int32_t lo = std::numeric_limits<std::int32_t>::min();
    const std::int32_t hi = std::numeric_limits<std::int32_t>::max();
    writeConfig([&](TenvironmentProps& env) {
        env.autoopen = false;
        env.schemawinpos = {lo, lo, hi, hi};
        env.graphwinpos = {hi, hi, 300, 250};
    });
    Start();
    // The limits are judged against the screen the window is on, without the areas the desktop
    // keeps for itself.
    const QRect room = window->screen()->availableGeometry();
    EXPECT_TRUE(room.contains(window->frameGeometry()));
    // A width and height at the upper limit are cut down to the room there is.
    EXPECT_EQ(window->frameGeometry().size(), room.size());
    EXPECT_TRUE(room.contains(results.geometry()));
    EXPECT_EQ(results.geometry().size(), QSize(300, 250));
    // The results window fits on the screen, so it keeps its 300 by 250 and is only moved: from a
    // place far beyond the edge it ends in the lower right corner.
    EXPECT_EQ(results.geometry().bottomRight(), room.bottomRight());
    EXPECT_TRUE(window->close());
    const TenvironmentProps env = writtenConfig();
    EXPECT_TRUE(room.contains(
        QRect(env.schemawinpos.left, env.schemawinpos.top, env.schemawinpos.width, env.schemawinpos.height)));
}

TEST_F(MainWindowTest, ScrollBarRangesFollowTheWindowSizeAndMoveTheSheet)
{
    Start();
    EXPECT_EQ(window->PaintBox1->pos(), QPoint(25, 25));
    const struct
    {
        // The upper limits are the sheet's 1500 by 1000 less the outer window size, and never
        // below 0: 1500 - 800 = 700 and 1000 - 600 = 400, while a height of 999 leaves 1.
        int width, height, hmax, vmax;
    } cases[] = {{1600, 1200, 0, 0}, {1500, 999, 0, 1}, {800, 600, 700, 400}};
    // The ranges follow the outer size, frame included.
    const QSize frame = window->frameGeometry().size() - window->size();
    for (const auto& c : cases) {
        // resize() sets the size without the frame, so the frame is taken off to reach the wanted
        // outer size.
        window->resize(c.width - frame.width(), c.height - frame.height());
        QCoreApplication::processEvents();
        // A window manager may refuse a size; the ranges below would then be compared with the
        // wrong figures.
        ASSERT_EQ(window->frameGeometry().size(), QSize(c.width, c.height));
        EXPECT_EQ(window->ScrollBar1->minimum(), -25);
        EXPECT_EQ(window->ScrollBar1->maximum(), c.hmax) << c.width;
        EXPECT_EQ(window->ScrollBar2->minimum(), -25);
        EXPECT_EQ(window->ScrollBar2->maximum(), c.vmax) << c.height;
    }
    EXPECT_EQ(window->ScrollBar1->pageStep(), 100);
    window->ScrollBar1->setValue(300);
    window->ScrollBar2->setValue(200);
    // The sheet's position is the negated bar value. That is also why the lower limit of -25 gives
    // the margin of 25 at the start.
    EXPECT_EQ(window->PaintBox1->pos(), QPoint(-300, -200));
}

TEST_F(MainWindowTest, UpperToolBarShowsEveryButtonAsAPictureAtTheFirstWidth)
{
    Start();
    // The narrow width of the written or default configuration is the hard case: every button has
    // to fit into 500 pixels.
    ASSERT_EQ(window->width(), 500);
    QCoreApplication::processEvents();
    const struct
    {
        const char* name;
        const char* text;
        const char* hint;
    } buttons[] = {
        {"NewFileButton", "New", "New File"},
        {"OpenFileButton", "Open", "Open file"},
        {"SaveFileButton", "Save", "Save File"},
        {"PrintButton", "Print", "Print"},
        {"CutButton", "Cut", "Cut"},
        {"CopyButton", "Copy", "Copy"},
        {"PasteButton", "Paste", "Paste"},
        {"DeleteButton", "Delete", "Delete"},
        {"SpeedButton1", "Simulate", "Simulate circuit"},
        {"SpeedButton2", "Tune", "Tune circuit elements"},
        {"ToolButton11", "Line", "Draw Line"},
        {"ToolButton34", "Text", "Draw Text"},
        {"ToolButton16", "Match", "Match Assistant"},
        {"ToolButton31", "Atten", "Attenualtor Assistant"},
        {"ToolButton33", "Filter", "Filter Assistant"},
        {"ToolButton14", "Calc", "RF Calculator"},
    };
    QToolBar* bar = window->ToolBar1;
    QList<QAction*> buttonActions = bar->actions();
    // Separators are actions too; without them the list lines up index by index with the table
    // above.
    buttonActions.removeIf([](QAction* a) { return a->isSeparator(); });
    // The loop indexes both lists, so a difference in length must stop the test here.
    ASSERT_EQ(static_cast<std::size_t>(buttonActions.size()), std::size(buttons));
    for (std::size_t i = 0; i < std::size(buttons); ++i) {
        const auto& b = buttons[i];
        QAction* a = buttonActions[static_cast<qsizetype>(i)];
        EXPECT_EQ(a->objectName(), b.name);
        EXPECT_EQ(a->text(), b.text) << b.name;
        EXPECT_EQ(a->toolTip(), b.hint) << b.name;
        EXPECT_FALSE(a->icon().isNull()) << b.name;
        auto* button = qobject_cast<QToolButton*>(bar->widgetForAction(a));
        ASSERT_NE(button, nullptr) << b.name;
        EXPECT_TRUE(button->isVisible()) << b.name;
        // A button can count as visible and still be cut off at the edge, so its rectangle has to
        // lie within the bar.
        EXPECT_TRUE(bar->rect().contains(button->geometry())) << b.name;
        EXPECT_EQ(button->toolButtonStyle(), Qt::ToolButtonIconOnly) << b.name;
    }
    // No button is left to the overflow menu.
    for (QToolButton* extension : bar->findChildren<QToolButton*>("qt_toolbar_ext_button"))
        EXPECT_FALSE(extension->isVisible());
    SaveScreenshot(window.get(), "main_window_tool_bar");
}

TEST_F(MainWindowTest, DeactivationShowsOnlyTheMenuTitlesInTheSameBar)
{
    Start();
    QMenuBar* bar = window->menuBar();
    const QStringList titles{"&File",    "&Edit",  "&Component", "&Draw",
                             "&Analyse", "&Tools", "&Options",   "&Help"};
    // Reads the titles anew at each call, as the same check is made before and after the
    // deactivation.
    auto shownTitles = [bar] {
        QStringList t;
        for (QAction* a : bar->actions())
            t << a->text();
        return t;
    };
    EXPECT_EQ(shownTitles(), titles);
    // The handler is called directly, so the result does not depend on whether the window system
    // takes the focus away.
    window->FormDeactivate();
    EXPECT_EQ(window->menuBar(), bar);
    EXPECT_EQ(shownTitles(), titles);
    // Only the entries below the titles go. The bar keeps its titles and stays the same object,
    // which the pointer comparison above checks.
    for (QAction* a : bar->actions())
        EXPECT_TRUE(a->menu()->actions().isEmpty()) << a->text().toStdString();
    window->FormActivate();
    EXPECT_EQ(window->menuBar(), bar);
    ASSERT_FALSE(bar->actions().isEmpty());
    QStringList fileItems;
    for (QAction* a : bar->actions().first()->menu()->actions())
        fileItems << a->text();
    EXPECT_TRUE(fileItems.contains("&Open..."));
    EXPECT_TRUE(fileItems.contains("Save &As..."));
}

TEST(GridTile, TenByTenDotsOnPaper)
{
    // A TColor holds blue in the highest of its three colour bytes and red in the lowest, the
    // reverse of a QRgb. The pixels are therefore converted with FromQColor before they are
    // compared.
    const TColor paper = 0x00E0F0FF;
    const TColor dots = 0x00800000; // dark blue
    const QImage tile = MakeGridBitmap(paper, dots);
    ASSERT_EQ(tile.size(), QSize(100, 100));
    int dotCount = 0;
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 100; ++x) {
            // A dot lies only where both coordinates are multiples of ten, so a tile of 100 by 100
            // has 10 * 10 = 100 of them, starting in its corner.
            const bool dot = x % 10 == 0 && y % 10 == 0;
            const QRgb p = tile.pixel(x, y);
            EXPECT_EQ(FromQColor(QColor(p)), dot ? dots : paper) << x << "," << y;
            dotCount += dot;
        }
    EXPECT_EQ(dotCount, 100);
}

TEST_F(MainWindowTest, SheetShowsTheGridOnlyWhenItIsOnOnTheConfiguredPaper)
{
    const TColor paper = 0x00D0FFFF; // light yellow
    writeConfig([&](TenvironmentProps& env) {
        env.autoopen = false;
        env.gridon = false;
        env.papercolor = paper;
        env.griddotscolor = 0x00000000;
    });
    Start();
    // A reference, not a copy: after the repaint below it shows the new pixels.
    const QImage& sheet = window->PaintBox1->Image();
    EXPECT_EQ(sheet.size(), QSize(1500, 1000));
    // All three points lie on multiples of ten, so each would be a dot if the grid were on.
    for (const QPoint p : {QPoint(0, 0), QPoint(110, 210), QPoint(1490, 990)})
        EXPECT_EQ(FromQColor(QColor(sheet.pixel(p))), paper);
    // The area around the sheet takes the paper colour as well.
    EXPECT_EQ(FromQColor(window->centralWidget()->palette().color(QPalette::Window)), paper);

    Environment.gridon = true;
    // The setting has no effect on the picture until the sheet is painted again, so the handler is
    // called here.
    window->PaintBox1Paint();
    for (const QPoint p : {QPoint(0, 0), QPoint(110, 210), QPoint(1490, 990)})
        EXPECT_EQ(FromQColor(QColor(sheet.pixel(p))), 0x00000000);
    // A point between the dots still has the paper colour.
    EXPECT_EQ(FromQColor(QColor(sheet.pixel(115, 215))), paper);
}

TEST_F(MainWindowTest, NewWithChangesAndCancelKeepsTheDocumentButClearsTheAutoscaleQuestion)
{
    CopyExample("welcome.cct", "welcome.cct");
    Start();
    const int comps = TheSchema.drawdat.numcomps;
    ASSERT_GT(comps, 0);
    Modified = true;
    // Set by hand to show that New clears it before the question about the changes is answered,
    // and so even when the answer is Cancel.
    AutoscaleAsked = true;
    {
        ScriptedMessageBoxes boxes{MsgResult::Cancel};
        trigger("New2");
        EXPECT_EQ(boxes.Shown().size(), 1u);
    }
    EXPECT_EQ(TheSchema.drawdat.numcomps, comps);
    EXPECT_TRUE(Modified);
    EXPECT_FALSE(AutoscaleAsked);

    // The results are made visible so that the check below can tell that New hides them.
    results.show();
    ScriptedMessageBoxes boxes{MsgResult::No};
    trigger("New2");
    EXPECT_EQ(TheSchema.drawdat.numcomps, 0);
    EXPECT_FALSE(Modified);
    EXPECT_FALSE(results.isVisible());
    EXPECT_EQ(caption(), "Tarvo99 - unnamed.cct");
}

TEST_F(MainWindowTest, OpenLoadsKeepsTheWholePathAndSimulatesASimulatedFile)
{
    Start();
    const std::string file = CopyExample("welcome.cct", "saved-simulated.cct");
    {
        ScriptedFileDialogs dialogs{file};
        trigger("Open2");
        ASSERT_EQ(dialogs.Requests().size(), 1u);
        EXPECT_EQ(dialogs.Requests()[0].kind, FileDialogKind::Open);
        EXPECT_EQ(dialogs.Requests()[0].request.filter, "Circuit files (*.cct);;All files (*.*)");
    }
    EXPECT_EQ(caption(), QString::fromStdString("Tarvo99 - " + file));
    EXPECT_EQ(Environment.filename, file);
    EXPECT_GT(TheSchema.drawdat.numcomps, 0);
    EXPECT_FALSE(Modified);
    // The file was saved simulated, so opening it brings one run without any command.
    EXPECT_EQ(sink.runs, 1);

    // Cancelled: nothing changes, but the autoscale question comes back.
    AutoscaleAsked = true;
    {
        ScriptedFileDialogs dialogs{std::nullopt};
        trigger("Open2");
    }
    EXPECT_EQ(caption(), QString::fromStdString("Tarvo99 - " + file));
    EXPECT_FALSE(AutoscaleAsked);
    EXPECT_EQ(sink.runs, 1);
}

TEST_F(MainWindowTest, OpenWithChangesAnswersNoDiscardsAndCancelKeeps)
{
    Start();
    const std::string welcome = CopyExample("welcome.cct", "w.cct");
    Modified = true;
    {
        ScriptedMessageBoxes boxes{MsgResult::Cancel};
        // Without replies and checked for no requests: Cancel at the first question must end the
        // command before the open dialog comes.
        ScriptedFileDialogs dialogs;
        trigger("Open2");
        EXPECT_TRUE(dialogs.Requests().empty());
    }
    EXPECT_EQ(TheSchema.drawdat.numcomps, 0);
    ScriptedMessageBoxes boxes{MsgResult::No};
    ScriptedFileDialogs dialogs{welcome};
    trigger("Open2");
    EXPECT_GT(TheSchema.drawdat.numcomps, 0);
    EXPECT_FALSE(Modified);
}

TEST_F(MainWindowTest, OpenShowsTheCirclesButtonAsTheFileWasSaved)
{
    Start();
    const std::string file = Path("circles.cct");
    LoadSchemaFile(TheSchema, CopyExample("welcome.cct", "src.cct"));
    TheSchema.circleson = true;
    // With the flag off, opening the file brings no run, so the button can only have been set by
    // the loading itself.
    TheSchema.simulated = false;
    SaveSchemaFile(TheSchema, file);
    // Clears the program's document, which was used to build the file, so that what is checked
    // below has to come from the file.
    NewSchema(TheSchema);
    std::vector<bool> shown;
    // Takes the place of the results window's button and records each call. The comparison below
    // then demands exactly one call, with the button down.
    window->SetCirclesButton = [&](bool down) { shown.push_back(down); };
    ScriptedFileDialogs dialogs{file};
    trigger("Open2");
    EXPECT_EQ(shown, std::vector<bool>{true});
    EXPECT_TRUE(CirclesOn);
    EXPECT_EQ(sink.runs, 0);
}

// A file that cannot be read is refused with its error, before anything of
// the open document goes: its circuit, its changes, its name and its results.
TEST_F(MainWindowTest, ARefusedOpenShowsTheErrorAndKeepsTheOpenDocument)
{
    Start();
    const std::string shown = CopyExample("welcome.cct", "shown.cct");
    {
        ScriptedFileDialogs dialogs{shown};
        trigger("Open2");
    }
    results.show();
    // Makes the open document differ from its file, so that a reload of shown.cct could not pass
    // for the untouched document.
    ++TheSchema.drawdat.comps[1].position.x; // an unsaved change
    Modified = true;
    const int parts = TheSchema.drawdat.numcomps;
    // The saved bytes serve as a fingerprint of the whole document. They go to a file of their own
    // through SaveSchemaFile, which does not pass through the Save command, and are compared again
    // after each refused open.
    const std::string before = [&] {
        SaveSchemaFile(TheSchema, Path("before.cct"));
        return ReadAll(Path("before.cct"));
    }();

    const std::string bad = Path("bad.cct");
    const std::string lowpass = ReadAll(std::string(TARVO_EXAMPLES) + "/lowpass7.cct");
    struct Case
    {
        const char* name;
        std::string bytes;
        const char* what;
    };
    for (const Case& c :
         {Case{"foreign", "this is no schematic\r\n", "is not a Tarvo99 schematic file"},
          Case{"cut before the drawing", lowpass.substr(0, 8695), "it was cut short"},
          Case{"cut in the drawing", lowpass.substr(0, 12000), "ends before the block is closed"}}) {
        SCOPED_TRACE(c.name);
        WriteAll(bad, c.bytes);
        // The first answer gives up the changes, the second closes the error box. The question
        // comes in every round, because a refused open leaves Modified set.
        ScriptedMessageBoxes boxes{MsgResult::No, MsgResult::Ok};
        ScriptedFileDialogs dialogs{bad};
        trigger("Open2");
        // The second text is indexed right below, so a missing box has to stop the test here.
        ASSERT_EQ(boxes.Texts().size(), 2u); // "Save Changes to:", answered No, then the error
        EXPECT_NE(boxes.Texts()[1].find("bad.cct"), std::string::npos);
        EXPECT_NE(boxes.Texts()[1].find(c.what), std::string::npos) << boxes.Texts()[1];
        EXPECT_EQ(caption().toStdString(), "Tarvo99 - " + shown);
        EXPECT_EQ(Environment.filename, shown);
        // The No was given on the way to a new document. As that document never came, the change
        // still counts as unsaved.
        EXPECT_TRUE(Modified);
        EXPECT_TRUE(results.isVisible());
        EXPECT_EQ(TheSchema.drawdat.numcomps, parts);
        SaveSchemaFile(TheSchema, Path("after.cct"));
        EXPECT_EQ(ReadAll(Path("after.cct")), before);
    }
}

// A file of whole blocks without drawing data (the schematic cut between two
// lines before it) opens with its settings under its name, says it holds no
// circuit, and is not simulated.
TEST_F(MainWindowTest, AFileWithoutDrawingDataOpensAndSaysItHoldsNoCircuit)
{
    Start();
    const std::string lowpass = ReadAll(std::string(TARVO_EXAMPLES) + "/lowpass7.cct");
    const std::string file = Path("settings.cct");
    // Cut exactly where the drawing block begins, so that each block left is complete and the file
    // does not count as damaged.
    std::string blocks = lowpass.substr(0, lowpass.find("drawdat{"));
    const std::size_t simulated = blocks.find("simulated{\r\nvalue=");
    ASSERT_NE(simulated, std::string::npos);
    // Marks the file as simulated, which would normally bring a run on opening. The count of 0 at
    // the end then comes from the missing circuit and not from the flag.
    blocks.replace(blocks.find("FALSE", simulated), 5, "TRUE");
    WriteAll(file, blocks);
    ScriptedMessageBoxes boxes{MsgResult::Ok};
    ScriptedFileDialogs dialogs{file};
    trigger("Open2");
    EXPECT_EQ(boxes.Texts(),
              std::vector<std::string>{"\"" + file + "\" holds no circuit: the file has no drawing data."});
    EXPECT_EQ(caption().toStdString(), "Tarvo99 - " + file);
    EXPECT_EQ(TheSchema.drawdat.numcomps, 0);
    // A new document starts with 100 points, so the 200 proves that the settings were taken over.
    EXPECT_EQ(TheSchema.Xax.numpoints, 200); // the file's sweep
    EXPECT_EQ(sink.runs, 0);
}

// A command-line file saved simulated whose run faults: the box names the part,
// and comes once, not again for the second run of the start-up.
TEST_F(MainWindowTest, CommandLineRunThatFaultsShowsTheBoxOnce)
{
    {
        auto doc = std::make_unique<Tschema>();
        circuit::Reset(*doc);
        circuit::Port1(*doc, 100, 100);
        // A capacitance of 1e300 makes the calculation overflow at C1, the part the box has to
        // name.
        circuit::Series(*doc, ctCapacitor, 100, 100, circuit::Val(1e300));
        circuit::Port2(*doc, 140, 100);
        doc->Xax = TXaxisRec{1e9, 2e9, 10, false, fmLinear};
        // The flag asks for the additional run that a start makes for a file saved simulated. That
        // run would meet the same overflow, so the single box below shows it is held back.
        doc->simulated = true;
        SaveSchemaFile(*doc, Path("huge.cct"));
    }
    ScriptedMessageBoxes boxes{MsgResult::Ok};
    Start({"huge.cct"});
    // The fault ends the run but not the start-up, which must still reach its last step.
    EXPECT_TRUE(window->FirstActivationDone());
    ASSERT_EQ(boxes.Texts().size(), 1u);
    EXPECT_EQ(boxes.Texts()[0], "Floating point overflow\nin C1");
}

TEST_F(MainWindowTest, DamagedCommandLineFileIsReportedAndTheStartUpFinishes)
{
    {
        QFile f(QString::fromStdString(Path("bad.cct")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("garbage\r\n");
    }
    // The start notice exists for this test so that its end can be checked: the error on loading
    // must not leave it on the screen.
    Tstartnotice notice;
    ScriptedMessageBoxes boxes{MsgResult::Ok};
    Start({"bad.cct"});
    EXPECT_TRUE(window->FirstActivationDone());
    ASSERT_EQ(boxes.Shown().size(), 1u);
    // The box names the file that was refused.
    EXPECT_NE(boxes.Texts()[0].find("bad.cct"), std::string::npos);
    EXPECT_EQ(caption(), "Tarvo99 - unnamed.cct");
    EXPECT_FALSE(notice.isVisible());
    EXPECT_EQ(sink.runs, 0);
}

TEST_F(MainWindowTest, ACommandLineFileWithoutDrawingDataSaysSoAndIsNotSimulated)
{
    const std::string lowpass = ReadAll(std::string(TARVO_EXAMPLES) + "/lowpass7.cct");
    // The same cut as for Open, but with the simulated flag left as the example has it.
    WriteAll(Path("settings.cct"), lowpass.substr(0, lowpass.find("drawdat{")));
    ScriptedMessageBoxes boxes{MsgResult::Ok};
    Start({"settings.cct"});
    EXPECT_TRUE(window->FirstActivationDone());
    EXPECT_EQ(boxes.Texts(),
              std::vector<std::string>{"\"settings.cct\" holds no circuit: the file has no drawing data."});
    // The file does give the document its name, unlike a damaged one, after which the caption
    // stays at "unnamed.cct".
    EXPECT_EQ(caption(), "Tarvo99 - settings.cct");
    EXPECT_EQ(sink.runs, 0);
}

TEST_F(MainWindowTest, SaveOfAnUnnamedDocumentAsksForANameInAnyFolder)
{
    Start();
    const std::string sub = Path("sub");
    QDir().mkpath(QString::fromStdString(sub));
    // The folder differs, but the last part is still the default name, and that part decides
    // whether Save asks.
    const std::string unnamedElsewhere = sub + "/unnamed.cct";
    {
        ScriptedFileDialogs dialogs{unnamedElsewhere};
        trigger("Save2");
        EXPECT_EQ(dialogs.Requests().size(), 1u);
    }
    EXPECT_EQ(Environment.filename, unnamedElsewhere);
    EXPECT_TRUE(QFileInfo::exists(QString::fromStdString(unnamedElsewhere)));
    {
        // Still named "unnamed.cct": asks again.
        ScriptedFileDialogs dialogs{std::nullopt};
        Modified = true;
        trigger("Save2");
        EXPECT_EQ(dialogs.Requests().size(), 1u);
        EXPECT_TRUE(Modified);
    }
    const std::string named = Path("named.cct");
    {
        ScriptedFileDialogs dialogs{named};
        trigger("SaveAs2");
    }
    EXPECT_EQ(caption(), QString::fromStdString("Tarvo99 - " + named));
    EXPECT_FALSE(Modified);
    // With the file removed, finding it again further down proves that Save wrote it and did not
    // merely clear the flag.
    QFile::remove(QString::fromStdString(named));
    Modified = true;
    // No replies are given, as a document with a name of its own must be saved without a question.
    ScriptedFileDialogs none;
    trigger("Save2");
    EXPECT_TRUE(none.Requests().empty());
    EXPECT_TRUE(QFileInfo::exists(QString::fromStdString(named)));
    EXPECT_FALSE(Modified);
}

TEST_F(MainWindowTest, FailedSaveKeepsModifiedCaptionAndName)
{
    Start();
    Modified = true;
    // The folders do not exist, so the file cannot be created. The new name may be taken over only
    // after a successful write, or the next Save would go to this path.
    const std::string impossible = Path("no/such/folder/x.cct");
    ScriptedMessageBoxes boxes{MsgResult::Ok};
    ScriptedFileDialogs dialogs{impossible};
    trigger("SaveAs2");
    EXPECT_EQ(boxes.Shown().size(), 1u);
    EXPECT_TRUE(Modified);
    EXPECT_EQ(caption(), "Tarvo99 - unnamed.cct");
    EXPECT_EQ(Environment.filename, "unnamed.cct");
}

// The results window shows the document's name as soon as it changes, not
// only from the next run on.
TEST_F(MainWindowTest, TheResultsWindowsCaptionFollowsSaveAsOpenAndNew)
{
    CopyExample("welcome.cct", "welcome.cct");
    TGraphwin graph;
    // Start() is not used here, so the window, the end of the program and the wait for the first
    // activation are set up by hand. The window is a member and is built after the local graph.
    window = std::make_unique<TDrawingEdit>();
    window->Terminate = [this] { terminated = true; };
    ConnectResultsWindow(*window, graph);
    window->show();
    ASSERT_TRUE(WaitFor([this] { return window->FirstActivationDone(); }));
    ScriptedMessageBoxes boxes;
    // The results window has to be open before its caption can be seen to follow the document.
    trigger("SpeedButton1");
    ASSERT_TRUE(graph.isVisible());
    EXPECT_EQ(graph.windowTitle().toStdString(), "Tarvo99 - unnamed.cct");

    const std::string named = Path("named.cct");
    {
        ScriptedFileDialogs dialogs{named};
        trigger("SaveAs2");
    }
    EXPECT_TRUE(graph.isVisible());
    EXPECT_EQ(graph.windowTitle().toStdString(), "Tarvo99 - " + named);

    // A file that is opened without a run.
    const std::string other = Path("other.cct");
    {
        auto doc = std::make_unique<Tschema>();
        NewSchema(*doc);
        SaveSchemaFile(*doc, other);
    }
    // Keeps Open from asking about changes, for which the script above holds no answer.
    Modified = false;
    {
        ScriptedFileDialogs dialogs{other};
        trigger("Open2");
    }
    // No run came with this file, so the caption must have been passed on by the opening itself.
    EXPECT_EQ(graph.windowTitle().toStdString(), "Tarvo99 - " + other);

    trigger("New2");
    EXPECT_EQ(graph.windowTitle().toStdString(), "Tarvo99 - unnamed.cct");
    EXPECT_EQ(graph.windowTitle().toStdString(), caption().toStdString());
}

// Started from a shell with a file-size limit below the schematic's size, the
// signal at its default: Save reports "File too large", the edits stay
// unsaved in the program, and the old file stays whole.
TEST_F(MainWindowTest, AFileSizeLimitFailsTheSaveInsteadOfEndingTheProgram)
{
    Start();
    const std::string file = CopyExample("lowpass7.cct", "limit.cct");
    {
        ScriptedFileDialogs dialogs{file};
        trigger("Open2");
    }
    const std::string before = ReadAll(file);
    // The limit set below is 4096 bytes; a smaller file would be written in full and the test
    // would show nothing.
    ASSERT_GT(before.size(), 4096u);
    Modified = true;
    // The limit applies to a whole process and may end it, so the save is tried in a child. What
    // the child changes in memory does not come back; the parent sees the outcome record and the
    // files.
    const ChildOutcome out = RunInChild({4096, false, false}, [&] {
        SetUpApplication();
        ScriptedMessageBoxes boxes{MsgResult::Ok};
        // The child reports by exceptions, which reach the parent as threw and what. Save must
        // return false and leave Modified set.
        if (window->Save2Click() || !Modified)
            throw std::runtime_error("reported as saved");
        if (boxes.Texts().size() != 1 || boxes.Texts()[0].find("File too large") == std::string::npos)
            throw std::runtime_error("no box, or another: " +
                                     (boxes.Texts().empty() ? std::string() : boxes.Texts()[0]));
    });
    // Checked first, since a child ended by the signal has no result to look at.
    ASSERT_TRUE(out.ran) << "the program died at the limit";
    EXPECT_FALSE(out.threw) << out.what;
    // The old content must be complete, so a save may not have cut or overwritten the file before
    // it failed.
    EXPECT_EQ(ReadAll(file), before);
}

TEST_F(MainWindowTest, SaveWindowAsBitmapWritesTheWindowWithoutTheDialog)
{
    Start();
    window->resize(640, 480);
    QCoreApplication::processEvents();
    const std::string bmp = Path("shot.bmp");
    {
        // The first round cancels the dialog and only looks at what it was asked for; no file may
        // appear from it.
        ScriptedFileDialogs dialogs{std::nullopt};
        trigger("SavewindowasBitmap1");
        ASSERT_EQ(dialogs.Requests().size(), 1u);
        EXPECT_EQ(dialogs.Requests()[0].request.fileName, "*.bmp");
        EXPECT_EQ(dialogs.Requests()[0].request.defaultExt, "bmp");
        EXPECT_EQ(dialogs.Requests()[0].request.filter, "Bitmap Files (*.bmp);;All Files (*.*)");
    }
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(bmp)));
    ScriptedFileDialogs dialogs{bmp};
    trigger("SavewindowasBitmap1");
    QFile file(QString::fromStdString(bmp));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // A bitmap file starts with the letters BM, so this checks the format and not only the file's
    // extension.
    EXPECT_EQ(file.read(2), QByteArray("BM"));
    const QImage picture(QString::fromStdString(bmp));
    EXPECT_EQ(picture.width(), 640);
    // The picture leaves out the menu bar, so it is shorter than the window's 480 by the height of
    // that bar.
    EXPECT_EQ(picture.height(), 480 - window->menuBar()->height());
}

TEST_F(MainWindowTest, HelpCommandsAndF1OpenTheirPages)
{
    Start();
    // A first start opens the help by itself, so it is hidden before F1 can be seen to bring it
    // up.
    window->HelpViewer()->hide();
    // The release of the key opens the help; no press is sent.
    QTest::keyRelease(window.get(), Qt::Key_F1);
    EXPECT_TRUE(window->HelpViewer()->isVisible());
    EXPECT_TRUE(window->HelpViewer()->CurrentPage().endsWith("contents.html"));

    ApplicationHelpFile = "Tarvo99.hlp";
    trigger("GettingStarted1");
    EXPECT_TRUE(window->HelpViewer()->CurrentPage().endsWith("tarvo99/idstarting.html"));
    SaveScreenshot(window->HelpViewer(), "help_getting_started");

    ApplicationHelpFile = "missing.hlp";
    ScriptedMessageBoxes boxes{MsgResult::Ok};
    trigger("GettingStarted1");
    ASSERT_EQ(boxes.Shown().size(), 1u);
    // The box has to name the help file that was not found.
    EXPECT_NE(boxes.Texts()[0].find("missing.hlp"), std::string::npos);
}

// The wire tool as the help tells it: with the setting as it comes, a click at
// a wire's end finishes it; the setting that chains the wires is named.
TEST_F(MainWindowTest, GettingStartedTellsTheWireToolWithAndWithoutChaining)
{
    Start();
    EXPECT_FALSE(Environment.chainshorts);
    ApplicationHelpFile = "Tarvo99.hlp";
    trigger("GettingStarted1");
    // simplified() turns each line break and run of blanks into one space, so the sentences are
    // found however the page is wrapped.
    const QString page = window->HelpViewer()->Browser()->toPlainText().simplified();
    const qsizetype wire = page.indexOf("Connecting Wire (W)");
    ASSERT_GE(wire, 0);
    // Cuts out the text from the heading up to the closing words, so that a sentence elsewhere on
    // the page cannot satisfy the checks.
    const QString paragraph = page.mid(wire, page.indexOf("connect there", wire) - wire);
    EXPECT_TRUE(paragraph.contains("each click at an end finishes the wire: the next one starts with a new "
                                   "click at its start"))
        << paragraph.toStdString();
    EXPECT_TRUE(paragraph.contains("With Chain Connecting Wires ticked under Options > Schematic Editor "
                                   "Preferences, the next wire starts where the last one ended"))
        << paragraph.toStdString();
    // "at each corner" holds only with the setting ticked.
    EXPECT_GT(paragraph.indexOf("at each corner"), paragraph.indexOf("Chain Connecting Wires"));
}

TEST_F(MainWindowTest, SimulateCommandsRunOnceAndReturnToTheSelectTool)
{
    CopyExample("welcome.cct", "welcome.cct");
    Start();
    // Another tool is chosen first, so that the return to the select tool after the run can be
    // seen.
    ToolMode = tmWire;
    trigger("Run1");
    EXPECT_EQ(sink.runs, 1);
    EXPECT_EQ(ToolMode, tmSelect);
    EXPECT_TRUE(TheSchema.simulated);
    // The welcome schematic sweeps 200 intervals: 201 points.
    EXPECT_EQ(sink.points.size(), 201u);
    // The counter goes up by exactly one per command, so none of the three starts a second run on
    // the side.
    trigger("Tune1");
    EXPECT_EQ(sink.runs, 2);
    trigger("SpeedButton1");
    EXPECT_EQ(sink.runs, 3);
}

TEST_F(MainWindowTest, WelcomeSimulatesIntoTheResultsWindowWhoseMaximizedStateIsStored)
{
    CopyExample("welcome.cct", "welcome.cct");
    TGraphwin graph;
    window = std::make_unique<TDrawingEdit>();
    window->Terminate = [this] { terminated = true; };
    ConnectResultsWindow(*window, graph);
    window->show();
    ASSERT_TRUE(WaitFor([this] { return window->FirstActivationDone(); }));
    // The start loads the welcome schematic but does not simulate it, and the results window waits
    // for the first run.
    EXPECT_FALSE(graph.isVisible());
    SaveScreenshot(window.get(), "main_window_welcome_sheet");

    ScriptedMessageBoxes boxes;
    trigger("SpeedButton1");
    EXPECT_TRUE(boxes.Shown().empty());
    EXPECT_TRUE(graph.isVisible());
    EXPECT_EQ(PointCount, 201);
    SaveScreenshot(&graph, "results_window_welcome");

    // A file saved with the circles on shows the button down when opened.
    LoadSchemaFile(TheSchema, CopyExample("welcome.cct", "src.cct"));
    // Prevents a run on opening, so that the button's state has to come from the loaded file.
    TheSchema.simulated = false;
    // The save takes the circles switch from the results window.
    CirclesOn = true;
    SaveSchemaFile(TheSchema, Path("circles.cct"));
    CirclesOn = false;
    ASSERT_FALSE(graph.ToolButton4->isChecked());
    // Removes the loaded document, and the switch was turned off above, so the circles can only
    // come back through the file.
    NewSchema(TheSchema);
    {
        ScriptedFileDialogs dialogs{Path("circles.cct")};
        trigger("Open2");
    }
    EXPECT_TRUE(CirclesOn);
    EXPECT_TRUE(graph.ToolButton4->isChecked());

    graph.showMaximized();
    ASSERT_TRUE(graph.isMaximized());
    EXPECT_TRUE(window->close());
    EXPECT_TRUE(terminated);
    EXPECT_EQ(writtenConfig().graphwinstat, "wsMaximized");
    // The window's stored place is still the default one of a first start.
    EXPECT_EQ(writtenConfig().graphwinpos.left, 100);
    EXPECT_EQ(writtenConfig().graphwinpos.width, 450);
}

TEST_F(MainWindowTest, CloseBeforeTheFirstActivationWaitsForIt)
{
    window = std::make_unique<TDrawingEdit>();
    window->Terminate = [this] { terminated = true; };
    window->SetResultsWindow(&results, &sink);
    window->show();
    // Still queued: the configuration record is not filled yet.
    ASSERT_FALSE(window->FirstActivationDone());
    EXPECT_FALSE(window->close());
    EXPECT_FALSE(terminated);
    // The refused close is remembered: the program ends by itself once the first activation is
    // done, without a second call to close().
    ASSERT_TRUE(WaitFor([this] { return terminated; }));
    EXPECT_TRUE(window->FirstActivationDone());
    const TenvironmentProps env = writtenConfig();
    // Written after the activation, the configuration holds real settings. Written at the first
    // close, it would have stored a record that was not yet filled.
    EXPECT_EQ(env.schemawinstat, "wsNormal");
    EXPECT_TRUE(env.autoopen);
}

TEST_F(MainWindowTest, YesThenACancelledNameDialogKeepsTheDocumentForNewAndOpen)
{
    CopyExample("welcome.cct", "welcome.cct");
    Start();
    const int comps = TheSchema.drawdat.numcomps;
    ASSERT_GT(comps, 0);
    for (const char* command : {"New2", "Open2"}) {
        Modified = true;
        ScriptedMessageBoxes boxes{MsgResult::Yes};
        // Only the Save As dialog: no open dialog follows.
        ScriptedFileDialogs dialogs{std::nullopt};
        trigger(command);
        EXPECT_EQ(boxes.Texts(), std::vector<std::string>{"Save Changes to: unnamed.cct"}) << command;
        // For Open the count matters most: a second request would be the open dialog, going on
        // although the changes were not saved.
        ASSERT_EQ(dialogs.Requests().size(), 1u) << command;
        EXPECT_EQ(dialogs.Requests()[0].kind, FileDialogKind::Save) << command;
        EXPECT_EQ(TheSchema.drawdat.numcomps, comps) << command;
        EXPECT_TRUE(Modified) << command;
    }
}

// A mouse tool that meets a fault on the sheet ends that command with the
// standard error box; the sheet and the menus keep working.
TEST_F(MainWindowTest, AFaultInAMouseToolShowsTheErrorBoxAndTheWindowKeepsWorking)
{
    CopyExample("welcome.cct", "welcome.cct");
    Start();
    int presses = 0;
    // The window's own tools are replaced by a counter that faults on the first press only, so the
    // second press tells whether the sheet still passes on its events.
    window->PaintBox1->OnMouseDown = [&](QMouseEvent*) {
        if (++presses == 1)
            throw FloatFault(FloatFaultKind::Overflow);
    };
    {
        // The answer is given inside the click: the box must come from the handling of that press,
        // and no exception may reach the test.
        ScriptedMessageBoxes boxes{MsgResult::Ok};
        QTest::mouseClick(window->PaintBox1, Qt::LeftButton, {}, QPoint(100, 100));
        EXPECT_EQ(boxes.Texts(), std::vector<std::string>{FloatFaultText(FloatFaultKind::Overflow)});
    }
    // No answers from here on, as neither the second press nor the run is meant to bring a box.
    ScriptedMessageBoxes none;
    QTest::mouseClick(window->PaintBox1, Qt::LeftButton, {}, QPoint(120, 100));
    EXPECT_EQ(presses, 2);
    trigger("Run1");
    EXPECT_EQ(sink.runs, 1);
    EXPECT_TRUE(window->isVisible());
}
