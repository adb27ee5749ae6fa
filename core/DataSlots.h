#pragma once
// The S-parameter data slots of the circuit: a block of kind 7 or 8 keeps the
// number of its data set, 1 to 50, in value[1].nom.
#include "core/Simdeclr.h"

// The slot a block names, or 0 when its number lies outside 1..50 (a damaged file).
int BlockSlot(const TcomponentRec& block);
// The lowest slot of the kind (7 two-port, 8 one-port) whose data set is empty; 0 when
// all 50 hold data.
int LowestFreeSlot(const TDrawData& d, int ctype);
