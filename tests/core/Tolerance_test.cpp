/*
 * Checks how a component value with tolerance limits is evaluated, stored as a line of text and
 * shown as a label. Evaluation stores its result in actual and also returns it; the random modes
 * draw from a shared generator, which the tests seed to get a repeatable sequence. The file tests
 * compare the written form, read it back through a temporary file and feed the parser odd or
 * broken lines.
 */
#include "core/Tolerance.h"
#include "platform/Random.h"
#include "platform/TextFile.h"

#include <QDir>
#include <QTemporaryDir>
#include <cmath>
#include <gtest/gtest.h>

namespace {

TtolValue Make(double nom, double mintol, double maxtol, bool enabled, bool percent)
{
    TtolValue v;
    v.nom = nom;
    v.mintol = mintol;
    v.maxtol = maxtol;
    // A marker: a test that still finds -999 knows that actual was not written.
    v.actual = -999;
    v.TolEn = enabled;
    v.TolPercent = percent;
    return v;
}

TEST(EvaluateTolerance, PercentAndAbsoluteLimits)
{
    for (bool percent : {true, false}) {
        // With a nominal of 100, 5 percent and an absolute 5 give the same limits, so one set of
        // expected numbers serves both forms.
        TtolValue v = Make(100, -5, 5, true, percent);
        EXPECT_DOUBLE_EQ(EvaluateTolerance(v, TolModeLower), 95) << percent;
        EXPECT_DOUBLE_EQ(v.actual, 95);
        EXPECT_DOUBLE_EQ(EvaluateTolerance(v, TolModeNominal), 100);
        EXPECT_DOUBLE_EQ(EvaluateTolerance(v, TolModeUpper), 105);
    }
    // Percent limits scale the nominal, so 0 stays 0; an absolute limit would give 5 here.
    TtolValue zero = Make(0, -5, 5, true, true);
    EXPECT_EQ(EvaluateTolerance(zero, TolModeUpper), 0);
}

TEST(EvaluateTolerance, RandomModesStayWithinTheLimits)
{
    SeedRandom(12345);
    for (int mode : {TolModeRandom, TolModeMultiSweep}) {
        TtolValue v = Make(100, -5, 5, true, true);
        double lo = 1e9, hi = -1e9;
        for (int i = 0; i < 2000; ++i) {
            const double a = EvaluateTolerance(v, mode);
            ASSERT_GE(a, 95.0);
            ASSERT_LT(a, 105.0);
            lo = std::min(lo, a);
            hi = std::max(hi, a);
        }
        // The outer 0.5 at each end is 5 percent of the range, so 2000 draws are practically
        // certain to land there.
        EXPECT_LT(lo, 95.5); // the draws spread over the whole range
        EXPECT_GT(hi, 104.5);
    }
}

TEST(EvaluateTolerance, EachRandomEvaluationDrawsExactlyOnce)
{
    // Replays the draws: the value must follow r = RandomUniform() of the same sequence.
    SeedRandom(7);
    std::vector<double> draws;
    draws.reserve(3);
    for (int i = 0; i < 3; ++i)
        draws.push_back(RandomUniform());
    SeedRandom(7);
    TtolValue pct = Make(200, -10, 30, true, true);
    TtolValue abs = Make(50, -1, 3, true, false);
    // The draw r spreads over the width between the limits. From -10 to 30 percent is 40 wide, so
    // r = 0.5 means +10 percent and gives 220. From -1 to 3 is 4 wide, so r = 0.5 gives 51.
    EXPECT_DOUBLE_EQ(EvaluateTolerance(pct, TolModeRandom), 200 * (1 + (-10 + draws[0] * 40) / 100));
    EXPECT_DOUBLE_EQ(EvaluateTolerance(abs, TolModeMultiSweep), 50 - 1 + draws[1] * 4);
    EXPECT_DOUBLE_EQ(RandomUniform(), draws[2]);
}

TEST(EvaluateTolerance, DisabledGivesNominalAndDrawsNothing)
{
    SeedRandom(99);
    const double first = RandomUniform();
    SeedRandom(99);
    // The list includes 7, which counts as unknown for an enabled value. Disabled, it still gives
    // the nominal, and a stray draw would shift the sequence checked after the loop.
    for (int mode : {-1, 0, 1, 2, 3, 7}) {
        TtolValue v = Make(47, -20, 20, false, true);
        EXPECT_EQ(EvaluateTolerance(v, mode), 47) << mode;
    }
    EXPECT_EQ(RandomUniform(), first);
}

TEST(EvaluateTolerance, UnknownModeKeepsThePreviousValue)
{
    TtolValue v = Make(100, -5, 5, true, true);
    EvaluateTolerance(v, TolModeUpper);
    // An unknown mode computes nothing, so actual still holds the 105 of the upper limit and is
    // returned again.
    EXPECT_DOUBLE_EQ(EvaluateTolerance(v, 7), 105);
    v.actual = 12;
    EXPECT_EQ(EvaluateTolerance(v, -2), 12);
}

TEST(InitTolerance, SetsPercentAndKeepsActual)
{
    TtolValue v = Make(1, 2, 3, false, false);
    v.actual = 42;
    InitTolerance(v, 10e-9, -10, 10);
    EXPECT_EQ(v.nom, 10e-9);
    EXPECT_EQ(v.mintol, -10);
    EXPECT_EQ(v.maxtol, 10);
    EXPECT_TRUE(v.TolEn);
    EXPECT_TRUE(v.TolPercent);
    EXPECT_EQ(v.actual, 42);
}

TEST(ToleranceFile, LineFormOfTheResistorTemplate)
{
    const TtolValue r = Make(50, -1, 1, true, true);
    EXPECT_EQ("value[1]=" + ToleranceLine(r),
              "value[1]={nom= 5.00000000000000E+0001; mintol=-1.00000000000000E+0000; "
              "maxtol= 1.00000000000000E+0000; TolEn=TRUE; Tol%=TRUE; }");
}

TEST(ToleranceFile, WrittenLineReadsBack)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string path = QDir(dir.path()).filePath("t.cct").toStdString();
    // A third of 4.7e-9 has no short decimal form, so the 15 digits written lose a little; hence
    // the near comparison below.
    const TtolValue a = Make(4.7e-9 / 3, -12.345678901234567, 0.1, false, true);
    const TtolValue b = Make(-1e-300, 0, 1e300, true, false);
    {
        TextFileWriter w(path);
        WriteTolerance(a, w, "value[1]=");
        WriteTolerance(b, w, "value[2]=");
        w.Commit();
    }
    TextFileReader file(path);
    // The flags start opposite to the expected ones, so a reader that left them alone would fail.
    TtolValue ra = Make(0, 0, 0, true, false);
    TtolValue rb = Make(0, 0, 0, false, true);
    ra.actual = rb.actual = 5;
    std::string key;
    char c;
    // ReadTolerance starts just after the '=' of the key, so the caller consumes the name first.
    while (file.ReadChar(c) && c != '=')
        key += c;
    EXPECT_EQ(key, "value[1]");
    ReadTolerance(ra, file);
    // This stops at the next '=', which belongs to the second key only if ReadTolerance has taken
    // all the fields of the first line.
    while (file.ReadChar(c) && c != '=') {
    }
    ReadTolerance(rb, file);
    EXPECT_NEAR(ra.nom, a.nom, a.nom * 1e-14);
    EXPECT_NEAR(ra.mintol, a.mintol, 1e-13);
    EXPECT_EQ(ra.maxtol, a.maxtol);
    EXPECT_FALSE(ra.TolEn);
    EXPECT_TRUE(ra.TolPercent);
    EXPECT_EQ(ra.actual, 5);
    EXPECT_EQ(rb.nom, b.nom);
    EXPECT_EQ(rb.maxtol, b.maxtol);
    EXPECT_TRUE(rb.TolEn);
    EXPECT_FALSE(rb.TolPercent);
    EXPECT_TRUE(file.AtEnd());
}

