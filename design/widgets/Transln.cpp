/*
 * Reads line dimensions and material constants from four notebook pages and writes impedance,
 * phase velocity and cable loss to their result panels. The constructor builds the widgets, then
 * pages_, which ties each tab to its panels and its calculation, and last calls FormCreate for the
 * material lists. The Calculate button, the material boxes' callback, leaving certain fields,
 * showing and activation all lead to OKBtnClick, which walks pages_.
 */
#include "design/widgets/Transln.h"

#include "core/Useful.h"
#include "design/ComponentCalcs.h"
#include "design/widgets/CalcForms.h"
#include "design/widgets/CalcPictures.h"
#include "platform/GuardedHandler.h"
#include "platform/widgets/CloseOnEscape.h"

#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

TTxline* Txline = nullptr;

namespace {

// Limits passed to ReadEditValue for entries that have no narrower ones, in the unit typed. The
// lower one lies above zero, so zero and negative lengths are out of range.
constexpr double kMin = 1e-12;
constexpr double kMax = 1e12;
// The number before this unit counts in steps of 10^8 m/s: 3.00 reads as 300 000 km/s.
const char* const kVelocityUnit = "*10^8m/s";

} // namespace

// Each AddCalcRows call sets the widget pointers through their addresses. They hold nothing usable
// before that, so the connections, pages_ and FormCreate have to follow. Qt::Window keeps this a
// window of its own even when it has a parent.
TTxline::TTxline(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName("Txline");
    setWindowTitle("Transmission Line");
    // The first instance becomes the global one; a further instance leaves it alone.
    if (!Txline)
        Txline = this;
    Transln = NewNotebook(this, "Transln");

    AddCalcRows(this, AddCalcPage(Transln, "Microstrip", "Microstrip", MicrostripPicture()),
                {
                    {&Edit1, "Edit1", "2.9", "Track Width (W)", "mm"},
                    {&Edit2, "Edit2", "0.1", "Track Thickness (T)", "mm"},
                    {&Edit3, "Edit3", "1.6", "Dielectric Thickness (H)", "mm"},
                    {&Edit4, "Edit4", "4.7", "Dielectric Permittivity (Er)"},
                    {&ComboBox2, "ComboBox2"},
                    {&Panel1, "Panel1", "Characteristic Impedance="},
                    {&Panel5, "Panel5", "Phase Velocity ="},
                    TCalcRow::Note("Zo Accuracy <5% "),
                });
    AddCalcRows(this, AddCalcPage(Transln, "Stripline", "Stripline", StriplinePicture()),
                {
                    {&Edit5, "Edit5", "0.5", "Track Width (W)", "mm"},
                    {&Edit6, "Edit6", "0.1", "Track Thickness (T)", "mm"},
                    {&Edit7, "Edit7", "1.6", "Gnd Plane Separation (S)", "mm"},
                    {&Edit8, "Edit8", "4.7", "Dielectric Permittivity (Er)"},
                    {&ComboBox3, "ComboBox3"},
                    {&Panel2, "Panel2", "Characteristic Impedance="},
                    {&Panel8, "Panel8", "Phase Velocity="},
                    TCalcRow::Note("Zo Accuracy <5% "),
                });
    AddCalcRows(this, AddCalcPage(Transln, "Coax", "Co-axial cable", CoaxPicture()),
                {
                    {&Edit9, "Edit9", "2.3", "Shield Diameter (D)", "mm"},
                    {&Edit10, "Edit10", "1", "Conductor Diameter (d)", "mm"},
                    {&Edit12, "Edit12", "1", "Dielectric Permittivity (Er)"},
                    {&ComboBox1, "ComboBox1"},
                    {&Panel3, "Panel3", "Characteristic Impedance ="},
                    {&Panel4, "Panel4", "For copper"},
                    {&Edit11, "Edit11", "1000", "at", "MHz = "},
                    {&Panel6, "Panel6", "Phase Velocity"},
                });
    AddCalcRows(this, AddCalcPage(Transln, "FlatTwin", "Flat-twin", FlatTwinPicture()),
                {
                    {&Edit13, "Edit13", "1", "Separation (s)", "mm"},
                    {&Edit14, "Edit14", "0.6", "Conductor diameter (d)", "mm"},
                    {&Edit15, "Edit15", "1", "relative permeability", "magnetic medium"},
                    {&ComboBox4, "ComboBox4"},
                    {&Edit16, "Edit16", "1", "relative permittivity", "dielectric"},
                    {&ComboBox5, "ComboBox5"},
                    {&Panel9, "Panel9", "Characteristic\nimpedance"},
                });

    OKBtn = CalcButton(this, "OKBtn", "Calculate");
    CancelBtn = CalcButton(this, "CancelBtn", "Close");
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Transln);
    layout->addLayout(CalcButtonRow(OKBtn, CancelBtn));

    connect(OKBtn, &QPushButton::clicked, this, [this] { OKBtnClick(); });
    connect(CancelBtn, &QPushButton::clicked, this, [this] { CancelBtnClick(); });
    CloseOnEscape(*this, CancelBtn);
    // Leaving one of these fields recalculates all the pages, not just its own, without a click on
    // Calculate.
    for (QLineEdit* e : {Edit1, Edit2, Edit3, Edit4, Edit9, Edit10, Edit12})
        OnLeave(e, [this] { FormActivate(); });
    // The indices follow the order of the AddCalcPage calls above, and the panels listed are those
    // the page's calculation writes. A page moved or inserted there must be matched here, or a tab
    // is tied to another one's calculation.
    pages_ = {
        {Transln->widget(0), {Panel1, Panel5}, [this] { CalcMicrostrip(); }},
        {Transln->widget(1), {Panel2, Panel8}, [this] { CalcStripline(); }},
        {Transln->widget(2), {Panel3, Panel4, Panel6}, [this] { CalcCoax(); }},
        {Transln->widget(3), {Panel9}, [this] { CalcFlatTwin(); }},
    };
    // Comes after pages_ is filled, because the callback FormCreate hands to the material boxes
    // walks that list.
    FormCreate();
}

