/*
 * Drives the finder's main, output, progress and help windows through simulated keys and clicks,
 * and checks the texts, boxes and configuration file that result. The fixture gives each test a
 * fresh set of windows in an empty temporary folder, with a hook that records messages and answers
 * dialogs. A search runs inside the click that starts it, so tests that act during one queue a
 * zero timer first, which fires when the search lets events through. A test that expects a message
 * must clear it, or TearDown fails.
 */
#include "finder_hook.h"

#include "mixfinder/FinderApplication.h"
#include "mixfinder/Help.h"
#include "mixfinder/MixFinderEntry.h"
#include "mixfinder/MixSearch.h"
#include "mixfinder/Opbox.h"
#include "mixfinder/Progress.h"
#include "mixfinder/Vorpex.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/Screenshot.h"
#include "tests/support/TestFiles.h"
#include "tests/support/WindowGeometry.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

namespace {

// One record of the configuration file: the length byte and 255 characters.
constexpr qsizetype kRecord = 256;

// The line of dashes that frames the search header. Tests compare the first output line with it,
// because an aborted search loses that line and a finished one keeps it.
const QString Rule(70, '-');

// The four windows of the program, run in an empty current folder.
class FinderWindows : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The folder must exist before it becomes the current one: the program finds "vorpex.cfg"
        // by its bare name, and an empty folder makes it start with the defaults.
        ASSERT_TRUE(dir.isValid());
        oldDir = QDir::currentPath();
        QDir::setCurrent(dir.path());
        Start();
    }
    void TearDown() override
    {
        // The windows go first, so that a message shown while they are destroyed is still caught
        // by the check below.
        Stop();
        // Every box a test expects is checked and cleared there; any other box is a fault.
        EXPECT_TRUE(hook.messages.isEmpty()) << hook.messages.join(" | ").toStdString();
        QDir::setCurrent(oldDir);
        // The flag lives outside the windows, so an abort in one test would otherwise still be set
        // in the next.
        SearchAborted = 0;
    }
    void Start()
    {
        // The plain pointers below point into this object. They are taken anew at each start, and
        // a pointer a test kept from before Stop or Restart is dangling.
        windows = std::make_unique<TFinderWindows>();
        form = &windows->MainForm;
        outputbox = &windows->outputbox;
        progressbox = &windows->progressbox;
        helpbox = &windows->Helpbox;
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form));
    }
    void Stop() { windows.reset(); }
    void Restart()
    {
        // Stopping first keeps two sets of windows from existing at once; make_unique in Start
        // would build the new set before the old one went.
        Stop();
        Start();
    }
    // Edits are numbered from 1 and match the records of the configuration file. Row 1 has edits
    // 1, 2, 3 and order 10; the next rows have 4, 5 and 11, then 6, 7 and 12, then 8, 9 and 13.
    // The band limits are 14 and 15.
    QLineEdit* Edit(int n) { return form->Edit[n]; }
    void Type(int n, const QString& text)
    {
        Edit(n)->clear();
        QTest::keyClicks(Edit(n), text);
        // Return makes the edit rewrite its text, so "1.1e8" becomes "110MHz" and an order of "2"
        // becomes "2nd".
        QTest::keyClick(Edit(n), Qt::Key_Return);
    }
    void Click(QAbstractButton* button) { QTest::mouseClick(button, Qt::LeftButton); }
    QStringList Output() { return outputbox->Lines(); }

    QTemporaryDir dir;
    QString oldDir;
    // Declared before the windows and so destroyed after them, the hook is there for as long as a
    // window might show a box.
    TestFinderHook hook;
    // The program's windows, as the program makes them.
    std::unique_ptr<TFinderWindows> windows;
    TMainForm* form = nullptr;
    Toutputbox* outputbox = nullptr;
    Tprogressbox* progressbox = nullptr;
    THelpbox* helpbox = nullptr;
};

} // namespace

