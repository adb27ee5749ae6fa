// The glyph buttons of the capacitor, inductor and line dialogs show the
// calculators, which take input while the dialog stays open.
#include "core/widgets/ToleranceEdit.h"
#include "design/widgets/Capacit.h"
#include "design/widgets/Induct.h"
#include "design/widgets/ResonanceReactance.h"
#include "design/widgets/Transln.h"
#include "editor/Capedit.h"
#include "editor/Indedit.h"
#include "editor/Txlnedit.h"
#include "tests/support/EditDialogFixture.h"

#include <QLineEdit>
#include <QTabWidget>
#include <QWindow>

namespace {

// The calculators are members, so they exist before a dialog opens and outlive it. The tests make
// no connection between them and the dialogs themselves.
class CalculatorButtons : public EditDialogFixture
{
protected:
    TCapac capacitor;
    Tinduc inductor;
    TTxline line;
    TResonance_reactance rf;
};

// Keys as the window system delivers them, so that modality applies.
void typeInto(QWidget* window, const char* text)
{
    // windowHandle() is null until the window has been created in the window system, so the window
    // must have been shown before the first key.
    for (const char* c = text; *c; ++c)
        QTest::keyClick(window->windowHandle(), *c);
}

TEST_F(CalculatorButtons, TheCapacitorCalculatorOpenedFromTheDialogTakesTyping)
{
    Place(ctCapacitor);
    EXPECT_TRUE(Edit<TCapeditDlg>(Last(), [this](TCapeditDlg* d) {
        ASSERT_TRUE(d->BitBtn1->isEnabled());
        QTest::mouseClick(d->BitBtn1, Qt::LeftButton);
        EXPECT_TRUE(capacitor.isVisible());
        // The dialog is still running its own modal loop here, so the wait and the typing take
        // place inside it.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&capacitor));
        capacitor.Edit6->setFocus();
        capacitor.Edit6->selectAll();
        typeInto(&capacitor, "25");
        EXPECT_EQ(capacitor.Edit6->text(), "25");
        // The dialog is still open and its values are its own.
        EXPECT_TRUE(d->isVisible());
        Retype(d->ToleranceEdit1, "22p");
        Press(d, "OK");
    }));
    // The 25 typed into the calculator has not reached the part; only the dialog's own edit
    // counts.
    EXPECT_EQ(TheSchema.drawdat.comps[Last()].value[1].nom, 22e-12);
}

TEST_F(CalculatorButtons, EachDialogShowsItsCalculatorAndTheRFCalculatorsPage)
{
    Place(ctInductor);
    // The return value is of no interest, as the dialog ends with Cancel and only the windows its
    // buttons open are checked.
    Edit<TindeditDlg>(Last(), [this](TindeditDlg* d) {
        QTest::mouseClick(d->BitBtn1, Qt::LeftButton);
        EXPECT_TRUE(inductor.isVisible());
        QTest::mouseClick(d->BitBtn2, Qt::LeftButton);
        EXPECT_TRUE(rf.isVisible());
        EXPECT_EQ(rf.PageControl1->currentWidget(), rf.TabSheet3);
        Press(d, "Cancel");
    });
    Place(ctTxLine);
    Edit<TTxlneditdlg>(Last(), [this](TTxlneditdlg* d) {
        ASSERT_TRUE(d->BitBtn1->isEnabled() && d->BitBtn2->isEnabled());
        QTest::mouseClick(d->BitBtn1, Qt::LeftButton);
        EXPECT_TRUE(line.isVisible());
        QTest::mouseClick(d->BitBtn2, Qt::LeftButton);
        // The RF calculator was last on the inductor's page, TabSheet3, so this button has to
        // switch the page as well as show the window.
        EXPECT_EQ(rf.PageControl1->currentWidget(), rf.TabSheet8);
        Press(d, "Cancel");
    });
}

} // namespace
