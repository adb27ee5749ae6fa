/*
 * Reads Touchstone and CITIfile data through ReadSParamFile and checks the stored points, the
 * questions asked and the messages shown. Column 0 of a row holds the frequency in Hz; magnitude
 * and angle in radians follow in pairs for S11, S21, S12 and S22, and the point count sits in
 * rows[1][1]. load gives a test a fresh set, while the refusal tests pass in a filled one to see
 * that it survives. Message boxes are scripted before the read, so a test can check that a file
 * was read silently or with exactly one message.
 */
#include "simulation/s2pconv.h"

#include "platform/Faults.h"
#include "platform/MessageBox.h"
#include "tests/support/TestFiles.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <fstream>
#include <memory>
#include <numbers>

namespace {

constexpr double DegToRad = 0.017453292;
constexpr double Pi = std::numbers::pi;

// Answers from a queue, front first, and records the preset of each question. The length of
// presets therefore tells how often the reader asked.
class FakeQuestion : public TSparamFileQuestion
{
public:
    std::deque<TSparamFileAnswer> answers;
    std::vector<int> presets;
    TSparamFileAnswer Ask(int presetIndex) override
    {
        presets.push_back(presetIndex);
        // An unplanned question fails the test but still returns a default answer, so the read can
        // run on to its end.
        if (answers.empty()) {
            ADD_FAILURE() << "unexpected question";
            return {};
        }
        TSparamFileAnswer a = answers.front();
        answers.pop_front();
        return a;
    }
};

std::string fixture(const char* name)
{
    return std::string(TARVO_TEST_DATA) + "/" + name;
}

struct Loaded
{
    std::unique_ptr<T2pdatarray> set = std::make_unique<T2pdatarray>();
    bool ok = false;
    // The count shares row 1 with the first point, in the column between its frequency and its S11
    // magnitude.
    int count() const { return static_cast<int>(set->rows[1][1]); }
    double f(int i) const { return set->rows[i][0]; }
    // p runs from 1 to 4, so S11 is in columns 2 and 3 and S22 in columns 8 and 9. With p = 0 the
    // frequency would be read as a magnitude.
    double mag(int i, int p) const { return set->rows[i][2 * static_cast<std::size_t>(p)]; }
    double ang(int i, int p) const { return set->rows[i][2 * static_cast<std::size_t>(p) + 1]; }
};

Loaded load(const std::string& path, FakeQuestion* q = nullptr)
{
    Loaded l;
    l.ok = ReadSParamFile(path, *l.set, q);
    return l;
}

TEST(SParamFile, TouchstoneMagnitudeAngle)
{
    ScriptedMessageBoxes boxes;
    const Loaded l = load(fixture("amp_ma.s2p"));
    ASSERT_TRUE(l.ok);
    EXPECT_EQ(l.count(), 1);
    EXPECT_EQ(l.set->name, "amp_ma.s2p");
    EXPECT_DOUBLE_EQ(l.f(1), 1.5e9);
    const double mags[] = {0.9, 2.1, 0.01, 0.8}, degs[] = {-30, 150, 20, -60};
    for (int p = 1; p <= 4; ++p) {
        EXPECT_DOUBLE_EQ(l.mag(1, p), mags[p - 1]) << p;
        EXPECT_DOUBLE_EQ(l.ang(1, p), degs[p - 1] * DegToRad) << p;
    }
    EXPECT_TRUE(boxes.Shown().empty());
}

TEST(SParamFile, TouchstoneFormsAndUnits)
{
    ScriptedMessageBoxes boxes;
    {
        // dB: magnitude 10^(-6/20); missing pairs read 0 dB.
        const Loaded l = load(fixture("oneport_db.s1p"));
        ASSERT_TRUE(l.ok);
        EXPECT_DOUBLE_EQ(l.f(1), 1e8);
        EXPECT_NEAR(l.mag(1, 1), std::pow(10, -0.3), 1e-12);
        EXPECT_DOUBLE_EQ(l.ang(1, 1), 45 * DegToRad);
        // 0 dB is 10^(0/20) = 1, so an absent parameter in a dB file has magnitude 1, not 0.
        EXPECT_NEAR(l.mag(1, 2), 1, 1e-12);
        EXPECT_EQ(l.ang(1, 4), 0);
    }
    {
        const Loaded l = load(fixture("thz.s1p"));
        ASSERT_TRUE(l.ok);
        EXPECT_DOUBLE_EQ(l.f(1), 1e9);
        EXPECT_DOUBLE_EQ(l.f(2), 2e9);
    }
    {
        // Suffixes keep their case: 5m is milli; a frequency with a letter is no data line.
        const Loaded l = load(fixture("suffixes.s1p"));
        ASSERT_TRUE(l.ok);
        ASSERT_EQ(l.count(), 2);
        EXPECT_DOUBLE_EQ(l.f(1), 1000);
        EXPECT_DOUBLE_EQ(l.mag(1, 1), 5e-3);
        // The angle is not folded into one turn: 2000 degrees stays 34.906584 radians.
        EXPECT_DOUBLE_EQ(l.ang(1, 1), 2000 * DegToRad);
        EXPECT_DOUBLE_EQ(l.f(2), 2000);
    }
    {
        const Loaded l = load(fixture("separators.s1p"));
        ASSERT_TRUE(l.ok);
        ASSERT_EQ(l.count(), 2);
        EXPECT_DOUBLE_EQ(l.f(2), 2e3);
        EXPECT_DOUBLE_EQ(l.mag(1, 1), 0.5);
        // The signs of both parts count: (-0.3, 0.4) lies in the second quadrant, at about 2.214
        // radians. An arctangent of the bare ratio would land in the fourth.
        EXPECT_DOUBLE_EQ(l.ang(2, 1), std::atan2(0.4, -0.3));
    }
    {
        // Bare LF ends and no line end after the last line.
        const Loaded l = load(fixture("bare_lf.s1p"));
        ASSERT_TRUE(l.ok);
        ASSERT_EQ(l.count(), 3);
        EXPECT_DOUBLE_EQ(l.mag(3, 1), 0.3);
        EXPECT_DOUBLE_EQ(l.ang(3, 1), 30 * DegToRad);
    }
    {
        // Noise parameters after the S data start again at a lower frequency.
        const Loaded l = load(fixture("with_noise.s2p"));
        ASSERT_TRUE(l.ok);
        // The fall in frequency ends the S data, so the noise lines add no points and do not
        // overwrite row 2.
        EXPECT_EQ(l.count(), 2);
        EXPECT_DOUBLE_EQ(l.mag(2, 4), 0.5);
    }
    {
        // The first word must be CITIFILE in capitals.
        const Loaded l = load(fixture("lower_citi.s1p"));
        ASSERT_TRUE(l.ok);
        EXPECT_DOUBLE_EQ(l.f(1), 7e6);
    }
    EXPECT_TRUE(boxes.Shown().empty());
}

// An answer holds a unit index, a typed unit and a format flag. The index counts from 0 through
// Hz, kHz, MHz and GHz, with -1 meaning that the typed text is used; the flag is true for
// magnitude and angle, false for real and imaginary.
TEST(SParamFile, QuestionWhenUnitOrFormatIsMissing)
{
    ScriptedMessageBoxes boxes;
    {
        FakeQuestion q;
        q.answers.push_back({3, "", false}); // GHz, real/imaginary
        const Loaded l = load(fixture("no_options.s1p"), &q);
        ASSERT_TRUE(l.ok);
        EXPECT_EQ(q.presets, std::vector<int>{2}); // asked once, preset to MHz
        ASSERT_EQ(l.count(), 3);
        EXPECT_DOUBLE_EQ(l.f(3), 3e9);
        // The first pair is 0.6 and 0.8. As real and imaginary parts it gives magnitude 1; the
        // last case below reads the same pair as magnitude and angle and gets 0.6.
        EXPECT_DOUBLE_EQ(l.mag(1, 1), 1);
        EXPECT_DOUBLE_EQ(l.ang(1, 1), std::atan2(0.8, 0.6));
        EXPECT_DOUBLE_EQ(l.ang(2, 1), -Pi / 2);
        EXPECT_DOUBLE_EQ(l.ang(3, 1), Pi);
    }
    {
        // The answer's unit replaces the option line's.
        FakeQuestion q;
        q.answers.push_back({2, "", true});
        const Loaded l = load(fixture("unit_only.s1p"), &q);
        ASSERT_TRUE(l.ok);
        EXPECT_EQ(q.presets.size(), 1u);
        EXPECT_DOUBLE_EQ(l.f(1), 1e7);
        EXPECT_DOUBLE_EQ(l.ang(2, 1), -90 * DegToRad);
    }
    {
        // A typed unit is read once for the whole file.
        FakeQuestion q;
        // Spaces around the unit and its letter case do not matter: the second line's 2 becomes
        // 2e3 Hz.
        q.answers.push_back({-1, " khz ", true});
        const Loaded l = load(fixture("no_options.s1p"), &q);
        ASSERT_TRUE(l.ok);
        EXPECT_EQ(q.presets.size(), 1u);
        EXPECT_DOUBLE_EQ(l.f(2), 2e3);
        EXPECT_DOUBLE_EQ(l.mag(1, 1), 0.6);
    }
    EXPECT_TRUE(boxes.Shown().empty());
}

// One set holding a single point at 42 Hz goes through all the refusals, so its name, frequency
// and count must be intact after each of them.
TEST(SParamFile, RefusedFilesKeepTheOldData)
{
    auto set = std::make_unique<T2pdatarray>();
    set->name = "old.s2p";
    set->rows[1][1] = 1;
    set->rows[1][0] = 42;
    struct Case
    {
        const char* file;
        const char* message;
    };
    // The renormalisation pole is a load of -50 ohms, where (Z - 50)/(Z + 50) divides by zero.
    const Case cases[] = {
        {"yparams.s2p",
         "yparams.s2p: it holds Y parameters; only S parameter files can be read. The S parameter "
         "data were not changed."},
        {"empty.s2p",
         "empty.s2p: no S parameter data were found in it. The S parameter data were not changed."},
        {"no_seg.d1",
         "no_seg.d1: the CITIfile has no SEG line, so it gives no frequencies. The S parameter data "
         "were not changed."},
        {"no_options.s1p",
         "no_options.s1p: \"furlongs\" is not a frequency unit (Hz, kHz, MHz, GHz or THz). The S "
         "parameter data were not changed."},
        // Values that are not finite after conversion: a frequency beyond the double
        // range once in Hz, a segment whose step overflows, a renormalisation pole.
        {"huge_freq.s2p",
         "huge_freq.s2p: point 1 holds a number that is not finite. The S parameter data were not changed."},
        {"step_overflow.d1",
         "step_overflow.d1: point 1 holds a number that is not finite. The S parameter data were not "
         "changed."},
        {"renorm_pole.s1p",
         "renorm_pole.s1p: point 1 holds a number that is not finite. The S parameter data were not "
         "changed."},
    };
    for (const Case& c : cases) {
        ScriptedMessageBoxes boxes{MsgResult::Ok};
        FakeQuestion q;
        // Queued for every file, though only the message for no_options.s1p quotes it.
        q.answers.push_back({-1, "furlongs", true});
        EXPECT_FALSE(ReadSParamFile(fixture(c.file), *set, &q)) << c.file;
        ASSERT_EQ(boxes.Texts().size(), 1u) << c.file;
        EXPECT_EQ(boxes.Texts()[0], c.message);
        EXPECT_EQ(set->name, "old.s2p");
        EXPECT_EQ(set->rows[1][0], 42);
        EXPECT_EQ(set->rows[1][1], 1);
    }
    // A file that cannot be read leaves the set as it was too.
    EXPECT_THROW(ReadSParamFile(fixture("missing.s2p"), *set, nullptr), IoError);
    // A file that cannot be opened ends in an exception, not in false with a message, so a caller
    // has to deal with both.
    EXPECT_EQ(set->rows[1][0], 42);
}

// A dB value beyond the double range is a floating-point fault, as the
// conversion's power is; the set stays as it was.
TEST(SParamFile, DbValueBeyondTheRangeRaisesTheFault)
{
    auto set = std::make_unique<T2pdatarray>();
    set->rows[1][0] = 42;
    set->rows[1][1] = 1;
    // The exception leaves in the middle of the conversion. The caller's set can only stay whole
    // if nothing is written to it before all points are converted.
    EXPECT_THROW(ReadSParamFile(fixture("db_overflow.s1p"), *set, nullptr), FloatFault);
    EXPECT_EQ(set->rows[1][0], 42);
    EXPECT_EQ(set->rows[1][1], 1);
}

// Words after "!" choose nothing: neither the format nor the parameter kind,
// and they count as no values.
TEST(SParamFile, CommentsOnTheOptionLineChooseNothing)
{
    ScriptedMessageBoxes boxes;
    const Loaded ma = load(fixture("option_comment.s1p"));
    ASSERT_TRUE(ma.ok);
    EXPECT_EQ(ma.count(), 1);
    EXPECT_EQ(ma.f(1), 1e9);
    // Read as real and imaginary parts, the pair 0.5 and 90 would give a magnitude of about 90.
    EXPECT_EQ(ma.mag(1, 1), 0.5);
    EXPECT_DOUBLE_EQ(ma.ang(1, 1), 90 * DegToRad);
    const Loaded s = load(fixture("comment_z.s2p"));
    ASSERT_TRUE(s.ok);
    EXPECT_EQ(s.mag(1, 2), 0.9);
}

TEST(SParamFile, ReferenceResistanceIsRenormalisedTo50Ohms)
{
    ScriptedMessageBoxes boxes;
    {
        // 75 ohms measured at 75 ohms reflects 0.2 at 50 ohms.
        const Loaded l = load(fixture("ref75.s1p"));
        ASSERT_TRUE(l.ok);
        // No reflection at 75 ohms means Z = 75, and (75 - 50)/(75 + 50) = 0.2.
        EXPECT_NEAR(l.mag(1, 1), 0.2, 1e-12);
        EXPECT_NEAR(l.ang(1, 1), 0, 1e-12);
        EXPECT_EQ(l.mag(1, 2), 0); // a one-port file leaves the other cells alone
        EXPECT_EQ(l.mag(1, 4), 0);
    }
    {
        // A series 150 ohm resistor: S11 = Z/(Z+2R), S21 = 2R/(Z+2R): 0.5 and 0.5 at
        // 75 ohms, 0.6 and 0.4 at 50 ohms.
        const Loaded l = load(fixture("ref75.s2p"));
        ASSERT_TRUE(l.ok);
        EXPECT_NEAR(l.mag(1, 1), 0.6, 1e-12);
        EXPECT_NEAR(l.mag(1, 2), 0.4, 1e-12);
        EXPECT_NEAR(l.mag(1, 3), 0.4, 1e-12);
        EXPECT_NEAR(l.mag(1, 4), 0.6, 1e-12);
        for (int p = 1; p <= 4; ++p)
            EXPECT_NEAR(l.ang(1, p), 0, 1e-12);
    }
}

// Each frequency equals its line number, so 1999 in row 1999 shows that no line was lost or
// doubled. Cutting the file is not a refusal: the read succeeds and the message only informs.
TEST(SParamFile, RowLimitIsReportedOnce)
{
    QTemporaryDir dir;
    std::string text = "# HZ S MA R 50\r\n";
    for (int i = 1; i <= 2500; ++i)
        text += std::to_string(i) + " 0.5 10\r\n";
    const QString path = dir.filePath("long.s1p");
    WriteAll(path.toStdString(), text);
    ScriptedMessageBoxes boxes{MsgResult::Ok};
    const Loaded l = load(path.toStdString());
    ASSERT_TRUE(l.ok);
    EXPECT_EQ(l.count(), 1999);
    EXPECT_DOUBLE_EQ(l.f(1999), 1999);
    ASSERT_EQ(boxes.Texts().size(), 1u);
    EXPECT_EQ(boxes.Texts()[0],
              "long.s1p: the file holds more than 1999 points; only the first 1999 were read.");
}

TEST(SParamFile, Citifile)
{
    ScriptedMessageBoxes boxes;
    {
        // Four blocks in file order to S11, S21, S12, S22; 201 points from 1 GHz by 5 MHz.
        QTemporaryDir dir;
        std::string text = "CITIFILE A.01.00\r\nNAME DATA\r\nVAR FREQ MAG 201\r\n";
        for (int b = 0; b < 4; ++b)
            text += "DATA S[" + std::to_string(b + 1) + "] RI\r\n";
        text += "SEG_LIST_BEGIN\r\nSEG 1000000000 2000000000 201\r\nSEG_LIST_END\r\n";
        // Each value carries its block in the real part and its row in the imaginary part, so a
        // mix-up of either shows. Row 7 of block 2 is 0.2 + 0.007j.
        for (int b = 1; b <= 4; ++b) {
            text += "BEGIN\r\n";
            for (int i = 1; i <= 201; ++i)
                text += std::to_string(b * 0.1) + "," + std::to_string(i * 0.001) + "\r\n";
            text += "END\r\n";
        }
        const QString path = dir.filePath("full.d2");
        WriteAll(path.toStdString(), text);
        const Loaded l = load(path.toStdString());
        ASSERT_TRUE(l.ok);
        ASSERT_EQ(l.count(), 201);
        EXPECT_DOUBLE_EQ(l.f(1), 1e9);
        // The step is (2e9 - 1e9)/(201 - 1) = 5 MHz; both ends of the segment are points.
        EXPECT_NEAR(l.f(2), 1.005e9, 1e-3);
        EXPECT_NEAR(l.f(201), 2e9, 1e-3);
        for (int p = 1; p <= 4; ++p) {
            EXPECT_NEAR(l.mag(7, p), std::hypot(p * 0.1, 0.007), 1e-12) << p;
            EXPECT_NEAR(l.ang(7, p), std::atan2(0.007, p * 0.1), 1e-12) << p;
        }
    }
    {
        // One DATA line fills S11 only.
        const Loaded l = load(fixture("one_block.d1"));
        ASSERT_TRUE(l.ok);
        ASSERT_EQ(l.count(), 3);
        EXPECT_DOUBLE_EQ(l.f(2), 1.5e9);
        EXPECT_DOUBLE_EQ(l.mag(2, 1), 0.5);
        EXPECT_DOUBLE_EQ(l.ang(3, 1), Pi);
        EXPECT_EQ(l.mag(1, 2), 0);
    }
    {
        // A segment of one point gives that point at the start frequency.
        const Loaded l = load(fixture("one_point.d1"));
        ASSERT_TRUE(l.ok);
        // The usual step divides by the count less one, which is zero here, so a single point must
        // not depend on it.
        ASSERT_EQ(l.count(), 1);
        EXPECT_DOUBLE_EQ(l.f(1), 5e-3);
        EXPECT_DOUBLE_EQ(l.mag(1, 1), 1);
    }
    EXPECT_TRUE(boxes.Shown().empty());
}

TEST(SParamFile, LongCitifileSegmentIsCutOnce)
{
    // 2500 points by 1 MHz: the first 2000 are kept, the rest of each block skipped.
    QTemporaryDir dir;
    std::string text = "CITIFILE A.01.00\r\nDATA S[1,1] RI\r\nDATA S[2,1] RI\r\nSEG 0 2499000000 2500\r\n";
    for (int b = 1; b <= 2; ++b) {
        text += "BEGIN\r\n";
        for (int i = 1; i <= 2500; ++i)
            text += std::to_string(b) + ",0\r\n";
        text += "END\r\n";
    }
    const QString path = dir.filePath("long.d2");
    WriteAll(path.toStdString(), text);
    ScriptedMessageBoxes boxes{MsgResult::Ok};
    const Loaded l = load(path.toStdString());
    ASSERT_TRUE(l.ok);
    EXPECT_EQ(l.count(), 2000);
    // The step comes from the 2500 points declared, not the 2000 kept: 2499 MHz / 2499 = 1 MHz,
    // which puts point 2000 at 1999 MHz.
    EXPECT_NEAR(l.f(2000), 1999e6, 1e-3);
    // Block 1 holds ones and block 2 twos. If the 500 surplus lines of block 1 were not skipped,
    // they would turn up here as 1.
    EXPECT_DOUBLE_EQ(l.mag(1, 2), 2);
    EXPECT_DOUBLE_EQ(l.mag(2000, 2), 2);
    // Both blocks are too long, yet the message comes once for the file.
    ASSERT_EQ(boxes.Texts().size(), 1u);
    EXPECT_EQ(boxes.Texts()[0],
              "long.d2: the segment holds more than 2000 points; only the first 2000 were read.");
}

} // namespace