TEST_F(FinderWindows, SearchWithTheDefaultEntriesFillsTheOutputBox)
{
    EXPECT_EQ(form->windowTitle(), "Vorpex Search");
    EXPECT_EQ(form->focusWidget(), form->OKBtn);
    SaveScreenshot(form, "vorpex_main_window");
    Click(form->OKBtn);

    ASSERT_TRUE(outputbox->isVisible());
    EXPECT_FALSE(progressbox->isVisible());
    EXPECT_TRUE(form->OKBtn->isEnabled());
    const QStringList lines = Output();
    // Only a = 1 with +60MHz meets 935MHz to 960MHz: [950, 975]; a = 2 starts at 1780 - 300.
    ASSERT_EQ(lines.size(), 7);
    EXPECT_EQ(lines[0], Rule);
    EXPECT_TRUE(lines[1].startsWith("Vorpex Search V2.12   ")) << lines[1].toStdString();
    // Time with seconds and no zone name, five blanks, then the date.
    EXPECT_TRUE(QRegularExpression(R"(^Vorpex Search V2\.12   \d{1,2}:\d{2}:\d{2}( [AP]M)?     \S.*$)")
                    .match(lines[1])
                    .hasMatch())
        << lines[1].toStdString();
    EXPECT_EQ(lines[2], "Search for vorpex in band 935MHz to 960MHz");
    EXPECT_EQ(lines[3], "Variable=890MHz to 915MHz");
    EXPECT_EQ(lines[4], "Fixed1=60MHz");
    EXPECT_EQ(lines[5], Rule);
    EXPECT_EQ(lines[6], "+1*Variable+1*Fixed1 (950MHz to 975MHz)");
    // The total is 2 * (order + 1) for a ticked row, multiplied over the rows. Two rows of order 5
    // give 12 * 12 = 144.
    EXPECT_EQ(progressbox->Label2->text(), "144 of 144");
    EXPECT_TRUE(hook.messages.isEmpty());
    SaveScreenshot(outputbox, "vorpex_output_box");
}

TEST_F(FinderWindows, SearchFromTheKeyboardLeavesTheFocusOnSearch)
{
    form->activateWindow();
    // Qt gives the keyboard focus only to a widget of the active window, so the test waits for
    // activation before it sets the focus.
    ASSERT_TRUE(QTest::qWaitForWindowActive(form));
    form->OKBtn->setFocus();
    QTest::keyClick(form->OKBtn, Qt::Key_Space);
    ASSERT_TRUE(outputbox->isVisible());
    // The next Space searches again instead of pressing Exit.
    EXPECT_EQ(form->focusWidget(), form->OKBtn);
}

TEST_F(FinderWindows, EveryRowHasItsToAndOrderTexts)
{
    int to = 0, order = 0;
    for (const QLabel* label : form->findChildren<QLabel*>()) {
        to += label->text() == "to";
        order += label->text() == "order";
    }
    EXPECT_EQ(to, 4);
    EXPECT_EQ(order, 4);
}

// The largest order the finder keeps reads whole in every order edit, and nothing
// of the window is cut or covers its neighbour; the windows lie on the screen.
TEST_F(FinderWindows, LayoutShowsTheLargestOrderWhole)
{
    for (int n = 10; n <= 13; ++n) {
        // The edits of an unticked row are disabled and take no typing. setChecked leaves the two
        // rows ticked by default as they are, where a click would untick them.
        form->CheckBox[n - 9]->setChecked(true);
        Type(n, "9999");
        EXPECT_EQ(Edit(n)->text(), "9999th");
    }
    ExpectReadable(*form);
    ExpectOnAvailableScreen(*form);
    // The screen's name goes into the file names, so that runs on different screens keep separate
    // pictures.
    const QString screen = TestScreenName().isEmpty() ? QString() : "_" + TestScreenName();
    SaveScreenshot(form, "vorpex_layout_orders" + screen);
    SaveScreenScreenshot({form}, "vorpex_layout_screen" + screen);
    helpbox->show();
    QApplication::processEvents();
    ExpectReadable(*helpbox);
    ExpectAllWindowsOnScreen();
    helpbox->hide();
}

