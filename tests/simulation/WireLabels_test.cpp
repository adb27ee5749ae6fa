#include "simulation/WireLabels.h"

#include <gtest/gtest.h>
#include <random>

namespace {

// Every pair compared in order, one pass.
void PairwiseLabels(std::vector<TWireCopy>& copy)
{
    const auto n = static_cast<int32_t>(copy.size()) - 1;
    for (int32_t k = 1; k <= n; ++k) {
        for (int32_t j = 1; j <= n; ++j) {
            if (j == k)
                continue;
            if (copy[k].finish == copy[j].start) {
                copy[j].start = copy[k].start;
            } else if (copy[k].start == copy[j].finish || copy[k].finish == copy[j].finish) {
                copy[j].finish = copy[j].start;
                copy[j].start = copy[k].start;
            }
        }
    }
}

std::vector<TWireCopy> RandomWires(std::mt19937& rng, int n, int grid)
{
    std::uniform_int_distribution<int> at(0, grid - 1);
    std::vector<TWireCopy> w(static_cast<size_t>(n) + 1);
    for (int j = 1; j <= n; ++j) {
        w[j].start = {at(rng) * 10, at(rng) * 10};
        // Some wires of no length, as a pin split can leave.
        w[j].finish = j % 9 == 4 ? w[j].start : TPoint{at(rng) * 10, at(rng) * 10};
    }
    return w;
}

bool Same(const std::vector<TWireCopy>& a, const std::vector<TWireCopy>& b)
{
    for (size_t j = 0; j < a.size(); ++j)
        if (!(a[j].start == b[j].start) || !(a[j].finish == b[j].finish))
            return false;
    return a.size() == b.size();
}

} // namespace

// Wires on a few points meet each other many times over, in chains, loops,
// stars and repeats; the lookup by ends gives what comparing every pair does.
TEST(WireLabels, LikeComparingEveryPairInOrder)
{
    std::mt19937 rng(5);
    int trials = 0;
    for (const int grid : {2, 3, 5, 12}) {
        for (int n = 0; n <= 80; n += 1 + n / 8) {
            for (int rep = 0; rep < 20; ++rep) {
                std::vector<TWireCopy> want = RandomWires(rng, n, grid);
                std::vector<TWireCopy> got = want;
                PairwiseLabels(want);
                CarryWireLabels(got);
                ASSERT_TRUE(Same(got, want)) << "grid " << grid << ", " << n << " wires, repeat " << rep;
                ++trials;
            }
        }
    }
    EXPECT_GT(trials, 1000);
}

// A chain drawn from its far end, one wire at a time: each wire hands on
// what it took from the one before.
TEST(WireLabels, ChainsInEitherDirection)
{
    for (const bool reversed : {false, true}) {
        std::vector<TWireCopy> want(31);
        for (int j = 1; j <= 30; ++j) {
            const int at = reversed ? 31 - j : j;
            want[j] = {{at * 10, 0}, {at * 10 + 10, 0}};
        }
        std::vector<TWireCopy> got = want;
        PairwiseLabels(want);
        CarryWireLabels(got);
        EXPECT_TRUE(Same(got, want)) << reversed;
    }
}
