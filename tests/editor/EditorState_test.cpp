#include "editor/EditorState.h"

#include <gtest/gtest.h>

TEST(EditorState, ResetGivesTheSelectToolAndAnUnmodifiedDocument)
{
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
    WireChainStart = NoWireChain;
}
