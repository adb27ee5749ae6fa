// The chain stamps against StampCircuit: the same band entries to the bit,
// and the same faults naming the same part.
#include "simulation/ChainStamps.h"

#include "platform/Faults.h"
#include "simulation/Stamps.h"
#include "tests/support/CircuitBuilder.h"

#include <cmath>
#include <cstring>
#include <gtest/gtest.h>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

// A random ladder on n nodes of every kind the chain stamps take: shunt and
// series parts, some doubled, some with a pin on ground twice or on one node.
std::unique_ptr<TestCircuit> RandomLadder(std::mt19937_64& rng, int n)
{
    auto c = std::make_unique<TestCircuit>(n);
    std::uniform_real_distribution<double> e(-3.0, 3.0);
    std::uniform_int_distribution<int> dice(0, 11);
    const auto value = [&](double scale) { return scale * std::pow(10.0, e(rng)); };
    const auto part = [&](int a, int b) {
        const int kind = dice(rng) % 4;
        if (kind == 3) {
            TcomponentRec& line = c->add(ctTxLine, {a, b});
            line.value[1].nom = 50 * (1 + dice(rng));
            line.value[2].nom = 2e8;
            line.value[3].nom = value(0.01);
            return;
        }
        const int ctypes[] = {ctResistor, ctCapacitor, ctInductor};
        TcomponentRec& p = c->add(ctypes[kind], {a, b});
        p.value[1].nom = kind == 0 ? value(50) : kind == 1 ? value(1e-12) : value(1e-8);
        if (kind > 0 && dice(rng) < 4) {
            // The physical model, Q mode 1, 2 or 3.
            p.value[2].nom = 20 + dice(rng);
            p.value[3].nom = 1e8;
            p.value[4].nom = 3e9;
            p.value[5].nom = 1 + dice(rng) % 3;
            p.value[5].TolEn = true;
        }
    };
    for (int k = 1; k <= n; ++k) {
        part(k, 0);
        if (k < n)
            part(dice(rng) % 2 ? k : k + 1, dice(rng) % 2 ? k + 1 : k);
        if (dice(rng) == 0)
            part(k, k);
        if (dice(rng) == 0)
            part(0, 0);
        if (dice(rng) == 0 && k < n)
            part(k + 1, k);
    }
    c->port(1, 1, 50);
    c->port(2, n, 75);
    EvaluateCircuitTolerances(c->data(), TolModeNominal, TolModeNominal);
    return c;
}

void ExpectSameBand(const TChainMatrix& band, const TcomplexMatrix& m, int n)
{
    for (int i = 1; i <= n; ++i) {
        for (int d = 0; d < 3; ++d) {
            const int col = i + d - 1;
            const Tcomplex want = col >= 1 && col <= n ? m[i][col] : Tcomplex{};
            // NOLINTNEXTLINE(bugprone-suspicious-memory-comparison): doubles only, equal bits on purpose
            EXPECT_EQ(std::memcmp(&band[i][d], &want, sizeof want), 0) << "entry " << i << ", " << col;
        }
    }
}

// What StampCircuit throws at f, or empty.
std::string CircuitFault(const TDrawData& dd, int n, double f)
{
    auto m = std::make_unique<TcomplexMatrix>();
    ClearSimMatrix(*m, n);
    try {
        StampCircuit(*m, dd, f);
    } catch (const FloatFault& e) {
        return e.what();
    }
    return {};
}

std::string ChainFault(TChainStamps& stamps, double f)
{
    auto band = std::make_unique<TChainMatrix>();
    try {
        stamps.Stamp(*band, f);
    } catch (const FloatFault& e) {
        return e.what();
    }
    return {};
}

} // namespace

