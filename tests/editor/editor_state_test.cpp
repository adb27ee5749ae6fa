/*
 * Checks the rounding of coordinates to the drawing grid and the reset of the global editor state.
 */
#include "editor/EditorState.h"

#include <gtest/gtest.h>

TEST(SnapToGrid, NearestTenWithHalvesToTheEvenTen)
{
    // Exact halves go to the even multiple of ten: 15 gives 20, but 25 also gives 20.
    const struct
    {
        int in, out;
    } cases[] = {
        {14, 10}, {16, 20}, {5, 0},   {15, 20}, {25, 20},   {35, 40}, {-5, 0},      {-15, -20},
        {44, 40}, {45, 40}, {46, 50}, {55, 60}, {-25, -20}, {0, 0},   {1495, 1500}, {-1000, -1000},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SnapToGrid(c.in), c.out) << c.in;
}

TEST(EditorState, ResetGivesTheSelectToolAndAnUnmodifiedDocument)
{
    // Every variable checked after the reset is first moved off its reset value.
    ToolMode = tmWire;
    PlaceOrientation = 2;
    Tracking = DragStarted = IgnoreNextPress = BlockSelected = Modified = true;
    WireChainStart = {30, 40};
    ResetEditorState();
    EXPECT_EQ(ToolMode, tmSelect);
    EXPECT_EQ(PlaceOrientation, 1);
    EXPECT_FALSE(Tracking || DragStarted || IgnoreNextPress || BlockSelected || Modified);
    // A new schematic leaves a wire chain alone; only the select tool ends it.
    EXPECT_EQ(WireChainStart, (TPoint{30, 40}));
    // The variable is global and outlives this test, so the chain is ended by hand.
    WireChainStart = NoWireChain;
}
