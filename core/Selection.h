// Selection of the schematic's items: the hit test of the mouse tools and
// clearing every selection flag.
#pragma once

#include "core/Simdeclr.h"

#include <cstdint>
#include <functional>

// The extent of a text item's box as it is drawn on the sheet, in sheet units.
struct TTextExtent
{
    int32_t width = 0;
    int32_t height = 0;
};
// Measures a text item in the font it is drawn with; windows measure on their
// canvas, tests give fixed extents.
using TTextMeasurer = std::function<TTextExtent(const TtextRec&)>;

// Clears the flags of every component, both ends of every wire, every text
// item, every line and both ports.
void DeselectAll(Tschema& schema);

// The item's box runs from its position to the position plus its extent, bounds included.
bool TextBoxContains(const TtextRec& item, TPoint p, const TTextMeasurer& measure);

// Within 10 of p in both x and y, bounds included.
inline bool Near(TPoint at, TPoint p)
{
    return at.x - p.x <= 10 && p.x - at.x <= 10 && at.y - p.y <= 10 && p.y - at.y <= 10;
}

// Selects what lies in the rectangle spanned by a and b (a point query when
// they are equal); never deselects. True when anything was selected.
bool SelectInRect(Tschema& schema, TPoint a, TPoint b, const TTextMeasurer& measure);
