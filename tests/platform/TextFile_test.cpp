/*
 * Checks text file reading and writing at byte level, along with the code page conversions beside
 * them. Reader tests feed bytes from memory, while writer tests read the finished file back and
 * compare its exact contents. Replacing a file takes a completed Commit: the save tests abandon a
 * writer, break the save in a limited child process or put a folder in the way, then check that
 * what stood there before is still there.
 */
#include "platform/Faults.h"
#include "platform/TextFile.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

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
    // The expected literal is split after \xB5 because a hex escape takes in each hex digit that
    // follows, and the F of the unit would be one.
    EXPECT_EQ(Utf8ToCp1252("\u20AC 10\u00B5F \u2122"), "\x80 10\xB5"
                                                       "F \x99");
    EXPECT_EQ(Utf8ToCp1252("\u4E2D"), "?"); // not in the code page
}

TEST(Cp1252, EveryByteSurvivesTheRoundTrip)
{
    std::string all;
    // Runs from 1 to 255, which includes the five bytes the code page leaves undefined (81, 8D,
    // 8F, 90 and 9D in hex). Those too must map to something that converts back.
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
        // Write adds no line end, so this piece and the next call form the single line "second".
        w.Write("sec");
        w.WriteLine("ond");
        w.WriteLine();
        w.Commit();
    }
    EXPECT_EQ(ReadFileBytes(path), "first\r\nsecond\r\n\r\n");

    // CR LF, LF alone, CR alone, and a last line with no end. A closing line end must not produce
    // an extra empty line, hence AtEnd right after "b=2".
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
    // The return value tells whether a character was delivered through c; the four bytes here
    // yield three characters.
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
        // The text has two lines: the message with the quoted path, then the system's reason.
        EXPECT_EQ(std::string(e.what()), "Cannot open file \"" + path + "\"\nNo such file or directory");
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
    // The constructor itself must throw when the folder does not exist, so the caller learns of it
    // before writing anything.
    EXPECT_THROW(TextFileWriter w(inMissingDir), IoError);
    WriteFileAtomically(path, "new");
    EXPECT_EQ(ReadFileBytes(path), "new");
}

// Saves that fail for real, each over a known old file: the old bytes stay, and
// the error names the system's reason, so a full disk reads otherwise than a
// read-only folder.
TEST_F(TextFileTest, FailedSaveRaisesWithTheReasonAndKeepsTheOldFile)
{
    struct Case
    {
        const char* name;
        ChildLimits limits;
        // Both sizes used with the 4096 limit exceed it: 40000 by far, 5000 by little.
        std::size_t size; // bytes the save writes
        const char* reason;
    };
    const Case cases[] = {
        {"beyond the file-size limit", {4096, false}, 40000, "File too large"},
        // Small enough to sit in a write buffer until the commit.
        {"last buffered write at the limit", {4096, false}, 5000, "File too large"},
        {"read-only folder", {-1, true}, 100, "Permission denied"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir folder;
        // Others may enter and read the folder, so a child running as a different user can still
        // reach the file. The owner keeps write permission for now, because keep.cct has yet to be
        // created.
        QFile::setPermissions(folder.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                 QFileDevice::ExeOwner | QFileDevice::ReadOther |
                                                 QFileDevice::ExeOther);
        const std::string path = QDir(folder.path()).filePath("keep.cct").toStdString();
        WriteFileAtomically(path, "old bytes\r\n");
        // The file itself is writable by others, so a refusal in the read-only case comes from the
        // folder and not from the file.
        QFile::setPermissions(QString::fromStdString(path), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                                QFileDevice::ReadOther |
                                                                QFileDevice::WriteOther);
        if (c.limits.ordinaryUser)
            QFile::setPermissions(folder.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner |
                                                     QFileDevice::ReadOther | QFileDevice::ExeOther);
        // The limits apply to a child process, which leaves the test process free to check and
        // clean up. The exception text comes back in the outcome.
        const ChildOutcome out = RunInChild(c.limits, [&] {
            TextFileWriter w(path);
            w.Write(std::string(c.size, 'x'));
            w.Commit();
        });
        // Gives the owner write permission again, without which the temporary folder could not be
        // emptied and removed.
        QFile::setPermissions(folder.path(),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        // If the child did not run, the other fields of the outcome say nothing, so the test stops
        // here.
        ASSERT_TRUE(out.ran);
        EXPECT_TRUE(out.threw);
        EXPECT_NE(out.what.find(path), std::string::npos) << out.what;
        EXPECT_NE(out.what.find(c.reason), std::string::npos) << out.what;
        EXPECT_EQ(ReadAll(path), "old bytes\r\n");
    }
}

TEST_F(TextFileTest, FolderInTheFilesPlaceIsNotReplaced)
{
    const std::string path = PathOf("taken.cct");
    ASSERT_TRUE(QDir(dir_.path()).mkdir("taken.cct"));
    try {
        WriteFileAtomically(path, "new");
        FAIL();
    } catch (const IoError& e) {
        // The system's reason must be present, as it is for the other failed saves.
        EXPECT_FALSE(e.Reason().empty());
    }
    EXPECT_TRUE(QFileInfo(QString::fromStdString(path)).isDir());
}

TEST_F(TextFileTest, NonAsciiPathsWork)
{
    const std::string path = PathOf("r\u00E9sum\u00E9 \u20AC.cct");
    // The path is UTF-8, but the content is a single raw byte that must reach the disk
    // unconverted.
    WriteFileAtomically(path, "\xE9");
    EXPECT_TRUE(QFile::exists(QString::fromStdString(path)));
    EXPECT_EQ(ReadFileBytes(path), "\xE9");
}

} // namespace
