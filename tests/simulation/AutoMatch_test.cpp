/*
 * Checks the matching code at three levels: the formulas that turn a reflection and a reference
 * into L network values, the step that inserts those parts into a drawn schematic, and complete
 * simulation runs. The formula tests compare against closed-form numbers at one fixed frequency.
 * The schematic tests share a small circuit whose coordinates, counts and message texts are
 * compared exactly, so a layout change shows up as a moved part or wire. The run tests go through
 * the program's global state: a match run edits the circuit, and a sweep afterwards must show the
 * reflection gone at the match frequency.
 */
#include "simulation/AutoMatch.h"

#include "platform/MessageBox.h"
#include "simulation/SimulationRun.h"
#include "tests/support/CircuitBuilder.h"
#include "tests/support/ProgramState.h"
#include "tests/support/RecordingSink.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr double F = 100e6;
// Angular frequency at F. Expected values are written as reactances and converted with it: an
// inductor is X / W, a capacitor 1 / (W X).
constexpr double W = 2 * 3.14159265358979323846 * F;

Tcomplex Tc(Cx z)
{
    return {z.real(), z.imag()};
}

// Turns a load impedance in ohms into the reflection it gives against zo. 25 ohms against 50 gives
// (25 - 50) / (25 + 50) = -1/3, 100 ohms gives +1/3.
Tcomplex Reflection(Cx load, double zo = 50)
{
    return Tc(ReflectionOf(load, zo));
}

// The two functions take their arguments in opposite order, frequency first for the capacitance
// and reactance first for the inductance. A zero frequency, or a zero reactance for the
// capacitance, gives 1e20 instead of a division by zero. The sign of the reactance is kept, which
// is what lets a network hold a negative capacitance.
TEST(AutoMatch, ElementsFromReactance)
{
    EXPECT_NEAR(CapacitanceFromReactance(F, 50), 1 / (W * 50), 1e-25);
    EXPECT_NEAR(InductanceFromReactance(50, F), 50 / W, 1e-22);
    EXPECT_LT(CapacitanceFromReactance(F, -50), 0);
    EXPECT_EQ(CapacitanceFromReactance(0, 50), 1e20);
    EXPECT_EQ(CapacitanceFromReactance(F, 0), 1e20);
    EXPECT_EQ(InductanceFromReactance(50, 0), 1e20);
    EXPECT_EQ(InductanceFromReactance(0, F), 0);
}

// Loads matched to 50 ohms at 100 MHz; the values are the L network's closed
// form (Q = sqrt(|R0/R - 1|) on the smaller resistance's side).
struct NetworkCase
{
    Cx load;
    bool lowPass;
    double series, shunt;
    // True when the shunt part stands across the port, false when it stands across the circuit. It
    // belongs on the side of the larger resistance: 25 ohms to 50 puts it at the port, 100 ohms to
    // 50 at the circuit.
    bool portSide;
};

// For 25 + j10, low pass, Q = sqrt(50/25 - 1) = 1, so the series arm needs 25 ohms. The load
// already supplies 10, and the remaining 15 give 23.873 nH; the high pass has to cancel them as
// well and needs 35. A load above 50 ohms is worked as a parallel circuit: 100 - j50 is 125 ohms
// beside 0.004 S, so Q = sqrt(125/50 - 1) = 1.2247, the series reactance is 61.24 ohms and the
// shunt susceptance 1.2247/125 - 0.004 = 0.0058 S.
TEST(AutoMatch, NetworkValuesForBothPortsAndTopologies)
{
    const NetworkCase cases[] = {
        {{25, 0}, true, 39.789e-9, 31.831e-12, true},
        {{25, 0}, false, 63.662e-12, 79.577e-9, true},
        {{100, 0}, true, 79.577e-9, 15.915e-12, false},
        {{100, 0}, false, 31.831e-12, 159.15e-9, false},
        {{25, 10}, true, 23.873e-9, 31.831e-12, true},
        {{25, 10}, false, 45.473e-12, 79.577e-9, true},
        {{100, -50}, true, 97.462e-9, 9.2277e-12, false},
        {{12.5, -25}, true, 74.247e-9, 55.133e-12, true},
        // The load's reactance exceeds the series reactance needed: a negative capacitance.
        {{12.5, -25}, false, -475.18e-12, 45.944e-9, true},
    };
    for (const NetworkCase& c : cases) {
        for (int port = 1; port <= 2; ++port) {
            // The first 50 is the reference the reflection was measured against, the second the
            // resistance to match to. Both ports must give the same network here; they differ only
            // when a divisor is zero.
            const TMatchNetwork n = DesignMatchNetwork(port, Reflection(c.load), 50, 50, F, c.lowPass);
            const std::string what = "load " + std::to_string(c.load.real()) + "+j" +
                                     std::to_string(c.load.imag()) + (c.lowPass ? " low" : " high") +
                                     " pass, port " + std::to_string(port);
            ASSERT_TRUE(n.Formed) << what;
            EXPECT_FALSE(n.SeriesWire || n.NoShunt) << what;
            EXPECT_EQ(n.LowPass, c.lowPass) << what;
            EXPECT_EQ(n.ShuntPortSide, c.portSide) << what;
            // Compared as a ratio because the values are of the order of 1e-12 to 1e-7, where an
            // absolute tolerance would say little. The ratio also checks the sign of a negative
            // capacitance.
            EXPECT_NEAR(n.Series / c.series, 1, 1e-4) << what;
            EXPECT_NEAR(n.Shunt / c.shunt, 1, 1e-4) << what;
        }
    }
}

