// Removing items from the circuit, and the S-parameter data slots that the
// blocks name: a block keeps the number of its data set, 1 to 50, in value[1].nom.
#pragma once

#include "core/Simdeclr.h"

#include <cstdint>

// The slot an S-parameter block (ctTwoPortBlock, ctOnePortBlock) names, or 0
// for any other kind and for a number outside 1..50 (only a damaged file has one).
int BlockDataSlot(const TcomponentRec& comp);
// A slot is free when its data set is empty and no block of its kind names it,
// so that two blocks never share one. The lowest free slot of the kind, or 0
// when all 50 are taken.
int FreeDataSlot(const TDrawData& d, int ctype);
int FreeDataSlotCount(const TDrawData& d, int ctype);

// Remove one item; the later items move down by one. Removing the last block
// that names a data slot empties that slot.
void DeleteComponent(Tschema& schema, int32_t i);
void DeleteShort(Tschema& schema, int32_t j);
void DeleteTextItem(Tschema& schema, int32_t k);
void DeleteShape(Tschema& schema, int32_t l);

// Removes every selected component, text item and line and every wire with a
// selected end, and takes selected ports off the sheet. True when anything changed.
bool DeleteSelection(Tschema& schema);
