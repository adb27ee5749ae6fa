/*
 * Exercises two checks that return an empty string for an acceptable circuit and otherwise the
 * text of the refusal. CheckCircuitValues is run on component values, S parameter tables and port
 * impedances, and CheckSBlockAdmittances on S parameter blocks at given frequencies. Most tests
 * are tables of cases: each case builds a fresh TestCircuit, changes it to sit at or near a limit,
 * and compares the whole message. Accepted neighbours stand beside the refused cases, so a check
 * that grows too strict fails here as well as one that grows too lax.
 */
#include "simulation/Stamps.h"

#include "core/cplxmath.h"
#include "tests/support/CircuitBuilder.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>

namespace {

struct Case
{
    int kind;
    int pins;
    std::function<void(TcomponentRec&)> set;
    const char* message; // empty: accepted
};

// A component with workable values of its kind, then the case's change.
void workable(TcomponentRec& c)
{
    // The values are indexed from 1. Limits that a kind reads as parameters of their own must be
    // set after this loop, since it overwrites the whole entry.
    for (int k = 1; k <= 5; ++k)
        c.value[k] = TtolValue{1, 0, 0, 1, false, false};
    c.value[1].mintol = 1;   // transformer primary turns
    c.value[2].mintol = 10;  // bipolar Rbb
    c.value[2].maxtol = 1e4; // bipolar Ro
    c.value[4].mintol = 1e7; // bipolar F beta
}

// Each row spoils as little as it can of a workable component, so the message can only come from
// that change. The number in a name is the component's place in the circuit, which is 1 here
// because each circuit holds one component.
TEST(StampChecks, ZeroDivisorsAreRefusedByName)
{
    const Case cases[] = {
        {ctResistor, 2, [](TcomponentRec& c) { c.value[1].actual = 0; }, "R1: resistance must not be 0"},
        {ctCapacitor, 2, [](TcomponentRec& c) { c.value[1].actual = 0; }, ""}, // model off: adds nothing
        {ctCapacitor, 2,
         [](TcomponentRec& c) {
             // value[5].TolEn switches the capacitor's loss model on. The row above has the same
             // zero capacitance without it and is accepted.
             c.value[5].TolEn = true;
             c.value[1].actual = 0;
         },
         "C1: capacitance must not be 0"},
        {ctCapacitor, 2,
         [](TcomponentRec& c) {
             c.value[5].TolEn = true;
             c.value[5].nom = 3;
             c.value[3].nom = 0; // F is not used with constant Q
         },
         ""},
        {ctCapacitor, 2,
         [](TcomponentRec& c) {
             // value[5].nom stays at the 1 from workable, a model that does use F, so the zero
             // that passed with 3 is refused here.
             c.value[5].TolEn = true;
             c.value[3].nom = 0;
         },
         "C1: frequency of Q must not be 0"},
        {ctInductor, 2, [](TcomponentRec& c) { c.value[1].actual = 0; }, "L1: inductance must not be 0"},
        {ctInductor, 2,
         [](TcomponentRec& c) {
             c.value[5].TolEn = true;
             c.value[2].nom = 0;
         },
         "L1: Q must not be 0"},
        {ctInductor, 2,
         [](TcomponentRec& c) {
             c.value[5].TolEn = true;
             c.value[4].nom = 0;
         },
         "L1: self-resonant frequency must not be 0"},
        {ctOpamp, 3, [](TcomponentRec& c) { c.value[2].nom = 0; }, "OPAMP1: output resistance must not be 0"},
        {ctTxLine, 2, [](TcomponentRec& c) { c.value[1].nom = 0; }, "TL1: impedance must not be 0"},
        {ctTxLine, 2, [](TcomponentRec& c) { c.value[2].nom = 0; }, "TL1: velocity must not be 0"},
        {ctTxLine, 2, [](TcomponentRec& c) { c.value[3].nom = 0; }, ""}, // length 0 is guarded
        {ctTransformer, 4, [](TcomponentRec& c) { c.value[1].mintol = 0; },
         "TR1: primary turns must be above 0"},
        {ctMutual, 4, [](TcomponentRec& c) { c.value[1].nom = -2; }, "M1: secondary turns must be above 0"},
        {ctMutual, 4,
         [](TcomponentRec& c) {
             // With this flag set the values are read as inductances. In the row above it is
             // clear, and value[1].nom is a number of turns.
             c.value[1].TolEn = true;
             c.value[2].nom = 0;
         },
         "M1: primary inductance must not be 0"},
        {ctBipolar, 5, [](TcomponentRec& c) { c.value[2].maxtol = 0; }, "Q1: Ro must not be 0"},
        {ctBipolar, 5,
         [](TcomponentRec& c) {
             // Rbb is value[2].mintol and Lb is value[4].nom. They are refused only as a pair,
             // which the next row shows by zeroing Rbb alone.
             c.value[2].mintol = 0;
             c.value[4].nom = 0;
         },
         "Q1: Rbb and Lb must not both be 0"},
        {ctBipolar, 5, [](TcomponentRec& c) { c.value[2].mintol = 0; }, ""}, // Lb alone will do
        {ctBipolar, 5,
         [](TcomponentRec& c) {
             c.value[2].nom = 0;
             c.value[4].maxtol = 0;
         },
         "Q1: Re and Le must not both be 0"},
        {ctBipolar, 5, [](TcomponentRec& c) { c.value[4].mintol = 0; },
         "Q1: 3 dB frequency of the current gain must not be 0"},
        {ctVCCS, 4, [](TcomponentRec& c) { c.value[1].nom = 0; }, ""},
    };
    for (const Case& k : cases) {
        TestCircuit circuit(3);
        TcomponentRec& c = circuit.add(k.kind, {1, 2, 3, 0, 0});
        // Must come before the case's change, or it would write a workable value over the zero
        // under test.
        workable(c);
        k.set(c);
        EXPECT_EQ(CheckCircuitValues(circuit.data()), k.message) << "kind " << k.kind;
    }
}

// One circuit is carried through all the steps, and each step cures the previous refusal before
// causing the next. The order therefore matters: an uncured fault could be reported in place of
// the expected one.
TEST(StampChecks, SParameterBlocksAndPorts)
{
    TestCircuit c(2);
    // Being added first, the resistor takes number 1 and makes the block S2P2.
    c.add(ctResistor, {1, 0}).value[1].actual = 50;
    TcomponentRec& b = c.add(ctTwoPortBlock, {1, 2, 0});
    b.value[1].nom = 4;
    b.value[2].nom = 1;
    b.value[3].nom = 1;
    T2pdatarray& set = c.data().twoportsets[4];
    EXPECT_EQ(CheckCircuitValues(c.data()), "S2P2: S parameter block has no data");
    // rows[1][1] holds the number of points, not data; column 0 of each row holds its frequency.
    set.rows[1][1] = 1;
    set.rows[1][0] = 1e9;
    EXPECT_EQ(CheckCircuitValues(c.data()), "S2P2: S parameter block needs at least two frequency points");
    set.rows[1][1] = 2;
    // 5e8 after 1e9 falls, so two points are present but out of order.
    set.rows[2][0] = 5e8;
    EXPECT_EQ(CheckCircuitValues(c.data()), "S2P2: S parameter block has frequencies that do not rise");
    set.rows[2][0] = 2e9;
    EXPECT_EQ(CheckCircuitValues(c.data()), "");

    // The angle factor divides angles: a tolerance that can reach 0 is refused.
    b.value[2].TolEn = true;
    b.value[3].TolEn = true;
    b.value[3].TolPercent = true;
    // As a percentage this gives a factor of 1 - 100/100 = 0. The -99 below gives 0.01, which is
    // small but can still divide.
    b.value[3].mintol = -100;
    b.value[3].maxtol = 10;
    EXPECT_EQ(CheckCircuitValues(c.data()), "S2P2: angle tolerance must be above -100%");
    b.value[3].mintol = -99;
    EXPECT_EQ(CheckCircuitValues(c.data()), "");

    // One past the last slot. It is put back to 4 afterwards so that the port's message is the
    // next one found.
    b.value[1].nom = 51;
    EXPECT_EQ(CheckCircuitValues(c.data()), "S2P2: data slot must be 1 to 50");
    b.value[1].nom = 4;

    c.port(2, 2, 0);
    EXPECT_EQ(CheckCircuitValues(c.data()), "Port 2: impedance must not be 0");
    c.data().P2.node.y = 5; // not connected: its impedance is never used
    EXPECT_EQ(CheckCircuitValues(c.data()), "");
}

} // namespace

