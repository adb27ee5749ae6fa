// Program start of the finder: its four windows and the event loop.
#pragma once

#include "mixfinder/Help.h"
#include "mixfinder/Opbox.h"
#include "mixfinder/Progress.h"
#include "mixfinder/Vorpex.h"

// The program's windows, created in this order (members are built in the order
// they are declared) and destroyed in the reverse one. The main form only keeps
// the boxes' addresses while it is built; it uses them once they exist.
struct TFinderWindows
{
    TFinderWindows() : MainForm(&outputbox, &progressbox, &Helpbox) {}

    TMainForm MainForm;
    Toutputbox outputbox;
    Tprogressbox progressbox;
    THelpbox Helpbox;
};

// The finder's name, and the signals it must not die of.
void SetUpFinderApplication();
int MixFinderEntry(int argc, char** argv);
