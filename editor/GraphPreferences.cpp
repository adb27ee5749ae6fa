/*
 * Runs the window for graph colours and for the default values of new documents. The kSwatches
 * table drives the colour half: the same rows create the swatches, fill them and find the setting
 * that a click changes. The default values wait until the window closes, when each edit is
 * compared with its text in shown_ and the changed ones go to StoreDefaultValues. FormShow has to
 * run before FormClose, because it sets the texts that the comparison relies on.
 */
#include "editor/GraphPreferences.h"

#include "editor/Shape.h"
#include "platform/GuardedHandler.h"
#include "platform/MessageBox.h"
#include "platform/widgets/CloseOnEscape.h"
#include "results/widgets/Graph.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QShowEvent>

TGraphpreferences* Graphpreferences = nullptr;

namespace {

// Starts at 1, as the row numbers in kSwatches do: row 5 goes with the fifth name in kRows,
// "Background", and Printing is 2.
enum Column
{
    Display = 1,
    Printing
};

using P = TGraphpreferences;
using E = TenvironmentProps;

// One row ties together a swatch's member, its object name, its field in the environment settings,
// its click handler and its grid cell. A new colour needs its row here, or FillSwatches and
// SwatchKey are not given it.
const TSwatchSlot<TGraphpreferences> kSwatches[] = {
    {&P::trace1clr, "trace1clr", &E::trace1color, &P::trace1clrMouseDown, 1, Display},
    {&P::trace2clr, "trace2clr", &E::trace2color, &P::trace2clrMouseDown, 2, Display},
    {&P::Majoraxisclr, "Majoraxisclr", &E::majoraxiscolor, &P::MajoraxisclrMouseDown, 3, Display},
    {&P::minoraxisclr, "minoraxisclr", &E::minoraxiscolor, &P::minoraxisclrMouseDown, 4, Display},
    {&P::graphbackgroundclr, "graphbackgroundclr", &E::graphbackgroundcolor, &P::graphbackgroundclrMouseDown,
     5, Display},
    {&P::printertrace1clr, "printertrace1clr", &E::printertrace1color, &P::printertrace1clrMouseDown, 1,
     Printing},
    {&P::printertrace2clr, "printertrace2clr", &E::printertrace2color, &P::printertrace2clrMouseDown, 2,
     Printing},
    {&P::printerMajoraxisclr, "printerMajoraxisclr", &E::printermajoraxiscolor,
     &P::printerMajoraxisclrMouseDown, 3, Printing},
    {&P::printerminoraxisclr, "printerminoraxisclr", &E::printerminoraxiscolor,
     &P::printerminoraxisclrMouseDown, 4, Printing},
    // It shows the printing paper; no drawing reads a printing background.
    {&P::printergraphbackgroundclr, "printergraphbackgroundclr", &E::printerpapercolor,
     &P::printergraphbackgroundclrMouseDown, 5, Printing},
};

const char* const kColumns[] = {"Display", "Printing"};
const char* const kRows[] = {"Trace 1", "Trace 2", "Major Gridline", "Minor Grid Line", "Background"};

} // namespace

TGraphpreferences::TGraphpreferences(TGraphwin& graph, QWidget* parent)
    : QWidget(parent, Qt::Window), graph_(graph)
{
    setObjectName("Graphpreferences");
    setWindowTitle("Graph Output Preferences");
    CloseOnEscape(*this);

    GroupBox1 = new QGroupBox("Colours", this);
    MakeSwatches<TGraphpreferences>(*this, *MakeColorGrid(*GroupBox1, kColumns, kRows), kSwatches);

    GroupBox2 = new QGroupBox("Default Values", this);
    auto* defaults = new QGridLayout(GroupBox2);
    // Holds the addresses of the member pointers, so that the loop can assign Edit1 to Edit5
    // themselves; i = 0 creates "Edit1" in grid row 0.
    QLineEdit** const edits[DefaultValueCount] = {&Edit1, &Edit2, &Edit3, &Edit4, &Edit5};
    for (int i = 0; i < DefaultValueCount; ++i) {
        auto* edit = new QLineEdit(GroupBox2);
        edit->setObjectName(QString("Edit%1").arg(i + 1));
        edit->setFixedWidth(90);
        defaults->addWidget(new QLabel(DefaultValueLabels[i], GroupBox2), i, 0);
        defaults->addWidget(edit, i, 1);
        *edits[i] = edit;
    }

    auto* layout = new QHBoxLayout(this);
    layout->addWidget(GroupBox1, 0, Qt::AlignTop);
    layout->addWidget(GroupBox2, 0, Qt::AlignTop);
    // Keeps the window at its layout's size hint, so the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // The first window built claims the global pointer and a later one leaves it alone; the
    // destructor clears it only if it still names the window being destroyed.
    if (!Graphpreferences)
        Graphpreferences = this;
}

