// The attenuator pads against values worked out by hand from the formulas.
#include "design/PadDesign.h"

#include "platform/Faults.h"
#include "platform/MessageBox.h"
#include "tests/support/DesignCircuits.h"

#include <gtest/gtest.h>

#include <cmath>

#include <memory>
#include <string>
#include <vector>

namespace {

// Checks the Tee, Pi and Bridged Tee attenuator pads for resistor values, layout and refusals.
// pad() bundles two impedances and a loss with a fixed tolerance of 5, and the tests pass that to
// DesignPad, which picks the design by row, or to one design directly. The circuit that comes back
// is read through ResistorValues or its own members. Bad input is expected to end in
// TDesignRefused with an exact message, except for a zero impedance in the Pi, which raises
// FloatFault.
TPadSpec pad(double Z1, double Z2, double A)
{
    return {Z1, Z2, A, 5};
}

TEST(PadDesign, ResistorsAgainstHandValues)
{
    // Worked with K = 10^(A/20). At 10 dB K = 3.1623, so the 50 ohm Pi has shunts of 50 (K + 1) /
    // (K - 1) = 96.2475 and a series arm of 50 (K^2 - 1) / (2 K) = 71.1512. At 20 dB K = 10, so
    // the 50 to 200 ohm Tee has a shunt of 2 * 100 * 10 / 99 = 20.202 and a port 1 arm of 50 * 101
    // / 99 - 20.202 = 30.808.
    const struct
    {
        int row;
        double Z1, Z2, A;
        std::vector<double> values; // in the order placed
    } cases[] = {
        {ptPi, 50, 50, 10, {96.2475, 71.1512, 96.2475}},
        {ptTee, 50, 50, 10, {25.9747, 35.1364, 25.9747}},
        {ptBridgedTee, 50, 50, 10, {50, 23.1238, 50, 108.1139}},
        {ptTee, 50, 200, 20, {30.808, 20.202, 183.838}},
        {ptPi, 50, 200, 20, {54.396, 495.00, 324.590}},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE("row " + std::to_string(k.row) + " at " + std::to_string(k.A) + " dB");
        const auto c = std::make_unique<TdesignCircuit>(DesignPad(k.row, pad(k.Z1, k.Z2, k.A)));
        const std::vector<double> got = ResistorValues(*c);
        // A wrong count ends the test here, because the loop below indexes k.values by the size of
        // got.
        ASSERT_EQ(got.size(), k.values.size());
        for (std::size_t i = 0; i < got.size(); ++i)
            EXPECT_NEAR(got[i], k.values[i], 1e-3) << "resistor " << i + 1;
    }
}

TEST(PadDesign, LayoutsPortsAndValues)
{
    const auto tee = std::make_unique<TdesignCircuit>(DesignTeePad(pad(50, 75, 6)));
    EXPECT_EQ(tee->comps[2].position, (TPoint{110, 100}));
    EXPECT_EQ(tee->comps[3].ctype, ctGround);
    EXPECT_EQ(tee->numshorts, 5);
    EXPECT_EQ(tee->P1.pos, (TPoint{20, 50}));
    EXPECT_EQ(tee->P2.pos, (TPoint{200, 50}));
    EXPECT_EQ(tee->P2.Zo, 75);

    const auto pi = std::make_unique<TdesignCircuit>(DesignPiPad(pad(50, 75, 6)));
    EXPECT_EQ(pi->numshorts, 6);
    EXPECT_EQ(pi->P1.pos, (TPoint{30, 50}));
    EXPECT_EQ(pi->P2.pos, (TPoint{190, 50}));

    // The impedances differ so that the check of P2.Zo can tell which of them is used.
    const auto bridged = std::make_unique<TdesignCircuit>(DesignBridgedTeePad(pad(75, 50, 6)));
    EXPECT_EQ(bridged->numshorts, 9);
    EXPECT_EQ(bridged->comps[5].position, (TPoint{110, 20}));
    EXPECT_EQ(bridged->P2.Zo, 75); // one impedance: the output edit is not used

    // Resistors take the tolerance; their other values and the grounds are zero.
    const TcomponentRec& r = pi->comps[1];
    EXPECT_EQ(r.value[1].mintol, -5);
    EXPECT_EQ(r.value[1].maxtol, 5);
    for (int k = 2; k <= 5; ++k) {
        EXPECT_EQ(r.value[k].nom, 0);
        EXPECT_TRUE(r.value[k].TolEn && r.value[k].TolPercent);
    }
}

TEST(PadDesign, AttenuationOutOfRange)
{
    // 1e-31 is above zero yet still out of range, and 1000 is refused while 999.9 below is
    // designed.
    for (double A : {0.0, -3.0, 1e-31, 1000.0, 2000.0}) {
        for (int row : {ptTee, ptPi, ptBridgedTee}) {
            try {
                DesignPad(row, pad(50, 50, A));
                // Without this, a design that returned normally would let the test pass unnoticed.
                ADD_FAILURE() << A << " dB designed";
            } catch (const TDesignRefused& e) {
                EXPECT_STREQ(e.what(), "attenuation out of range");
            }
        }
    }
    for (int row : {ptTee, ptPi, ptBridgedTee}) {
        const auto c = std::make_unique<TdesignCircuit>(DesignPad(row, pad(50, 50, 999.9)));
        for (double r : ResistorValues(*c))
            EXPECT_TRUE(std::isfinite(r) && r > 0) << row;
    }
}

TEST(PadDesign, BelowTheMinimumLossIsRefusedNamingIt)
{
    // The ratio is 4 whichever way round: 20 log10(sqrt(4) + sqrt(3)) = 20 log10(3.732) = 11.439
    // dB.
    EXPECT_NEAR(MinimumPadLoss(50, 200), 11.439, 1e-3);
    EXPECT_NEAR(MinimumPadLoss(200, 50), 11.439, 1e-3);
    EXPECT_EQ(MinimumPadLoss(50, 50), 0);
    const std::string below = "pad not realisable: between 50R and 200R the attenuation must be above the "
                              "minimum loss of 11.44dB";
    const struct
    {
        int row;
        double Z1, Z2, A;
        std::string message;
    } cases[] = {
        // The Tee would place -133.38 ohms at port 1.
        {ptTee, 50, 200, 3, below},
        {ptPi, 50, 200, 3, below},
        {ptTee, 50, 200, 11.4, below},
        // So small that K - 1 rounds to 0.
        {ptTee, 50, 50, 1e-17,
         "pad not realisable: between 50R and 50R the attenuation must be above the "
         "minimum loss of 0.00dB"},
        {ptBridgedTee, 50, 75, 1e-17,
         "pad not realisable: between 50R and 50R the attenuation must be above "
         "the minimum loss of 0.00dB"},
        {ptTee, 0, 50, 10, "pad not realisable: the impedances must be above 0R"},
        {ptBridgedTee, 0, 50, 10, "pad not realisable: the impedances must be above 0R"},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE("row " + std::to_string(k.row) + " at " + std::to_string(k.A) + " dB");
        try {
            DesignPad(k.row, pad(k.Z1, k.Z2, k.A));
            ADD_FAILURE() << "designed";
        } catch (const TDesignRefused& e) {
            EXPECT_EQ(e.what(), k.message);
        }
    }
    // Just above the minimum loss every resistor is positive.
    const auto c = std::make_unique<TdesignCircuit>(DesignTeePad(pad(50, 200, 11.45)));
    for (double r : ResistorValues(*c))
        EXPECT_GT(r, 0);
}

TEST(PadDesign, AZeroImpedanceAsADivisorIsAFault)
{
    EXPECT_THROW(DesignPiPad(pad(0, 50, 10)), FloatFault);
    EXPECT_THROW(DesignPiPad(pad(50, 0, 10)), FloatFault);
}

} // namespace