// The zero divisors each port replaces in its own way: a short circuit (R = 0),
// a load already at R0 (Q = 0) and a reference of 0.
struct ZeroCase
{
    const char* what;
    Tcomplex gamma;
    double r0;
    int port;
    bool formed;
    double series, shunt; // low pass
};

// With R = 0 port 1 ends with no series reactance and a shunt of R0 / 1e20, while port 2 goes on
// with R = 1e-20, which makes both reactances sqrt(R0 R). With Q = 0 port 1 takes 1e20 as the
// shunt reactance; port 2's values are those of Q = 1e-20, that is Q R = 50e-20 and R0 / Q = 5e21.
// With a reference of 0 the 0.5 reflection is a load of 150 ohms, and only port 1 still forms a
// network. Merging the two ports' formulas would break these rows.
TEST(AutoMatch, ZeroDivisorsPerPort)
{
    const double root = std::sqrt(50 * 1e-20); // sqrt(R0 R) with R replaced by 1e-20
    const ZeroCase cases[] = {
        {"R = 0", {-1, 0}, 50, 1, true, 0, 1 / (W * 50e-20)},
        {"R = 0", {-1, 0}, 50, 2, true, root / W, 1 / (W * root)},
        {"Q = 0", {0, 0}, 50, 1, true, 0, 1 / (W * 1e20)},
        {"Q = 0", {0, 0}, 50, 2, true, 50e-20 / W, 1 / (W * 5e21)},
        {"R0 = 0", {0.5, 0}, 0, 1, true, 0, 1 / (W * 1.5e-18)},
        {"R0 = 0", {0.5, 0}, 0, 2, false, 0, 0},
    };
    for (const ZeroCase& c : cases) {
        const TMatchNetwork n = DesignMatchNetwork(c.port, c.gamma, 50, c.r0, F, true);
        const std::string what = std::string(c.what) + ", port " + std::to_string(c.port);
        ASSERT_EQ(n.Formed, c.formed) << what;
        // An unformed network has no values to compare, and its expected shunt of 0 would be a
        // divisor below.
        if (!c.formed)
            continue;
        // The tolerance scales with the expected value, so an expected series value of 0 must be
        // met exactly.
        EXPECT_NEAR(n.Series, c.series, std::fabs(c.series) * 1e-12) << what;
        EXPECT_NEAR(n.Shunt / c.shunt, 1, 1e-12) << what;
    }
}

// A part whose reactance (series) or susceptance (shunt) is below 1e-9 of the
// reference's is left out: a wire takes a series part's place.
struct NegligibleCase
{
    // Label for the failure messages; the port number is added to it in the loop.
    const char* what;
    Tcomplex gamma;
    int port;
    bool lowPass;
    bool seriesWire, noShunt;
    double series, shunt; // the parts that stay
};

// The reflections 0.5 -+ j0.5 stand for 50 -+ j100 ohms. As a parallel circuit that is 250 ohms
// beside 0.008 S, so Q = sqrt(250/50 - 1) = 2 and the shunt arm needs 2/250 = 0.008 S. The load's
// own susceptance either supplies just that and the part is dropped, or counts against it and
// 0.016 S are needed, as in the last row.
TEST(AutoMatch, PartsOfNegligibleReactanceAreLeftOut)
{
    const Tcomplex load10j20 = Reflection({10, 20});
    const NegligibleCase cases[] = {
        // 10 + j20: the load's own reactance is the series arm, Q R = 20; the shunt C has Xp = 25.
        {"10+j20 low pass", load10j20, 1, true, true, false, 0, 1 / (W * 25)},
        {"10+j20 low pass", load10j20, 2, true, true, false, 0, 1 / (W * 25)},
        // The high pass needs a series reactance of Q R + X = 40.
        {"10+j20 high pass", load10j20, 1, false, false, false, 1 / (W * 40), 25 / W},
        // 50 - j100 needs a shunt susceptance of 1/Xp - B = 0 for the low pass, 50 + j100 one
        // of 1/Xp + B = 0 for the high pass: the series part alone cancels the reactance.
        {"50-j100 low pass", {0.5, -0.5}, 1, true, false, true, 100 / W, 0},
        {"50+j100 high pass", {0.5, 0.5}, 2, false, false, true, 1 / (W * 100), 0},
        {"50-j100 high pass", {0.5, -0.5}, 1, false, false, false, 1 / (W * 100), 1 / (W * 0.016)},
    };
    for (const NegligibleCase& c : cases) {
        const TMatchNetwork n = DesignMatchNetwork(c.port, c.gamma, 50, 50, F, c.lowPass);
        const std::string what = std::string(c.what) + ", port " + std::to_string(c.port);
        ASSERT_TRUE(n.Formed) << what;
        EXPECT_EQ(n.SeriesWire, c.seriesWire) << what;
        EXPECT_EQ(n.NoShunt, c.noShunt) << what;
        // A part that is left out has 0 as its expected value, so the ratio is formed only for
        // parts that stay.
        if (!c.seriesWire) {
            EXPECT_NEAR(n.Series / c.series, 1, 1e-12) << what;
        }
        if (!c.noShunt) {
            EXPECT_NEAR(n.Shunt / c.shunt, 1, 1e-12) << what;
        }
    }
}

