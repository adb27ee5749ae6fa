/*
 * Checks the finder's number handling against tables of input and expected result: frequencies
 * with engineering prefixes, edit texts rewritten in normal form, and orders read and shown as
 * ordinals. Parser and formatter are also held together, since a rewritten text must read back as
 * the returned value.
 */
#include "mixfinder/FinderNumbers.h"

#include <gtest/gtest.h>

struct ParseCase
{
    const char* text;
    double value;
};

TEST(FinderNumbers, ParseEngineeringValueReadsNumberAndPrefix)
{
    // Case counts: "5m" is 5e-3 and "5M" is 5e6, while the K of "2K" is no prefix and leaves 2. A
    // blank ends the number, so "890 MHz" is 890, yet leading blanks are skipped. An overflow such
    // as "1e999" gives 0.
    const ParseCase cases[] = {
        {"890MHz", 890e6},  {"3.2k", 3200.0}, {"1.1e8", 110e6}, {"500000", 500000.0}, {"890 MHz", 890.0},
        {"MHz", 0.0},       {"", 0.0},        {"5m", 5e-3},     {"5M", 5e6},          {"2K", 2.0},
        {"1.1e8Hz", 1.1e8}, {"  12k", 12e3},  {"-3u", -3e-6},   {"+4.7n", 4.7e-9},    {"2E", 2.0},
        {"7E-3x", 7e-3},    {"1f", 1e-15},    {"2p", 2e-12},    {"3G", 3e9},          {"4T", 4e12},
        {"1e999", 0.0},     {"5.", 5.0},      {"-", 0.0},       {".5k", 500.0},
    };
    for (const ParseCase& c : cases)
        EXPECT_DOUBLE_EQ(ParseEngineeringValue(c.text), c.value) << c.text;
}

struct FormatCase
{
    double value;
    const char* text;
};

TEST(FinderNumbers, FormatEngineeringValueChoosesPrefixBeforeRounding)
{
    // With the prefix chosen first, 999.9996 gets none and then rounds to "1000" instead of " 1k".
    // A blank leads where an unsigned number has one digit before the point, as in " 1.5". 9.5e14
    // still takes T; 1e15 goes over to an exponent.
    const FormatCase cases[] = {
        {8.9e8, "890M"},    {6e7, "60M"},         {1.5, " 1.5"},           {1e6, " 1M"},
        {3200, " 3.2k"},    {-8.9e8, "-890M"},    {1e15, " 1E15"},         {0.0, " 0"},
        {999.9996, "1000"}, {1e30, " 1E30"},      {1e-30, " 1E-30"},       {1e-16, " 1E-16"},
        {2.6e7, "26M"},     {123456, "123.456k"}, {1234.56789, " 1.235k"}, {4.7e-9, " 4.7n"},
        {-1.5e-3, "-1.5m"}, {9.5e14, "950T"},     {32e3, "32k"},           {0.25, "250m"},
    };
    for (const FormatCase& c : cases)
        EXPECT_EQ(FormatEngineeringValue(c.value), c.text) << c.value;
}

TEST(FinderNumbers, NormalizeFrequencyTextRewritesTheEditText)
{
    const char* cases[][2] = {
        {"890MHz", "890MHz"},  {"1.1e8", "110MHz"},  {"3.2k", " 3.2kHz"},
        {"no number", " 0Hz"}, {"500000", "500kHz"},
    };
    for (auto& c : cases) {
        std::string s = c[0];
        const double v = NormalizeFrequencyText(s, "Hz");
        EXPECT_EQ(s, c[1]) << c[0];
        // The normalised text reads back as the same value.
        EXPECT_DOUBLE_EQ(ParseEngineeringValue(s), v) << c[0];
    }
}

TEST(FinderNumbers, OrdersReadOnlyWholeNumbersAndAreCapped)
{
    EXPECT_EQ(KeepNumberChars("2.5x"), "2.5");
    EXPECT_EQ(KeepNumberChars("5th"), "5");
    // The point survives KeepNumberChars, so "2.5x" is no whole number and gives 0. A minus sign
    // has no effect: "-3" gives 3.
    const std::pair<const char*, int> cases[] = {
        {"5th", 5},     {"2.5x", 0},         {"", 0},
        {"abc", 0},     {"12", 12},          {"5.", 0},
        {"-3", 3},      {"99999", MaxOrder}, {"123456789012345678901234567890", MaxOrder},
        {"9999", 9999},
    };
    for (auto& [text, order] : cases)
        EXPECT_EQ(OrderFromText(text), order) << text;
}

TEST(FinderNumbers, OrdinalTextSuffixes)
{
    // 11 to 13 and 111 to 113 take "th" whatever their last digit.
    const std::pair<int, const char*> cases[] = {
        {1, "1st"},     {2, "2nd"},     {3, "3rd"},   {4, "4th"},   {11, "11th"},   {12, "12th"},
        {13, "13th"},   {21, "21st"},   {22, "22nd"}, {23, "23rd"}, {101, "101st"}, {111, "111th"},
        {112, "112th"}, {113, "113th"}, {0, "0th"},   {-1, "-1st"},
    };
    for (auto& [n, text] : cases)
        EXPECT_EQ(OrdinalText(std::int16_t(n)), text) << n;
    EXPECT_EQ(IntText(-42), "-42");
    EXPECT_EQ(OrdinalText(OrderFromText("")), "0th");
}
