/*
 * Checks the table of drawing symbols that BuildCompSymbols fills, with outline, pins and label
 * placement per component kind, and the lookup from a kind to its table index. Both lists inside a
 * symbol keep their length in element 0 and their entries from element 1 on; small helpers turn
 * them into plain vectors for comparison. Tests that read CompSymbols build it first, so none
 * relies on another having run.
 */
#include "core/Symbols.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

// Returns a copy, so the result stays valid when the table is rebuilt. With prims[0].kind at 6 it
// takes elements 1 to 6; a count of 0 gives an empty vector.
std::vector<TcompPrimitive> primsOf(const Tcomp& s)
{
    return {s.prims + 1, s.prims + 1 + s.prims[0].kind};
}

// Order matters: the same strokes in another sequence do not match. The size check comes first so
// that b is not indexed past its end.
bool samePrims(const std::vector<TcompPrimitive>& a, const std::vector<TcompPrimitive>& b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i].kind != b[i].kind || a[i].x1 != b[i].x1 || a[i].y1 != b[i].y1 || a[i].x2 != b[i].x2 ||
            a[i].y2 != b[i].y2)
            return false;
    return true;
}

std::vector<TPoint> pinsOf(const Tcomp& s)
{
    std::vector<TPoint> pins;
    for (int i = 1; i <= s.nodes[0].x; ++i)
        pins.push_back(s.nodes[i]);
    return pins;
}

} // namespace

TEST(Symbols, EveryTemplateHasItsKindCountsAndLayout)
{
    BuildCompSymbols();
    struct Row
    {
        int index, ctype, prims, pins, layout;
        TPoint origin;
    };
    // Columns follow Row. Index and kind do not run in step: kind 3 sits at index 1 and kind 2 at
    // index 2. Index 10 has no row.
    const Row rows[] = {
        {0, 1, 6, 2, 1, {10, 0}},      {1, 3, 12, 2, 1, {10, 0}},      {2, 2, 6, 2, 1, {10, 0}},
        {3, 4, 4, 1, 3, {0, 0}},       {4, 5, 9, 3, 2, {0, 20}},       {5, 12, 10, 4, 2, {-20, -35}},
        {6, 13, 10, 4, 2, {-20, -35}}, {7, 14, 11, 4, 2, {-20, -35}},  {8, 15, 11, 4, 2, {-20, -35}},
        {9, 6, 16, 2, 1, {10, 0}},     {11, -4, 15, 1, 4, {-10, -25}}, {12, -5, 18, 1, 5, {-10, -25}},
        {13, 8, 6, 2, 1, {17, 8}},     {14, 7, 9, 3, 2, {-25, -35}},   {15, 9, 39, 4, 1, {10, 0}},
        {16, 10, 36, 4, 1, {10, 0}},   {17, 11, 9, 5, 2, {10, 0}},
    };
    for (const auto& r : rows) {
        const Tcomp& s = CompSymbols[r.index];
        EXPECT_EQ(s.ctype, r.ctype) << r.index;
        EXPECT_EQ(s.prims[0].kind, r.prims) << r.index;
        EXPECT_LE(s.prims[0].kind, kMaxCompPrimitives);
        EXPECT_EQ(s.nodes[0].x, r.pins) << r.index;
        EXPECT_EQ(s.labellayout, r.layout) << r.index;
        EXPECT_EQ(s.labelorigin, r.origin) << r.index;
        EXPECT_EQ(SymbolIndexOfKind(r.ctype), r.index);
        EXPECT_TRUE(s.name.empty());
    }
}

TEST(Symbols, SlotTenStaysEmptyAndNoKindReachesIt)
{
    BuildCompSymbols();
    EXPECT_EQ(CompSymbols[10].ctype, 0);
    EXPECT_EQ(CompSymbols[10].prims[0].kind, 0);
    EXPECT_EQ(CompSymbols[10].nodes[0].x, 0);
    // The kinds in the table lie between -5 and 15, so this range covers them and the unused
    // numbers around them.
    for (int kind = -20; kind <= 20; ++kind)
        EXPECT_NE(SymbolIndexOfKind(kind), 10);
    EXPECT_EQ(SymbolIndexOfKind(0), -1);
    EXPECT_EQ(SymbolIndexOfKind(16), -1);
    EXPECT_EQ(SymbolIndexOfKind(-3), -1);
}

TEST(Symbols, BuildingTwiceGivesTheSameTable)
{
    BuildCompSymbols();
    // A second build must replace the entries, not append to them; if the counts were not reset,
    // the resistor would grow from 6 primitives to 12.
    std::vector<std::vector<TcompPrimitive>> first;
    for (const auto& s : CompSymbols)
        first.push_back(primsOf(s));
    BuildCompSymbols();
    for (int i = 0; i < 18; ++i)
        EXPECT_TRUE(samePrims(primsOf(CompSymbols[i]), first[i])) << i;
}

