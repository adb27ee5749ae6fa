// The sweep solver against the plain LU on a copy of the matrix for each
// drive: the same success, flags, faults and solutions to the bit, over random
// circuits (general, chain and band patterns), long sweeps whose pivot order
// changes, ties, extreme magnitudes, and systems solved several at once.
#include "simulation/RunSolver.h"

#include "platform/Faults.h"

#include <cmath>
#include <cstring>
#include <gtest/gtest.h>
#include <memory>
#include <random>
#include <utility>
#include <vector>

namespace {

struct Element
{
    int a;
    int b;
    int kind;
};

// A random circuit-like system: two-terminal elements between nodes (0 is
// ground), some purely reactive, some purely real, some complex, and some
// one-way couplings (a controlled source's entries) that make the matrix
// unsymmetric.
struct RandomCircuit
{
    int n;
    std::vector<Element> elements;
};

constexpr int kOneWay = 4;

RandomCircuit MakeCircuit(std::mt19937_64& rng, int n, int count)
{
    RandomCircuit c{n, {}};
    std::uniform_int_distribution<int> node(0, n);
    std::uniform_int_distribution<int> kind(0, kOneWay);
    for (int e = 0; e < count; ++e)
        c.elements.push_back({node(rng), node(rng), kind(rng)});
    return c;
}

// A ladder numbered along its chain: a shunt element at every node and a
// series one to the next, some doubled, some missing, some one-way.
RandomCircuit MakeChain(std::mt19937_64& rng, int n)
{
    RandomCircuit c{n, {}};
    std::uniform_int_distribution<int> kind(0, kOneWay);
    std::uniform_int_distribution<int> dice(0, 9);
    for (int k = 1; k <= n; ++k) {
        if (dice(rng) > 0)
            c.elements.push_back({k, 0, kind(rng) % kOneWay});
        for (int repeat = dice(rng) == 0 ? 2 : 1; k < n && repeat > 0; --repeat)
            if (dice(rng) > 0)
                c.elements.push_back({k, k + 1, kind(rng)});
    }
    return c;
}

// A ladder bridged from node k to k + 2, numbered along its chain: the
// shunt, series and bridging elements each now and then missing, doubled or
// one-way.
RandomCircuit MakeBand(std::mt19937_64& rng, int n)
{
    RandomCircuit c{n, {}};
    std::uniform_int_distribution<int> kind(0, kOneWay);
    std::uniform_int_distribution<int> dice(0, 9);
    for (int k = 1; k <= n; ++k) {
        if (dice(rng) > 0)
            c.elements.push_back({k, 0, kind(rng) % kOneWay});
        for (int step = 1; step <= 2; ++step)
            for (int repeat = dice(rng) == 0 ? 2 : 1; k + step <= n && repeat > 0; --repeat)
                if (dice(rng) > 1)
                    c.elements.push_back({k, k + step, kind(rng)});
    }
    return c;
}

void AddCouplings(TRunSolver& solver, const RandomCircuit& c)
{
    solver.BeginPattern(c.n);
    for (const Element& e : c.elements)
        solver.AddCoupling(e.a, e.b);
    solver.FinishPattern();
}

Tcomplex Admittance(int kind, std::mt19937_64& rng)
{
    std::uniform_real_distribution<double> v(-3.0, 3.0);
    switch (kind) {
    case 0:
        return {std::exp(v(rng)), 0.0};
    case 1:
        return {0.0, std::exp(v(rng))};
    case 2:
        return {0.0, -std::exp(v(rng))};
    default:
        return {std::exp(v(rng)), v(rng)};
    }
}

// The two-terminal rule, or a one-way entry (a, b) and its diagonal.
void StampElement(TcomplexMatrix& m, const Element& e, const Tcomplex& y)
{
    const int a = e.a;
    const int b = e.b;
    if (e.kind == kOneWay) {
        m[a][b] = CAdd(m[a][b], y);
        m[b][b] = CAdd(m[b][b], y);
        return;
    }
    m[a][a] = CAdd(m[a][a], y);
    m[b][b] = CAdd(m[b][b], y);
    m[a][b] = CSub(m[a][b], y);
    m[b][a] = CSub(m[b][a], y);
}

void Stamp(TcomplexMatrix& m, const RandomCircuit& c, std::mt19937_64& rng)
{
    for (const Element& e : c.elements)
        StampElement(m, e, Admittance(e.kind, rng));
}

TChainMatrix Band(const TcomplexMatrix& m, int n)
{
    TChainMatrix band{};
    for (int i = 1; i <= n; ++i)
        for (int d = 0; d < 3; ++d)
            if (i + d - 1 >= 1 && i + d - 1 <= n)
                band[i][d] = m[i][i + d - 1];
    return band;
}

void ExpectSameBits(const TcomplexVector& x, const TcomplexVector& y, int n)
{
    for (int i = 1; i <= n; ++i) {
        // NOLINTNEXTLINE(bugprone-suspicious-memory-comparison): doubles only, equal bits on purpose
        EXPECT_EQ(std::memcmp(&x[i].re, &y[i].re, sizeof(double)), 0) << "re of " << i;
        // NOLINTNEXTLINE(bugprone-suspicious-memory-comparison): doubles only, equal bits on purpose
        EXPECT_EQ(std::memcmp(&x[i].im, &y[i].im, sizeof(double)), 0) << "im of " << i;
    }
}

bool AllFinite(const TcomplexVector& x, int n)
{
    for (int i = 1; i <= n; ++i)
        if (!std::isfinite(x[i].re) || !std::isfinite(x[i].im))
            return false;
    return true;
}

// One system of a test: its stamped matrix, its band, and one or two drives.
struct System
{
    TcomplexMatrix m{};
    TChainMatrix band{};
    TcomplexVector b1{}, b2{};
    bool twoDrives = true;
};

struct Outcome
{
    bool ok[TRunSolver::MaxSystems] = {};
    TcomplexVector x1[TRunSolver::MaxSystems] = {};
    TcomplexVector x2[TRunSolver::MaxSystems] = {};
    bool fault = false;
    bool mathError = false;
    bool overflow = false;
};

// Each system with the plain LU on a copy of its matrix per drive.
void SolvePlain(const System* systems, int count, int n, Outcome& out)
{
    LUMathError = ComplexOverflow = false;
    auto copy = std::make_unique<TcomplexMatrix>();
    try {
        for (int k = 0; k < count; ++k) {
            out.x1[k] = systems[k].b1;
            out.x2[k] = systems[k].b2;
            *copy = systems[k].m;
            out.ok[k] = LUSolve(*copy, n, out.x1[k]);
            if (systems[k].twoDrives) {
                *copy = systems[k].m;
                LUSolve(*copy, n, out.x2[k]);
            }
        }
    } catch (const FloatFault&) {
        out.fault = true;
    }
    out.mathError = LUMathError;
    out.overflow = ComplexOverflow;
}

// How the systems come to the run solver.
enum class Form
{
    Matrix,
    Band,    // a chain's
    Entries, // the pattern's entries at their slots
};

Form FormFor(const TRunSolver& solver, int point)
{
    if (point % 2 == 0 && solver.IsChain())
        return Form::Band;
    return point % 2 == 0 && solver.TakesEntries() ? Form::Entries : Form::Matrix;
}

// The systems with the run solver, all at once, in the form given.
void SolveRun(TRunSolver& solver, const System* systems, int count, Form form, Outcome& out)
{
    LUMathError = ComplexOverflow = false;
    TRunSystem runs[TRunSolver::MaxSystems];
    TRunSystem* pointers[TRunSolver::MaxSystems] = {};
    std::vector<Tcomplex> entries[TRunSolver::MaxSystems];
    for (int k = 0; k < count; ++k) {
        out.x1[k] = systems[k].b1;
        out.x2[k] = systems[k].b2;
        if (form == Form::Entries) {
            // Slots outside the pattern stay zero, as the run's stamps leave them.
            entries[k].assign(static_cast<std::size_t>(solver.EntryCount()), Tcomplex{});
            for (int i = 1; i <= MaxMatrixNodes; ++i)
                for (int j = 1; j <= MaxMatrixNodes; ++j)
                    if (const int slot = solver.EntrySlot(i, j))
                        entries[k][static_cast<std::size_t>(slot)] = systems[k].m[i][j];
            runs[k].entries = entries[k].data();
        }
        runs[k].m = form == Form::Matrix ? &systems[k].m : nullptr;
        runs[k].band = form == Form::Band ? &systems[k].band : nullptr;
        runs[k].b1 = &out.x1[k];
        runs[k].b2 = systems[k].twoDrives ? &out.x2[k] : nullptr;
        pointers[k] = &runs[k];
    }
    try {
        solver.Solve(pointers, count);
    } catch (const FloatFault&) {
        out.fault = true;
    }
    for (int k = 0; k < count; ++k)
        out.ok[k] = runs[k].ok;
    out.mathError = LUMathError;
    out.overflow = ComplexOverflow;
}

// Returns the number of solutions compared: an overflowed one is left out,
// as a term skipped for its zero factor is not formed as zero times infinity.
int ExpectLikePlain(TRunSolver& solver, const System* systems, int count, int n, Form form)
{
    auto plain = std::make_unique<Outcome>();
    auto run = std::make_unique<Outcome>();
    SolvePlain(systems, count, n, *plain);
    SolveRun(solver, systems, count, form, *run);
    LUMathError = ComplexOverflow = false;
    EXPECT_EQ(run->fault, plain->fault);
    if (run->fault || plain->fault)
        return 0;
    EXPECT_EQ(run->mathError, plain->mathError);
    EXPECT_EQ(run->overflow, plain->overflow);
    int compared = 0;
    for (int k = 0; k < count; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(run->ok[k], plain->ok[k]);
        if (!run->ok[k]) {
            // A failed solve leaves the vectors as they were.
            ExpectSameBits(run->x1[k], systems[k].b1, n);
            continue;
        }
        if (!AllFinite(plain->x1[k], n) || !AllFinite(plain->x2[k], n))
            continue;
        ExpectSameBits(run->x1[k], plain->x1[k], n);
        if (systems[k].twoDrives)
            ExpectSameBits(run->x2[k], plain->x2[k], n);
        ++compared;
    }
    return compared;
}

// A current into a random node for each drive.
void SetDrives(System& s, int n, std::mt19937_64& rng, bool twoDrives)
{
    std::uniform_int_distribution<int> node(1, n);
    s.b1 = s.b2 = TcomplexVector{};
    s.b1[node(rng)] = {0.02, 0.0};
    s.b2[node(rng)] = {1.0 / 75.0, 0.0};
    s.twoDrives = twoDrives;
}

// Points of one circuit at random values, as a sweep's group.
void StampSystems(System* systems, int count, const RandomCircuit& c, std::mt19937_64& rng, bool twoDrives)
{
    for (int k = 0; k < count; ++k) {
        System& s = systems[k];
        s.m = TcomplexMatrix{};
        Stamp(s.m, c, rng);
        s.band = Band(s.m, c.n);
        SetDrives(s, c.n, rng, twoDrives);
    }
}

} // namespace

