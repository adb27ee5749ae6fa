/*
 * Checks the op-amp dialog through the component it edits and through the template in
 * TheSchema.lastopamp, which OK updates as well. The gain is shown in decibels but stored as a
 * ratio, so the tests cover the conversion both ways and a gain whose ratio cannot be stored. Each
 * lambda runs while the dialog is open and has to close it with a button, whose result Edit
 * returns.
 */
#include "core/widgets/RealEdit.h"
#include "editor/Opamedit.h"
#include "platform/MessageBox.h"
#include "tests/support/EditDialogFixture.h"

namespace {

using OpampDialog = EditDialogFixture;

// The decibels are turned with ln 10 taken as 2.30258509299, a few parts in 1e12 off.
void expectRatio(double stored, double expected)
{
    // The bound is relative: for a ratio of 1e6 it allows 1e-5.
    EXPECT_NEAR(stored, expected, std::abs(expected) * 1e-11);
}

TEST_F(OpampDialog, ShowsTheGainInDecibelsAndStoresItAsARatio)
{
    Place(ctOpamp);
    EXPECT_TRUE(Edit<Topampeditdlg>(Last(), [](Topampeditdlg* d) {
        EXPECT_EQ(d->windowTitle(), "Edit Op-Amp");
        EXPECT_EQ(d->RealEdit1->text(), "1MR");
        EXPECT_EQ(d->RealEdit2->text(), "0.1R");
        EXPECT_EQ(d->RealEdit3->text(), "120dB");
        SaveScreenshot(d, "opampeditdlg");
        Press(d, "OK");
    }));
    // 120 dB is 10^(120/20), a ratio of 1e6.
    expectRatio(TheSchema.drawdat.comps[Last()].value[3].nom, 1e6);

    EXPECT_TRUE(Edit<Topampeditdlg>(Last(), [](Topampeditdlg* d) {
        Retype(d->RealEdit3, "-20");
        Retype(d->RealEdit1, "0");
        Retype(d->RealEdit2, "0");
        Press(d, "OK");
    }));
    const TcomponentRec& c = TheSchema.drawdat.comps[Last()];
    // -20 dB gives 10^(-20/20) = 0.1. The two zero resistances are stored as 1e-20, so neither
    // value is ever exactly zero here.
    expectRatio(c.value[3].nom, 0.1);
    EXPECT_EQ(c.value[1].nom, 1e-20);
    EXPECT_EQ(c.value[2].nom, 1e-20);
    expectRatio(TheSchema.lastopamp.value[3].nom, 0.1);
    EXPECT_EQ(TheSchema.lastopamp.value[1].nom, 1e-20);
}

TEST_F(OpampDialog, AGainTooLargeForARatioKeepsTheDialogOpenAndStoresNothing)
{
    TcomponentRec& a = Place(ctOpamp);
    // No ratio: shown as the edit's largest gain.
    a.value[3].nom = 0;
    ScriptedMessageBoxes boxes{MsgResult::Ok};
    EXPECT_FALSE(Edit<Topampeditdlg>(Last(), [](Topampeditdlg* d) {
        EXPECT_EQ(d->RealEdit3->text(), "1GdB");
        Retype(d->RealEdit1, "5k");
        // 1GdB would need a ratio of 10^(5e7), far beyond the range of a double. The 5k typed
        // beside it must not be stored either.
        Press(d, "OK");
        EXPECT_TRUE(d->isVisible());
        Press(d, "Cancel");
    }));
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>{"number out of range"});
    const TcomponentRec& c = TheSchema.drawdat.comps[Last()];
    EXPECT_EQ(c.value[3].nom, 0);
    EXPECT_EQ(c.value[1].nom, 1e6);
    EXPECT_EQ(TheSchema.lastopamp.value[1].nom, 1e6);
}

TEST_F(OpampDialog, WhatWasTypedSurvivesTheDialogComingBackToTheFront)
{
    Place(ctOpamp);
    EXPECT_TRUE(Edit<Topampeditdlg>(Last(), [](Topampeditdlg* d) {
        Retype(d->RealEdit1, "2k2");
        // Sent by hand to play the return to the front; a refill on activation would lose the
        // typed 2k2.
        QEvent activate(QEvent::WindowActivate);
        QApplication::sendEvent(d, &activate);
        EXPECT_EQ(d->RealEdit1->text(), "2k2");
        Press(d, "OK");
    }));
    EXPECT_EQ(TheSchema.drawdat.comps[Last()].value[1].nom, 2200);
}

} // namespace
