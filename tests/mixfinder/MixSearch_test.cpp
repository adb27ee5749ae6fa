#include "mixfinder/MixSearch.h"

#include "mixfinder/FinderNumbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <vector>

namespace {

const std::string Rule(70, '-');

// Records what the search writes; refuses lines beyond a capacity and can press Stop at a given count.
class FakeOutput : public TMixSearchOutput
{
public:
    std::vector<std::string> lines;
    std::vector<std::string> messages;
    std::vector<std::pair<std::int64_t, std::int64_t>> progress;
    std::size_t capacity = 1000;
    std::int64_t stopAtDone = -1;

    void ClearLines() override { lines.clear(); }
    bool AddLine(const std::string& line) override
    {
        if (lines.size() >= capacity)
            return false;
        lines.push_back(line);
        return true;
    }
    void DeleteFirstLine() override { lines.erase(lines.begin()); }
    void ShowProgress(std::int64_t done, std::int64_t total) override
    {
        progress.emplace_back(done, total);
        if (done == stopAtDone)
            SearchAborted = 1;
    }
    void ShowMessage(const std::string& text) override { messages.push_back(text); }

    std::vector<std::string> Results() const
    {
        return {lines.begin() + static_cast<std::ptrdiff_t>(headerLines), lines.end()};
    }
    std::size_t headerLines = 0;
};

class MixSearchTest : public ::testing::Test
{
protected:
    void SetUp() override { SearchAborted = 0; }
    void TearDown() override { SearchAborted = 0; }

    // Variable 10MHz to 12MHz with order 2 and one fixed 3MHz with order 2, labels V and F.
    static TMixSearchEntries VariableAndOneFixed(double blo, double bhi)
    {
        TMixSearchEntries e;
        e.Fvlo = 10e6;
        e.Fvhi = 12e6;
        e.F1 = 3e6;
        e.Nv = 2;
        e.N1 = 2;
        e.enabled[0] = e.enabled[1] = true;
        e.labels[0] = "V";
        e.labels[1] = "F";
        e.varLoText = "10MHz";
        e.varHiText = "12MHz";
        e.fixedText[0] = " 3MHz";
        e.Blo = blo;
        e.Bhi = bhi;
        e.bandLoText = "lo";
        e.bandHiText = "hi";
        e.timeText = "12:34:56";
        e.dateText = "21/12/2026";
        return e;
    }

    // Three fixed frequencies 1kHz, 10kHz, 100kHz with orders 1, 2, 3; band 90kHz to 121kHz.
    static TMixSearchEntries ThreeFixed()
    {
        TMixSearchEntries e;
        e.F1 = 1e3;
        e.F2 = 10e3;
        e.F3 = 100e3;
        e.N1 = 1;
        e.N2 = 2;
        e.N3 = 3;
        e.enabled[1] = e.enabled[2] = e.enabled[3] = true;
        e.labels[0] = "Variable";
        e.labels[1] = "F1";
        e.labels[2] = "F2";
        e.labels[3] = "F3";
        e.fixedText[0] = " 1kHz";
        e.fixedText[1] = "10kHz";
        e.fixedText[2] = "100kHz";
        e.Blo = 90e3;
        e.Bhi = 121e3;
        e.bandLoText = "90kHz";
        e.bandHiText = "121kHz";
        e.timeText = "t";
        e.dateText = "d";
        return e;
    }
};

} // namespace

TEST_F(MixSearchTest, VariableRangeAndOneFixedFrequency)
{
    TMixSearchEntries e = VariableAndOneFixed(20e6, 25e6);
    FakeOutput out;
    out.lines = {"left from an earlier search"};
    TMixSearch search(e, out);
    search.Run();
    // Only a = 2 reaches the band: 2 x [10, 12] = [20, 24], +3 gives [23, 27], -3 gives [17, 21].
    const std::vector<std::string> expected = {
        Rule,
        "Vorpex Search V2.12   12:34:56     21/12/2026",
        "Search for vorpex in band lo to hi",
        "V=10MHz to 12MHz",
        "F= 3MHz",
        Rule,
        "+2*V (20MHz to 24MHz)",
        "+2*V+1*F (23MHz to 27MHz)",
        "+2*V-1*F (17MHz to 21MHz)",
    };
    EXPECT_EQ(out.lines, expected);
    // 3 x 3 tuples, 4 sign patterns each way: Total 2*3 = 6, then 6*3*2 = 36, Step() 4.
    EXPECT_EQ(search.Total(), 36);
    EXPECT_EQ(search.Step(), 4);
    ASSERT_EQ(out.progress.size(), 9u);
    EXPECT_EQ(out.progress.front(), std::make_pair(std::int64_t(4), std::int64_t(36)));
    EXPECT_EQ(out.progress.back(), std::make_pair(std::int64_t(36), std::int64_t(36)));
    EXPECT_TRUE(out.messages.empty());
}

