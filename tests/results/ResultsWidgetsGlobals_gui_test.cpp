#include "results/widgets/ResultsWidgetsGlobals.h"

#include "results/widgets/Graph.h"
#include "results/widgets/PrntPrev.h"

#include <functional>
#include <gtest/gtest.h>
#include <vector>

// The results windows' flags as the results window's Print and a repaint cut
// short leave them are, after the reset, as a program starts: the preview
// set to the schematic, no repaint running.
TEST(ResultsWidgetsGlobals, ResetGivesEveryPieceItsValueAtProgramStart)
{
    struct Piece
    {
        const char* name;
        std::function<void()> disturb;
        std::function<bool()> atStart;
    };
    const std::vector<Piece> pieces = {
        {"PrintSchematic", [] { PrintSchematic = false; }, [] { return PrintSchematic; }},
        {"Painting", [] { Painting = true; }, [] { return !Painting; }},
    };
    for (const Piece& p : pieces)
        p.disturb();
    for (const Piece& p : pieces)
        EXPECT_FALSE(p.atStart()) << p.name << " was not disturbed";
    ResetResultsWidgetsGlobals();
    for (const Piece& p : pieces)
        EXPECT_TRUE(p.atStart()) << p.name;
}
