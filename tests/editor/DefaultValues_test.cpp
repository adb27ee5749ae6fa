/*
 * Checks both directions between the start-up values in a TenvironmentProps and the texts of their
 * edits. DefaultValueTexts turns the five numbers into texts, and StoreDefaultValues reads typed
 * texts back into the struct and returns one reason per refusal, so an empty result means
 * everything typed was accepted. A Typed array carries an optional for each edit: nullopt means
 * the edit was not touched, which differs from an empty string, a typed text that is refused. The
 * tests start from a fresh Defaults(), so no case depends on another.
 */
#include "editor/DefaultValues.h"

#include <gtest/gtest.h>

namespace {

// The start-up defaults: -50 dB .. 50 dB, 1 kHz .. 10 GHz, 100 intervals.
TenvironmentProps Defaults()
{
    TenvironmentProps env;
    SetEnvironmentDefaults(env);
    return env;
}

using Typed = std::array<std::optional<std::string>, DefaultValueCount>;

// The order of the array has to follow the dv indices, because the tests pass those as field: dB
// low, dB high, frequency low, frequency high, points. The integer count is widened to double so
// one comparison serves all five.
double ValueOf(const TenvironmentProps& env, int field)
{
    const double values[] = {env.mindB, env.maxdB, env.lowfreq, env.highfreq, double(env.numpoints)};
    return values[field];
}

} // namespace

TEST(DefaultValues, EditsShowTwoDecimalsWithTheirUnitAndThePointsWithout)
{
    const auto texts = DefaultValueTexts(Defaults());
    EXPECT_EQ(texts, (std::array<std::string, DefaultValueCount>{"-50dB", "50dB", "1kHz", "10GHz", "100"}));
    TenvironmentProps env = Defaults();
    env.lowfreq = 1234.5678;
    env.numpoints = 500;
    EXPECT_EQ(DefaultValueTexts(env)[dvFreqLow], "1.23kHz");
    EXPECT_EQ(DefaultValueTexts(env)[dvPoints], "500");
}

TEST(DefaultValues, OneTypedTextStoresItsValueOrKeepsTheOldOneWithAReason)
{
    // Points are forced into 1 .. 500 without a reason: "0" and "-3" give 1, "1000" and "1k" give
    // 500. A multiplier letter can stand for the decimal point, so "4k7" is 4700 and "k5" is 0.5k,
    // or 500. A frequency or dB end that would meet or cross its partner is refused, equality
    // included, as "10G" and "50" show.
    const struct
    {
        int field;
        const char* text;
        double stored;
        bool refused;
    } cases[] = {
        {dvPoints, "1000", 500, false},   {dvPoints, "0", 1, false},
        {dvPoints, "-3", 1, false},       {dvPoints, "100.5", 100, false}, // halves to even
        {dvPoints, "101.5", 102, false},  {dvPoints, "250.4", 250, false},
        {dvPoints, "1k", 500, false},     {dvPoints, "abc", 100, true},
        {dvFreqLow, "2.5k", 2500, false}, {dvFreqLow, "4k7", 4700, false},
        {dvFreqLow, "1MHz", 1e6, false},  {dvFreqLow, "0", 1000, true},
        {dvFreqLow, "abc", 1000, true},   {dvFreqLow, "", 1000, true},
        {dvFreqLow, "-5k", 1000, true},   {dvFreqLow, "10G", 1000, true}, // not below freq High
        {dvFreqLow, "20G", 1000, true},   {dvFreqHigh, "1k", 1e10, true},
        {dvFreqHigh, "0.5k", 1e10, true}, {dvFreqHigh, "2G", 2e9, false},
        {dvFreqHigh, "0", 1e10, true},    {dvDbLow, "-80dB", -80, false},
        {dvDbLow, "50", -50, true},       {dvDbLow, "60dB", -50, true},
        {dvDbLow, "dB", -50, true},       {dvDbHigh, "-60", 50, true},
        {dvDbHigh, "0dB", 0, false},      {dvDbHigh, "k5", 500, false},
    };
    for (const auto& c : cases) {
        TenvironmentProps env = Defaults();
        Typed typed;
        typed[c.field] = c.text;
        const std::vector<std::string> why = StoreDefaultValues(env, typed);
        EXPECT_DOUBLE_EQ(ValueOf(env, c.field), c.stored) << c.field << " \"" << c.text << '"';
        EXPECT_EQ(why.size(), c.refused ? 1u : 0u) << c.field << " \"" << c.text << '"';
        // Nothing else moves.
        for (int other = 0; other < DefaultValueCount; ++other) {
            if (other != c.field) {
                EXPECT_DOUBLE_EQ(ValueOf(env, other), ValueOf(Defaults(), other)) << c.text;
            }
        }
    }
}