TGraphpreferences::~TGraphpreferences()
{
    if (Graphpreferences == this)
        Graphpreferences = nullptr;
}

void TGraphpreferences::showEvent(QShowEvent* event)
{
    // A restore from the task bar shows the window again without a show request;
    // what was typed before it was minimized stays.
    if (!event->spontaneous())
        GuardedHandler([this] { FormShow(); });
    QWidget::showEvent(event);
}

void TGraphpreferences::closeEvent(QCloseEvent* event)
{
    // FormClose runs before the event is accepted, and the window closes even when it has reported
    // values that were not stored.
    GuardedHandler([this] { FormClose(); });
    event->accept();
}

void TGraphpreferences::FormShow()
{
    // Swatches and edits are both reloaded from the current settings, so each new show drops text
    // left over from before.
    FillSwatches<TGraphpreferences>(*this, kSwatches);
    const std::array<std::string, DefaultValueCount> texts = DefaultValueTexts(Environment);
    QLineEdit* const edits[DefaultValueCount] = {Edit1, Edit2, Edit3, Edit4, Edit5};
    for (int i = 0; i < DefaultValueCount; ++i) {
        shown_[i] = QString::fromStdString(texts[i]);
        edits[i]->setText(shown_[i]);
    }
}

void TGraphpreferences::FormClose()
{
    const QLineEdit* const edits[DefaultValueCount] = {Edit1, Edit2, Edit3, Edit4, Edit5};
    // An edit left alone stays an empty optional. If only Edit2 was changed, to "10", then
    // typed[1] holds "10" and the other four hold nothing.
    std::array<std::optional<std::string>, DefaultValueCount> typed;
    for (int i = 0; i < DefaultValueCount; ++i)
        if (edits[i]->text() != shown_[i])
            typed[i] = edits[i]->text().toStdString();
    const std::vector<std::string> why = StoreDefaultValues(Environment, typed);
    // Handled: a second close before the next show stores nothing again.
    for (int i = 0; i < DefaultValueCount; ++i)
        shown_[i] = edits[i]->text();
    if (why.empty())
        return;
    // Joins the messages with line breaks between them and none at the end: "a" and "b" become
    // "a\nb".
    std::string text;
    for (const std::string& line : why)
        text += (text.empty() ? "" : "\n") + line;
    ShowMessageBox(text, MsgSymbol::Warning, MsgButtons::Ok);
}

void TGraphpreferences::pickDisplayColor(TShape* swatch)
{
    // The repaint recolours every mark that shows a trace.
    if (PickSwatchColor(*swatch, SwatchKey<TGraphpreferences>(*this, kSwatches, swatch)))
        graph_.Repaint();
}

// The result of the pick is not needed: a printing colour asks for no repaint of the results
// window, unlike pickDisplayColor.
void TGraphpreferences::pickPrinterColor(TShape* swatch)
{
    PickSwatchColor(*swatch, SwatchKey<TGraphpreferences>(*this, kSwatches, swatch));
}

void TGraphpreferences::trace1clrMouseDown()
{
    pickDisplayColor(trace1clr);
}

void TGraphpreferences::trace2clrMouseDown()
{
    pickDisplayColor(trace2clr);
}

void TGraphpreferences::MajoraxisclrMouseDown()
{
    pickDisplayColor(Majoraxisclr);
}

void TGraphpreferences::minoraxisclrMouseDown()
{
    pickDisplayColor(minoraxisclr);
}

void TGraphpreferences::graphbackgroundclrMouseDown()
{
    pickDisplayColor(graphbackgroundclr);
}

void TGraphpreferences::printertrace1clrMouseDown()
{
    pickPrinterColor(printertrace1clr);
}

void TGraphpreferences::printertrace2clrMouseDown()
{
    pickPrinterColor(printertrace2clr);
}

void TGraphpreferences::printerMajoraxisclrMouseDown()
{
    pickPrinterColor(printerMajoraxisclr);
}

void TGraphpreferences::printerminoraxisclrMouseDown()
{
    pickPrinterColor(printerminoraxisclr);
}

void TGraphpreferences::printergraphbackgroundclrMouseDown()
{
    // Left alone: whether it should edit a printing background is open.
}
