/*
 * Pins the conversions between numbers and engineering text in both directions, plus the
 * fixed-width form used for files. Two tables drive the main checks, one from value to text and
 * one from text to value; a round trip then feeds the formatter's output back to the reader. The
 * reader answers 0 for a real zero and also for text it cannot use, so HoldsNumber and
 * EngTextIsFinite are tested as the means to tell these cases apart. The last test switches the
 * process-wide C locale and restores it at its end.
 */
#include "core/Numbers.h"
#include "core/Useful.h"
#include "platform/Faults.h"

#include <clocale>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace {

struct EngCase
{
    // An upper limit, not a fixed count, since trailing zeros are dropped: 4700 with 2 gives
    // "4.7k". A negative count still rounds to a whole number, as 4.56 with -1 gives "5".
    int decimals;
    double value;
    const char* text;
};

// The prefix is chosen before rounding, so 999.999 with 2 decimals gives "1000" and not "1k".
// Values from 0.01 up to 1 take no prefix, while 0.001 becomes "1m". Outside f to T the E form
// takes over: 999e12 is "999T" but 1e15 is "1E+15". Halves round away from zero (2.5 gives "3"),
// and a negative value that rounds to zero loses its sign.
const EngCase kFormatCases[] = {
    {2, 4700, "4.7k"},
    {2, 100, "100"},
    {3, 0.05, "0.05"},
    {2, 1e-11, "10p"},
    {6, 2.2e-12, "2.2p"},
    {2, -3.3e-5, "-33u"},
    {2, 5e-4, "500u"},
    {2, 0.001, "1m"},
    {2, 0.123456, "0.12"},
    {2, 0, "0"},
    {3, 3e8, "300M"},
    {6, 1e10, "10G"},
    {2, 1.5e16, "1.5E+16"},
    {3, 2.5e-17, "2.5E-17"},
    {0, 1234, "1k"},
    {2, 999.999, "1000"},
    // further cases
    {2, 1e-2, "0.01"},
    {2, 1e3, "1k"},
    {2, 1e15, "1E+15"},
    {2, -4.7e3, "-4.7k"},
    {2, 1e-15, "1f"},
    {2, 4.56e-14, "45.6f"},
    {2, 1.2e12, "1.2T"},
    {2, 999e12, "999T"},
    {2, 1e-16, "1E-16"},
    {2, 1e36, "1E+36"},
    {2, 1e100, "1E+100"},
    {2, 2.5e-300, "2.5E-300"},
    {0, 100, "100"},
    {0, 2.5, "3"},
    {2, 0.125, "0.13"},
    {2, -0.001, "-1m"},
    {0, -0.05, "0"},
    {6, 123456789, "123.456789M"},
    {3, 9.9995, "10"},
    {2, 5e-324, "4.94E-324"},
    {2, 1.7976931348623157e308, "1.8E+308"},
    {-1, 4.56, "5"},
};

TEST(FormatEng, GivesTheTableTexts)
{
    for (const EngCase& c : kFormatCases)
        EXPECT_EQ(FormatEng(c.decimals, c.value), c.text) << c.decimals << " " << c.value;
}

TEST(FormatEng, NonFiniteValuesStillGiveText)
{
    EXPECT_EQ(FormatEng(2, std::numeric_limits<double>::infinity()), "INF");
    EXPECT_EQ(FormatEng(2, -std::numeric_limits<double>::infinity()), "-INF");
    EXPECT_EQ(FormatEng(2, std::nan("")), "NAN");
}

struct ReadCase
{
    const char* text;
    double value;
};

// A prefix can stand where the decimal point would: "4k7" is 4.7 times 1000, and "k5" is 0.5 times
// 1000. Case counts, so "10K" is plain 10. A space ends the number, so "10 k" is 10 as well. A
// result beyond the range of double, such as "1E305T", reads as 0.
const ReadCase kReadCases[] = {
    {"4k7", 4700},
    {"10k", 10000},
    {"100", 100},
    {"4.7u", 4.7e-6},
    {"2M2", 2.2e6},
    {"1n5", 1.5e-9},
    {"-4k7", -4700},
    {"1m", 0.001},
    {"1M", 1e6},
    {"10K", 10},
    {"4R7", 4.7},
    {"10 k", 10},
    {"300M m/s", 3e8},
    {"3 m/s", 3},
    {"1E-20A", 1e-20},
    {"10E3", 10000},
    {"4.7k5", 4700},
    {"k5", 500},
    {"abc", 0},
    {"", 0},
    {" 5.00000000000000E+0001", 50},
    // further cases
    {"1K", 1},
    {"2p2", 2.2e-12},
    {"1E400", 0},
    {"1E305T", 0},
    {"-", 0},
    {"+3", 3},
    {"5.", 5},
    {".5", 0.5},
    {"1f", 1e-15},
    {"1T", 1e12},
    {"1G5", 1.5e9},
    {"  7", 7},
};

TEST(StrToEng, ReadsTheTableValues)
{
    for (const ReadCase& c : kReadCases)
        EXPECT_DOUBLE_EQ(StrToEng(c.text), c.value) << '"' << c.text << '"';
}

TEST(StrToEng, ReadsBackWhatFormatEngShows)
{
    // One value per prefix and the E forms; the text shows 3 decimals of the mantissa.
    const double values[] = {1.234e-17, 4.567e-15, 12.34e-12, 345.6e-9, 7.891e-6, 2.5e-3, 0.045,   0.789,
                             3.21,      45.6,      678.9,     1.5e3,    22.7e6,   3.3e9,  47.1e12, 6.02e23};
    for (double v : values) {
        const std::string text = FormatEng(3, v);
        // The tolerance scales with the value because the values run from 1e-17 to 1e23; one
        // absolute bound could not suit both ends.
        EXPECT_NEAR(StrToEng(text), v, std::fabs(v) * 1e-12) << text;
        EXPECT_NEAR(StrToEng(FormatEng(3, -v)), -v, std::fabs(v) * 1e-12);
    }
}

