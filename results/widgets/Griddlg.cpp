/*
 * Runs the modal dialog that edits one trace's axis record. Prepare must run before each showing:
 * it clears the change flags, copies Y1ax or Y2ax into GridWork and sets the widgets from it. A
 * click on a type radio swaps the limits and unit on screen. OKBtnClick then reads the widgets
 * back, updates the remembered limits, stores the record and redraws the graph. Cancel rejects the
 * dialog, so TheSchema keeps what it had.
 */
#include "results/widgets/Griddlg.h"

#include "core/Useful.h"
#include "platform/GuardedHandler.h"
#include "platform/widgets/RadioButtons.h"
#include "results/RememberedLimits.h"
#include "results/widgets/Graph.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

TGridSetup* GridSetup = nullptr;

namespace {

const char* UnitOf(int type)
{
    switch (type) {
    case ttVoltageDb:
    case ttPowerDb:
        return "dB";
    case ttPhase:
        return "Deg";
    default:
        return "";
    }
}

void SetLimitText(QLineEdit* edit, int decimals, double value)
{
    // The blocker gives the edit its earlier signal state back on return, so later typing is
    // noticed again.
    const QSignalBlocker block(edit);
    edit->setText(QString::fromStdString(FormatFixed(decimals, value)));
}

} // namespace

TGridSetup::TGridSetup(TGraphwin& graph) : TSetupDialog(graph, "Trace 1 setup")
{
    QGroupBox* measure = MakeMeasureGroup(this, measS11, measS21, measS12, measS22);
    measS21->setChecked(true);

    auto* limits = new QGroupBox("Limits", this);
    Label2 = new QLabel("Maximum", limits);
    dlgYmax = new QLineEdit(limits);
    MaxU = new QLabel(limits);
    Label1 = new QLabel("Minimum", limits);
    DlgYmin = new QLineEdit(limits);
    MinU = new QLabel(limits);
    for (QLabel* unit : {MaxU, MinU})
        unit->setMinimumWidth(24);
    auto* limitsGrid = new QGridLayout(limits);
    limitsGrid->addWidget(Label2, 0, 0);
    limitsGrid->addWidget(dlgYmax, 0, 1);
    limitsGrid->addWidget(MaxU, 0, 2);
    limitsGrid->addWidget(Label1, 1, 0);
    limitsGrid->addWidget(DlgYmin, 1, 1);
    limitsGrid->addWidget(MinU, 1, 2);

    auto* show = new QGroupBox("Show data as:", this);
    LogMag20 = new QRadioButton("dB Mag ( 20*Log(Vo/Vi) )", show);
    logmag10 = new QRadioButton("dB Mag ( 10*Log(Po/Pi) )", show);
    LinMag = new QRadioButton("Lin Magnitude", show);
    Phase = new QRadioButton("Phase (deg)", show);
    // The group makes the four types exclusive: at most one is checked, which the type loop in
    // OKBtnClick relies on.
    auto* types = new QButtonGroup(show);
    auto* showLayout = new QVBoxLayout(show);
    for (QRadioButton* r : {LogMag20, logmag10, LinMag, Phase}) {
        types->addButton(r);
        showLayout->addWidget(r);
    }

    QHBoxLayout* buttons = MakeButtonRow(OKBtn, CancelBtn);

    auto* top = new QHBoxLayout;
    top->addWidget(measure);
    top->addWidget(limits);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(show);
    layout->addLayout(buttons);

    // clicked is not emitted by setChecked, so Prepare can set the radios without marking a
    // change. A click on the radio already checked counts too.
    for (QRadioButton* r : {measS11, measS21, measS12, measS22})
        connect(r, &QRadioButton::clicked, this, [this] { SetupChanged = true; });
    const std::pair<QRadioButton*, int> typeRadios[] = {
        {LogMag20, ttVoltageDb}, {logmag10, ttPowerDb}, {LinMag, ttLinear}, {Phase, ttPhase}};
    // An init-capture: clang 14 cannot capture a structured binding.
    for (auto [radio, type] : typeRadios)
        connect(radio, &QRadioButton::clicked, this, Guarded([this, type = type] {
                    SetupChanged = true;
                    ShowTypeLimits(type);
                }));
    // Texts written by code block these signals: only typing marks a limit.
    connect(dlgYmax, &QLineEdit::textChanged, this, [this] { MaxEdited = true; });
    connect(DlgYmin, &QLineEdit::textChanged, this, [this] { MinEdited = true; });
    connect(OKBtn, &QPushButton::clicked, this, Guarded([this] { OKBtnClick(); }));
    GridSetup = this;
}

TGridSetup::~TGridSetup()
{
    // Clears the global only while it still points here, so destroying an older dialog leaves a
    // newer one's pointer in place.
    if (GridSetup == this)
        GridSetup = nullptr;
}

void TGridSetup::ShowUnit(int type)
{
    MaxU->setText(UnitOf(type));
    MinU->setText(UnitOf(type));
}

