// Every stamp through a full solve of a small circuit, against closed forms.
#include "simulation/Stamps.h"
#include "tests/support/CircuitBuilder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <numbers>
#include <vector>

namespace {

constexpr double Pi = std::numbers::pi;
const Cx J(0, 1);

void expectS(const TwoPortS& got, const TwoPortS& want, double tol, const std::string& what)
{
    EXPECT_LT(RelErr(got.s11, want.s11), tol) << what << " S11 " << got.s11 << " vs " << want.s11;
    EXPECT_LT(RelErr(got.s21, want.s21), tol) << what << " S21 " << got.s21 << " vs " << want.s21;
    EXPECT_LT(RelErr(got.s12, want.s12), tol) << what << " S12 " << got.s12 << " vs " << want.s12;
    EXPECT_LT(RelErr(got.s22, want.s22), tol) << what << " S22 " << got.s22 << " vs " << want.s22;
}

const double Freqs[] = {1e6, 1.234e8, 3e9};

Cx elementZ(int kind, double v, double f)
{
    const double w = 2 * Pi * f;
    switch (kind) {
    case ctResistor:
        return v;
    case ctInductor:
        return J * w * v;
    default:
        return 1.0 / (J * w * v);
    }
}

TEST(Stamps, SeriesAndShuntLumpedElements)
{
    struct Case
    {
        int kind;
        double value;
    };
    const Case cases[] = {{ctResistor, 50}, {ctResistor, 4.7e3}, {ctCapacitor, 10e-12}, {ctInductor, 33e-9}};
    for (const Case& c : cases) {
        for (double f : Freqs) {
            const Cx z = elementZ(c.kind, c.value, f);
            const std::string what = "kind " + std::to_string(c.kind) + " at " + std::to_string(f);

            TestCircuit series(2);
            series.add(c.kind, {1, 2}).value[1].nom = c.value;
            series.port(1, 1);
            series.port(2, 2);
            expectS(series.solve(f), SFromABCD(1, z, 0, 1), 1e-9, "series " + what);

            TestCircuit shunt(1);
            shunt.add(c.kind, {1, 0}).value[1].nom = c.value;
            shunt.port(1, 1);
            shunt.port(2, 1);
            expectS(shunt.solve(f), SFromABCD(1, 0, 1.0 / z, 1), 1e-9, "shunt " + what);
        }
    }
}

TEST(Stamps, ToleranceModeReachesTheSolve)
{
    TestCircuit c(2);
    TtolValue& r = c.add(ctResistor, {1, 2}).value[1];
    r.nom = 100;
    r.mintol = -5;
    r.maxtol = 5;
    r.TolEn = true;
    r.TolPercent = true;
    c.port(1, 1);
    c.port(2, 2);
    EvaluateCircuitTolerances(c.data(), TolModeLower, TolModeNominal);
    EXPECT_DOUBLE_EQ(r.actual, 95);
    EvaluateCircuitTolerances(c.data(), TolModeUpper, TolModeNominal);
    EXPECT_DOUBLE_EQ(r.actual, 105);
}

TEST(Stamps, CapacitorPhysicalModel)
{
    const double C = 10e-12, Q = 200, F = 1e8, SRF = 1e9, f = 3e8;
    const double w = 2 * Pi * f;
    const double ls = 1 / std::pow(2 * Pi * SRF, 2) / C;
    struct Case
    {
        int mode;
        double qAtF;
    };
    // Q falls as F/f in mode 1, as sqrt(F/f) in mode 2, stays in mode 3; other modes act as 3.
    const Case cases[] = {{1, Q * F / f}, {2, Q * std::sqrt(F / f)}, {3, Q}, {7, Q}};
    for (const Case& k : cases) {
        TestCircuit c(1);
        TcomponentRec& cap = c.add(ctCapacitor, {1, 0});
        cap.value[1].nom = C;
        cap.value[2].nom = Q;
        cap.value[3].nom = F;
        cap.value[4].nom = SRF;
        cap.value[5].nom = k.mode;
        cap.value[5].TolEn = true;
        c.port(1, 1);
        const double rp = k.qAtF / (w * C);
        const Cx z = J * w * ls + 1.0 / (1.0 / rp + J * w * C);
        EXPECT_LT(RelErr(c.solve(f).s11, ReflectionOf(z)), 1e-9) << "mode " << k.mode;
    }
}

TEST(Stamps, InductorPhysicalModel)
{
    const double L = 10e-9, Q = 50, F = 1e8, SRF = 1e9, f = 4e8;
    const double w = 2 * Pi * f;
    const double cp = 1 / std::pow(2 * Pi * SRF, 2) / L;
    struct Case
    {
        int mode;
        double r;
    };
    // Mode 1 keeps the series resistance at its value at F; mode 2 lets Q grow as sqrt(f/F).
    const Case cases[] = {
        {1, 2 * Pi * F * L / Q}, {2, w * L / (Q * std::sqrt(f / F))}, {3, w * L / Q}, {0, w * L / Q}};
    for (const Case& k : cases) {
        TestCircuit c(1);
        TcomponentRec& ind = c.add(ctInductor, {1, 0});
        ind.value[1].nom = L;
        ind.value[2].nom = Q;
        ind.value[3].nom = F;
        ind.value[4].nom = SRF;
        ind.value[5].nom = k.mode;
        ind.value[5].TolEn = true;
        c.port(1, 1);
        const Cx y = 1.0 / (k.r + J * w * L) + J * w * cp;
        EXPECT_LT(RelErr(c.solve(f).s11, ReflectionOf(1.0 / y)), 1e-9) << "mode " << k.mode;
    }
}

TEST(Stamps, QuarterWaveLines)
{
    const double len = 0.075, v = 3e8, f0 = v / (4 * len); // 1 GHz
    for (double zo : {50.0, 100.0}) {
        for (double f : {f0, 0.37 * f0, 1.6 * f0}) {
            TestCircuit c(2);
            TcomponentRec& tl = c.add(ctTxLine, {1, 2});
            tl.value[1].nom = zo;
            tl.value[2].nom = v;
            tl.value[3].nom = len;
            c.port(1, 1);
            c.port(2, 2);
            const double th = 2 * Pi * f * len / v;
            const TwoPortS want =
                SFromABCD(std::cos(th), J * zo * std::sin(th), J * std::sin(th) / zo, std::cos(th));
            expectS(c.solve(f), want, 1e-9, "Zo " + std::to_string(zo) + " f " + std::to_string(f));
        }
    }
    // 100 ohm quarter wave turns the 50 ohm load into 200 ohms.
    TestCircuit c(2);
    TcomponentRec& tl = c.add(ctTxLine, {1, 2});
    tl.value[1].nom = 100;
    tl.value[2].nom = v;
    tl.value[3].nom = len;
    c.port(1, 1);
    c.port(2, 2);
    EXPECT_LT(std::abs(c.solve(f0).s11 - Cx(0.6, 0)), 1e-9);
}

TwoPortS solveWindings(int kind, bool model, double n1, double n2, double l1, double k, double zo2, double f)
{
    TestCircuit c(2);
    TcomponentRec& t = c.add(kind, {1, 0, 2, 0});
    t.value[1].nom = n2;
    t.value[1].mintol = n1;
    t.value[1].TolEn = model;
    t.value[2].nom = l1;
    t.value[3].nom = k;
    c.port(1, 1);
    c.port(2, 2, zo2);
    return c.solve(f);
}

// Zin at the primary with the secondary (pin 3) open or shorted to ground.
Cx primaryZin(int kind, double l1, double k, bool shorted, double f)
{
    TestCircuit c(shorted ? 1 : 2);
    TcomponentRec& t = c.add(kind, {1, 0, shorted ? 0 : 2, 0});
    t.value[1].nom = 1;
    t.value[1].mintol = 1;
    t.value[1].TolEn = true;
    t.value[2].nom = l1;
    t.value[3].nom = k;
    c.port(1, 1);
    const Cx s = c.solve(f).s11;
    return 50.0 * (1.0 + s) / (1.0 - s);
}

TEST(Stamps, IdealTransformerOneToTwoInto200Ohms)
{
    // Model off: windings joined through a 1e-9 ohm reactance; the large
    // link conductance costs some digits in the solve.
    for (double f : {1e6, 1e8}) {
        expectS(solveWindings(ctTransformer, false, 1, 2, 0, 0, 200, f), TwoPortS{0, 1, 1, 0}, 1e-6,
                "transformer");
        // The mutual inductance takes N2/N1 as the inductance ratio: 4 is 1:2 in turns.
        expectS(solveWindings(ctMutual, false, 1, 4, 0, 0, 200, f), TwoPortS{0, 1, 1, 0}, 1e-6, "mutual");
    }
    // 1:1 into 50 ohms looks like 50 ohms.
    EXPECT_LT(std::abs(solveWindings(ctTransformer, false, 1, 1, 0, 0, 50, 1e7).s11), 1e-6);
}

TEST(Stamps, CoupledInductors)
{
    const double l1 = 100e-9, k = 0.5;
    for (double f : {2e7, 1e8}) {
        const double w = 2 * Pi * f;
        // Transformer: L2 = L1 (N2/N1)^2; mutual inductance: L2 = L1 N2/N1.
        for (int kind : {ctTransformer, ctMutual}) {
            const double l2 = kind == ctTransformer ? 4 * l1 : 2 * l1;
            const double m = k * std::sqrt(l1 * l2);
            const TwoPortS want = SFromZ(J * w * l1, J * w * m, J * w * m, J * w * l2);
            expectS(solveWindings(kind, true, 1, 2, l1, k, 50, f), want, 1e-9,
                    "kind " + std::to_string(kind));
        }
    }
}

TEST(Stamps, CoupledInductorsOpenAndShortedSecondary)
{
    const double l1 = 1e-6, f = 1e7, w = 2 * Pi * f;
    for (int kind : {ctTransformer, ctMutual}) {
        for (double k : {0.5, 0.99, 1.0}) {
            const std::string what = "kind " + std::to_string(kind) + " k " + std::to_string(k);
            // k = 1 takes the ideal windings: their 1e9 S link costs digits in the solve.
            const double tol = k < 1 ? 1e-9 : 1e-5;
            const Cx open = primaryZin(kind, l1, k, false, f);
            EXPECT_LT(RelErr(open, J * w * l1), tol) << what << " open " << open;
            const Cx shorted = primaryZin(kind, l1, k, true, f);
            EXPECT_LT(std::abs(shorted - J * w * l1 * (1 - k * k)), tol * w * l1)
                << what << " short " << shorted;
        }
    }
}

TEST(Stamps, OpampFollower)
{
    const double rin = 1e6, rout = 0.1, a = 1e6;
    TestCircuit c(2);
    TcomponentRec& op = c.add(ctOpamp, {1, 2, 2});
    op.value[1].nom = rin;
    op.value[2].nom = rout;
    op.value[3].nom = a;
    c.port(1, 1);
    c.port(2, 2);
    const TwoPortS got = c.solve(1e6);
    // Input resistance between the inputs, a source a(v+ - v-) behind rout at the output.
    const TwoPortS want = SFromY(1 / rin, -1 / rin, -1 / rin - a / rout, 1 / rin + (1 + a) / rout);
    expectS(got, want, 1e-9, "follower");
    // Near the ideal follower: open input, gain 1 (S21 = 2 from an open input), zero output impedance.
    expectS(got, TwoPortS{1, 2, 0, -1}, 1e-5, "ideal follower");
}

TEST(Stamps, ControlledSourcesInto50Ohms)
{
    struct Case
    {
        int kind;
        double value;
        TwoPortS want;
        double tol;
        const char* why;
    };
    // Input 1-2, output 3-4 with pins 2 and 4 grounded; port 2 loads the output.
    const Case cases[] = {
        // Open input (1 V), output held at A v(1): the 1e7 S output link against 0.02 S leaves 2e-9.
        {ctVCVS, 2, {1, 4, 0, -1}, 1e-8, "1e7 S link"},
        // Output current g v(1) into 50 ohms; the 1e-9 S leak against 0.02 S leaves 5e-8.
        {ctVCCS, 0.01, {1, -1, 0, 1}, 2e-7, "1e-9 S leak"},
        // Shorted input carries 0.02 A; v(3) = r times it through the 1e7 S links.
        {ctCCVS, 25, {-1, 1, 0, -1}, 1e-8, "1e7 S links"},
        // Shorted input, beta times 0.02 A into 50 ohms; the 1e-9 S leak leaves 5e-8.
        {ctCCCS, 0.5, {-1, -1, 0, 1}, 2e-7, "1e-9 S leak"},
    };
    for (const Case& k : cases) {
        TestCircuit c(2);
        c.add(k.kind, {1, 0, 2, 0}).value[1].nom = k.value;
        c.port(1, 1);
        c.port(2, 2);
        expectS(c.solve(1e7), k.want, k.tol, std::string("kind ") + std::to_string(k.kind) + ", " + k.why);
    }
}

TEST(Stamps, BipolarTransistorAgainstHybridPi)
{
    const double beta = 100, re = 16, rbb = 10, ro = 5000, cbe = 1e-12, ccb = 0.5e-12, tau = 1e-11,
                 fbeta = 3e7;
    for (double f : {1e5, 1e6}) {
        TestCircuit c(3);
        // collector, base, emitter, internal node; no lead inductances
        SetBipolarValues(c.add(ctBipolar, {2, 1, 0, 3, 3}), {beta, re, rbb, ro, cbe, ccb, tau, 0, fbeta, 0});
        c.port(1, 1);
        c.port(2, 2);

        // Base current ib through Rbb into the internal node e; collector current
        // beta(f) ib plus (1/Ro + jwCcb)(vc - ve); emitter branch Re || Cbe to ground.
        const double w = 2 * Pi * f;
        const Cx b = beta * std::exp(-J * (w * tau)) / (1.0 + J * f / fbeta);
        const Cx gb = 1 / rbb, yc = 1 / ro + J * w * ccb, ye = 1 / re + J * w * cbe;
        const Cx den = (1.0 + b) * gb + yc + ye; // KCL at e: ib + ic = ye ve
        const Cx dvb = (1.0 + b) * gb / den, dvc = yc / den;
        const TwoPortS want = SFromY(gb * (1.0 - dvb), -gb * dvc, b * gb * (1.0 - dvb) - yc * dvb,
                                     -b * gb * dvc + yc * (1.0 - dvc));
        expectS(c.solve(f), want, 1e-9, "f " + std::to_string(f));
    }
}

TEST(Stamps, MatrixEntriesOfTheEdgeCases)
{
    auto m = std::make_unique<TcomplexMatrix>();
    auto stamped = [&](TestCircuit& c, double f) -> TcomplexMatrix& {
        ClearSimMatrix(*m, c.nodeCount());
        EvaluateCircuitTolerances(c.data(), TolModeNominal, TolModeNominal);
        StampCircuit(*m, c.data(), f);
        return *m;
    };
    {
        // 50 ohms from a node to ground: 0.02 S on that diagonal only; C = 0 adds nothing.
        TestCircuit c(2);
        c.add(ctResistor, {1, 0}).value[1].nom = 50;
        c.add(ctCapacitor, {1, 2}).value[1].nom = 0;
        TcomplexMatrix& a = stamped(c, 1e6);
        EXPECT_DOUBLE_EQ(a[1][1].re, 0.02);
        EXPECT_EQ(a[1][2].re, 0);
        EXPECT_EQ(a[2][2].re, 0);
        EXPECT_EQ(a[1][1].im, 0);
    }
    {
        // A zero-length line takes the guarded 1e25.
        TestCircuit c(2);
        TcomponentRec& tl = c.add(ctTxLine, {1, 2});
        tl.value[1].nom = 50;
        tl.value[2].nom = 3e8;
        TcomplexMatrix& a = stamped(c, 1e6);
        EXPECT_DOUBLE_EQ(a[1][1].im, -1e25 / 50);
        EXPECT_DOUBLE_EQ(a[1][2].im, 1e25 / 50);
    }
    {
        // A port of 0 ohms loads its node with 1e18 S; an unconnected port adds nothing.
        TestCircuit c(2);
        c.port(1, 1, 0);
        c.data().P2.node = TPoint{2, 7};
        c.data().P2.Zo = 50;
        TcomplexMatrix& a = stamped(c, 1e6);
        EXPECT_EQ(a[1][1].re, 1e18);
        EXPECT_EQ(a[2][2].re, 0);
    }
    {
        // Op-amp: rows 1 and 2 carry only the input resistance; the output row references both inputs.
        TestCircuit c(3);
        TcomponentRec& op = c.add(ctOpamp, {1, 2, 3});
        op.value[1].nom = 1e3;
        op.value[2].nom = 10;
        op.value[3].nom = 100;
        TcomplexMatrix& a = stamped(c, 1e6);
        EXPECT_DOUBLE_EQ(a[1][1].re, 1e-3);
        EXPECT_DOUBLE_EQ(a[1][2].re, -1e-3);
        EXPECT_EQ(a[1][3].re, 0);
        EXPECT_EQ(a[2][3].re, 0);
        EXPECT_DOUBLE_EQ(a[3][3].re, 0.1);
        EXPECT_DOUBLE_EQ(a[3][2].re, 10);
        EXPECT_DOUBLE_EQ(a[3][1].re, -10);
    }
    {
        // A VCVS with both output pins grounded touches nothing that is solved.
        TestCircuit c(2);
        c.add(ctVCVS, {1, 2, 0, 0}).value[1].nom = 3;
        TcomplexMatrix& a = stamped(c, 1e6);
        for (int r = 1; r <= 2; ++r)
            for (int col = 1; col <= 2; ++col)
                EXPECT_EQ(a[r][col].re, 0) << r << "," << col;
    }
}

} // namespace

