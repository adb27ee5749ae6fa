/*
 * Holds copied schematic items in global arrays and appends them to a document, shifted and
 * selected. A copied S-parameter block keeps its old slot number, under which its data set is
 * filed here; a paste finds the data by that number, copies it into a free slot of the target and
 * renumbers the block. Only records up to the counts are valid. PasteClipboard checks no table
 * limits itself, so PasteRefusal has to be asked first, on the same document. Pasting leaves the
 * clipboard as it was.
 */
#include "core/Clipboard.h"

#include "core/Connections.h"
#include "core/DeleteItems.h"

TArray<TcomponentRec, 1, MaxComps> ClipComps;
int32_t ClipCompCount = 0;
TArray<TshortRec, 1, MaxShorts> ClipShorts;
int32_t ClipShortCount = 0;
TArray<TtextRec, 1, MaxTexts> ClipTexts;
int32_t ClipTextCount = 0;
TArray<TshapeRec, 1, MaxShapes> ClipShapes;
int32_t ClipShapeCount = 0;
// Indexed by slot number, which starts at 1; the extra element 0 stays empty because slot 0 means
// that a block has no data.
std::array<std::unique_ptr<T2pdatarray>, MaxDataSets + 1> ClipTwoPortSets;
std::array<std::unique_ptr<T1pdatarray>, MaxDataSets + 1> ClipOnePortSets;

namespace {

constexpr int32_t kPasteShift = 20;

// The first copy of a slot is kept, so blocks that share a slot also share one stored set.
template <class Set> void keepCopy(std::unique_ptr<Set>& copy, const Set& set)
{
    if (!copy)
        copy = std::make_unique<Set>(set);
}

// Blocks in the clipboard that need a data slot of the kind.
int blocksNeedingSlots(int ctype)
{
    // Counts blocks, not distinct slots: two copied blocks that both name slot 3 count as two,
    // because the paste gives each a slot of its own.
    int n = 0;
    for (int32_t i = 1; i <= ClipCompCount; ++i)
        if (ClipComps[i].ctype == ctype && BlockDataSlot(ClipComps[i]) != 0)
            ++n;
    return n;
}

template <class Set>
void pasteData(TArray<Set, 1, MaxDataSets>& sets, const std::unique_ptr<Set>& copy, int slot)
{
    if (copy)
        sets[slot] = *copy;
    else
        sets[slot].rows[1][1] = 0;
}

// The stored records are not moved, so an item copied at (100, 100) lands at (120, 120) on each
// paste, not further along each time.
TPoint shifted(TPoint p)
{
    return {p.x + kPasteShift, p.y + kPasteShift};
}

} // namespace

void ClearClipboard()
{
    // The records themselves stay in the arrays and are overwritten by the next copy; only the
    // data sets are freed.
    ClipCompCount = ClipShortCount = ClipTextCount = ClipShapeCount = 0;
    for (auto& set : ClipTwoPortSets)
        set.reset();
    for (auto& set : ClipOnePortSets)
        set.reset();
}

void CopySelection(const Tschema& schema)
{
    const TDrawData& d = schema.drawdat;
    ClearClipboard();
    for (int32_t i = 1; i <= d.numshorts; ++i)
        if (d.shorts[i].startselected || d.shorts[i].finishselected)
            ClipShorts[++ClipShortCount] = d.shorts[i];
    for (int32_t i = 1; i <= d.numcomps; ++i) {
        const TcomponentRec& c = d.comps[i];
        if (!c.selected)
            continue;
        ClipComps[++ClipCompCount] = c;
        if (const int slot = BlockDataSlot(c); slot != 0) {
            if (c.ctype == ctTwoPortBlock)
                keepCopy(ClipTwoPortSets[slot], d.twoportsets[slot]);
            else
                keepCopy(ClipOnePortSets[slot], d.oneportsets[slot]);
        }
    }
    for (int32_t i = 1; i <= d.numtexts; ++i)
        if (d.texts[i].selected)
            ClipTexts[++ClipTextCount] = d.texts[i];
    for (int32_t i = 1; i <= d.numshapes; ++i)
        if (d.shapes[i].selected)
            ClipShapes[++ClipShapeCount] = d.shapes[i];
}

std::string PasteRefusal(const Tschema& schema)
{
    const TDrawData& d = schema.drawdat;
    const char* limit = nullptr;
    // A total equal to the limit still fits: with the 1000 components of the message, 990 plus 10
    // passes and 990 plus 11 is refused. The first limit exceeded is the one reported.
    if (d.numcomps + ClipCompCount > MaxComps)
        limit = kTooManyCompsText;
    else if (d.numshorts + ClipShortCount > MaxShorts)
        limit = kTooManyShortsText;
    else if (d.numshapes + ClipShapeCount > MaxShapes)
        limit = kTooManyLinesText;
    else if (d.numtexts + ClipTextCount > MaxTexts)
        limit = kTooManyTextsText;
    else if (blocksNeedingSlots(ctTwoPortBlock) > FreeDataSlotCount(d, ctTwoPortBlock))
        limit = kNoTwoPortSlotText;
    else if (blocksNeedingSlots(ctOnePortBlock) > FreeDataSlotCount(d, ctOnePortBlock))
        limit = kNoOnePortSlotText;
    return limit ? std::string("The copied items do not fit: ") + limit : std::string();
}

bool PasteClipboard(Tschema& schema)
{
    TDrawData& d = schema.drawdat;
    for (int32_t i = 1; i <= ClipShortCount; ++i) {
        TshortRec& w = d.shorts[++d.numshorts];
        w = ClipShorts[i];
        w.start = shifted(w.start);
        w.finish = shifted(w.finish);
        // A wire copied for one selected end comes in with both ends selected.
        w.startselected = w.finishselected = true;
    }
    for (int32_t i = 1; i <= ClipCompCount; ++i) {
        TcomponentRec& c = d.comps[++d.numcomps];
        c = ClipComps[i];
        if (const int from = BlockDataSlot(c); from != 0) {
            // Taken before c names anything: c's own number is the copied one.
            c.value[1].nom = 0;
            const int to = FreeDataSlot(d, c.ctype);
            if (to != 0 && c.ctype == ctTwoPortBlock)
                pasteData(d.twoportsets, ClipTwoPortSets[from], to);
            else if (to != 0)
                pasteData(d.oneportsets, ClipOnePortSets[from], to);
            // Storing the number marks the slot as taken for the next block's search. When none
            // was free it is 0, and the block names no data.
            c.value[1].nom = to;
        }
        // Only the position moves; nodes keeps its copied values until ComputeComponentPins
        // derives the pins again.
        c.position = shifted(c.position);
        c.selected = true;
    }
    for (int32_t i = 1; i <= ClipTextCount; ++i) {
        TtextRec& t = d.texts[++d.numtexts];
        t = ClipTexts[i];
        t.pos = shifted(t.pos);
        t.selected = true;
    }
    for (int32_t i = 1; i <= ClipShapeCount; ++i) {
        TshapeRec& s = d.shapes[++d.numshapes];
        s = ClipShapes[i];
        s.start = shifted(s.start);
        s.finish = shifted(s.finish);
        s.selected = true;
    }
    return ClipCompCount + ClipShortCount + ClipTextCount + ClipShapeCount > 0;
}