TEST_F(MixSearchTest, NegatedVariablePrintsFromTheHigherEnd)
{
    TMixSearchEntries e = VariableAndOneFixed(-25e6, -20e6);
    FakeOutput out;
    out.headerLines = 6;
    TMixSearch(e, out).Run();
    // -2 x [10, 12] = [-24, -20]; -1*F moves it to [-27, -23], +1*F to [-21, -17].
    const std::vector<std::string> expected = {
        "-2*V (-20MHz to -24MHz)",
        "-2*V+1*F (-17MHz to -21MHz)",
        "-2*V-1*F (-23MHz to -27MHz)",
    };
    EXPECT_EQ(out.Results(), expected);
}

TEST_F(MixSearchTest, ThreeFixedFrequenciesInEnumerationOrder)
{
    TMixSearchEntries e = ThreeFixed();
    FakeOutput out;
    TMixSearch search(e, out);
    search.Run();
    // b (0..1), c (0..2), d (0..3) with b outermost; sums in kHz of +-b +-10c +-100d in [90, 121],
    // the sign of b changing fastest. 90 and 121 lie on the band's edges.
    const std::vector<std::string> expected = {
        Rule,
        "Vorpex Search V2.12   t     d",
        "Search for vorpex in band 90kHz to 121kHz",
        "F1= 1kHz",
        "F2=10kHz",
        "F3=100kHz",
        Rule,
        "+1*F3 (100kHz)",
        "+1*F2+1*F3 (110kHz)",
        "-1*F2+1*F3 (90kHz)",
        "+2*F2+1*F3 (120kHz)",
        "+1*F1+1*F3 (101kHz)",
        "-1*F1+1*F3 (99kHz)",
        "+1*F1+1*F2+1*F3 (111kHz)",
        "-1*F1+1*F2+1*F3 (109kHz)",
        "+1*F1-1*F2+1*F3 (91kHz)",
        "+1*F1+2*F2+1*F3 (121kHz)",
        "-1*F1+2*F2+1*F3 (119kHz)",
    };
    EXPECT_EQ(out.lines, expected);
    // 4, then 4*3*2 = 24, then 24*4*2 = 192; Step() 8; 2*3*4 = 24 tuples.
    EXPECT_EQ(search.Total(), 192);
    EXPECT_EQ(search.Step(), 8);
    EXPECT_EQ(out.progress.size(), 24u);
    EXPECT_EQ(out.progress.back().first, 192);
}

TEST_F(MixSearchTest, BandThatNoProductTouchesGivesTheHeaderOnly)
{
    TMixSearchEntries e = VariableAndOneFixed(100e6, 200e6);
    FakeOutput out;
    TMixSearch(e, out).Run();
    ASSERT_EQ(out.lines.size(), 6u);
    EXPECT_EQ(out.lines.back(), Rule);
}

TEST_F(MixSearchTest, IntervalTouchingOnlyTheBandEdgeIsAHit)
{
    struct Case
    {
        double blo, bhi;
        std::vector<std::string> results;
    };
    // Variable 10MHz to 12MHz alone, order 1: the products are 0, [10, 12] and [-12, -10].
    const Case cases[] = {
        {12e6, 20e6, {"+1*V (10MHz to 12MHz)"}},
        {5e6, 10e6, {"+1*V (10MHz to 12MHz)"}},
        {12.001e6, 20e6, {}},
        {1e6, 9.999e6, {}},
        {-10e6, -5e6, {"-1*V (-10MHz to -12MHz)"}},
        {-20e6, -12e6, {"-1*V (-10MHz to -12MHz)"}},
        {-9.999e6, -5e6, {}},
    };
    for (const Case& c : cases) {
        TMixSearchEntries e = VariableAndOneFixed(c.blo, c.bhi);
        e.enabled[1] = false;
        e.N1 = 0;
        e.Nv = 1;
        FakeOutput out;
        out.headerLines = 5;
        TMixSearch(e, out).Run();
        EXPECT_EQ(out.Results(), c.results) << c.blo << " " << c.bhi;
    }
}

