// The dispatch of the component dialogs, and what all of them share: their
// captions, modality, placement on the screen and the modified flag.
#include "core/DrawLabels.h"
#include "core/widgets/ToleranceEdit.h"
#include "design/HandOver.h"
#include "design/widgets/Atten.h"
#include "design/widgets/Capacit.h"
#include "editor/DesignLink.h"
#include "editor/EditDialogs.h"
#include "editor/EditorState.h"
#include "editor/Portedit.h"
#include "simulation/NetlistView.h"
#include "tests/support/EditDialogFixture.h"

#include <QAction>
#include <QLayout>
#include <QScreen>
#include <QScrollBar>
#include <QToolBar>
#include <QToolButton>
#include <QWindow>
#include <array>

namespace {

// The class name is compared with the one in Qt's meta object and the caption character by
// character, trailing space included.
struct KindCase
{
    int ctype;
    const char* dialogClass;
    const char* caption;
};

const KindCase Kinds[] = {
    {ctResistor, "TReseditdlg", "Edit Resistor"},
    {ctCapacitor, "TCapeditDlg", "Edit Capacitor"},
    {ctInductor, "TindeditDlg", "Edit Inductor "},
    {ctOpamp, "Topampeditdlg", "Edit Op-Amp"},
    {ctTxLine, "TTxlneditdlg", "Edit Transmission Line Element"},
    {ctTwoPortBlock, "Tedit2p", "2 port properties"},
    {ctOnePortBlock, "TEdit1p", "S parameter 1 port properties"},
    {ctTransformer, "Tedittransformerdlg", "Transformer Properties"},
    {ctMutual, "Teditmutualdlg", "Mulual inductance properties"},
    {ctBipolar, "Teditbipolardlg", "Bipolar transistor properties"},
    {ctVCVS, "TVCVSeditdlg", "VCVS edit"},
    {ctVCCS, "TVCCSeditdlg", "VCCS edit"},
    {ctCCVS, "TCCVSeditdlg", "CCVS"},
    {ctCCCS, "TCCCSeditdlg", "CCCS edit"},
};

// A click as the window system delivers it, so that modality applies.
void systemClick(QWidget* w)
{
    QWidget* top = w->window();
    // The click goes to the native window, so Qt applies modal blocking; sent straight to the
    // widget it would bypass that. The top-level window must have been shown, since windowHandle()
    // is null before the native window exists.
    QTest::mouseClick(top->windowHandle(), Qt::LeftButton, {}, w->mapTo(top, w->rect().center()));
}

bool whollyOnScreen(const QWidget* dialog)
{
    // frameGeometry includes the title bar and borders, and availableGeometry leaves out areas
    // such as a task bar, so a dialog whose title is cut off fails.
    return dialog->screen()->availableGeometry().contains(dialog->frameGeometry());
}

using EditComponentDialog = EditDialogFixture;

TEST_F(EditComponentDialog, OpensTheDialogOfEachKindAndCancelStoresNothing)
{
    for (const KindCase& k : Kinds) {
        SCOPED_TRACE(k.dialogClass);
        Place(k.ctype);
        // A copy, not a reference: the record is compared with itself after the dialog and would
        // otherwise always agree.
        const TcomponentRec before = TheSchema.drawdat.comps[Last()];
        Modified = false;
        EXPECT_FALSE(Edit<TComponentDialog>(Last(), [&k](TComponentDialog* d) {
            EXPECT_STREQ(d->metaObject()->className(), k.dialogClass);
            EXPECT_EQ(d->windowTitle(), k.caption);
            EXPECT_EQ(d->windowModality(), Qt::WindowModal);
            // Everything the layout needs fits in the form.
            EXPECT_LE(d->layout()->minimumSize().height(), d->height());
            EXPECT_LE(d->layout()->minimumSize().width(), d->width());
            SaveScreenshot(d, d->metaObject()->className());
            Press(d, "Cancel");
        }));
        EXPECT_EQ(EditCompIndex, Last());
        EXPECT_FALSE(Modified);
        const TcomponentRec& after = TheSchema.drawdat.comps[Last()];
        // The values are numbered 1 to 5, and each is compared with its tolerances and both
        // switches.
        for (int i = 1; i <= 5; ++i) {
            EXPECT_EQ(after.value[i].nom, before.value[i].nom);
            EXPECT_EQ(after.value[i].mintol, before.value[i].mintol);
            EXPECT_EQ(after.value[i].maxtol, before.value[i].maxtol);
            EXPECT_EQ(after.value[i].TolEn, before.value[i].TolEn);
            EXPECT_EQ(after.value[i].TolPercent, before.value[i].TolPercent);
        }
    }
}

// OK counts as a change even when nothing was typed: the call returns true and the flag is set.
TEST_F(EditComponentDialog, OkMarksTheDocumentModified)
{
    for (const KindCase& k : Kinds) {
        SCOPED_TRACE(k.dialogClass);
        Place(k.ctype);
        Modified = false;
        EXPECT_TRUE(Edit<TComponentDialog>(Last(), [](TComponentDialog* d) { Press(d, "OK"); }));
        EXPECT_TRUE(Modified);
    }
}

// A zero that OK replaces (a part's value must not be 0) is shown replaced:
// after OK the edit, the part's label and its netlist line agree with what
// the part holds, tolerance included.
struct ZeroCase
{
    int ctype;
    const char* edit;
    const char* shown;
    // All three are compared, so a part with fewer labels has to give empty strings for the rest.
    std::array<const char*, 3> labels;
    // Only a piece of the netlist line, searched for with find. The leading space makes " R="
    // match a whole key and not the end of a longer one.
    const char* netlist;
};

// The replacement depends on the part: a resistor gets 1 micro-ohm, a capacitor or inductor 1E-20,
// a velocity 1 m/s. The tolerances survive unchanged, in percent or, for the line's impedance, in
// ohms.
const ZeroCase ZeroCases[] = {
    {ctResistor, "ToleranceEdit1", "1uR (+1,-1%)", {"1uR", "+1%,-1%", ""}, " R=1uR"},
    {ctCapacitor, "ToleranceEdit1", "1E-20F (+2,-2%)", {"1E-20F", "+2%,-2%", ""}, " C=1E-20F"},
    {ctInductor, "ToleranceEdit1", "1E-20H (+5,-5%)", {"1E-20H", "+5%,-5%", ""}, " L=1E-20H"},
    {ctOpamp, "RealEdit1", "1E-20R", {"Ri=1E-20R", "Ro=0.1R", "OLgain=120dB"}, " Ri=1E-20R "},
    {ctTxLine,
     "ToleranceEdit1",
     "1E-20R (+5,-5R)",
     {"Zo=1E-20R  +5R-5R", "v=300M m/s", "l=0.01 m  +2%,-2%"},
     " Zo=1E-20R "},
    // A zero velocity becomes 1 m/s.
    {ctTxLine, "RealEdit2", "1 m/s", {"Zo=50R  +5R-5R", "v=1 m/s", "l=0.01 m  +2%,-2%"}, " Vel=1m/s "},
};

TEST_F(EditComponentDialog, AReplacedZeroIsShownAsStoredAfterOk)
{
    for (const ZeroCase& k : ZeroCases) {
        SCOPED_TRACE(k.edit);
        SCOPED_TRACE(k.ctype);
        // Starts each row from the standard values. The second ctTxLine row relies on it: it
        // expects Zo=50R although the row before has stored 1E-20R.
        NewSchema(TheSchema); // the templates of a new document
        Place(k.ctype);
        QString shown;
        EXPECT_TRUE(Edit<TComponentDialog>(Last(), [&](TComponentDialog* d) {
            auto* edit = d->findChild<QLineEdit*>(k.edit);
            ASSERT_NE(edit, nullptr);
            Retype(edit, "0");
            Press(d, "OK");
            // Read after OK, so it is the text the dialog wrote back and not the "0" typed in.
            shown = edit->text();
        }));
        EXPECT_EQ(shown.toStdString(), k.shown);
        const TcomponentRec& c = TheSchema.drawdat.comps[Last()];
        const auto labels = ComponentLabels(TheSchema, c);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(labels[i], k.labels[i]);
        EXPECT_NE(NetlistLine(c, TheSchema.drawdat).find(k.netlist), std::string::npos)
            << NetlistLine(c, TheSchema.drawdat);
        // Opened again, the dialog shows the same.
        EXPECT_FALSE(Edit<TComponentDialog>(Last(), [&](TComponentDialog* d) {
            EXPECT_EQ(d->findChild<QLineEdit*>(k.edit)->text().toStdString(), k.shown);
            Press(d, "Cancel");
        }));
    }
}

// The port's impedance likewise.
TEST_F(EditComponentDialog, AReplacedZeroPortImpedanceIsShownAsStoredAfterOk)
{
    WhenShown<Tporteditdlg>([&](Tporteditdlg* d) {
        Retype(d->Edit1, "0");
        Press(d, "OK");
    });
    Tporteditdlg* dialog = CreateForm(porteditdlg, window.get());
    // Runs until the handler above has pressed OK, so that handler must be registered first. The
    // form itself outlives the run, which lets its edit be read afterwards.
    EXPECT_TRUE(dialog->EditPort(1, 3));
    EXPECT_EQ(TheSchema.drawdat.P1.Zo, 1e-6);
    EXPECT_EQ(dialog->Edit1->text().toStdString(), "1uR");
}

// Covers the ground, numbers that have no dialog, and indices on either side of the valid range:
// components count from 1, so 0 and Last() + 1 name none. Each must return false and leave the
// flag alone.
TEST_F(EditComponentDialog, AGroundOrAKindWithoutADialogOpensNothing)
{
    NoDialogExpected none;
    for (int ctype : {ctGround, 0, 16, -4, 99}) {
        Place(ctype);
        Modified = false;
        EXPECT_FALSE(window->EditComponentDialog(Last())) << ctype;
        EXPECT_FALSE(Modified);
    }
    EXPECT_FALSE(window->EditComponentDialog(0));
    EXPECT_FALSE(window->EditComponentDialog(Last() + 1));
}

TEST_F(EditComponentDialog, EveryDialogLandsWhollyOnTheScreen)
{
    // Gives the window a known place and a small size, so the anchor at the sheet's corner lies
    // far outside it and the dialogs have to be pulled back.
    window->setGeometry(60, 60, 500, 400);
    // The sheet's bottom-right corner, far beyond the screen's edges.
    AnchorPt = {1490, 990};
    for (const KindCase& k : Kinds) {
        SCOPED_TRACE(k.dialogClass);
        Place(k.ctype);
        Edit<TComponentDialog>(Last(), [](TComponentDialog* d) {
            EXPECT_TRUE(whollyOnScreen(d));
            Press(d, "Cancel");
        });
    }
    WhenShown<Tporteditdlg>([](Tporteditdlg* d) {
        EXPECT_TRUE(whollyOnScreen(d));
        Press(d, "Cancel");
    });
    CreateForm(porteditdlg, window.get())->EditPort(1, 2);

    // Scrolled far to the right, a part at the sheet's left edge would open left of the screen.
    window->ScrollBar1->setMaximum(1000);
    window->ScrollBar1->setValue(900);
    AnchorPt = {10, 10};
    for (int ctype : {ctResistor, ctCapacitor, ctBipolar}) {
        Place(ctype);
        Edit<TComponentDialog>(Last(), [](TComponentDialog* d) {
            EXPECT_TRUE(whollyOnScreen(d));
            // Pulled back exactly to the edge and no further: a dialog that would open too far
            // left ends flush with the usable area.
            EXPECT_EQ(d->frameGeometry().left(), d->screen()->availableGeometry().left());
            Press(d, "Cancel");
        });
    }
}

TEST_F(EditComponentDialog, OpensNextToThePressedPoint)
{
    window->setGeometry(40, 30, 500, 400);
    window->ScrollBar1->setValue(0);
    window->ScrollBar2->setValue(0);
    AnchorPt = {100, 120};
    // Read back instead of taken as (40, 30), since a window manager may have placed the window
    // elsewhere.
    const QPoint origin = window->pos();
    // The resistor and bipolar dialogs take no raise of 10; the others do.
    const std::pair<int, int> raises[] = {{ctResistor, 0}, {ctBipolar, 0}, {ctCapacitor, 10}, {ctTxLine, 10}};
    for (const auto& [ctype, raise] : raises) {
        Place(ctype);
        // Init-captures: clang 14 cannot capture a structured binding.
        Edit<TComponentDialog>(Last(), [&, ctype = ctype, raise = raise](TComponentDialog* d) {
            EXPECT_EQ(d->pos(), origin + QPoint(100, 120 - raise)) << ctype;
            Press(d, "Cancel");
        });
    }
}

TEST_F(EditComponentDialog, WhileADialogIsOpenTheMainAndResultsWindowsTakeNoClick)
{
    // Owned by the results window, its parent.
    auto* button = new QPushButton("Press", &results);
    int pressed = 0;
    QObject::connect(button, &QPushButton::clicked, [&pressed] { ++pressed; });
    results.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&results));
    // The tool bar's New would empty the unmodified document.
    QWidget* newFile = window->ToolBar1->widgetForAction(window->FindAction("NewFileButton"));
    ASSERT_NE(newFile, nullptr);

    Place(ctCapacitor);
    Modified = false;
    Edit<TComponentDialog>(Last(), [&](TComponentDialog* d) {
        // Three clicks by two routes. The first two go through the window system, where modality
        // can stop them. The third is sent straight to the button, past any modal blocking, so
        // only the disabled results window keeps it from counting.
        systemClick(newFile);
        systemClick(button);
        QTest::mouseClick(button, Qt::LeftButton);
        EXPECT_FALSE(results.isEnabled());
        EXPECT_EQ(TheSchema.drawdat.numcomps, 1);
        Press(d, "Cancel");
    });
    EXPECT_EQ(TheSchema.drawdat.numcomps, 1);
    EXPECT_EQ(pressed, 0);
    // Afterwards both take clicks again.
    EXPECT_TRUE(results.isEnabled());
    // The same clicks now work, which shows that those above were aimed correctly and were held
    // back by the dialog.
    systemClick(button);
    EXPECT_EQ(pressed, 1);
    systemClick(newFile);
    EXPECT_EQ(TheSchema.drawdat.numcomps, 0);
}