// A chain, a band or a general circuit of n nodes, by turns.
RandomCircuit MakeAny(std::mt19937_64& rng, int n, int turn, int count)
{
    switch (turn % 3) {
    case 0:
        return MakeChain(rng, n);
    case 1:
        return MakeCircuit(rng, n, count);
    default:
        return MakeBand(rng, n);
    }
}

// Many points of one pattern, as sweeps solve them, general, chain and band
// patterns alike, one system and several at once, from matrices, bands and
// entries: the pivot order changes from point to point.
TEST(RunSolver, RandomSweepsMatchThePlainLuBitForBit)
{
    std::mt19937_64 rng(7);
    auto systems = std::make_unique<System[]>(TRunSolver::MaxSystems);
    TRunSolver solver;
    int compared = 0;
    int chains = 0;
    int bands = 0;
    for (int trial = 0; trial < 120; ++trial) {
        SCOPED_TRACE(trial);
        const int n = 1 + trial % 50;
        const RandomCircuit c = MakeAny(rng, n, trial, n + n / 2 + 1);
        AddCouplings(solver, c);
        chains += solver.IsChain();
        bands += solver.IsBand();
        for (int point = 0; point < 12; ++point) {
            const int count = 1 + point % TRunSolver::MaxSystems;
            StampSystems(systems.get(), count, c, rng, rng() % 3 != 0);
            compared += ExpectLikePlain(solver, systems.get(), count, n, FormFor(solver, point));
        }
    }
    EXPECT_GE(chains, 40);
    EXPECT_GE(bands, 30);
    EXPECT_GT(compared, 2200);
}

