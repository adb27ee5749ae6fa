// The matching designs against values worked out by hand from the formulas:
// 50 and 200 ohms at 100 MHz unless a case says otherwise.
#include "design/MatchDesign.h"

#include "platform/Faults.h"
#include "platform/MessageBox.h"
#include "simulation/Netlist.h"
#include "tests/support/CircuitBuilder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

#include <memory>
#include <string>
#include <vector>

namespace {

// One expected part, listed in the order in which the design places them.
struct TPart
{
    int kind;
    TPoint at;
    int crot;
    double value; // 0 for a ground
};

// Q comes first as the value the tests vary most. The three tolerances differ, so a part that got
// the wrong one is noticed.
TMatchSpec want(double Q, double Rh = 200, double Rl = 50)
{
    TMatchSpec s;
    s.Rh = Rh;
    s.Rl = Rl;
    s.f0 = 1e8;
    s.Q = Q;
    s.tolL = 5;
    s.tolC = 2;
    s.tolR = 1;
    return s;
}

// Circuits count parts from 1 and the expected list from 0, hence the i - 1. The size check must
// be an ASSERT: it leaves the helper before the loop could read past the list. rel is a relative
// margin, needed because values run from picofarads to hundreds of ohms.
void expectParts(const TdesignCircuit& c, const std::vector<TPart>& parts, double rel = 5e-5)
{
    ASSERT_EQ(c.numcomps, static_cast<int>(parts.size()));
    for (int i = 1; i <= c.numcomps; ++i) {
        const TPart& p = parts[static_cast<std::size_t>(i - 1)];
        const TcomponentRec& r = c.comps[i];
        EXPECT_EQ(r.ctype, p.kind) << "part " << i;
        EXPECT_EQ(r.position, p.at) << "part " << i;
        EXPECT_EQ(r.crot, p.crot) << "part " << i;
        if (p.kind == ctGround)
            EXPECT_EQ(r.value[1].nom, 0) << "part " << i;
        else
            EXPECT_NEAR(r.value[1].nom, p.value, p.value * rel) << "part " << i;
    }
}

TEST(MatchDesign, DefaultLNetworkLowPass)
{
    // Q = sqrt(200 / 50 - 1) = sqrt(3). An L network has no free Q, so the specification can pass
    // 0. The series reactance is Q Rl = 86.603 ohms, or 137.83 nH at 100 MHz; the shunt one is Rh
    // / Q = 115.47 ohms, or 13.783 pF.
    const double Q = LMatchQ(200, 50);
    EXPECT_NEAR(Q, 1.7320508, 1e-7);
    const auto c = std::make_unique<TdesignCircuit>(DesignMatch(mtLLowPass, want(0)));
    expectParts(*c, {{ctInductor, {110, 50}, 2, 137.83e-9},
                     {ctCapacitor, {150, 90}, 1, 13.783e-12},
                     {ctGround, {150, 120}, 1, 0}});
    ASSERT_EQ(c->numshorts, 3);
    EXPECT_EQ(c->shorts[1].start, (TPoint{130, 50}));
    EXPECT_EQ(c->shorts[3].finish, (TPoint{150, 70}));
    // The L network puts the low impedance at port 1, on the series side, and the high one at port
    // 2, where the shunt part stands.
    EXPECT_EQ(c->P1.pos, (TPoint{70, 50}));
    EXPECT_EQ(c->P1.Zo, 50);
    EXPECT_EQ(c->P2.pos, (TPoint{190, 50}));
    EXPECT_EQ(c->P2.Zo, 200);
    // The Bandwidth edit is given f0 / Q.
    EXPECT_NEAR(1e8 / Q, 57.735e6, 1e3);
}

TEST(MatchDesign, RowsAgainstHandValues)
{
    // The pad's series resistor is sqrt(200 x 150) = 173.205 and its shunt 50 sqrt(200 / 150) =
    // 57.735. For the Pi at Q 10 the middle resistance is 200 / (1 + 100) = 1.980, which gives the
    // 50 ohm side a Q of sqrt(50 / 1.980 - 1) = 4.924. The reactances are then 200 / 10 = 20,
    // 1.980 x 14.924 = 29.55 and 50 / 4.924 = 10.15 ohms. At Q 1.8 that second Q falls to 0.245
    // and the last capacitor to 7.797 pF.
    const struct
    {
        int row;
        double Q;
        std::vector<TPart> parts;
        TPoint p1, p2;
        double zo1, zo2;
    } cases[] = {
        {mtMinimumLoss,
         0,
         {{ctResistor, {110, 50}, 2, 173.205},
          {ctResistor, {150, 90}, 1, 57.735},
          {ctGround, {150, 120}, 1, 0}},
         {40, 50},
         {210, 50},
         200,
         50},
        {mtLHighPass,
         0,
         {{ctCapacitor, {110, 50}, 2, 18.378e-12},
          {ctInductor, {150, 90}, 1, 183.78e-9},
          {ctGround, {150, 120}, 1, 0}},
         {70, 50},
         {190, 50},
         50,
         200},
        {mtTeeLowPass,
         10,
         {{ctInductor, {90, 50}, 2, 1.5675e-6},
          {ctCapacitor, {130, 100}, 1, 4.7036e-12},
          {ctGround, {130, 130}, 1, 0},
          {ctInductor, {170, 50}, 2, 795.77e-9}},
         {40, 50},
         {220, 50},
         200,
         50},
        {mtPiLowPass,
         10,
         {{ctCapacitor, {90, 100}, 1, 79.577e-12},
          {ctGround, {90, 130}, 1, 0},
          {ctInductor, {130, 50}, 2, 47.036e-9},
          {ctCapacitor, {170, 100}, 1, 156.75e-12},
          {ctGround, {170, 130}, 1, 0}},
         {50, 50},
         {210, 50},
         200,
         50},
        // Q 1.8: the smallest bandwidth step above the Pi's limit of sqrt(3).
        {mtPiLowPass,
         1.8,
         {{ctCapacitor, {90, 100}, 1, 14.324e-12},
          {ctGround, {90, 130}, 1, 0},
          {ctInductor, {130, 50}, 2, 153.52e-9},
          {ctCapacitor, {170, 100}, 1, 7.797e-12},
          {ctGround, {170, 130}, 1, 0}},
         {50, 50},
         {210, 50},
         200,
         50},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE("row " + std::to_string(k.row) + " Q " + std::to_string(k.Q));
        const auto c = std::make_unique<TdesignCircuit>(DesignMatch(k.row, want(k.Q)));
        expectParts(*c, k.parts, 1e-4);
        EXPECT_EQ(c->P1.pos, k.p1);
        EXPECT_EQ(c->P2.pos, k.p2);
        // The pad, Tee and Pi have the high impedance at port 1, the L networks the low one, so
        // the impedances are checked port by port.
        EXPECT_NEAR(c->P1.Zo, k.zo1, 1e-9);
        EXPECT_NEAR(c->P2.Zo, k.zo2, 1e-9);
    }
}

TEST(MatchDesign, HighPassRowsSwapInductorsAndCapacitors)
{
    // The reactances equal those of the low pass; only the kind of part changes. 984.886 ohms
    // become 1 / (w X) = 1.6160 pF instead of X / w = 1.5675 uH.
    const auto tee = std::make_unique<TdesignCircuit>(DesignMatch(mtTeeHighPass, want(10)));
    // The Tee's X2 = 984.886, Xsh = 338.37 and X1 = 500 ohms as capacitors and an inductor.
    expectParts(*tee,
                {{ctCapacitor, {90, 50}, 2, 1.6160e-12},
                 {ctInductor, {130, 100}, 1, 538.53e-9},
                 {ctGround, {130, 130}, 1, 0},
                 {ctCapacitor, {170, 50}, 2, 3.1831e-12}},
                1e-4);
    // Here 20 ohms give 31.831 nH, 29.55 ohms give 53.855 pF and 10.15 ohms give 16.160 nH.
    const auto pi = std::make_unique<TdesignCircuit>(DesignMatch(mtPiHighPass, want(10)));
    expectParts(*pi,
                {{ctInductor, {90, 100}, 1, 31.831e-9},
                 {ctGround, {90, 130}, 1, 0},
                 {ctCapacitor, {130, 50}, 2, 53.855e-12},
                 {ctInductor, {170, 100}, 1, 16.160e-9},
                 {ctGround, {170, 130}, 1, 0}},
                1e-4);
}

TEST(MatchDesign, TolerancesAndParasiticsOfThePlacedParts)
{
    // The Pi has a capacitor, a ground and an inductor as its first three parts, so one design
    // shows all three cases.
    const auto c = std::make_unique<TdesignCircuit>(DesignMatch(mtPiLowPass, want(10)));
    const TtolValue& cap = c->comps[1].value[1];
    EXPECT_TRUE(cap.TolEn && cap.TolPercent);
    // A single tolerance figure is spread to both sides, here -2 and +2 percent.
    EXPECT_EQ(cap.mintol, -2);
    EXPECT_EQ(cap.maxtol, 2);
    EXPECT_EQ(c->comps[3].value[1].mintol, -5);
    EXPECT_EQ(c->comps[3].value[1].maxtol, 5);
    // Capacitor and inductor carry the same four further values, whatever their nominal value is.
    for (int part : {1, 3}) {
        const auto& v = c->comps[part].value;
        EXPECT_EQ(v[2].nom, 100);
        EXPECT_EQ(v[3].nom, 1e8);
        EXPECT_EQ(v[4].nom, 1e9);
        EXPECT_EQ(v[5].nom, 1);
        EXPECT_TRUE(v[2].TolEn && v[3].TolEn && v[4].TolEn);
        EXPECT_FALSE(v[5].TolEn); // the physical model is off
        EXPECT_TRUE(v[5].TolPercent);
    }
    const auto& ground = c->comps[2].value;
    // A ground has no value, yet its tolerance flags are set like those of other parts.
    for (int k = 1; k <= 5; ++k) {
        EXPECT_EQ(ground[k].nom, 0);
        EXPECT_TRUE(ground[k].TolEn && ground[k].TolPercent);
    }
    // The pad is made of resistors and is the only design here that uses tolR.
    const auto pad = std::make_unique<TdesignCircuit>(DesignMatch(mtMinimumLoss, want(0)));
    EXPECT_EQ(pad->comps[1].value[1].maxtol, 1);
    EXPECT_EQ(pad->comps[1].value[2].nom, 100);
}

TEST(MatchDesign, RefusedDesigns)
{
    // With equal impedances an L network has Q = sqrt(1 - 1) = 0 and the shunt reactance Rh / Q
    // has no value; the pad divides by Rh - Rl = 0 likewise. The refusal must come before that
    // arithmetic, or a FloatFault would take its place. Between 200 and 50 ohms the limit is
    // 1.732, so 1.7 is refused while 1.8 is designed above.
    const struct
    {
        int row;
        double Q, Rh, Rl;
        const char* message;
    } cases[] = {
        {mtMinimumLoss, 2, 50, 50, "i/p and o/p impedances must be different"},
        {mtLLowPass, 2, 50, 50, "i/p and o/p impedances must be different"},
        {mtLHighPass, 2, 50, 50, "i/p and o/p impedances must be different"},
        // Tee and Pi between 50 and 200 ohms need Q above sqrt(3).
        {mtTeeLowPass, 1.5, 200, 50, "non-realisable bandwidth"},
        {mtTeeHighPass, 1.7, 200, 50, "non-realisable bandwidth"},
        {mtTeeLowPass, 1, 50, 50, "non-realisable bandwidth"},
        {mtPiLowPass, 1.7, 200, 50, "non-realisable bandwidth"},
        {mtPiHighPass, 0.5, 50, 50, "non-realisable bandwidth"},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE("row " + std::to_string(k.row) + " Q " + std::to_string(k.Q));
        // Only the refusal is caught. Another exception would leave the test and keep the
        // remaining rows from being tried.
        try {
            DesignMatch(k.row, want(k.Q, k.Rh, k.Rl));
            ADD_FAILURE() << "designed";
        } catch (const TDesignRefused& e) {
            EXPECT_STREQ(e.what(), k.message);
        }
    }
}

TEST(MatchDesign, EqualImpedancesMakeATeeOrPiWhenQAllows)
{
    // Unlike an L network, a Tee or Pi can join equal impedances, because its Q is chosen and does
    // not follow from their ratio.
    const auto tee = std::make_unique<TdesignCircuit>(DesignMatch(mtTeeLowPass, want(2, 50, 50)));
    EXPECT_EQ(tee->numcomps, 4);
    const auto pi = std::make_unique<TdesignCircuit>(DesignMatch(mtPiLowPass, want(0.6, 50, 50)));
    EXPECT_EQ(pi->numcomps, 5);
}

TEST(MatchDesign, ZeroFrequencyIsAFaultNotAnInfiniteValue)
{
    // Q = 2 lies above the limit of 1.732, so the Pi cannot be refused for its bandwidth first.
    // Both reach a division by w = 0, which has to raise the fault rather than put infinity into a
    // part.
    TMatchSpec s = want(2);
    s.f0 = 0;
    EXPECT_THROW(DesignMatch(mtLLowPass, s), FloatFault);
    EXPECT_THROW(DesignMatch(mtPiLowPass, s), FloatFault);
}

TEST(MatchDesign, EditsEachRowUses)
{
    // The pad is resistive and needs neither edit. An L network needs the frequency, but its
    // bandwidth follows from the impedances; Pi and Tee need both.
    EXPECT_FALSE(MatchEditsUsed(mtMinimumLoss).frequency);
    EXPECT_FALSE(MatchEditsUsed(mtMinimumLoss).bandwidth);
    EXPECT_TRUE(MatchEditsUsed(mtLHighPass).frequency);
    EXPECT_FALSE(MatchEditsUsed(mtLHighPass).bandwidth);
    for (int row : {mtPiLowPass, mtPiHighPass, mtTeeLowPass, mtTeeHighPass})
        EXPECT_TRUE(MatchEditsUsed(row).frequency && MatchEditsUsed(row).bandwidth) << row;
}

} // namespace

