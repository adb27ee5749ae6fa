/*
 * Puts two global flags, PrintSchematic and Painting, back to their start values.
 */
#include "results/widgets/ResultsWidgetsGlobals.h"

#include "results/widgets/Graph.h"
#include "results/widgets/PrntPrev.h"

void ResetResultsWidgetsGlobals()
{
    PrintSchematic = true;
    Painting = false;
}