// The parameters go in as S11, S21, S12, S22. The result carries a reflection for each port and
// two flags, NegativeRoot and Unrealistic, and the reflections are checked only once both flags
// are clear. The second device has K of about 0.997, just under the limit of 1, so it also guards
// the comparison close to the border.
TEST(AutoMatch, ConjugateMatchOfAStableAmplifier)
{
    const double deg = 3.14159265358979323846 / 180;
    const TConjugateMatch m = ConjugateMatch(Tc(std::polar(0.6, -160 * deg)), Tc(std::polar(2.5, 60 * deg)),
                                             Tc(std::polar(0.05, 40 * deg)), Tc(std::polar(0.5, -60 * deg)));
    ASSERT_FALSE(m.NegativeRoot || m.Unrealistic);
    EXPECT_NEAR(CAbs(m.Gamma1), 0.7027, 1e-4);
    EXPECT_NEAR(CArg(m.Gamma1) / deg, -164.61, 1e-2);
    EXPECT_NEAR(CAbs(m.Gamma2), 0.6333, 1e-4);
    EXPECT_NEAR(CArg(m.Gamma2) / deg, -67.28, 1e-2);

    // K below 1: no conjugate match exists.
    EXPECT_TRUE(ConjugateMatch(Tc(std::polar(0.9, -60 * deg)), Tc(std::polar(5.0, 80 * deg)),
                               Tc(std::polar(0.2, 60 * deg)), Tc(std::polar(0.8, -30 * deg)))
                    .NegativeRoot);
    // A unilateral device matched at its input: C1 is 0.
    EXPECT_TRUE(ConjugateMatch({0, 0}, {0, 0}, {0, 0}, {0.5, 0}).Unrealistic);
}

// Slots are counted from 1 in the component, wire, text and shape arrays. Parts, both ends of a
// wire and a placed port move by the same (100, -10), which keeps every connection intact.
TEST(AutoMatch, ShiftMovesPartsWiresAndPlacedPortsOnly)
{
    SchemaBuilder b;
    b.Comp(ctResistor, 300, 200);
    b.Wire(100, 100, 200, 150);
    b.Text(50, 50, "note");
    b.Line(10, 20, 30, 40);
    b.Port1(200, 300);
    b.dd().P2.pos = {-100, -100};
    ShiftSchematic(*b, 100, -10);
    const TDrawData& d = b.dd();
    EXPECT_EQ(d.comps[1].position, (TPoint{400, 190}));
    EXPECT_EQ(d.shorts[1].start, (TPoint{200, 90}));
    EXPECT_EQ(d.shorts[1].finish, (TPoint{300, 140}));
    EXPECT_EQ(d.P1.pos, (TPoint{300, 290}));
    // Off the sheet a port stays where "not placed" is read.
    EXPECT_EQ(d.P2.pos, (TPoint{-100, -100}));
    EXPECT_EQ(d.texts[1].pos, (TPoint{50, 50}));
    EXPECT_EQ(d.shapes[1].start, (TPoint{10, 20}));
}

// A circuit numbered as the match run leaves it: the ports' nodes say which are connected.
class BuildAutoMatchTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The first number of the second pair is the port's node, the last field its crot. With
        // crot 1 port 1 leads right and port 2 leads left, so both face the resistor between them.
        // A pin lies 20 from the middle of its symbol: port 1 at 200 connects at 220, the resistor
        // at 400 has pins at 380 and 420.
        b.dd().P1 = TportRec{{200, 300}, {1, -1}, 50, false, 1};
        b.dd().P2 = TportRec{{600, 300}, {2, -1}, 50, false, 1};
        b.Comp(ctResistor, 400, 300, 2);
        b.Wire(220, 300, 380, 300);
        b.Wire(420, 300, 580, 300);
    }

    // A new document laid out as SetUp lays it out.
    void Fresh()
    {
        b = SchemaBuilder();
        SetUp();
    }

    // Runs the matching step; the boxes are answered OK and their texts kept.
    bool Match(int mode, Tcomplex s11, Tcomplex s22, Tcomplex s21 = {}, Tcomplex s12 = {}, int boxCount = 0)
    {
        ScriptedMessageBoxes answers;
        for (int i = 0; i < boxCount; ++i)
            answers.Queue(MsgResult::Ok);
        // Kept in a member because the step may rewrite it: a simultaneous request on a
        // symmetrical circuit comes back as 1.
        matchMode = mode;
        const bool changed = BuildAutoMatch(*b, matchMode, F, options, s11, s21, s12, s22);
        boxes = answers.Texts();
        return changed;
    }

    // A snapshot for the tests that expect an untouched document. It holds the counts, the
    // positions of ports, parts and wire ends, and both reference impedances; part values and
    // rotations are not in it.
    struct Picture
    {
        int comps, shorts;
        std::vector<TPoint> points;
        double zo1, zo2;
        bool operator==(const Picture&) const = default;
    };
    Picture Take()
    {
        const TDrawData& d = b.dd();
        Picture p{d.numcomps, d.numshorts, {d.P1.pos, d.P2.pos}, d.P1.Zo, d.P2.Zo};
        for (int i = 1; i <= d.numcomps; ++i)
            p.points.push_back(d.comps[i].position);
        for (int j = 1; j <= d.numshorts; ++j) {
            p.points.push_back(d.shorts[j].start);
            p.points.push_back(d.shorts[j].finish);
        }
        return p;
    }

    // Checks a part written by the matching step. The value sits in slot 1 with a symmetrical
    // percent tolerance, 5 for inductors and 2 for capacitors in these tests, and slots 2 to 5
    // must be 0. The expected value is a divisor, so it must not be 0.
    void ExpectComp(int i, int kind, TPoint at, int crot, double value, double tol)
    {
        const TcomponentRec& c = b.dd().comps[i];
        EXPECT_EQ(c.ctype, kind) << i;
        EXPECT_EQ(c.position, at) << i;
        EXPECT_EQ(c.crot, crot) << i;
        EXPECT_NEAR(c.value[1].nom / value, 1, 1e-4) << i;
        EXPECT_TRUE(c.value[1].TolEn && c.value[1].TolPercent) << i;
        EXPECT_EQ(c.value[1].mintol, -tol) << i;
        EXPECT_EQ(c.value[1].maxtol, tol) << i;
        for (int k = 2; k <= 5; ++k)
            EXPECT_EQ(c.value[k].nom, 0) << i;
    }
    void ExpectWire(int j, TPoint a, TPoint z)
    {
        EXPECT_EQ(b.dd().shorts[j].start, a) << j;
        EXPECT_EQ(b.dd().shorts[j].finish, z) << j;
    }

    SchemaBuilder b;
    TAutoMatchOptions options;
    int matchMode = 0;
    std::vector<std::string> boxes;
    const Tcomplex load25 = Reflection({25, 0});
    const Tcomplex load100 = Reflection({100, 0});
};