TEST_F(FinderWindows, ReversedLimitsAreSwappedInTheEditsAndTheHeader)
{
    // These are the default limits turned round, so once swapped they must give the same header
    // and result line as the default search.
    Type(14, "960M");
    Type(15, "935M");
    Type(1, "915M");
    Type(3, "890M");
    Click(form->OKBtn);
    EXPECT_EQ(Edit(14)->text(), "935MHz");
    EXPECT_EQ(Edit(15)->text(), "960MHz");
    EXPECT_EQ(Edit(1)->text(), "890MHz");
    EXPECT_EQ(Edit(3)->text(), "915MHz");
    const QStringList lines = Output();
    ASSERT_EQ(lines.size(), 7);
    EXPECT_EQ(lines[2], "Search for vorpex in band 935MHz to 960MHz");
    EXPECT_EQ(lines[6], "+1*Variable+1*Fixed1 (950MHz to 975MHz)");
}

TEST_F(FinderWindows, StopDuringALongSearchPrintsTheAbortedLine)
{
    // Rows 3 and 4 are off by default. With all four on at order 9999 the total is 20000 to the
    // fourth power, the 160000000000000000 expected below, so the search cannot end before Stop is
    // pressed.
    Click(form->CheckBox[3]);
    Click(form->CheckBox[4]);
    for (int n = 10; n <= 13; ++n) {
        Type(n, "9999");
        ASSERT_EQ(Edit(n)->text(), "9999th");
    }
    bool searchDisabled = false;
    QPoint centreOffset;
    // The handler runs while the click on Search is still being handled. It records what it sees
    // in locals that are checked afterwards, when the progress box is gone.
    QTimer::singleShot(0, progressbox, [&] {
        searchDisabled = !form->OKBtn->isEnabled();
        centreOffset =
            progressbox->frameGeometry().center() - progressbox->screen()->availableGeometry().center();
        SaveScreenshot(progressbox, "vorpex_progress_box");
        Click(progressbox->CancelBtn);
    });
    Click(form->OKBtn);

    EXPECT_TRUE(searchDisabled);
    // Centred at its own small size (give or take the counter text), not at the size of a window not yet laid
    // out.
    EXPECT_LE(centreOffset.manhattanLength(), 6) << centreOffset.x() << "," << centreOffset.y();
    const QStringList lines = Output();
    ASSERT_GE(lines.size(), 8);
    EXPECT_TRUE(lines[0].startsWith("Vorpex Search V2.12")); // the first rule is gone
    EXPECT_EQ(lines.last(), "-------search aborted-------");
    EXPECT_TRUE(progressbox->Label2->text().endsWith(" of 160000000000000000"))
        << progressbox->Label2->text().toStdString();

    // The next search starts afresh although nothing activated the progress box.
    for (int n = 10; n <= 13; ++n)
        Type(n, "5");
    Click(form->OKBtn);
    EXPECT_NE(Output().last(), "-------search aborted-------");
    EXPECT_EQ(Output()[0], Rule);
}

TEST_F(FinderWindows, ClosingTheProgressBoxStopsTheSearch)
{
    // Two rows of order 9999 make 20000 * 20000 = 400000000 combinations, enough for the search to
    // be still running when the timer closes the box.
    for (int n = 10; n <= 11; ++n)
        Type(n, "9999");
    QTimer::singleShot(0, progressbox, [&] { progressbox->close(); });
    Click(form->OKBtn);
    EXPECT_FALSE(progressbox->isVisible());
    EXPECT_EQ(Output().last(), "-------search aborted-------");
    // A search that ends by itself leaves the flag alone.
    for (int n = 10; n <= 11; ++n)
        Type(n, "5");
    Click(form->OKBtn);
    EXPECT_EQ(SearchAborted, 0);
    EXPECT_EQ(Output()[0], Rule);
}

TEST_F(FinderWindows, ClosingTheMainWindowStopsTheSearch)
{
    for (int n = 10; n <= 11; ++n)
        Type(n, "9999");
    // Closing the main window in mid-search has to do three things before the click returns: end
    // the search, take the output box away and write the configuration.
    QTimer::singleShot(0, form, [&] { form->close(); });
    Click(form->OKBtn);
    EXPECT_FALSE(form->isVisible());
    EXPECT_FALSE(outputbox->isVisible());
    EXPECT_EQ(Output().last(), "-------search aborted-------");
    EXPECT_TRUE(QFile::exists("vorpex.cfg"));
}