// Clears the global only if it points here, so destroying a further instance leaves the first one
// reachable.
TTxline::~TTxline()
{
    if (Txline == this)
        Txline = nullptr;
}

// Ties each material box to its entry and selects a starting row. The list is filled before the
// row is set, since the row must exist, and the pairing is made in between so that it is in place
// when the row is chosen. Only ComboBox4 lists permeabilities and looks them up with GetUr.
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

// Lengths are converted from millimetres to metres first: 1.6 becomes 0.0016. The velocity is
// worked out from m.eeff, which Microstrip returns, and not from the er typed.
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

// StriplineZo gets the lengths in millimetres as typed. Both texts are finished before either
// panel is set, so a fault on the way cannot leave a new impedance beside an old velocity.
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

// The frequency is typed in MHz but CoaxLoss is handed GHz: the preset 1000 becomes 1. All three
// texts are ready before the first panel changes.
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

// The one page with a single result; 0.6 mm goes in as 0.0006.
void TTxline::CalcFlatTwin()
{
    const double s = ReadEditValue(Edit13, kMin, kMax) / 1000;
    const double d = ReadEditValue(Edit14, kMin, kMax) / 1000;
    const double ur = ReadEditValue(Edit15, kMin, kMax);
    const double er = ReadEditValue(Edit16, kMin, kMax);
    SetPanelText(Panel9, EngText(2, FlatTwinZo(s, d, ur, er), "R"));
}

// Runs every page, not only the one in front, so the other tabs are brought up to date by the same
// click.
void TTxline::OKBtnClick()
{
    for (TCalcPage& page : pages_)
        page.Calculate();
}

void TTxline::FormActivate()
{
    OKBtnClick();
}

// Only hides the window: the entries stay, and showEvent recalculates when it is shown again.
void TTxline::CancelBtnClick()
{
    hide();
}

// Qt sends ActivationChange both when the window gains and when it loses activation; the
// isActiveWindow test lets only the gain recalculate.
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
