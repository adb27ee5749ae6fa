/*
 * Hands each existing tool window, together with the main window, to PlaceOnEveryShow.
 */
#include "editor/WindowPlaces.h"

#include "design/widgets/Atten.h"
#include "design/widgets/Capacit.h"
#include "design/widgets/Coupler.h"
#include "design/widgets/Filter.h"
#include "design/widgets/Induct.h"
#include "design/widgets/Match.h"
#include "design/widgets/Splitter.h"
#include "design/widgets/Transln.h"
#include "editor/GraphPreferences.h"
#include "editor/SchematicPrefs.h"
#include "platform/widgets/WindowPlacement.h"
#include "simulation/widgets/Instamatchdlg.h"

void PlaceToolWindows(const QWidget& mainWindow)
{
    // The pointers are read at the time of the call, so a window created later is not covered.
    // Call this once the windows exist.
    QWidget* const windows[] = {Matchdlg, pad,   Filt,       induc,          Capac,           Txline,
                                cplr,     split, Instamatch, SchematicPrefs, Graphpreferences};
    for (QWidget* w : windows)
        if (w)
            PlaceOnEveryShow(*w, mainWindow);
}
