/*
 * Builds and runs the dialog shared by component kinds that have a physical model; a
 * TPhysicalModelForm supplies what differs between them. A derived class loads the value and
 * tolerance in its FormShow and then calls ShowValueAndPlace, which fills in the model and places
 * the dialog. Its OKBtnClick reads the controls back, with StoreQMode for the Q law. The check box
 * decides through FormPaint whether the model group is shown and how high the dialog is.
 */
#include "editor/PhysicalModelEdit.h"

#include "core/widgets/ToleranceEdit.h"
#include "editor/DialogLayout.h"
#include "editor/ModelPictures.h"
#include "platform/GuardedHandler.h"
#include "platform/widgets/RadioButtons.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <cmath>

// The kind and the two heights are copied to members because the click handlers and FormPaint need
// them later; the form's texts and picture are used during construction.
TPhysicalModelDialog::TPhysicalModelDialog(QWidget* mainWindow, const TPhysicalModelForm& form)
    : TComponentDialog(mainWindow), ctype_(form.ctype), heightWithModel_(form.heightWithModel),
      heightWithout_(form.heightWithout)
{
    setObjectName(form.name);
    setWindowTitle(form.caption);
    ToleranceEdit1 = NewToleranceEdit("ToleranceEdit1", form.units, 2, -form.limit, form.limit);
    RadioButton1 = NewRadio("RadioButton1", "Off");
    RadioButton2 = NewRadio("RadioButton2", "%");
    RadioButton3 = NewRadio("RadioButton3", form.units);
    CheckBox1 = new QCheckBox(form.modelSwitch);
    CheckBox1->setObjectName("CheckBox1");
    BitBtn1 = GlyphButton("BitBtn1", CalculatorGlyph(),
                          form.ctype == ctCapacitor ? "Capacitor calculator" : "Inductor calculator");
    BitBtn2 = GlyphButton("BitBtn2", WaveGlyph(), "RF calculator: Resonance/Reactance");
    OKBtn = OkButton("OKBtn");
    CancelBtn = CancelButton("CancelBtn");

    GroupBox2 = new QGroupBox("Physical Model");
    GroupBox2->setObjectName("GroupBox2");
    RealEdit1 = NewRealEdit("RealEdit1", "", 0, 1e-20, 1e12);
    RealEdit2 = NewRealEdit("RealEdit2", "Hz", 3, 1e-20, 1e12);
    RealEdit3 = NewRealEdit("RealEdit3", "Hz", 3, 1e-20, 1e12);
    RealEdit1->setMinimumWidth(60);
    RadioButton4 = NewRadio("RadioButton4", form.qModes[0]);
    RadioButton5 = NewRadio("RadioButton5", form.qModes[1]);
    RadioButton6 = NewRadio("RadioButton6", form.qModes[2]);

    auto* values = new QGridLayout;
    values->addWidget(new QLabel("self resonant frequency"), 0, 0);
    values->addWidget(RealEdit3, 0, 1, 1, 3);
    values->addWidget(new QLabel(form.qLabel), 1, 0);
    values->addWidget(RealEdit1, 1, 1);
    values->addWidget(new QLabel("at "), 1, 2);
    values->addWidget(RealEdit2, 1, 3);
    auto* circuit = new QVBoxLayout;
    circuit->addWidget(new QLabel("equivalent circuit"));
    auto* picture = new QLabel;
    picture->setPixmap(QPixmap::fromImage(form.picture(nullptr)));
    circuit->addWidget(picture);
    auto* upper = new QHBoxLayout;
    upper->addLayout(values);
    upper->addStretch();
    upper->addLayout(circuit);
    auto* model = new QVBoxLayout(GroupBox2);
    model->setSpacing(2);
    model->addLayout(upper);
    model->addWidget(new QLabel("Q Mode"));
    // These three become children of GroupBox2 through its layout. Qt makes radio buttons
    // exclusive among siblings, so choosing a Q law does not clear the tolerance buttons, which
    // sit in a group of their own.
    model->addWidget(RadioButton4);
    model->addWidget(RadioButton5);
    model->addWidget(RadioButton6);

    auto* value = new QVBoxLayout;
    value->addLayout(LabelledRow(form.quantity, ToleranceEdit1));
    value->addWidget(RadioGroup(form.toleranceGroup, {RadioButton1, RadioButton2, RadioButton3}));
    auto* switchRow = new QHBoxLayout;
    switchRow->addWidget(CheckBox1);
    switchRow->addStretch();
    switchRow->addWidget(BitBtn1);
    switchRow->addWidget(BitBtn2);
    value->addLayout(switchRow);
    auto* top = new QHBoxLayout;
    top->addLayout(value, 1);
    top->addSpacing(20);
    top->addLayout(ButtonColumn({OKBtn, CancelBtn}));

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(GroupBox2);
    layout->addStretch();

    // The call is virtual, so the button runs the derived class's OKBtnClick.
    connect(OKBtn, &QPushButton::clicked, this, Guarded([this] { OKBtnClick(); }));
    connect(CancelBtn, &QPushButton::clicked, this, Guarded([this] { CancelBtnClick(); }));
    // The radio buttons use clicked, which setChecked does not emit, so showing a stored tolerance
    // does not run these handlers as if the user had chosen it.
    connect(RadioButton1, &QRadioButton::clicked, this, Guarded([this] { RadioButton1Click(); }));
    connect(RadioButton2, &QRadioButton::clicked, this, Guarded([this] { RadioButton2Click(); }));
    connect(RadioButton3, &QRadioButton::clicked, this, Guarded([this] { RadioButton3Click(); }));
    // Unlike clicked, toggled also fires when code changes the state, so the group follows the box
    // in both cases.
    connect(CheckBox1, &QCheckBox::toggled, this, Guarded([this] { CheckBox1Click(); }));
    connect(BitBtn1, &QPushButton::clicked, this, Guarded([this] { BitBtn1Click(); }));
    connect(BitBtn2, &QPushButton::clicked, this, Guarded([this] { BitBtn2Click(); }));
    FixSize(heightWithModel_);
}

