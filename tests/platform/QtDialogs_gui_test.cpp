/*
 * Drives the Qt message, file and colour dialogs through the platform's handler interface and
 * checks what their callers get back. The fixture installs the Qt handlers before a test and puts
 * the former ones back after it. A call that shows a dialog returns once the dialog is closed, so
 * a test first arms WhenShown with the steps to take on the dialog, then makes the call, and
 * afterwards compares what the callback captured. The filter conversion and the busy cursor are
 * tested without the fixture, since they show no dialog.
 */
#include "platform/BusyCursor.h"
#include "platform/GuardedHandler.h"
#include "platform/widgets/QtDialogs.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QColorDialog>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

#include "tests/support/Screenshot.h"
#include "tests/support/WhenShown.h"

namespace {

class QtDialogsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Each setter returns the handler it replaces; keeping that value is what lets TearDown
        // undo the change for tests that run later in the same process.
        previousBox_ = SetMessageBoxHandler(&ShowQtMessageBox);
        previousFile_ = SetFileDialogHandler(&ShowQtFileDialog);
        previousColor_ = SetColorDialogHandler(&ShowQtColorDialog);
    }
    void TearDown() override
    {
        // Moving out of the members is fine here, because gtest destroys the fixture after
        // TearDown and builds a new one for the next test.
        SetMessageBoxHandler(std::move(previousBox_));
        SetFileDialogHandler(std::move(previousFile_));
        SetColorDialogHandler(std::move(previousColor_));
    }
    MessageBoxHandler previousBox_;
    FileDialogHandler previousFile_;
    ColorDialogHandler previousColor_;
};

struct BoxCase
{
    MsgButtons buttons;
    QMessageBox::StandardButton press; // NoButton: close the box instead
    // In the NoButton rows this is what Escape must yield: Ok when Ok is the sole button, Cancel
    // when the box has a Cancel button.
    MsgResult expected;
    QMessageBox::StandardButtons shown;
};

TEST_F(QtDialogsTest, MessageBoxesAnswerWithTheButtonPressed)
{
    const BoxCase cases[] = {
        {MsgButtons::Ok, QMessageBox::Ok, MsgResult::Ok, QMessageBox::Ok},
        {MsgButtons::Ok, QMessageBox::NoButton, MsgResult::Ok, QMessageBox::Ok},
        {MsgButtons::YesNo, QMessageBox::Yes, MsgResult::Yes, QMessageBox::Yes | QMessageBox::No},
        {MsgButtons::YesNo, QMessageBox::No, MsgResult::No, QMessageBox::Yes | QMessageBox::No},
        {MsgButtons::YesNoCancel, QMessageBox::No, MsgResult::No,
         QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel},
        {MsgButtons::YesNoCancel, QMessageBox::NoButton, MsgResult::Cancel,
         QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel},
        {MsgButtons::OkCancel, QMessageBox::NoButton, MsgResult::Cancel,
         QMessageBox::Ok | QMessageBox::Cancel},
    };
    int index = 0;
    for (const BoxCase& c : cases) {
        QString title, text;
        // Filled in by the callback while ShowMessageBox is still running, so these locals outlive
        // the references to them and can be compared after the call.
        QMessageBox::StandardButtons shown;
        WhenShown<QMessageBox>([&, c, index](QMessageBox* box) {
            title = box->windowTitle();
            text = box->text();
            shown = box->standardButtons();
            // The picture has to be taken before the answer below, which closes the box.
            SaveScreenshot(box, QString("message_box_%1").arg(index));
            // NoButton stands for no widget that could be clicked. Escape makes Qt choose the
            // box's escape button instead: the single Ok for index 1, Cancel for indexes 5 and 6.
            if (c.press == QMessageBox::NoButton)
                QTest::keyClick(box, Qt::Key_Escape);
            else
                QTest::mouseClick(box->button(c.press), Qt::LeftButton);
        });
        EXPECT_EQ(ShowMessageBox("Save Changes to: \u00E9t\u00E9.cct", MsgSymbol::Question, c.buttons),
                  c.expected)
            << index;
        EXPECT_EQ(title, "Tarvo99");
        // The text goes in as UTF-8 and must come out as the same characters; read as Latin-1, the
        // two bytes C3 A9 of one accented letter would show as two characters.
        EXPECT_EQ(text, QString::fromUtf8("Save Changes to: \u00E9t\u00E9.cct"));
        EXPECT_EQ(shown, c.shown) << index;
        ++index;
    }
}

TEST_F(QtDialogsTest, ClosingTheWindowCountsAsCancel)
{
    // Goes through the window's close event rather than a key press or a button, and must still
    // end in a definite answer.
    WhenShown<QMessageBox>([](QMessageBox* box) { box->close(); });
    EXPECT_EQ(
        ShowMessageBox("Current schematic will be overwritten", MsgSymbol::Warning, MsgButtons::YesNoCancel),
        MsgResult::Cancel);
}

