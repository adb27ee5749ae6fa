/*
 * Checks copy, cut and paste on small schematics built in memory. CopySelection fills global
 * clipboard lists that outlast both a document and a test, so each test copies before it pastes.
 * The cut and paste helpers put the core calls in the order the tests rely on. Lists count from 1,
 * and an S parameter block names its data slot in value[1], so many checks are about which slot a
 * pasted block ends up with.
 */
#include "core/Clipboard.h"

#include "core/DeleteItems.h"
#include "core/Selection.h"
#include "tests/support/CircuitBuilder.h"

#include <gtest/gtest.h>
#include <string>

namespace {

// The editor's Cut and Duplicate, without the window.
void cut(Tschema& s)
{
    // The copy comes first because the deletion also empties the data slot of a block, and the
    // clipboard would find no data left to take.
    CopySelection(s);
    DeleteSelection(s);
}

void paste(Tschema& s)
{
    // A failed ASSERT leaves only this helper, so the calling test goes on to its own checks.
    ASSERT_EQ(PasteRefusal(s), "");
    // The old selection goes before the copies arrive selected; the other order would deselect the
    // copies too.
    DeselectAll(s);
    PasteClipboard(s);
}

} // namespace

TEST(Clipboard, CopiesSelectedItemsAndPastesThemSelected20RightAndBelow)
{
    SchemaBuilder b;
    b.Comp(ctResistor, 100, 100).selected = true;
    b.Comp(ctCapacitor, 300, 300);
    b.Wire(100, 120, 100, 160).finishselected = true; // one end is enough
    b.Wire(300, 300, 400, 300);
    b.Text(50, 55, "hello").selected = true;
    b.Line(10, 10, 60, 10).selected = true;
    b.Port1(500, 100);
    b.dd().P1.selected = true;

    CopySelection(*b);
    EXPECT_EQ(ClipCompCount, 1);
    EXPECT_EQ(ClipShortCount, 1);
    EXPECT_EQ(ClipTextCount, 1);
    EXPECT_EQ(ClipShapeCount, 1);

    paste(*b);
    TDrawData& d = b.dd();
    ASSERT_EQ(d.numcomps, 3);
    // The offset counts from the place at copy time: 100 + 20 = 120 both ways. The wire moves by
    // the same amount, so it keeps its place relative to the resistor.
    EXPECT_EQ(d.comps[3].position, (TPoint{120, 120}));
    EXPECT_TRUE(d.comps[3].selected);
    EXPECT_FALSE(d.comps[1].selected);
    ASSERT_EQ(d.numshorts, 3);
    EXPECT_EQ(d.shorts[3].start, (TPoint{120, 140}));
    EXPECT_EQ(d.shorts[3].finish, (TPoint{120, 180}));
    EXPECT_TRUE(d.shorts[3].startselected && d.shorts[3].finishselected);
    ASSERT_EQ(d.numtexts, 2);
    EXPECT_EQ(d.texts[2].pos, (TPoint{70, 75}));
    EXPECT_EQ(d.texts[2].text.str(), "hello");
    EXPECT_TRUE(d.texts[2].selected);
    ASSERT_EQ(d.numshapes, 2);
    EXPECT_EQ(d.shapes[2].start, (TPoint{30, 30}));
    EXPECT_EQ(d.shapes[2].finish, (TPoint{80, 30}));
    // Ports stay where they are: they are never copied.
    EXPECT_EQ(d.P1.pos, (TPoint{500, 100}));

    // The clipboard stays: a second paste lands on the first copy's place.
    paste(*b);
    EXPECT_EQ(d.numcomps, 4);
    EXPECT_EQ(d.comps[4].position, (TPoint{120, 120}));
}

TEST(Clipboard, ANewCopyReplacesTheWholeClipboard)
{
    SchemaBuilder b;
    b.Text(50, 50, "old").selected = true;
    CopySelection(*b);
    ASSERT_EQ(ClipTextCount, 1);
    DeselectAll(*b);
    b.Comp(ctResistor, 100, 100).selected = true;
    CopySelection(*b);
    // The text list is emptied although the new selection holds no text to put in its place.
    EXPECT_EQ(ClipTextCount, 0);
    EXPECT_EQ(ClipCompCount, 1);
    // Nothing selected: the copy empties the clipboard and a paste adds nothing.
    DeselectAll(*b);
    CopySelection(*b);
    EXPECT_EQ(ClipCompCount, 0);
    EXPECT_FALSE(PasteClipboard(*b));
    EXPECT_EQ(b.dd().numcomps, 1);
}

TEST(Clipboard, CutThenPasteKeepsABlocksDataAlsoInANewDocument)
{
    SchemaBuilder b;
    b.Block(ctTwoPortBlock, 100, 100, 1).selected = true;
    // Five rows in steps of 2e6, so column 0 of row 5 holds 5 * 2e6 = 1e7, the value looked for
    // after the paste.
    b.Data(ctTwoPortBlock, 1, "amp.s2p", 5, 2e6);
    cut(*b);
    // No other block names slot 1, so the slot is emptied and the clipboard alone still holds the
    // data.
    EXPECT_EQ(DataSetCount(b.dd().twoportsets[1]), 0);

    paste(*b);
    ASSERT_EQ(b.dd().numcomps, 1);
    EXPECT_EQ(BlockDataSlot(b.dd().comps[1]), 1);
    EXPECT_EQ(DataSetCount(b.dd().twoportsets[1]), 5);
    EXPECT_EQ(b.dd().twoportsets[1].name, "amp.s2p");
    EXPECT_EQ(b.dd().twoportsets[1].rows[5][0], 1e7);

    // Another document: its own data in slot 1 is not picked up.
    NewSchema(*b);
    b.Data(ctTwoPortBlock, 1, "other.s2p", 2);
    paste(*b);
    ASSERT_EQ(b.dd().numcomps, 1);
    // other.s2p occupies slot 1, so the pasted block is renumbered to 2 and its data goes there
    // with it.
    EXPECT_EQ(BlockDataSlot(b.dd().comps[1]), 2);
    EXPECT_EQ(b.dd().twoportsets[2].name, "amp.s2p");
    EXPECT_EQ(DataSetCount(b.dd().twoportsets[2]), 5);
    EXPECT_EQ(b.dd().twoportsets[1].name, "other.s2p");
}

