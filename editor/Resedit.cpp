/*
 * Moves a resistor's value and tolerance between the component and the dialog. FormShow copies
 * value[1] into the edit and sets the radios to match; the radio handlers then change the form
 * alone. OKBtnClick writes the entry to the component and to the lastR template, and Cancel closes
 * without writing either.
 */
#include "editor/Resedit.h"

#include "core/widgets/ToleranceEdit.h"
#include "editor/DialogLayout.h"
#include "platform/GuardedHandler.h"

#include <QBoxLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

QPointer<TReseditdlg> Reseditdlg;

TReseditdlg::TReseditdlg(QWidget* mainWindow) : TComponentDialog(mainWindow)
{
    setObjectName("Reseditdlg");
    setWindowTitle("Edit Resistor");
    // The range admits negative resistances and zero; OKBtnClick deals with the zero.
    ToleranceEdit1 = NewToleranceEdit("ToleranceEdit1", "R", 2, -1e20, 1e20);
    RadioButton1 = NewRadio("RadioButton1", "Off");
    RadioButton2 = NewRadio("RadioButton2", "%");
    RadioButton3 = NewRadio("RadioButton3", "R");
    OKBtn = OkButton("OKBtn");
    CancelBtn = CancelButton("CancelBtn");

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(LabelledRow("Resistance", ToleranceEdit1));
    auto* lower = new QHBoxLayout;
    lower->addWidget(RadioGroup("Tolerances", {RadioButton1, RadioButton2, RadioButton3}));
    lower->addStretch();
    lower->addLayout(ButtonColumn({OKBtn, CancelBtn}));
    layout->addLayout(lower);

    connect(OKBtn, &QPushButton::clicked, this, Guarded([this] { OKBtnClick(); }));
    connect(CancelBtn, &QPushButton::clicked, this, Guarded([this] { CancelBtnClick(); }));
    // The radios use clicked, which Qt emits for the user's action and not for setChecked, so
    // showing a stored tolerance does not count as switching it.
    connect(RadioButton1, &QRadioButton::clicked, this, Guarded([this] { RadioButton1Click(); }));
    connect(RadioButton2, &QRadioButton::clicked, this, Guarded([this] { RadioButton2Click(); }));
    connect(RadioButton3, &QRadioButton::clicked, this, Guarded([this] { RadioButton3Click(); }));
    FixSize();
}

void TReseditdlg::FormShow()
{
    TcomponentRec& c = Component();
    ToleranceEdit1->settol(c.value[1]);
    ShowToleranceRadios(c.value[1], RadioButton1, RadioButton2, RadioButton3);
    PlaceAtAnchor(0);
    ToleranceEdit1->setFocus();
    // As entering the control would: the text in the final form of the tolerance.
    ToleranceEdit1->validate();
}

void TReseditdlg::OKBtnClick()
{
    // The order matters. With 0 entered, the component gets 0 and then 1e-6, the template still
    // reads 0 from the edit, and the edit is overwritten last. Calling settol before the template
    // is filled would put 1e-6 there as well.
    TcomponentRec& c = Component();
    ToleranceEdit1->validate();
    ToleranceEdit1->gettol(c.value[1]);
    if (c.value[1].nom == 0)
        c.value[1].nom = 1e-6;
    // The template keeps what was entered, a zero included.
    ToleranceEdit1->gettol(TheSchema.lastR.value[1]);
    // The edit shows what the part holds, as its label and the netlist do.
    ToleranceEdit1->settol(c.value[1]);
    accept();
}

void TReseditdlg::CancelBtnClick()
{
    reject();
}

void TReseditdlg::RadioButton1Click()
{
    SwitchToleranceOff(ToleranceEdit1);
}

void TReseditdlg::RadioButton2Click()
{
    SwitchToleranceToPercent(ToleranceEdit1, RadioButton1, RadioButton2, RadioButton3);
}

void TReseditdlg::RadioButton3Click()
{
    SwitchToleranceToUnits(ToleranceEdit1);
}