// Five edits give four reasons, since a reversed dB pair is refused as one. Texts that are not
// numbers are reported first, ahead of the range and pair checks, which is why the points come
// before freq High.
TEST(DefaultValues, ReasonsNameTheEditAndTheValueThatStays)
{
    TenvironmentProps env = Defaults();
    Typed typed;
    typed[dvFreqLow] = "abc";
    typed[dvFreqHigh] = "0";
    typed[dvDbLow] = "10dB";
    typed[dvDbHigh] = "-10dB";
    typed[dvPoints] = "x";
    const std::vector<std::string> why = StoreDefaultValues(env, typed);
    EXPECT_EQ(why, (std::vector<std::string>{
                       "freq Low: \"abc\" is not a number; it stays 1kHz.",
                       "Number of points: \"x\" is not a number; it stays 100.",
                       "freq High must be above 0 Hz; it stays 10GHz.",
                       "dB Low must be below dB High; they stay -50dB and 50dB.",
                   }));
    EXPECT_EQ(env.lowfreq, 1000);
    EXPECT_EQ(env.highfreq, 1e10);
    EXPECT_EQ(env.mindB, -50);
    EXPECT_EQ(env.maxdB, 50);
    EXPECT_EQ(env.numpoints, 100);
}

// The pair is judged on its new values together. "20G" alone is refused in the table above because
// the high end is still 10 GHz; with "30G" typed as well, both are stored.
TEST(DefaultValues, BothEndsOfAPairMayMoveTogether)
{
    TenvironmentProps env = Defaults();
    Typed typed;
    typed[dvFreqLow] = "20G";
    typed[dvFreqHigh] = "30G";
    typed[dvDbLow] = "60";
    typed[dvDbHigh] = "80";
    EXPECT_TRUE(StoreDefaultValues(env, typed).empty());
    EXPECT_EQ(env.lowfreq, 2e10);
    EXPECT_EQ(env.highfreq, 3e10);
    EXPECT_EQ(env.mindB, 60);
    EXPECT_EQ(env.maxdB, 80);
}

TEST(DefaultValues, UntouchedValuesKeepEveryDigitAndAnOldReversedPairIsLeftAlone)
{
    TenvironmentProps env = Defaults();
    env.lowfreq = 1234.5678;
    env.mindB = 20; // reversed, as a hand-edited configuration may hold it
    env.maxdB = 10;
    // Nothing is typed, so nothing may be written back from the display: 1234.5678 shows as
    // 1.23kHz, and storing that text would leave 1230.
    EXPECT_TRUE(StoreDefaultValues(env, Typed{}).empty());
    EXPECT_EQ(env.lowfreq, 1234.5678);
    EXPECT_EQ(env.mindB, 20);
    EXPECT_EQ(env.maxdB, 10);

    // Mending one end is enough.
    Typed typed;
    typed[dvDbLow] = "-20";
    EXPECT_TRUE(StoreDefaultValues(env, typed).empty());
    EXPECT_EQ(env.mindB, -20);
}
