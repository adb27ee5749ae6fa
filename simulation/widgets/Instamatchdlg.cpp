/*
 * Builds the Auto Match window, loads it from the schematic's ports and starts a match run from
 * the user's choices. ShowForMatch refreshes the fields through FormActivate before the window
 * appears. OK checks the fields, copies them into the shared schematic and match settings, and
 * calls RunSimulation, a second time if the first call succeeded. The hooks CursorFrequency,
 * RunSimulation and SchematicChanged may be empty and are tested before use.
 */
#include "simulation/widgets/Instamatchdlg.h"

#include "core/Simdeclr.h"
#include "core/widgets/RealEdit.h"
#include "platform/GuardedHandler.h"
#include "platform/MessageBox.h"
#include "platform/widgets/CloseOnEscape.h"
#include "platform/widgets/ShowInFront.h"
#include "simulation/AutoMatch.h"
#include "simulation/Netlist.h"
#include "simulation/SimulationRun.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QVBoxLayout>

// The first window built and still alive, or null; the constructor and destructor maintain it.
TInstamatch* Instamatch = nullptr;

namespace {

// The limits of plus and minus 1e20 leave the field wide open; the rule that a value must be above
// 0 is applied when OK is clicked.
TRealEdit* realEdit(QWidget* parent, const char* name, const char* units, int decimals, int typingLimit)
{
    auto* e = new TRealEdit(parent);
    e->setObjectName(name);
    e->model().Units = units;
    e->model().DecimalPlaces = decimals;
    e->model().minvalue = -1e20;
    e->model().maxvalue = 1e20;
    e->SetTypingLimit(typingLimit);
    return e;
}

QLabel* label(QWidget* parent, const char* name, const char* caption)
{
    auto* l = new QLabel(caption, parent);
    l->setObjectName(name);
    return l;
}

// The order of the entries counts: BitBtn1Click takes index 0 as low pass.
QComboBox* topology(QWidget* parent, const char* name)
{
    auto* c = new QComboBox(parent);
    c->setObjectName(name);
    c->addItems({"Low Pass", "High Pass"});
    return c;
}

// The labels and fields arrive as children of the window; adding them to this grid makes the group
// their parent. The group itself gets its parent when the window's layout takes it in.
QGroupBox* portGroup(const char* name, const char* caption, QLabel* topLabel, QComboBox* top, QLabel* zoLabel,
                     TRealEdit* zo)
{
    auto* g = new QGroupBox(caption);
    g->setObjectName(name);
    auto* grid = new QGridLayout(g);
    grid->addWidget(topLabel, 0, 0);
    grid->addWidget(top, 0, 1);
    grid->addWidget(zoLabel, 1, 0);
    grid->addWidget(zo, 1, 1);
    return g;
}

void enable(std::initializer_list<QWidget*> widgets, bool on)
{
    for (QWidget* w : widgets)
        w->setEnabled(on);
}

// Returns nothing, so the OK handler can show the message and leave with a single return.
void refuse(const std::string& text)
{
    ShowMessageBox(text, MsgSymbol::Error, MsgButtons::Ok);
}

} // namespace

TInstamatch::TInstamatch(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName("Instamatch");
    setWindowTitle("Auto Match");
    // A further window does not displace the one already registered.
    if (!Instamatch)
        Instamatch = this;

    GroupBox1 = new QGroupBox("Match type", this);
    GroupBox1->setObjectName("GroupBox1");
    // The three buttons share GroupBox1 as parent, so Qt unchecks the others when one is checked.
    RadioButton1 = new QRadioButton("Port 1 only", GroupBox1);
    RadioButton1->setObjectName("RadioButton1");
    RadioButton2 = new QRadioButton("Port 2 only", GroupBox1);
    RadioButton2->setObjectName("RadioButton2");
    RadioButton3 = new QRadioButton("Simultaneous Conjugate", GroupBox1);
    RadioButton3->setObjectName("RadioButton3");
    RadioButton3->setChecked(true);
    auto* types = new QVBoxLayout(GroupBox1);
    types->addWidget(RadioButton1);
    types->addWidget(RadioButton2);
    types->addWidget(RadioButton3);

    Label1 = label(this, "Label1", "match topology");
    p1top = topology(this, "p1top");
    Label2 = label(this, "Label2", "match to port 2 Zo of");
    P1zo = realEdit(this, "P1zo", "R", 2, 6);
    GroupBox2 = portGroup("GroupBox2", "Port 1 Parameters", Label1, p1top, Label2, P1zo);
    Label3 = label(this, "Label3", "match topology");
    p2top = topology(this, "p2top");
    Label4 = label(this, "Label4", "match to port 2 Zo of");
    p2zo = realEdit(this, "p2zo", "R", 2, 6);
    GroupBox3 = portGroup("GroupBox3", "Port 2 Parameters", Label3, p2top, Label4, p2zo);

    Label5 = label(this, "Label5", "Calculate match at ");
    matchfreq = realEdit(this, "matchfreq", "Hz", 3, 7);
    Label6 = label(this, "Label6", "Note:Schematic will be modified to include");
    Label7 = label(this, "Label7", "automatically generated match networks.");

    BitBtn1 = new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton), "OK", this);
    BitBtn1->setObjectName("BitBtn1");
    BitBtn1->setDefault(true);
    BitBtn2 = new QPushButton(style()->standardIcon(QStyle::SP_DialogCancelButton), "Cancel", this);
    BitBtn2->setObjectName("BitBtn2");
    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    connect(BitBtn2, &QPushButton::clicked, this, [this] { BitBtn2Click(); });
    CloseOnEscape(*this, BitBtn2);

    auto* ports = new QHBoxLayout;
    ports->addWidget(GroupBox2);
    ports->addWidget(GroupBox3);
    auto* top = new QHBoxLayout;
    top->addWidget(GroupBox1);
    top->addLayout(ports, 1);
    auto* frequency = new QHBoxLayout;
    frequency->addWidget(Label5);
    frequency->addWidget(matchfreq);
    auto* note = new QVBoxLayout;
    note->addWidget(Label6);
    note->addWidget(Label7);
    frequency->addLayout(note);
    frequency->addStretch();
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(BitBtn1);
    buttons->addWidget(BitBtn2);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(frequency);
    layout->addLayout(buttons);
    // Comes last because it sets the topology boxes, which must exist by then.
    FormCreate();
}