TEST_F(QtDialogsTest, GuardShowsTheStandardErrorBox)
{
    QString text;
    // Starts at a value the test does not expect, so a callback that did not run cannot pass the
    // icon check.
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    WhenShown<QMessageBox>([&](QMessageBox* box) {
        text = box->text();
        icon = box->icon();
        SaveScreenshot(box, "error_box");
        // Pressing Ok ends the box; handler() below does not return before that.
        QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
    });
    bool reachedEnd = false;
    // Guarded wraps the lambda in another callable and runs nothing yet, so the division happens
    // at handler(), after WhenShown is armed.
    auto handler = Guarded([&] {
        // Plain floating point division would give infinity here and carry on. The checked one
        // throws, which reachedEnd staying false confirms.
        CheckedDiv(1.0, 0.0);
        reachedEnd = true;
    });
    handler();
    EXPECT_FALSE(reachedEnd);
    EXPECT_EQ(text, "Floating point division by zero");
    EXPECT_EQ(icon, QMessageBox::Critical);
}

TEST_F(QtDialogsTest, GuardKeepsExceptionsOutOfTheEventLoop)
{
    // Qt does not support exceptions passing out of a slot through its signal delivery, so the
    // wrapper must turn the throw into a box before control returns to the button. That mouseClick
    // comes back normally is part of the test.
    QPushButton button("Simulate");
    QObject::connect(&button, &QPushButton::clicked, &button,
                     Guarded([] { throw IoError("Cannot write file", "/nowhere/x.cct"); }));
    QString text;
    WhenShown<QMessageBox>([&](QMessageBox* box) {
        text = box->text();
        box->accept();
    });
    button.show();
    QTest::mouseClick(&button, Qt::LeftButton);
    // The box joins the two IoError arguments: the message, a space, then the path in double
    // quotes.
    EXPECT_EQ(text, "Cannot write file \"/nowhere/x.cct\"");
}

TEST_F(QtDialogsTest, OpenDialogIsNonNativeAndReturnsTheChosenFile)
{
    QTemporaryDir dir;
    const QString existing = QDir(dir.path()).filePath("a.cct");
    QFile f(existing);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    bool nonNative = false;
    QString title;
    WhenShown<QFileDialog>([&](QFileDialog* d) {
        // Read inside the callback, because the dialog object belongs to the call and is not
        // available here afterwards.
        nonNative = d->testOption(QFileDialog::DontUseNativeDialog);
        title = d->windowTitle();
        SaveScreenshot(d, "open_dialog");
        // "fileNameEdit" is the object name Qt gives the name field of its own dialog. A native
        // dialog has no such child, so this step depends on DontUseNativeDialog.
        d->findChild<QLineEdit*>("fileNameEdit")->setText("a.cct");
        QTest::keyClick(d->findChild<QLineEdit*>("fileNameEdit"), Qt::Key_Return);
    });
    // Title, filters, start folder, proposed name and default extension, in that order. The bare
    // name typed above resolves against the start folder, which gives the full path expected
    // below.
    FileDialogRequest req{"Open schematic", "Schematic files (*.cct);;All files (*)",
                          dir.path().toStdString(), "", "cct"};
    EXPECT_EQ(ChooseOpenFile(req), std::optional<std::string>(existing.toStdString()));
    EXPECT_TRUE(nonNative);
    EXPECT_EQ(title, "Open schematic");
}

TEST_F(QtDialogsTest, SaveDialogAddsTheExtensionAndCancelGivesNothing)
{
    QTemporaryDir dir;
    WhenShown<QFileDialog>([&](QFileDialog* d) {
        EXPECT_EQ(d->acceptMode(), QFileDialog::AcceptSave);
        SaveScreenshot(d, "save_dialog");
        // Replaces the proposed "unnamed.cct". The typed name has no dot, so the default extension
        // "cct" is added and the result is "filter.cct".
        d->findChild<QLineEdit*>("fileNameEdit")->setText("filter");
        QTest::keyClick(d->findChild<QLineEdit*>("fileNameEdit"), Qt::Key_Return);
    });
    FileDialogRequest req{"Save schematic", "Schematic files (*.cct)", dir.path().toStdString(),
                          "unnamed.cct", "cct"};
    EXPECT_EQ(ChooseSaveFile(req),
              std::optional<std::string>(QDir(dir.path()).filePath("filter.cct").toStdString()));

    // The same request is used again: a rejected dialog must give no value, not the proposed name
    // or an empty string.
    WhenShown<QFileDialog>([](QFileDialog* d) { d->reject(); });
    EXPECT_EQ(ChooseSaveFile(req), std::nullopt);
}

// "*.*" means every file on the desktop the filters were written for; Qt would
// take it literally and hide files without a dot.
TEST_F(QtDialogsTest, AllFilesFilterListsFilesWithoutADot)
{
    QStringList filters;
    WhenShown<QFileDialog>([&](QFileDialog* d) {
        filters = d->nameFilters();
        d->reject();
    });
    FileDialogRequest req{"Open", "Circuit files (*.cct);;All files (*.*)", "", "", "cct"};
    EXPECT_EQ(ChooseOpenFile(req), std::nullopt);
    // The ";;" splits the text into two entries. "(*.*)" becomes "(*)", while "(*.cct)" passes
    // through unchanged.
    EXPECT_EQ(filters, QStringList({"Circuit files (*.cct)", "All files (*)"}));
}