TEST_F(FinderWindows, ConfigurationWrittenAtCloseIsReadAtTheNextStart)
{
    Type(2, "LO");
    Type(10, "2");
    EXPECT_EQ(Edit(10)->text(), "2nd");
    // Typed before the row is switched off, since a disabled edit takes no keys. The text of a
    // disabled row is saved all the same, as record 5 shows.
    Type(5, "1.1e8");
    EXPECT_EQ(Edit(5)->text(), "110MHz");
    Click(form->CheckBox[2]);
    EXPECT_FALSE(Edit(4)->isEnabled());
    Click(form->CheckBox[4]);
    Click(form->CancelBtn);
    EXPECT_FALSE(form->isVisible());

    QFile file("vorpex.cfg");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    file.close();
    ASSERT_EQ(bytes.size(), 19 * kRecord);
    // Records count from 1. Record 5 has its length byte at 4 * 256 = 1024 and its text from 1025.
    // The length is read as unsigned because a byte above 127 could come out negative as a char.
    auto record = [&](int n) {
        return bytes.mid((n - 1) * kRecord + 1, static_cast<unsigned char>(bytes[(n - 1) * kRecord]));
    };
    EXPECT_EQ(record(1), "890MHz");
    EXPECT_EQ(record(2), "LO");
    EXPECT_EQ(record(5), "110MHz");
    EXPECT_EQ(record(10), "2nd");
    EXPECT_EQ(record(15), "960MHz");
    // Records 16 to 19 hold the four check boxes as the words "checked" and "off".
    EXPECT_EQ(record(16), "checked");
    EXPECT_EQ(record(17), "off");
    EXPECT_EQ(record(18), "off");
    EXPECT_EQ(record(19), "checked");

    Restart();
    EXPECT_EQ(Edit(2)->text(), "LO");
    EXPECT_EQ(Edit(5)->text(), "110MHz");
    EXPECT_EQ(Edit(10)->text(), "2nd");
    EXPECT_FALSE(form->CheckBox[2]->isChecked());
    for (int n : {4, 5, 11})
        EXPECT_FALSE(Edit(n)->isEnabled()) << n;
    EXPECT_TRUE(form->CheckBox[4]->isChecked());
    for (int n : {8, 9, 13})
        EXPECT_TRUE(Edit(n)->isEnabled()) << n;
    EXPECT_TRUE(hook.messages.isEmpty());
}

TEST_F(FinderWindows, EditsHoldNoMoreThanARecordKeeps)
{
    // A configuration record holds 255 characters; the edits take no more, so nothing is cut at close.
    Edit(2)->setFocus();
    Edit(2)->clear();
    QTest::keyClicks(Edit(2), QString(300, 'w'));
    EXPECT_EQ(Edit(2)->text(), QString(255, 'w'));
    for (int n = 1; n <= 15; ++n)
        EXPECT_EQ(Edit(n)->maxLength(), 255) << n;
}

