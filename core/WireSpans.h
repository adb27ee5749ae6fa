// Which grid points lie strictly inside a straight wire: lets the wire
// splitting and the numbering's bridging skip their search through all wires
// for points no wire passes through.
#pragma once

#include "core/Simdeclr.h"

#include <cstdint>
#include <vector>

class TWireSpans
{
public:
    // Takes the straight wires 1..count as they are now.
    TWireSpans(const TDrawData& d, int32_t count);
    // True when p lies strictly inside one of them.
    bool Covers(TPoint p) const;

private:
    // The open stretch a wire covers on its line (an x for a vertical wire, a
    // y for a horizontal one), sorted by line.
    struct TSpan
    {
        int32_t line;
        int32_t lo;
        int32_t hi;
    };
    static bool Covers(const std::vector<TSpan>& spans, int32_t line, int32_t v);
    std::vector<TSpan> vertical_;
    std::vector<TSpan> horizontal_;
};
