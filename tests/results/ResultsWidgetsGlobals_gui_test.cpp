#include "results/widgets/ResultsWidgetsGlobals.h"

#include "results/widgets/Graph.h"
#include "results/widgets/PrntPrev.h"
#include "tests/support/GlobalStates.h"

#include <gtest/gtest.h>
#include <vector>

// The results windows' flags as the results window's Print and a repaint cut
// short leave them are, after the reset, as a program starts: the preview
// set to the schematic, no repaint running.
TEST(ResultsWidgetsGlobals, ResetGivesEveryStateItsValueAtProgramStart)
{
    const std::vector<TGlobalState> states = {
        {"PrintSchematic", [] { PrintSchematic = false; }, [] { return PrintSchematic; }},
        {"Painting", [] { Painting = true; }, [] { return !Painting; }},
    };
    ExpectResetRestores(states, ResetResultsWidgetsGlobals);
}
