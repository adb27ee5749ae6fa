/*
 * Turns the four entries and the chosen topology into a resistor pad and keeps the result in
 * PadCircuit, which both the preview and the hand-over to the schematic use. The constructor
 * builds the controls and then runs FormCreate, which makes a first design, so the window has a
 * circuit before it is shown. Button clicks, topology changes and the hand-over reach Calculate
 * through OKBtnClick, whose result tells the caller whether there is a new design. Closing hides
 * the window, so entries and design survive until it is shown again.
 */
#include "design/widgets/Atten.h"

#include "core/Numbers.h"
#include "design/HandOver.h"
#include "design/PadDesign.h"
#include "design/widgets/CalcForms.h"
#include "design/widgets/CalcWidgets.h"
#include "design/widgets/PreviewBox.h"
#include "platform/GuardedHandler.h"
#include "platform/widgets/CloseOnEscape.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>

Tpad* pad = nullptr;

namespace {

// The edit parsed and rewritten with six decimals and its unit.
double reformat(QLineEdit* e, const char* unit)
{
    // Works on a copy of the text, so an entry that makes the parser throw stays in the edit as
    // typed.
    std::string text = EditText(e);
    const double v = ReformatEngEdit(text, unit);
    SetEditText(e, text);
    return v;
}

} // namespace

Tpad::Tpad(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName("pad");
    setWindowTitle("Attenuator");
    // The first window made registers itself; a later one leaves the pointer alone.
    if (!pad)
        pad = this;
    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName("ComboBox1");
    Edit1 = CalcEdit(this, "Edit1", "50");
    Edit2 = CalcEdit(this, "Edit2", "50");
    Edit3 = CalcEdit(this, "Edit3", "10");
    Edit4 = CalcEdit(this, "Edit4", "5%");
    PaintBox1 = new TPreviewBox(233, 169, this);
    PaintBox1->setObjectName("PaintBox1");
    OKbtn = CalcButton(this, "OKbtn", "Calculate");
    Button1 = CalcButton(this, "Button1", "Simulate");
    BitBtn1 = CalcButton(this, "BitBtn1", "Close");

    auto* form = new QFormLayout;
    form->addRow("Topology", ComboBox1);
    form->addRow("Input Impedance", Edit1);
    form->addRow("Output Impedance", Edit2);
    form->addRow("Attenuation", Edit3);
    form->addRow("Resistor Tolerance +/-", Edit4);
    LayOutDesigner(this, PaintBox1, form, {OKbtn, Button1, BitBtn1});

    connect(OKbtn, &QPushButton::clicked, this, [this] { OKBtnClick(); });
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    CloseOnEscape(*this, BitBtn1);
    FormCreate();
    // Connected after FormCreate, because adding the first row to an empty combo box already
    // changes its index and would start a calculation while the box is still being filled.
    connect(ComboBox1, &QComboBox::currentIndexChanged, this, [this] { ComboBox1Change(); });
}

Tpad::~Tpad()
{
    // A window that was not the registered one must not clear the pointer.
    if (pad == this)
        pad = nullptr;
}

void Tpad::FormCreate()
{
    // The row order is a contract: the row's index goes to DesignPad as the topology and is
    // compared with ptPi and ptBridgedTee.
    for (const char* row : {"Tee Section", "Pi Section", "Bridged Tee"})
        ComboBox1->addItem(row);
    ComboBox1->setCurrentIndex(ptPi);
    ClearDesignCircuit(PadCircuit);
    OKBtnClick();
}

void Tpad::Calculate()
{
    TPadSpec want;
    // The entries are rewritten one by one as they are read, so a bad attenuation leaves both
    // impedances already reformatted. PadCircuit is assigned after the last read and keeps the
    // previous design in that case.
    want.Z1 = reformat(Edit1, "R");
    want.Z2 = reformat(Edit2, "R");
    want.A = reformat(Edit3, "dB");
    // The tolerance is written first and then read back, so the design uses the rounded figure on
    // display, not the one typed.
    SetEditText(Edit4, FormatEng(2, StrToEng(EditText(Edit4))) + "%");
    want.t = StrToEng(EditText(Edit4));
    PadCircuit = DesignPad(ComboBox1->currentIndex(), want);
    PaintBox1Paint();
}

bool Tpad::OKBtnClick()
{
    return GuardedHandler([this] { Calculate(); });
}

void Tpad::ComboBox1Change()
{
    // The bridged tee takes a single impedance, so the output follows the input and is locked.
    // Calculate still reads Edit2, which is why the text is copied and not just greyed out.
    if (ComboBox1->currentIndex() == ptBridgedTee) {
        Edit2->setEnabled(false);
        Edit2->setText(Edit1->text());
    } else {
        Edit2->setEnabled(true);
    }
    OKBtnClick();
}

void Tpad::PaintBox1Paint()
{
    PaintBox1->Draw(PadCircuit, 0);
}

void Tpad::SendPadToSchematic()
{
    TDesignHandOver how;
    // The hand-over receives actions to run: calculate designs the pad again from the current
    // entries and returns false on failure, and closeDesigner hides this window.
    how.calculate = [this] { return OKBtnClick(); };
    how.freqmode = fmLogarithmic;
    how.closeDesigner = [this] { hide(); };
    SendDesignToSchematic(PadCircuit, how);
}

void Tpad::Button1Click()
{
    GuardedHandler([this] { SendPadToSchematic(); });
}

void Tpad::BitBtn1Click()
{
    hide();
}

void Tpad::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The design made at creation was drawn before the configuration's colours were read.
    PaintBox1Paint();
}
