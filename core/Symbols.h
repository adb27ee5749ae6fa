// Symbol templates of the component kinds and the two ports: outline
// primitives on the 10-unit grid, pins, label origin and label layout.
#pragma once

#include "core/Simdeclr.h"

#include <cstdint>
#include <string>

// kind 1 = line from (x1, y1) to (x2, y2); 2 = ellipse in that box.
struct TcompPrimitive
{
    int32_t kind = 0;
    int32_t x1 = 0;
    int32_t y1 = 0;
    int32_t x2 = 0;
    int32_t y2 = 0;
};

struct Tcomp
{
    std::string name; // never set or read
    int32_t ctype = 0;
    // nodes[0].x = number of pins, nodes[1..] = pins in pin order.
    TnodeList nodes{};
    TPoint labelorigin{};
    // 0 plain, 1 two-terminal, 2 multi-terminal, 3 ground, 4 port 1, 5 port 2
    int32_t labellayout = 0;
    // prims[0].kind = number of primitives in use.
    TcompPrimitive prims[41]{};
};

inline constexpr int32_t kMaxCompPrimitives = 40;

extern Tcomp CompSymbols[18];

void InitComp(Tcomp& symbol, int32_t kind);
void AddCompPrimitive(Tcomp& symbol, int32_t kind, int32_t x1, int32_t y1, int32_t x2, int32_t y2);
void BuildCompSymbols();
// Builds the table unless it is built already (building is idempotent), for
// code that may run before the main window made it.
void EnsureCompSymbols();

// Index into CompSymbols of a kind code (1..15, -4, -5); -1 for any other.
int32_t SymbolIndexOfKind(int32_t ctype);
