/*
 * Edits one line element through a working copy. FormShow loads the part's values into the edits
 * and radios, the user changes only those widgets, and OKBtnClick writes them back before it
 * accepts. Both reach the part through Component(). Slot 1 of the part's values holds the
 * impedance and slot 3 the length, each with its tolerance. Slot 2 holds the velocity as a nominal
 * value alone, and slots 4 and 5 hold the codes of the two radio groups. The radio handlers in
 * between act on the two tolerance edits and leave the part alone.
 */
#include "editor/Txlnedit.h"

#include "core/widgets/ToleranceEdit.h"
#include "editor/DialogLayout.h"
#include "editor/ModelPictures.h"
#include "platform/GuardedHandler.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

// A QPointer turns null by itself when the dialog is destroyed, so test it before use.
QPointer<TTxlneditdlg> Txlneditdlg;

namespace {

// 1 off, 2 percent, 3 absolute: the code of the checked radio, or the old code.
double radioCode(double code, QRadioButton* off, QRadioButton* percent, QRadioButton* unit)
{
    // With no radio checked, the code passed in comes back unchanged. For example, an old code 3
    // stays 3, while a checked percent radio makes it 2.
    if (off->isChecked())
        code = 1;
    if (percent->isChecked())
        code = 2;
    if (unit->isChecked())
        code = 3;
    return code;
}

} // namespace

TTxlneditdlg::TTxlneditdlg(QWidget* mainWindow) : TComponentDialog(mainWindow)
{
    setObjectName("Txlneditdlg");
    setWindowTitle("Edit Transmission Line Element");
    ToleranceEdit1 = NewToleranceEdit("ToleranceEdit1", "R", 2, -1e8, 1e8);
    ToleranceEdit3 = NewToleranceEdit("ToleranceEdit3", " m", 4, -1e8, 1e8);
    RealEdit2 = NewRealEdit("RealEdit2", " m/s", 3, -1e20, 1e20);
    RadioButton1 = NewRadio("RadioButton1", "Off");
    RadioButton2 = NewRadio("RadioButton2", "%");
    RadioButton3 = NewRadio("RadioButton3", "R");
    RadioButton4 = NewRadio("RadioButton4", "Off");
    RadioButton5 = NewRadio("RadioButton5", "%");
    RadioButton6 = NewRadio("RadioButton6", "m");
    BitBtn1 = GlyphButton("BitBtn1", CalculatorGlyph(), "Transmission line calculator");
    BitBtn2 = GlyphButton("BitBtn2", WaveGlyph(), "RF calculator: Freq / Wavelength");
    OKBtn = OkButton("OKBtn");
    CancelBtn = CancelButton("CancelBtn");

    // The labels are created without a parent. They get one when the nested layouts join the
    // layout installed on this dialog, which then owns and deletes them.
    auto* values = new QGridLayout;
    values->addWidget(new QLabel("Line Zo"), 0, 0);
    values->addWidget(ToleranceEdit1, 0, 1);
    values->addWidget(new QLabel("Length"), 1, 0);
    values->addWidget(ToleranceEdit3, 1, 1);
    values->addWidget(new QLabel("Phase Velocity"), 2, 0);
    values->addWidget(RealEdit2, 2, 1);
    auto* groups = new QHBoxLayout;
    groups->addWidget(RadioGroup("Zo Tolerance", {RadioButton1, RadioButton2, RadioButton3}));
    groups->addWidget(RadioGroup("Length Tolerance", {RadioButton4, RadioButton5, RadioButton6}));
    auto* left = new QVBoxLayout;
    left->addLayout(values);
    left->addLayout(groups);
    auto* right = ButtonColumn({OKBtn, CancelBtn});
    auto* calculators = new QHBoxLayout;
    calculators->addWidget(BitBtn1);
    calculators->addWidget(BitBtn2);
    right->addLayout(calculators);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left, 1);
    layout->addSpacing(12);
    layout->addLayout(right);

    connect(OKBtn, &QPushButton::clicked, this, Guarded([this] { OKBtnClick(); }));
    // Cancel runs reject alone. What was typed is dropped, because the edits reach the part in
    // OKBtnClick.
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    // The radios are connected through clicked, which Qt emits for user action but not for
    // setChecked. Checking a radio from code therefore does not run these handlers; with toggled
    // it would.
    connect(RadioButton1, &QRadioButton::clicked, this, Guarded([this] { RadioButton1Click(); }));
    connect(RadioButton2, &QRadioButton::clicked, this, Guarded([this] { RadioButton2Click(); }));
    connect(RadioButton3, &QRadioButton::clicked, this, Guarded([this] { RadioButton3Click(); }));
    connect(RadioButton4, &QRadioButton::clicked, this, Guarded([this] { RadioButton4Click(); }));
    connect(RadioButton5, &QRadioButton::clicked, this, Guarded([this] { RadioButton5Click(); }));
    connect(RadioButton6, &QRadioButton::clicked, this, Guarded([this] { RadioButton6Click(); }));
    connect(BitBtn1, &QPushButton::clicked, this, Guarded([this] { BitBtn1Click(); }));
    connect(BitBtn2, &QPushButton::clicked, this, Guarded([this] { BitBtn2Click(); }));
    FixSize();
}

