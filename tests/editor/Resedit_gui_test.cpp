/*
 * Drives the resistor's edit dialog through the shared fixture. A test places a resistor, passes
 * Edit a script that types, ticks and presses inside the open dialog, and then checks what was
 * stored. Edit yields true after OK and false after Cancel. The results live in globals: the
 * component record, the template TheSchema.lastR and the Modified flag.
 */
#include "core/widgets/ToleranceEdit.h"
#include "editor/EditorState.h"
#include "editor/Resedit.h"
#include "tests/support/EditDialogFixture.h"

#include <QRadioButton>
#include <QTest>

namespace {

using ResistorDialog = EditDialogFixture;

TEST_F(ResistorDialog, ZeroIsStoredAsAMicroohmWhileTheTemplateKeepsIt)
{
    Place(ctResistor);
    Modified = false;
    EXPECT_TRUE(Edit<TReseditdlg>(Last(), [](TReseditdlg* d) {
        EXPECT_EQ(d->windowTitle(), "Edit Resistor");
        EXPECT_EQ(d->ToleranceEdit1->text(), "50R (+1,-1%)");
        EXPECT_TRUE(d->RadioButton2->isChecked());
        SaveScreenshot(d, "Reseditdlg");
        Retype(d->ToleranceEdit1, "0");
        Press(d, "OK");
    }));
    const TtolValue& v = TheSchema.drawdat.comps[Last()].value[1];
    EXPECT_EQ(v.nom, 1e-6);
    EXPECT_EQ(v.mintol, -1);
    EXPECT_EQ(v.maxtol, 1);
    EXPECT_TRUE(v.TolEn && v.TolPercent);
    EXPECT_EQ(TheSchema.lastR.value[1].nom, 0);
    EXPECT_TRUE(Modified);

    // The next resistor opens with the template's 0 and is stored as 1e-6 again.
    Place(ctResistor);
    EXPECT_TRUE(Edit<TReseditdlg>(Last(), [](TReseditdlg* d) {
        // A nominal of 0 shows its tolerances as 0 too, although the record keeps -1 and 1.
        EXPECT_EQ(d->ToleranceEdit1->text(), "0R (0,0%)");
        Press(d, "OK");
    }));
    EXPECT_EQ(TheSchema.drawdat.comps[Last()].value[1].nom, 1e-6);
}

TEST_F(ResistorDialog, EnterRewritesTheValueAndKeepsTheDialogOpen)
{
    Place(ctResistor);
    EXPECT_TRUE(Edit<TReseditdlg>(Last(), [](TReseditdlg* d) {
        Retype(d->ToleranceEdit1, "4k7");
        // Return goes to the edit field itself and must be used up there; if it reached the dialog
        // as OK, the window would be gone at the next line.
        QTest::keyClick(d->ToleranceEdit1, Qt::Key_Return);
        EXPECT_TRUE(d->isVisible());
        EXPECT_EQ(d->ToleranceEdit1->text(), "4.7kR (+1,-1%)");
        Press(d, "OK");
    }));
    EXPECT_EQ(TheSchema.drawdat.comps[Last()].value[1].nom, 4700);
}

TEST_F(ResistorDialog, OffKeepsTheTolerancesAndCancelStoresNothing)
{
    TcomponentRec& r = Place(ctResistor);
    r.value[1] = {100, -5, 5, 0, true, true};
    EXPECT_TRUE(Edit<TReseditdlg>(Last(), [](TReseditdlg* d) {
        Tick(d->RadioButton1);
        EXPECT_EQ(d->ToleranceEdit1->text(), "100R");
        Press(d, "OK");
    }));
    // This is a copy, so it has to be read again after the second edit.
    TtolValue v = TheSchema.drawdat.comps[Last()].value[1];
    EXPECT_FALSE(v.TolEn);
    EXPECT_EQ(v.mintol, -5);
    EXPECT_EQ(v.maxtol, 5);

    // Switched to absolute: the tolerances are converted; Cancel keeps the record.
    Modified = false;
    EXPECT_FALSE(Edit<TReseditdlg>(Last(), [](TReseditdlg* d) {
        EXPECT_TRUE(d->RadioButton1->isChecked());
        Tick(d->RadioButton3);
        // 5 % of 100 ohms is 5 ohms, so the figures stay and the percent sign gives way to the
        // unit.
        EXPECT_EQ(d->ToleranceEdit1->text(), "100R (+5,-5R)");
        Retype(d->ToleranceEdit1, "220");
        Press(d, "Cancel");
    }));
    v = TheSchema.drawdat.comps[Last()].value[1];
    EXPECT_EQ(v.nom, 100);
    EXPECT_FALSE(v.TolEn);
    EXPECT_FALSE(Modified);
}

} // namespace