TEST(ToleranceFile, FieldsAreTakenByPosition)
{
    // Field names are ignored. 4k7 reads as 4700, absent fields give 0 or false, and a flag must
    // be exactly TRUE: the space before the semicolon in the last case makes it false.
    struct
    {
        const char* line;
        double nom, mintol, maxtol;
        bool en, pct;
    } cases[] = {
        {"{nom= 1.00E+0002; mintol=-5; maxtol=5; TolEn=TRUE; Tol%=TRUE; }", 100, -5, 5, true, true},
        {"{a=4k7; b=-1; c=2; d=true; e=TRUE; }", 4700, -1, 2, false, true}, // lower-case flag is false
        {"{nom=3; mintol=-2; }", 3, -2, 0, false, false},
        {"", 0, 0, 0, false, false},
        {"{nom=1; mintol=2; maxtol=3; TolEn=TRUE ; Tol%=FALSE; }", 1, 2, 3, false, false},
    };
    for (const auto& c : cases) {
        // Starting from 9 and true shows that absent fields are overwritten, not skipped.
        TtolValue v = Make(9, 9, 9, true, true);
        ParseToleranceLine(v, c.line);
        EXPECT_EQ(v.nom, c.nom) << c.line;
        EXPECT_EQ(v.mintol, c.mintol) << c.line;
        EXPECT_EQ(v.maxtol, c.maxtol) << c.line;
        EXPECT_EQ(v.TolEn, c.en) << c.line;
        EXPECT_EQ(v.TolPercent, c.pct) << c.line;
        EXPECT_EQ(v.actual, -999) << c.line;
    }
}

