// Keeps the drawing in the form node numbering relies on: connections exist
// only where wire ends, pins and port leads meet on the same grid point.
#pragma once

#include "core/Simdeclr.h"

#include <cstdint>

// The message shown when a split or join would pass the wire capacity.
inline constexpr const char* kTooManyShortsText = "maximum of 1000 shorts";

// Pin points of the component from its kind, orientation and position.
void ComputeComponentPins(TcomponentRec& comp);
// Selects the wire ends lying on pins of selected components.
void AttachWireEndsToSelection(Tschema& schema);

// The routines below return false when the wire list was full: they then
// showed kTooManyShortsText and left the wire they would have split whole.
bool SplitWiresAtWireEnds(Tschema& schema, int32_t w);
bool SplitWireAtPoint(Tschema& schema, TPoint p);
bool SplitWiresAtAllPins(Tschema& schema);
bool SplitWiresAtComponentPins(Tschema& schema, int32_t i);
bool ShortTouchingPins(Tschema& schema, int32_t a);

void RemoveDuplicateWires(Tschema& schema);

// True when v lies strictly between a and b, in either order.
inline bool StrictlyBetween(int32_t v, int32_t a, int32_t b)
{
    return a < b ? (a < v && v < b) : (b < v && v < a);
}
