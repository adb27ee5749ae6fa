/*
 * Calculates an air-cored coil, a printed spiral and a shorted stub in one window. The constructor
 * builds a notebook page for each and ties the page to its result panels and its function in
 * pages_. The Calculate button, entering the notebook and leaving a stub edit all end in
 * OKBtnClick, which goes through every page, shown or not. Each function reads its edits, scales
 * them where needed and writes its result to the panels.
 */
#include "design/widgets/Induct.h"

#include "design/ComponentCalcs.h"
#include "design/widgets/CalcForms.h"
#include "design/widgets/CalcPictures.h"
#include "platform/GuardedHandler.h"
#include "platform/widgets/CloseOnEscape.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

// Set by the first window constructed and null again once that window is destroyed; a second
// window leaves it alone.
Tinduc* induc = nullptr;

namespace {

// Limits handed to ReadEditValue for every entry, in the unit typed, before any scaling. The lower
// one is above zero, so zero and negative entries lie outside the range.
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

    AddCalcRows(this, AddCalcPage(Componen, "AirCored", "Air Cored Inductor", AirCoilPicture()),
                {
                    {&Edit1, "Edit1", "10", "Length", "mm"},
                    {&Edit2, "Edit2", "3", "Diameter", "mm"},
                    {&Edit3, "Edit3", "5", "Number of turns"},
                    {&Panel1, "Panel1", "L="},
                });
    AddCalcRows(this, AddCalcPage(Componen, "Spiral", "Printed Spiral Inductor", SpiralPicture()),
                {
                    {&Edit4, "Edit4", "9", "Side Length (A)", "mm"},
                    {&Edit5, "Edit5", "3", "Number of turns"},
                    {&Panel2, "Panel2", "Low Freq Inductance="},
                    TCalcRow::Note("Width (w)=spacing(s)"),
                    TCalcRow::Note("1/ Track width = track spacing (B)"),
                    TCalcRow::Note("2/ Inductance is approximate"),
                });
    AddCalcRows(this, AddCalcPage(Componen, "Stub", "Printed Short cct stub", StubPicture()),
                {
                    {&Edit6, "Edit6", "100", "Tx Line Zo ", "R"},
                    {&Edit7, "Edit7", "10", "Length (L)", "mm"},
                    {&Edit8, "Edit8", "1.6", "Phase velocity", "*10^8m/s"},
                    {&Edit9, "Edit9", "1000", "Frequency", "MHz"},
                    {&Panel3, "Panel3", "Zin="},
                    {&Panel4, "Panel4", "L="},
                });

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
    // Filled last because the panels get their values from the AddCalcRows calls above. The widget
    // indices follow the order in which the pages were added, so a page inserted there must be
    // inserted here too.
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
    // The side is typed in millimetres and passed on in centimetres: the default 9 becomes 0.9.
    const double A = ReadEditValue(Edit4, kMin, kMax) / 10;
    const double N = ReadEditValue(Edit5, kMin, kMax);
    SetPanelText(Panel2, EngText(1, SpiralInductance(A, N), "H"));
}

void Tinduc::CalcShortedStub()
{
    const double Zo = ReadEditValue(Edit6, kMin, kMax);
    // Scaled to SI units from here on: the defaults give 0.01 m, 1.6e8 m/s and 1e9 Hz.
    const double length = ReadEditValue(Edit7, kMin, kMax) * 0.001;
    const double v = ReadEditValue(Edit8, kMin, kMax) * 1e8;
    const double F = ReadEditValue(Edit9, kMin, kMax) * 1e6;
    const TStub s = ShortedStub(Zo, length, v, F);
    // Made before either panel is written, so that a fault here cannot leave a new Zin beside an
    // old L.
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
