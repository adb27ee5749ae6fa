#include "design/widgets/Transln.h"

#include "core/Useful.h"
#include "design/ComponentCalcs.h"
#include "design/widgets/CalcForms.h"
#include "design/widgets/CalcPictures.h"
#include "platform/GuardedHandler.h"
#include "platform/widgets/CloseOnEscape.h"

#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

TTxline* Txline = nullptr;

namespace {

constexpr double kMin = 1e-12;
constexpr double kMax = 1e12;
const char* const kVelocityUnit = "*10^8m/s";

QComboBox* materialBox(QWidget* parent, const char* name)
{
    auto* b = new QComboBox(parent);
    b->setObjectName(name);
    return b;
}

} // namespace

TTxline::TTxline(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName("Txline");
    setWindowTitle("Transmission Line");
    if (!Txline)
        Txline = this;
    Transln = NewNotebook(this, "Transln");

    QFormLayout* ms = AddCalcPage(Transln, "Microstrip", "Microstrip", MicrostripPicture());
    Edit1 = CalcEdit(this, "Edit1", "2.9");
    Edit2 = CalcEdit(this, "Edit2", "0.1");
    Edit3 = CalcEdit(this, "Edit3", "1.6");
    Edit4 = CalcEdit(this, "Edit4", "4.7");
    ComboBox2 = materialBox(this, "ComboBox2");
    Panel1 = NewPanel(this, "Panel1");
    Panel5 = NewPanel(this, "Panel5");
    AddCalcRow(ms, "Track Width (W)", Edit1, "mm");
    AddCalcRow(ms, "Track Thickness (T)", Edit2, "mm");
    AddCalcRow(ms, "Dielectric Thickness (H)", Edit3, "mm");
    AddCalcRow(ms, "Dielectric Permittivity (Er)", Edit4);
    AddCalcRow(ms, "", ComboBox2);
    AddCalcRow(ms, "Characteristic Impedance=", Panel1);
    AddCalcRow(ms, "Phase Velocity =", Panel5);
    ms->addRow(CalcNote(this, "Zo Accuracy <5% "));

    QFormLayout* sl = AddCalcPage(Transln, "Stripline", "Stripline", StriplinePicture());
    Edit5 = CalcEdit(this, "Edit5", "0.5");
    Edit6 = CalcEdit(this, "Edit6", "0.1");
    Edit7 = CalcEdit(this, "Edit7", "1.6");
    Edit8 = CalcEdit(this, "Edit8", "4.7");
    ComboBox3 = materialBox(this, "ComboBox3");
    Panel2 = NewPanel(this, "Panel2");
    Panel8 = NewPanel(this, "Panel8");
    AddCalcRow(sl, "Track Width (W)", Edit5, "mm");
    AddCalcRow(sl, "Track Thickness (T)", Edit6, "mm");
    AddCalcRow(sl, "Gnd Plane Separation (S)", Edit7, "mm");
    AddCalcRow(sl, "Dielectric Permittivity (Er)", Edit8);
    AddCalcRow(sl, "", ComboBox3);
    AddCalcRow(sl, "Characteristic Impedance=", Panel2);
    AddCalcRow(sl, "Phase Velocity=", Panel8);
    sl->addRow(CalcNote(this, "Zo Accuracy <5% "));

    QFormLayout* cx = AddCalcPage(Transln, "Coax", "Co-axial cable", CoaxPicture());
    Edit9 = CalcEdit(this, "Edit9", "2.3");
    Edit10 = CalcEdit(this, "Edit10", "1");
    Edit12 = CalcEdit(this, "Edit12", "1");
    ComboBox1 = materialBox(this, "ComboBox1");
    Edit11 = CalcEdit(this, "Edit11", "1000");
    Panel3 = NewPanel(this, "Panel3");
    Panel4 = NewPanel(this, "Panel4");
    Panel6 = NewPanel(this, "Panel6");
    AddCalcRow(cx, "Shield Diameter (D)", Edit9, "mm");
    AddCalcRow(cx, "Conductor Diameter (d)", Edit10, "mm");
    AddCalcRow(cx, "Dielectric Permittivity (Er)", Edit12);
    AddCalcRow(cx, "", ComboBox1);
    AddCalcRow(cx, "Characteristic Impedance =", Panel3);
    AddCalcRow(cx, "For copper", Panel4);
    AddCalcRow(cx, "at", Edit11, "MHz = ");
    AddCalcRow(cx, "Phase Velocity", Panel6);

    QFormLayout* ft = AddCalcPage(Transln, "FlatTwin", "Flat-twin", FlatTwinPicture());
    Edit13 = CalcEdit(this, "Edit13", "1");
    Edit14 = CalcEdit(this, "Edit14", "0.6");
    Edit15 = CalcEdit(this, "Edit15", "1");
    ComboBox4 = materialBox(this, "ComboBox4");
    Edit16 = CalcEdit(this, "Edit16", "1");
    ComboBox5 = materialBox(this, "ComboBox5");
    Panel9 = NewPanel(this, "Panel9");
    AddCalcRow(ft, "Separation (s)", Edit13, "mm");
    AddCalcRow(ft, "Conductor diameter (d)", Edit14, "mm");
    AddCalcRow(ft, "relative permeability", Edit15, "magnetic medium");
    AddCalcRow(ft, "", ComboBox4);
    AddCalcRow(ft, "relative permittivity", Edit16, "dielectric");
    AddCalcRow(ft, "", ComboBox5);
    AddCalcRow(ft, "Characteristic\nimpedance", Panel9);

    OKBtn = CalcButton(this, "OKBtn", "Calculate");
    CancelBtn = CalcButton(this, "CancelBtn", "Close");
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Transln);
    layout->addLayout(CalcButtonRow(OKBtn, CancelBtn));

    connect(OKBtn, &QPushButton::clicked, this, [this] { OKBtnClick(); });
    connect(CancelBtn, &QPushButton::clicked, this, [this] { CancelBtnClick(); });
    CloseOnEscape(*this, CancelBtn);
    for (QLineEdit* e : {Edit1, Edit2, Edit3, Edit4, Edit9, Edit10, Edit12})
        OnLeave(e, [this] { FormActivate(); });
    pages_ = {
        {Transln->widget(0), {Panel1, Panel5}, [this] { CalcMicrostrip(); }},
        {Transln->widget(1), {Panel2, Panel8}, [this] { CalcStripline(); }},
        {Transln->widget(2), {Panel3, Panel4, Panel6}, [this] { CalcCoax(); }},
        {Transln->widget(3), {Panel9}, [this] { CalcFlatTwin(); }},
    };
    FormCreate();
}

