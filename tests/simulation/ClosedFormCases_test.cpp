// Circuits whose responses are worked out by hand: a series RLC at and off
// resonance through whole runs with tolerances, shunt stubs, and coupled
// windings with the model off.
#include "simulation/SimulationRun.h"

#include "platform/MessageBox.h"
#include "simulation/Stamps.h"
#include "tests/support/CircuitBuilder.h"
#include "tests/support/ProgramState.h"
#include "tests/support/RecordingSink.h"
#include "tests/support/TestFiles.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

namespace {

class RunFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ResetSimulationProgramState();
        circuit::Reset(TheSchema);
    }

    void TearDown() override { ResetSimulationProgramState(); }

    bool Run()
    {
        ScriptedMessageBoxes boxes({});
        const bool swept = run->Execute(sink, sheet);
        run->FinishRun(sink);
        return swept;
    }

    std::vector<std::string> FileLines()
    {
        QTemporaryDir dir;
        sink.resultFile = dir.filePath("run.s2p").toStdString();
        TheSchema.plotformat = pfResultFile;
        EXPECT_TRUE(Run());
        return CrlfLines(ReadAll(sink.resultFile));
    }

    std::unique_ptr<TSimulationRun> run = std::make_unique<TSimulationRun>();
    RecordingSink sink;
    NullSheet sheet;
};

class SeriesRlcRun : public RunFixture
{
protected:
    // L = 1 uH and C = 100 pF resonate at 1 / (2 pi 1e-8 s) = 15.915494309 MHz,
    // where each has a reactance of 100 ohms. R is 20 ohms +-50 %.
    static constexpr double F0 = 15915494.309189534;

    void SetUp() override
    {
        RunFixture::SetUp();
        TtolValue r = circuit::Val(20);
        r.TolEn = true;
        r.TolPercent = true;
        r.mintol = -50;
        r.maxtol = 50;
        circuit::Port1(TheSchema, 100, 100);
        circuit::Series(TheSchema, ctResistor, 100, 100, r);
        circuit::Series(TheSchema, ctInductor, 140, 100, circuit::Val(1e-6));
        circuit::Series(TheSchema, ctCapacitor, 180, 100, circuit::Val(100e-12));
        circuit::Port2(TheSchema, 220, 100);
        TheSchema.Xax = TXaxisRec{F0, 2 * F0, 1, false, fmLinear};
    }
};

TEST_F(SeriesRlcRun, ResonanceLeavesOnlyTheToleratedResistance)
{
    // Linear |S21| on trace 1, linear |S11| on trace 2: at resonance Z = R,
    // S21 = 100 / (100 + R), S11 = R / (100 + R).
    TheSchema.Y1ax = TYaxisRec{0, 1, mwS21, ttLinear};
    TheSchema.Y2ax = TYaxisRec{0, 1, mwS11, ttLinear};
    struct Case
    {
        int mode;
        double r;
    };
    for (const Case c : {Case{TolModeLower, 10}, Case{TolModeNominal, 20}, Case{TolModeUpper, 30}}) {
        ToleranceMode = c.mode;
        ASSERT_TRUE(Run());
        ASSERT_EQ(sink.points.size(), 2u);
        EXPECT_NEAR(sink.points[0].f, F0, 1e-6);
        EXPECT_NEAR(sink.points[0].y1, 100 / (100 + c.r), 1e-9) << "mode " << c.mode;
        EXPECT_NEAR(sink.points[0].y2, c.r / (100 + c.r), 1e-9) << "mode " << c.mode;
    }
}

TEST_F(SeriesRlcRun, FileLinesOffResonanceFollowTheToleranceMode)
{
    // At 2 f0 the reactance is 200 - 50 = 150 ohms. Lower mode, R = 10:
    // S11 = (10 + j150) / (110 + j150): |S11| = sqrt(22600 / 34600) = 0.80820,
    // angle atan(15) - atan(150 / 110) = 86.186 - 53.746 = 32.440 degrees;
    // S21 = 100 / (110 + j150): 100 / 186.011 = 0.53760 at -53.746 degrees.
    // Upper mode, R = 30: |S11| = sqrt(23400 / 39400) = 0.77065 at
    // 78.690 - 49.086 = 29.604 degrees; S21 = 100 / 198.494 = 0.50379 at -49.086.
    ToleranceMode = TolModeLower;
    std::vector<std::string> lines = FileLines();
    ASSERT_EQ(lines.size(), 4u);
    // At resonance: S11 = 10 / 110, S21 = 100 / 110.
    EXPECT_EQ(lines[2].substr(0, 16), "15.915494 0.091 ");
    EXPECT_EQ(lines[3], "31.830989 0.808 32.440 0.538 -53.746 0.538 -53.746 0.808 32.440 ");

    ToleranceMode = TolModeUpper;
    lines = FileLines();
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[2].substr(0, 16), "15.915494 0.231 ");
    EXPECT_EQ(lines[3], "31.830989 0.771 29.604 0.504 -49.086 0.504 -49.086 0.771 29.604 ");
}

