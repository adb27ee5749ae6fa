/*
 * Places a transmission line, edits it through its dialog and reads the result back from the
 * global schema. value[1] holds Zo, value[2] the velocity and value[3] the length, while value[4]
 * and value[5] hold codes for the tolerance choice of Zo and of the length. OK also copies the
 * first three numbers to the template lasttxln, but not the codes.
 */
#include "core/widgets/RealEdit.h"
#include "core/widgets/ToleranceEdit.h"
#include "editor/Txlnedit.h"
#include "tests/support/EditDialogFixture.h"

#include <QRadioButton>

namespace {

using LineDialog = EditDialogFixture;

TEST_F(LineDialog, AZeroVelocityBecomesOneMetrePerSecondAndTheTemplateGetsTheSubstitutes)
{
    Place(ctTxLine);
    EXPECT_TRUE(Edit<TTxlneditdlg>(Last(), [](TTxlneditdlg* d) {
        EXPECT_EQ(d->ToleranceEdit1->text(), "50R (+5,-5R)");
        EXPECT_TRUE(d->RadioButton3->isChecked());
        EXPECT_EQ(d->ToleranceEdit3->text(), "0.01 m (+2,-2%)");
        EXPECT_TRUE(d->RadioButton5->isChecked());
        EXPECT_EQ(d->RealEdit2->text(), "300M m/s");
        EXPECT_FALSE(d->BitBtn1->isEnabled());
        SaveScreenshot(d, "Txlneditdlg");
        Retype(d->RealEdit2, "0");
        Retype(d->ToleranceEdit3, "0");
        Retype(d->ToleranceEdit1, "0");
        Press(d, "OK");
    }));
    const TcomponentRec& c = TheSchema.drawdat.comps[Last()];
    // A typed 0 is not stored: Zo and length become 1e-20, the velocity becomes 1.
    EXPECT_EQ(c.value[1].nom, 1e-20);
    EXPECT_EQ(c.value[2].nom, 1);
    EXPECT_EQ(c.value[3].nom, 1e-20);
    EXPECT_EQ(c.value[4].nom, 3);
    EXPECT_EQ(c.value[5].nom, 2);
    EXPECT_EQ(TheSchema.lasttxln.value[1].nom, 1e-20);
    EXPECT_EQ(TheSchema.lasttxln.value[2].nom, 1);
    EXPECT_EQ(TheSchema.lasttxln.value[3].nom, 1e-20);
}

TEST_F(LineDialog, APercentZoToleranceOpensWithPercentAndOkStoresItsCode)
{
    // A marker value: if OK copied the codes to the template, this 7 would be replaced by 2.
    TheSchema.lasttxln.value[4].nom = 7;
    TcomponentRec& line = Place(ctTxLine);
    line.value[1] = {50, -5, 5, 0, true, true};
    // The code disagrees with the flags in value[1]. The dialog goes by the flags and opens on
    // percent, and OK rewrites the code from 3 to 2.
    line.value[4].nom = 3;
    const double lengthCode = line.value[5].nom;
    EXPECT_TRUE(Edit<TTxlneditdlg>(Last(), [](TTxlneditdlg* d) {
        EXPECT_TRUE(d->RadioButton2->isChecked());
        EXPECT_EQ(d->ToleranceEdit1->text(), "50R (+5,-5%)");
        // Off for the length keeps its tolerances, hidden.
        Tick(d->RadioButton4);
        EXPECT_EQ(d->ToleranceEdit3->text(), "0.01 m");
        Press(d, "OK");
    }));
    const TcomponentRec& c = TheSchema.drawdat.comps[Last()];
    EXPECT_EQ(c.value[4].nom, 2);
    EXPECT_EQ(c.value[5].nom, 1);
    // Shows that the 1 above came from the dialog and was not there from the start.
    EXPECT_NE(lengthCode, 1);
    EXPECT_FALSE(c.value[3].TolEn);
    EXPECT_EQ(c.value[3].maxtol, 2);
    // The codes stay with the component.
    EXPECT_EQ(TheSchema.lasttxln.value[4].nom, 7);
}

TEST_F(LineDialog, WhatWasTypedSurvivesTheDialogComingBackToTheFront)
{
    Place(ctTxLine);
    EXPECT_TRUE(Edit<TTxlneditdlg>(Last(), [](TTxlneditdlg* d) {
        Retype(d->RealEdit2, "2e8");
        // If activation reloaded the fields, the typed text would be replaced by the stored
        // velocity.
        QEvent activate(QEvent::WindowActivate);
        QApplication::sendEvent(d, &activate);
        EXPECT_EQ(d->RealEdit2->text(), "2e8");
        Press(d, "OK");
    }));
    EXPECT_EQ(TheSchema.drawdat.comps[Last()].value[2].nom, 2e8);
}

} // namespace
