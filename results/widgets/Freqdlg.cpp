/*
 * Edits the start, stop and number of points of the sweep in TheSchema. Showing the dialog fills
 * the edits from the document, leaving a frequency edit tidies its text, and OK checks the values,
 * writes them back and hands the range to the graph window. Until OK is accepted the document
 * stays unchanged, so typed values can be dropped.
 */
#include "results/widgets/Freqdlg.h"

#include "core/Numbers.h"
#include "core/Simdeclr.h"
#include "core/Useful.h"
#include "platform/GuardedHandler.h"
#include "platform/MessageBox.h"
#include "results/widgets/EditExit.h"
#include "results/widgets/Graph.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

TFreqsetup* Freqsetup = nullptr;

TFreqsetup::TFreqsetup(TGraphwin& graph) : TSetupDialog(graph, "Sweep Set-up")
{
    auto* frequency = new QGroupBox("Frequency", this);
    Label1 = new QLabel("Start", frequency);
    Edit1 = new QLineEdit(frequency);
    Label2 = new QLabel("Stop", frequency);
    Edit2 = new QLineEdit(frequency);
    auto* grid = new QGridLayout(frequency);
    grid->addWidget(Label1, 0, 0);
    grid->addWidget(Edit1, 0, 1);
    grid->addWidget(Label2, 1, 0);
    grid->addWidget(Edit2, 1, 1);

    Label3 = new QLabel("Number of points", this);
    Edit3 = new QLineEdit(this);
    auto* points = new QHBoxLayout;
    points->addWidget(Label3);
    points->addWidget(Edit3);

    QHBoxLayout* buttons = MakeButtonRow(OKBtn, CancelBtn);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(frequency);
    layout->addLayout(points);
    layout->addLayout(buttons);

    OnEditExit(Edit1, Guarded([this] { Edit1Exit(); }));
    OnEditExit(Edit2, Guarded([this] { Edit2Exit(); }));
    connect(OKBtn, &QPushButton::clicked, this, Guarded([this] { OKBtnClick(); }));
    Freqsetup = this;
}

TFreqsetup::~TFreqsetup()
{
    // The pointer is cleared just when it still names this dialog, so another one registered since
    // stays reachable.
    if (Freqsetup == this)
        Freqsetup = nullptr;
}

void TFreqsetup::showEvent(QShowEvent* event)
{
    // A spontaneous show comes from the window system, for example after the window was minimised,
    // and must not overwrite typed text.
    if (!event->spontaneous())
        GuardedHandler([this] { FormActivate(); });
    TSetupDialog::showEvent(event);
}

void TFreqsetup::FormActivate()
{
    const TXaxisRec& x = TheSchema.Xax;
    Edit1->setText(QString::fromStdString(FormatEng(3, x.min) + "Hz"));
    Edit2->setText(QString::fromStdString(FormatEng(3, x.max) + "Hz"));
    // numpoints counts the intervals, one fewer than the points: 100 intervals show as 101.
    Edit3->setText(QString::fromStdString(FormatFixed(0, x.numpoints + 1.0)));
    // The focus is left where it is when the user was in another control.
    if (!focusWidget() || focusWidget() == Edit1) {
        Edit1->setFocus();
        Edit1->selectAll();
    }
}

namespace {

void ReformatFrequency(QLineEdit* edit)
{
    std::string text = edit->text().toStdString();
    ReformatEngEdit(text, "Hz");
    edit->setText(QString::fromStdString(text));
}

} // namespace

void TFreqsetup::Edit1Exit()
{
    ReformatFrequency(Edit1);
}

void TFreqsetup::Edit2Exit()
{
    ReformatFrequency(Edit2);
}

void TFreqsetup::OKBtnClick()
{
    const double start = StrToEng(Edit1->text().toStdString());
    const double stop = StrToEng(Edit2->text().toStdString());
    // The run would move such a stop to a thousandth of a hertz above the start.
    if (!(stop > start)) {
        // The negated test also lands here when a value is not a number. Nothing has been stored
        // yet, and the return below keeps the dialog open.
        ShowMessageBox("Stop must be above Start: Start is " + FormatEng(6, start) + "Hz, Stop is " +
                           FormatEng(6, stop) + "Hz.",
                       MsgSymbol::Warning, MsgButtons::Ok);
        Edit2->setFocus();
        Edit2->selectAll();
        return;
    }
    TXaxisRec& x = TheSchema.Xax;
    x.centspan = false;
    x.min = start;
    x.max = stop;
    // Held in range before the conversion, so no count overflows an integer.
    const double intervals = std::nearbyint(StrToEng(Edit3->text().toStdString()) - 1);
    // Typing 101 stores 100 intervals, typing 1 is raised to 1 interval and typing 9999 is cut to
    // 500, which is 501 points.
    x.numpoints = static_cast<int>(std::clamp(intervals, 1.0, 500.0));
    // This comes after numpoints is stored, because SetFreqRange reads it back from TheSchema for
    // the window's points edit.
    Graph().SetFreqRange(x.min, x.max);
    accept();
}
