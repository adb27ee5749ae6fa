/*
 * Puts five coupler calculations on the tabs of one window, each with its own entries and result
 * panels. The constructor creates the controls through tables of rows, then wraps each tab in a
 * TCalcPage, and OKBtnClick runs them all in turn. Each calculation reads its edits, scales them
 * where needed, calls the design routine and writes its panels. A failure stays within its page,
 * since TCalcPage guards the call and remembers the entries that failed.
 */
#include "design/widgets/Coupler.h"

#include "design/CouplerCalcs.h"
#include "design/widgets/CalcForms.h"
#include "design/widgets/CalcPictures.h"
#include "design/widgets/CalcWidgets.h"
#include "platform/GuardedHandler.h"
#include "platform/widgets/CloseOnEscape.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

Tcplr* cplr = nullptr;

namespace {

// The lower limit lies above zero, so an entry of zero or less does not reach the formulas as
// such.
constexpr double kMin = 1e-12;
constexpr double kMax = 1e12;

void showModes(QLabel* coupling, QLabel* impedance, const TCoupledLines& modes)
{
    // Both texts are formatted before either panel is written, so a value that is not finite
    // cannot leave one new result beside one old one.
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

    // The rows take the addresses of the members and fill them in, so the pointers are usable only
    // after these calls. The OnLeave loop and the pages_ list below depend on that.
    AddCalcRows(this, AddCalcPage(tabbednoteboox1, "Microstrip", "Microstrip", CoupledMicrostripPicture()),
                {
                    {&Edit9, "Edit9", "2.763", "Line width", "mm"},
                    {&Edit10, "Edit10", "1.213", "Line spacing (A)", "mm"},
                    {&Edit13, "Edit13", "0.01", "Line thickness", "mm"},
                    {&Edit14, "Edit14", "1", "Dielectric thickness", "mm"},
                    {&Edit15, "Edit15", "2.55", "Dielectric Er"},
                    {&Panel9, "Panel9", "Coupling"},
                    {&Panel10, "Panel10", "Zo of line"},
                });
    AddCalcRows(this, AddCalcPage(tabbednoteboox1, "Stripline", "Stripline", CoupledStriplinePicture()),
                {
                    {&Edit20, "Edit20", "2.763", "Line width", "mm"},
                    {&Edit19, "Edit19", "1.231", "Line spacing", "mm"},
                    {&Edit17, "Edit17", "0.01", "Line thickness", "mm"},
                    {&Edit16, "Edit16", "1", "Gnd plane spacing", "mm"},
                    {&Edit18, "Edit18", "2.55", "Dielectric Er"},
                    {&Panel11, "Panel11", "Coupling"},
                    {&Panel12, "Panel12", "Zo"},
                });
    AddCalcRows(this, AddCalcPage(tabbednoteboox1, "Lumped", "Lumped", LumpedCouplerPicture()),
                {
                    {&Edit8, "Edit8", "50", "System Zo", "R"},
                    {&Edit11, "Edit11", "0.5", "Coupling Cap (C1)", "pF"},
                    {&Edit12, "Edit12", "1000", "Frequency", "MHz"},
                    {&Panel6, "Panel6", "Approx Coupling"},
                    {&Panel7, "Panel7", "Inductor (L1)"},
                    {&Panel8, "Panel8", "Capacitor (C2)"},
                });
    AddCalcRows(this, AddCalcPage(tabbednoteboox1, "QuarterWave", "lambda/4", QuarterWaveCouplerPicture()),
                {
                    {&Edit5, "Edit5", "50", "System Zo", "R"},
                    {&Edit6, "Edit6", "0.5", "Coupling Cap (C1)", "pF"},
                    {&Edit7, "Edit7", "1000", "Frequency", "MHz"},
                    {&Panel5, "Panel5", "Approx Coupling"},
                    TCalcRow::Note("Note: coupling < -15dB"),
                });
    AddCalcRows(this, AddCalcPage(tabbednoteboox1, "Transformer", "Transformer", TransformerCouplerPicture()),
                {
                    {&Edit1, "Edit1", "1", "Primary Turns (n1)"},
                    {&Edit2, "Edit2", "10", "Secondary Turns(n2)"},
                    {&Panel1, "Panel1", "Coupling="},
                    TCalcRow::Note("Construct on two hole ferrite"),
                    TCalcRow::Note("with multifilar windings."),
                });

    OKBtn = CalcButton(this, "OKBtn", "Calculate");
    CancelBtn = CalcButton(this, "CancelBtn", "Close");
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabbednoteboox1);
    layout->addLayout(CalcButtonRow(OKBtn, CancelBtn));