// The circuit moves 100 to the right, and port 1 then ends 80 to the left of its shifted place:
// 200 + 100 - 80 = 220. Its pin at 240 and the circuit's at 320 leave 80 for the network: a wire
// to 260, the inductor from 260 to 300, a wire to 320. The shunt part hangs from 250, with its
// ground 30 below its middle.
TEST_F(BuildAutoMatchTest, PortOneLeadingRightShiftsTheCircuit)
{
    options.R0[1] = 50;
    ASSERT_TRUE(Match(1, load25, {}));
    const TDrawData& d = b.dd();
    EXPECT_EQ(d.comps[1].position, (TPoint{500, 300}));
    ExpectWire(1, {320, 300}, {480, 300});
    EXPECT_EQ(d.P1.pos, (TPoint{220, 300}));
    EXPECT_EQ(d.P2.pos, (TPoint{700, 300}));
    ASSERT_EQ(d.numcomps, 4);
    ExpectComp(2, ctInductor, {280, 300}, 2, 39.789e-9, 5);
    ExpectComp(3, ctCapacitor, {250, 360}, 1, 31.831e-12, 2);
    EXPECT_EQ(d.comps[4].ctype, ctGround);
    EXPECT_EQ(d.comps[4].position, (TPoint{250, 390}));
    ASSERT_EQ(d.numshorts, 5);
    ExpectWire(3, {240, 300}, {260, 300});
    ExpectWire(4, {250, 300}, {250, 340});
    ExpectWire(5, {300, 300}, {320, 300});
    EXPECT_TRUE(boxes.empty());
}

TEST_F(BuildAutoMatchTest, MirroredPortsMoveAwayWithoutAShift)
{
    // Port 2 leads left (crot 1) and port 1 with crot 2 too: both networks are
    // mirrored and nothing else moves.
    b.dd().P1.crot = 2;
    options.LowPass[2] = true;
    options.R0[2] = 75;
    ASSERT_TRUE(Match(2, {}, load100));
    const TDrawData& d = b.dd();
    EXPECT_EQ(d.comps[1].position, (TPoint{400, 300}));
    EXPECT_EQ(d.P1.pos, (TPoint{200, 300}));
    EXPECT_EQ(d.P2.pos, (TPoint{680, 300}));
    // The port takes the target as its new reference. The reflection passed in still counts
    // against the old 50, otherwise it would not be read as 100 ohms.
    EXPECT_EQ(d.P2.Zo, 75);
    // 100 ohms to 75: shunt element on the circuit side, x0 - 90.
    const double q = std::sqrt(100.0 / 75 - 1);
    ExpectComp(2, ctInductor, {620, 300}, 2, q * 75 / W, 5);
    ExpectComp(3, ctCapacitor, {590, 360}, 1, 1 / (W * 100 / q), 2);
    EXPECT_EQ(d.comps[4].position, (TPoint{590, 390}));
    ExpectWire(3, {660, 300}, {640, 300});
    ExpectWire(4, {590, 300}, {590, 340});
    ExpectWire(5, {600, 300}, {580, 300});

    // The second network is appended to the first: parts 2 to 4 and wires 3 to 5 belong to port 2,
    // parts 5 to 7 and wires 6 to 8 to port 1. Here the port moves 80 to the right, from 200 to
    // 280, and the network runs back to the old pin at 180.
    ASSERT_TRUE(Match(1, load25, {}));
    EXPECT_EQ(d.P1.pos, (TPoint{280, 300}));
    EXPECT_EQ(d.comps[5].position, (TPoint{220, 300}));
    EXPECT_EQ(d.comps[6].position, (TPoint{250, 360}));
    ExpectWire(8, {200, 300}, {180, 300});
}

