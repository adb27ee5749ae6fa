#include "design/widgets/Atten.h"

#include "core/Numbers.h"
#include "design/HandOver.h"
#include "design/PadDesign.h"
#include "design/widgets/CalcWidgets.h"
#include "design/widgets/PreviewBox.h"
#include "platform/GuardedHandler.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

Tpad* pad = nullptr;

namespace {

QLineEdit* edit(QWidget* parent, const char* name, const char* text)
{
    auto* e = new QLineEdit(text, parent);
    e->setObjectName(name);
    return e;
}

QPushButton* button(QWidget* parent, const char* name, const char* caption)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setAutoDefault(false);
    return b;
}

// The edit parsed and rewritten with six decimals and its unit.
double reformat(QLineEdit* e, const char* unit)
{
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
    if (!pad)
        pad = this;
    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName("ComboBox1");
    Edit1 = edit(this, "Edit1", "50");
    Edit2 = edit(this, "Edit2", "50");
    Edit3 = edit(this, "Edit3", "10");
    Edit4 = edit(this, "Edit4", "5%");
    PaintBox1 = new TPreviewBox(233, 169, this);
    PaintBox1->setObjectName("PaintBox1");
    OKbtn = button(this, "OKbtn", "Calculate");
    Button1 = button(this, "Button1", "Simulate");
    BitBtn1 = button(this, "BitBtn1", "Close");

    auto* form = new QFormLayout;
    form->addRow("Topology", ComboBox1);
    form->addRow("Input Impedance", Edit1);
    form->addRow("Output Impedance", Edit2);
    form->addRow("Attenuation", Edit3);
    form->addRow("Resistor Tolerance +/-", Edit4);
    auto* top = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    left->addWidget(PaintBox1);
    left->addStretch();
    top->addLayout(left);
    top->addLayout(form);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(OKbtn);
    buttons->addWidget(Button1);
    buttons->addWidget(BitBtn1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(buttons);

    connect(OKbtn, &QPushButton::clicked, this, [this] { OKBtnClick(); });
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    FormCreate();
    connect(ComboBox1, &QComboBox::currentIndexChanged, this, [this] { ComboBox1Change(); });
}

Tpad::~Tpad()
{
    if (pad == this)
        pad = nullptr;
}

void Tpad::FormCreate()
{
    for (const char* row : {"Tee Section", "Pi Section", "Bridged Tee"})
        ComboBox1->addItem(row);
    ComboBox1->setCurrentIndex(ptPi);
    ClearDesignCircuit(PadCircuit);
    OKBtnClick();
}

void Tpad::Calculate()
{
    TPadSpec spec;
    spec.Z1 = reformat(Edit1, "R");
    spec.Z2 = reformat(Edit2, "R");
    spec.A = reformat(Edit3, "dB");
    SetEditText(Edit4, FormatEng(2, StrToEng(EditText(Edit4))) + "%");
    spec.t = StrToEng(EditText(Edit4));
    PadCircuit = DesignPad(ComboBox1->currentIndex(), spec);
    PaintBox1Paint();
}

bool Tpad::OKBtnClick()
{
    return GuardedHandler([this] { Calculate(); });
}

void Tpad::ComboBox1Change()
{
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
    how.calculate = [this] { return OKBtnClick(); };
    how.freqmode = 2;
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
