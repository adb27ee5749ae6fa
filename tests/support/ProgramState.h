// The program-wide records and flags a test may have changed, back to what a
// fresh start has before the main window fills them.
#pragma once

#include "core/Clipboard.h"
#include "core/Environment.h"
#include "core/Simdeclr.h"
#include "core/cplxmath.h"
#include "platform/Random.h"
#include "results/GraphDraw.h"
#include "results/GraphStore.h"
#include "results/MultiSweep.h"
#include "simulation/AutoMatch.h"
#include "simulation/SimulationRun.h"
#include "simulation/cLUdec.h"

// The document, the configuration, the run's mode flags and numeric flags,
// the internal clipboard, the result store and the random source. The
// editor's pointer state is the editor's own (ResetEditorState).
inline void ResetProgramState()
{
    NewSchema(TheSchema);
    // A new schematic keeps these flags, and the document outlives a test.
    TheSchema.simulated = false;
    TheSchema.circleson = false;
    // Emptied sets keep their file names; a fresh start has none.
    for (int k = 1; k <= MaxDataSets; ++k) {
        TheSchema.drawdat.twoportsets[k].name.clear();
        TheSchema.drawdat.oneportsets[k].name.clear();
    }
    ClearClipboard();
    Environment = TenvironmentProps{};
    ToleranceMode = SecondToleranceMode = 0;
    MatchMode = 0;
    MatchFrequency = 0;
    AutoMatchOptions = TAutoMatchOptions{};
    BuildAutoMatchHandler = BuildAutoMatch;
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