namespace {

// Two-port data rows: frequency, then S11, S21, S12, S22 as (magnitude, radians).
void twoPortRows(T2pdatarray& set, std::initializer_list<std::array<double, 9>> rows)
{
    // Rows are stored from 1, so r ends as the number of points, and an empty list stores a count
    // of 0.
    int r = 0;
    for (const auto& row : rows) {
        ++r;
        set.rows[r][0] = row[0];
        // Column 1 is skipped because the count lives there in the first row: row[1] goes to
        // column 2 and row[8] to column 9.
        for (int k = 1; k <= 8; ++k)
            set.rows[r][k + 1] = row[k];
    }
    set.rows[1][1] = r;
}

// One-port rows: frequency, magnitude, radians.
void onePortRows(T1pdatarray& set, std::initializer_list<std::array<double, 3>> rows)
{
    int r = 0;
    for (const auto& row : rows) {
        ++r;
        set.rows[r][0] = row[0];
        set.rows[r][2] = row[1];
        set.rows[r][3] = row[2];
    }
    set.rows[1][1] = r;
}

// The first refusal at 100, 150 or 200 MHz.
std::string checkSweep(const TDrawData& d)
{
    // The tables hold points at 100 and 200 MHz, so 150 MHz tests interpolated data. The
    // frequencies rise, so the message names the lowest one refused.
    for (double f : {100e6, 150e6, 200e6}) {
        std::string refused = CheckSBlockAdmittances(d, f);
        if (!refused.empty())
            return refused;
    }
    return {};
}

} // namespace