void TTxlneditdlg::FormShow()
{
    // The line calculator button is usable only if a calculator is there for ctTxLine at the
    // moment the dialog is shown.
    BitBtn1->setEnabled(ComponentCalculator(ctTxLine) != nullptr);
    BitBtn2->setEnabled(RFCalculatorExists());
    PlaceAtAnchor(10);
    // Loaded here rather than at each activation, which would replace what was typed
    // whenever the dialog came back to the front, as after using a calculator.
    const TcomponentRec& c = Component();
    ToleranceEdit1->settol(c.value[1]);
    ToleranceEdit3->settol(c.value[3]);
    RealEdit2->SetValue(c.value[2].nom);
    // The radios are set from the tolerances in slots 1 and 3. The codes in slots 4 and 5 are not
    // read here.
    ShowToleranceRadios(c.value[1], RadioButton1, RadioButton2, RadioButton3);
    ShowToleranceRadios(c.value[3], RadioButton4, RadioButton5, RadioButton6);
    ToleranceEdit3->validate();
    ToleranceEdit1->setFocus();
    ToleranceEdit1->validate();
}

void TTxlneditdlg::OKBtnClick()
{
    TcomponentRec& c = Component();
    ToleranceEdit1->gettol(c.value[1]);
    ToleranceEdit3->gettol(c.value[3]);
    c.value[2].nom = RealEdit2->value();
    // Only an exact zero is replaced; other impedances are stored as the edit gives them.
    if (c.value[1].nom == 0)
        c.value[1].nom = 1e-20;
    // A zero velocity would make the line's phase a division by zero; 1 m/s, not 1e-20.
    if (c.value[2].nom == 0)
        c.value[2].nom = 1;
    if (c.value[3].nom == 0)
        c.value[3].nom = 1e-20;
    // This copy must follow the zero replacements, so that lasttxln receives the corrected
    // numbers. It stops at slot 3, so the radio codes are not carried over.
    for (int i = 1; i <= 3; ++i)
        TheSchema.lasttxln.value[i] = c.value[i];
    // The edits show what the part holds, a replaced zero included.
    ToleranceEdit1->settol(c.value[1]);
    RealEdit2->SetValue(c.value[2].nom);
    ToleranceEdit3->settol(c.value[3]);
    // Slot 4 takes the code of the impedance group and slot 5 that of the length group. With %
    // checked for the impedance and Off for the length, they become 2 and 1.
    c.value[4].nom = radioCode(c.value[4].nom, RadioButton1, RadioButton2, RadioButton3);
    c.value[5].nom = radioCode(c.value[5].nom, RadioButton4, RadioButton5, RadioButton6);
    accept();
}

void TTxlneditdlg::RadioButton1Click()
{
    SwitchToleranceOff(ToleranceEdit1);
}

void TTxlneditdlg::RadioButton2Click()
{
    SwitchToleranceToPercent(ToleranceEdit1, RadioButton1, RadioButton2, RadioButton3);
}

void TTxlneditdlg::RadioButton3Click()
{
    SwitchToleranceToUnits(ToleranceEdit1);
}

// From here on, the handlers repeat the first three for the length: radios 4 to 6 act on
// ToleranceEdit3.
void TTxlneditdlg::RadioButton4Click()
{
    SwitchToleranceOff(ToleranceEdit3);
}

void TTxlneditdlg::RadioButton5Click()
{
    SwitchToleranceToPercent(ToleranceEdit3, RadioButton4, RadioButton5, RadioButton6);
}

void TTxlneditdlg::RadioButton6Click()
{
    SwitchToleranceToUnits(ToleranceEdit3);
}

void TTxlneditdlg::BitBtn1Click()
{
    ShowComponentCalculator(ctTxLine);
}

void TTxlneditdlg::BitBtn2Click()
{
    ShowRFCalculator(false);
}
