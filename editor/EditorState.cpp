/*
 * Holds the editor's shared pointer state with its start values, and rounds coordinates to the
 * 10-pixel grid.
 */
#include "editor/EditorState.h"

#include <cmath>

std::int32_t ToolMode = tmSelect;
std::int32_t PlaceOrientation = 1;
bool Tracking = false;
TPoint AnchorPt;
TPoint LastPt;
bool DragStarted = false;
bool IgnoreNextPress = false;
bool BlockSelected = false;
TPoint WireChainStart = NoWireChain;
bool Modified = false;
std::int32_t EditCompIndex = 0;

void ResetEditorState()
{
    Modified = false;
    ToolMode = tmSelect;
    PlaceOrientation = 1;
    Tracking = false;
    DragStarted = false;
    IgnoreNextPress = false;
    BlockSelected = false;
}

// Negative values round to the nearest multiple as well: -14 gives -1.4, then -1, then -10.
std::int32_t SnapToGrid(std::int32_t v)
{
    // nearbyint rounds halves to even in the default rounding mode.
    return static_cast<std::int32_t>(std::nearbyint(static_cast<double>(v) / 10.0)) * 10;
}