TEST(ChainStamps, BandIsStampCircuitsToTheBit)
{
    std::mt19937_64 rng(29);
    auto m = std::make_unique<TcomplexMatrix>();
    auto band = std::make_unique<TChainMatrix>();
    TChainStamps stamps;
    for (int trial = 0; trial < 40; ++trial) {
        SCOPED_TRACE(trial);
        const int n = 1 + trial % 25;
        auto c = RandomLadder(rng, n);
        // Now and then an admittance too large to rule a fault out, though no
        // sum overflows: the point is stamped addition by addition.
        if (trial % 4 == 3)
            c->add(ctResistor, {1 + trial % n, 0}).value[1].actual = 1e-301;
        ASSERT_TRUE(stamps.Build(c->data(), n));
        for (double f : {1e3, 7.5e6, 1e8, 2.4e9, 4e10}) {
            ClearSimMatrix(*m, n);
            StampCircuit(*m, c->data(), f);
            // The band holds leftovers of an earlier point.
            stamps.Stamp(*band, 3 * f);
            stamps.Stamp(*band, f);
            ExpectSameBand(*band, *m, n);
        }
    }
}

TEST(ChainStamps, OtherKindsAndPartsOffTheChainAreRefused)
{
    TChainStamps stamps;
    TestCircuit vccs(3);
    vccs.add(ctResistor, {1, 2}).value[1].actual = 50;
    vccs.add(ctVCCS, {1, 0, 2, 0});
    EXPECT_FALSE(stamps.Build(vccs.data(), 3));
    TestCircuit skip(3);
    skip.add(ctResistor, {1, 3}).value[1].actual = 50;
    EXPECT_FALSE(stamps.Build(skip.data(), 3));
    TestCircuit fine(3);
    fine.add(ctResistor, {3, 2}).value[1].actual = 50;
    fine.add(ctGround, {0});
    EXPECT_TRUE(stamps.Build(fine.data(), 3));
}

// An entry that stops being finite faults with the part's name, as StampCircuit
// does: in the band, in a ground entry only (many shunt parts whose sum at
// ground overflows), not a number, at a port, and a part on one node twice.
TEST(ChainStamps, FaultsAreStampCircuitsWithTheSamePart)
{
    struct Case
    {
        const char* name;
        void (*build)(TestCircuit& c);
        const char* fault;
    };
    const Case cases[] = {
        {"huge capacitor",
         [](TestCircuit& c) {
             c.add(ctResistor, {1, 2}).value[1].actual = 50;
             c.add(ctCapacitor, {2, 0}).value[1].actual = 1e300;
         },
         "Floating point overflow\nin C2"},
        {"ground sum",
         [](TestCircuit& c) {
             c.add(ctResistor, {1, 2}).value[1].actual = 50;
             for (int k = 0; k < 6; ++k)
                 c.add(ctCapacitor, {1 + k % 2, 0}).value[1].actual = 4e307 / 6.283185307179586e9;
         },
         "Floating point overflow\nin C6"},
        {"not a number",
         [](TestCircuit& c) {
             TcomponentRec& l = c.add(ctInductor, {1, 2});
             l.value[1].actual = 1e-8;
             l.value[2].nom = 0; // Q of 0: an infinite loss resistance
             l.value[3].nom = 1e8;
             l.value[4].nom = 1e9;
             l.value[5].nom = 3;
             l.value[5].TolEn = true;
         },
         "Invalid floating point operation\nin L1"},
        {"port",
         [](TestCircuit& c) {
             c.add(ctResistor, {1, 2}).value[1].actual = 50;
             c.port(1, 1, 1e-320);
         },
         "Floating point overflow\nin Port 1"},
        {"one node twice",
         [](TestCircuit& c) {
             c.add(ctResistor, {1, 2}).value[1].actual = 50;
             c.add(ctInductor, {2, 2}).value[1].actual = 1e-320;
         },
         "Floating point overflow\nin L2"},
    };
    TChainStamps stamps;
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        TestCircuit c(2);
        c.port(1, 1);
        c.port(2, 2);
        k.build(c);
        ASSERT_TRUE(stamps.Build(c.data(), 2));
        EXPECT_EQ(CircuitFault(c.data(), 2, 1e9), k.fault);
        EXPECT_EQ(ChainFault(stamps, 1e9), k.fault);
    }
}

