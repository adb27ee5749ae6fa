#include "mixfinder/AnsiText.h"
#include "mixfinder/FinderConfig.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <stdexcept>

#include <chrono>
#include <condition_variable>
#include <fcntl.h>
#include <mutex>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

// One record of the file: the length byte and 255 characters.
constexpr qsizetype kRecord = 256;

std::string PathIn(const QTemporaryDir& dir, const char* name)
{
    return dir.filePath(name).toStdString();
}

} // namespace

TEST(FinderConfig, WritesNineteenLengthPrefixedRecordsAndReadsThemBack)
{
    QTemporaryDir dir;
    const std::string path = PathIn(dir, "vorpex.cfg");
    TFinderConfig records;
    for (int i = 0; i < ConfigRecordCount; ++i)
        records[i] = "r" + std::to_string(i + 1);
    records[16] = "off";
    records[3] = std::string(255, 'x');
    records[4] = "";
    ASSERT_TRUE(WriteFinderConfig(path, records));

    const QByteArray bytes = QByteArray::fromStdString(ReadAll(path));
    ASSERT_EQ(bytes.size(), 19 * kRecord);
    EXPECT_EQ(bytes[0], 2);
    EXPECT_EQ(bytes.mid(1, 2), "r1");
    EXPECT_EQ(bytes[3], 0); // the rest of a record is zero
    EXPECT_EQ(static_cast<unsigned char>(bytes[3 * kRecord]), 255);
    EXPECT_EQ(bytes[4 * kRecord], 0);
    EXPECT_EQ(bytes.mid(16 * kRecord, 4), QByteArray("\x03off", 4));

    const auto back = ReadFinderConfig(path);
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, records);
}

TEST(FinderConfig, LongTextIsCutToOneRecord)
{
    QTemporaryDir dir;
    const std::string path = PathIn(dir, "vorpex.cfg");
    TFinderConfig records;
    records[0] = std::string(300, 'y');
    records[1] = "next";
    ASSERT_TRUE(WriteFinderConfig(path, records));
    const auto back = ReadFinderConfig(path);
    ASSERT_TRUE(back);
    EXPECT_EQ((*back)[0], std::string(255, 'y'));
    EXPECT_EQ((*back)[1], "next");
}

TEST(FinderConfig, MissingOrWrongSizeFileIsIgnoredWhole)
{
    QTemporaryDir dir;
    const std::string path = PathIn(dir, "vorpex.cfg");
    EXPECT_FALSE(ReadFinderConfig(path));
    for (int size : {0, 255, 18 * 256, 19 * 256 - 1, 19 * 256 + 1, 20 * 256}) {
        WriteAll(path, std::string(size, '\x05'));
        EXPECT_FALSE(ReadFinderConfig(path)) << size;
    }
}

TEST(FinderConfig, FailedWriteReportsFalse)
{
    QTemporaryDir dir;
    // A folder in the file's place cannot be replaced.
    ASSERT_TRUE(QDir(dir.path()).mkdir("vorpex.cfg"));
    EXPECT_FALSE(WriteFinderConfig(PathIn(dir, "vorpex.cfg"), TFinderConfig{}));
}

// Written by a child at a file-size limit below the 4864 bytes of the file:
// the write reports false and the old file stays byte for byte.
TEST(FinderConfig, WriteAtTheFileSizeLimitFailsAndKeepsTheOldFile)
{
    QTemporaryDir dir;
    const std::string path = PathIn(dir, "vorpex.cfg");
    WriteAll(path, "old bytes");
    const ChildOutcome out = RunInChild({4096, false}, [&] {
        if (!WriteFinderConfig(path, TFinderConfig{}))
            throw std::runtime_error("refused");
    });
    ASSERT_TRUE(out.ran);
    EXPECT_TRUE(out.threw) << "reported success";
    EXPECT_EQ(ReadAll(path), "old bytes");
}

TEST(FinderConfig, AnsiTextRoundTripsWindows1252)
{
    const QString text = QString::fromUtf8("Ä€ ‰ ÿ x");
    const std::string bytes = QStringToAnsi(text);
    EXPECT_EQ(bytes, std::string("\xC4\x80 \x89 \xFF x"));
    EXPECT_EQ(AnsiToQString(bytes), text);
    EXPECT_EQ(QStringToAnsi(QString::fromUtf8("Ω")), "?");
    // The five bytes Windows-1252 leaves unassigned come back as they were read.
    const std::string unassigned = "\x81\x8D\x8F\x90\x9D";
    EXPECT_EQ(QStringToAnsi(AnsiToQString(unassigned)), unassigned);
}

// A vorpex.cfg that is a pipe or a device is ignored like a file of the wrong
// size; opening a pipe to read it would wait for a writer that never comes.
TEST(FinderConfig, APipeOrADeviceIsIgnoredWithoutWaiting)
{
    QTemporaryDir dir;
    const std::string pipe = PathIn(dir, "vorpex.cfg");
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    // Should the read wait on the pipe, a writer comes after a while and ends it.
    std::mutex m;
    std::condition_variable done;
    bool finished = false;
    bool rescued = false;
    std::thread rescue([&] {
        std::unique_lock<std::mutex> lock(m);
        if (!done.wait_for(lock, std::chrono::seconds(10), [&] { return finished; })) {
            rescued = true;
            const int fd = ::open(pipe.c_str(), O_WRONLY);
            if (fd >= 0)
                ::close(fd);
        }
    });
    EXPECT_FALSE(ReadFinderConfig(pipe));
    {
        std::lock_guard<std::mutex> lock(m);
        finished = true;
    }
    done.notify_one();
    rescue.join();
    EXPECT_FALSE(rescued);

    EXPECT_FALSE(ReadFinderConfig("/dev/zero"));
    EXPECT_FALSE(ReadFinderConfig(dir.path().toStdString()));
}