const Cx J(0, 1);

// A 50 ohm line of 75 mm at 3e8 m/s (a quarter wave at 1 GHz) from node 1 to
// node 2, both ports on node 1; node 2 grounded (short stub) or left open.
TwoPortS shuntStub(bool shorted, double f)
{
    TestCircuit c(shorted ? 1 : 2);
    TcomponentRec& tl = c.add(ctTxLine, {1, shorted ? 0 : 2});
    tl.value[1].nom = 50;
    tl.value[2].nom = 3e8;
    tl.value[3].nom = 0.075;
    c.port(1, 1);
    c.port(2, 1);
    return c.solve(f);
}

TEST(ClosedForms, ShuntStubs)
{
    // A shunt admittance Y across 50 ohm ports: S11 = -50Y / (2 + 50Y), S21 = 2 / (2 + 50Y).
    // At 500 MHz (an eighth wave) the short stub is Y = -j/50, so S11 = j / (2 - j)
    // = -0.2 + 0.4j and S21 = 2 / (2 - j) = 0.8 + 0.4j; the open stub is Y = +j/50:
    // S11 = -0.2 - 0.4j, S21 = 0.8 - 0.4j.
    struct Case
    {
        bool shorted;
        double f;
        Cx s11, s21;
    };
    const Case cases[] = {
        {true, 5e8, Cx(-0.2, 0.4), Cx(0.8, 0.4)},
        {false, 5e8, Cx(-0.2, -0.4), Cx(0.8, -0.4)},
        // A quarter wave: the short stub looks open and passes everything.
        {true, 1e9, Cx(0, 0), Cx(1, 0)},
        // A quarter wave open stub shorts the line: total reflection.
        {false, 1e9, Cx(-1, 0), Cx(0, 0)},
    };
    for (const Case& k : cases) {
        const TwoPortS s = shuntStub(k.shorted, k.f);
        const std::string what = std::string(k.shorted ? "short" : "open") + " at " + std::to_string(k.f);
        EXPECT_LT(std::abs(s.s11 - k.s11), 1e-9) << what << " S11 " << s.s11;
        EXPECT_LT(std::abs(s.s21 - k.s21), 1e-9) << what << " S21 " << s.s21;
        EXPECT_LT(std::abs(s.s22 - k.s11), 1e-9) << what << " S22 " << s.s22;
        EXPECT_LT(std::abs(s.s12 - k.s21), 1e-9) << what << " S12 " << s.s12;
    }
}

TEST(ClosedForms, MutualInductanceWithTheModelOff)
{
    // With the model off the mutual inductance takes N2/N1 as the impedance
    // ratio: N2/N1 = 9 is a 1:3 voltage step. 50 ohms on the secondary look
    // like 50/9 ohms at the primary: S11 = (50/9 - 50) / (50/9 + 50) = -0.8;
    // the primary sees 1 V * (50/9) / (500/9) = 0.1 V, the secondary 0.3 V,
    // S21 = 2 * 0.3 = 0.6 (0.64 + 0.36 = 1: lossless). k and L1 play no part.
    // Reversing the secondary (pin 3 grounded, pin 4 to port 2) turns S21 over.
    // The 1e9 S link between the windings leaves errors near 1e-8.
    for (bool reversed : {false, true}) {
        for (double k : {0.0, 0.3}) {
            TestCircuit c(2);
            TcomponentRec& m = c.add(ctMutual, {1, 0, reversed ? 0 : 2, reversed ? 2 : 0});
            m.value[1].nom = 9;
            m.value[1].mintol = 1;
            m.value[1].TolEn = false;
            m.value[2].nom = 1e-6;
            m.value[3].nom = k;
            c.port(1, 1);
            c.port(2, 2);
            const TwoPortS s = c.solve(1e7);
            const double sign = reversed ? -1 : 1;
            const std::string what =
                std::string(reversed ? "reversed" : "straight") + " k " + std::to_string(k);
            EXPECT_LT(std::abs(s.s11 - Cx(-0.8, 0)), 1e-6) << what << " S11 " << s.s11;
            EXPECT_LT(std::abs(s.s21 - Cx(0.6 * sign, 0)), 1e-6) << what << " S21 " << s.s21;
            EXPECT_LT(std::abs(s.s12 - Cx(0.6 * sign, 0)), 1e-6) << what << " S12 " << s.s12;
            // From the secondary: 50 ohms on the primary look like 450 ohms.
            EXPECT_LT(std::abs(s.s22 - Cx(0.8, 0)), 1e-6) << what << " S22 " << s.s22;
        }
    }
}

} // namespace

