/*
 * Rounds the number a block stores as a double to an array index, and finds the first empty data
 * set whether or not a block names it.
 */
#include "core/DataSlots.h"

#include <cmath>

int BlockSlot(const TcomponentRec& block)
{
    const double k = std::nearbyint(block.value[1].nom);
    return k >= 1 && k <= MaxDataSets ? static_cast<int>(k) : 0;
}

int LowestFreeSlot(const TDrawData& d, int ctype)
{
    for (int k = 1; k <= MaxDataSets; ++k) {
        const int count =
            ctype == ctTwoPortBlock ? DataSetCount(d.twoportsets[k]) : DataSetCount(d.oneportsets[k]);
        if (count == 0)
            return k;
    }
    return 0;
}
