// The dispatch of the component dialogs, and what all of them share: their
// captions, modality, placement on the screen and the modified flag.
#include "core/widgets/ToleranceEdit.h"
#include "design/HandOver.h"
#include "design/widgets/Atten.h"
#include "design/widgets/Capacit.h"
#include "editor/DesignLink.h"
#include "editor/EditDialogs.h"
#include "editor/EditorState.h"
#include "tests/support/EditDialogFixture.h"

#include <QAction>
#include <QLayout>
#include <QScreen>
#include <QScrollBar>
#include <QToolBar>
#include <QToolButton>
#include <QWindow>

namespace {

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
    QTest::mouseClick(top->windowHandle(), Qt::LeftButton, {}, w->mapTo(top, w->rect().center()));
}

bool whollyOnScreen(const QWidget* dialog)
{
    return dialog->screen()->availableGeometry().contains(dialog->frameGeometry());
}

using EditComponentDialog = EditDialogFixture;

TEST_F(EditComponentDialog, OpensTheDialogOfEachKindAndCancelStoresNothing)
{
    for (const KindCase& k : Kinds) {
        SCOPED_TRACE(k.dialogClass);
        Place(k.ctype);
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
        for (int i = 1; i <= 5; ++i) {
            EXPECT_EQ(after.value[i].nom, before.value[i].nom);
            EXPECT_EQ(after.value[i].mintol, before.value[i].mintol);
            EXPECT_EQ(after.value[i].maxtol, before.value[i].maxtol);
            EXPECT_EQ(after.value[i].TolEn, before.value[i].TolEn);
            EXPECT_EQ(after.value[i].TolPercent, before.value[i].TolPercent);
        }
    }
}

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
    const QPoint origin = window->pos();
    // The resistor and bipolar dialogs take no raise of 10; the others do.
    const std::pair<int, int> raises[] = {{ctResistor, 0}, {ctBipolar, 0}, {ctCapacitor, 10}, {ctTxLine, 10}};
    for (const auto& [ctype, raise] : raises) {
        Place(ctype);
        Edit<TComponentDialog>(Last(), [&](TComponentDialog* d) {
            EXPECT_EQ(d->pos(), origin + QPoint(100, 120 - raise)) << ctype;
            Press(d, "Cancel");
        });
    }
}

TEST_F(EditComponentDialog, WhileADialogIsOpenTheMainAndResultsWindowsTakeNoClick)
{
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
    systemClick(button);
    EXPECT_EQ(pressed, 1);
    systemClick(newFile);
    EXPECT_EQ(TheSchema.drawdat.numcomps, 0);
}

TEST_F(EditComponentDialog, WhileADialogIsOpenNoWindowOnTheScreenReplacesTheDocument)
{
    // The attenuator's Simulate puts its pad in place of the document.
    ConnectDesignWindows(*window);
    Tpad attenuator;
    TCapac calculator;
    for (QWidget* w : std::initializer_list<QWidget*>{&attenuator, &calculator}) {
        w->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    }
    Place(ctCapacitor);
    EXPECT_TRUE(Edit<TCapeditDlg>(Last(), [&](TCapeditDlg* d) {
        systemClick(attenuator.Button1);
        EXPECT_FALSE(attenuator.isEnabled());
        // A calculator already open takes input again once the dialog shows it.
        EXPECT_FALSE(calculator.isEnabled());
        QTest::mouseClick(d->BitBtn1, Qt::LeftButton);
        EXPECT_TRUE(calculator.isEnabled());
        Retype(d->ToleranceEdit1, "33p");
        Press(d, "OK");
    }));
    SetDesignEditorLink({});
    EXPECT_EQ(TheSchema.drawdat.numcomps, 1);
    EXPECT_EQ(TheSchema.drawdat.comps[1].value[1].nom, 33e-12);
    EXPECT_TRUE(attenuator.isEnabled());
}

} // namespace
