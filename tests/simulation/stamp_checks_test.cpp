/*
 * Compares the text that CheckCircuitValues returns for circuits wired straight by node number; an
 * empty text means the circuit is accepted. The first test runs a table: each row gets a fresh
 * circuit, workable values and then its own change, so a refusal can be put down to that change.
 * The second test edits one circuit step by step, so its expectations depend on the order of the
 * edits.
 */
#include "simulation/Stamps.h"
#include "tests/support/CircuitBuilder.h"

#include <gtest/gtest.h>

#include <functional>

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
    for (int k = 1; k <= 5; ++k)
        c.value[k] = TtolValue{1, 0, 0, 1, false, false};
    // These fields carry parameters of their own rather than tolerance limits, so they need
    // workable values too: rows of the table below show that 0 in the first, third or fourth is
    // refused.
    c.value[1].mintol = 1;   // transformer primary turns
    c.value[2].mintol = 10;  // bipolar Rbb
    c.value[2].maxtol = 1e4; // bipolar Ro
    c.value[4].mintol = 1e7; // bipolar F beta
}

TEST(StampChecks, ZeroDivisorsAreRefusedByName)
{
    const Case cases[] = {
        {ctResistor, 2, [](TcomponentRec& c) { c.value[1].actual = 0; }, "R1: resistance must not be 0"},
        {ctCapacitor, 2, [](TcomponentRec& c) { c.value[1].actual = 0; }, ""}, // model off: adds nothing
        {ctCapacitor, 2,
         [](TcomponentRec& c) {
             // TolEn of value[5] switches the capacitor's model on here; the row above has the
             // same zero capacitance without it and is accepted.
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
             c.value[5].TolEn = true;
             // value[5].nom is still 1 from workable, not the 3 of the row above, so F is in use
             // and its 0 is refused.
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
             c.value[1].TolEn = true;
             c.value[2].nom = 0;
         },
         "M1: primary inductance must not be 0"},
        {ctBipolar, 5, [](TcomponentRec& c) { c.value[2].maxtol = 0; }, "Q1: Ro must not be 0"},
        {ctBipolar, 5,
         [](TcomponentRec& c) {
             c.value[2].mintol = 0;
             // Rbb is in value[2].mintol and Lb in value[4].nom. The next row clears Rbb alone and
             // passes, so it is the pair of zeros that is refused.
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
        // A new circuit for each row makes the component number 1 in every message and keeps one
        // row's values out of the next.
        TestCircuit circuit(3);
        TcomponentRec& c = circuit.add(k.kind, {1, 2, 3, 0, 0});
        workable(c);
        // The change must follow workable, which would otherwise overwrite it.
        k.set(c);
        EXPECT_EQ(CheckCircuitValues(circuit.data()), k.message) << "kind " << k.kind;
    }
}

TEST(StampChecks, SParameterBlocksAndPorts)
{
    TestCircuit c(2);
    // The resistor takes record 1 and the block record 2, so the block's messages begin with S2P2:
    // the prefix S2P, then the record's number.
    c.add(ctResistor, {1, 0}).value[1].actual = 50;
    TcomponentRec& b = c.add(ctTwoPortBlock, {1, 2, 0});
    b.value[1].nom = 4;
    b.value[2].nom = 1;
    b.value[3].nom = 1;
    T2pdatarray& set = c.data().twoportsets[4];
    EXPECT_EQ(CheckCircuitValues(c.data()), "S2P2: S parameter block has no data");
    // rows[1][1] holds the number of rows, next to the first frequency in rows[1][0].
    set.rows[1][1] = 1;
    set.rows[1][0] = 1e9;
    EXPECT_EQ(CheckCircuitValues(c.data()), "S2P2: S parameter block needs at least two frequency points");
    set.rows[1][1] = 2;
    // With two rows counted, 5e8 after 1e9 falls and is refused; 2e9 below rises and passes.
    set.rows[2][0] = 5e8;
    EXPECT_EQ(CheckCircuitValues(c.data()), "S2P2: S parameter block has frequencies that do not rise");
    set.rows[2][0] = 2e9;
    EXPECT_EQ(CheckCircuitValues(c.data()), "");

    // The angle factor divides angles: a tolerance that can reach 0 is refused.
    b.value[2].TolEn = true;
    b.value[3].TolEn = true;
    b.value[3].TolPercent = true;
    // In percent of the nominal 1, -100 brings the factor down to 1 - 1 = 0, while the -99 tried
    // next still leaves 0.01.
    b.value[3].mintol = -100;
    b.value[3].maxtol = 10;
    EXPECT_EQ(CheckCircuitValues(c.data()), "S2P2: angle tolerance must be above -100%");
    b.value[3].mintol = -99;
    EXPECT_EQ(CheckCircuitValues(c.data()), "");

    b.value[1].nom = 51;
    EXPECT_EQ(CheckCircuitValues(c.data()), "S2P2: data slot must be 1 to 50");
    // Back to the slot that was filled, so that the port checks start from an accepted circuit.
    b.value[1].nom = 4;

    c.port(2, 2, 0);
    EXPECT_EQ(CheckCircuitValues(c.data()), "Port 2: impedance must not be 0");
    // port() marks a connected port with -1 in node.y; any other value, such as this 5, leaves it
    // unconnected.
    c.data().P2.node.y = 5; // not connected: its impedance is never used
    EXPECT_EQ(CheckCircuitValues(c.data()), "");
}

} // namespace
