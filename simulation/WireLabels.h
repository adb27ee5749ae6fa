// The numbering's label propagation over copies of the wires: one pass in
// which each wire in turn hands its start, as the label, to the wires that
// meet its ends.
#pragma once

#include "core/Simdeclr.h"

#include <cstdint>
#include <vector>

// A point as one number, for hashing: x in the high half, y in the low.
inline std::uint64_t PointKey(TPoint p)
{
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(p.x)) << 32) |
           static_cast<std::uint32_t>(p.y);
}

struct TWireCopy
{
    TPoint start;
    TPoint finish;
};

// copy[1..n]; copy[0] is not used. Wire k, in turn, gives its start to every
// other wire j that starts at its finish; a wire j whose finish meets either
// end of wire k instead takes its old start as its finish and wire k's start
// as its start.
void CarryWireLabels(std::vector<TWireCopy>& copy);