TEST_F(BuildAutoMatchTest, AWireTakesTheSeriesPartsPlaceAndTheNoticeSaysSo)
{
    // 10 + j20 ohms at port 1, low pass to 50: only the shunt capacitor is needed.
    ASSERT_TRUE(Match(1, Reflection({10, 20}), {}, {}, {}, 1));
    EXPECT_EQ(boxes, (std::vector<std::string>{
                         "Port 1: no series inductor is needed at this frequency, a wire takes its place"}));
    const TDrawData& d = b.dd();
    EXPECT_EQ(d.P1.pos, (TPoint{220, 300}));
    ASSERT_EQ(d.numcomps, 3);
    ExpectComp(2, ctCapacitor, {250, 360}, 1, 1 / (W * 25), 2);
    EXPECT_EQ(d.comps[3].ctype, ctGround);
    EXPECT_EQ(d.comps[3].position, (TPoint{250, 390}));
    // A series wire costs one part less and one wire more than a full network, and it is appended
    // after the three usual wires.
    ASSERT_EQ(d.numshorts, 6);
    ExpectWire(3, {240, 300}, {260, 300});
    ExpectWire(4, {250, 300}, {250, 340});
    ExpectWire(5, {300, 300}, {320, 300});
    ExpectWire(6, {260, 300}, {300, 300}); // where the inductor's pins would be

    // 50 - j100 ohms: the series inductor alone, no shunt part, no drop and no ground.
    Fresh();
    ASSERT_TRUE(Match(1, {0.5, -0.5}, {}, {}, {}, 1));
    EXPECT_EQ(boxes, (std::vector<std::string>{
                         "Port 1: no shunt capacitor is needed at this frequency, it is left out"}));
    // Without the shunt part only the inductor and the two wires beside it are added, because the
    // ground and the drop exist for the shunt part alone.
    ASSERT_EQ(b.dd().numcomps, 2);
    ExpectComp(2, ctInductor, {280, 300}, 2, 100 / W, 5);
    ASSERT_EQ(b.dd().numshorts, 4);
    ExpectWire(3, {240, 300}, {260, 300});
    ExpectWire(4, {300, 300}, {320, 300});
}

// With crot 2 port 2 leads right, so it is handled as port 1 is with crot 1: everything shifts by
// 100 and the port goes back 80, from 700 to 620. Port 1 simply travels with the circuit to 300.
TEST_F(BuildAutoMatchTest, PortTwoLeadingRightShiftsTheCircuit)
{
    b.dd().P2.crot = 2;
    ASSERT_TRUE(Match(2, {}, load25));
    EXPECT_EQ(b.dd().comps[1].position, (TPoint{500, 300}));
    EXPECT_EQ(b.dd().P1.pos, (TPoint{300, 300}));
    EXPECT_EQ(b.dd().P2.pos, (TPoint{620, 300}));
    // Port 2's preset is the high pass.
    ExpectComp(2, ctCapacitor, {680, 300}, 2, 63.662e-12, 2);
    ExpectComp(3, ctInductor, {650, 360}, 1, 79.577e-9, 5);
}

// A reflection of 1/3 is 100 ohms. The case matters because matching one port of a symmetrical
// circuit must not turn into matching the other one when port 2 was asked for, and because a
// simultaneous request is cut down to port 1. In the loop port 2 moves by the shift of 100 only,
// and one network of three parts joins the resistor.
TEST_F(BuildAutoMatchTest, SymmetricalCircuits)
{
    const Tcomplex third{1.0 / 3, 0};
    // Port 2 asked for: port 2 it is.
    ASSERT_TRUE(Match(2, third, third, {2.0 / 3, 0}, {2.0 / 3, 0}));
    EXPECT_EQ(matchMode, 2);
    EXPECT_EQ(b.dd().P1.pos, (TPoint{200, 300}));
    EXPECT_EQ(b.dd().P2.pos, (TPoint{680, 300}));

    // A simultaneous request for S11 = S22 or S11 = -S22 matches port 1 alone.
    for (Tcomplex s22 : {third, Tcomplex{-1.0 / 3, 0}}) {
        Fresh();
        ASSERT_TRUE(Match(3, third, s22, {0.5, 0}, {0.5, 0}));
        EXPECT_EQ(matchMode, 1);
        EXPECT_EQ(b.dd().P1.pos, (TPoint{220, 300}));
        EXPECT_EQ(b.dd().P2.pos, (TPoint{700, 300}));
        EXPECT_EQ(b.dd().numcomps, 4);
    }
}

// A reflection of magnitude 0.0009 still counts as matched, whether it is real or imaginary. The
// return value tells whether the schematic changed, not whether a box was shown: in the
// simultaneous case port 1 gives the notice while port 2 receives its network, and the result is
// true.
TEST_F(BuildAutoMatchTest, AlreadyMatchedPortsGetTheNoticeOnly)
{
    const Picture before = Take();
    EXPECT_FALSE(Match(1, {0.0009, 0}, {}, {}, {}, 1));
    EXPECT_EQ(boxes, (std::vector<std::string>{"Port 1 is already matched, nothing to do on this port!"}));
    EXPECT_EQ(Take(), before);

    EXPECT_FALSE(Match(2, load25, {0, -0.0009}, {}, {}, 1));
    EXPECT_EQ(boxes, (std::vector<std::string>{"Port 2 is already matched, nothing to do on this port!"}));
    EXPECT_EQ(Take(), before);

    // Simultaneous on a one-way device: each port is matched to its own
    // reflection, and port 1 needs nothing.
    EXPECT_TRUE(Match(3, {0.0005, 0}, load25, {}, {}, 1));
    EXPECT_EQ(boxes, (std::vector<std::string>{"Port 1 is already matched, nothing to do on this port!"}));
    EXPECT_EQ(b.dd().P1.pos, (TPoint{200, 300}));
    EXPECT_EQ(b.dd().P2.pos, (TPoint{680, 300}));
    EXPECT_EQ(b.dd().numcomps, 4);
}

