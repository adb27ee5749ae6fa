#pragma once

#include "simulation/SimulationRun.h"

// TDrawingEdit.RunSimulation: simulates the open document under a busy
// cursor, feeding the results window and the sheet, and shows the run's
// messages. FloatFault and IoError pass on to the caller's handler guard
// after the cursors are restored. Returns false when the run ended before
// its sweep (netlist errors, refused values).
bool RunSimulation(TSimulationSink& results, TSimulationSheet& sheet);