TEST(Symbols, PinsInPinOrder)
{
    BuildCompSymbols();
    using P = std::vector<TPoint>;
    EXPECT_EQ(pinsOf(CompSymbols[0]), (P{{0, -20}, {0, 20}}));
    EXPECT_EQ(pinsOf(CompSymbols[3]), (P{{0, -10}}));
    EXPECT_EQ(pinsOf(CompSymbols[4]), (P{{-20, -10}, {-20, 10}, {30, 0}}));
    EXPECT_EQ(pinsOf(CompSymbols[7]), (P{{-20, -20}, {-20, 20}, {20, -20}, {20, 20}}));
    EXPECT_EQ(pinsOf(CompSymbols[11]), (P{{20, 0}}));
    EXPECT_EQ(pinsOf(CompSymbols[12]), (P{{-20, 0}}));
    EXPECT_EQ(pinsOf(CompSymbols[14]), (P{{-30, -10}, {30, -10}, {0, 30}}));
    // The transistor's internal node: pins 4 and 5 on the body point.
    EXPECT_EQ(pinsOf(CompSymbols[17]), (P{{10, -20}, {-10, 0}, {10, 20}, {0, 0}, {0, 0}}));
}

TEST(Symbols, SharedOutlines)
{
    BuildCompSymbols();
    const auto resistor = primsOf(CompSymbols[0]);
    EXPECT_TRUE(samePrims(resistor, {{1, 0, -20, 0, -10},
                                     {1, -5, -10, 5, -10},
                                     {1, 5, -10, 5, 10},
                                     {1, 5, 10, -5, 10},
                                     {1, -5, 10, -5, -10},
                                     {1, 0, 10, 0, 20}}));
    // Current-controlled sources: the voltage-controlled outline plus the control short.
    auto vcvs = primsOf(CompSymbols[5]);
    // One vertical line at the end turns the 10 primitives of index 5 into the 11 of index 7.
    vcvs.push_back({1, -10, -20, -10, 20});
    EXPECT_TRUE(samePrims(primsOf(CompSymbols[7]), vcvs));
    auto vccs = primsOf(CompSymbols[6]);
    vccs.push_back({1, -10, -20, -10, 20});
    EXPECT_TRUE(samePrims(primsOf(CompSymbols[8]), vccs));
    // Mutual inductance: the transformer without its three core lines (19..21).
    auto transformer = primsOf(CompSymbols[15]);
    // The vector starts at 0 and the symbol's entries at 1, so entries 19 to 21 are elements 18 to
    // 20. The x checks confirm the right lines before the erase, whose end is exclusive: 39
    // entries minus 3 leaves the 36 of index 16.
    EXPECT_EQ(transformer[18].x1, 0);
    EXPECT_EQ(transformer[19].x1, -3);
    EXPECT_EQ(transformer[20].x1, 3);
    transformer.erase(transformer.begin() + 18, transformer.begin() + 21);
    EXPECT_TRUE(samePrims(primsOf(CompSymbols[16]), transformer));
    // Ellipses only in the controlled sources.
    for (int i = 0; i < 18; ++i) {
        int ellipses = 0;
        for (const auto& p : primsOf(CompSymbols[i]))
            ellipses += p.kind == 2;
        // Kind 2 marks an ellipse: indexes 5 and 7 have one, 6 and 8 have two, the rest none.
        EXPECT_EQ(ellipses, i == 5 || i == 7 ? 1 : i == 6 || i == 8 ? 2 : 0) << i;
    }
    // Port 2 starts with port 1's octagon.
    const auto p1 = primsOf(CompSymbols[11]);
    const auto p2 = primsOf(CompSymbols[12]);
    EXPECT_TRUE(samePrims({p1.begin(), p1.begin() + 8}, {p2.begin(), p2.begin() + 8}));
}

TEST(Symbols, InitCompResetsOnlyKindAndCount)
{
    Tcomp s;
    // Set before InitComp runs, to show that it leaves pins and label layout alone; code that
    // reuses a symbol must set them again itself.
    s.nodes[0].x = 2;
    s.labellayout = 3;
    AddCompPrimitive(s, 1, 1, 2, 3, 4);
    AddCompPrimitive(s, 2, 5, 6, 7, 8);
    // The count in prims[0].kind is also the index of the newest entry, so the second append lands
    // in prims[2].
    EXPECT_EQ(s.prims[0].kind, 2);
    EXPECT_EQ(s.prims[2].x2, 7);
    InitComp(s, 9);
    EXPECT_EQ(s.ctype, 9);
    EXPECT_EQ(s.prims[0].kind, 0);
    EXPECT_EQ(s.nodes[0].x, 2);
    EXPECT_EQ(s.labellayout, 3);
}
