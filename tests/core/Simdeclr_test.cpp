/*
 * Checks the routines that reset a schema, append components and wires to a schema or design
 * circuit, and snap coordinates to the grid. The fixture gives each of its tests a fresh Tschema
 * and default Environment settings, then puts the global Environment back, because NewSchema takes
 * its sweep start from there. The append tests rely on tables whose first entry is at index 1 and
 * on a count that each accepted append raises by one. ShortString and SnapToGrid need no schema
 * and are tested without the fixture.
 */
#include "core/Environment.h"
#include "core/Simdeclr.h"
#include "tests/support/CircuitBuilder.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

class SimdeclrTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Environment is global, and both SetUp and one of the tests write to it; without the
        // restore in TearDown a changed lowfreq would leak into later tests.
        savedEnv = Environment;
        SetEnvironmentDefaults(Environment);
        s = std::make_unique<Tschema>();
    }
    void TearDown() override { Environment = savedEnv; }
    TenvironmentProps savedEnv;
    std::unique_ptr<Tschema> s;
};

TEST_F(SimdeclrTest, NewSchemaClearsCircuitAndKeepsFlags)
{
    TDrawData& d = s->drawdat;
    d.numcomps = 7;
    d.numshorts = 3;
    d.numtexts = 2;
    d.numshapes = 4;
    d.marks[0].x = 5;
    d.twoportsets[3].rows[1][1] = 12;
    d.twoportsets[3].name = "amp.s2p";
    d.oneportsets[50].rows[1][1] = 1;
    // In order: pos, node, Zo, selected and crot. NewSchema must reset pos, Zo and selected, while
    // node and crot survive.
    d.P1 = {{100, 200}, {7, -1}, 75, true, 2};
    s->simulated = true;
    s->circleson = true;
    s->cursorpos = 42;
    s->lastmutual.value[1].nom = 3.5;
    s->lasttxln.value[4].nom = 2;

    NewSchema(*s);

    EXPECT_EQ(d.numcomps, 0);
    EXPECT_EQ(d.numshorts, 0);
    EXPECT_EQ(d.numtexts, 0);
    EXPECT_EQ(d.numshapes, 0);
    EXPECT_EQ(d.marks[0].x, 0);
    for (int i = 1; i <= MaxDataSets; ++i) {
        EXPECT_EQ(DataSetCount(d.twoportsets[i]), 0);
        EXPECT_EQ(DataSetCount(d.oneportsets[i]), 0);
    }
    EXPECT_EQ(d.twoportsets[3].name, "amp.s2p"); // names are kept
    for (const TportRec* p : {&d.P1, &d.P2}) {
        EXPECT_EQ(p->pos, (TPoint{-100, -100}));
        EXPECT_EQ(p->Zo, 50);
        EXPECT_FALSE(p->selected);
    }
    EXPECT_EQ(d.P1.node, (TPoint{7, -1}));
    EXPECT_EQ(d.P1.crot, 2);
    EXPECT_TRUE(s->simulated);
    EXPECT_TRUE(s->circleson);
    EXPECT_EQ(s->cursorpos, 42);
    // NewSchema writes defaults to the first three values of lasttxln, as the next test shows, but
    // must leave the fourth and lastmutual alone.
    EXPECT_EQ(s->lastmutual.value[1].nom, 3.5);
    EXPECT_EQ(s->lasttxln.value[4].nom, 2);
}

