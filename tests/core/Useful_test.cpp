#include "core/DecimalText.h"
#include "core/Useful.h"
#include "platform/Faults.h"
#include "platform/MessageBox.h"
#include "platform/TextFile.h"

#include <charconv>
#include <cmath>
#include <gtest/gtest.h>
#include <random>

namespace {

TEST(GuardedFunctions, LogarithmAndItsInverse)
{
    EXPECT_EQ(SafeLog10(0), 1e30);
    EXPECT_EQ(SafeLog10(-1), 1e30);
    EXPECT_NEAR(SafeLog10(1000), 3.0, 1e-11);
    EXPECT_NEAR(SafeLog10(0.01), -2.0, 1e-11);
    // The program's ln 10 (2.30258509299) is 4.046e-12 short, which shows in the last digits.
    EXPECT_NEAR(AntiLog10(2), 100.0 * (1 - 2 * 4.046e-12), 1e-12);
    // With a negative exponent the short ln 10 makes the result too large instead of too small,
    // hence the plus sign here.
    EXPECT_NEAR(AntiLog10(-3), 1e-3 * (1 + 3 * 4.046e-12), 1e-17);
    // This holds only while both directions use the same ln 10: an exact one on one side would
    // leave an error of about 3.2e-10.
    EXPECT_NEAR(AntiLog10(SafeLog10(47.0)), 47.0, 1e-12);
}

TEST(GuardedFunctions, AntiLogOutOfRangeShowsMessageAndReturnsGuard)
{
    // The largest double is about 1.798e308 and 10^308.3 is about 1.995e308, so the first value
    // lies just past the limit.
    for (double x : {308.3, 500.0, 1000.0, 5000.0}) {
        // A fresh script for each value makes the count below mean one message per call.
        ScriptedMessageBoxes boxes{MsgResult::Ok};
        EXPECT_EQ(AntiLog10(x), 1e30) << x;
        ASSERT_EQ(boxes.Shown().size(), 1u);
        EXPECT_EQ(boxes.Shown()[0].text, "number out of range");
        EXPECT_EQ(boxes.Shown()[0].buttons, MsgButtons::Ok);
    }
    // Nothing is scripted here: a value in range, and the overflow query even for values out of
    // range, must not show a box.
    ScriptedMessageBoxes none;
    EXPECT_GT(AntiLog10(308.0), 1e307);
    EXPECT_FALSE(AntiLog10Overflows(308.0));
    EXPECT_TRUE(AntiLog10Overflows(308.3));
    EXPECT_TRUE(AntiLog10Overflows(1000.0));
    EXPECT_TRUE(none.Shown().empty());
}

TEST(GuardedFunctions, CotangentAndCosecant)
{
    EXPECT_EQ(Cot(0), 1e25);
    EXPECT_EQ(Csc(0), 1e25);
    // M_PI is not exactly pi, so its sine is about 1.22e-16 and the quotient about 8e15 in size:
    // large, but not the guard, which belongs to an exact 0.
    EXPECT_GT(std::fabs(Cot(M_PI)), 1e15);
    EXPECT_GT(std::fabs(Csc(M_PI)), 1e15);
    EXPECT_NEAR(Cot(M_PI / 4), 1.0, 1e-15);
    EXPECT_NEAR(Csc(M_PI / 6), 2.0, 1e-15);
    EXPECT_NEAR(Tan(M_PI / 4), 1.0, 1e-15);
}

TEST(GuardedFunctions, PowerOfPositiveBaseAndFaults)
{
    EXPECT_NEAR(Power(2, 10), 1024.0, 1e-10);
    EXPECT_NEAR(Power(9, 0.5), 3.0, 1e-14);
    EXPECT_NEAR(Power(10, -2), 0.01, 1e-17);
    // The base decides first: 0 faults although 0 squared is 0, and -8 is invalid although it has
    // a real cube root.
    struct
    {
        double base, exponent;
        FloatFaultKind kind;
    } faults[] = {{0, 2, FloatFaultKind::DivideByZero},
                  {-8, 1.0 / 3, FloatFaultKind::Invalid},
                  {10, 400, FloatFaultKind::Overflow}};
    for (const auto& f : faults) {
        try {
            Power(f.base, f.exponent);
            ADD_FAILURE() << "no fault for " << f.base;
        } catch (const FloatFault& e) {
            EXPECT_EQ(e.Kind(), f.kind) << f.base;
        }
    }
}

TEST(Phase, DegreesInEveryQuadrant)
{
    // The negative real axis gives -180, not 180, and the origin gives 0. The tolerance of 1e-4
    // leaves room for the shortened factor, which is about 3e-5 degrees off at 180.
    struct
    {
        double re, im, deg;
    } cases[] = {{-1, 0, -180}, {-1, 1, 135}, {-1, -1, -135}, {0, 1, 90}, {0, -1, -90},
                 {0, 0, 0},     {1, 1, 45},   {1, -1, -45},   {2, 0, 0}};
    for (const auto& c : cases)
        EXPECT_NEAR(PhaseDeg(MakeComplex(c.re, c.im)), c.deg, 1e-4) << c.re << "," << c.im;
    // The factor is 57.29577, not 180/pi.
    EXPECT_DOUBLE_EQ(PhaseDeg(MakeComplex(1, 1)), M_PI / 4 * 57.29577);
    EXPECT_EQ(Magnitude(MakeComplex(-6, 8)), 10.0);
}

TEST(ClampRound, RoundsHalvesToEvenWithinLimits)
{
    // Halves go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. The 1e300 row needs the
    // limit applied before the conversion, since no int can hold it.
    struct
    {
        double x;
        int r;
    } cases[] = {{16380.4, 16380}, {20000, 16380}, {-1e9, -16380},     {2.5, 2},         {3.5, 4},
                 {-2.5, -2},       {0.49, 0},      {-16380.6, -16380}, {16379.6, 16380}, {1e300, 16380}};
    for (const auto& c : cases)
        EXPECT_EQ(ClampRound(c.x), c.r) << c.x;
}

TEST(StrToNumber, AcceptsOnlyAWholeNumber)
{
    // Leading blanks are accepted but a trailing one is not, and an overflowing exponent gives 0.
    // A caller therefore cannot tell refused text from a real zero by the result.
    struct
    {
        const char* text;
        double value;
    } cases[] = {{"12.5", 12.5}, {"-3e2", -300}, {".5", 0},    {"5.", 5},  {"12a", 0},         {"", 0},
                 {"E5", 0},      {"e5", 0},      {"  7", 7},   {"+4", 4},  {"1.5E-3", 1.5e-3}, {"7 ", 0},
                 {"-", 0},       {"1e", 0},      {"1e400", 0}, {"4k7", 0}, {"-.5", -0.5}};
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(StrToNumber(c.text), c.value) << '"' << c.text << '"';
}

TEST(FormatFixed, FixedDecimalsWithoutLeadingBlanks)
{
    // Halves round away from zero here, unlike in ClampRound. Rounding uses the shortest decimal
    // digits, so 2.675 gives 2.68 although the stored double is slightly below it, and a result of
    // zero loses its minus sign.
    struct
    {
        int decimals;
        double x;
        const char* text;
    } cases[] = {{1, 2.5, "2.5"},
                 {2, -0.25, "-0.25"},
                 {1, 1000, "1000.0"},
                 {0, 2.5, "3"},
                 {2, 2.675, "2.68"},
                 {3, 0, "0.000"},
                 {1, -0.04, "0.0"},
                 {2, 1e-7, "0.00"},
                 {4, 123.45678, "123.4568"},
                 {0, 1e20, "100000000000000000000"}};
    for (const auto& c : cases)
        EXPECT_EQ(FormatFixed(c.decimals, c.x), c.text) << c.x;
    EXPECT_THROW(FormatFixed(2, HUGE_VAL), FloatFault);
}

// The text of the shortest digits rounded by the digit-string routine.
std::string RoundedShortest(int decimals, double x)
{
    char buf[64];
    // Without a precision, to_chars writes the fewest digits that read back as the same double:
    // 123.4565 becomes 1.234565e+02, which is split into digits 1234565 and exponent 2. The sign
    // is passed separately.
    const auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(x), std::chars_format::scientific);
    const std::string text(buf, res.ptr);
    const std::size_t e = text.find('e');
    std::string digits;
    for (char c : text.substr(0, e))
        if (c != '.')
            digits += c;
    return FixedFromDigits(x < 0.0, digits, std::stoi(text.substr(e + 1)), decimals);
}

