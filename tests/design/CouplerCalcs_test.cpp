// The coupler and splitter formulas against hand values.
#include "design/CouplerCalcs.h"

#include "platform/Faults.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(CouplerCalcs, CoupledMicrostripDefaults)
{
    const TCoupledLines m = CoupledMicrostrip(2.763e-3, 1.213e-3, 0.01e-3, 1e-3, 2.55);
    EXPECT_NEAR(m.Z0e, 55.07, 0.005);
    EXPECT_NEAR(m.Z0o, 45.21, 0.005);
    // The coupling follows from (55.07 - 45.21) / (55.07 + 45.21) = 0.0983, and the line impedance
    // from sqrt(55.07 x 45.21) = 49.90.
    EXPECT_NEAR(ModeCoupling(m), -20.14, 0.005);
    EXPECT_NEAR(ModeLineImpedance(m), 49.90, 0.005);
}

TEST(CouplerCalcs, CoupledStriplineDefaults)
{
    const TCoupledLines m = CoupledStripline(2.763, 1.231, 0.01, 1, 2.55);
    EXPECT_NEAR(ModeCoupling(m), -53.38, 0.005);
    EXPECT_NEAR(ModeLineImpedance(m), 18.15, 0.005);
    // A strip as thick as the ground spacing leaves the model.
    EXPECT_THROW(CoupledStripline(2.763, 1.231, 1, 1, 2.55), FloatFault);
}

TEST(CouplerCalcs, CouplingUsesTwentyOver2303)
{
    // 20 / 2.303 = 8.68432 stands in for the exact 20 / ln 10 = 8.68589, so a ratio of 0.1 gives
    // -19.996 dB and not -20.
    EXPECT_NEAR(ModeCoupling({55, 45}), 8.6843247937 * std::log(0.1), 1e-12);
    EXPECT_NEAR(ModeCoupling({55, 45}), -19.996, 0.0005);
    // Equal mode impedances mean no coupling at all, and the logarithm of zero faults.
    EXPECT_THROW(ModeCoupling({50, 50}), FloatFault);
}

TEST(CouplerCalcs, TransformerQuarterWaveAndLumped)
{
    EXPECT_NEAR(TransformerCoupling(1, 10), -20, 1e-9);
    EXPECT_NEAR(QuarterWaveCoupling(1e9, 0.5e-12, 50), -16.078, 0.0005);
    // This limit is in pF while LumpedCoupler takes farads, hence the e-12 in the next call.
    EXPECT_NEAR(LumpedCouplerMaxC1(1e9, 50), 0.57296, 0.000005);
    const TLumpedCoupler c = LumpedCoupler(1e9, 0.57296e-12, 50);
    EXPECT_NEAR(c.coupling, -14.895, 0.0005);
    EXPECT_NEAR(c.L1, 7.9577e-9, 0.0001e-9);
    EXPECT_NEAR(c.C2, 3.1831e-12, 0.0001e-12);
}

TEST(CouplerCalcs, Splitters)
{
    const TWilkinson w = LumpedWilkinson(50, 900e6);
    EXPECT_NEAR(w.L, 12.504e-9, 0.001e-9);
    EXPECT_NEAR(w.C1, 2.5009e-12, 0.0001e-12);
    // The tolerance is far below a capacitor's size, so this demands twice C1 to almost full
    // double precision.
    EXPECT_NEAR(w.C2, 2 * w.C1, 1e-24);
    EXPECT_EQ(w.R, 100);
    EXPECT_NEAR(ResistiveSplitter(50), 16.667, 0.0005);
    EXPECT_THROW(LumpedWilkinson(50, 0), FloatFault);
}

} // namespace