TEST_F(SimdeclrTest, NewSchemaDefaults)
{
    NewSchema(*s);
    EXPECT_EQ(s->mmdB.max, 10);
    EXPECT_EQ(s->mmdB.min, -40);
    EXPECT_EQ(s->mmPhase.min, -180);
    EXPECT_EQ(s->mmGrpDelay.max, 1e-6);
    const TtolValue& r = s->lastR.value[1];
    EXPECT_EQ(r.nom, 50);
    EXPECT_EQ(r.mintol, -1);
    EXPECT_EQ(r.maxtol, 1);
    EXPECT_TRUE(r.TolEn && r.TolPercent);
    EXPECT_EQ(s->lastC.value[1].nom, 1e-11);
    EXPECT_EQ(s->lastC.value[2].nom, 200);
    EXPECT_EQ(s->lastL.value[1].maxtol, 5);
    EXPECT_EQ(s->lastL.value[2].nom, 50);
    EXPECT_FALSE(s->lastL.value[5].TolEn);
    EXPECT_FALSE(s->lasttxln.value[1].TolPercent);
    EXPECT_EQ(s->lasttxln.value[2].nom, 3e8);
    EXPECT_EQ(s->lasttxln.value[3].nom, 0.01);
    EXPECT_EQ(s->lastbipolar.value[5].mintol, 3e9);
    EXPECT_TRUE(s->lastbipolar.value[5].TolEn);
    EXPECT_EQ(s->lastopamp.value[2].nom, 0.1);
    EXPECT_EQ(s->plotformat, pfRectangular);
    // The sweep start comes from Environment.lowfreq, so 1000 holds here only because SetUp loaded
    // the defaults.
    EXPECT_EQ(s->Xax.min, 1000);
    EXPECT_EQ(s->Xax.max, 1e10);
    EXPECT_EQ(s->Xax.numpoints, 100);
    EXPECT_EQ(s->Xax.freqmode, fmLogarithmic);
    EXPECT_EQ(s->Y1ax.min, -50);
    EXPECT_EQ(s->Y1ax.measwhat, mwS21);
    EXPECT_EQ(s->Y2ax.max, 50);
    EXPECT_EQ(s->Y2ax.measwhat, mwS11);
    EXPECT_EQ(s->polarS21mag, 10);
    EXPECT_EQ(s->polarmeaswhat, mwS11);
}

TEST_F(SimdeclrTest, NewSchemaTakesSweepFromConfigurationAtTheCall)
{
    Environment.lowfreq = 2e6;
    NewSchema(*s);
    // This later write must not reach the schema: the frequency is copied when NewSchema runs.
    Environment.lowfreq = 5e6;
    EXPECT_EQ(s->Xax.min, 2e6);
}

TEST_F(SimdeclrTest, AddComponentClearsTolerancesOfValuesTwoToFive)
{
    // All five values go in with tolerance enabled, and only the first may keep it.
    // AddDesignElement, by contrast, keeps all five.
    const TtolValue on = circuit::Tol(1, -1, 1, true, true);
    ASSERT_EQ(AddComponent(*s, ctCapacitor, 100, 200, 2, on, on, on, on, on), TAddResult::Added);
    const TcomponentRec& c = s->drawdat.comps[1];
    EXPECT_EQ(s->drawdat.numcomps, 1);
    EXPECT_EQ(c.ctype, ctCapacitor);
    EXPECT_EQ(c.position, (TPoint{100, 200}));
    EXPECT_EQ(c.crot, 2);
    EXPECT_TRUE(c.value[1].TolEn);
    for (int i = 2; i <= 5; ++i)
        EXPECT_FALSE(c.value[i].TolEn) << i;
}

TEST_F(SimdeclrTest, AppendRoutinesRefuseBeyondCapacity)
{
    const TtolValue v{};
    for (int i = 0; i < MaxComps; ++i)
        ASSERT_EQ(AddComponent(*s, ctResistor, 10, 10, 1, v, v, v, v, v), TAddResult::Added);
    EXPECT_EQ(AddComponent(*s, ctResistor, 10, 10, 1, v, v, v, v, v), TAddResult::Full);
    EXPECT_EQ(s->drawdat.numcomps, MaxComps);

    // AddShortUnique refuses duplicates, so each wire needs its own coordinates: wire i runs from
    // (10i, 0) to (10i, 10).
    for (int i = 0; i < MaxShorts; ++i)
        ASSERT_EQ(AddShortUnique(*s, i * 10, 0, i * 10, 10), TAddResult::Added);
    // The duplicate answer wins over the capacity answer: (0, 10) to (0, 0) is the first wire
    // reversed, so even a full table reports AlreadyThere. The wire from (5, 5) matches none and
    // gets Full.
    EXPECT_EQ(AddShortUnique(*s, 0, 10, 0, 0), TAddResult::AlreadyThere);
    EXPECT_EQ(AddShortUnique(*s, 5, 5, 5, 6), TAddResult::Full);
    EXPECT_EQ(s->drawdat.numshorts, MaxShorts);

    auto c = std::make_unique<TdesignCircuit>();
    for (int i = 0; i < MaxDesignComps; ++i)
        ASSERT_EQ(AddDesignElement(*c, ctInductor, 0, 0, 1, v, v, v, v, v), TAddResult::Added);
    EXPECT_EQ(AddDesignElement(*c, ctInductor, 0, 0, 1, v, v, v, v, v), TAddResult::Full);
    for (int i = 0; i < MaxDesignShorts; ++i)
        ASSERT_EQ(AddDesignShort(*c, 0, 0, 10, 0), TAddResult::Added); // no duplicate test
    EXPECT_EQ(AddDesignShort(*c, 0, 0, 10, 0), TAddResult::Full);
    EXPECT_EQ(c->numshorts, MaxDesignShorts);
}

