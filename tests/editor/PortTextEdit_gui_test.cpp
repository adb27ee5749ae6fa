// The port impedance and text dialogs, filled and read as their callers do.
#include "editor/EditorState.h"
#include "editor/Portedit.h"
#include "editor/Textedit.h"
#include "platform/MessageBox.h"
#include "tests/support/EditDialogFixture.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QScreen>

namespace {

using PortDialog = EditDialogFixture;
using TextDialog = EditDialogFixture;

TEST_F(PortDialog, ShowsThePortImpedanceAndStoresWhatIsTyped)
{
    Tporteditdlg* dlg = CreateForm(porteditdlg, window.get());
    TheSchema.drawdat.P1.Zo = 50;
    Modified = false;
    // Has to be set up before EditPort, which does not return until the dialog is closed.
    WhenShown<Tporteditdlg>([](Tporteditdlg* d) {
        EXPECT_EQ(d->windowTitle(), "Test Port 1 Zo");
        EXPECT_EQ(d->Edit1->text(), "50R");
        SaveScreenshot(d, "Tporteditdlg");
        Retype(d->Edit1, "75.5");
        Press(d, "OK");
    });
    // The first argument is the port, the second the number of decimals shown.
    EXPECT_TRUE(dlg->EditPort(1, 2));
    EXPECT_EQ(TheSchema.drawdat.P1.Zo, 75.5);
    EXPECT_TRUE(Modified);

    // Three decimals from the tune mode; leaving the edit rewrites it with six.
    TheSchema.drawdat.P2.Zo = 12.3456;
    WhenShown<Tporteditdlg>([](Tporteditdlg* d) {
        EXPECT_EQ(d->windowTitle(), "Test Port 2 Zo");
        EXPECT_EQ(d->Edit1->text(), "12.346R");
        d->Edit1Exit();
        // The six decimals cannot bring back digits already lost: the edit reads its own text,
        // 12.346, not the stored 12.3456.
        EXPECT_EQ(d->Edit1->text(), "12.346R");
        Retype(d->Edit1, "1k5");
        d->Edit1Exit();
        EXPECT_EQ(d->Edit1->text(), "1.5kR");
        Press(d, "Cancel");
    });
    Modified = false;
    EXPECT_FALSE(dlg->EditPort(2, 3));
    // Cancel keeps the full 12.3456; the rounded text was for display only.
    EXPECT_EQ(TheSchema.drawdat.P2.Zo, 12.3456);
    EXPECT_FALSE(Modified);
}

TEST_F(PortDialog, AZeroImpedanceBecomesAMicroohmOkOrNot)
{
    Tporteditdlg* dlg = CreateForm(porteditdlg, window.get());
    WhenShown<Tporteditdlg>([](Tporteditdlg* d) {
        Retype(d->Edit1, "0");
        Press(d, "OK");
    });
    EXPECT_TRUE(dlg->EditPort(1, 2));
    EXPECT_EQ(TheSchema.drawdat.P1.Zo, 1e-6);

    // Here the zero is already stored and nothing is typed. Even Cancel replaces it with 1e-6, so
    // a port does not leave the dialog with zero impedance.
    TheSchema.drawdat.P2.Zo = 0;
    WhenShown<Tporteditdlg>([](Tporteditdlg* d) { Press(d, "Cancel"); });
    EXPECT_FALSE(dlg->EditPort(2, 2));
    EXPECT_EQ(TheSchema.drawdat.P2.Zo, 1e-6);
}

TEST_F(TextDialog, IsFilledAndReadByItsCallers)
{
    Tedittextdlg* dlg = CreateForm(edittextdlg, window.get());
    TtextRec item;
    item.text = "Input match";
    item.size = "12";
    Modified = false;
    WhenShown<Tedittextdlg>([](Tedittextdlg* d) {
        EXPECT_EQ(d->windowTitle(), "Edit text");
        EXPECT_EQ(d->Edit1->text(), "Input match");
        // Typing replaces the text, once the window has the focus.
        EXPECT_TRUE(QTest::qWaitForWindowActive(d));
        // The text is selected only after the window becomes active, so the event loop gets a
        // moment to do it.
        QTest::qWait(20);
        EXPECT_EQ(d->Edit1->selectedText(), "Input match");
        EXPECT_EQ(d->ComboBox1->currentText(), "12");
        // Centred on the screen.
        const QRect screen = d->screen()->availableGeometry();
        // One pixel of slack, as halving an odd width or height cannot hit the centre exactly.
        EXPECT_LE(std::abs(d->frameGeometry().center().x() - screen.center().x()), 1);
        EXPECT_LE(std::abs(d->frameGeometry().center().y() - screen.center().y()), 1);
        SaveScreenshot(d, "Tedittextdlg");
        Retype(d->Edit1, "Output match");
        // Entry 4 of the list is size 14, as read back below.
        d->ComboBox1->setCurrentIndex(4);
        Press(d, "OK");
    });
    EXPECT_TRUE(dlg->EditText(item));
    EXPECT_EQ(item.text.str(), "Output match");
    EXPECT_EQ(item.size.str(), "14");
    EXPECT_TRUE(Modified);

    // The text tool's new item: no text, size 8.
    dlg->FillNew();
    // FillNew and Read work without showing the dialog. Read fills the record from the controls,
    // which still hold what FillNew put there.
    TtextRec fresh;
    dlg->Read(fresh);
    EXPECT_EQ(fresh.text.str(), "");
    EXPECT_EQ(fresh.size.str(), "8");

    Modified = false;
    WhenShown<Tedittextdlg>([](Tedittextdlg* d) {
        Retype(d->Edit1, "changed");
        Press(d, "Cancel");
    });
    // The item still holds the text stored by the first OK, so Cancel is checked against that and
    // not against the original text.
    EXPECT_FALSE(dlg->EditText(item));
    EXPECT_EQ(item.text.str(), "Output match");
    EXPECT_FALSE(Modified);
}

TEST_F(TextDialog, TypingAndPastingStopAtSixtyFourCharactersAndTheSizeTakesTwoDigits)
{
    Tedittextdlg* dlg = CreateForm(edittextdlg, window.get());
    TtextRec item;
    item.size = "8";
    WhenShown<Tedittextdlg>([](Tedittextdlg* d) {
        // Six characters over the limit: the paste is cut to 64 instead of being refused whole.
        QApplication::clipboard()->setText(QString(70, 'x'));
        d->Edit1->selectAll();
        QTest::keySequence(d->Edit1, QKeySequence::Paste);
        EXPECT_EQ(d->Edit1->text().size(), 64);
        // The edit is full now, so further keys change nothing.
        QTest::keyClicks(d->Edit1, "yz");
        EXPECT_EQ(d->Edit1->text(), QString(64, 'x'));
        QLineEdit* size = d->ComboBox1->lineEdit();
        size->selectAll();
        // The third digit is refused, which leaves 10.
        QTest::keyClicks(size, "100");
        EXPECT_EQ(d->ComboBox1->currentText(), "10");
        size->selectAll();
        // The letter is refused and the digit after it still accepted.
        QTest::keyClicks(size, "a7");
        EXPECT_EQ(d->ComboBox1->currentText(), "7");
        Press(d, "OK");
    });
    EXPECT_TRUE(dlg->EditText(item));
    EXPECT_EQ(item.text.str(), std::string(64, 'x'));
    EXPECT_EQ(item.size.str(), "7");
}

TEST_F(TextDialog, AStoredSizeThatCannotBeDrawnShowsAsItIsAndOkWantsOneToNinetyNine)
{
    Tedittextdlg* dlg = CreateForm(edittextdlg, window.get());
    for (const char* stored : {"x", "0", ""}) {
        SCOPED_TRACE(stored);
        TtextRec item;
        item.text = "label";
        item.size = stored;
        // One answer for one message: the first OK is refused and leaves the dialog open, the
        // second stores 99, the highest size allowed. The single text checked below shows that the
        // second OK raised no message.
        ScriptedMessageBoxes boxes{MsgResult::Ok};
        WhenShown<Tedittextdlg>([stored](Tedittextdlg* d) {
            // A stored size that OK would refuse is still shown unchanged, so the user sees what
            // the item holds.
            EXPECT_EQ(d->ComboBox1->currentText(), stored);
            Press(d, "OK");
            EXPECT_TRUE(d->isVisible());
            QLineEdit* size = d->ComboBox1->lineEdit();
            size->selectAll();
            QTest::keyClicks(size, "99");
            Press(d, "OK");
        });
        EXPECT_TRUE(dlg->EditText(item));
        EXPECT_EQ(boxes.Texts(), std::vector<std::string>{"The size must be a number from 1 to 99"});
        EXPECT_EQ(item.size.str(), "99");
    }
}

} // namespace
