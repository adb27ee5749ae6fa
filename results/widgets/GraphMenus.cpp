// The results window's menu bar and tool buttons, and the signals of its own
// controls, each bound to its handler behind the event-handler guard.
#include "core/widgets/RealEdit.h"
#include "platform/GuardedHandler.h"
#include "results/widgets/EditExit.h"
#include "results/widgets/Graph.h"
#include "results/widgets/GraphIcons.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QToolBar>
#include <QToolButton>

namespace {

// The name serves twice, as object name and as key for GraphCommandIcon(), so renaming a button
// here without changing the list there leaves it without a picture. The button belongs to the bar,
// and the returned pointer must not be deleted by the caller.
QToolButton* MakeToolButton(QToolBar* bar, const char* name, const QString& hint)
{
    auto* button = new QToolButton(bar);
    button->setObjectName(name);
    button->setIcon(GraphCommandIcon(name));
    button->setToolTip(hint);
    button->setCheckable(true);
    bar->addWidget(button);
    return button;
}

// A command button that shows no state.
QToolButton* MakeCommandButton(QToolBar* bar, const char* name, const QString& hint)
{
    QToolButton* button = MakeToolButton(bar, name, hint);
    button->setCheckable(false);
    return button;
}

} // namespace

// Builds the tool bar first, then binds its buttons, then builds the menus. The button pointers
// are set here, so FormShow(), PressToleranceButton() and LockForMultiSweep() depend on this
// having run. It is meant to run once per window, since a second call would add another tool bar
// and another set of menus.
void TGraphwin::CreateCommands()
{
    ToolBar1 = addToolBar("ToolBar1");
    ToolBar1->setObjectName("ToolBar1");
    ToolBar1->setMovable(false);
    // Matches the field on which the pictures in GraphIcons.cpp are laid out.
    ToolBar1->setIconSize(QSize(16, 16));
    sqrgridbtn = MakeToolButton(ToolBar1, "sqrgridbtn", "Square grid");
    smithzbtn = MakeToolButton(ToolBar1, "smithzbtn", "Smith chart (Z)");
    polarbtn = MakeToolButton(ToolBar1, "polarbtn", "Polar chart");
    ListBtn = MakeToolButton(ToolBar1, "ListBtn", "Data List");
    ToolBar1->addSeparator();
    linbtn = MakeToolButton(ToolBar1, "linbtn", "Linear frequency sweep");
    logbtn = MakeToolButton(ToolBar1, "logbtn", "Log frequency sweep");
    ToolBar1->addSeparator();
    LowLimBtn = MakeToolButton(ToolBar1, "LowLimBtn", "Lower Tolerance Limits");
    NominalBtn = MakeToolButton(ToolBar1, "NominalBtn", "Nominal Values");
    HighLimBtn = MakeToolButton(ToolBar1, "HighLimBtn", "Upper Tolerance Limits");
    RandomBtn = MakeToolButton(ToolBar1, "RandomBtn", "Random Values Between Tolerance Limits");
    MonteCarloBtn = MakeToolButton(ToolBar1, "MonteCarloBtn", "Tolerance Multi-Sweep");
    ToolBar1->addSeparator();
    ToolButton4 = MakeToolButton(ToolBar1, "ToolButton4", "Stability Circles");
    SpeedButton1 = MakeCommandButton(ToolBar1, "SpeedButton1", "Auto Match");
    ToolBar1->addSeparator();
    ToolButton1 = MakeCommandButton(ToolBar1, "ToolButton1", "Save results as S parameter file");
    ToolButton2 = MakeCommandButton(ToolBar1, "ToolButton2", "Print");
    // Nominal is the state shown at the start. setChecked() does not emit clicked, so this would
    // start no run even if the handlers were bound already.
    NominalBtn->setChecked(true);

    // Listens to clicked, which comes from the user and not from setChecked(), so code can change
    // which button looks pressed without running its command. The handler is captured by value
    // because the connection outlives this function. With this as context, the connection ends
    // with the window.
    auto bind = [this](QToolButton* button, void (TGraphwin::*handler)()) {
        connect(button, &QToolButton::clicked, this, Guarded([this, handler] { (this->*handler)(); }));
    };
    bind(sqrgridbtn, &TGraphwin::SqrgridClick);
    bind(smithzbtn, &TGraphwin::SmithZ1Click);
    bind(polarbtn, &TGraphwin::Polar1Click);
    bind(ListBtn, &TGraphwin::ListBtnClick);
    bind(linbtn, &TGraphwin::Linfreqsweep1Click);
    bind(logbtn, &TGraphwin::Logfreqsweep1Click);
    bind(LowLimBtn, &TGraphwin::LowerLimit1Click);
    bind(NominalBtn, &TGraphwin::Nominal1Click);
    bind(HighLimBtn, &TGraphwin::UpperLimit1Click);
    bind(RandomBtn, &TGraphwin::random1Click);
    bind(MonteCarloBtn, &TGraphwin::MonteCarlo1Click);
    bind(ToolButton4, &TGraphwin::ToolButton4Click);
    bind(ToolButton1, &TGraphwin::ToolButton1Click);
    bind(ToolButton2, &TGraphwin::ToolButton2Click);
    bind(SpeedButton1, &TGraphwin::SpeedButton1Click);

    // Adds one menu entry, owned by its menu, and names it so that it can be found by object name.
    // A null handler gives a greyed entry with no connection.
    auto item = [this](QMenu* menu, const char* name, const QString& caption, void (TGraphwin::*handler)()) {
        QAction* a = menu->addAction(caption);
        a->setObjectName(name);
        if (handler)
            connect(a, &QAction::triggered, this, Guarded([this, handler] { (this->*handler)(); }));
        else
            a->setEnabled(false);
        return a;
    };
    // Every menu hangs on this one bar, which is why LockForMultiSweep() can shut them all off by
    // disabling the bar.
    QMenuBar* bar = menuBar();
    QMenu* file = bar->addMenu("&File");
    item(file, "SaveResultsasSparameterfile1", "&Save results as S parameter file",
         &TGraphwin::SaveResultsasSparameterfile1Click);
    file->addSeparator();
    Print2 = item(file, "Print2", "&Print", &TGraphwin::Print2Click);
    item(file, "SavegraphasBitmap1", "Save graph as &Bitmap", &TGraphwin::SavegraphasBitmap1Click);

    QMenu* type = bar->addMenu("&Graph Type");
    item(type, "Squaregrid1", "&Square grid", &TGraphwin::SqrgridClick);
    item(type, "SmithZ1", "Smith &Z", &TGraphwin::SmithZ1Click);
    // The Y and Z/Y charts are reached from this menu alone; the tool bar has a button just for
    // the Z chart.
    item(type, "SmithY1", "Smith &Y", &TGraphwin::SmithY1Click);
    item(type, "SmithZY1", "Smith Z/Y", &TGraphwin::SmithZY1Click);
    item(type, "Polar1", "&Polar", &TGraphwin::Polar1Click);
    item(type, "List1", "Lis&t", &TGraphwin::List1Click);
    type->addSeparator();
    item(type, "Linfreqsweep1", "&Lin freq sweep", &TGraphwin::Linfreqsweep1Click);
    item(type, "Logfreqsweep1", "Lo&g freq sweep", &TGraphwin::Logfreqsweep1Click);

    GraphLimitSetup = bar->addMenu("Graph Limit &Setup");
    GraphLimitSetup->setObjectName("GraphLimitSetup1");
    item(GraphLimitSetup, "Freqsweep1", "Frequency &Sweep", &TGraphwin::Freqsweep1Click);
    Trace12 = item(GraphLimitSetup, "Trace12", "Trace &1 Limits", &TGraphwin::Trace12Click);
    Trace22 = item(GraphLimitSetup, "Trace22", "Trace &2 Limits", &TGraphwin::Trace22Click);
    // Opening this menu stores and reloads trace 1's limits, and re-runs.
    connect(GraphLimitSetup, &QMenu::aboutToShow, this, Guarded([this] { ComboBox1Change(); }));

    QMenu* tolerances = bar->addMenu("&Tolerances");
    // These five entries lead to the same handlers as the tolerance buttons. The handlers set the
    // pressed button themselves, so the tool bar follows a choice made here.
    item(tolerances, "LowerLimit1", "&Lower Limit", &TGraphwin::LowerLimit1Click);
    item(tolerances, "Nominal1", "&Nominal", &TGraphwin::Nominal1Click);
    item(tolerances, "UpperLimit1", "&Upper Limit", &TGraphwin::UpperLimit1Click);
    item(tolerances, "random1", "&Random", &TGraphwin::random1Click);
    item(tolerances, "MonteCarlo1", "&Tolerance Multi-Sweep", &TGraphwin::MonteCarlo1Click);

    QMenu* tools = bar->addMenu("Too&ls");
    // A click on ToolButton4 toggles its checked state before the handler runs. This entry reaches
    // the same handler without that toggle.
    item(tools, "StabilityCircles1", "&Stability Circles", &TGraphwin::ToolButton4Click);
    AutoMatch1 = item(tools, "AutoMatch1", "&Auto Match", &TGraphwin::SpeedButton1Click);

    QMenu* options = bar->addMenu("&Options");
    item(options, "GraphPreferences1", "Graph Preferences", &TGraphwin::GraphPreferences1Click);

    QMenu* help = bar->addMenu("&Help");
    item(help, "Contents1", "&Contents", &TGraphwin::Contents1Click);
    item(help, "GettingStarted1", "&Getting Started", &TGraphwin::GettingStarted1Click);
    help->addSeparator();
    item(help, "About1", "&About Tarvo99", &TGraphwin::About1Click);
}

