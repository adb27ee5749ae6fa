/*
 * Turns the entries of the Match window into a design, a preview and, on request, a schematic with
 * a sweep. Calculate reads the edits, lets DesignMatch build the circuit and draws it. Every route
 * to it passes through calculateGuarded, which reports the outcome to failed_; FormActivate asks
 * failed_ before calculating of its own accord. SendMatchToSchematic packs the same calculation,
 * the sweep and the closing of the window into callbacks for the hand-over.
 */
#include "design/widgets/Match.h"

#include "core/widgets/RealEdit.h"
#include "design/HandOver.h"
#include "design/MatchDesign.h"
#include "design/widgets/CalcForms.h"
#include "design/widgets/PreviewBox.h"
#include "platform/Faults.h"
#include "platform/GuardedHandler.h"
#include "platform/widgets/CloseOnEscape.h"

#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <algorithm>

TMatchdlg* Matchdlg = nullptr;

namespace {

TRealEdit* realEdit(QWidget* parent, const char* name, const char* units, int decimals, double min,
                    double max)
{
    auto* e = new TRealEdit(parent);
    e->setObjectName(name);
    e->model().Units = units;
    e->model().DecimalPlaces = decimals;
    e->model().minvalue = min;
    e->model().maxvalue = max;
    return e;
}

} // namespace

TMatchdlg::TMatchdlg(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName("Matchdlg");
    setWindowTitle("Match");
    if (!Matchdlg)
        Matchdlg = this;
    PaintBox1 = new TPreviewBox(281, 161, this);
    PaintBox1->setObjectName("PaintBox1");
    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName("ComboBox1");
    RealEdit1 = realEdit(this, "RealEdit1", "R", 3, 1, 1e7);
    RealEdit2 = realEdit(this, "RealEdit2", "R", 3, 1, 1e7);
    RealEdit3 = realEdit(this, "RealEdit3", "Hz", 3, 1, 1e12);
    RealEdit4 = realEdit(this, "RealEdit4", "Hz", 3, 1, 1e12);
    RealEdit5 = realEdit(this, "RealEdit5", "%", 2, -1e15, 1e15);
    RealEdit6 = realEdit(this, "RealEdit6", "%", 2, -1e15, 1e15);
    RealEdit7 = realEdit(this, "RealEdit7", "%", 2, -1e15, 1e15);
    OKBtn = CalcButton(this, "OKBtn", "Calculate");
    CancelBtn = CalcButton(this, "CancelBtn", "Close");
    BitBtn1 = CalcButton(this, "BitBtn1", "Simulate");

    auto* form = new QFormLayout;
    form->addRow("Topology", ComboBox1);
    form->addRow("Zin", RealEdit1);
    form->addRow("Zout", RealEdit2);
    form->addRow("Frequency", RealEdit3);
    form->addRow("Bandwidth", RealEdit4);
    form->addRow("Inductors +/-", RealEdit5);
    form->addRow("Capacitors +/-", RealEdit6);
    form->addRow("Resistors +/-", RealEdit7);
    LayOutDesigner(this, PaintBox1, form, {OKBtn, BitBtn1, CancelBtn});

    connect(OKBtn, &QPushButton::clicked, this, [this] { OKBtnClick(); });
    connect(CancelBtn, &QPushButton::clicked, this, [this] { CancelBtnClick(); });
    CloseOnEscape(*this, CancelBtn);
    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    // Before the combo box is connected, so that choosing the first topology does not start a
    // calculation while the edits are still without their values.
    FormCreate();
    connect(ComboBox1, &QComboBox::currentIndexChanged, this, [this] { ComboBox1Change(); });
}

TMatchdlg::~TMatchdlg()
{
    if (Matchdlg == this)
        Matchdlg = nullptr;
}

