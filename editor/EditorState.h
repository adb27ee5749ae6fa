#pragma once
// The editor's pointer state and the document's modified flag: program-wide,
// without widgets, because the file commands and the simulation run read and
// write them as well as the sheet's mouse handlers.
#include "core/Simdeclr.h"

#include <cstdint>

// Tool codes of ToolMode.
inline constexpr int tmWire = 0;
inline constexpr int tmBlockSelect = -1;
inline constexpr int tmSelect = -3;
inline constexpr int tmPort1 = -4;
inline constexpr int tmPort2 = -5;
inline constexpr int tmTune = -10;
inline constexpr int tmText = -11;
inline constexpr int tmLine = -12;

enum class TMouseButton
{
    Left,
    Right,
    Middle
};

// WireChainStart when no wire chain is being drawn.
inline constexpr TPoint NoWireChain{-1000, -1000};

extern std::int32_t ToolMode;
extern std::int32_t PlaceOrientation; // 1 or 2
extern bool Tracking;
extern TPoint AnchorPt;
extern TPoint LastPt;
extern bool DragStarted;
extern bool IgnoreNextPress;
extern bool BlockSelected;
extern TPoint WireChainStart;
extern bool Modified;
extern std::int32_t EditCompIndex; // 1-based index into comps of the component a dialog edits
// The pressed palette button's top-left corner in sheet coordinates.
extern TPoint PaletteDragOffset;

// The pointer state of a fresh schematic (select tool, no chain, not modified).
void ResetEditorState();