// The caller must have put the value and tolerance into ToleranceEdit1 already, as
// TindeditDlg::FormShow does, because the closing validate works on its text.
void TPhysicalModelDialog::ShowValueAndPlace(const TcomponentRec& c)
{
    // Checked at every show rather than once in the constructor, so a button is enabled only if
    // its calculator exists by then.
    BitBtn1->setEnabled(ComponentCalculator(ctype_) != nullptr);
    BitBtn2->setEnabled(RFCalculatorExists());
    ShowToleranceRadios(c.value[1], RadioButton1, RadioButton2, RadioButton3);
    ShowModel(c);
    PlaceAtAnchor(10);
    ToleranceEdit1->setFocus();
    // As entering the control would: the text in the final form of the tolerance.
    ToleranceEdit1->validate();
}

void TPhysicalModelDialog::ShowModel(const TcomponentRec& c)
{
    // value[5] does double duty: TolEn is the model switch and nom the code of the Q law.
    CheckBox1->setChecked(c.value[5].TolEn);
    RealEdit1->SetValue(c.value[2].nom);
    RealEdit2->SetValue(c.value[3].nom);
    RealEdit3->SetValue(c.value[4].nom);
    // The code is stored as a floating-point number, so it is rounded before the comparison:
    // 1.9999 selects case 2.
    switch (static_cast<int>(std::nearbyint(c.value[5].nom))) {
    case 1:
        RadioButton4->setChecked(true);
        break;
    case 2:
        RadioButton5->setChecked(true);
        break;
    case 3:
        RadioButton6->setChecked(true);
        break;
    default:
        // No law is shown, and OK then keeps the stored code.
        UncheckAll({RadioButton4, RadioButton5, RadioButton6});
        break;
    }
    // Needed although the check box is connected: setChecked emits toggled only on a change, so a
    // box that already had the right state would leave the group and height unadjusted.
    FormPaint();
}

// Writes nom only and leaves TolEn to the caller. With no button checked nothing is assigned, so a
// stored code of 7, for example, remains 7.
void TPhysicalModelDialog::StoreQMode(TcomponentRec& c) const
{
    if (RadioButton4->isChecked())
        c.value[5].nom = 1;
    if (RadioButton5->isChecked())
        c.value[5].nom = 2;
    if (RadioButton6->isChecked())
        c.value[5].nom = 3;
}

void TPhysicalModelDialog::CancelBtnClick()
{
    reject();
}

void TPhysicalModelDialog::RadioButton1Click()
{
    SwitchToleranceOff(ToleranceEdit1);
}

void TPhysicalModelDialog::RadioButton2Click()
{
    // All three radio buttons are passed along, which the other two tolerance handlers do not
    // need.
    SwitchToleranceToPercent(ToleranceEdit1, RadioButton1, RadioButton2, RadioButton3);
}

void TPhysicalModelDialog::RadioButton3Click()
{
    SwitchToleranceToUnits(ToleranceEdit1);
}

void TPhysicalModelDialog::BitBtn1Click()
{
    ShowComponentCalculator(ctype_);
}

void TPhysicalModelDialog::BitBtn2Click()
{
    ShowRFCalculator(true);
}

void TPhysicalModelDialog::CheckBox1Click()
{
    FormPaint();
}

void TPhysicalModelDialog::FormPaint()
{
    const bool on = CheckBox1->isChecked();
    // Visibility and height change together, so that hiding the group also shrinks the dialog to
    // the height without a model.
    ShowGroup(GroupBox2, on, on ? heightWithModel_ : heightWithout_);
}