TEST_F(FinderWindows, DamagedConfigurationKeepsTheDefaults)
{
    Stop();
    // Right size, but "Checked" is not "checked" and the text is raw: both are taken as written.
    QByteArray good(19 * kRecord, '\0');
    // Writes the length byte and lays the text over as many existing bytes, so the array keeps its
    // size of 19 records.
    auto put = [&](int n, const QByteArray& text) {
        good[(n - 1) * kRecord] = char(text.size());
        good.replace((n - 1) * kRecord + 1, text.size(), text);
    };
    for (int n = 1; n <= 15; ++n)
        put(n, "1k");
    // Overwrites the "1k" put there by the loop. Byte 0x80 is the euro sign in Windows-1252, which
    // shows that the text is decoded from that code page and not from UTF-8.
    put(2, "\x80uro");
    put(16, "Checked");
    put(17, "checked");
    {
        QFile f("vorpex.cfg");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(good);
    }
    Start();
    // Texts from the file are normalised on reading: "1k" becomes " 1kHz" in a frequency edit and,
    // read as an order, "1st" in edit 10.
    EXPECT_EQ(Edit(1)->text(), " 1kHz");
    EXPECT_EQ(Edit(2)->text(), QString::fromUtf8("€uro"));
    EXPECT_EQ(Edit(10)->text(), "1st");
    EXPECT_FALSE(form->CheckBox[1]->isChecked());
    EXPECT_FALSE(Edit(1)->isEnabled());
    EXPECT_TRUE(form->CheckBox[2]->isChecked());

    // One byte short: the whole file is ignored.
    Stop();
    {
        QFile f("vorpex.cfg");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(good.left(19 * kRecord - 1));
    }
    Start();
    EXPECT_EQ(Edit(1)->text(), "890MHz");
    EXPECT_EQ(Edit(2)->text(), "Variable");
    EXPECT_TRUE(form->CheckBox[1]->isChecked());
    EXPECT_FALSE(form->CheckBox[3]->isChecked());
}

TEST_F(FinderWindows, FailedConfigurationWriteIsReportedAndTheWindowCloses)
{
    // A folder with the file's name makes the write fail. The failure is reported but must not
    // keep the window open.
    ASSERT_TRUE(QDir().mkdir("vorpex.cfg"));
    Click(form->CancelBtn);
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(hook.messages, QStringList{"could not save config file, disk write protected"});
    hook.messages.clear();
}

// Started from a shell with a file-size limit below the file's 4864 bytes, the
// signal at its default: Exit reports the failed write, and the old file stays.
TEST_F(FinderWindows, AFileSizeLimitFailsTheConfigurationWriteInsteadOfEndingTheFinder)
{
    WriteAll("vorpex.cfg", "old bytes");
    const ChildOutcome out = RunInChild({4096, false, false}, [&] {
        // This has to come before the click that writes. Going over a file-size limit raises a
        // signal whose default action ends the process, and then the message would not be shown.
        SetUpFinderApplication();
        Click(form->CancelBtn);
        // The child is a process of its own, so what its hook records does not reach the parent's
        // hook. The check is made here and its failure travels back as an exception.
        if (hook.messages != QStringList{"could not save config file, disk write protected"})
            throw std::runtime_error("shown: " + hook.messages.join(" | ").toStdString());
    });
    ASSERT_TRUE(out.ran) << "the finder died at the limit";
    EXPECT_FALSE(out.threw) << out.what;
    EXPECT_EQ(ReadAll("vorpex.cfg"), "old bytes");
}

TEST_F(FinderWindows, ShowingAgainKeepsTheUserEdits)
{
    Edit(2)->setText("typed");
    {
        QFile f("vorpex.cfg");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The file has the right size, so it would be accepted, and its empty records would wipe
        // the edits if showing the window read the configuration again.
        f.write(QByteArray(19 * kRecord, '\0'));
    }
    form->showMinimized();
    form->showNormal();
    form->hide();
    form->show();
    QTest::qWait(0);
    EXPECT_EQ(Edit(2)->text(), "typed");
    EXPECT_EQ(Edit(1)->text(), "890MHz");
}

TEST_F(FinderWindows, MainWindowKeepsItsSizeAndRowsFollowTheirBoxes)
{
    form->resize(700, 500);
    // The size asked for is refused: the window stays at its fixed 480 x 330.
    EXPECT_EQ(form->size(), QSize(480, 330));
    Click(form->CheckBox[3]);
    for (int n : {6, 7, 12})
        EXPECT_TRUE(Edit(n)->isEnabled()) << n;
    Click(form->CheckBox[1]);
    for (int n : {1, 2, 3, 10})
        EXPECT_FALSE(Edit(n)->isEnabled()) << n;
    // The band limits belong to no row, so unticking a row leaves them enabled.
    EXPECT_TRUE(Edit(14)->isEnabled());

    Click(form->BitBtn1);
    EXPECT_TRUE(helpbox->isVisible());
    EXPECT_FALSE(helpbox->isModal());
    EXPECT_EQ(helpbox->windowTitle(), "Vorpex Search Help");
    SaveScreenshot(helpbox, "vorpex_help_box");
    Click(helpbox->OKBtn);
    EXPECT_FALSE(helpbox->isVisible());
}

