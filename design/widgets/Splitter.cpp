#include "design/widgets/Splitter.h"

#include "design/CouplerCalcs.h"
#include "design/widgets/CalcForms.h"
#include "design/widgets/CalcPictures.h"
#include "platform/GuardedHandler.h"
#include "platform/widgets/CloseOnEscape.h"

#include <QFormLayout>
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

    QFormLayout* resistive = AddCalcPage(spltr, "Resistive", "Resistive", ResistiveSplitterPicture());
    Edit5 = CalcEdit(this, "Edit5", "50");
    Panel7 = NewPanel(this, "Panel7");
    AddCalcRow(resistive, "System Zo", Edit5, "R");
    AddCalcRow(resistive, "R=", Panel7);
    resistive->addRow(CalcNote(this, "Insertion loss 6dB"));

    QFormLayout* wilkinson = AddCalcPage(spltr, "Wilkinson", "Wilkinson", WilkinsonPicture());
    Edit3 = CalcEdit(this, "Edit3", "50");
    Edit4 = CalcEdit(this, "Edit4", "900");
    Panel6 = NewPanel(this, "Panel6");
    Panel5 = NewPanel(this, "Panel5");
    Panel8 = NewPanel(this, "Panel8");
    Panel4 = NewPanel(this, "Panel4");
    AddCalcRow(wilkinson, "System Zo", Edit3, "R");
    AddCalcRow(wilkinson, "Frequency", Edit4, "MHz");
    AddCalcRow(wilkinson, "L=", Panel6);
    AddCalcRow(wilkinson, "C1=", Panel5);
    AddCalcRow(wilkinson, "C2=", Panel8);
    AddCalcRow(wilkinson, "R=", Panel4);

    OKBtn = CalcButton(this, "OKBtn", "Calculate");
    CancelBtn = CalcButton(this, "CancelBtn", "Close");
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(spltr);
    layout->addLayout(CalcButtonRow(OKBtn, CancelBtn));

    connect(OKBtn, &QPushButton::clicked, this, [this] { OKBtnClick(); });
    connect(CancelBtn, &QPushButton::clicked, this, [this] { CancelBtnClick(); });
    CloseOnEscape(*this, CancelBtn);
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
    const double F = ReadEditValue(Edit4, kMin, kMax) * 1e6;
    const TWilkinson w = LumpedWilkinson(Zo, F);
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
    ok = GuardedHandler([this] { CalcResistive(); }) && ok;
    failed_.Note(ok);
}

void Tsplit::CancelBtnClick()
{
    hide();
}
