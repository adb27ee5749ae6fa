/*
 * Puts the results module's globals back to their start values in one pass of plain assignments.
 * It redraws nothing, so a window that shows the old results keeps them until its next paint.
 */
#include "results/ResultsGlobals.h"

#include "core/Simdeclr.h"
#include "results/GraphCursor.h"
#include "results/GraphDraw.h"
#include "results/GraphStore.h"
#include "results/MultiSweep.h"
#include "results/PrintFiles.h"

#include <algorithm>
#include <iterator>

void ResetResultsGlobals()
{
    // The whole array is cleared, not just the points up to PointCount.
    std::fill(std::begin(GraphPoints), std::end(GraphPoints), TGraphPoint{});
    PointCount = 0;
    GraphKind = pfRectangular;
    SweepKind = fmLinear;
    FullScale = 1.0;
    FreqStart = FreqStop = 0;
    Trace1Max = Trace1Min = 0;
    Trace2Max = Trace2Min = 0;
    MultiSweepValid = false;

    FreqScale = LogFreqStart = LogFreqStop = LogFreqScale = 0;
    Trace1Scale = Trace2Scale = 0;
    ChartCx = ChartCy = ChartRadius = 0;
    ChartScale = 0;
    Trace1Unit.clear();
    Trace2Unit.clear();
    MultiSweepStore = TMultiSweepStore{};
    StoredRuns = 0;

    EscPressed = false;
    MultiSweepActive = false;
    // The requests that waited for a multi-sweep to end are dropped unrun.
    TakeDeferredRequests([](const std::function<void()>&) {});

    MarkerX = MarkerY1 = MarkerY2 = 0;
    StabBox = TStabBox{};
    // A fresh object forgets the document as well as its chosen files.
    PrintFiles = TPrintFiles{};
}