TInstamatch::~TInstamatch()
{
    // A window that was never registered must not clear the pointer to another one.
    if (Instamatch == this)
        Instamatch = nullptr;
}

// Runs once per window, so a topology the user picks later survives closing and showing again;
// port 1 starts as low pass, port 2 as high pass.
void TInstamatch::FormCreate()
{
    p1top->setCurrentIndex(0);
    p2top->setCurrentIndex(1);
}

void TInstamatch::FormActivate()
{
    const TDrawData& d = TheSchema.drawdat;
    // Without a cursor hook the field shows 0, which OK refuses until the user enters a frequency.
    matchfreq->SetValue(CursorFrequency ? CursorFrequency() : 0.0);
    P1zo->SetValue(d.P1.Zo);
    p2zo->SetValue(d.P2.Zo);
    // Later checks win: with both ports connected the choice ends on the simultaneous match, with
    // one port on that port. With neither, the earlier check stays and the three buttons are
    // disabled.
    const bool c1 = PortConnected(d.P1);
    const bool c2 = PortConnected(d.P2);
    // A disabled radio button keeps its check.
    if (c1)
        RadioButton1->setChecked(true);
    enable({RadioButton1, GroupBox2, Label1, Label2, p1top, P1zo}, c1);
    if (c2)
        RadioButton2->setChecked(true);
    enable({RadioButton2, GroupBox3, Label3, Label4, p2top, p2zo}, c2);
    if (c1 && c2)
        RadioButton3->setChecked(true);
    RadioButton3->setEnabled(c1 && c2);
}

void TInstamatch::ShowForMatch()
{
    FormActivate();
    ShowInFront(*this);
}

void TInstamatch::BitBtn1Click()
{
    GuardedHandler([this] {
        // A checked button replaces this starting value, even if the button is disabled.
        int mode = MatchMode;
        if (RadioButton1->isChecked())
            mode = 1;
        else if (RadioButton2->isChecked())
            mode = 2;
        else if (RadioButton3->isChecked())
            mode = 3;
        const double r1 = P1zo->GetValue();
        const double r2 = p2zo->GetValue();
        const double f = matchfreq->GetValue();
        // The run refuses a port impedance not above 0, and a match at 0 Hz or
        // below divides by zero or gives negative element values.
        if (P1zo->isEnabled() && !(r1 > 0))
            return refuse("Port 1: the resistance to match to must be above 0 ohms");
        // The field of an unconnected port is disabled, so its value is not tested.
        if (p2zo->isEnabled() && !(r2 > 0))
            return refuse("Port 2: the resistance to match to must be above 0 ohms");
        // The negated form also refuses a value that is not a number.
        if (!(f > 0))
            return refuse("The match frequency must be above 0 Hz");

        // Shared state is written from here on, after the last check, so a refused entry changes
        // nothing and leaves the window open.
        TDrawData& d = TheSchema.drawdat;
        MatchMode = mode;
        d.P1.Zo = r1;
        d.P2.Zo = r2;
        MatchFrequency = f;
        // These arrays are indexed by port number, 1 and 2.
        AutoMatchOptions.R0[1] = r1;
        AutoMatchOptions.R0[2] = r2;
        AutoMatchOptions.LowPass[1] = p1top->currentIndex() == 0;
        AutoMatchOptions.LowPass[2] = p2top->currentIndex() == 0;
        // Taken before the run, so that a different count afterwards shows that the run changed
        // the parts and SchematicChanged must be called.
        const int parts = d.numcomps;
        // A match run that refused to sweep has said why: the plain sweep
        // would only say it again.
        if (RunSimulation && RunSimulation()) {
            if (d.numcomps != parts && SchematicChanged)
                SchematicChanged();
            RunSimulation();
        }
        // Reset whether or not the run succeeded, so the chosen mode does not stay set for later
        // simulations.
        MatchMode = 0;
        close();
    });
}

void TInstamatch::BitBtn2Click()
{
    // Nothing needs undoing: the fields reach the schematic through OK alone.
    close();
}