TEST(StrToEng, NeverGivesInfinityOrNaN)
{
    // Number-like junk from a fixed seed: digits, signs, points, exponents, prefixes.
    const char alphabet[] = "0123456789+-.eE kMGTmunpfR!9";
    // A fixed start makes each run test the same texts, so a failure can be repeated. The state is
    // unsigned because its overflow must wrap.
    unsigned state = 12345;
    for (int i = 0; i < 20000; ++i) {
        std::string text;
        const int length = 1 + i % 40;
        for (int k = 0; k < length; ++k) {
            state = state * 1103515245u + 12345u;
            // Uses the upper bits, since the low bits of such a generator repeat quickly. The -1
            // keeps the string's terminating zero out of the draw.
            text += alphabet[(state >> 16) % (sizeof alphabet - 1)];
        }
        ASSERT_TRUE(std::isfinite(StrToEng(text))) << text;
    }
    EXPECT_EQ(StrToEng("9" + std::string(400, '9')), 0.0);
    // 1.7E308 fits in a double by itself; only the factor 1000 of the prefix takes it over the
    // limit.
    EXPECT_EQ(StrToEng("1.7E308k"), 0.0);
}

TEST(HoldsNumber, TellsZeroFromTextWithoutANumber)
{
    for (const char* text : {"0", "  -0.0", "k5", ".5", "4k7Hz", "1E-20A", "-50dB"})
        EXPECT_TRUE(HoldsNumber(text)) << '"' << text << '"';
    for (const char* text : {"", "   ", "abc", "dB", "-", "k", "Hz5"})
        EXPECT_FALSE(HoldsNumber(text)) << '"' << text << '"';
}

// The readers refuse what StrToEng reads as 0 only because it is not finite.
TEST(StrToEng, TellsNonFiniteNumbersFromOtherText)
{
    for (const char* text : {"1e400", " -1E400", "2e308", "1.7E308k", "0.01e311", "1e99999999", "inf", "-Inf",
                             "+INFINITY", "NaN", "nan(1)", " nanp"}) {
        EXPECT_FALSE(EngTextIsFinite(text)) << text;
        EXPECT_EQ(StrToEng(text), 0.0) << text;
    }
    const std::string longDigits = "9" + std::string(400, '9');
    EXPECT_FALSE(EngTextIsFinite(longDigits));
    // Finiteness is judged on the whole number, not on its exponent: "0.001e311" is 1e308 and
    // passes, while "0.01e311" above is 1e309 and fails. Underflow and text without a number count
    // as finite.
    for (const char* text : {"", "abc", "1e308", "1e-400", "0.000e999", "0.001e311", "5k", "4k7",
                             "-1.5E-0300", "in", "e400", "R1"})
        EXPECT_TRUE(EngTextIsFinite(text)) << text;
}

TEST(FormatFileReal, HasTheFixedWidthForm)
{
    EXPECT_EQ(FormatFileReal(50), " 5.00000000000000E+0001");
    EXPECT_EQ(FormatFileReal(-1), "-1.00000000000000E+0000");
    EXPECT_EQ(FormatFileReal(0), " 0.00000000000000E+0000");
    EXPECT_EQ(FormatFileReal(1.0 / 3.0), " 3.33333333333333E-0001");
    EXPECT_EQ(FormatFileReal(-2.5e-300), "-2.50000000000000E-0300");
    EXPECT_EQ(FormatFileReal(1.7976931348623157e308), " 1.79769313486232E+0308");
    // One place for the sign (a space when positive), 16 for the mantissa, then E, the exponent's
    // sign and four digits: 1 + 16 + 1 + 1 + 4 = 23.
    EXPECT_EQ(FormatFileReal(0.1).size(), 23u);
    EXPECT_THROW(FormatFileReal(std::numeric_limits<double>::infinity()), FloatFault);
    EXPECT_THROW(FormatFileReal(std::nan("")), FloatFault);
}

TEST(ReformatEngEdit, RewritesTheTextWithItsUnit)
{
    std::string text = "4k7";
    EXPECT_DOUBLE_EQ(ReformatEngEdit(text, "R"), 4700);
    EXPECT_EQ(text, "4.7kR");
    text = "junk";
    EXPECT_EQ(ReformatEngEdit(text, " m/s"), 0);
    // Unreadable text is replaced too, not left standing. The unit is appended as given, so its
    // leading space comes from the caller.
    EXPECT_EQ(text, "0 m/s");
}

TEST(NumberText, IgnoresACommaLocale)
{
    // A null locale only queries. The result is copied because the next setlocale call may
    // overwrite the returned string.
    const std::string previous = std::setlocale(LC_ALL, nullptr);
    // A failed call leaves the locale unchanged, so the skip has nothing to restore.
    if (!std::setlocale(LC_ALL, "de_DE.UTF-8"))
        GTEST_SKIP() << "de_DE.UTF-8 not installed";
    EXPECT_EQ(FormatEng(2, 4.7e3), "4.7k");
    EXPECT_EQ(FormatFileReal(2.5), " 2.50000000000000E+0000");
    EXPECT_EQ(StrToEng("2.5"), 2.5);
    EXPECT_EQ(StrToNumber("2.5"), 2.5);
    EXPECT_EQ(FormatFixed(1, 2.5), "2.5");
    std::setlocale(LC_ALL, previous.c_str());
}

} // namespace