// Both networks have to be known before anything is inserted. If port 1 were drawn first, the last
// case would leave a half-matched circuit behind, which the snapshot would reveal.
TEST_F(BuildAutoMatchTest, RefusalsChangeNothing)
{
    const double deg = 3.14159265358979323846 / 180;
    const Picture before = Take();
    struct Refusal
    {
        const char* what;
        int mode;
        Tcomplex s11, s21, s12, s22;
        double r0_2;
        const char* text;
    };
    const Refusal cases[] = {
        {"unstable", 3, Tc(std::polar(0.9, -60 * deg)), Tc(std::polar(5.0, 80 * deg)),
         Tc(std::polar(0.2, 60 * deg)), Tc(std::polar(0.8, -30 * deg)), 50, kNegativeRootText},
        {"unilateral", 3, {0, 0}, {0, 0}, {0, 0}, {0.5, 0}, 50, kUnrealisticText},
        // Port 1 could be built; port 2's reference of 0 leaves no network, so neither is.
        {"no value",
         3,
         load25,
         {0.01, 0},
         {0.01, 0},
         Reflection({150, 0}),
         0,
         "Port 2: no match network can be formed at this frequency"},
    };
    for (const Refusal& c : cases) {
        // Set for each case, since the 0 in the last row would otherwise depend on the order of
        // the rows.
        options.R0[2] = c.r0_2;
        EXPECT_FALSE(Match(c.mode, c.s11, c.s22, c.s21, c.s12, 1)) << c.what;
        EXPECT_EQ(boxes, (std::vector<std::string>{c.text})) << c.what;
        EXPECT_EQ(Take(), before) << c.what;
    }
    // The cases above compare with the constant itself and would accept any wording; this pins the
    // text that the user reads.
    EXPECT_EQ(
        std::string(kNegativeRootText),
        "Simultaneous conjugate match not possible at this frequency because\nS parameters produce a "
        "negative square root in the solution.\nThis could be because the circuit would be unstable if it "
        "were conjugately matched.");
}

// The limit is inclusive: 997 + 3 = 1000 fits and 998 + 3 does not. A simultaneous match needs six
// of each, so 994 components fit and 995 do not. Parts and wires are counted separately, and
// either one can cause the refusal.
TEST_F(BuildAutoMatchTest, RoomInTheDocumentIsCheckedFirst)
{
    const char* full =
        "No room for the match network: a schematic holds at most 1000 components and 1000 wires";
    struct Room
    {
        int comps, shorts, mode;
        bool fits;
    };
    // Three components and three wires per port.
    const Room cases[] = {{997, 2, 1, true}, {998, 2, 1, false}, {1, 997, 1, true}, {1, 998, 1, false},
                          {994, 2, 3, true}, {995, 2, 3, false}, {1, 995, 3, false}};
    for (const Room& c : cases) {
        Fresh();
        TDrawData& d = b.dd();
        // SetUp has already placed one part and two wires, so the loops fill up to the wanted
        // count instead of adding that many. The fillers lie well inside the sheet, where the edge
        // check cannot interfere.
        while (d.numcomps < c.comps)
            b.Comp(ctResistor, 700, 500);
        while (d.numshorts < c.shorts)
            b.Wire(700, 600, 710, 600);
        const Picture before = Take();
        const Tcomplex gamma = Reflection({30, 20});
        EXPECT_EQ(Match(c.mode, gamma, Reflection({60, -20}), {0.1, 0}, {0.01, 0}, c.fits ? 0 : 1), c.fits)
            << c.comps << " " << c.shorts;
        if (!c.fits) {
            EXPECT_EQ(boxes, (std::vector<std::string>{full}));
            EXPECT_EQ(Take(), before);
        }
    }
}

// An x of 1499 is still on the sheet and 1500 is not. Port 2 moving out by 80 may therefore start
// at 1410 but not at 1420. Downwards the ground lies 90 below the port: 900 leads to 990, which
// fits, and 910 to 1000, which does not. Something that was off the sheet beforehand does not
// block the match.
TEST_F(BuildAutoMatchTest, NothingIsPutOffTheSheet)
{
    const char* edge = "No room for the match network: it would reach beyond the edge of the sheet";
    struct Edge
    {
        const char* what;
        // Plain function pointer, so the lambdas in the table cannot capture anything. Each one
        // alters a freshly laid out document.
        void (*arrange)(SchemaBuilder&);
        int mode;
        bool fits;
    };
    // In the last row the first network ends at 1340 + 20 + 100 = 1460 and would fit by itself;
    // the second shift of 100 carries it over the edge. A check made for each port separately,
    // without the later shift, would miss it.
    const Edge cases[] = {
        {"part shifted to 1499", [](SchemaBuilder& b) { b.Comp(ctResistor, 1399, 500); }, 1, true},
        {"part shifted to 1500", [](SchemaBuilder& b) { b.Comp(ctResistor, 1400, 500); }, 1, false},
        {"wire end shifted out", [](SchemaBuilder& b) { b.Wire(1000, 500, 1410, 500); }, 1, false},
        {"part already off the sheet", [](SchemaBuilder& b) { b.Comp(ctResistor, 1600, 500); }, 1, true},
        {"port 2 shifted out",
         [](SchemaBuilder& b) {
             b.dd().P2.pos = {1450, 300};
         },
         1, false},
        {"port 2 moved out",
         [](SchemaBuilder& b) {
             b.dd().P2.pos = {1420, 300};
         },
         2, false},
        {"port 2 moved to the edge",
         [](SchemaBuilder& b) {
             b.dd().P2.pos = {1410, 300};
         },
         2, true},
        {"ground below the sheet",
         [](SchemaBuilder& b) {
             b.dd().P1.pos = {200, 910};
         },
         1, false},
        {"ground within the sheet",
         [](SchemaBuilder& b) {
             b.dd().P1.pos = {200, 900};
         },
         1, true},
        // Port 2's shift (crot 2) moves port 1's network, inserted before it, to 1560.
        {"both, second shift",
         [](SchemaBuilder& b) {
             b.dd().P2.crot = 2;
             b.dd().P1.pos = {1340, 300};
         },
         3, false},
    };
    for (const Edge& c : cases) {
        Fresh();
        c.arrange(b);
        const Picture before = Take();
        EXPECT_EQ(Match(c.mode, load25, Reflection({150, 0}), {0.1, 0}, {0.01, 0}, c.fits ? 0 : 1), c.fits)
            << c.what;
        if (!c.fits) {
            EXPECT_EQ(boxes, (std::vector<std::string>{edge})) << c.what;
            EXPECT_EQ(Take(), before) << c.what;
        }
    }
}

