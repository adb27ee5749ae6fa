// The program-wide state a test may have changed, back to a fresh start: the
// reset of each library, then the new document the main window makes when it
// is created, and the tests' fixed random seed. Each function covers the
// libraries up to one floor; a test program calls the one of the highest
// floor it links, so that nothing is linked for the reset alone.
#pragma once

#include "core/CoreGlobals.h"
#include "core/Simdeclr.h"
#include "editor/EditorGlobals.h"
#include "platform/PlatformGlobals.h"
#include "platform/Random.h"
#include "platform/widgets/Printer.h"
#include "results/ResultsGlobals.h"
#include "results/widgets/ResultsWidgetsGlobals.h"
#include "simulation/SimulationGlobals.h"

// Platform, core and simulation.
inline void ResetSimulationProgramState()
{
    ResetPlatformGlobals();
    ResetCoreGlobals();
    ResetSimulationGlobals();
    NewSchema(TheSchema);
    SeedRandom(1);
}

// And the result store.
inline void ResetResultsProgramState()
{
    ResetSimulationProgramState();
    ResetResultsGlobals();
}

// And the window side of the platform and of the results: the printer, the
// results window and the print preview.
inline void ResetResultsWindowProgramState()
{
    ResetResultsProgramState();
    ResetPrinter();
    ResetResultsWidgetsGlobals();
}

// And the editor.
inline void ResetEditorProgramState()
{
    ResetResultsWindowProgramState();
    ResetEditorGlobals();
}