TEST_F(EditComponentDialog, WhileADialogIsOpenNoWindowOnTheScreenReplacesTheDocument)
{
    // The attenuator's Simulate puts its pad in place of the document.
    ConnectDesignWindows(*window);
    // Both windows are open before the dialog, so they have to be disabled by it rather than
    // merely hidden behind it.
    Tpad attenuator;
    TCapac calculator;
    for (QWidget* w : std::initializer_list<QWidget*>{&attenuator, &calculator}) {
        w->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    }
    Place(ctCapacitor);
    EXPECT_TRUE(Edit<TCapeditDlg>(Last(), [&](TCapeditDlg* d) {
        // If this click got through, the attenuator's pad would take the place of the document
        // while the dialog is still editing one of its parts.
        systemClick(attenuator.Button1);
        EXPECT_FALSE(attenuator.isEnabled());
        // A calculator already open takes input again once the dialog shows it.
        EXPECT_FALSE(calculator.isEnabled());
        // Asks for the calculator from within the dialog, which must enable the open window again
        // or the user could not type into it.
        QTest::mouseClick(d->BitBtn1, Qt::LeftButton);
        EXPECT_TRUE(calculator.isEnabled());
        Retype(d->ToleranceEdit1, "33p");
        Press(d, "OK");
    }));
    // Undoes ConnectDesignWindows, so that no link to this window is left for later tests.
    SetDesignEditorLink({});
    EXPECT_EQ(TheSchema.drawdat.numcomps, 1);
    EXPECT_EQ(TheSchema.drawdat.comps[1].value[1].nom, 33e-12);
    EXPECT_TRUE(attenuator.isEnabled());
}

} // namespace