// Carries through every digit, halves, the sign of a zero result, the
// extremes of the double range and long runs of decimals give the same
// bytes as the digit-string routine.
TEST(FormatFixed, SameBytesAsRoundingTheDigitString)
{
    const double fixed[] = {0.0,      -0.0,     9.9995,
                            0.9996,   0.0005,   -0.0004,
                            -0.0005,  999.9995, 99999.5,
                            0.05,     0.5,      1.5,
                            2.5,      -2.5,     123.4565,
                            1e-320,   4.9e-324, 1.7976931348623157e308,
                            1e22,     1e21,     12345678901234567890.0,
                            0.1,      0.3,      1.0 / 3,
                            -2.0 / 3, 5e-7,     9.5e-7};
    for (double x : fixed)
        for (int d : {0, 1, 2, 3, 6, 9, 17, 25, 64, 65, 70})
            ASSERT_EQ(FormatFixed(d, x), RoundedShortest(d, x)) << x << " with " << d;
    // The fixed seed repeats the sequence from run to run. Powers from -30 to 30 cover values that
    // vanish at 12 places as well as integers longer than a double's digits.
    std::mt19937_64 rng(5);
    std::uniform_real_distribution<double> mantissa(-10.0, 10.0);
    std::uniform_int_distribution<int> power(-30, 30);
    std::uniform_int_distribution<int> places(0, 12);
    for (int k = 0; k < 20000; ++k) {
        const double x = mantissa(rng) * std::pow(10.0, power(rng));
        const int d = places(rng);
        ASSERT_EQ(FormatFixed(d, x), RoundedShortest(d, x)) << x << " with " << d;
    }
}

