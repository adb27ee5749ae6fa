// Node numbering of the open document's circuit: which drawn points are
// joined, node numbers written into pins and ports, unconnected-node markers.
#pragma once

#include "core/Simdeclr.h"

#include <cstdint>

// What numbering asks of the schematic sheet; the main window implements it.
class TNetlistSheet
{
public:
    virtual ~TNetlistSheet() = default;
    virtual void SetArrowCursor() = 0;
    // Redraw the sheet now (the markers are part of the document).
    virtual void Repaint() = 0;
};

// Installs the sheet numbering talks to (nullptr: none) and returns the previous one.
TNetlistSheet* SetNetlistSheet(TNetlistSheet* sheet);

// Number of nodes found by the last numbering; nodes are 1..NodeCount, ground 0.
extern int32_t NodeCount;

// A port the last numbering reached: its node field holds (node number, -1).
inline bool PortConnected(const TportRec& p)
{
    return p.node.y == -1;
}

// Numbers TheSchema's circuit; false when it may not be simulated (a message
// box has said why).
bool BuildNetlist();
bool BuildNetlist(Tschema& schema);

inline constexpr int32_t kMaxNetNodes = 50;
inline constexpr int32_t kMaxGroundSymbols = 50;
inline constexpr int32_t kMaxDanglingEnds = 1000;