TEST_F(SimdeclrTest, AddShortUniqueSeesReversedWires)
{
    // Flags left in an unused slot must not show on the next wire stored there, so the append has
    // to clear both.
    s->drawdat.shorts[1].startselected = true; // stale contents above the count
    EXPECT_EQ(AddShortUnique(*s, 10, 20, 30, 40), TAddResult::Added);
    const TshortRec& w = s->drawdat.shorts[1];
    EXPECT_FALSE(w.startselected || w.finishselected);
    EXPECT_EQ(w.start, (TPoint{10, 20}));
    EXPECT_EQ(w.finish, (TPoint{30, 40}));
    EXPECT_EQ(AddShortUnique(*s, 30, 40, 10, 20), TAddResult::AlreadyThere);
    EXPECT_EQ(AddShortUnique(*s, 50, 50, 50, 50), TAddResult::Added); // zero length is a wire
    EXPECT_EQ(s->drawdat.numshorts, 2);
}

TEST_F(SimdeclrTest, DesignCircuitRoutines)
{
    auto c = std::make_unique<TdesignCircuit>();
    const TtolValue on = circuit::Tol(2, -3, 3, true, true);
    AddDesignElement(*c, ctInductor, 40, 50, 2, on, on, on, on, on);
    for (int i = 1; i <= 5; ++i)
        EXPECT_TRUE(c->comps[1].value[i].TolEn); // copied unchanged
    SetDesignPort(*c, 1, 60, 70, 75);
    SetDesignPort(*c, 2, 80, 90, 100);
    // There is no port 3, so this call must change neither P1 nor P2.
    SetDesignPort(*c, 3, 1, 1, 1);
    EXPECT_EQ(c->P1.pos, (TPoint{60, 70}));
    EXPECT_EQ(c->P1.Zo, 75);
    EXPECT_EQ(c->P2.pos, (TPoint{80, 90}));
    EXPECT_EQ(c->P2.Zo, 100);
    AddDesignShort(*c, 1, 2, 3, 4);
    // Clearing resets the two counts but not the ports, so a reused circuit keeps its old P2 until
    // SetDesignPort runs again.
    ClearDesignCircuit(*c);
    EXPECT_EQ(c->numcomps, 0);
    EXPECT_EQ(c->numshorts, 0);
    EXPECT_EQ(c->P2.pos, (TPoint{80, 90}));
}

TEST(ShortStringTest, CutsToCapacity)
{
    // The template argument is the number of characters kept; longer text loses its tail.
    ShortString<2> s;
    s = "123";
    EXPECT_EQ(s.str(), "12");
    s = "";
    EXPECT_TRUE(s.empty());
}

} // namespace

TEST(SnapToGrid, NearestTenWithHalvesToTheEvenTen)
{
    // A tie goes to the even multiple of ten, not away from zero: 15 is 1.5 tens and gives 20, and
    // 25 is 2.5 tens and also gives 20. Negative input mirrors this, so -25 gives -20.
    const struct
    {
        int in, out;
    } cases[] = {
        {14, 10}, {16, 20}, {5, 0},   {15, 20}, {25, 20},   {35, 40}, {-5, 0},      {-15, -20},
        {44, 40}, {45, 40}, {46, 50}, {55, 60}, {-25, -20}, {0, 0},   {1495, 1500}, {-1000, -1000},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SnapToGrid(c.in), c.out) << c.in;
}