TEST(ReadEditValue, PrefixLettersAndLimits)
{
    std::string text = "470p";
    EditValueResult r = ReadEditValue(text, 0, 1000);
    EXPECT_DOUBLE_EQ(r.value, 4.7e-10);
    EXPECT_FALSE(r.rewritten);
    EXPECT_EQ(text, "470p");

    text = "2000";
    r = ReadEditValue(text, 0, 1000);
    EXPECT_EQ(r.value, 1000);
    EXPECT_TRUE(r.rewritten);
    EXPECT_EQ(text, "1000.0");

    text = ".";
    r = ReadEditValue(text, 0, 10);
    EXPECT_EQ(r.value, 0);
    EXPECT_EQ(text, "0.");

    text = "-5";
    r = ReadEditValue(text, 1, 10);
    EXPECT_EQ(r.value, 1);
    EXPECT_EQ(text, "1.0");

    // Empty text yields the lower limit but stays empty, so the value and the text may differ
    // without the rewritten flag being set.
    text = "";
    r = ReadEditValue(text, 1, 10);
    EXPECT_EQ(r.value, 1);
    EXPECT_FALSE(r.rewritten);
    EXPECT_EQ(text, "");

    text = "1K"; // upper-case K is no prefix, and "1K" is no number
    // The limits straddle 0, so the 0 from refused text comes through unclamped.
    EXPECT_EQ(ReadEditValue(text, -10, 10).value, 0);
}

TEST(ReadEditValue, ClampsAfterThePrefixAndShowsTheValueUsed)
{
    // The bare 5 is within the limits and only 5000 exceeds them, so clamping before the prefix
    // would let it through.
    std::string text = "5k";
    EditValueResult r = ReadEditValue(text, 0, 1000);
    EXPECT_EQ(r.value, 1000);
    EXPECT_TRUE(r.rewritten);
    EXPECT_EQ(text, "1000.0");

    text = "1f";
    r = ReadEditValue(text, 1e-12, 1e12);
    EXPECT_EQ(r.value, 1e-12);
    EXPECT_TRUE(r.rewritten);
    // The call may rewrite its argument, so a copy is read back: the text shown must give the
    // clamped value again.
    std::string again = text;
    EXPECT_EQ(ReadEditValue(again, 1e-12, 1e12).value, 1e-12) << text;
}

TEST(MaterialLists, CaptionsAndValues)
{
    std::vector<std::string> dielectrics;
    FillPermittivityList(dielectrics);
    ASSERT_EQ(dielectrics.size(), 18u);
    EXPECT_EQ(dielectrics[0], "Air Er=1");
    EXPECT_EQ(dielectrics[12], "Beryllium oxide Er=6.6 ");
    EXPECT_EQ(dielectrics[17], "Si (high resistivity) Er=12");
    EXPECT_EQ(GetEr(4), 3.9);
    EXPECT_EQ(GetEr(14), 14.5);
    // The list's indexes run from 0 to 17; one outside them gives 0.
    EXPECT_EQ(GetEr(18), 0.0);
    EXPECT_EQ(GetEr(-1), 0.0);

    std::vector<std::string> magnetics;
    FillPermeabilityList(magnetics);
    ASSERT_EQ(magnetics.size(), 6u);
    EXPECT_EQ(magnetics[5], "Stalloy Ur=400~2500");
    EXPECT_EQ(GetUr(2), 2250);
    EXPECT_EQ(GetUr(1), 650);

    FillPermeabilityList(magnetics); // never cleared first
    EXPECT_EQ(magnetics.size(), 12u);
}

TEST(KeyReaders, ReadKeyStopsAtEqualsOrBrace)
{
    TextFileReader file = TextFileReader::FromBytes("pos.x=100\r\n}\r\nflag=FALSE\r\nother=false\nlast=");
    EXPECT_EQ(ReadKey(file), "pos.x=");
    EXPECT_EQ(file.ReadLine(), "100");
    EXPECT_EQ(ReadKey(file), "}");
    // Reading stopped at the brace, so its line end is still ahead: the carriage return is dropped
    // but the newline stays in the key. ReadLine and ReadBool consume theirs, which keeps the keys
    // after them clean.
    EXPECT_EQ(ReadKey(file), "\nflag=");
    EXPECT_FALSE(ReadBool(file));
    EXPECT_EQ(ReadKey(file), "other=");
    EXPECT_TRUE(ReadBool(file));
    EXPECT_EQ(ReadKey(file), "last=");
    EXPECT_TRUE(ReadBool(file)); // an empty rest of line is not "FALSE"
    EXPECT_EQ(ReadKey(file), "");
}

} // namespace