TEST_F(FinderWindows, ClipboardPrintAndFontOfTheOutputBox)
{
    Click(form->OKBtn);
    const QString text = outputbox->Memo1->toPlainText();
    ASSERT_TRUE(text.endsWith("(950MHz to 975MHz)"));

    // Emptied first, so that text left from an earlier copy cannot pass for this one.
    QApplication::clipboard()->clear();
    Click(outputbox->Button1);
    EXPECT_EQ(QApplication::clipboard()->text(), text);
    EXPECT_EQ(hook.messages, QStringList{"copied to clipboard"});
    hook.messages.clear();

    const QString pdf = dir.filePath("out.pdf");
    Click(outputbox->BitBtn1);
    // With no PDF path set in the hook the dialog is counted but nothing is printed. The second
    // click, with a path, must produce the file.
    EXPECT_EQ(hook.printDialogs, 1);
    EXPECT_FALSE(QFile::exists(pdf));
    hook.printToPdf = pdf;
    Click(outputbox->BitBtn1);
    EXPECT_GT(QFileInfo(pdf).size(), 0);

    const QFont before = outputbox->Memo1->font();
    // The hook has no font to give yet, which stands for a cancelled dialog, and the memo keeps
    // its font. The second dialog returns one 7 points larger.
    Click(outputbox->BitBtn2);
    EXPECT_EQ(outputbox->Memo1->font(), before);
    QFont big = before;
    big.setPointSize(before.pointSize() + 7);
    hook.fontAnswer = big;
    Click(outputbox->BitBtn2);
    EXPECT_EQ(outputbox->Memo1->font().pointSize(), before.pointSize() + 7);
    EXPECT_EQ(hook.fontDialogs, 2);

    outputbox->resize(600, 500);
    // At 600 x 500 the memo leaves 120 pixels at the right and 45 in height, and the button starts
    // 100 pixels from the right edge.
    EXPECT_EQ(outputbox->Memo1->size(), QSize(480, 455));
    EXPECT_EQ(outputbox->Button1->x(), 500);
    Click(outputbox->CancelBtn);
    EXPECT_FALSE(outputbox->isVisible());
}

TEST_F(FinderWindows, EmptyMemoStillReportsTheCopy)
{
    outputbox->show();
    Click(outputbox->Button1);
    EXPECT_EQ(hook.messages, QStringList{"copied to clipboard"});
    hook.messages.clear();
}

TEST_F(FinderWindows, FullOutputBoxStopsTheSearchWithTheMessage)
{
    // A small capacity is reached quickly. Orders of 30 reach up to 30 * 915MHz + 30 * 60MHz =
    // 29.25GHz, inside the band of 0 to 100GHz, so a great many products are hits. The aborted
    // line must still fit within the 300 characters.
    outputbox->MemoCapacity = 300;
    Type(10, "30");
    Type(11, "30");
    Type(14, "0");
    Type(15, "100G");
    Click(form->OKBtn);
    EXPECT_EQ(hook.messages, QStringList{"too many results to display"});
    hook.messages.clear();
    EXPECT_EQ(Output().last(), "-------search aborted-------");
    EXPECT_LE(outputbox->Memo1->document()->characterCount(), 300);
}

TEST_F(FinderWindows, LeavingAnEditNormalisesIt)
{
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form));
    Edit(1)->setFocus();
    Edit(1)->selectAll();
    QTest::keyClicks(Edit(1), "3.2k");
    // Moving the focus is what triggers the rewrite here; no Return is pressed, unlike in Type.
    Edit(11)->setFocus();
    EXPECT_EQ(Edit(1)->text(), " 3.2kHz");
    Edit(11)->selectAll();
    QTest::keyClicks(Edit(11), "22");
    Edit(14)->setFocus();
    EXPECT_EQ(Edit(11)->text(), "22nd");
}

