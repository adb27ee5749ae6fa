#include "platform/PlatformGlobals.h"

#include "platform/Random.h"

#include <gtest/gtest.h>
#include <random>

// The random source, seeded and drawn from as a run leaves it, is after the
// reset the unseeded engine a program starts with.
TEST(PlatformGlobals, ResetGivesTheRandomSourceOfAProgramStart)
{
    SeedRandom(12345);
    RandomUniform();
    ASSERT_FALSE(RandomEngine() == std::mt19937_64{});
    ResetPlatformGlobals();
    EXPECT_TRUE(RandomEngine() == std::mt19937_64{});
}
