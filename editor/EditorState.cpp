/*
 * Defines the editor's program-wide pointer state and modified flag; ResetEditorState assigns its
 * flags, tool and orientation the same values they are initialised with.
 */
#include "editor/EditorState.h"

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
TPoint PaletteDragOffset;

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