namespace {

// Stands for a mouse handler of the form that lets a fault through.
class FaultOnPress : public QObject
{
public:
    // Throws on the press alone. Other events return false and go on to the button as usual.
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonPress)
            throw std::runtime_error("Floating point overflow");
        return false;
    }
};

} // namespace

TEST_F(FinderWindows, AFaultInAMouseHandlerShowsTheBoxAndTheWindowKeepsWorking)
{
    EXPECT_NE(dynamic_cast<TFinderApplication*>(QCoreApplication::instance()), nullptr);
    {
        // The inner scope ends the filter's life, and Qt drops a destroyed filter by itself, so
        // the second click below reaches the button.
        FaultOnPress fault;
        form->OKBtn->installEventFilter(&fault);
        Click(form->OKBtn);
        EXPECT_EQ(hook.messages, QStringList{"Floating point overflow"});
        hook.messages.clear();
        // The press was lost to the fault, so the release that followed made no click and no
        // search began.
        EXPECT_FALSE(outputbox->isVisible());
    }
    Click(form->OKBtn);
    EXPECT_TRUE(outputbox->isVisible());
    EXPECT_FALSE(Output().isEmpty());
}

// A label typed while the search runs names the products found after it; the
// header keeps the label as it was when it was written.
TEST_F(FinderWindows, ResultLinesUseEachLabelAsItReadsNow)
{
    // The label changes after the header is written and before the result line is, so one output
    // shows both names.
    QTimer::singleShot(0, form, [&] { Edit(4)->setText("LO"); });
    Click(form->OKBtn);
    const QStringList lines = Output();
    ASSERT_EQ(lines.size(), 7);
    EXPECT_EQ(lines[4], "Fixed1=60MHz");
    EXPECT_EQ(lines[6], "+1*Variable+1*LO (950MHz to 975MHz)");
}

// However the main window is resized (by code, or with no window manager to
// hold its size hints), it goes back to 480 x 330.
TEST_F(FinderWindows, AnyResizeLeavesTheMainWindowAt480By330)
{
    for (const QSize size : {QSize(600, 400), QSize(300, 200), QSize(480, 500)}) {
        // Resizes the native window beneath the widget, as a window system would, instead of
        // asking the widget. The events must then run for the form to notice and go back.
        form->windowHandle()->resize(size);
        QApplication::processEvents();
        EXPECT_EQ(form->size(), QSize(480, 330)) << size.width() << "x" << size.height();
    }
}

// The counter text widens the progress box; the box stays in the middle of the screen.
TEST_F(FinderWindows, TheProgressBoxIsCentredAgainWhenItsTextWidensIt)
{
    CentreOnScreen(progressbox);
    progressbox->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(progressbox));
    const int narrow = progressbox->width();
    progressbox->Label2->setText("123456789012345678 of 160000000000000000");
    QApplication::processEvents();
    // Without this the test could pass on a box that did not widen and so had no need to be
    // centred again.
    ASSERT_GT(progressbox->width(), narrow);
    const QPoint offset =
        progressbox->frameGeometry().center() - progressbox->screen()->availableGeometry().center();
    // Within the rounding of odd sizes.
    EXPECT_LE(std::abs(offset.x()), 2) << offset.x();
    EXPECT_LE(std::abs(offset.y()), 2) << offset.y();
    progressbox->hide();
}

// The main form is made first and the help box last, so they go in the reverse order.
TEST_F(FinderWindows, TheWindowsAreMadeMainFormFirstThenOutputProgressAndHelp)
{
    Stop();
    QStringList gone;
    {
        // The inner scope destroys the windows while the list of names is still alive. Members are
        // destroyed in reverse order of declaration, so the order of the names shows the order in
        // which the windows were made.
        TFinderWindows w;
        for (QWidget* window :
             std::initializer_list<QWidget*>{&w.MainForm, &w.outputbox, &w.progressbox, &w.Helpbox})
            QObject::connect(window, &QObject::destroyed,
                             [&gone, name = window->objectName()] { gone << name; });
    }
    EXPECT_EQ(gone, (QStringList{"Helpbox", "progressbox", "outputbox", "MainForm"}));
    Start();
}