namespace {

// One circuit with every kind of part: the entries through slots (here a
// full matrix's own places) against StampCircuit's sums.
std::unique_ptr<TestCircuit> EveryKind()
{
    auto t = std::make_unique<TestCircuit>(6);
    using circuit::Tol;
    t->add(ctResistor, {1, 2}).value[1] = circuit::Val(33);
    t->add(ctCapacitor, {2, 0}).value[1] = circuit::Val(2e-12);
    TcomponentRec& c = t->add(ctCapacitor, {2, 3});
    c.value[1] = circuit::Val(5e-12);
    c.value[2].nom = 80;
    c.value[3].nom = 1e8;
    c.value[4].nom = 3e9;
    c.value[5] = Tol(3, 0, 0, true, false);
    t->add(ctInductor, {3, 4}).value[1] = circuit::Val(8e-9);
    TcomponentRec& line = t->add(ctTxLine, {4, 5});
    line.value[1] = circuit::Val(50);
    line.value[2] = circuit::Val(2e8);
    line.value[3] = circuit::Val(0.03);
    TcomponentRec& op = t->add(ctOpamp, {1, 6, 5});
    op.value[1].nom = 1e6;
    op.value[2].nom = 75;
    op.value[3].nom = 1e3;
    TcomponentRec& m = t->add(ctMutual, {3, 0, 6, 0});
    m.value[1] = Tol(2, 1, 0, true, false);
    m.value[2].nom = 1e-7;
    m.value[3].nom = 0.7;
    TcomponentRec& q = t->add(ctBipolar, {5, 4, 0, 6, 6});
    SetBipolarValues(q, {80, 20, 40, 3e4, 8e-12, 1e-12, 1e-11, 1e-9, 2e8, 5e-10});
    t->add(ctVCCS, {1, 0, 2, 6}).value[1].nom = 0.05;
    t->add(ctCCVS, {4, 6, 1, 0}).value[1].nom = 12;
    t->port(1, 1);
    t->port(2, 5);
    EvaluateCircuitTolerances(t->data(), TolModeNominal, TolModeNominal);
    return t;
}

// Each entry of rows and columns 0..n at its own slot.
std::vector<int> OwnSlots(int n)
{
    std::vector<int> slots(static_cast<std::size_t>((n + 1) * (n + 1)));
    for (int k = 0; k < static_cast<int>(slots.size()); ++k)
        slots[k] = k;
    return slots;
}

} // namespace