void TMatchdlg::FormCreate()
{
    // The index of a row is the topology code that MatchEditsUsed and DesignMatch receive, so the
    // order must agree with constants such as mtLLowPass.
    for (const char* row :
         {"Minimun Loss R", "Reactive L  (Low Pass)", "Reactive L  (High Pass)", "Reactive Pi (Low Pass)",
          "Reactive Pi (High Pass)", "Reactive Tee(Low Pass)", "Reactive Tee(High Pass)"})
        ComboBox1->addItem(row);
    ComboBox1->setCurrentIndex(mtLLowPass);
    ClearDesignCircuit(MatchCircuit);
    RealEdit1->SetValue(50);
    RealEdit2->SetValue(200);
    RealEdit3->SetValue(1e8);
    RealEdit4->SetValue(1e7);
    RealEdit5->SetValue(5);
    RealEdit6->SetValue(2);
    RealEdit7->SetValue(2);
    Parasitics = DefaultParasitics();
}

void TMatchdlg::Calculate()
{
    const double Zin = RealEdit1->value();
    const double Zout = RealEdit2->value();
    TMatchSpec want;
    want.f0 = RealEdit3->value();
    const double BW = RealEdit4->value();
    want.tolL = RealEdit5->value();
    want.tolC = RealEdit6->value();
    want.tolR = RealEdit7->value();
    // The design takes the larger and the smaller resistance, whichever side they are on: 50 in
    // and 200 out give Rh 200 and Rl 50, and so do 200 in and 50 out.
    want.Rh = std::max(Zin, Zout);
    want.Rl = std::min(Zin, Zout);
    // The default 100 MHz and 10 MHz give a Q of 10.
    want.Q = CheckedDiv(want.f0, BW);
    want.parasitics = Parasitics;

    const int row = ComboBox1->currentIndex();
    const TMatchEditsUsed used = MatchEditsUsed(row);
    // Set before the design is tried, so that the edits suit the chosen topology even if
    // DesignMatch throws.
    RealEdit3->setEnabled(used.frequency);
    RealEdit4->setEnabled(used.bandwidth);
    MatchCircuit = DesignMatch(row, want);
    // The hand-over takes its sweep from the L network's own bandwidth.
    if (row == mtLLowPass || row == mtLHighPass)
        RealEdit4->SetValue(CheckedDiv(want.f0, LMatchQ(want.Rh, want.Rl)));
    PaintBox1Paint();
}

bool TMatchdlg::calculateGuarded()
{
    const bool ok = GuardedHandler([this] { Calculate(); });
    failed_.Note(ok);
    return ok;
}

void TMatchdlg::OKBtnClick()
{
    calculateGuarded();
}

void TMatchdlg::ComboBox1Change()
{
    OKBtnClick();
}

void TMatchdlg::FormActivate()
{
    // Closing a fault's box can activate this window again; without this test the same entries
    // would fail again and bring the box back.
    if (!failed_.Unchanged())
        OKBtnClick();
}

void TMatchdlg::PaintBox1Paint()
{
    PaintBox1->Draw(MatchCircuit, 0);
}

void TMatchdlg::SendMatchToSchematic()
{
    TDesignHandOver how;
    how.closeResultsWindow = true;
    how.calculate = [this] { return calculateGuarded(); };
    how.setSweep = [this](TXaxisRec& x) {
        // The edits are read when the sweep is asked for, not when the hand-over is set up. With
        // 100 MHz and 10 MHz it runs from 50 to 150 MHz; with a bandwidth of 30 MHz the lower end
        // would be -50 MHz and is raised to 1000 Hz.
        const double BW = RealEdit4->value();
        const double f0 = RealEdit3->value();
        x.min = std::max(f0 - 5 * BW, 1000.0);
        x.max = f0 + 5 * BW;
    };
    how.freqmode = fmLinear;
    how.closeDesigner = [this] { hide(); };
    SendDesignToSchematic(MatchCircuit, how);
}

void TMatchdlg::BitBtn1Click()
{
    GuardedHandler([this] { SendMatchToSchematic(); });
}

void TMatchdlg::CancelBtnClick()
{
    hide();
}

void TMatchdlg::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // The event comes for losing activation as well as for gaining it; only gaining it may
    // calculate.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        FormActivate();
}

void TMatchdlg::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Activation is unreliable without a window manager; showing counts as one.
    FormActivate();
}
