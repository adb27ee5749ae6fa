// The ladder filter: prototypes from their closed forms, ladders against
// values worked out by hand.
#include "design/FilterDesign.h"

#include "platform/Faults.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>

namespace {

// The defaults give f0 = 100 MHz and F = 10 MHz. F is the cutoff of a low or high pass and the
// bandwidth of a band pass. The tolerances differ, 5 for inductors and 2 for capacitors, so a
// mix-up shows in the maxtol checks.
TFilterSpec filter(int type, int topology, int first, int poles)
{
    TFilterSpec s;
    s.type = type;
    s.topology = topology;
    s.firstBranch = first;
    s.poles = poles;
    s.f0 = 100e6;
    s.F = 10e6;
    s.ripple = 0.1;
    s.R0 = 50;
    s.tolL = 5;
    s.tolC = 2;
    return s;
}

// Runs both design steps, so a fault from the prototype or from the ladder reaches the
// EXPECT_THROW tests through this one call.
std::unique_ptr<TdesignCircuit> ladder(const TFilterSpec& s)
{
    return std::make_unique<TdesignCircuit>(DesignLadder(s, FilterPrototype(s)));
}

TEST(FilterDesign, ButterworthPrototype)
{
    // The closed form is g[k] = 2 sin((2k - 1) pi / 2n). For n = 3 that is 2 sin 30 = 1, 2 sin 90
    // = 2 and 1 again; for n = 5 it starts with 2 sin 18 = 0.618 and 2 sin 54 = 1.618. g[0] is the
    // source and g[n + 1] the load.
    const TPrototype g = ButterworthPrototype(3);
    EXPECT_DOUBLE_EQ(g[0], 1);
    EXPECT_NEAR(g[1], 1, 1e-15);
    EXPECT_NEAR(g[2], 2, 1e-15);
    EXPECT_NEAR(g[3], 1, 1e-15);
    EXPECT_EQ(g[4], 1);
    const TPrototype g5 = ButterworthPrototype(5);
    EXPECT_NEAR(g5[1], 0.618034, 1e-6);
    EXPECT_NEAR(g5[2], 1.618034, 1e-6);
}

TEST(FilterDesign, ChebyshevPrototypeWithTheConstant1737)
{
    const TPrototype g3 = ChebyshevPrototype(3, 0.1);
    EXPECT_NEAR(g3[1], 1.0315851, 1e-7);
    EXPECT_NEAR(g3[2], 1.1474003, 1e-7);
    EXPECT_NEAR(g3[3], 1.0315851, 1e-7);
    EXPECT_EQ(g3[4], 1);
    // An odd order ends in a load of 1, but an even one does not: g4[5], the load of the four-pole
    // prototype, is 1.355.
    const TPrototype g4 = ChebyshevPrototype(4, 0.1);
    EXPECT_NEAR(g4[5], 1.3553825, 1e-7);
    // 0 dB ripple divides by zero in coth.
    EXPECT_THROW(ChebyshevPrototype(3, 0), FloatFault);
}

TEST(FilterDesign, DefaultButterworthLowPass)
{
    // Three poles make four parts because the shunt capacitor brings its own ground. A series
    // inductor is g R0 / w = 1 x 50 / w, the shunt capacitor g / (R0 w) = 2 / (50 w).
    const auto c = ladder(filter(ftButterworth, ftLowPass, ftSeriesFirst, 3));
    ASSERT_EQ(c->numcomps, 4);
    const double w = 2 * std::numbers::pi * 10e6;
    EXPECT_EQ(c->comps[1].ctype, ctInductor);
    EXPECT_EQ(c->comps[1].position, (TPoint{60, 50}));
    EXPECT_EQ(c->comps[1].crot, 2);
    EXPECT_NEAR(c->comps[1].value[1].nom, 50 / w, 1e-20); // 795.77 nH
    EXPECT_NEAR(c->comps[1].value[1].nom, 795.77e-9, 0.01e-9);
    EXPECT_EQ(c->comps[2].ctype, ctCapacitor);
    EXPECT_EQ(c->comps[2].position, (TPoint{100, 100}));
    EXPECT_NEAR(c->comps[2].value[1].nom, 636.62e-12, 0.01e-12);
    EXPECT_EQ(c->comps[2].value[1].maxtol, 2);
    EXPECT_EQ(c->comps[3].ctype, ctGround);
    EXPECT_EQ(c->comps[3].position, (TPoint{100, 130}));
    EXPECT_EQ(c->comps[4].position, (TPoint{140, 50}));
    EXPECT_EQ(c->comps[4].value[1].maxtol, 5);
    EXPECT_EQ(c->numshorts, 5);
    EXPECT_EQ(c->shorts[1].start, (TPoint{20, 50}));
    // The third short drops from the line at y = 50 to the upper end of the capacitor centred at y
    // = 100.
    EXPECT_EQ(c->shorts[3].start, (TPoint{100, 50}));
    EXPECT_EQ(c->shorts[3].finish, (TPoint{100, 80}));
    EXPECT_EQ(c->P1.pos, (TPoint{0, 50}));
    EXPECT_EQ(c->P2.pos, (TPoint{200, 50}));
    EXPECT_EQ(c->P2.Zo, 50);
}

TEST(FilterDesign, EvenChebyshevLoadFollowsTheFirstBranch)
{
    const auto series = ladder(filter(ftChebyshev, ftLowPass, ftSeriesFirst, 4));
    // The prototype's load of 1.35538 multiplies R0 when the series branch comes first, 50 x
    // 1.35538 = 67.769, and divides it when the shunt does, 50 / 1.35538 = 36.890. The source port
    // keeps R0 in both.
    EXPECT_NEAR(series->P2.Zo, 67.769, 1e-3);
    const auto parallel = ladder(filter(ftChebyshev, ftLowPass, ftParallelFirst, 4));
    EXPECT_NEAR(parallel->P2.Zo, 36.890, 1e-3);
    EXPECT_EQ(parallel->comps[1].ctype, ctCapacitor);
    EXPECT_EQ(parallel->comps[1].position, (TPoint{20, 100}));
    EXPECT_EQ(parallel->P1.Zo, 50);
}

TEST(FilterDesign, HighAndBandPassElements)
{
    const double w = 2 * std::numbers::pi * 10e6;
    const double w0 = 2 * std::numbers::pi * 100e6;
    const auto hp = ladder(filter(ftButterworth, ftHighPass, ftSeriesFirst, 3));
    EXPECT_EQ(hp->comps[1].ctype, ctCapacitor);
    // A high pass inverts the elements: the series part becomes C = 1 / (g R0 w) and the shunt
    // part L = R0 / (g w), here with g = 1 and g = 2.
    EXPECT_NEAR(hp->comps[1].value[1].nom, 1 / (50 * w), 1e-24);
    EXPECT_EQ(hp->comps[2].ctype, ctInductor);
    EXPECT_NEAR(hp->comps[2].value[1].nom, 50 / (2 * w), 1e-20);

    // Series LC, then parallel LC, then series LC: each pair resonates at f0.
    const auto bp = ladder(filter(ftButterworth, ftBandPass, ftSeriesFirst, 3));
    // A series branch holds two parts. The shunt branch takes four, as its capacitor and its
    // inductor each have a ground, which is why the shunt inductor is part 5 and not 4.
    ASSERT_EQ(bp->numcomps, 2 + 4 + 2);
    const double Ls = bp->comps[1].value[1].nom;
    const double Cs = bp->comps[2].value[1].nom;
    EXPECT_NEAR(Ls, 50 / w, 1e-20);
    EXPECT_NEAR(1 / (w0 * w0 * Ls * Cs), 1, 1e-12);
    EXPECT_EQ(bp->comps[2].position, (TPoint{140, 50}));
    EXPECT_EQ(bp->comps[3].position, (TPoint{180, 100})); // the shunt capacitor at the junction
    EXPECT_EQ(bp->comps[5].position, (TPoint{240, 100}));
    const double Cp = bp->comps[3].value[1].nom;
    EXPECT_NEAR(Cp, 2 / (50 * w), 1e-22);
    EXPECT_NEAR(1 / (w0 * w0 * Cp * bp->comps[5].value[1].nom), 1, 1e-12);
    EXPECT_EQ(bp->numshorts, 4 + 3 + 4);
    // The width is a lead of 20 at either end, 160 for each series branch and 60 for the shunt
    // branch, 420 in all.
    EXPECT_EQ(bp->P2.pos, (TPoint{20 + 160 + 60 + 160 + 20, 50}));
}

TEST(FilterDesign, FifteenPoleBandPassFitsThePreviewNotTheSheet)
{
    const auto series = ladder(filter(ftButterworth, ftBandPass, ftSeriesFirst, 15));
    // With four shorts to a series branch and three to a shunt, series first gives 8 x 4 + 7 x 3 =
    // 53 and parallel first 8 x 3 + 7 x 4 = 52.
    EXPECT_EQ(series->numshorts, 53);
    const auto parallel = ladder(filter(ftChebyshev, ftBandPass, ftParallelFirst, 15));
    EXPECT_EQ(parallel->numshorts, 52);
    EXPECT_FALSE(LadderFitsSheet(*series));
    EXPECT_FALSE(LadderFitsSheet(*parallel));
}

TEST(FilterDesign, LongestLaddersOnTheSheet)
{
    // Series branches are the longer ones and take one more short. Thirteen poles hold seven of
    // them when the series branch comes first but six when the shunt does, so parallel first gains
    // one pole.
    const struct
    {
        int topology, first, poles;
        bool fits;
    } cases[] = {
        {ftBandPass, ftSeriesFirst, 12, true},   {ftBandPass, ftSeriesFirst, 13, false},
        {ftBandPass, ftParallelFirst, 13, true}, {ftBandPass, ftParallelFirst, 14, false},
        {ftLowPass, ftSeriesFirst, 15, true},    {ftHighPass, ftParallelFirst, 15, true},
    };
    for (const auto& k : cases)
        EXPECT_EQ(LadderFitsSheet(*ladder(filter(ftButterworth, k.topology, k.first, k.poles))), k.fits)
            << k.topology << " " << k.first << " " << k.poles;
}

TEST(FilterDesign, PoleCounts)
{
    // Halves go to the even neighbour, 2.5 to 2 and 3.5 to 4, and the result is held to 1..15. A
    // value such as 1e300 has to be limited before it becomes an int, since that conversion is
    // undefined out of range.
    const struct
    {
        double in;
        int out;
    } cases[] = {{3, 3}, {2.5, 2}, {3.5, 4}, {20, 15}, {15, 15}, {0, 1}, {-4, 1}, {0.5, 1}, {1e300, 15}};
    for (const auto& k : cases)
        EXPECT_EQ(FilterPoleCount(k.in), k.out) << k.in;
    EXPECT_EQ(FilterPoleCount(std::nan("")), 1);
}

TEST(FilterDesign, ZeroBandwidthOrImpedanceIsAFault)
{
    // Without bandwidth w is 0 and g R0 / w divides by zero. In the band pass a zero f0 does the
    // same where the resonating partner is found from 1 / (w0 w0 C).
    TFilterSpec s = filter(ftButterworth, ftLowPass, ftSeriesFirst, 3);
    s.F = 0;
    EXPECT_THROW(ladder(s), FloatFault);
    s = filter(ftButterworth, ftBandPass, ftParallelFirst, 3);
    s.f0 = 0;
    EXPECT_THROW(ladder(s), FloatFault);
}

// A one-pole low pass, series first, never divides by R0: without the check it
// would design 0 H and ports of 0 ohm.
TEST(FilterDesign, ImpedanceNotAboveZeroIsRefused)
{
    // A negative R0 would raise no fault at all and give negative elements. The check must also
    // come before the elements are worked out, as a parallel-first low pass divides by R0 and
    // would end in a FloatFault instead of the refusal.
    for (const double r0 : {0.0, -50.0})
        for (const int topology : {ftLowPass, ftHighPass, ftBandPass})
            for (const int first : {ftSeriesFirst, ftParallelFirst}) {
                TFilterSpec s = filter(ftButterworth, topology, first, 1);
                s.R0 = r0;
                EXPECT_THROW(ladder(s), TDesignRefused) << r0 << " " << topology << " " << first;
            }
}

} // namespace