TEST(Clipboard, ADuplicateGetsANewSlotWithEqualDataOfItsOwn)
{
    SchemaBuilder b;
    b.Block(ctOnePortBlock, 100, 100, 1).selected = true;
    b.Data(ctOnePortBlock, 1, "load.s1p", 3);
    b.Block(ctOnePortBlock, 200, 100, 2).selected = true; // no data yet
    CopySelection(*b);
    paste(*b);
    TDrawData& d = b.dd();
    ASSERT_EQ(d.numcomps, 4);
    // Slot 2 is empty but belongs to its block, so the copies get 3 and 4.
    EXPECT_EQ(BlockDataSlot(d.comps[3]), 3);
    EXPECT_EQ(BlockDataSlot(d.comps[4]), 4);
    EXPECT_EQ(d.oneportsets[3].name, "load.s1p");
    EXPECT_EQ(DataSetCount(d.oneportsets[3]), 3);
    EXPECT_EQ(DataSetCount(d.oneportsets[4]), 0);

    // Writes to the copy and then reads slot 1, whose row count and name must not follow.
    d.oneportsets[3].rows[1][1] = 1;
    d.oneportsets[3].name = "changed.s1p";
    EXPECT_EQ(DataSetCount(d.oneportsets[1]), 3);
    EXPECT_EQ(d.oneportsets[1].name, "load.s1p");
}

TEST(Clipboard, ABlockWithADamagedSlotNumberIsPastedWithoutASlot)
{
    SchemaBuilder b;
    b.Block(ctTwoPortBlock, 100, 100, 99).selected = true;
    CopySelection(*b);
    paste(*b);
    ASSERT_EQ(b.dd().numcomps, 2);
    // The number is carried over as it stands, and no slot is taken for it: 1 is still the first
    // free one.
    EXPECT_EQ(b.dd().comps[2].value[1].nom, 99);
    EXPECT_EQ(FreeDataSlot(b.dd(), ctTwoPortBlock), 1);
    // The paste left only the copy selected, so the cut removes one of the two blocks.
    cut(*b);
    EXPECT_EQ(b.dd().numcomps, 1);
}

// One limit of the document: fill uses up the room, limit is the end of the expected message, and
// name becomes part of the test's name.
struct RefusalCase
{
    const char* name;
    void (*fill)(SchemaBuilder&);
    const char* limit;
};

class PasteRefused : public ::testing::TestWithParam<RefusalCase>
{
};

TEST_P(PasteRefused, WhenTheClipboardDoesNotFitWhole)
{
    SchemaBuilder b;
    b.Comp(ctResistor, 100, 100).selected = true;
    b.Wire(100, 80, 100, 40).startselected = true;
    b.Text(10, 10, "t").selected = true;
    b.Line(0, 0, 10, 0).selected = true;
    b.Block(ctTwoPortBlock, 300, 300, 1).selected = true;
    b.Block(ctOnePortBlock, 400, 300, 1).selected = true;
    CopySelection(*b);
    DeselectAll(*b);
    // Everything fits before fill runs, so the later refusal comes from the one list that fill
    // changed.
    EXPECT_EQ(PasteRefusal(*b), "");

    GetParam().fill(b);
    EXPECT_EQ(PasteRefusal(*b), std::string("The copied items do not fit: ") + GetParam().limit);
}

// The clipboard holds three components, the resistor and two blocks, so 998 + 3 = 1001 is one too
// many. The other lists start full, where a single item is refused.
INSTANTIATE_TEST_SUITE_P(
    Limits, PasteRefused,
    ::testing::Values(
        RefusalCase{"Components", [](SchemaBuilder& b) { b.dd().numcomps = 998; },
                    "maximum of 1000 components"},
        RefusalCase{"Wires", [](SchemaBuilder& b) { b.dd().numshorts = 1000; }, "maximum of 1000 shorts"},
        RefusalCase{"Lines", [](SchemaBuilder& b) { b.dd().numshapes = 500; }, "maximum of 500 lines"},
        RefusalCase{"Texts", [](SchemaBuilder& b) { b.dd().numtexts = 500; }, "maximum of 500 text items"},
        RefusalCase{"TwoPortSlots",
                    [](SchemaBuilder& b) {
                        // Slot 1 is held by its block, and data without blocks takes 2 to 50.
                        for (int k = 2; k <= MaxDataSets; ++k)
                            b.Data(ctTwoPortBlock, k, "s.s2p", 1);
                    },
                    "maximum of 50 two-port S parameter blocks"},
        RefusalCase{"OnePortSlots",
                    [](SchemaBuilder& b) {
                        for (int k = 2; k <= MaxDataSets; ++k)
                            b.Data(ctOnePortBlock, k, "s.s1p", 1);
                    },
                    "maximum of 50 one-port S parameter blocks"}),
    [](const auto& info) { return std::string(info.param.name); });
