/*
 * Conversion between code page 1252 and UTF-8 is checked first, then reading and writing in a
 * temporary directory. A TextFileWriter changes its target only on Commit, so a save that is
 * abandoned keeps the old contents. The reader takes CR LF, LF or a lone CR as a line end, and a
 * file that cannot be opened raises IoError.
 */
#include "platform/Faults.h"
#include "platform/TextFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// GoogleTest builds a new fixture for each test, so each has its own directory, which
// QTemporaryDir deletes afterwards.
class TextFileTest : public ::testing::Test
{
protected:
    std::string PathOf(const char* name) const { return QDir(dir_.path()).filePath(name).toStdString(); }
    QTemporaryDir dir_;
};

TEST(Cp1252, HighBytesFollowTheCodePageNotLatin1)
{
    EXPECT_EQ(Cp1252ToUtf8("\x80"), "\u20AC");
    EXPECT_EQ(Cp1252ToUtf8("\x96\x97"), "\u2013\u2014");
    EXPECT_EQ(Cp1252ToUtf8("\x9F"), "\u0178");
    EXPECT_EQ(Cp1252ToUtf8("\xB5\xE9\xFF"), "\u00B5\u00E9\u00FF");
    // The expected literal is split after \xB5 because a hex escape swallows all hex digits that
    // follow, and F is one of them.
    EXPECT_EQ(Utf8ToCp1252("\u20AC 10\u00B5F \u2122"), "\x80 10\xB5"
                                                       "F \x99");
    EXPECT_EQ(Utf8ToCp1252("\u4E2D"), "?"); // not in the code page
}

TEST(Cp1252, EveryByteSurvivesTheRoundTrip)
{
    std::string all;
    // The loop includes bytes to which the code page assigns no character, such as 0x81; they must
    // come back unchanged too.
    for (int b = 1; b < 256; ++b)
        all.push_back(static_cast<char>(b));
    EXPECT_EQ(Utf8ToCp1252(Cp1252ToUtf8(all)), all);
    EXPECT_EQ(QStringToCp1252(Cp1252ToQString(all)), all);
}

TEST_F(TextFileTest, WritesCrLfAndReadsAnyLineEnd)
{
    const std::string path = PathOf("a.txt");
    {
        TextFileWriter w(path);
        w.WriteLine("first");
        w.Write("sec");
        w.WriteLine("ond");
        w.WriteLine();
        w.Commit();
    }
    EXPECT_EQ(ReadFileBytes(path), "first\r\nsecond\r\n\r\n");

    // A final line end does not add an empty line, and a last line without one still counts.
    for (const char* bytes : {"a=1\r\nb=2\r\n", "a=1\nb=2\n", "a=1\rb=2", "a=1\r\nb=2"}) {
        TextFileReader r = TextFileReader::FromBytes(bytes);
        EXPECT_EQ(r.ReadLine(), "a=1");
        EXPECT_EQ(r.ReadLine(), "b=2");
        EXPECT_TRUE(r.AtEnd());
        EXPECT_EQ(r.ReadLine(), ""); // past the end stays empty
    }
}

TEST_F(TextFileTest, CharactersComeWithoutCarriageReturns)
{
    TextFileReader r = TextFileReader::FromBytes("x\r\ny");
    std::string seen;
    char c;
    while (r.ReadChar(c))
        seen += c;
    EXPECT_EQ(seen, "x\ny");
}

TEST_F(TextFileTest, MissingFileRaisesIoErrorWithPath)
{
    const std::string path = PathOf("missing.cct");
    try {
        TextFileReader r(path);
        FAIL();
    } catch (const IoError& e) {
        EXPECT_EQ(e.Path(), path);
        EXPECT_EQ(std::string(e.what()), "Cannot open file \"" + path + "\"");
    }
}

TEST_F(TextFileTest, FailedOrAbandonedSaveKeepsTheOldFile)
{
    const std::string path = PathOf("keep.cct");
    WriteFileAtomically(path, "old\r\n");
    {
        TextFileWriter w(path);
        w.WriteLine("half written");
        // destroyed without Commit, as when a fault ends the save
    }
    EXPECT_EQ(ReadFileBytes(path), "old\r\n");

    const std::string inMissingDir = PathOf("no/such/dir/x.cct");
    EXPECT_THROW(TextFileWriter w(inMissingDir), IoError);
    WriteFileAtomically(path, "new");
    EXPECT_EQ(ReadFileBytes(path), "new");
}

TEST_F(TextFileTest, NonAsciiPathsWork)
{
    const std::string path = PathOf("r\u00E9sum\u00E9 \u20AC.cct");
    // A lone 0xE9 is not valid UTF-8, so getting it back shows that contents pass through
    // unconverted, while the path is treated as UTF-8.
    WriteFileAtomically(path, "\xE9");
    EXPECT_TRUE(QFile::exists(QString::fromStdString(path)));
    EXPECT_EQ(ReadFileBytes(path), "\xE9");
}

} // namespace