    connect(OKBtn, &QPushButton::clicked, this, [this] { OKBtnClick(); });
    connect(CancelBtn, &QPushButton::clicked, this, [this] { CancelBtnClick(); });
    CloseOnEscape(*this, CancelBtn);
    // Leaving one of these entries for another control of the window runs all five pages, not just
    // its own. The entries of the first three tabs are not connected and wait for the Calculate
    // button.
    for (QLineEdit* e : {Edit5, Edit6, Edit7, Edit1, Edit2})
        OnLeave(e, [this] { OKBtnClick(); });
    // widget() takes the tab index, which follows the order of the AddCalcPage calls above, while
    // the list order is the order of calculation. The two differ: the transformer is tab 4 but
    // runs third. A tab inserted in between shifts the indexes here. The panels listed are those
    // set to "-" on a failure, so a new result panel has to be added to its page's list.
    pages_ = {
        {tabbednoteboox1->widget(0), {Panel9, Panel10}, [this] { CalcCoupledMicrostrip(); }},
        {tabbednoteboox1->widget(1), {Panel11, Panel12}, [this] { CalcCoupledStripline(); }},
        {tabbednoteboox1->widget(4), {Panel1}, [this] { CalcTransformerCoupling(); }},
        {tabbednoteboox1->widget(3), {Panel5}, [this] { CalcQuarterWaveCoupling(); }},
        {tabbednoteboox1->widget(2), {Panel6, Panel7, Panel8}, [this] { CalcLumpedCoupler(); }},
    };
    // This comes last because it loops over pages_, which is empty until the assignment above.
    OKBtnClick();
}

Tcplr::~Tcplr()
{
    if (cplr == this)
        cplr = nullptr;
}

void Tcplr::CalcCoupledMicrostrip()
{
    // The microstrip lengths go to the design routine in metres, so 2.763 mm becomes 0.002763.
    const double W = ReadEditValue(Edit9, kMin, kMax) / 1000;
    const double S = ReadEditValue(Edit10, kMin, kMax) / 1000;
    const double T = ReadEditValue(Edit13, kMin, kMax) / 1000;
    const double H = ReadEditValue(Edit14, kMin, kMax) / 1000;
    const double er = ReadEditValue(Edit15, kMin, kMax);
    showModes(Panel9, Panel10, CoupledMicrostrip(W, S, T, H, er));
}

void Tcplr::CalcCoupledStripline()
{
    // These lengths stay in millimetres, unlike the microstrip ones. All four must keep the same
    // unit.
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
    // Picofarads become farads and megahertz become hertz: 0.5 gives 5e-13 and 1000 gives 1e9.
    const double C1 = ReadEditValue(Edit6, kMin, kMax) * 1e-12;
    const double F = ReadEditValue(Edit7, kMin, kMax) * 1e6;
    SetPanelText(Panel5, FixedText(1, QuarterWaveCoupling(F, C1, Zo), "dB"));
}

void Tcplr::CalcLumpedCoupler()
{
    const double Zo = ReadEditValue(Edit8, kMin, kMax);
    const double F = ReadEditValue(Edit12, kMin, kMax) * 1e6;
    // The upper limit of C1 depends on frequency and impedance, so those two are read first; a
    // change to either can therefore clamp C1. The limit is applied before the factor 1e-12, so it
    // is in picofarads like the entry.
    const double C1 = ReadEditValue(Edit11, kMin, LumpedCouplerMaxC1(F, Zo)) * 1e-12;
    const TLumpedCoupler c = LumpedCoupler(F, C1, Zo);
    // All three results are formatted before the first panel is set, so a fault in one of them
    // does not mix new and old values.
    const std::string coupling = FixedText(1, c.coupling, "dB");
    const std::string L1 = EngText(2, c.L1, "H");
    const std::string C2 = EngText(2, c.C2, "F");
    SetPanelText(Panel6, coupling);
    SetPanelText(Panel7, L1);
    SetPanelText(Panel8, C2);
}

void Tcplr::OKBtnClick()
{
    // The result of Calculate is ignored on purpose of the loop: a refused page returns false and
    // the next ones still run.
    for (TCalcPage& page : pages_)
        page.Calculate();
}

void Tcplr::CancelBtnClick()
{
    hide();
}
