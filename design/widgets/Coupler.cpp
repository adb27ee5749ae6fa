#include "design/widgets/Coupler.h"

#include "design/CouplerCalcs.h"
#include "design/widgets/CalcForms.h"
#include "design/widgets/CalcPictures.h"
#include "design/widgets/CalcWidgets.h"
#include "platform/GuardedHandler.h"
#include "platform/widgets/CloseOnEscape.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

Tcplr* cplr = nullptr;

namespace {

constexpr double kMin = 1e-12;
constexpr double kMax = 1e12;

void showModes(QLabel* coupling, QLabel* impedance, const TCoupledLines& modes)
{
    const std::string c = FixedText(1, ModeCoupling(modes), "dB");
    const std::string z = FixedText(1, ModeLineImpedance(modes), "R");
    SetPanelText(coupling, c);
    SetPanelText(impedance, z);
}

} // namespace

Tcplr::Tcplr(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName("cplr");
    setWindowTitle("Directional Coupler");
    if (!cplr)
        cplr = this;
    tabbednoteboox1 = NewNotebook(this, "tabbednoteboox1");

    QFormLayout* ms = AddCalcPage(tabbednoteboox1, "Microstrip", "Microstrip", CoupledMicrostripPicture());
    Edit9 = CalcEdit(this, "Edit9", "2.763");
    Edit10 = CalcEdit(this, "Edit10", "1.213");
    Edit13 = CalcEdit(this, "Edit13", "0.01");
    Edit14 = CalcEdit(this, "Edit14", "1");
    Edit15 = CalcEdit(this, "Edit15", "2.55");
    Panel9 = NewPanel(this, "Panel9");
    Panel10 = NewPanel(this, "Panel10");
    AddCalcRow(ms, "Line width", Edit9, "mm");
    AddCalcRow(ms, "Line spacing (A)", Edit10, "mm");
    AddCalcRow(ms, "Line thickness", Edit13, "mm");
    AddCalcRow(ms, "Dielectric thickness", Edit14, "mm");
    AddCalcRow(ms, "Dielectric Er", Edit15);
    AddCalcRow(ms, "Coupling", Panel9);
    AddCalcRow(ms, "Zo of line", Panel10);

    QFormLayout* sl = AddCalcPage(tabbednoteboox1, "Stripline", "Stripline", CoupledStriplinePicture());
    Edit20 = CalcEdit(this, "Edit20", "2.763");
    Edit19 = CalcEdit(this, "Edit19", "1.231");
    Edit17 = CalcEdit(this, "Edit17", "0.01");
    Edit16 = CalcEdit(this, "Edit16", "1");
    Edit18 = CalcEdit(this, "Edit18", "2.55");
    Panel11 = NewPanel(this, "Panel11");
    Panel12 = NewPanel(this, "Panel12");
    AddCalcRow(sl, "Line width", Edit20, "mm");
    AddCalcRow(sl, "Line spacing", Edit19, "mm");
    AddCalcRow(sl, "Line thickness", Edit17, "mm");
    AddCalcRow(sl, "Gnd plane spacing", Edit16, "mm");
    AddCalcRow(sl, "Dielectric Er", Edit18);
    AddCalcRow(sl, "Coupling", Panel11);
    AddCalcRow(sl, "Zo", Panel12);

    QFormLayout* lumped = AddCalcPage(tabbednoteboox1, "Lumped", "Lumped", LumpedCouplerPicture());
    Edit8 = CalcEdit(this, "Edit8", "50");
    Edit11 = CalcEdit(this, "Edit11", "0.5");
    Edit12 = CalcEdit(this, "Edit12", "1000");
    Panel6 = NewPanel(this, "Panel6");
    Panel7 = NewPanel(this, "Panel7");
    Panel8 = NewPanel(this, "Panel8");
    AddCalcRow(lumped, "System Zo", Edit8, "R");
    AddCalcRow(lumped, "Coupling Cap (C1)", Edit11, "pF");
    AddCalcRow(lumped, "Frequency", Edit12, "MHz");
    AddCalcRow(lumped, "Approx Coupling", Panel6);
    AddCalcRow(lumped, "Inductor (L1)", Panel7);
    AddCalcRow(lumped, "Capacitor (C2)", Panel8);

    QFormLayout* quarter =
        AddCalcPage(tabbednoteboox1, "QuarterWave", "lambda/4", QuarterWaveCouplerPicture());
    Edit5 = CalcEdit(this, "Edit5", "50");
    Edit6 = CalcEdit(this, "Edit6", "0.5");
    Edit7 = CalcEdit(this, "Edit7", "1000");
    Panel5 = NewPanel(this, "Panel5");
    AddCalcRow(quarter, "System Zo", Edit5, "R");
    AddCalcRow(quarter, "Coupling Cap (C1)", Edit6, "pF");
    AddCalcRow(quarter, "Frequency", Edit7, "MHz");
    AddCalcRow(quarter, "Approx Coupling", Panel5);
    quarter->addRow(CalcNote(this, "Note: coupling < -15dB"));

    QFormLayout* transformer =
        AddCalcPage(tabbednoteboox1, "Transformer", "Transformer", TransformerCouplerPicture());
    Edit1 = CalcEdit(this, "Edit1", "1");
    Edit2 = CalcEdit(this, "Edit2", "10");
    Panel1 = NewPanel(this, "Panel1");
    AddCalcRow(transformer, "Primary Turns (n1)", Edit1);
    AddCalcRow(transformer, "Secondary Turns(n2)", Edit2);
    AddCalcRow(transformer, "Coupling=", Panel1);
    transformer->addRow(CalcNote(this, "Construct on two hole ferrite"));
    transformer->addRow(CalcNote(this, "with multifilar windings."));

    OKBtn = CalcButton(this, "OKBtn", "Calculate");
    CancelBtn = CalcButton(this, "CancelBtn", "Close");
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabbednoteboox1);
    layout->addLayout(CalcButtonRow(OKBtn, CancelBtn));

    connect(OKBtn, &QPushButton::clicked, this, [this] { OKBtnClick(); });
    connect(CancelBtn, &QPushButton::clicked, this, [this] { CancelBtnClick(); });
    CloseOnEscape(*this, CancelBtn);
    for (QLineEdit* e : {Edit5, Edit6, Edit7, Edit1, Edit2})
        OnLeave(e, [this] { OKBtnClick(); });
    pages_ = {
        {tabbednoteboox1->widget(0), {Panel9, Panel10}, [this] { CalcCoupledMicrostrip(); }},
        {tabbednoteboox1->widget(1), {Panel11, Panel12}, [this] { CalcCoupledStripline(); }},
        {tabbednoteboox1->widget(4), {Panel1}, [this] { CalcTransformerCoupling(); }},
        {tabbednoteboox1->widget(3), {Panel5}, [this] { CalcQuarterWaveCoupling(); }},
        {tabbednoteboox1->widget(2), {Panel6, Panel7, Panel8}, [this] { CalcLumpedCoupler(); }},
    };
    OKBtnClick();
}