namespace {

// The designs in a document of their own, numbered and solved at f0 as a sweep point is.
TEST(MatchDesign, EveryNetworkMatchesBothPortsAtTheDesignFrequency)
{
    auto doc = std::make_unique<Tschema>();
    // Relies on the row constants being consecutive, from the pad to the high-pass Tee.
    for (int row = mtMinimumLoss; row <= mtTeeHighPass; ++row) {
        // One pair steps up and the other down. Both have a ratio of 4, so Q = 5 is above the
        // limit of sqrt(3) for either, and max and min sort them into Rh and Rl.
        for (const auto& [Zin, Zout] : {std::pair{50.0, 200.0}, std::pair{300.0, 75.0}}) {
            SCOPED_TRACE("row " + std::to_string(row) + ", " + std::to_string(Zin) + " to " +
                         std::to_string(Zout));
            TMatchSpec s = want(5, std::max(Zin, Zout), std::min(Zin, Zout));
            const auto c = std::make_unique<TdesignCircuit>(DesignMatch(row, s));
            TDrawData& d = doc->drawdat;
            // The document is used again for each design, so the counts must be set every time;
            // parts left from a longer network lie beyond them.
            d.numcomps = c->numcomps;
            for (int i = 1; i <= c->numcomps; ++i)
                d.comps[i] = c->comps[i];
            d.numshorts = c->numshorts;
            for (int i = 1; i <= c->numshorts; ++i)
                d.shorts[i] = c->shorts[i];
            d.P1 = c->P1;
            d.P2 = c->P2;
            // The ports are turned as the hand-over to the schematic turns them.
            d.P1.crot = d.P2.crot = 1;
            d.numtexts = d.numshapes = 0;
            ScriptedMessageBoxes boxes;
            // Must come before the solve, which uses the node numbers and the NodeCount it sets.
            ASSERT_TRUE(BuildNetlist(*doc));
            const TwoPortS r = SolveDrawData(d, NodeCount, s.f0);
            // Both ports are checked because a match at one implies the other only in a lossless
            // network, and the first row is a resistive pad.
            EXPECT_LT(std::abs(r.s11), 1e-9);
            EXPECT_LT(std::abs(r.s22), 1e-9);
        }
    }
}

} // namespace
