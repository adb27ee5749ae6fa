#include "simulation/RunSolver.h"

#include "platform/Faults.h"

#include <cmath>
#include <cstring>
#include <gtest/gtest.h>
#include <memory>
#include <random>
#include <vector>

namespace {

struct Element
{
    int a;
    int b;
};

// A random circuit-like system: two-terminal elements between nodes (0 is
// ground), some purely reactive, some purely real, some complex.
struct RandomCircuit
{
    int n;
    std::vector<Element> elements;
    std::vector<int> kinds;
};

RandomCircuit MakeCircuit(std::mt19937_64& rng, int n, int count, bool banded)
{
    RandomCircuit c{n, {}, {}};
    std::uniform_int_distribution<int> node(0, n);
    std::uniform_int_distribution<int> kind(0, 3);
    for (int e = 0; e < count; ++e) {
        int a = node(rng);
        int b = node(rng);
        if (banded) {
            a = 1 + e % n;
            b = (e % 3 == 0) ? 0 : std::min(n, a + 1 + e % 2);
        }
        c.elements.push_back({a, b});
        c.kinds.push_back(kind(rng));
    }
    return c;
}

void Stamp(TcomplexMatrix& m, const RandomCircuit& c, std::mt19937_64& rng)
{
    std::uniform_real_distribution<double> v(-3.0, 3.0);
    for (size_t e = 0; e < c.elements.size(); ++e) {
        Tcomplex y{0.0, 0.0};
        switch (c.kinds[e]) {
        case 0:
            y = {std::exp(v(rng)), 0.0};
            break;
        case 1:
            y = {0.0, std::exp(v(rng))};
            break;
        case 2:
            y = {0.0, -std::exp(v(rng))};
            break;
        default:
            y = {std::exp(v(rng)), v(rng)};
            break;
        }
        const int a = c.elements[e].a;
        const int b = c.elements[e].b;
        m[a][a] = CAdd(m[a][a], y);
        m[b][b] = CAdd(m[b][b], y);
        m[a][b] = CSub(m[a][b], y);
        m[b][a] = CSub(m[b][a], y);
    }
}

void ExpectSameBits(const TcomplexVector& x, const TcomplexVector& y, int n)
{
    for (int i = 1; i <= n; ++i) {
        EXPECT_EQ(std::memcmp(&x[i].re, &y[i].re, sizeof(double)), 0) << "re of " << i;
        EXPECT_EQ(std::memcmp(&x[i].im, &y[i].im, sizeof(double)), 0) << "im of " << i;
    }
}

struct Fixture
{
    TcomplexMatrix m{};
    TcomplexMatrix plain{};
    TRunSolver solver;
};

} // namespace

// Several points of one pattern in a row, as a sweep solves them: the
// structured solve and the plain LU on copies agree bit for bit for both
// port drives, and a reused matrix is cleared well enough.
TEST(RunSolver, MatchesPlainLuBitForBitOverASweep)
{
    std::mt19937_64 rng(7);
    auto f = std::make_unique<Fixture>();
    int checked = 0;
    for (int trial = 0; trial < 60; ++trial) {
        const int n = 1 + trial % 50;
        const RandomCircuit c = MakeCircuit(rng, n, n + n / 2 + 1, trial % 2 == 0);
        f->solver.BeginPattern(n);
        for (const Element& e : c.elements)
            f->solver.AddCoupling(e.a, e.b);
        f->solver.FinishPattern();
        std::uniform_int_distribution<int> node(1, n);
        for (int point = 0; point < 4; ++point) {
            f->solver.ClearMatrix(f->m);
            std::mt19937_64 values(rng());
            std::mt19937_64 same = values;
            Stamp(f->m, c, values);
            // The plain path starts from an all-zero matrix every time.
            f->plain = TcomplexMatrix{};
            Stamp(f->plain, c, same);
            const int p1 = node(rng);
            const int p2 = node(rng);
            TcomplexVector b1{}, b2{}, r1{}, r2{};
            b1[p1] = r1[p1] = {0.02, 0.0};
            b2[p2] = r2[p2] = {1.0 / 75.0, 0.0};

            LUMathError = false;
            TcomplexMatrix copy = f->plain;
            const bool plainOk = LUSolve(copy, n, r1);
            copy = f->plain;
            LUSolve(copy, n, r2);
            const bool plainFlag = LUMathError;

            LUMathError = false;
            const bool ok = f->solver.Decompose(f->m);
            EXPECT_EQ(ok, plainOk);
            EXPECT_EQ(LUMathError, plainFlag);
            if (ok) {
                f->solver.BackSubstitute(f->m, b1);
                f->solver.BackSubstitute(f->m, b2);
                ExpectSameBits(b1, r1, n);
                ExpectSameBits(b2, r2, n);
                ++checked;
            }
        }
    }
    EXPECT_GT(checked, 100);
}

