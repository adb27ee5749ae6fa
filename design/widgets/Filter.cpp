/*
 * Designs a ladder filter from the window's entries, previews it and sends it to the schematic.
 * Calculate is the centre: it normalises the entry texts, fills a TFilterSpec, stores the ladder
 * in FilterCircuit and draws it. The lists, the Calculate button, the Enter key and showing the
 * window reach it through BitBtn2Click, which guards it and reports success. Scrolling only
 * redraws the stored circuit, while Simulate hands SendDesignToSchematic a set of callbacks that
 * recalculate, set the sweep and hide this window.
 */
#include "design/widgets/Filter.h"

#include "core/Numbers.h"
#include "core/Useful.h"
#include "design/FilterDesign.h"
#include "design/HandOver.h"
#include "design/widgets/CalcForms.h"
#include "design/widgets/CalcWidgets.h"
#include "design/widgets/PreviewBox.h"
#include "platform/GuardedHandler.h"
#include "platform/MessageBox.h"
#include "platform/widgets/CloseOnEscape.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

TFilt* Filt = nullptr;

namespace {

QComboBox* list(QWidget* parent, const char* name, std::initializer_list<const char*> rows)
{
    auto* b = new QComboBox(parent);
    b->setObjectName(name);
    for (const char* r : rows)
        b->addItem(r);
    b->setCurrentIndex(0);
    return b;
}

// The text rewritten with two decimals and the unit; the value as shown.
double rewrite(QLineEdit* e, const char* unit)
{
    SetEditText(e, FormatEng(2, StrToEng(EditText(e))) + unit);
    // The value is parsed from the rewritten text, not kept from the first parse, so digits lost
    // in rounding are left out of the design as well.
    return StrToEng(EditText(e));
}

} // namespace

TFilt::TFilt(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName("Filt");
    setWindowTitle("Filter");
    if (!Filt)
        Filt = this;
    Combobox1 = list(this, "Combobox1", {"Butterworth", "Chebyshev"});
    ComboBox2 = list(this, "ComboBox2", {"Low Pass", "High Pass", "Band Pass"});
    ComboBox3 = list(this, "ComboBox3", {"Series", "Parallel"});
    Edit5 = CalcEdit(this, "Edit5", "100MHz");
    Edit1 = CalcEdit(this, "Edit1", "10MHz");
    Edit2 = CalcEdit(this, "Edit2", "3");
    Edit3 = CalcEdit(this, "Edit3", "0.1dB");
    Edit4 = CalcEdit(this, "Edit4", "50R");
    Edit6 = CalcEdit(this, "Edit6", "5%");
    Edit7 = CalcEdit(this, "Edit7", "2%");
    PaintBox1 = new TPreviewBox(473, 177, this);
    PaintBox1->setObjectName("PaintBox1");
    ScrollBar1 = new QScrollBar(Qt::Horizontal, this);
    ScrollBar1->setObjectName("ScrollBar1");
    ScrollBar1->setRange(-50, 50);
    ScrollBar1->setPageStep(10);
    ScrollBar1->setValue(0);
    ScrollBar1->setFixedWidth(473);
    BitBtn2 = CalcButton(this, "BitBtn2", "Calculate");
    BitBtn1 = CalcButton(this, "BitBtn1", "Simulate");
    CancelBtn = CalcButton(this, "CancelBtn", "Close");

    auto* lists = new QFormLayout;
    lists->addRow("Filter Type", Combobox1);
    lists->addRow("Topology", ComboBox2);
    lists->addRow("First Branch", ComboBox3);
    lists->addRow("Number of Poles", Edit2);
    lists->addRow("Passband Ripple", Edit3);
    auto* values = new QFormLayout;
    values->addRow("Center Frequency", Edit5);
    values->addRow("Bandwidth", Edit1);
    values->addRow("Z in / out", Edit4);
    values->addRow("Inductor Tolerance +/-", Edit6);
    values->addRow("Capacitor Tolerance +/-", Edit7);
    auto* entries = new QHBoxLayout;
    entries->addLayout(lists);
    entries->addLayout(values);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(BitBtn2);
    buttons->addWidget(BitBtn1);
    buttons->addWidget(CancelBtn);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(PaintBox1);
    layout->addWidget(ScrollBar1);
    layout->addLayout(entries);
    layout->addLayout(buttons);

    connect(BitBtn2, &QPushButton::clicked, this, [this] { BitBtn2Click(); });
    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    connect(CancelBtn, &QPushButton::clicked, this, [this] { CancelBtnClick(); });
    CloseOnEscape(*this, CancelBtn);
    connect(ScrollBar1, &QScrollBar::valueChanged, this, [this] { ScrollBar1Change(); });
    // Connected after the lists are filled and set to row 0, so building the window does not start
    // a calculation for each of them. The first one comes from showEvent.
    for (QComboBox* b : {Combobox1, ComboBox2, ComboBox3})
        connect(b, &QComboBox::currentIndexChanged, this, [this] { BitBtn2Click(); });
    FormCreate();
}

TFilt::~TFilt()
{
    if (Filt == this)
        Filt = nullptr;
}