// An unconnected port is passed over silently: no box, no change and a false result, unlike the
// notice for a port that is already matched.
TEST_F(BuildAutoMatchTest, PortsThatAreNotConnectedAreNotMatched)
{
    b.dd().P2 = TportRec{{-100, -100}, {-120, -100}, 50, false, 1};
    const Picture before = Take();
    EXPECT_FALSE(Match(2, load25, load25));
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(Take(), before);
    // A simultaneous request with one port: the run solved that side only, which is matched on its own.
    ASSERT_TRUE(Match(3, load25, {}));
    EXPECT_EQ(b.dd().P1.pos, (TPoint{220, 300}));
    EXPECT_EQ(b.dd().P2.pos, (TPoint{-100, -100}));
    EXPECT_NEAR(b.dd().comps[2].value[1].nom / 39.789e-9, 1, 1e-4);
}

} // namespace

// The Auto Match window's OK on drawn circuits: the match run at F, then the
// sweep of the matched circuit, whose point at F is checked.
class AutoMatchRunTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The schematic, the match request and the options are globals, so each test begins and
        // ends with a reset to keep its settings from reaching the next one.
        ResetSimulationProgramState();
        circuit::Reset(TheSchema);
        TheSchema.Xax = TXaxisRec{50e6, 150e6, 2, false, fmLinear}; // a point at exactly 100 MHz
        Traces(mwS11, ttLinear, mwS22, ttLinear);
    }
    void TearDown() override { ResetSimulationProgramState(); }

    void Traces(int meas1, int type1, int meas2, int type2)
    {
        TheSchema.Y1ax = TYaxisRec{-40, 10, meas1, type1};
        TheSchema.Y2ax = TYaxisRec{-40, 10, meas2, type2};
    }

    // Runs the simulation once with no match requested and keeps the box texts. ASSERT_TRUE leaves
    // only this helper when it fails, not the test that called it.
    void Sweep(std::initializer_list<MsgResult> answers = {})
    {
        ScriptedMessageBoxes boxes(answers);
        ASSERT_TRUE(run->Execute(sink, sheet));
        run->FinishRun(sink);
        shown = boxes.Texts();
    }

    void MatchAndSweep(int mode, std::initializer_list<MsgResult> answers = {})
    {
        // The request is made through the globals, and the next Execute picks it up. That first
        // run inserts the networks and must set MatchMode back to 0; otherwise the second Execute
        // would match again instead of sweeping the new circuit. One set of scripted boxes covers
        // both runs.
        MatchMode = mode;
        MatchFrequency = F;
        ScriptedMessageBoxes boxes(answers);
        ASSERT_TRUE(run->Execute(sink, sheet));
        run->FinishRun(sink);
        EXPECT_EQ(MatchMode, 0);
        ASSERT_TRUE(run->Execute(sink, sheet));
        run->FinishRun(sink);
        shown = boxes.Texts();
    }

    // The recorded point at F of the last sweep.
    const RecordedPoint& AtF() const
    {
        for (const RecordedPoint& p : sink.points)
            if (p.f == F)
                return p;
        ADD_FAILURE() << "no point at the match frequency";
        return sink.points.front();
    }

    const TcomponentRec& Comp(int i) const { return TheSchema.drawdat.comps[i]; }

    // A two-port block of our own between the ports, its data the same at 90
    // and 110 MHz; the sweep stays inside the data.
    void Amplifier(Cx s11, Cx s21, Cx s12, Cx s22)
    {
        using circuit::Val;
        circuit::Port1(TheSchema, 270, 200);
        AddComponent(TheSchema, ctTwoPortBlock, 300, 210, 1, Val(1), Val(1), Val(1), Val(0), Val(0));
        circuit::Ground(TheSchema, 300, 240);
        circuit::Port2(TheSchema, 330, 200);
        circuit::FlatTwoPort(TheSchema, "amp.s2p", s11, s21, s12, s22);
        TheSchema.Xax = TXaxisRec{90e6, 110e6, 2, false, fmLinear};
    }

    std::unique_ptr<TSimulationRun> run = std::make_unique<TSimulationRun>();
    RecordingSink sink;
    NullSheet sheet;
    std::vector<std::string> shown;
};

struct LoadCase
{
    const char* what;
    double r, x;
    bool lowPass;
    double series, shunt;
    bool portSide;
};