TEST(QtFileFilter, TakesThePatternPartsInBothCases)
{
    const struct
    {
        // Descriptions and patterns alternate, separated by "|"; several patterns within one part
        // are separated by ";".
        const char* windows;
        // The description's own parenthesis gives way to one built from the pattern part, each
        // pattern first as written and then in the other case: "*.S2P" gives "*.S2P *.s2p". "*.*"
        // becomes "*", and a description without a parenthesis, such as "Plain", gains one.
        const char* qt;
    } cases[] = {
        {"2 port S Parameter Files (*.S2P)|*.S2P|All Files (*.*)|*.*",
         "2 port S Parameter Files (*.S2P *.s2p);;All Files (*)"},
        // Commas in the description would read as one pattern; the pattern part has semicolons.
        {"All S files (*.s1p,*.s2p,*.d1,*.d2)|*.s1p;*.s2p;*.d1;*.d2",
         "All S files (*.s1p *.S1P *.s2p *.S2P *.d1 *.D1 *.d2 *.D2)"},
        {"All S files(*.s1p;*.d1)|*.s1p;*.d1", "All S files (*.s1p *.S1P *.d1 *.D1)"},
        {"HP Network Analyzer, CITIFILE format (*.d2)|*.d2",
         "HP Network Analyzer, CITIFILE format (*.d2 *.D2)"},
        {"Plain|*.cct", "Plain (*.cct *.CCT)"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(QtFileFilter(c.windows), c.qt) << c.windows;
}

// Linux names are case-sensitive: "*.S2P" alone would hide "amp.s2p".
TEST_F(QtDialogsTest, AConvertedFilterListsItsExtensionInEitherCase)
{
    QTemporaryDir dir;
    for (const char* name : {"amp.s2p", "LNA.S2P", "notes.txt"}) {
        // Opening for writing creates an empty file, and the destructor closes it at the end of
        // each turn.
        QFile f(QDir(dir.path()).filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    QStringList listed;
    WhenShown<QFileDialog>([&](QFileDialog* d) {
        auto* view = d->findChild<QAbstractItemView*>("listView");
        ASSERT_NE(view, nullptr);
        // Qt's file model reads the folder in the background, so the rows arrive some time after
        // the dialog shows. The wait ends at two rows or after five seconds.
        EXPECT_TRUE(
            QTest::qWaitFor([view] { return view->model()->rowCount(view->rootIndex()) >= 2; }, 5000));
        // The model holds a whole directory tree; rows are counted below the view's root index to
        // get the shown folder alone.
        for (int r = 0; r < view->model()->rowCount(view->rootIndex()); ++r)
            listed << view->model()->index(r, 0, view->rootIndex()).data().toString();
        d->reject();
    });
    // The first filter is the active one. Under the second, "notes.txt" would be listed too and
    // the comparison below would fail.
    FileDialogRequest req{"Open", QtFileFilter("2 port S Parameter Files (*.S2P)|*.S2P|All Files (*.*)|*.*"),
                          dir.path().toStdString(), "", "S2P"};
    EXPECT_EQ(ChooseOpenFile(req), std::nullopt);
    // Sorting removes the dependence on the view's order. The default comparison is
    // case-sensitive, so "LNA.S2P" comes before "amp.s2p".
    listed.sort();
    EXPECT_EQ(listed, QStringList({"LNA.S2P", "amp.s2p"}));
}

TEST_F(QtDialogsTest, ColorDialogConvertsTheColourOrder)
{
    QColor shown;
    bool nonNative = false;
    WhenShown<QColorDialog>([&](QColorDialog* d) {
        // Must be read before setCurrentColor replaces it, as it shows how the colour passed in
        // was converted.
        shown = d->currentColor();
        nonNative = d->testOption(QColorDialog::DontUseNativeDialog);
        SaveScreenshot(d, "color_dialog");
        // Three different channel values, so a swapped pair cannot go unnoticed: red 10, green 20
        // and blue 30 in hex come back as 0x302010.
        d->setCurrentColor(QColor(0x10, 0x20, 0x30));
        d->accept();
    });
    EXPECT_EQ(ChooseColor(0x0000FF), std::optional<std::int32_t>(0x302010)); // red in, 0x00BBGGRR out
    EXPECT_EQ(shown, QColor(255, 0, 0));
    EXPECT_TRUE(nonNative);

    WhenShown<QColorDialog>([](QColorDialog* d) { d->reject(); });
    EXPECT_EQ(ChooseColor(0xFF0000), std::nullopt);
}

TEST(BusyCursorTest, RestoredHoweverTheScopeEnds)
{
    // Qt keeps override cursors on a stack. Starting from none means that a null result later
    // proves the push was undone.
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    {
        BusyCursor busy;
        // Fatal on failure, because the next line dereferences the pointer.
        ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
        EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    }
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    try {
        BusyCursor busy;
        // Unwinding destroys the BusyCursor before the catch block is entered, so the cursor must
        // be restored on this path as well.
        throw FloatFault(FloatFaultKind::Overflow);
    } catch (const FloatFault&) {
    }
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

} // namespace