Tcplr::~Tcplr()
{
    if (cplr == this)
        cplr = nullptr;
}

void Tcplr::CalcCoupledMicrostrip()
{
    const double W = ReadEditValue(Edit9, kMin, kMax) / 1000;
    const double S = ReadEditValue(Edit10, kMin, kMax) / 1000;
    const double T = ReadEditValue(Edit13, kMin, kMax) / 1000;
    const double H = ReadEditValue(Edit14, kMin, kMax) / 1000;
    const double er = ReadEditValue(Edit15, kMin, kMax);
    showModes(Panel9, Panel10, CoupledMicrostrip(W, S, T, H, er));
}

void Tcplr::CalcCoupledStripline()
{
    const double W = ReadEditValue(Edit20, kMin, kMax);
    const double S = ReadEditValue(Edit19, kMin, kMax);
    const double t = ReadEditValue(Edit17, kMin, kMax);
    const double b = ReadEditValue(Edit16, kMin, kMax);
    const double er = ReadEditValue(Edit18, kMin, kMax);
    showModes(Panel11, Panel12, CoupledStripline(W, S, t, b, er));
}

void Tcplr::CalcTransformerCoupling()
{
    const double n1 = ReadEditValue(Edit1, kMin, kMax);
    const double n2 = ReadEditValue(Edit2, kMin, kMax);
    SetPanelText(Panel1, FixedText(1, TransformerCoupling(n1, n2), "dB"));
}

void Tcplr::CalcQuarterWaveCoupling()
{
    const double Zo = ReadEditValue(Edit5, kMin, kMax);
    const double C1 = ReadEditValue(Edit6, kMin, kMax) * 1e-12;
    const double F = ReadEditValue(Edit7, kMin, kMax) * 1e6;
    SetPanelText(Panel5, FixedText(1, QuarterWaveCoupling(F, C1, Zo), "dB"));
}

void Tcplr::CalcLumpedCoupler()
{
    const double Zo = ReadEditValue(Edit8, kMin, kMax);
    const double F = ReadEditValue(Edit12, kMin, kMax) * 1e6;
    const double C1 = ReadEditValue(Edit11, kMin, LumpedCouplerMaxC1(F, Zo)) * 1e-12;
    const TLumpedCoupler c = LumpedCoupler(F, C1, Zo);
    const std::string coupling = FixedText(1, c.coupling, "dB");
    const std::string L1 = EngText(2, c.L1, "H");
    const std::string C2 = EngText(2, c.C2, "F");
    SetPanelText(Panel6, coupling);
    SetPanelText(Panel7, L1);
    SetPanelText(Panel8, C2);
}

void Tcplr::OKBtnClick()
{
    for (TCalcPage& page : pages_)
        page.Calculate();
}

void Tcplr::CancelBtnClick()
{
    hide();
}