// Repeats rows of the network table on a drawn load, this time with the reflection computed by the
// simulation. The load is a resistor to ground, with an inductor of x / W in front when there is a
// reactance.
TEST_F(AutoMatchRunTest, LoadsOnPortOneAreMatched)
{
    const LoadCase cases[] = {
        {"25 low", 25, 0, true, 39.789e-9, 31.831e-12, true},
        {"25 high", 25, 0, false, 63.662e-12, 79.577e-9, true},
        {"100 low", 100, 0, true, 79.577e-9, 15.915e-12, false},
        {"100 high", 100, 0, false, 31.831e-12, 159.15e-9, false},
        {"25+j10 low", 25, 10, true, 23.873e-9, 31.831e-12, true},
        {"25+j10 high", 25, 10, false, 45.473e-12, 79.577e-9, true},
    };
    for (const LoadCase& c : cases) {
        // Called by hand so that every case starts from an empty schematic, and with it from the
        // default options before they are set below.
        SetUp();
        circuit::Port1(TheSchema, 100, 200);
        int x = 100;
        if (c.x != 0) {
            circuit::Series(TheSchema, ctInductor, x, 200, circuit::Val(c.x / W));
            x += 40;
        }
        circuit::Shunt(TheSchema, ctResistor, x, 200, circuit::Val(c.r));
        // Networks are appended, so the count before the match locates the new parts: series at
        // +1, shunt at +2, ground at +3.
        const int before = TheSchema.drawdat.numcomps;
        AutoMatchOptions.R0[1] = 50;
        AutoMatchOptions.LowPass[1] = c.lowPass;
        MatchAndSweep(1);
        EXPECT_TRUE(shown.empty()) << c.what;
        ASSERT_EQ(TheSchema.drawdat.numcomps, before + 3) << c.what;
        const TcomponentRec& series = Comp(before + 1);
        const TcomponentRec& shunt = Comp(before + 2);
        EXPECT_EQ(series.ctype, c.lowPass ? ctInductor : ctCapacitor) << c.what;
        EXPECT_NEAR(series.value[1].nom / c.series, 1, 1e-4) << c.what;
        EXPECT_NEAR(shunt.value[1].nom / c.shunt, 1, 1e-4) << c.what;
        const TPoint port = TheSchema.drawdat.P1.pos;
        // Measured from the port's new position: 30 is the connection next to the port, 90 the one
        // next to the circuit.
        EXPECT_EQ(shunt.position.x - port.x, c.portSide ? 30 : 90) << c.what;
        // The first trace is the linear magnitude of S11, so this shows that the inserted parts
        // really cancel the reflection and not merely that their values agree with the table.
        EXPECT_LT(AtF().y1, 1e-6) << c.what;
    }
}

// Port 2 looks through the 50 ohm resistor into port 1's 50 ohms and sees 100, hence the 1/3
// before the match. The port symbol starts at 160 and ends at 240, the usual 80 further out, while
// port 1 stays where it was.
TEST_F(AutoMatchRunTest, SymmetricalCircuitMatchedAtPortTwo)
{
    circuit::Port1(TheSchema, 100, 100);
    circuit::Series(TheSchema, ctResistor, 100, 100, circuit::Val(50));
    circuit::Port2(TheSchema, 140, 100);
    Sweep();
    EXPECT_NEAR(AtF().y2, 1.0 / 3, 1e-12);
    MatchAndSweep(2);
    EXPECT_EQ(TheSchema.drawdat.P1.pos, (TPoint{80, 100}));
    EXPECT_EQ(TheSchema.drawdat.P2.pos, (TPoint{240, 100}));
    EXPECT_LT(AtF().y2, 1e-6);
    // The network shows the circuit the 100 ohms it matched: port 1 sees 150.
    EXPECT_NEAR(AtF().y1, 0.5, 1e-6);
}

TEST_F(AutoMatchRunTest, SimultaneousConjugateMatchGivesTheMaximumGain)
{
    const double deg = 3.14159265358979323846 / 180;
    Amplifier(std::polar(0.6, -160 * deg), std::polar(2.5, 60 * deg), std::polar(0.05, 40 * deg),
              std::polar(0.5, -60 * deg));
    MatchAndSweep(3);
    EXPECT_TRUE(shown.empty());
    // Block and ground, then port 1's three parts, then port 2's: with the
    // presets a high pass whose series capacitance comes out negative.
    ASSERT_EQ(TheSchema.drawdat.numcomps, 8);
    EXPECT_EQ(Comp(6).ctype, ctCapacitor);
    EXPECT_NEAR(Comp(6).value[1].nom / -39.468e-12, 1, 1e-4);
    EXPECT_EQ(Comp(7).ctype, ctInductor);
    EXPECT_NEAR(Comp(7).value[1].nom / 110.09e-9, 1, 1e-4);
    EXPECT_LT(AtF().y1, 0.01);
    EXPECT_LT(AtF().y2, 0.01);
    // MatchMode is 0 by now, so this only sweeps the matched circuit again, with y1 now showing
    // S21 in dB. The expected gain is 50 (1.7527 - 1.4394) = 15.66, which is 11.949 dB.
    Traces(mwS21, ttPowerDb, mwS11, ttLinear);
    Sweep();
    // The maximum available gain, |S21| / |S12| (K - sqrt(K^2 - 1)) with K = 1.7527.
    EXPECT_NEAR(AtF().y1, 11.949, 0.01);
}

// The refusal seen from a complete run: one box is answered, the block and its ground remain the
// only parts, and the ports keep their places. The sweep that follows still has to succeed on the
// unchanged circuit.
TEST_F(AutoMatchRunTest, UnstableAmplifierIsLeftAlone)
{
    const double deg = 3.14159265358979323846 / 180;
    Amplifier(std::polar(0.9, -60 * deg), std::polar(5.0, 80 * deg), std::polar(0.2, 60 * deg),
              std::polar(0.8, -30 * deg));
    MatchAndSweep(3, {MsgResult::Ok});
    EXPECT_EQ(shown, (std::vector<std::string>{kNegativeRootText}));
    EXPECT_EQ(TheSchema.drawdat.numcomps, 2);
    EXPECT_EQ(TheSchema.drawdat.P1.pos, (TPoint{250, 200}));
    EXPECT_EQ(TheSchema.drawdat.P2.pos, (TPoint{350, 200}));
}
