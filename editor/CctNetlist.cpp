// The netlist view's share of the main window: the run empties its list.
#include "editor/Cctedit.h"
#include "simulation/widgets/Net.h"

#include <QListWidget>

void TDrawingEdit::ClearNetlistList()
{
    if (Net)
        Net->ListBox1->clear();
}