// The entries StampElement writes.
std::vector<std::pair<int, int>> StampedEntries(const RandomCircuit& c)
{
    std::vector<std::pair<int, int>> entries;
    for (const Element& e : c.elements) {
        entries.push_back({e.a, e.b});
        entries.push_back({e.b, e.b});
        if (e.kind != kOneWay) {
            entries.push_back({e.a, e.a});
            entries.push_back({e.b, e.a});
        }
    }
    return entries;
}

// One-way couplings leave entries of their pairs of nodes unwritten: the
// pattern narrowed to the entries written, its slots kept, gives the plain
// LU's results, from matrices and entries alike; told nothing it stays.
TEST(RunSolver, NarrowedPatternsMatchThePlainLu)
{
    std::mt19937_64 rng(41);
    auto systems = std::make_unique<System[]>(TRunSolver::MaxSystems);
    TRunSolver solver;
    int compared = 0;
    int narrowed = 0;
    for (int trial = 0; trial < 60; ++trial) {
        SCOPED_TRACE(trial);
        const int n = 3 + trial % 30;
        RandomCircuit c = MakeCircuit(rng, n, 2 * n);
        for (std::size_t e = 0; e < c.elements.size(); e += 2)
            c.elements[e].kind = kOneWay;
        AddCouplings(solver, c);
        const int slots = solver.EntryCount();
        if (!solver.Narrowable())
            continue;
        const std::vector<std::pair<int, int>> entries = StampedEntries(c);
        solver.Narrow(trial % 5 == 4 ? nullptr : &entries);
        narrowed += trial % 5 != 4;
        EXPECT_FALSE(solver.Narrowable());
        EXPECT_EQ(solver.EntryCount(), slots);
        for (int point = 0; point < 8; ++point) {
            const int count = 1 + point % TRunSolver::MaxSystems;
            StampSystems(systems.get(), count, c, rng, rng() % 2 == 0);
            compared += ExpectLikePlain(solver, systems.get(), count, n, FormFor(solver, point));
        }
    }
    EXPECT_GT(narrowed, 30);
    EXPECT_GT(compared, 500);
}

