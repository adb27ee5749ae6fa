#include "platform/PlatformGlobals.h"

#include "platform/Random.h"

void ResetPlatformGlobals()
{
    // A default-made engine's seed: the source before the main window seeds it.
    SeedRandom(std::mt19937_64::default_seed);
}
