/*
 * Checks the numbered data slots of S parameter blocks and the deletions that free them. One-port
 * and two-port blocks have 50 slots each, and a block names its slot in value[1]. A slot is taken
 * while it holds data or a block names it, and deleting the last block that names it empties it
 * for reuse. Component and wire lists close up after a deletion, so an index may mean another item
 * after each call.
 */
#include "core/DeleteItems.h"

#include "tests/support/CircuitBuilder.h"

#include <gtest/gtest.h>

TEST(DataSlots, ASlotIsFreeOnlyWhenEmptyAndNamedByNoBlock)
{
    SchemaBuilder b;
    EXPECT_EQ(FreeDataSlot(b.dd(), ctTwoPortBlock), 1);
    // A block without data keeps its slot.
    b.Block(ctTwoPortBlock, 100, 100, 1);
    EXPECT_EQ(FreeDataSlot(b.dd(), ctTwoPortBlock), 2);
    // Data without a block (left by an earlier block) keeps it too.
    b.Data(ctTwoPortBlock, 2, "amp.s2p", 3);
    EXPECT_EQ(FreeDataSlot(b.dd(), ctTwoPortBlock), 3);
    // The kinds keep apart.
    EXPECT_EQ(FreeDataSlot(b.dd(), ctOnePortBlock), 1);
    // 50 slots less slot 1, named by a block, and slot 2, which holds data, leaves 48.
    EXPECT_EQ(FreeDataSlotCount(b.dd(), ctTwoPortBlock), 48);

    for (int k = 3; k <= MaxDataSets; ++k)
        b.Block(ctTwoPortBlock, 100, 100 + 10 * k, k);
    // Slots count from 1, so 0 can stand for none free.
    EXPECT_EQ(FreeDataSlot(b.dd(), ctTwoPortBlock), 0);
    EXPECT_EQ(FreeDataSlotCount(b.dd(), ctTwoPortBlock), 0);
}

TEST(DataSlots, TheSlotOfABlockIsItsNumberWithinOneToFifty)
{
    SchemaBuilder b;
    // 50 is the last valid number; 99, 0 and -3 give 0, which a caller has to rule out before
    // using the result as a slot.
    EXPECT_EQ(BlockDataSlot(b.Block(ctOnePortBlock, 0, 0, 50)), 50);
    EXPECT_EQ(BlockDataSlot(b.Block(ctTwoPortBlock, 0, 0, 99)), 0);
    EXPECT_EQ(BlockDataSlot(b.Block(ctTwoPortBlock, 0, 0, 0)), 0);
    EXPECT_EQ(BlockDataSlot(b.Block(ctTwoPortBlock, 0, 0, -3)), 0);
    // value[1] of any other kind is no slot.
    TcomponentRec& r = b.Comp(ctResistor, 0, 0);
    // 2 would be a slot in a block, so the 0 comes from the kind and not from the number.
    r.value[1].nom = 2;
    EXPECT_EQ(BlockDataSlot(r), 0);
}

TEST(DeleteComponent, EmptiesTheSlotWhenTheLastBlockNamingItGoes)
{
    SchemaBuilder b;
    b.Block(ctTwoPortBlock, 100, 100, 3);
    b.Block(ctTwoPortBlock, 200, 100, 3); // two blocks on one slot, as a file may hold
    b.Data(ctTwoPortBlock, 3, "amp.s2p", 4);
    b.Block(ctOnePortBlock, 300, 100, 3);
    b.Data(ctOnePortBlock, 3, "load.s1p", 2);

    // The block at x = 200 moves up to index 1 and still names slot 3, so the data stays until the
    // second call with the same index.
    DeleteComponent(*b, 1);
    EXPECT_EQ(DataSetCount(b.dd().twoportsets[3]), 4);
    ASSERT_EQ(b.dd().numcomps, 2);
    EXPECT_EQ(b.dd().comps[1].position.x, 200);
    DeleteComponent(*b, 1);
    EXPECT_EQ(DataSetCount(b.dd().twoportsets[3]), 0);
    // The one-port slot of the same number is another slot.
    EXPECT_EQ(DataSetCount(b.dd().oneportsets[3]), 2);
}

TEST(DeleteComponent, ABlockWithASlotOutsideTheFiftyTouchesNoSlot)
{
    SchemaBuilder b;
    b.Block(ctTwoPortBlock, 100, 100, 99);
    b.Block(ctOnePortBlock, 200, 100, 0);
    for (int k = 1; k <= MaxDataSets; ++k)
        b.Data(ctTwoPortBlock, k, "s.s2p", 1);
    // Deleted from the back, so that index 1 still means the two-port block in the next call.
    DeleteComponent(*b, 2);
    DeleteComponent(*b, 1);
    EXPECT_EQ(b.dd().numcomps, 0);
    for (int k = 1; k <= MaxDataSets; ++k)
        EXPECT_EQ(DataSetCount(b.dd().twoportsets[k]), 1);
    // Indices outside the list change nothing.
    DeleteComponent(*b, 1);
    DeleteShort(*b, 0);
    EXPECT_EQ(b.dd().numcomps, 0);
}

TEST(DeleteSelection, RemovesSelectedItemsAndParksSelectedPorts)
{
    SchemaBuilder b;
    b.Comp(ctResistor, 100, 100).selected = true;
    b.Comp(ctCapacitor, 200, 100);
    b.Comp(ctInductor, 300, 100).selected = true;
    b.Wire(0, 0, 10, 0).finishselected = true;
    b.Wire(0, 10, 10, 10);
    b.Wire(0, 20, 10, 20).startselected = true;
    b.Port1(400, 100);
    b.dd().P1.selected = true;
    b.Port2(500, 100);
    b.Text(10, 10, "a").selected = true;
    b.Text(20, 20, "b");
    b.Line(0, 0, 5, 5).selected = true;

    EXPECT_TRUE(DeleteSelection(*b));
    ASSERT_EQ(b.dd().numcomps, 1);
    EXPECT_EQ(b.dd().comps[1].ctype, ctCapacitor);
    ASSERT_EQ(b.dd().numshorts, 1);
    EXPECT_EQ(b.dd().shorts[1].start.y, 10);
    // A port is not in a list it could be removed from, so it is moved to a fixed negative
    // position.
    EXPECT_EQ(b.dd().P1.pos, (TPoint{-100, -100}));
    EXPECT_EQ(b.dd().P2.pos, (TPoint{500, 100}));
    ASSERT_EQ(b.dd().numtexts, 1);
    EXPECT_EQ(b.dd().texts[1].text.str(), "b");
    EXPECT_EQ(b.dd().numshapes, 0);

    // Nothing is selected any more, and the parked port does not count either, so the result is
    // false.
    EXPECT_FALSE(DeleteSelection(*b));
}
