/*
 * Builds the window's colour grid and check boxes and writes each choice straight into the global
 * Environment. The table kSwatches drives the colour side: the constructor makes the swatches from
 * it, FormShow fills them from it, and pickSheetColor finds a pressed swatch's key in it. An
 * accepted colour is followed by a repaint of the sheet through editor_; the paper and grid dot
 * colours rebuild the grid tile first, and so does the Show Grid switch. The other switches only
 * store their value.
 */
#include "editor/SchematicPrefs.h"

#include "editor/Cctedit.h"
#include "editor/Shape.h"
#include "platform/GuardedHandler.h"
#include "platform/widgets/CloseOnEscape.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

// Null until the first window is constructed and null again once that window is destroyed.
TSchematicPrefs* SchematicPrefs = nullptr;

namespace {

// Starts at 1 because column 0 of the grid holds the row labels. The order has to match kColumns:
// Selected is 2, and its heading kColumns[1] is placed in column 1 + 1 = 2.
enum Column
{
    Normal = 1,
    Selected,
    Printing
};

using P = TSchematicPrefs;
using E = TenvironmentProps;

// Each swatch, its key and its handler, in one place.
const TSwatchSlot<TSchematicPrefs> kSwatches[] = {
    {&P::compclr, "compclr", &E::compcolor, &P::compclrMouseDown, 1, Normal},
    {&P::selcompclr, "selcompclr", &E::selectedcompcolor, &P::selcompclrMouseDown, 1, Selected},
    {&P::prntcompclr, "prntcompclr", &E::printercompcolor, &P::prntcompclrMouseDown, 1, Printing},
    {&P::comptextclr, "comptextclr", &E::comptextcolor, &P::comptextclrMouseDown, 2, Normal},
    {&P::selcomptextclr, "selcomptextclr", &E::selectedcomptextcolor, &P::selcomptextclrMouseDown, 2,
     Selected},
    {&P::prntcomptextclr, "prntcomptextclr", &E::printercomptextcolor, &P::prntcomptextclrMouseDown, 2,
     Printing},
    {&P::Wireclr, "Wireclr", &E::wirecolor, &P::WireclrMouseDown, 3, Normal},
    {&P::selwireclr, "selwireclr", &E::selectedwirecolor, &P::selwireclrMouseDown, 3, Selected},
    {&P::prntwireclr, "prntwireclr", &E::printerwirecolor, &P::prntwireclrMouseDown, 3, Printing},
    {&P::gndclr, "gndclr", &E::gndcolor, &P::gndclrMouseDown, 4, Normal},
    {&P::selgndclr, "selgndclr", &E::selectedgndcolor, &P::selgndclrMouseDown, 4, Selected},
    {&P::prntgndclr, "prntgndclr", &E::printergndcolor, &P::prntgndclrMouseDown, 4, Printing},
    {&P::portclr, "portclr", &E::portcolor, &P::portclrMouseDown, 5, Normal},
    {&P::selportclr, "selportclr", &E::selectedportcolor, &P::selportclrMouseDown, 5, Selected},
    {&P::prntportclr, "prntportclr", &E::printerportcolor, &P::prntportclrMouseDown, 5, Printing},
    {&P::Paperclr, "Paperclr", &E::papercolor, &P::PaperclrMouseDown, 6, Normal},
    {&P::prntpaperclr, "prntpaperclr", &E::printerpapercolor, &P::prntpaperclrMouseDown, 6, Printing},
    {&P::Grid, "Grid", &E::griddotscolor, &P::GridMouseDown, 7, Normal},
};

const char* const kColumns[] = {"Normal", "Selected", "Printing"};
// The position decides the row: MakeColorGrid puts entry r in row r + 1. "Ground" is entry 3 and
// labels row 4, the row number in the gnd slots of kSwatches, so reordering this list means
// renumbering the slots.
const char* const kRows[] = {"Component Body",   "Component Text", "Connecting Wire", "Ground",
                             "Measurement Port", "Drawing Paper",  "Grid Dots"};

} // namespace

// Qt::Window keeps this a top-level window even with a parent, which still owns it. Colours and
// check marks are not set here; FormShow loads them at each show.
TSchematicPrefs::TSchematicPrefs(TDrawingEdit& editor, QWidget* parent)
    : QWidget(parent, Qt::Window), editor_(editor)
{
    setObjectName("SchematicPrefs");
    setWindowTitle("Schematic Editor Preferences");
    CloseOnEscape(*this);

    GroupBox1 = new QGroupBox("Colours", this);
    // The template argument is spelled out because the compiler cannot deduce it from a plain
    // array passed as a span. This call also gives the swatch members their first values.
    MakeSwatches<TSchematicPrefs>(*this, *MakeColorGrid(*GroupBox1, kColumns, kRows), kSwatches);

    // The handler comes in as a member pointer so that all the boxes share one connection. It is
    // captured by value, since the parameter is gone by the time a click arrives.
    auto check = [this](const char* name, const char* caption, void (TSchematicPrefs::*click)()) {
        auto* box = new QCheckBox(caption, this);
        box->setObjectName(name);
        // Clicks only: filling the boxes on show is no change.
        connect(box, &QCheckBox::clicked, this, Guarded([this, click] { (this->*click)(); }));
        return box;
    };
    ChainShortsCtl = check("ChainShortsCtl", "Chain Connecting Wires", &P::ChainShortsCtlClick);
    LastComp = check("LastComp", "Remember Last Component", &P::LastCompClick);
    ShowGrid = check("ShowGrid", "Show Grid", &P::ShowGridClick);
    autoopenbtn = check("autoopenbtn", "Auto Open last file", &P::autoopenbtnClick);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(GroupBox1);
    // As wide as their text: a click beside it is no click on the box.
    for (QCheckBox* box : {ChainShortsCtl, LastComp, ShowGrid, autoopenbtn})
        layout->addWidget(box, 0, Qt::AlignLeft);
    // The window follows the size its contents ask for, and the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    if (!SchematicPrefs)
        SchematicPrefs = this;
}