void TGridSetup::Prepare(int trace, int focus)
{
    GridTrace = trace;
    MaxEdited = MinEdited = SetupChanged = false;
    setWindowTitle(trace == 2 ? "Trace 2 setup" : "Trace 1 setup");
    // A copy, so nothing reaches the stored axis before OK. A trace number other than 2 means
    // trace 1, as in OKBtnClick.
    GridWork = trace == 2 ? TheSchema.Y2ax : TheSchema.Y1ax;

    // The order must follow the codes: a measwhat of mwS11 + 2 picks params[2], measS12. The range
    // check keeps other codes from indexing outside the array; they leave the radios as they were.
    QRadioButton* const params[] = {measS11, measS21, measS12, measS22};
    if (GridWork.measwhat >= mwS11 && GridWork.measwhat <= mwS22)
        params[GridWork.measwhat - mwS11]->setChecked(true);
    SetLimitText(dlgYmax, 2, GridWork.max);
    SetLimitText(DlgYmin, 2, GridWork.min);

    // Stays null for a type without a radio. With none checked, the type loop in OKBtnClick finds
    // nothing and GridWork keeps its tracetype through OK.
    QRadioButton* type = nullptr;
    switch (GridWork.tracetype) {
    case ttVoltageDb:
        type = LogMag20;
        break;
    case ttLinear:
        type = LinMag;
        break;
    case ttPhase:
        type = Phase;
        break;
    case ttPowerDb:
        type = logmag10;
        break;
    }
    if (type) {
        type->setChecked(true);
        ShowUnit(GridWork.tracetype);
    } else {
        // Group delay has no radio here; the unit labels stay as they were.
        UncheckAll({LogMag20, logmag10, LinMag, Phase});
    }

    // Gives the first checked radio, or the first one listed when none is checked, so the focus
    // has a target: a group delay trace opened with focus 4 lands on LogMag20. The list must not
    // be empty.
    auto checked = [](std::initializer_list<QRadioButton*> radios) {
        for (QRadioButton* r : radios)
            if (r->isChecked())
                return r;
        return *radios.begin();
    };
    switch (focus) {
    case 2:
        dlgYmax->setFocus();
        dlgYmax->selectAll();
        break;
    case 3:
        DlgYmin->setFocus();
        DlgYmin->selectAll();
        break;
    case 4:
        checked({LogMag20, logmag10, LinMag, Phase})->setFocus();
        break;
    default:
        checked({measS21, measS11, measS22, measS12})->setFocus();
    }
}

// Changes the screen and not GridWork, which takes the type and limits in OKBtnClick. Limits have
// three decimals here and two in Prepare: 0.12345 shows as 0.123 after a click.
void TGridSetup::ShowTypeLimits(int type)
{
    const TminMax& pair = RememberedPair(TheSchema, type);
    SetLimitText(dlgYmax, 3, pair.max);
    SetLimitText(DlgYmin, 3, pair.min);
    ShowUnit(type);
}

void TGridSetup::OKBtnClick()
{
    const std::pair<QRadioButton*, int> params[] = {
        {measS11, mwS11}, {measS21, mwS21}, {measS12, mwS12}, {measS22, mwS22}};
    for (auto [radio, code] : params)
        if (radio->isChecked())
            GridWork.measwhat = code;
    const std::pair<QRadioButton*, int> types[] = {
        {logmag10, ttPowerDb}, {LogMag20, ttVoltageDb}, {LinMag, ttLinear}, {Phase, ttPhase}};
    for (auto [radio, type] : types)
        if (radio->isChecked())
            GridWork.tracetype = type;

    // Both texts are read before TheSchema is written: if reading either one throws, the stored
    // axes and remembered limits are unchanged.
    const double max = StrToNumber(dlgYmax->text().toStdString());
    const double min = StrToNumber(DlgYmin->text().toStdString());
    if (GridWork.tracetype >= ttVoltageDb && GridWork.tracetype <= ttPowerDb) {
        TminMax& pair = RememberedPair(TheSchema, GridWork.tracetype);
        // The edits hold rounded text. A remembered 0.12345 shown as 0.123 and not edited keeps
        // its full value here, while the axis itself takes 0.123.
        if (MaxEdited)
            pair.max = max;
        if (MinEdited)
            pair.min = min;
    }
    GridWork.max = max;
    GridWork.min = min;

    // The stored record and the graph get the same limits before Repaint draws with them.
    if (GridTrace == 2) {
        TheSchema.Y2ax = GridWork;
        Graph().SetTrace2Limits(GridWork.min, GridWork.max);
    } else {
        TheSchema.Y1ax = GridWork;
        Graph().SetTrace1Limits(GridWork.min, GridWork.max);
    }
    Graph().Repaint();
    // New limits need just the repaint; a clicked parameter or type radio also runs the
    // simulation.
    if (SetupChanged)
        Graph().RunSimulation();
    accept();
}