// A long sweep of one pattern: points repeat earlier pivot orders, change
// them at any column, and a failed point sits in between. Every point
// agrees with the plain LU bit for bit.
TEST(RunSolver, ReusedPivotOrdersMatchPlainLuBitForBit)
{
    std::mt19937_64 rng(23);
    auto f = std::make_unique<Fixture>();
    int checked = 0;
    for (int trial = 0; trial < 12; ++trial) {
        const int n = 5 + trial * 5;
        const RandomCircuit c = MakeCircuit(rng, n, 2 * n, trial % 2 == 0);
        f->solver.BeginPattern(n);
        for (const Element& e : c.elements)
            f->solver.AddCoupling(e.a, e.b);
        f->solver.FinishPattern();
        std::vector<std::uint64_t> seeds;
        for (int point = 0; point < 40; ++point) {
            // Some points repeat the previous point's values, some an earlier one's.
            if (point % 3 == 1)
                seeds.push_back(seeds.back());
            else if (point % 3 == 2)
                seeds.push_back(seeds[rng() % seeds.size()]);
            else
                seeds.push_back(rng());
            const bool failing = point == 17;
            f->solver.ClearMatrix(f->m);
            f->plain = TcomplexMatrix{};
            std::mt19937_64 values(seeds.back());
            std::mt19937_64 same = values;
            Stamp(f->m, c, values);
            Stamp(f->plain, c, same);
            if (failing) {
                // No element left on row 1: the point fails before any elimination.
                for (int k = 0; k <= n; ++k)
                    f->m[1][k] = f->plain[1][k] = {0.0, 0.0};
            }
            TcomplexVector b1{}, b2{}, r1{}, r2{};
            b1[1] = r1[1] = {0.02, 0.0};
            b2[n] = r2[n] = {1.0 / 75.0, 0.0};
            LUMathError = false;
            TcomplexMatrix copy = f->plain;
            const bool plainOk = LUSolve(copy, n, r1);
            copy = f->plain;
            LUSolve(copy, n, r2);
            LUMathError = false;
            const bool ok = f->solver.Decompose(f->m);
            ASSERT_EQ(ok, plainOk) << "trial " << trial << " point " << point;
            if (!ok)
                continue;
            f->solver.BackSubstitute(f->m, b1, b2);
            ExpectSameBits(b1, r1, n);
            ExpectSameBits(b2, r2, n);
            ++checked;
        }
    }
    LUMathError = false;
    EXPECT_GT(checked, 300);
}

TEST(RunSolver, ZeroRowFailsAndLeavesTheMatrixAlone)
{
    auto f = std::make_unique<Fixture>();
    f->solver.BeginPattern(3);
    f->solver.AddCoupling(1, 2);
    f->solver.AddCoupling(3, 3);
    f->solver.FinishPattern();
    f->solver.ClearMatrix(f->m);
    f->m[1][1] = {1, 0};
    f->m[1][2] = {-1, 0};
    f->m[2][1] = {-1, 0};
    f->m[2][2] = {2, 0};
    // Row 3 stays zero: a node no admittance reaches.
    const TcomplexMatrix before = f->m;
    LUMathError = false;
    EXPECT_FALSE(f->solver.Decompose(f->m));
    EXPECT_TRUE(LUMathError);
    EXPECT_EQ(std::memcmp(&before, &f->m, sizeof before), 0);
}

