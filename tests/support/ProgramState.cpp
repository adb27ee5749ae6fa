/*
 * Puts the shared globals of the schematic, environment, results and simulation back to fixed
 * values, so that a test does not inherit what an earlier one left in them.
 */
#include "tests/support/ProgramState.h"

#include "core/Environment.h"
#include "core/Simdeclr.h"
#include "core/cplxmath.h"
#include "platform/Random.h"
#include "results/GraphDraw.h"
#include "results/GraphStore.h"
#include "results/MultiSweep.h"
#include "simulation/SimulationRun.h"
#include "simulation/cLUdec.h"

// Reseeding with 1 comes with every reset, so a test's random draws do not depend on which tests
// ran before.
void ResetProgramState()
{
    NewSchema(TheSchema);
    // A new schematic keeps these flags, and the document outlives a test.
    TheSchema.simulated = false;
    TheSchema.circleson = false;
    Environment = TenvironmentProps{};
    ToleranceMode = SecondToleranceMode = 0;
    MatchMode = 0;
    MatchFrequency = 0;
    CirclesOn = false;
    AutoscaleAsked = false;
    ComplexOverflow = false;
    LUMathError = false;
    PointCount = 0;
    MultiSweepValid = false;
    StoredRuns = 0;
    EscPressed = false;
    MultiSweepActive = false;
    SeedRandom(1);
}
