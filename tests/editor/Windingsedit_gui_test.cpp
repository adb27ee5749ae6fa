// The transformer and mutual-inductance dialogs, and the controlled sources.
#include "core/widgets/RealEdit.h"
#include "core/widgets/ToleranceEdit.h"
#include "editor/Sourceedit.h"
#include "editor/Windingsedit.h"
#include "tests/support/EditDialogFixture.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>

namespace {

// One row for each kind of part that shares the windings dialog, with what differs between them:
// the switch's caption, the two window heights and the treatment of zero turns.
struct WindingsCase
{
    int ctype;
    const char* modelSwitch;
    int heightWithModel;
    int heightWithout;
    double zeroTurns; // what a typed 0 turns is held at
};

const WindingsCase WindingsCases[] = {
    {ctTransformer, "Enable Physical Model", 284, 156, 1e-20},
    {ctMutual, "Use Physical Model", 300, 180, 0},
};

// Each TEST_P below runs once for each row of WindingsCases.
class WindingsDialog : public EditDialogFixture, public ::testing::WithParamInterface<WindingsCase>
{
};

TEST_P(WindingsDialog, TheModelSwitchSetsTheHeightAndOkStoresTurnsAndModel)
{
    const WindingsCase& k = GetParam();
    TcomponentRec& part = Place(k.ctype);
    // value[1] is not a toleranced number here: nom and mintol are the two turns counts, shown as
    // 3 in RealEdit4 and 1 in RealEdit3, and TolEn is the model switch, off at first.
    part.value[1] = {3, 1, 0, 0, false, false};
    part.value[2].nom = 1e-8;
    part.value[3].nom = 1;
    EXPECT_TRUE(Edit<TWindingsDialog>(Last(), [&k](TWindingsDialog* d) {
        EXPECT_EQ(d->CheckBox1->text(), k.modelSwitch);
        EXPECT_EQ(d->RealEdit3->text(), "1");
        EXPECT_EQ(d->RealEdit4->text(), "3");
        EXPECT_FALSE(d->GroupBox1->isVisible());
        EXPECT_EQ(d->height(), k.heightWithout);
        // The height is set by the switch, not by the contents, so the layout's minimum has to fit
        // within it in both states.
        EXPECT_LE(d->layout()->minimumSize().height(), d->height());
        Tick(d->CheckBox1);
        EXPECT_TRUE(d->GroupBox1->isVisible());
        EXPECT_EQ(d->height(), k.heightWithModel);
        EXPECT_LE(d->layout()->minimumSize().height(), d->height());
        SaveScreenshot(d, d->objectName() + "_model");
        Retype(d->RealEdit3, "0");
        Retype(d->RealEdit4, "2");
        Retype(d->RealEdit1, "1u");
        // The coupling factor is at most 1.
        Retype(d->RealEdit2, "2");
        Press(d, "OK");
    }));
    const TcomponentRec& c = TheSchema.drawdat.comps[Last()];
    // The 0 typed into RealEdit3 comes back as 1e-20 for the transformer and as a plain 0 for the
    // mutual inductance.
    EXPECT_EQ(c.value[1].mintol, k.zeroTurns);
    EXPECT_EQ(c.value[1].nom, 2);
    EXPECT_TRUE(c.value[1].TolEn);
    EXPECT_EQ(c.value[2].nom, 1e-6);
    // The typed coupling factor of 2 is held at 1.
    EXPECT_EQ(c.value[3].nom, 1);
}

TEST_P(WindingsDialog, TheModelValuesAreStoredWithTheModelOff)
{
    const WindingsCase& k = GetParam();
    // TolEn is the model switch, so the dialog opens with the model group visible and the Tick
    // below turns it off.
    Place(k.ctype).value[1].TolEn = true;
    EXPECT_TRUE(Edit<TWindingsDialog>(Last(), [](TWindingsDialog* d) {
        EXPECT_TRUE(d->GroupBox1->isVisible());
        Retype(d->RealEdit2, "0.75");
        Tick(d->CheckBox1);
        Press(d, "OK");
    }));
    const TcomponentRec& c = TheSchema.drawdat.comps[Last()];
    EXPECT_FALSE(c.value[1].TolEn);
    // The 0.75 typed before the model was switched off is still stored; only the switch itself
    // changes.
    EXPECT_EQ(c.value[3].nom, 0.75);
}

// Names the instances for the test report. gtest needs these names to be unique, so a further kind
// needs its own name here.
INSTANTIATE_TEST_SUITE_P(Kinds, WindingsDialog, ::testing::ValuesIn(WindingsCases), [](const auto& info) {
    return info.param.ctype == ctTransformer ? "Transformer" : "Mutual";
});

// One row for each controlled source: the caption its dialog must show and the units appended to
// the gain.
struct SourceCase
{
    int ctype;
    const char* label;
    const char* units;
};

const SourceCase SourceCases[] = {
    {ctVCVS, "Voltage Gain", "V/V"},
    {ctVCCS, "Voltage Gain", "A/V"},
    {ctCCVS, "Transconductance", "V/A"},
    {ctCCCS, "Current gain", "A/A"},
};

using SourceDialog = EditDialogFixture;

TEST_F(SourceDialog, StoresTheGainWithTheToleranceOffWhateverItHeld)
{
    for (const SourceCase& k : SourceCases) {
        SCOPED_TRACE(k.units);
        // Starts with a tolerance of 10 either way switched on. The dialog still shows the bare
        // gain, such as 5V/V, and OK stores the value with TolEn off.
        Place(k.ctype).value[1] = {5, -10, 10, 0, true, true};
        EXPECT_TRUE(Edit<TSourceDialog>(Last(), [&k](TSourceDialog* d) {
            EXPECT_EQ(d->ToleranceEdit1->text(), QString("5") + k.units);
            bool labelled = false;
            // Searches by text, so it does not matter which of the dialog's labels carries the
            // caption.
            for (QLabel* l : d->findChildren<QLabel*>())
                labelled |= l->text() == k.label;
            EXPECT_TRUE(labelled);
            Retype(d->ToleranceEdit1, "2");
            Press(d, "OK");
        }));
        const TtolValue& v = TheSchema.drawdat.comps[Last()].value[1];
        EXPECT_EQ(v.nom, 2);
        EXPECT_FALSE(v.TolEn);
    }
}

TEST_F(SourceDialog, OpensWhereItWasLast)
{
    Place(ctVCVS);
    QPoint moved;
    Edit<TSourceDialog>(Last(), [&moved](TSourceDialog* d) {
        // An offset from the first position, so reopening at the default place would not pass.
        // Cancel is enough to keep the new place.
        moved = d->pos() + QPoint(23, 17);
        d->move(moved);
        Press(d, "Cancel");
    });
    // Moves the anchor too, so a dialog placed from it would open elsewhere.
    AnchorPt = {700, 500};
    Edit<TSourceDialog>(Last(), [&moved](TSourceDialog* d) {
        EXPECT_EQ(d->pos(), moved);
        Press(d, "Cancel");
    });
}

} // namespace