TEST_F(MixSearchTest, NoRowCheckedTestsOnlyTheZeroProduct)
{
    TMixSearchEntries e = ThreeFixed();
    e.enabled[1] = e.enabled[2] = e.enabled[3] = false;
    e.N1 = e.N2 = e.N3 = 0;
    e.Blo = -1;
    e.Bhi = 0;
    FakeOutput out;
    TMixSearch search(e, out);
    search.Run();
    EXPECT_EQ(search.Total(), 0);
    ASSERT_EQ(out.progress.size(), 1u);
    EXPECT_EQ(out.progress[0], std::make_pair(std::int64_t(0), std::int64_t(0)));
    ASSERT_EQ(out.lines.size(), 5u);
    EXPECT_EQ(out.lines[4], " ( 0Hz)");
}

TEST_F(MixSearchTest, StopFinishesTheTupleWithoutItsLines)
{
    TMixSearchEntries e = ThreeFixed();
    FakeOutput out;
    // Tuple (b, c, d) = (1, 1, 1) is the 18th: done = 18 * 8. Its three hits are dropped.
    out.stopAtDone = 144;
    TMixSearch(e, out).Run();
    const std::vector<std::string> expected = {
        "Vorpex Search V2.12   t     d",
        "Search for vorpex in band 90kHz to 121kHz",
        "F1= 1kHz",
        "F2=10kHz",
        "F3=100kHz",
        Rule,
        "+1*F3 (100kHz)",
        "+1*F2+1*F3 (110kHz)",
        "-1*F2+1*F3 (90kHz)",
        "+2*F2+1*F3 (120kHz)",
        "+1*F1+1*F3 (101kHz)",
        "-1*F1+1*F3 (99kHz)",
        "-------search aborted-------",
    };
    EXPECT_EQ(out.lines, expected);
    EXPECT_EQ(out.progress.back().first, 144);
}

TEST_F(MixSearchTest, FullMemoShowsTheMessageOnceAndAborts)
{
    TMixSearchEntries e = ThreeFixed();
    FakeOutput out;
    out.capacity = 9; // header and two results; the third hit is refused
    TMixSearch(e, out).Run();
    EXPECT_EQ(out.messages, std::vector<std::string>{"too many results to display"});
    ASSERT_EQ(out.lines.size(), 9u);
    EXPECT_EQ(out.lines[0], "Vorpex Search V2.12   t     d");
    EXPECT_EQ(out.lines[6], "+1*F3 (100kHz)");
    EXPECT_EQ(out.lines[7], "+1*F2+1*F3 (110kHz)");
    EXPECT_EQ(out.lines[8], "-------search aborted-------");
    // The search ends with the tuple (0, 1, 1) that refused the line: the 6th.
    EXPECT_EQ(out.progress.size(), 6u);
}

TEST_F(MixSearchTest, TwoFixedFrequenciesWithNegativeCoefficients)
{
    // F1 7MHz and F2 3MHz, orders 2, band -4MHz to 1MHz: sums +-7b +-3c, the sign of b changing first.
    TMixSearchEntries e = ThreeFixed();
    e.F1 = 7e6;
    e.F2 = 3e6;
    e.N1 = 2;
    e.N2 = 2;
    e.enabled[3] = false;
    e.N3 = 0;
    e.fixedText[0] = " 7MHz";
    e.fixedText[1] = " 3MHz";
    e.Blo = -4e6;
    e.Bhi = 1e6;
    FakeOutput out;
    out.headerLines = 6;
    TMixSearch search(e, out);
    search.Run();
    // (0,0) 0; (0,1) -3; (1,1) -7+3 = -4 on the lower edge; (1,2) -7+6 = -1 and 7-6 = 1 on the upper edge.
    const std::vector<std::string> expected = {
        " ( 0Hz)", "-1*F2 (-3MHz)", "-1*F1+1*F2 (-4MHz)", "-1*F1+2*F2 (-1MHz)", "+1*F1-2*F2 ( 1MHz)",
    };
    EXPECT_EQ(out.Results(), expected);
    EXPECT_EQ(out.lines[3], "F1= 7MHz");
    EXPECT_EQ(out.lines[4], "F2= 3MHz");
    // 2*3 = 6, then 6*3*2 = 36; Step() 4 over 9 tuples.
    EXPECT_EQ(search.Total(), 36);
    EXPECT_EQ(out.progress.size(), 9u);
    EXPECT_EQ(out.progress.back().first, 36);
}