// A singular system without a zero row: the pivot becomes TINY and both
// solvers produce the same huge values.
TEST(RunSolver, SingularColumnTakesTinyPivotLikeThePlainLu)
{
    auto f = std::make_unique<Fixture>();
    f->solver.BeginPattern(2);
    f->solver.AddCoupling(1, 2);
    f->solver.FinishPattern();
    f->solver.ClearMatrix(f->m);
    f->m[1][1] = {1, 1};
    f->m[1][2] = {-1, -1};
    f->m[2][1] = {-1, -1};
    f->m[2][2] = {1, 1};
    TcomplexMatrix copy = f->m;
    TcomplexVector b{}, r{};
    b[1] = r[1] = {1, 0};
    ASSERT_TRUE(LUSolve(copy, 2, r));
    ASSERT_TRUE(f->solver.Decompose(f->m));
    f->solver.BackSubstitute(f->m, b);
    ExpectSameBits(b, r, 2);
    EXPECT_GT(CAbs(b[2]), 1e20);
}

// Entries of equal and nearly equal modulus make the pivot searches decide
// ties, and magnitudes far from 1 take them out of the quick comparisons'
// range; pivots, flags and faults still follow the plain LU.
TEST(RunSolver, TiesAndExtremeMagnitudesMatchPlainLuBitForBit)
{
    const Tcomplex unit[] = {{3, 4}, {4, 3}, {5, 0}, {0, 5}, {-3, 4}, {4, -3}, {0, -5}, {-5, 0}};
    const double scales[] = {1, 1, 1, 1 + 0x1p-52, 1 - 0x1p-53, 1 + 0x1p-40, 2, 1e-145, 1e145, 1e-160};
    std::mt19937_64 rng(11);
    auto f = std::make_unique<Fixture>();
    int checked = 0;
    for (int trial = 0; trial < 400; ++trial) {
        SCOPED_TRACE(trial);
        const int n = 2 + trial % 12;
        const bool extreme = trial % 4 == 3;
        const RandomCircuit c = MakeCircuit(rng, n, n + n / 2 + 1, trial % 2 == 0);
        f->solver.BeginPattern(n);
        for (const Element& e : c.elements)
            f->solver.AddCoupling(e.a, e.b);
        f->solver.FinishPattern();
        f->solver.ClearMatrix(f->m);
        f->plain = TcomplexMatrix{};
        std::uniform_int_distribution<int> pick(0, 7);
        std::uniform_int_distribution<int> scale(0, extreme ? 9 : 6);
        for (const Element& e : c.elements) {
            const Tcomplex u = unit[pick(rng)];
            const double k = scales[scale(rng)];
            const Tcomplex y = {u.re * k, u.im * k};
            for (TcomplexMatrix* m : {&f->m, &f->plain}) {
                TcomplexMatrix& a = *m;
                a[e.a][e.a] = CAdd(a[e.a][e.a], y);
                a[e.b][e.b] = CAdd(a[e.b][e.b], y);
                a[e.a][e.b] = CSub(a[e.a][e.b], y);
                a[e.b][e.a] = CSub(a[e.b][e.a], y);
            }
        }
        TcomplexVector b{}, r{};
        b[1] = r[1] = {0.02, 0.0};
        b[n] = r[n] = {0.0, 0.02};

        LUMathError = ComplexOverflow = false;
        bool plainOk = false;
        bool plainFault = false;
        try {
            plainOk = LUSolve(f->plain, n, r);
        } catch (const FloatFault&) {
            plainFault = true;
        }
        const bool plainMath = LUMathError;
        const bool plainOverflow = ComplexOverflow;

        LUMathError = ComplexOverflow = false;
        bool ok = false;
        bool fault = false;
        try {
            ok = f->solver.Decompose(f->m);
            if (ok)
                f->solver.BackSubstitute(f->m, b);
        } catch (const FloatFault&) {
            fault = true;
        }
        ASSERT_EQ(fault, plainFault) << "trial " << trial;
        if (fault)
            continue;
        EXPECT_EQ(ok, plainOk) << "trial " << trial;
        EXPECT_EQ(LUMathError, plainMath) << "trial " << trial;
        EXPECT_EQ(ComplexOverflow, plainOverflow) << "trial " << trial;
        // An overflowed solve is left out: a term skipped for its zero
        // factor is not formed as zero times infinity.
        bool finite = true;
        for (int i = 1; i <= n; ++i)
            finite = finite && std::isfinite(r[i].re) && std::isfinite(r[i].im);
        if (ok && plainOk && finite) {
            ExpectSameBits(b, r, n);
            ++checked;
        }
    }
    LUMathError = ComplexOverflow = false;
    EXPECT_GT(checked, 300);
}