namespace {

// Fully coupled windings (k = 1, the transformer template's coupling) with the
// model on: an ideal N1:N2 transformer with L1 across the primary. With port 2
// (50 ohms) on the secondary the primary sees 50 r in parallel with jwL1, r
// being (N1/N2)^2 for the transformer and N1/N2 for the mutual inductance.
TEST(ClosedForms, FullyCoupledWindingsWithTheModelOn)
{
    const double f = 1e7, w = 2 * 3.141592653589793 * f;
    for (int kind : {ctTransformer, ctMutual}) {
        for (double n2 : {1.0, 1.7, 2.0, 3.0, 10.0, 0.3}) {
            for (double l1 : {1e-6, 3.3e-7}) {
                TestCircuit c(2);
                TcomponentRec& t = c.add(kind, {1, 0, 2, 0});
                t.value[1].nom = n2;
                t.value[1].mintol = 1;
                t.value[1].TolEn = true;
                t.value[2].nom = l1;
                t.value[3].nom = 1;
                c.port(1, 1);
                c.port(2, 2);
                const double r = kind == ctTransformer ? 1 / (n2 * n2) : 1 / n2;
                const Cx zl = 50 * r, zm = J * w * l1;
                const Cx zin = zl * zm / (zl + zm);
                const Cx s11 = c.solve(f).s11;
                // The 1e9 S link of the ideal windings leaves errors near 1e-6.
                EXPECT_LT(std::abs(s11 - ReflectionOf(zin)), 1e-5)
                    << "kind " << kind << " N2 " << n2 << " L1 " << l1 << " S11 " << s11;
            }
        }
    }
}

} // namespace

namespace {

// The bipolar template's values (Lb = Le = 0.5 nH) at frequencies where the
// lead inductances matter, against nodal analysis of the hybrid-pi circuit:
// base branch Rbb + jwLb into the inner node e, emitter branch
// jwLe + (Re || Cbe) from e to ground, Ro || Ccb from the collector to e, and
// a collector current beta(f) ib into e, beta(f) = beta e^(-jw tau) / (1 + jf/Fbeta).
TEST(ClosedForms, BipolarWithLeadInductances)
{
    const double beta = 100, re = 16, rbb = 10, ro = 5000, cbe = 1e-12, ccb = 5e-13, tau = 1e-11, lb = 5e-10,
                 fbeta = 3e7, le = 5e-10;
    for (double f : {1e8, 1e9, 3e9}) {
        TestCircuit c(3);
        // collector, base, emitter, inner node
        SetBipolarValues(c.add(ctBipolar, {2, 1, 0, 3, 3}),
                         {beta, re, rbb, ro, cbe, ccb, tau, lb, fbeta, le});
        c.port(1, 1);
        c.port(2, 2);

        const double w = 2 * 3.141592653589793 * f;
        const Cx b = beta * std::exp(-J * (w * tau)) / (1.0 + J * f / fbeta);
        const Cx yb = 1.0 / (rbb + J * w * lb);
        const Cx yc = 1 / ro + J * w * ccb;
        const Cx ye = 1.0 / (J * w * le + 1.0 / (1 / re + J * w * cbe));
        // KCL at e: yb (vb - ve) (1 + beta) + yc (vc - ve) = ye ve.
        const Cx den = (1.0 + b) * yb + yc + ye;
        const Cx dvb = (1.0 + b) * yb / den, dvc = yc / den; // ve per unit vb, vc
        // Base current yb (vb - ve); collector current b yb (vb - ve) + yc (vc - ve).
        const TwoPortS want = SFromY(yb * (1.0 - dvb), -yb * dvc, b * yb * (1.0 - dvb) - yc * dvb,
                                     -b * yb * dvc + yc * (1.0 - dvc));
        const TwoPortS got = c.solve(f);
        EXPECT_LT(RelErr(got.s11, want.s11), 1e-9) << f;
        EXPECT_LT(RelErr(got.s21, want.s21), 1e-9) << f;
        EXPECT_LT(RelErr(got.s12, want.s12), 1e-9) << f;
        EXPECT_LT(RelErr(got.s22, want.s22), 1e-9) << f;
    }
}

} // namespace

