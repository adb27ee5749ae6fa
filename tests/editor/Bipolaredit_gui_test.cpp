/*
 * Drives the bipolar transistor dialog on a part placed with data sheet figures and checks both
 * the texts shown and the record left in the schematic. Edit() opens the dialog on the part, runs
 * the given steps in it and returns true after OK and false after Cancel. The record's own flags
 * decide which page opens, so each test sets them before the dialog is shown.
 */
#include "core/widgets/RealEdit.h"
#include "editor/Bipolaredit.h"
#include "tests/support/EditDialogFixture.h"

#include <QFocusEvent>
#include <QLabel>
#include <QRadioButton>
#include <QTabWidget>

namespace {

// The focus leaving the edit, whether or not the window system has made the dialog active.
void leave(QWidget* edit)
{
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(edit, &out);
}

class BipolarDialog : public EditDialogFixture
{
protected:
    // A transistor of the data sheet: beta 100, Ft 3 GHz, Ccb 0.5 pF, Ic 5 mA.
    TcomponentRec& placeBallPark(bool surfaceMount)
    {
        TcomponentRec& q = Place(ctBipolar);
        q.value[1].nom = 100;
        q.value[3].mintol = 0.5e-12;
        q.value[5].nom = 5e-3;
        q.value[5].mintol = 3e9;
        // TolEn makes the dialog open on the ball-park page, and TolPercent selects the
        // surface-mount button there. Neither has to do with a tolerance in this part.
        q.value[5].TolEn = true;
        q.value[5].TolPercent = surfaceMount;
        return q;
    }
};

TEST_F(BipolarDialog, TheBallParkModelFollowsTheDataSheetFigures)
{
    placeBallPark(true);
    EXPECT_TRUE(Edit<Teditbipolardlg>(Last(), [](Teditbipolardlg* d) {
        EXPECT_EQ(d->PageControl1->currentWidget(), d->TabSheet1);
        EXPECT_TRUE(d->RadioButton3->isChecked());
        // Re = 26 mV / Ic, Cbe = Ccb, 3 dB point = Ft / beta.
        EXPECT_EQ(d->Label13->text(), "Rbb=10R");
        EXPECT_EQ(d->Label15->text(), "Re=5.2R");
        EXPECT_EQ(d->Label18->text(), "Ro=100MR");
        EXPECT_EQ(d->Label16->text(), "Cbe=500fF");
        EXPECT_EQ(d->Label19->text(), "Tf=10ps");
        EXPECT_EQ(d->Label12->text(), "Lb=500pH");
        EXPECT_EQ(d->Label17->text(), "Le=300pH");
        EXPECT_EQ(d->RealEdit10->text(), "30MHz");
        SaveScreenshot(d, "editbipolardlg");
        // The other package changes the two lead inductances at once, without leaving an edit or
        // pressing OK.
        Tick(d->RadioButton4);
        EXPECT_EQ(d->Label12->text(), "Lb=1.5nH");
        EXPECT_EQ(d->Label17->text(), "Le=1.5nH");
        d->PageControl1->setCurrentWidget(d->TabSheet2);
        SaveScreenshot(d, "editbipolardlg_accurate");
        d->PageControl1->setCurrentWidget(d->TabSheet1);
        Press(d, "OK");
    }));
    const TcomponentRec& c = TheSchema.drawdat.comps[Last()];
    EXPECT_EQ(c.value[1].nom, 100);
    // Compared with a tolerance of a few units in the last place, since the value comes from a
    // division.
    EXPECT_DOUBLE_EQ(c.value[2].nom, 5.2);
    EXPECT_EQ(c.value[2].mintol, 10);
    EXPECT_EQ(c.value[2].maxtol, 1e8);
    EXPECT_EQ(c.value[3].nom, 0.5e-12);
    EXPECT_EQ(c.value[3].mintol, 0.5e-12);
    // The record has no field names for the model: this one holds Tf, 10 ps, while value[4].nom
    // and value[4].maxtol hold Lb and Le.
    EXPECT_EQ(c.value[3].maxtol, 1e-11);
    EXPECT_EQ(c.value[4].nom, 1.5e-9);
    EXPECT_EQ(c.value[4].mintol, 3e7);
    EXPECT_EQ(c.value[4].maxtol, 1.5e-9);
    EXPECT_EQ(c.value[5].nom, 5e-3);
    EXPECT_EQ(c.value[5].mintol, 3e9);
    EXPECT_TRUE(c.value[5].TolEn);
    // The package ticked in the dialog was stored over the surface-mount flag the part was placed
    // with.
    EXPECT_FALSE(c.value[5].TolPercent);
    // OK also leaves the accepted model in lastbipolar.
    EXPECT_EQ(TheSchema.lastbipolar.value[4].nom, 1.5e-9);
    EXPECT_DOUBLE_EQ(TheSchema.lastbipolar.value[2].nom, 5.2);
}

TEST_F(BipolarDialog, LeavingADataEditRecomputesTheModel)
{
    placeBallPark(true);
    EXPECT_FALSE(Edit<Teditbipolardlg>(Last(), [](Teditbipolardlg* d) {
        Retype(d->RealEdit12, "2m");
        // Retyping is followed by the loss of focus, which recomputes the labels: 26 mV / 2 mA =
        // 13 ohm, and for the next edit 3 GHz / 50 = 60 MHz.
        leave(d->RealEdit12);
        EXPECT_EQ(d->Label15->text(), "Re=13R");
        Retype(d->RealEdit14, "50");
        leave(d->RealEdit14);
        EXPECT_EQ(d->RealEdit10->text(), "60MHz");
        Press(d, "Cancel");
    }));
}

TEST_F(BipolarDialog, AnAccurateModelOpensUnchangedAndOkStoresItAsTyped)
{
    TcomponentRec& q = placeBallPark(false);
    q.value[5].TolEn = false;
    // 7 ohm is not the 5.2 ohm that the data figures would give, so a recalculation on opening or
    // on OK would show.
    q.value[2].nom = 7;
    q.value[4].maxtol = 1e-9;
    EXPECT_TRUE(Edit<Teditbipolardlg>(Last(), [](Teditbipolardlg* d) {
        EXPECT_EQ(d->PageControl1->currentWidget(), d->TabSheet2);
        EXPECT_EQ(d->RealEdit3->text(), "7R");
        EXPECT_EQ(d->RealEdit9->text(), "1nH");
        // The ball-park edits show the stored figures.
        EXPECT_EQ(d->RealEdit14->text(), "100");
        EXPECT_EQ(d->RealEdit11->text(), "500fF");
        EXPECT_EQ(d->RealEdit12->text(), "5mA");
        EXPECT_EQ(d->RealEdit13->text(), "3GHz");
        EXPECT_TRUE(d->RadioButton4->isChecked());
        Retype(d->RealEdit9, "2n");
        Press(d, "OK");
    }));
    const TcomponentRec& c = TheSchema.drawdat.comps[Last()];
    EXPECT_EQ(c.value[2].nom, 7);
    EXPECT_EQ(c.value[4].maxtol, 2e-9);
    EXPECT_FALSE(c.value[5].TolEn);
}

TEST_F(BipolarDialog, CancelStoresNothingThoughTheShowingRecomputedTheModel)
{
    TcomponentRec& q = placeBallPark(true);
    // 16 ohm differs from the computed 5.2 ohm, so the dialog's recomputed text and the record
    // untouched by Cancel can be told apart.
    q.value[2].nom = 16;
    EXPECT_FALSE(Edit<Teditbipolardlg>(Last(), [](Teditbipolardlg* d) {
        EXPECT_EQ(d->RealEdit3->text(), "5.2R");
        Press(d, "Cancel");
    }));
    EXPECT_EQ(TheSchema.drawdat.comps[Last()].value[2].nom, 16);
}

} // namespace