TSchematicPrefs::~TSchematicPrefs()
{
    // A second window never took over the global, so its end must not clear it.
    if (SchematicPrefs == this)
        SchematicPrefs = nullptr;
}

// Reloads at each show, so values changed in Environment while the window was hidden appear. The
// guard keeps an error in FormShow from skipping the base class call.
void TSchematicPrefs::showEvent(QShowEvent* event)
{
    GuardedHandler([this] { FormShow(); });
    QWidget::showEvent(event);
}

void TSchematicPrefs::FormShow()
{
    FillSwatches<TSchematicPrefs>(*this, kSwatches);
    // setChecked emits toggled but not clicked, so no Click handler runs here. Bound to toggled,
    // ShowGridClick would rebuild the tile whenever the stored value differed from the box.
    ChainShortsCtl->setChecked(Environment.chainshorts);
    LastComp->setChecked(Environment.rememberlastcomp);
    ShowGrid->setChecked(Environment.gridon);
    autoopenbtn->setChecked(Environment.autoopen);
}

// The key is found by comparing pointers, so a swatch that is not in kSwatches ends in the
// logic_error of SwatchKey. The colour is written through the returned reference, so Environment
// already holds it when the sheet repaints; after a cancel there is no repaint.
void TSchematicPrefs::pickSheetColor(TShape* swatch)
{
    if (PickSwatchColor(*swatch, SwatchKey<TSchematicPrefs>(*this, kSwatches, swatch)))
        editor_.PaintBox1Paint();
}

// The tile always carries the dots; "Show Grid" decides whether the sheet shows it.
void TSchematicPrefs::redrawGridTile()
{
    editor_.MakeGridTile();
    editor_.PaintBox1Paint();
}

// A slot needs a handler without parameters, so this and its siblings only name their swatch. A
// further swatch takes a member, a handler and a row in kSwatches.
void TSchematicPrefs::compclrMouseDown()
{
    pickSheetColor(compclr);
}

void TSchematicPrefs::selcompclrMouseDown()
{
    pickSheetColor(selcompclr);
}

void TSchematicPrefs::prntcompclrMouseDown()
{
    pickSheetColor(prntcompclr);
}

void TSchematicPrefs::comptextclrMouseDown()
{
    pickSheetColor(comptextclr);
}

void TSchematicPrefs::selcomptextclrMouseDown()
{
    pickSheetColor(selcomptextclr);
}

void TSchematicPrefs::prntcomptextclrMouseDown()
{
    pickSheetColor(prntcomptextclr);
}

void TSchematicPrefs::WireclrMouseDown()
{
    pickSheetColor(Wireclr);
}

void TSchematicPrefs::selwireclrMouseDown()
{
    pickSheetColor(selwireclr);
}

void TSchematicPrefs::prntwireclrMouseDown()
{
    pickSheetColor(prntwireclr);
}

void TSchematicPrefs::gndclrMouseDown()
{
    pickSheetColor(gndclr);
}

void TSchematicPrefs::selgndclrMouseDown()
{
    pickSheetColor(selgndclr);
}

void TSchematicPrefs::prntgndclrMouseDown()
{
    pickSheetColor(prntgndclr);
}

void TSchematicPrefs::portclrMouseDown()
{
    pickSheetColor(portclr);
}

void TSchematicPrefs::selportclrMouseDown()
{
    pickSheetColor(selportclr);
}

void TSchematicPrefs::prntportclrMouseDown()
{
    pickSheetColor(prntportclr);
}

void TSchematicPrefs::prntpaperclrMouseDown()
{
    pickSheetColor(prntpaperclr);
}

// Needs more than a repaint, so it bypasses pickSheetColor and names its key itself. The paper
// colour is applied before the tile is rebuilt, and the repaint comes last.
void TSchematicPrefs::PaperclrMouseDown()
{
    if (!PickSwatchColor(*Paperclr, Environment.papercolor))
        return;
    editor_.ApplyPaperColor();
    redrawGridTile();
}

void TSchematicPrefs::GridMouseDown()
{
    if (PickSwatchColor(*Grid, Environment.griddotscolor))
        redrawGridTile();
}

// releaseWire reads this setting at each release, so a change counts from the next wire on.
void TSchematicPrefs::ChainShortsCtlClick()
{
    Environment.chainshorts = ChainShortsCtl->isChecked();
}

// With this on, placeComponent and releaseLine keep their tool chosen after a placement.
void TSchematicPrefs::LastCompClick()
{
    Environment.rememberlastcomp = LastComp->isChecked();
}

void TSchematicPrefs::ShowGridClick()
{
    // Stored before the redraw, which would otherwise still go by the old setting.
    Environment.gridon = ShowGrid->isChecked();
    redrawGridTile();
}

void TSchematicPrefs::autoopenbtnClick()
{
    Environment.autoopen = autoopenbtn->isChecked();
}
