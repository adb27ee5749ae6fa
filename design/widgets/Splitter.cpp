/*
 * Calculates a resistive and a lumped Wilkinson splitter, each on its own notebook page. One click
 * of Calculate runs both, whichever page is on view, and failed_ gets their joint outcome.
 * Entering the notebook or leaving a Wilkinson edit calculates too, unless failed_ finds the
 * entries unchanged.
 */
#include "design/widgets/Splitter.h"

#include "design/CouplerCalcs.h"
#include "design/widgets/CalcForms.h"
#include "design/widgets/CalcPictures.h"
#include "platform/GuardedHandler.h"
#include "platform/widgets/CloseOnEscape.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

Tsplit* split = nullptr;

namespace {

constexpr double kMin = 1e-12;
constexpr double kMax = 1e12;

} // namespace

Tsplit::Tsplit(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName("split");
    setWindowTitle("Splitter");
    if (!split)
        split = this;
    spltr = NewNotebook(this, "spltr");

    AddCalcRows(this, AddCalcPage(spltr, "Resistive", "Resistive", ResistiveSplitterPicture()),
                {
                    {&Edit5, "Edit5", "50", "System Zo", "R"},
                    {&Panel7, "Panel7", "R="},
                    TCalcRow::Note("Insertion loss 6dB"),
                });
    AddCalcRows(this, AddCalcPage(spltr, "Wilkinson", "Wilkinson", WilkinsonPicture()),
                {
                    {&Edit3, "Edit3", "50", "System Zo", "R"},
                    {&Edit4, "Edit4", "900", "Frequency", "MHz"},
                    {&Panel6, "Panel6", "L="},
                    {&Panel5, "Panel5", "C1="},
                    {&Panel8, "Panel8", "C2="},
                    {&Panel4, "Panel4", "R="},
                });

    OKBtn = CalcButton(this, "OKBtn", "Calculate");
    CancelBtn = CalcButton(this, "CancelBtn", "Close");
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(spltr);
    layout->addLayout(CalcButtonRow(OKBtn, CancelBtn));

    connect(OKBtn, &QPushButton::clicked, this, [this] { OKBtnClick(); });
    connect(CancelBtn, &QPushButton::clicked, this, [this] { CancelBtnClick(); });
    CloseOnEscape(*this, CancelBtn);
    // The button calls OKBtnClick directly and so always calculates; only these automatic routes
    // can be held back, which keeps a failed entry from showing its box again at each change of
    // focus.
    const auto recalc = [this] {
        if (!failed_.Unchanged())
            OKBtnClick();
    };
    OnEnter(spltr, recalc);
    for (QLineEdit* e : {Edit3, Edit4})
        OnLeave(e, recalc);
}

Tsplit::~Tsplit()
{
    if (split == this)
        split = nullptr;
}

void Tsplit::CalcWilkinson()
{
    const double Zo = ReadEditValue(Edit3, kMin, kMax);
    // Megahertz to hertz: the default 900 becomes 9e8.
    const double F = ReadEditValue(Edit4, kMin, kMax) * 1e6;
    const TWilkinson w = LumpedWilkinson(Zo, F);
    // The four texts are made before a panel is written, so that a fault in one of them leaves the
    // panels showing the old design whole.
    const std::string L = EngText(1, w.L, "H");
    const std::string C1 = EngText(1, w.C1, "F");
    const std::string R = EngText(1, w.R, "R");
    const std::string C2 = EngText(1, w.C2, "F");
    SetPanelText(Panel6, L);
    SetPanelText(Panel5, C1);
    SetPanelText(Panel4, R);
    SetPanelText(Panel8, C2);
}

void Tsplit::CalcResistive()
{
    SetPanelText(Panel7, EngText(1, ResistiveSplitter(ReadEditValue(Edit5, kMin, kMax)), "R"));
}

void Tsplit::OKBtnClick()
{
    bool ok = GuardedHandler([this] { CalcWilkinson(); });
    // The call stands to the left of && ok so that it runs even when the Wilkinson page has
    // failed.
    ok = GuardedHandler([this] { CalcResistive(); }) && ok;
    failed_.Note(ok);
}

void Tsplit::CancelBtnClick()
{
    hide();
}
