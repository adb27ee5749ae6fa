#pragma once

#include "simulation/SimulationRun.h"

// TDrawingEdit.RunSimulation: simulates the open document under a busy
// cursor, feeding the results window and the sheet, and shows the run's
// messages. Leaves the editor in the select tool unless tune mode is on.
void RunSimulation(TSimulationSink& results, TSimulationSheet& sheet);