// Binds the edits, combo boxes and radio buttons, which must exist by now. Call it once: a second
// call would connect the handlers again, and each change would then run them twice.
void TGraphwin::ConnectControls()
{
    const std::pair<TRealEdit*, void (TGraphwin::*)()> edits[] = {
        {RealEdit1, &TGraphwin::RealEdit1Exit}, {RealEdit2, &TGraphwin::RealEdit2Exit},
        {RealEdit3, &TGraphwin::RealEdit3Exit}, {RealEdit4, &TGraphwin::RealEdit4Exit},
        {RealEdit5, &TGraphwin::RealEdit5Exit}, {RealEdit6, &TGraphwin::RealEdit6Exit},
        {RealEdit7, &TGraphwin::RealEdit7Exit}};
    // Init-captures: clang 14 cannot capture a structured binding.
    for (auto [edit, handler] : edits) {
        // One guarded handler serves both Enter and leaving the field, so a typed value is taken
        // either way. It is copied into both connections and holds its own copy of the member
        // pointer, as the loop variables are gone by the time it runs.
        auto exit = Guarded([this, handler = handler] { (this->*handler)(); });
        connect(edit, &TRealEdit::enterPressed, this, exit);
        OnEditExit(edit, exit);
    }
    // activated is emitted when the user picks an entry, even the current one again, but not when
    // code sets the index. Filling or presetting the boxes therefore does not run these handlers.
    connect(ComboBox1, &QComboBox::activated, this, Guarded([this] { ComboBox1Change(); }));
    connect(ComboBox2, &QComboBox::activated, this, Guarded([this] { ComboBox2Change(); }));
    const std::pair<QRadioButton*, void (TGraphwin::*)()> radios[] = {
        {RadioButton1, &TGraphwin::RadioButton1Click}, {RadioButton2, &TGraphwin::RadioButton2Click},
        {RadioButton3, &TGraphwin::RadioButton3Click}, {RadioButton4, &TGraphwin::RadioButton4Click},
        {RadioButton5, &TGraphwin::RadioButton5Click}, {RadioButton6, &TGraphwin::RadioButton6Click},
        {RadioButton7, &TGraphwin::RadioButton7Click}, {RadioButton8, &TGraphwin::RadioButton8Click}};
    // clicked reports just the button the user chose. toggled would also fire for the one losing
    // its mark, and whenever code changes the choice.
    for (auto [radio, handler] : radios)
        connect(radio, &QRadioButton::clicked, this,
                Guarded([this, handler = handler] { (this->*handler)(); }));
    // Key events go to the control that has the focus, and one that accepts a key keeps it from
    // the window. Filtering at the application shows them to eventFilter() first, which picks out
    // those whose widget lies in this window.
    qApp->installEventFilter(this);
}
