// The netlist view's share of the main window: Analyse > Netlist, and the run
// emptying its list.
#include "core/Selection.h"
#include "editor/Cctedit.h"
#include "simulation/Netlist.h"
#include "simulation/NetlistView.h"
#include "simulation/widgets/Net.h"

#include <QListWidget>

void TDrawingEdit::Netlist1Click()
{
    // What lies off the sheet leaves the document; the delete marks it modified.
    DeselectAll(TheSchema);
    SelectOffSheetItems(TheSchema);
    Delete1Click();
    // After a numbering error the list still shows the numbers assigned.
    BuildNetlist();
    PaintBox1Paint(); // a numbering that succeeds leaves no markers: old ones go
    if (Net)
        Net->ShowLines(NetlistLines(TheSchema.drawdat));
}

void TDrawingEdit::ClearNetlistList()
{
    if (Net)
        Net->ListBox1->clear();
}
