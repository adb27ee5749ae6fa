#include "editor/RunSimulation.h"

void RunSimulation(TSimulationSink& results, TSimulationSheet& sheet)
{
    // The sweep itself arrives with the numeric pieces; until then a run only
    // clears the overlay as every completed run does.
    (void)sheet;
    results.ClearMultiSweep();
}
