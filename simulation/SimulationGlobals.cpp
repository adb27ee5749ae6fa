/*
 * Assigns starting values to variables that a run reads as it goes, such as ToleranceMode and
 * NodeCount, so it belongs between runs.
 */
#include "simulation/SimulationGlobals.h"

#include "simulation/AutoMatch.h"
#include "simulation/Netlist.h"
#include "simulation/SimulationRun.h"
#include "simulation/cLUdec.h"

void ResetSimulationGlobals()
{
    ToleranceMode = TolModeNominal;
    SecondToleranceMode = TolModeNominal;
    MatchMode = 0;
    MatchFrequency = 0;
    AutoMatchOptions = TAutoMatchOptions{};
    BuildAutoMatchHandler = BuildAutoMatch;
    CirclesOn = false;
    AutoscaleAsked = false;
    NodeCount = 0;
    LUMathError = false;
}
