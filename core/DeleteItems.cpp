/*
 * Keeps the 1-based item arrays of a drawing dense: a removal moves the later items down and
 * lowers the count. DeleteSelection scans the arrays and hands selected items to the single-item
 * routines, of which the component one may also empty a data slot. The free-slot searches look at
 * the data sets and at the blocks, so a slot named by a block that has no data yet counts as
 * taken.
 */
#include "core/DeleteItems.h"

#include <cmath>

namespace {

bool isBlock(int ctype)
{
    return ctype == ctTwoPortBlock || ctype == ctOnePortBlock;
}

int setCount(const TDrawData& d, int ctype, int slot)
{
    return ctype == ctTwoPortBlock ? DataSetCount(d.twoportsets[slot]) : DataSetCount(d.oneportsets[slot]);
}

// A block of the kind other than component except names the slot.
bool slotNamed(const TDrawData& d, int ctype, int slot, int32_t except = 0)
{
    for (int32_t i = 1; i <= d.numcomps; ++i)
        if (i != except && d.comps[i].ctype == ctype && BlockDataSlot(d.comps[i]) == slot)
            return true;
    return false;
}

bool slotFree(const TDrawData& d, int ctype, int slot)
{
    return setCount(d, ctype, slot) == 0 && !slotNamed(d, ctype, slot);
}

template <class T, int Lo, int Hi> void removeAt(TArray<T, Lo, Hi>& items, int32_t& count, int32_t i)
{
    if (i < 1 || i > count)
        return;
    // With count 4 and i 2, items 3 and 4 move to 2 and 3; the old item 4 also stays in place
    // beyond the new count of 3.
    for (int32_t k = i; k < count; ++k)
        items[k] = items[k + 1];
    --count;
}

} // namespace

int BlockDataSlot(const TcomponentRec& comp)
{
    if (!isBlock(comp.ctype))
        return 0;
    const double k = std::nearbyint(comp.value[1].nom);
    // The range is tested on the double, so a NaN or a huge number gives 0 before the conversion
    // to int could be undefined.
    return k >= 1 && k <= MaxDataSets ? static_cast<int>(k) : 0;
}

int FreeDataSlot(const TDrawData& d, int ctype)
{
    for (int k = 1; k <= MaxDataSets; ++k)
        if (slotFree(d, ctype, k))
            return k;
    return 0;
}

int FreeDataSlotCount(const TDrawData& d, int ctype)
{
    int n = 0;
    for (int k = 1; k <= MaxDataSets; ++k)
        n += slotFree(d, ctype, k) ? 1 : 0;
    return n;
}

void DeleteComponent(Tschema& schema, int32_t i)
{
    TDrawData& d = schema.drawdat;
    if (i < 1 || i > d.numcomps)
        return;
    const int ctype = d.comps[i].ctype;
    const int slot = BlockDataSlot(d.comps[i]);
    // Block i is still in the list here, so it must be left out of the search or its slot would
    // never be emptied.
    if (slot != 0 && !slotNamed(d, ctype, slot, i)) {
        if (ctype == ctTwoPortBlock)
            d.twoportsets[slot].rows[1][1] = 0;
        else
            d.oneportsets[slot].rows[1][1] = 0;
    }
    removeAt(d.comps, d.numcomps, i);
}

void DeleteShort(Tschema& schema, int32_t j)
{
    removeAt(schema.drawdat.shorts, schema.drawdat.numshorts, j);
}

void DeleteTextItem(Tschema& schema, int32_t k)
{
    removeAt(schema.drawdat.texts, schema.drawdat.numtexts, k);
}

void DeleteShape(Tschema& schema, int32_t l)
{
    removeAt(schema.drawdat.shapes, schema.drawdat.numshapes, l);
}

bool DeleteSelection(Tschema& schema)
{
    TDrawData& d = schema.drawdat;
    bool changed = false;
    // After a deletion the next item sits at index i, so i advances only past items that stay.
    for (int32_t i = 1; i <= d.numcomps;)
        if (d.comps[i].selected) {
            DeleteComponent(schema, i);
            changed = true;
        } else {
            ++i;
        }
    for (int32_t j = 1; j <= d.numshorts;)
        if (d.shorts[j].startselected || d.shorts[j].finishselected) {
            DeleteShort(schema, j);
            changed = true;
        } else {
            ++j;
        }
    for (TportRec* p : {&d.P1, &d.P2})
        if (p->selected) {
            // A port is a fixed record, not a list entry, so it is moved to the parking place
            // instead of being removed.
            p->pos = {-100, -100};
            p->selected = false;
            changed = true;
        }
    for (int32_t k = 1; k <= d.numtexts;)
        if (d.texts[k].selected) {
            DeleteTextItem(schema, k);
            changed = true;
        } else {
            ++k;
        }
    for (int32_t l = 1; l <= d.numshapes;)
        if (d.shapes[l].selected) {
            DeleteShape(schema, l);
            changed = true;
        } else {
            ++l;
        }
    return changed;
}