// The conversion to admittances divides by (1 + S11)(1 + S22) - S12 S21. An ideal through gives 1
// - 1 = 0 and is refused; the pad at 200 MHz gives 1.1 * 1.1 - 0.5 * 0.5 = 0.96. Isolated matched
// ports give 1, and the slight angle of the near through keeps its divisor just off zero.
TEST(StampChecks, BlocksWithoutAnAdmittanceFormAreRefusedByNameAndFrequency)
{
    const std::array<double, 9> through100{100e6, 0, 0, 1, 0, 1, 0, 0, 0};
    const std::array<double, 9> through200{200e6, 0, 0, 1, 0, 1, 0, 0, 0};
    const std::array<double, 9> pad200{200e6, 0.1, 0, 0.5, 0, 0.5, 0, 0.1, 0};
    struct TwoPortCase
    {
        const char* what;
        std::array<double, 9> first, second;
        const char* message;
    };
    const TwoPortCase twoPorts[] = {
        {"ideal through", through100, through200,
         "S2P2 (through.s2p): S parameter block cannot be simulated at 100MHz: its data has no admittance "
         "form (an ideal through or short)"},
        // Through at 200 MHz only: 100 and 150 MHz interpolate to a pad.
        {"through at the end",
         {100e6, 0.1, 0, 0.5, 0, 0.5, 0, 0.1, 0},
         through200,
         "S2P2 (through.s2p): S parameter block cannot be simulated at 200MHz: its data has no admittance "
         "form (an ideal through or short)"},
        // Port 1 shorted to the common pin: 1 + S11 = 0.
        {"port 1 short",
         {100e6, -1, 0, 0, 0, 0, 0, 0.5, 0},
         {200e6, -1, 0, 0, 0, 0, 0, 0.5, 0},
         "S2P2 (through.s2p): S parameter block cannot be simulated at 100MHz: its data has no admittance "
         "form (an ideal through or short)"},
        {"pad", through100, pad200,
         "S2P2 (through.s2p): S parameter block cannot be simulated at 100MHz: its "
         "data has no admittance form (an ideal through or short)"},
        {"isolated matched ports", {100e6, 0, 0, 0, 0, 0, 0, 0, 0}, {200e6, 0, 0, 0, 0, 0, 0, 0, 0}, ""},
        {"nearly a through",
         {100e6, 0, 0, 1, -1e-6, 1, -1e-6, 0, 0},
         {200e6, 0, 0, 1, -2e-6, 1, -2e-6, 0, 0},
         ""},
    };
    for (const TwoPortCase& k : twoPorts) {
        TestCircuit c(2);
        c.add(ctResistor, {1, 0}).value[1].actual = 50;
        TcomponentRec& b = c.add(ctTwoPortBlock, {1, 2, 0});
        b.value[1].nom = 3;
        // The data set's name appears in brackets after the component's name in the message. The
        // one-port cases set none, and their message has no brackets.
        c.data().twoportsets[3].name = "through.s2p";
        twoPortRows(c.data().twoportsets[3], {k.first, k.second});
        // The flag is global, so it is cleared before the sweep. It must still be clear
        // afterwards, even when the block was refused for a zero divisor.
        ComplexOverflow = false;
        EXPECT_EQ(checkSweep(c.data()), k.message) << k.what;
        EXPECT_FALSE(ComplexOverflow) << k.what;
    }

    struct OnePortCase
    {
        const char* what;
        double mag, angle;
        const char* message;
    };
    // In double precision the sine of this value is about 1.2e-16, not 0. That leaves 1 + S11 just
    // off zero in the case "short at pi", while magnitude -1 at angle 0 gives exactly zero.
    const double pi = 3.14159265358979323846;
    const OnePortCase onePorts[] = {
        {"ideal short", -1, 0,
         "S1P1: S parameter block cannot be simulated at 100MHz: its data has no admittance form (an ideal "
         "short)"},
        // The conversion's first division meets the zero: the admittance is negligible, as an open's is.
        {"ideal open", 1, 0, ""},
        // -1 as the file's real and imaginary parts give: no zero divisor, an admittance of 3e14 S.
        {"short at pi", 1, pi, ""},
        {"matched", 0, 0, ""},
    };
    for (const OnePortCase& k : onePorts) {
        TestCircuit c(1);
        TcomponentRec& b = c.add(ctOnePortBlock, {1, 0});
        b.value[1].nom = 1;
        onePortRows(c.data().oneportsets[1], {{100e6, k.mag, k.angle}, {200e6, k.mag, k.angle}});
        // Starting from true complements the two-port cases, which start from false: a check that
        // merely cleared the flag would pass those and fail here.
        ComplexOverflow = true; // the flag of the run is left as it was
        EXPECT_EQ(checkSweep(c.data()), k.message) << k.what;
        EXPECT_TRUE(ComplexOverflow) << k.what;
    }
}

TEST(StampChecks, TheToleranceFactorsActBeforeTheAdmittanceCheck)
{
    TestCircuit c(2);
    TcomponentRec& b = c.add(ctTwoPortBlock, {1, 2, 0});
    b.value[1].nom = 1;
    twoPortRows(c.data().twoportsets[1], {{100e6, 0, 0, 1, 0, 1, 0, 0, 0}, {200e6, 0, 0, 1, 0, 1, 0, 0, 0}});
    b.value[2] = circuit::Tol(1, -10, 10, true, true);
    b.value[3] = circuit::Val(1);
    // The magnitude factor scales S12 and S21 to 0.9, so the divisor becomes 1 - 0.9 * 0.9 = 0.19.
    // A check on the unscaled table would still see a through and refuse it.
    b.value[2].actual = 0.9; // the magnitudes at -10 %: no longer a through
    EXPECT_EQ(checkSweep(c.data()), "");
    // Back at factor 1 the divisor is 0 again, which shows that the factor alone made the block
    // acceptable.
    b.value[2].actual = 1;
    EXPECT_NE(checkSweep(c.data()), "");
}
