#include "design/widgets/Induct.h"

#include "design/ComponentCalcs.h"
#include "design/widgets/CalcForms.h"
#include "design/widgets/CalcPictures.h"
#include "platform/GuardedHandler.h"
#include "platform/widgets/CloseOnEscape.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

Tinduc* induc = nullptr;

namespace {

constexpr double kMin = 1e-12;
constexpr double kMax = 1e12;

} // namespace

Tinduc::Tinduc(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName("induc");
    setWindowTitle("Inductor");
    if (!induc)
        induc = this;
    Componen = NewNotebook(this, "Componen");

    QFormLayout* air = AddCalcPage(Componen, "AirCored", "Air Cored Inductor", AirCoilPicture());
    Edit1 = CalcEdit(this, "Edit1", "10");
    Edit2 = CalcEdit(this, "Edit2", "3");
    Edit3 = CalcEdit(this, "Edit3", "5");
    Panel1 = NewPanel(this, "Panel1");
    AddCalcRow(air, "Length", Edit1, "mm");
    AddCalcRow(air, "Diameter", Edit2, "mm");
    AddCalcRow(air, "Number of turns", Edit3);
    AddCalcRow(air, "L=", Panel1);

    QFormLayout* spiral = AddCalcPage(Componen, "Spiral", "Printed Spiral Inductor", SpiralPicture());
    Edit4 = CalcEdit(this, "Edit4", "9");
    Edit5 = CalcEdit(this, "Edit5", "3");
    Panel2 = NewPanel(this, "Panel2");
    AddCalcRow(spiral, "Side Length (A)", Edit4, "mm");
    AddCalcRow(spiral, "Number of turns", Edit5);
    AddCalcRow(spiral, "Low Freq Inductance=", Panel2);
    spiral->addRow(CalcNote(this, "Width (w)=spacing(s)"));
    spiral->addRow(CalcNote(this, "1/ Track width = track spacing (B)"));
    spiral->addRow(CalcNote(this, "2/ Inductance is approximate"));

    QFormLayout* stub = AddCalcPage(Componen, "Stub", "Printed Short cct stub", StubPicture());
    Edit6 = CalcEdit(this, "Edit6", "100");
    Edit7 = CalcEdit(this, "Edit7", "10");
    Edit8 = CalcEdit(this, "Edit8", "1.6");
    Edit9 = CalcEdit(this, "Edit9", "1000");
    Panel3 = NewPanel(this, "Panel3");
    Panel4 = NewPanel(this, "Panel4");
    AddCalcRow(stub, "Tx Line Zo ", Edit6, "R");
    AddCalcRow(stub, "Length (L)", Edit7, "mm");
    AddCalcRow(stub, "Phase velocity", Edit8, "*10^8m/s");
    AddCalcRow(stub, "Frequency", Edit9, "MHz");
    AddCalcRow(stub, "Zin=", Panel3);
    AddCalcRow(stub, "L=", Panel4);

    OKBtn = CalcButton(this, "OKBtn", "Calculate");
    CancelBtn = CalcButton(this, "CancelBtn", "Close");
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Componen);
    layout->addLayout(CalcButtonRow(OKBtn, CancelBtn));

    connect(OKBtn, &QPushButton::clicked, this, [this] { OKBtnClick(); });
    connect(CancelBtn, &QPushButton::clicked, this, [this] { CancelBtnClick(); });
    CloseOnEscape(*this, CancelBtn);
    OnEnter(Componen, [this] { OKBtnClick(); });
    for (QLineEdit* e : {Edit6, Edit7, Edit8, Edit9})
        OnLeave(e, [this] { OKBtnClick(); });
    pages_ = {
        {Componen->widget(0), {Panel1}, [this] { CalcAirCoredInductor(); }},
        {Componen->widget(1), {Panel2}, [this] { CalcSpiralInductor(); }},
        {Componen->widget(2), {Panel3, Panel4}, [this] { CalcShortedStub(); }},
    };
}

Tinduc::~Tinduc()
{
    if (induc == this)
        induc = nullptr;
}

void Tinduc::CalcAirCoredInductor()
{
    const double l = ReadEditValue(Edit1, kMin, kMax);
    const double D = ReadEditValue(Edit2, kMin, kMax);
    const double N = ReadEditValue(Edit3, kMin, kMax);
    SetPanelText(Panel1, EngText(1, AirCoreInductance(l, D, N), "H"));
}

void Tinduc::CalcSpiralInductor()
{
    const double A = ReadEditValue(Edit4, kMin, kMax) / 10;
    const double N = ReadEditValue(Edit5, kMin, kMax);
    SetPanelText(Panel2, EngText(1, SpiralInductance(A, N), "H"));
}

void Tinduc::CalcShortedStub()
{
    const double Zo = ReadEditValue(Edit6, kMin, kMax);
    const double length = ReadEditValue(Edit7, kMin, kMax) * 0.001;
    const double v = ReadEditValue(Edit8, kMin, kMax) * 1e8;
    const double F = ReadEditValue(Edit9, kMin, kMax) * 1e6;
    const TStub s = ShortedStub(Zo, length, v, F);
    const std::string L = EngText(1, s.L, "H");
    SetPanelText(Panel3, StubImpedanceText(s.X));
    SetPanelText(Panel4, L);
}

void Tinduc::OKBtnClick()
{
    for (TCalcPage& page : pages_)
        page.Calculate();
}

void Tinduc::CancelBtnClick()
{
    hide();
}