TEST_F(MixSearchTest, ZeroVariableCoefficientPrintsTheFixedPartOnly)
{
    // Variable 100kHz to 200kHz and fixed 1MHz, orders 1, band 800kHz to 1.15MHz.
    TMixSearchEntries e = VariableAndOneFixed(800e3, 1.15e6);
    e.Fvlo = 100e3;
    e.Fvhi = 200e3;
    e.F1 = 1e6;
    e.Nv = 1;
    e.N1 = 1;
    FakeOutput out;
    out.headerLines = 6;
    TMixSearch(e, out).Run();
    // a = 0: +1MHz. a = 1: [1.1, 1.2]MHz meets the band from above; -V+F runs from 900kHz down to 800kHz.
    const std::vector<std::string> expected = {
        "+1*F ( 1MHz)",
        "+1*V+1*F ( 1.1MHz to  1.2MHz)",
        "-1*V+1*F (900kHz to 800kHz)",
    };
    EXPECT_EQ(out.Results(), expected);
}

TEST_F(MixSearchTest, CheckedRowsOfOrderZeroTestOnlyTheZeroProduct)
{
    TMixSearchEntries e = VariableAndOneFixed(0, 1);
    e.Nv = 0;
    e.N1 = 0;
    FakeOutput out;
    TMixSearch search(e, out);
    search.Run();
    // Both rows count: 2*1 = 2, then 2*1*2 = 4; one tuple with Step() 4.
    EXPECT_EQ(search.Total(), 4);
    EXPECT_EQ(search.Step(), 4);
    ASSERT_EQ(out.progress.size(), 1u);
    EXPECT_EQ(out.progress[0], std::make_pair(std::int64_t(4), std::int64_t(4)));
    ASSERT_EQ(out.lines.size(), 7u);
    EXPECT_EQ(out.lines[3], "V=10MHz to 12MHz");
    EXPECT_EQ(out.lines[6], " ( 0Hz)");
}

TEST(MixSearchLimits, ReversedLimitsSwapValuesAndTexts)
{
    TMixSearchEntries e;
    e.Blo = 960e6;
    e.Bhi = 935e6;
    e.bandLoText = "960MHz";
    e.bandHiText = "935MHz";
    e.Fvlo = 5;
    e.Fvhi = 5;
    e.varLoText = "a";
    e.varHiText = "b";
    SwapReversedLimits(e);
    EXPECT_EQ(e.Blo, 935e6);
    EXPECT_EQ(e.Bhi, 960e6);
    EXPECT_EQ(e.bandLoText, "935MHz");
    EXPECT_EQ(e.bandHiText, "960MHz");
    // Equal limits stay as they are.
    EXPECT_EQ(e.varLoText, "a");
    EXPECT_EQ(e.varHiText, "b");
}

// Every number the edits can hold stays within the finder's real (about 1.7e38) or
// reads as 0, so that neither an edit nor a result line ever shows "inf" or "nan".
TEST_F(MixSearchTest, NoEditValueGivesAnInfiniteOrUndefinedText)
{
    const char* texts[] = {"1e308", "-1e308", "1.7e308", "-1.7e308MHz", "1.7e38", "-1.7e38",   "1.8e38",
                           "2e38k", "1e300T", "1.7e35k", "9e37T",       "1e-320", "99999e33M", "-1.7e38T"};
    auto bad = [](const std::string& t) {
        return t.find("inf") != std::string::npos || t.find("nan") != std::string::npos;
    };
    for (const char* text : texts) {
        const double v = ParseEngineeringValue(text);
        EXPECT_LE(std::fabs(v), MaxFinderReal) << text;
        std::string normal = text;
        NormalizeFrequencyText(normal, "Hz");
        EXPECT_FALSE(bad(normal)) << text << " -> " << normal;

        // Every frequency and both band limits at that value, at the highest orders a
        // line can be checked for: all the sums of the search stay finite.
        TMixSearchEntries e = VariableAndOneFixed(-std::fabs(v), std::fabs(v));
        e.Fvlo = e.F1 = -v;
        e.Fvhi = v;
        e.Nv = e.N1 = 3;
        FakeOutput out;
        TMixSearch search(e, out);
        search.Run();
        for (const std::string& line : out.lines)
            EXPECT_FALSE(bad(line)) << text << ": " << line;
    }
}
