// The reset tests of each library's global state.
#pragma once

#include <functional>
#include <gtest/gtest.h>
#include <vector>

// One piece of state: how a test may leave it, and whether it is as a
// program starts.
struct StatePiece
{
    const char* name;
    std::function<void()> disturb;
    std::function<bool()> atStart;
};

// Every piece disturbed (a piece the test cannot disturb proves nothing),
// then the reset, then every piece as a program starts.
inline void ExpectResetRestores(const std::vector<StatePiece>& pieces, const std::function<void()>& reset)
{
    for (const StatePiece& p : pieces)
        p.disturb();
    for (const StatePiece& p : pieces)
        EXPECT_FALSE(p.atStart()) << p.name << " was not disturbed";
    reset();
    for (const StatePiece& p : pieces)
        EXPECT_TRUE(p.atStart()) << p.name;
}