TEST(Stamps, EntriesThroughSlotsAreStampCircuitsSums)
{
    auto t = EveryKind();
    const int n = t->nodeCount();
    const std::vector<int> slots = OwnSlots(n);
    auto m = std::make_unique<TcomplexMatrix>();
    for (double f : {1e6, 7.7e8, 2.5e9}) {
        ClearSimMatrix(*m, n);
        StampCircuit(*m, t->data(), f);
        std::vector<Tcomplex> entries(slots.size());
        ASSERT_TRUE(StampCircuitEntries(entries.data(), static_cast<int>(entries.size()), slots.data(), n,
                                        t->data(), f));
        for (int r = 0; r <= n; ++r)
            for (int c = 0; c <= n; ++c)
                // NOLINTNEXTLINE(bugprone-suspicious-memory-comparison): doubles only, equal bits on purpose
                EXPECT_EQ(std::memcmp(&entries[r * (n + 1) + c], &(*m)[r][c], sizeof(Tcomplex)), 0)
                    << r << ", " << c << " at " << f;
    }
}

// A sum that stops being finite, in the solved part or in row or column 0,
// leaves the point to StampCircuit, which faults there; a large finite one
// does not.
TEST(Stamps, EntriesRefuseASumThatStopsBeingFinite)
{
    auto t = EveryKind();
    const int n = t->nodeCount();
    const std::vector<int> slots = OwnSlots(n);
    const auto stamps = [&] {
        std::vector<Tcomplex> entries(slots.size());
        return StampCircuitEntries(entries.data(), static_cast<int>(entries.size()), slots.data(), n,
                                   t->data(), 1e8);
    };
    t->data().comps[1].value[1].actual = 1e-301; // 1e301 S
    EXPECT_TRUE(stamps());
    t->data().comps[1].value[1].actual = 0; // an infinite conductance
    EXPECT_FALSE(stamps());
    // 1e308 S twice into node 2's own entry and into the ground entries.
    t->data().comps[1].value[1].actual = 1e-308;
    EXPECT_TRUE(stamps());
    t->add(ctResistor, {2, 0}).value[1] = circuit::Val(1e-308);
    t->add(ctResistor, {2, 0}).value[1] = circuit::Val(1e-308);
    EXPECT_FALSE(stamps());
}