TEST(ToleranceFile, NonFiniteNumberFieldIsReported)
{
    TtolValue v{};
    // Text without a number, an empty field and a value too small for a double are all accepted;
    // inf and NaN stand in flag fields here and do not count as numbers.
    EXPECT_TRUE(ParseToleranceLine(v, "{nom=abc; mintol=; maxtol=1e-400; TolEn=inf; Tol%=NaN; }"));
    for (const char* line : {"{nom=1e400; mintol=-5; maxtol=5; TolEn=TRUE; Tol%=TRUE; }",
                             "{nom=50; mintol=NaN; maxtol=5; TolEn=TRUE; Tol%=TRUE; }",
                             "{nom=50; mintol=-5; maxtol=-inf; TolEn=TRUE; Tol%=TRUE; }"}) {
        // 1e400 exceeds the range of a double. Such a line returns false, yet the three numbers
        // left in v must be finite.
        EXPECT_FALSE(ParseToleranceLine(v, line)) << line;
        EXPECT_TRUE(std::isfinite(v.nom) && std::isfinite(v.mintol) && std::isfinite(v.maxtol)) << line;
    }
}

// The upper limit comes first, and a plus is printed even for a positive lower limit or a zero.
// Percent limits are joined by a comma; absolute ones run together with a scaled unit, so 2.2e-12
// with F gives +2.2pF. A disabled tolerance gives no text.
TEST(ToleranceText, LabelForms)
{
    EXPECT_EQ(ToleranceText(Make(100, -5, 5, true, true), "R"), "+5%,-5%");
    EXPECT_EQ(ToleranceText(Make(100, -20, 10, true, true), "R"), "+10%,-20%");
    EXPECT_EQ(ToleranceText(Make(100, 2, 10, true, true), "R"), "+10%,+2%");
    EXPECT_EQ(ToleranceText(Make(100, -1, 1, true, false), "R"), "+1R-1R");
    EXPECT_EQ(ToleranceText(Make(1e-9, -1e-12, 2.2e-12, true, false), "F"), "+2.2pF-1pF");
    EXPECT_EQ(ToleranceText(Make(100, 0, 0, true, true), "R"), "+0%,+0%");
    EXPECT_EQ(ToleranceText(Make(100, -5, 5, false, true), "R"), "");
}

} // namespace
