/*
 * Runs two dialogs from one class, with the differences in wording, ranges and heights held in a
 * TWindingsForm table for each. The base constructor builds the widgets from the table, FormShow
 * loads the part into them, and BitBtn1Click stores them back and accepts. The check box drives
 * FormPaint, which shows or hides the model group and picks the matching height.
 */
#include "editor/Windingsedit.h"

#include "core/widgets/RealEdit.h"
#include "editor/DialogLayout.h"
#include "platform/GuardedHandler.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

QPointer<Tedittransformerdlg> edittransformerdlg;
QPointer<Teditmutualdlg> editmutualdlg;

namespace {

// The initialisers go by position, in the order of the struct's fields: three texts, the turns
// range, the inductance range, then the height with the model and without it. The lower limits of
// 1e-20 keep zero and negative values out of both ranges.
const TWindingsForm TransformerForm{"edittransformerdlg",
                                    "Transformer Properties",
                                    "Enable Physical Model",
                                    1e-20,
                                    1e20,
                                    1e-20,
                                    1e20,
                                    284,
                                    156};
// Unlike the transformer, this form's ranges admit zero turns and a negative inductance.
const TWindingsForm MutualForm{
    "editmutualdlg", "Mulual inductance properties", "Use Physical Model", 0, 1e12, -1e12, 1e12, 300, 180};

} // namespace

TWindingsDialog::TWindingsDialog(QWidget* mainWindow, const TWindingsForm& form)
    : TComponentDialog(mainWindow), heightWithModel_(form.heightWithModel), heightWithout_(form.heightWithout)
{
    setObjectName(form.name);
    setWindowTitle(form.caption);
    RealEdit3 = NewRealEdit("RealEdit3", "", 3, form.turnsMin, form.turnsMax);
    RealEdit4 = NewRealEdit("RealEdit4", "", 3, form.turnsMin, form.turnsMax);
    CheckBox1 = new QCheckBox(form.modelSwitch);
    CheckBox1->setObjectName("CheckBox1");
    GroupBox1 = new QGroupBox("Physical Model");
    GroupBox1->setObjectName("GroupBox1");
    RealEdit1 = NewRealEdit("RealEdit1", "H", 3, form.inductanceMin, form.inductanceMax);
    RealEdit2 = NewRealEdit("RealEdit2", "", 5, 1e-12, 1);
    BitBtn1 = OkButton("BitBtn1");
    BitBtn2 = CancelButton("BitBtn2");

    auto* turns = new QGridLayout;
    turns->addWidget(new QLabel("Primary Turns"), 0, 0);
    turns->addWidget(RealEdit3, 0, 1);
    turns->addWidget(new QLabel("Secondary Turns"), 1, 0);
    turns->addWidget(RealEdit4, 1, 1);
    turns->addWidget(CheckBox1, 2, 0, 1, 2);
    auto* top = new QHBoxLayout;
    top->addLayout(turns, 1);
    top->addSpacing(12);
    top->addLayout(ButtonColumn({BitBtn1, BitBtn2}));

    auto* model = new QGridLayout(GroupBox1);
    model->addWidget(new QLabel("Primary Inductance"), 0, 0);
    model->addWidget(RealEdit1, 0, 1);
    model->addWidget(new QLabel("Coupling Factor (k)"), 1, 0);
    model->addWidget(RealEdit2, 1, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(GroupBox1);
    layout->addStretch();

    connect(BitBtn1, &QPushButton::clicked, this, Guarded([this] { BitBtn1Click(); }));
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
    // toggled is also emitted when setChecked changes the state, so loading a part in FormShow can
    // already run CheckBox1Click.
    connect(CheckBox1, &QCheckBox::toggled, this, Guarded([this] { CheckBox1Click(); }));
    FixSize(heightWithModel_);
}

void TWindingsDialog::FormShow()
{
    const TcomponentRec& c = Component();
    // Slot 1 does not hold a tolerance here: mintol is the primary turns, nom the secondary turns
    // and TolEn the model switch. BitBtn1Click must use the same mapping.
    RealEdit3->SetValue(c.value[1].mintol);
    RealEdit4->SetValue(c.value[1].nom);
    CheckBox1->setChecked(c.value[1].TolEn);
    RealEdit1->SetValue(c.value[2].nom);
    RealEdit2->SetValue(c.value[3].nom);
    // Called explicitly because setChecked emits nothing when the box already has the wanted
    // state, and the group and height must still match it.
    FormPaint();
    PlaceAtAnchor(10);
    RealEdit3->setFocus();
}

void TWindingsDialog::BitBtn1Click()
{
    TcomponentRec& c = Component();
    c.value[1].mintol = RealEdit3->value();
    c.value[1].nom = RealEdit4->value();
    // Inductance and coupling are stored even with the model switched off, so the numbers are
    // still there when it is switched on again.
    c.value[2].nom = RealEdit1->value();
    c.value[3].nom = RealEdit2->value();
    c.value[1].TolEn = CheckBox1->isChecked();
    accept();
}

void TWindingsDialog::CheckBox1Click()
{
    FormPaint();
}

void TWindingsDialog::FormPaint()
{
    // With the transformer table, a checked box gives height 284 and a cleared one 156.
    const bool on = CheckBox1->isChecked();
    ShowGroup(GroupBox1, on, on ? heightWithModel_ : heightWithout_);
}

Tedittransformerdlg::Tedittransformerdlg(QWidget* mainWindow) : TWindingsDialog(mainWindow, TransformerForm)
{
}

Teditmutualdlg::Teditmutualdlg(QWidget* mainWindow) : TWindingsDialog(mainWindow, MutualForm)
{
}