void TFilt::FormCreate()
{
    // Calculate copies these into every specification, so they must be set before the window is
    // first shown.
    Parasitics = DefaultParasitics();
}

void TFilt::Calculate()
{
    // The list rows are used directly as the ft constants, here and in the specification below, so
    // the row order given in the constructor must match their values.
    const bool bandPass = ComboBox2->currentIndex() == ftBandPass;
    Edit3->setEnabled(Combobox1->currentIndex() == ftChebyshev);
    Edit5->setEnabled(bandPass);

    TFilterSpec want;
    want.type = Combobox1->currentIndex();
    want.topology = ComboBox2->currentIndex();
    want.firstBranch = ComboBox3->currentIndex();
    // The centre frequency is read and rewritten even when its edit is disabled for low pass and
    // high pass; the ripple is treated the same way for Butterworth.
    want.f0 = rewrite(Edit5, "Hz");
    want.F = rewrite(Edit1, "Hz");
    want.poles = FilterPoleCount(StrToEng(EditText(Edit2)));
    // The accepted pole count goes back into the edit, because PreviewOffset reads the number of
    // poles from that text.
    SetEditText(Edit2, FormatEng(2, want.poles));
    want.ripple = rewrite(Edit3, "dB");
    want.R0 = rewrite(Edit4, "R");
    want.tolL = rewrite(Edit6, "%");
    want.tolC = rewrite(Edit7, "%");
    want.parasitics = Parasitics;
    // The assignment happens only once the design has succeeded, so a fault in it leaves the
    // previous circuit in place.
    FilterCircuit = DesignLadder(want, FilterPrototype(want));
    PaintBox1Paint();
}

bool TFilt::BitBtn2Click()
{
    return GuardedHandler([this] { Calculate(); });
}

void TFilt::FormShow()
{
    BitBtn2Click();
}

void TFilt::FormKeyDown(int key)
{
    if (key == Qt::Key_Return || key == Qt::Key_Enter)
        BitBtn2Click();
}

int TFilt::PreviewOffset() const
{
    const double m = StrToNumber(EditText(Edit2));
    // s is the half-width allowed for each pole, larger for band pass and depending there on which
    // branch comes first.
    int s = 40;
    if (ComboBox2->currentIndex() == ftBandPass)
        s = ComboBox3->currentIndex() == ftParallelFirst ? 60 : 70;
    const double W = PaintBox1->width();
    // The second term centres the ladder and the first shifts it by two units per pole for each
    // scroll step. With 3 poles, low pass, a width of 473 and the bar at 10, 236.5 - 120 = 116.5
    // rounds to the even 116, and 116 - 60 gives an offset of 56.
    return -static_cast<int>(std::nearbyint(m * ScrollBar1->value() * 2)) +
           static_cast<int>(std::nearbyint(W / 2 - m * s));
}

void TFilt::PaintBox1Paint()
{
    PaintBox1->Draw(FilterCircuit, PreviewOffset());
}

void TFilt::ScrollBar1Change()
{
    PaintBox1Paint();
}

void TFilt::SendFilterToSchematic()
{
    const bool bandPass = ComboBox2->currentIndex() == ftBandPass;
    TDesignHandOver how;
    how.closeResultsWindow = true;
    how.calculate = [this] {
        // After a failed calculation FilterCircuit may still hold an earlier design, so it must
        // not go on to the sheet test.
        if (!BitBtn2Click())
            return false;
        // Parts off the sheet could never be reached, and the netlist view deletes them.
        if (!LadderFitsSheet(FilterCircuit)) {
            ShowMessageBox("filter too long for the schematic sheet: use fewer poles", MsgSymbol::Error,
                           MsgButtons::Ok);
            return false;
        }
        return true;
    };
    how.setSweep = [this, bandPass](TXaxisRec& x) {
        const double F = StrToEng(EditText(Edit1));
        if (bandPass) {
            const double f0 = StrToEng(EditText(Edit5));
            // The sweep reaches two bandwidths to each side: 100 MHz with a bandwidth of 10 MHz
            // gives 80 to 120 MHz. The floor of 1 Hz matters when twice the bandwidth exceeds the
            // centre frequency.
            x.min = std::max(f0 - 2 * F, 1.0);
            x.max = f0 + 2 * F;
        } else {
            // One decade to each side of the entered frequency: 10 MHz gives 1 to 100 MHz. The
            // floor of 1 kHz takes over below 10 kHz and keeps the start above zero, as the
            // logarithmic axis needs.
            x.min = std::max(F / 10, 1000.0);
            x.max = 10 * F;
        }
    };
    how.freqmode = bandPass ? fmLinear : fmLogarithmic;
    how.shiftRight = true;
    how.closeDesigner = [this] { hide(); };
    SendDesignToSchematic(FilterCircuit, how);
}

void TFilt::BitBtn1Click()
{
    GuardedHandler([this] { SendFilterToSchematic(); });
}

void TFilt::CancelBtnClick()
{
    hide();
}

void TFilt::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    FormShow();
}

void TFilt::keyPressEvent(QKeyEvent* event)
{
    // The key is passed on to the base class as well, so Enter calculates without being withheld
    // from the default handling.
    FormKeyDown(event->key());
    QWidget::keyPressEvent(event);
}