// Sweeps whose pivots mostly repeat from point to point, as along a
// circuit's sweep: the values move a little, and now and then a point
// jumps, and goes back, so that the order the solver follows changes.
TEST(RunSolver, RepeatedPivotOrdersMatchThePlainLu)
{
    std::mt19937_64 rng(43);
    std::uniform_real_distribution<double> nudge(-1e-6, 1e-6);
    auto systems = std::make_unique<System[]>(TRunSolver::MaxSystems);
    TRunSolver solver;
    int compared = 0;
    int replayed = 0;
    for (int trial = 0; trial < 40; ++trial) {
        SCOPED_TRACE(trial);
        const int n = 4 + trial % 30;
        const RandomCircuit c = MakeCircuit(rng, n, 2 * n);
        AddCouplings(solver, c);
        std::vector<Tcomplex> base, jumped;
        for (const Element& e : c.elements) {
            base.push_back(Admittance(e.kind, rng));
            jumped.push_back(Admittance(e.kind, rng));
        }
        for (int point = 0; point < 40;) {
            const int count = 1 + (point / 5) % TRunSolver::MaxSystems;
            const bool twoDrives = trial % 3 == 0;
            for (int k = 0; k < count; ++k, ++point) {
                System& s = systems[k];
                s.m = TcomplexMatrix{};
                const std::vector<Tcomplex>& values = point % 11 == 7 || point % 11 == 8 ? jumped : base;
                for (std::size_t e = 0; e < c.elements.size(); ++e) {
                    const double f = 1 + nudge(rng);
                    StampElement(s.m, c.elements[e], {values[e].re * f, values[e].im * f});
                }
                s.band = Band(s.m, n);
                SetDrives(s, n, rng, twoDrives);
            }
            compared += ExpectLikePlain(solver, systems.get(), count, n, FormFor(solver, point / 4));
        }
        replayed += solver.ReplayedSystems();
    }
    EXPECT_GT(compared, 1000);
    // The pivot orders repeat often enough for the replay to take a good share.
    EXPECT_GT(replayed, 100);
}