TTxline::~TTxline()
{
    if (Txline == this)
        Txline = nullptr;
}

void TTxline::FormCreate()
{
    const auto recalc = [this] { OKBtnClick(); };
    const struct
    {
        QComboBox* box;
        QLineEdit* edit;
        bool magnetic;
        int row;
    } pairs[] = {
        {ComboBox1, Edit12, false, 0}, {ComboBox2, Edit4, false, 1},  {ComboBox3, Edit8, false, 1},
        {ComboBox4, Edit15, true, 0},  {ComboBox5, Edit16, false, 0},
    };
    for (const auto& p : pairs) {
        if (p.magnetic)
            FillPermeabilityList(p.box);
        else
            FillPermittivityList(p.box);
        PairMaterialBox(p.box, p.edit, p.magnetic ? GetUr : GetEr, recalc);
        p.box->setCurrentIndex(p.row);
    }
}

void TTxline::CalcMicrostrip()
{
    const double W = ReadEditValue(Edit1, kMin, kMax) * 0.001;
    const double T = ReadEditValue(Edit2, kMin, kMax) * 0.001;
    const double H = ReadEditValue(Edit3, kMin, kMax) * 0.001;
    const double er = ReadEditValue(Edit4, 1, 10000);
    const TMicrostrip m = Microstrip(W, T, H, er);
    const std::string velocity = FixedText(2, PhaseVelocity(m.eeff), kVelocityUnit);
    SetPanelText(Panel1, EngText(2, m.Zo, "R"));
    SetPanelText(Panel5, velocity);
}

void TTxline::CalcStripline()
{
    const double W = ReadEditValue(Edit5, kMin, kMax);
    const double T = ReadEditValue(Edit6, kMin, kMax);
    const double S = ReadEditValue(Edit7, 0, kMax);
    const double er = ReadEditValue(Edit8, 1, kMax);
    const std::string zo = EngText(2, StriplineZo(W, T, S, er), "R");
    const std::string velocity = FixedText(2, PhaseVelocity(er), kVelocityUnit);
    SetPanelText(Panel2, zo);
    SetPanelText(Panel8, velocity);
}

void TTxline::CalcCoax()
{
    const double D = ReadEditValue(Edit9, kMin, kMax) * 0.001;
    const double d = ReadEditValue(Edit10, kMin, kMax) * 0.001;
    const double er = ReadEditValue(Edit12, 1, 10000);
    const double GHz = ReadEditValue(Edit11, kMin, 1e15) / 1000;
    const std::string zo = EngText(2, CoaxZo(D, d, er), "R");
    const std::string loss = FixedText(1, CoaxLoss(D, d, er, GHz), "dB/m");
    const std::string velocity = FixedText(2, PhaseVelocity(er), kVelocityUnit);
    SetPanelText(Panel3, zo);
    SetPanelText(Panel4, loss);
    SetPanelText(Panel6, velocity);
}

void TTxline::CalcFlatTwin()
{
    const double s = ReadEditValue(Edit13, kMin, kMax) / 1000;
    const double d = ReadEditValue(Edit14, kMin, kMax) / 1000;
    const double ur = ReadEditValue(Edit15, kMin, kMax);
    const double er = ReadEditValue(Edit16, kMin, kMax);
    SetPanelText(Panel9, EngText(2, FlatTwinZo(s, d, ur, er), "R"));
}

void TTxline::OKBtnClick()
{
    for (TCalcPage& page : pages_)
        page.Calculate();
}

void TTxline::FormActivate()
{
    OKBtnClick();
}

void TTxline::CancelBtnClick()
{
    hide();
}

void TTxline::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        FormActivate();
}

void TTxline::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Activation is unreliable without a window manager; showing counts as one.
    FormActivate();
}