namespace {

// Every entry (r, c) at its own slot, row and column 0 included.
std::vector<int> DenseSlots(int n)
{
    std::vector<int> slots(static_cast<std::size_t>((n + 1) * (n + 1)));
    for (std::size_t k = 0; k < slots.size(); ++k)
        slots[k] = static_cast<int>(k) + 1;
    return slots;
}

} // namespace

// With slots the entries may lie anywhere, transistors among the parts: the
// entries off row and column 0 are StampCircuit's to the bit, for each pin
// of a transistor on ground in turn.
TEST(ChainStamps, SlotsWithTransistorsAreStampCircuitsToTheBit)
{
    std::mt19937_64 rng(31);
    std::uniform_real_distribution<double> e(-1.0, 1.0);
    auto m = std::make_unique<TcomplexMatrix>();
    TChainStamps stamps;
    for (int trial = 0; trial < 24; ++trial) {
        SCOPED_TRACE(trial);
        const int n = 6 + trial % 5;
        auto c = RandomLadder(rng, n);
        std::uniform_int_distribution<int> node(1, n);
        for (int q = 0; q < 3; ++q) {
            // Collector, base, emitter and the internal node; one of the
            // first three on ground now and then.
            int pins[4] = {node(rng), node(rng), node(rng), node(rng)};
            if ((trial + q) % 4 < 3)
                pins[(trial + q) % 4] = 0;
            TcomponentRec& t = c->add(ctBipolar, {pins[0], pins[1], pins[2], pins[3], pins[3]});
            const auto v = [&](double scale) { return scale * std::pow(10.0, e(rng)); };
            SetBipolarValues(t, BipolarModel{v(100), v(20), v(50), v(5e4), v(1e-11), v(1e-12), v(1e-10),
                                             v(1e-9), v(1e8), v(1e-9)});
        }
        const std::vector<int> slots = DenseSlots(n);
        ASSERT_TRUE(stamps.Build(c->data(), n, slots.data()));
        std::vector<Tcomplex> entries(slots.size() + 1);
        for (double f : {1e3, 7.5e6, 2.4e9}) {
            ClearSimMatrix(*m, n);
            StampCircuit(*m, c->data(), f);
            std::fill(entries.begin(), entries.end(), Tcomplex{});
            ASSERT_TRUE(stamps.StampEntries(entries.data(), f));
            for (int r = 1; r <= n; ++r)
                for (int col = 1; col <= n; ++col)
                    // NOLINTNEXTLINE(bugprone-suspicious-memory-comparison): equal bits on purpose
                    EXPECT_EQ(std::memcmp(&entries[static_cast<std::size_t>(slots[r * (n + 1) + col])],
                                          &(*m)[r][col], sizeof(Tcomplex)),
                              0)
                        << "entry " << r << ", " << col;
        }
    }
}

// A transistor whose gain's quotient faults: the quick stamps leave the
// point to the checked ones, which fault naming it, as StampCircuit does.
TEST(ChainStamps, TransistorFaultIsLeftToTheCheckedStamps)
{
    TestCircuit c(3);
    c.add(ctResistor, {1, 2}).value[1].actual = 50;
    SetBipolarValues(c.add(ctBipolar, {2, 1, 0, 3, 3}),
                     BipolarModel{100, 20, 50, 5e4, 1e-11, 1e-12, 0, 0, 1e-300, 0});
    c.port(1, 1);
    c.port(2, 2);
    TChainStamps stamps;
    const std::vector<int> slots = DenseSlots(3);
    ASSERT_TRUE(stamps.Build(c.data(), 3, slots.data()));
    std::vector<Tcomplex> entries(slots.size() + 1);
    EXPECT_FALSE(stamps.StampEntries(entries.data(), 1e9));
    EXPECT_EQ(CircuitFault(c.data(), 3, 1e9), "Floating point overflow\nin Q2");
}
