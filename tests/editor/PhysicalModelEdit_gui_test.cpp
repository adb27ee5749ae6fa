/*
 * Runs the same tests on the capacitor and the inductor dialog through their common type
 * TPhysicalModelDialog. A test places a part, works the open dialog from a lambda, then compares
 * the part in TheSchema with the template for its kind. OK writes to both, Cancel to neither. The
 * last test also checks the layout and the picture of the equivalent circuit.
 */
#include "core/widgets/ToleranceEdit.h"
#include "editor/Capedit.h"
#include "editor/Indedit.h"
#include "editor/ModelPictures.h"
#include "tests/support/EditDialogFixture.h"
#include "tests/support/WindowGeometry.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLayout>
#include <QRadioButton>

namespace {

struct ModelCase
{
    int ctype;
    const char* caption;
    int heightWithModel;
    int heightWithout;
    // Points to the template record of this kind inside TheSchema, so a test can reach lastC or
    // lastL without a branch.
    TcomponentRec Tschema::*templ;
};

// The captions are compared exactly, including the space at the end of the inductor's.
const ModelCase ModelCases[] = {
    {ctCapacitor, "Edit Capacitor", 412, 170, &Tschema::lastC},
    {ctInductor, "Edit Inductor ", 411, 166, &Tschema::lastL},
};

class PhysicalModelDialog : public EditDialogFixture, public ::testing::WithParamInterface<ModelCase>
{
};

TEST_P(PhysicalModelDialog, TheModelSwitchSetsTheHeightAndOkStoresTheModelEitherWay)
{
    const ModelCase& k = GetParam();
    TcomponentRec& part = Place(k.ctype);
    // value[5] carries two settings: nom is the Q mode, and TolEn tells whether the model is on.
    // It is set here so that the switch starts ticked and OK can be seen to clear it.
    part.value[5].TolEn = true;
    EXPECT_TRUE(Edit<TPhysicalModelDialog>(Last(), [&k](TPhysicalModelDialog* d) {
        EXPECT_EQ(d->windowTitle(), k.caption);
        EXPECT_TRUE(d->CheckBox1->isChecked());
        EXPECT_TRUE(d->GroupBox2->isVisible());
        EXPECT_EQ(d->height(), k.heightWithModel);
        // The fixed height must leave room for what the layout needs at least, or controls would
        // be squeezed or cut off.
        EXPECT_LE(d->layout()->minimumSize().height(), d->height());
        EXPECT_TRUE(d->RadioButton4->isChecked());
        SaveScreenshot(d, d->objectName());
        Tick(d->CheckBox1);
        EXPECT_FALSE(d->GroupBox2->isVisible());
        EXPECT_EQ(d->height(), k.heightWithout);
        EXPECT_LE(d->layout()->minimumSize().height(), d->height());
        SaveScreenshot(d, d->objectName() + "_nomodel");
        // Typed while the model was on, then switched off: stored all the same.
        Tick(d->CheckBox1);
        // The model has to be on while these are typed, since its group is hidden otherwise.
        Retype(d->RealEdit1, "80");
        Retype(d->RealEdit2, "250M");
        Retype(d->RealEdit3, "2G");
        // This radio stands for mode 2, which is stored below although the model is off by then.
        Tick(d->RadioButton5);
        Tick(d->CheckBox1);
        Press(d, "OK");
    }));
    const TcomponentRec& c = TheSchema.drawdat.comps[Last()];
    EXPECT_EQ(c.value[2].nom, 80);
    EXPECT_EQ(c.value[3].nom, 250e6);
    EXPECT_EQ(c.value[4].nom, 2e9);
    EXPECT_EQ(c.value[5].nom, 2);
    EXPECT_FALSE(c.value[5].TolEn);
    const TcomponentRec& t = TheSchema.*k.templ;
    EXPECT_EQ(t.value[2].nom, 80);
    EXPECT_EQ(t.value[5].nom, 2);
    EXPECT_FALSE(t.value[5].TolEn);
}

TEST_P(PhysicalModelDialog, AQModeOutsideOneToThreeChecksNoRadioAndStays)
{
    const ModelCase& k = GetParam();
    // Modes 1 to 3 have a radio each. With 4 none is checked, and OK must keep the 4 instead of
    // falling back to a default.
    Place(k.ctype).value[5].nom = 4;
    EXPECT_TRUE(Edit<TPhysicalModelDialog>(Last(), [](TPhysicalModelDialog* d) {
        EXPECT_FALSE(d->RadioButton4->isChecked() || d->RadioButton5->isChecked() ||
                     d->RadioButton6->isChecked());
        Press(d, "OK");
    }));
    EXPECT_EQ(TheSchema.drawdat.comps[Last()].value[5].nom, 4);

    // A mode of 3 after it checks the third radio again.
    Place(k.ctype).value[5].nom = 3;
    // The dialog before left all three radios unchecked; that state must not carry over to this
    // part.
    EXPECT_FALSE(Edit<TPhysicalModelDialog>(Last(), [](TPhysicalModelDialog* d) {
        EXPECT_TRUE(d->RadioButton6->isChecked());
        Press(d, "Cancel");
    }));
}

TEST_P(PhysicalModelDialog, ZeroIsStoredAsTenToTheMinusTwentyWhileTheTemplateKeepsIt)
{
    const ModelCase& k = GetParam();
    Place(k.ctype);
    EXPECT_TRUE(Edit<TPhysicalModelDialog>(Last(), [](TPhysicalModelDialog* d) {
        Retype(d->ToleranceEdit1, "0");
        Press(d, "OK");
    }));
    // Only the component gets the tiny value in place of zero. The template keeps the 0 as typed.
    EXPECT_EQ(TheSchema.drawdat.comps[Last()].value[1].nom, 1e-20);
    EXPECT_EQ((TheSchema.*k.templ).value[1].nom, 0);
}

TEST_P(PhysicalModelDialog, CancelLeavesComponentAndTemplate)
{
    const ModelCase& k = GetParam();
    Place(k.ctype);
    // A copy, not a reference: it has to hold the old value to compare with after the dialog
    // closes.
    const TtolValue before = TheSchema.drawdat.comps[Last()].value[1];
    const double q = (TheSchema.*k.templ).value[2].nom;
    EXPECT_FALSE(Edit<TPhysicalModelDialog>(Last(), [](TPhysicalModelDialog* d) {
        Retype(d->ToleranceEdit1, "33");
        Retype(d->RealEdit1, "7");
        Tick(d->RadioButton1);
        Press(d, "Cancel");
    }));
    const TcomponentRec& c = TheSchema.drawdat.comps[Last()];
    EXPECT_EQ(c.value[1].nom, before.nom);
    EXPECT_EQ(c.value[1].TolEn, before.TolEn);
    // The placed part took its value from the template, so the one number q serves for both
    // checks.
    EXPECT_EQ(c.value[2].nom, q);
    EXPECT_EQ((TheSchema.*k.templ).value[2].nom, q);
}

// With the model shown, every control reads whole, the equivalent circuit's labels
// stand inside the picture and clear of its strokes, and the dialog is on the screen.
TEST_P(PhysicalModelDialog, LayoutWithTheModelShownIsReadable)
{
    const ModelCase& k = GetParam();
    TcomponentRec& part = Place(k.ctype);
    part.value[5].TolEn = true;
    EXPECT_TRUE(Edit<TPhysicalModelDialog>(Last(), [](TPhysicalModelDialog* d) {
                    ASSERT_TRUE(d->GroupBox2->isVisible());
                    ExpectReadable(*d);
                    ExpectOnAvailableScreen(*d);
                    // The screen's name goes into the file name, so that pictures from different
                    // test screens do not overwrite each other.
                    const QString screen = TestScreenName().isEmpty() ? QString() : "_" + TestScreenName();
                    SaveScreenshot(d, d->objectName() + "_layout" + screen);
                    Press(d, "Cancel");
                }) == false);
    // The picture is drawn into a recorder that collects strokes and label boxes, so overlaps are
    // found from coordinates and not from pixels.
    TPictureLabels labels;
    (k.ctype == ctCapacitor ? CapacitorModelPicture : InductorModelPicture)(&labels);
    ExpectLabelsClearOfStrokes(labels.strokes, labels.boxes, k.caption);
}

// Gives the cases readable names. A third kind would be called Inductor too, and GoogleTest
// refuses duplicate names, so extend this along with ModelCases.
INSTANTIATE_TEST_SUITE_P(Kinds, PhysicalModelDialog, ::testing::ValuesIn(ModelCases), [](const auto& info) {
    return info.param.ctype == ctCapacitor ? "Capacitor" : "Inductor";
});

} // namespace