// A long sweep of one pattern: points repeat earlier values, and failing
// points (a row without a non-zero element) sit among the others in a group.
TEST(RunSolver, FailingPointsAmongOthersMatchThePlainLu)
{
    std::mt19937_64 rng(23);
    auto systems = std::make_unique<System[]>(TRunSolver::MaxSystems);
    TRunSolver solver;
    int compared = 0;
    for (int trial = 0; trial < 18; ++trial) {
        const int n = 5 + trial * 3;
        const RandomCircuit c = MakeAny(rng, n, trial, 2 * n);
        AddCouplings(solver, c);
        std::vector<std::uint64_t> seeds;
        for (int point = 0; point < 40; point += TRunSolver::MaxSystems) {
            for (int k = 0; k < TRunSolver::MaxSystems; ++k) {
                System& s = systems[k];
                seeds.push_back(k % 2 == 1      ? seeds.back()
                                : seeds.empty() ? rng()
                                                : seeds[rng() % seeds.size()]);
                std::mt19937_64 values(seeds.back());
                s.m = TcomplexMatrix{};
                Stamp(s.m, c, values);
                if ((point + k) % 7 == 3) {
                    // Nothing left on row 1: the point fails before any elimination.
                    for (int col = 0; col <= n; ++col)
                        s.m[1][col] = {0.0, 0.0};
                }
                s.band = Band(s.m, n);
                SetDrives(s, n, rng, true);
            }
            compared += ExpectLikePlain(solver, systems.get(), TRunSolver::MaxSystems, n,
                                        FormFor(solver, point / TRunSolver::MaxSystems));
        }
    }
    EXPECT_GT(compared, 450);
}

// Entries of equal and nearly equal modulus make the pivot and scale searches
// decide ties, and magnitudes far from 1 take them out of the quick
// comparisons' range; pivots, flags and faults still follow the plain LU.
TEST(RunSolver, TiesAndExtremeMagnitudesMatchThePlainLu)
{
    const Tcomplex unit[] = {{3, 4}, {4, 3}, {5, 0}, {0, 5}, {-3, 4}, {4, -3}, {0, -5}, {-5, 0}};
    const double scales[] = {1, 1, 1, 1 + 0x1p-52, 1 - 0x1p-53, 1 + 0x1p-40, 2, 1e-145, 1e145, 1e-160};
    std::mt19937_64 rng(11);
    auto systems = std::make_unique<System[]>(TRunSolver::MaxSystems);
    TRunSolver solver;
    int compared = 0;
    for (int trial = 0; trial < 400; ++trial) {
        SCOPED_TRACE(trial);
        const int n = 2 + trial % 12;
        const bool extreme = trial % 4 == 3;
        const bool allTies = trial % 4 == 1;
        const RandomCircuit c = MakeAny(rng, n, trial, n + n / 2 + 1);
        AddCouplings(solver, c);
        std::uniform_int_distribution<int> pick(0, 7);
        std::uniform_int_distribution<int> scale(0, extreme ? 9 : allTies ? 0 : 6);
        const int count = 1 + trial % TRunSolver::MaxSystems;
        for (int k = 0; k < count; ++k) {
            System& s = systems[k];
            s.m = TcomplexMatrix{};
            for (const Element& e : c.elements) {
                const Tcomplex u = unit[pick(rng)];
                const double f = scales[scale(rng)];
                StampElement(s.m, e, {u.re * f, u.im * f});
            }
            s.band = Band(s.m, n);
            s.b1 = s.b2 = TcomplexVector{};
            s.b1[1] = {0.02, 0.0};
            s.b1[n] = s.b2[n] = {0.0, 0.02};
            s.twoDrives = trial % 3 == 0;
        }
        compared += ExpectLikePlain(solver, systems.get(), count, n, FormFor(solver, trial / 3));
    }
    EXPECT_GT(compared, 300);
}