namespace {

// A line of 50 ohms +-5 ohms (absolute) and 75 mm +-2 % between the ports, on
// a Smith chart of S11 at 1 GHz. The impedance follows the first tolerance
// mode, the length the second. With z = Zo / 50 and theta = 2 pi l f / v:
// S11 = j (z - 1/z) sin(theta) / (2 cos(theta) + j (z + 1/z) sin(theta)).
// Zo 45, l 76.5 mm: theta = 91.8 degrees, z - 1/z = -0.21111, z + 1/z = 2.01111,
// S11 = -j0.211007 / (-0.062822 + j2.010119) = -0.104870 + j0.003277.
// Zo 55, l 73.5 mm: theta = 88.2 degrees, S11 = 0.094930 + j0.002970.
TEST_F(RunFixture, LineImpedanceAndLengthFollowTheirOwnToleranceModes)
{
    TtolValue zo = circuit::Val(50);
    zo.TolEn = true;
    zo.mintol = -5;
    zo.maxtol = 5;
    TtolValue len = circuit::Val(0.075);
    len.TolEn = true;
    len.TolPercent = true;
    len.mintol = -2;
    len.maxtol = 2;
    circuit::Port1(TheSchema, 100, 100);
    circuit::Series(TheSchema, ctTxLine, 100, 100, zo, circuit::Val(3e8), len);
    TheSchema.drawdat.comps[1].value[3].TolEn = true; // placing clears the flags of values 2 to 5
    circuit::Port2(TheSchema, 140, 100);
    TheSchema.plotformat = pfSmithImpedance;
    TheSchema.polarmeaswhat = mwS11;
    TheSchema.Xax = TXaxisRec{1e9, 2e9, 1, false, fmLinear};
    struct Case
    {
        int mode, secondMode;
        Cx s11;
    };
    for (const Case c : {Case{TolModeLower, TolModeUpper, Cx(-0.10486994632764392, 0.003277462707093946)},
                         Case{TolModeUpper, TolModeLower, Cx(0.09492971740635225, 0.002969787520448321)}}) {
        ToleranceMode = c.mode;
        SecondToleranceMode = c.secondMode;
        ASSERT_TRUE(Run());
        ASSERT_EQ(sink.points.size(), 2u);
        EXPECT_NEAR(sink.points[0].y1, c.s11.real(), 1e-9) << c.mode;
        EXPECT_NEAR(sink.points[0].y2, c.s11.imag(), 1e-9) << c.mode;
    }
}

} // namespace

// A series line between ports of z01 and z02 ohms, against its ABCD matrix. At whole
// numbers of half waves the nodal entries grow as 1 / sin and must not swamp the ports.
TEST(ClosedForms, SeriesLineAtAndNearWholeNumbersOfHalfWaves)
{
    struct Case
    {
        double z, len, f, z01, z02;
    };
    const Case cases[] = {
        {70.71, 0.075, 2e9, 50, 100}, // the quarter-wave example at twice its frequency
        {70.71, 0.075, 4e9, 50, 100}, // a whole wave
        {70.71, 0.075, 6e9, 50, 100}, // three half waves
        {100, 0.15, 1e9, 50, 50},     // half a wave
        {100, 0.15, 1e9 * (1 + 1e-9), 50, 50},
        {100, 0.15, 2e9 * (1 - 1e-12), 50, 50},
        {70.71, 0.075, 1e9, 50, 100}, // a quarter wave matches
        {70.71, 0.075, 1.3e9, 50, 100},
        {50, 0, 1e9, 50, 100},     // length 0: a plain connection
        {50, 1e-20, 1e9, 50, 100}, // the dialog's stand-in for length 0
    };
    for (const Case& k : cases) {
        TestCircuit c(2);
        TcomponentRec& tl = c.add(ctTxLine, {1, 2});
        tl.value[1].nom = k.z;
        tl.value[2].nom = 3e8;
        tl.value[3].nom = k.len;
        c.port(1, 1, k.z01);
        c.port(2, 2, k.z02);
        const TwoPortS s = c.solve(k.f);
        const double t = 2 * std::numbers::pi * k.len * k.f / 3e8;
        const Cx a = std::cos(t), b = J * k.z * std::sin(t), cc = J * std::sin(t) / k.z, d = std::cos(t);
        const Cx den = a * k.z02 + b + cc * k.z01 * k.z02 + d * k.z01;
        const Cx s11 = (a * k.z02 + b - cc * k.z01 * k.z02 - d * k.z01) / den;
        const Cx s22 = (-a * k.z02 + b - cc * k.z01 * k.z02 + d * k.z01) / den;
        const Cx s21 = 2 * std::sqrt(k.z01 * k.z02) / den;
        const std::string what =
            std::to_string(k.z) + " ohm, " + std::to_string(k.len) + " m at " + std::to_string(k.f);
        EXPECT_LT(std::abs(s.s11 - s11), 1e-6) << what << " S11 " << s.s11 << " want " << s11;
        EXPECT_LT(std::abs(s.s21 - s21), 1e-6) << what << " S21 " << s.s21 << " want " << s21;
        EXPECT_LT(std::abs(s.s22 - s22), 1e-6) << what << " S22 " << s.s22 << " want " << s22;
        EXPECT_LT(std::abs(s.s12 - s21), 1e-6) << what << " S12 " << s.s12;
    }
}
