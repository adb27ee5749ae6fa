// The reset tests of each library's global state.
#pragma once

#include <functional>
#include <gtest/gtest.h>
#include <vector>

// One global variable or group: how a test may leave it, and whether it is
// as a program starts.
struct TGlobalState
{
    const char* name;
    std::function<void()> disturb;
    std::function<bool()> atStart;
};

// Every state disturbed (one the test cannot disturb proves nothing), then
// the reset, then every state as a program starts.
inline void ExpectResetRestores(const std::vector<TGlobalState>& states, const std::function<void()>& reset)
{
    for (const TGlobalState& s : states)
        s.disturb();
    for (const TGlobalState& s : states)
        EXPECT_FALSE(s.atStart()) << s.name << " was not disturbed";
    reset();
    for (const TGlobalState& s : states)
        EXPECT_TRUE(s.atStart()) << s.name;
}