// Lossless and purely resistive networks driven by real currents: every
// entry has a zero part, and the solutions' zero parts keep the signs the
// plain LU gives them.
TEST(RunSolver, ZerosOfReactiveAndResistiveNetworksKeepTheirSigns)
{
    std::mt19937_64 rng(17);
    auto systems = std::make_unique<System[]>(TRunSolver::MaxSystems);
    TRunSolver solver;
    int compared = 0;
    int zeros = 0;
    for (int trial = 0; trial < 60; ++trial) {
        const int n = 1 + trial % 20;
        RandomCircuit c = MakeAny(rng, n, trial, 2 * n);
        const bool resistive = trial % 4 == 0;
        for (Element& e : c.elements)
            e.kind = resistive ? 0 : 1 + e.kind % 2; // a resistor, or a capacitor or an inductor
        AddCouplings(solver, c);
        const int count = 1 + trial % TRunSolver::MaxSystems;
        StampSystems(systems.get(), count, c, rng, true);
        compared += ExpectLikePlain(solver, systems.get(), count, n, FormFor(solver, trial / 3));
        auto plain = std::make_unique<Outcome>();
        SolvePlain(systems.get(), 1, n, *plain);
        for (int i = 1; i <= n; ++i)
            zeros += plain->x1[0][i].re == 0.0 || plain->x1[0][i].im == 0.0;
    }
    EXPECT_GT(compared, 100);
    EXPECT_GT(zeros, 100);
}

// A chain whose column j has no non-zero entry at positions j and j + 1: the
// plain search then takes the last row, off the chain, and the general path
// solves that system; the others of its group stay on the chain.
TEST(RunSolver, ColumnWithoutAPivotBesideTheDiagonalLeavesTheChain)
{
    const int n = 6;
    RandomCircuit c{n, {}};
    for (int k = 1; k < n; ++k)
        c.elements.push_back({k, k + 1, 3});
    for (int k = 1; k <= n; ++k)
        c.elements.push_back({k, 0, 3});
    TRunSolver solver;
    AddCouplings(solver, c);
    ASSERT_TRUE(solver.IsChain());
    std::mt19937_64 rng(5);
    auto systems = std::make_unique<System[]>(3);
    for (int k = 0; k < 3; ++k) {
        System& s = systems[k];
        Stamp(s.m, c, rng);
        SetDrives(s, n, rng, true);
    }
    // Column 3 empty at rows 3 and 4, but rows 3 and 4 not empty.
    for (System* s : {&systems[0], &systems[2]})
        s->m[3][3] = s->m[4][3] = s->m[2][3] = {0.0, 0.0};
    for (int k = 0; k < 3; ++k)
        systems[k].band = Band(systems[k].m, n);
    EXPECT_EQ(ExpectLikePlain(solver, systems.get(), 3, n, Form::Band), 3);
    EXPECT_EQ(ExpectLikePlain(solver, systems.get(), 1, n, Form::Matrix), 1);
}

// The same for a band: column 3 has no non-zero entry at positions 3 to 5,
// and the last row lies outside that window.
TEST(RunSolver, ColumnWithoutAPivotInTheWindowLeavesTheBand)
{
    const int n = 9;
    RandomCircuit c{n, {}};
    for (int k = 1; k <= n; ++k) {
        c.elements.push_back({k, 0, 3});
        if (k + 1 <= n)
            c.elements.push_back({k, k + 1, 3});
        if (k + 2 <= n)
            c.elements.push_back({k, k + 2, 3});
    }
    TRunSolver solver;
    AddCouplings(solver, c);
    ASSERT_TRUE(solver.IsBand());
    std::mt19937_64 rng(9);
    auto systems = std::make_unique<System[]>(3);
    for (int k = 0; k < 3; ++k) {
        System& s = systems[k];
        Stamp(s.m, c, rng);
        SetDrives(s, n, rng, true);
    }
    for (System* s : {&systems[0], &systems[2]})
        for (int row = 1; row <= 5; ++row)
            s->m[row][3] = {0.0, 0.0};
    EXPECT_EQ(ExpectLikePlain(solver, systems.get(), 3, n, Form::Entries), 3);
    EXPECT_EQ(ExpectLikePlain(solver, systems.get(), 1, n, Form::Matrix), 1);
}

// A singular system without a zero row: the pivot becomes TINY and both
// solvers produce the same huge values.
TEST(RunSolver, SingularColumnTakesTinyPivotLikeThePlainLu)
{
    RandomCircuit c{2, {{1, 2, 3}}};
    TRunSolver solver;
    AddCouplings(solver, c);
    auto s = std::make_unique<System>();
    s->m[1][1] = {1, 1};
    s->m[1][2] = {-1, -1};
    s->m[2][1] = {-1, -1};
    s->m[2][2] = {1, 1};
    s->band = Band(s->m, 2);
    s->b1[1] = {1, 0};
    s->twoDrives = false;
    for (bool band : {true, false}) {
        auto out = std::make_unique<Outcome>();
        SolveRun(solver, s.get(), 1, band ? Form::Band : Form::Matrix, *out);
        auto plain = std::make_unique<Outcome>();
        SolvePlain(s.get(), 1, 2, *plain);
        ASSERT_TRUE(out->ok[0]);
        ExpectSameBits(out->x1[0], plain->x1[0], 2);
        EXPECT_GT(CAbs(out->x1[0][2]), 1e20);
    }
    LUMathError = ComplexOverflow = false;
}

TEST(RunSolver, ClearMatrixClearsWhatTheStampsWrote)
{
    TRunSolver solver;
    RandomCircuit wide{6, {{1, 6, 0}, {2, 3, 1}}};
    AddCouplings(solver, wide);
    auto m = std::make_unique<TcomplexMatrix>();
    for (auto& row : *m)
        row.fill({7.0, 7.0}); // an earlier run's leftovers
    solver.ClearMatrix(*m);
    for (int i = 0; i <= 6; ++i)
        for (int j = 0; j <= 6; ++j)
            EXPECT_EQ((*m)[i][j].re, 0.0) << i << " " << j;
    // Later clears go by the pattern and row and column 0.
    (*m)[1][6] = (*m)[6][6] = (*m)[0][2] = (*m)[3][0] = {1.0, 1.0};
    solver.ClearMatrix(*m);
    for (const auto& [i, j] : {std::pair{1, 6}, {6, 6}, {0, 2}, {3, 0}})
        EXPECT_EQ((*m)[i][j].im, 0.0) << i << " " << j;
}

// Above 63 nodes, beyond the netlist's limit, the plain LU on a copy.
TEST(RunSolver, LargeMatricesTakeThePlainLu)
{
    std::mt19937_64 rng(3);
    const int n = 80;
    const RandomCircuit c = MakeCircuit(rng, n, 3 * n);
    TRunSolver solver;
    AddCouplings(solver, c);
    EXPECT_FALSE(solver.IsChain());
    auto systems = std::make_unique<System[]>(2);
    for (int k = 0; k < 2; ++k) {
        Stamp(systems[k].m, c, rng);
        SetDrives(systems[k], n, rng, true);
    }
    EXPECT_EQ(ExpectLikePlain(solver, systems.get(), 2, n, Form::Matrix), 2);
}
