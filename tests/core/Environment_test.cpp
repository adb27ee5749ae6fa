/*
 * Saves and loads the configuration in a temporary folder and checks the written bytes, the values
 * read back and the choice of path. Hand-written bodies passed through the fixture show how the
 * reader treats odd keys, bad numbers and repeated lines. The tests work on the fixture's own
 * settings rather than the program's global ones. The last test needs a folder it cannot write to,
 * so it runs its steps in a child process and brings failures back as exceptions.
 */
#include "core/Environment.h"
#include "platform/Faults.h"
#include "platform/TextFile.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <unistd.h>

namespace {

// Each test gets a new temporary folder, a path in it that does not exist yet, and settings filled
// with the defaults.
class EnvironmentTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        path = dir.filePath("Tarvo99.cfg").toStdString();
        env.filename = "unnamed.cct";
        SetEnvironmentDefaults(env);
    }
    // Loads a file made of the three header lines and the given body.
    void load(const std::string& body)
    {
        // The body follows three header lines that end in CR LF, while a body may use plain LF.
        // Defaults are not set again here, so a second load within a test begins with what the
        // first one left.
        WriteAll(path, std::string(61, '*') + "\r\nheader\r\n" + std::string(61, '*') + "\r\n" + body);
        LoadEnvironment(env, path);
    }
    QTemporaryDir dir;
    std::string path;
    TenvironmentProps env;
};

TEST_F(EnvironmentTest, DefaultConfigurationMatchesGoldenFile)
{
    SaveEnvironment(env, path);
    // Compares every byte, so a change to a default, a key, the order of lines or the number
    // format shows up here.
    EXPECT_EQ(ReadAll(path), ReadAll(TARVO_TEST_DATA "/default_config.cfg"));
}

TEST_F(EnvironmentTest, RoundTripRestoresEveryField)
{
    TenvironmentProps e;
    // The name holds an equals sign, a blank and letters outside ASCII, each of which could be
    // damaged by splitting or encoding the line.
    e.filename = "C:\\circuits\\filter=1 ÄÖ.cct";
    e.numpoints = 250;
    e.mindB = -123.456789012345;
    e.maxdB = 0.001;
    e.lowfreq = 1.5e3;
    e.highfreq = 2.4e9;
    e.autoopen = false;
    e.chainshorts = true;
    e.rememberlastcomp = true;
    e.gridon = false;
    std::int32_t c = 1;
    // Gives the 28 colours different values, so two mixed-up keys cannot go unnoticed. 65793 is
    // 0x010101, so they run from 0x010101 to 28 * 0x010101 = 0x1C1C1C.
    for (TColor* p : {&e.papercolor,
                      &e.selectedcompcolor,
                      &e.compcolor,
                      &e.selectedcomptextcolor,
                      &e.comptextcolor,
                      &e.selectedwirecolor,
                      &e.wirecolor,
                      &e.selectedportcolor,
                      &e.portcolor,
                      &e.gndcolor,
                      &e.selectedgndcolor,
                      &e.trace1color,
                      &e.trace2color,
                      &e.majoraxiscolor,
                      &e.minoraxiscolor,
                      &e.graphbackgroundcolor,
                      &e.griddotscolor,
                      &e.printerpapercolor,
                      &e.printercompcolor,
                      &e.printercomptextcolor,
                      &e.printerwirecolor,
                      &e.printerportcolor,
                      &e.printergndcolor,
                      &e.printertrace1color,
                      &e.printertrace2color,
                      &e.printermajoraxiscolor,
                      &e.printerminoraxiscolor,
                      &e.printergraphbackgroundcolor})
        *p = c++ * 65793;
    // Window positions may be negative and must come back with their sign.
    e.schemawinpos = {-8, 3, 1200, 900};
    e.schemawinstat = "wsMaximized";
    e.graphwinpos = {7, 9, 640, 480};
    e.graphwinstat = "wsMinimized";
    SaveEnvironment(e, path);

    TenvironmentProps back;
    LoadEnvironment(back, path);
    EXPECT_EQ(back.filename, e.filename);
    EXPECT_EQ(back.numpoints, 250);
    EXPECT_DOUBLE_EQ(back.mindB, e.mindB);
    EXPECT_EQ(back.maxdB, 0.001);
    EXPECT_EQ(back.lowfreq, 1.5e3);
    EXPECT_EQ(back.highfreq, 2.4e9);
    EXPECT_FALSE(back.autoopen);
    EXPECT_TRUE(back.chainshorts && back.rememberlastcomp);
    EXPECT_FALSE(back.gridon);
    EXPECT_EQ(back.papercolor, 65793);
    EXPECT_EQ(back.printergraphbackgroundcolor, 28 * 65793);
    EXPECT_EQ(back.griddotscolor, e.griddotscolor);
    EXPECT_EQ(back.schemawinpos.left, -8);
    EXPECT_EQ(back.schemawinpos.height, 900);
    EXPECT_EQ(back.schemawinstat, "wsMaximized");
    EXPECT_EQ(back.graphwinpos.width, 640);
    EXPECT_EQ(back.graphwinstat, "wsMinimized");
    // Saving what was read gives the same bytes.
    const std::string first = ReadAll(path);
    // Covers the fields not compared one by one above: a value lost or changed in reading would be
    // written differently the second time.
    SaveEnvironment(back, path);
    EXPECT_EQ(ReadAll(path), first);
}

TEST_F(EnvironmentTest, ReaderRules)
{
    // 'Gridon' must not undo the first line, and the line without an equals sign is passed over.
    load("gridon=FALSE\n"
         "Gridon=TRUE\n"                      // keys are case-sensitive
         "autoopen =FALSE\n"                  // a blank before "=" matches no key
         "   rememberlastcomp=    false   \n" // only exactly FALSE is false
         "highfreq= 10G\n"
         "filename= C:\\a=b.cct\n"
         "schemawinstat= maximised\n"
         "graphwinstat=wsMaximized\n"
         "no equals sign here\n");
    EXPECT_FALSE(env.gridon);
    EXPECT_TRUE(env.autoopen);
    EXPECT_TRUE(env.rememberlastcomp);
    EXPECT_EQ(env.highfreq, 1e10);
    // The line is split at its first equals sign, so later ones belong to the value.
    EXPECT_EQ(env.filename, "C:\\a=b.cct");
    // A state name that is not recognised leaves the window normal.
    EXPECT_EQ(env.schemawinstat, "wsNormal");
    EXPECT_EQ(env.graphwinstat, "wsMaximized");
    EXPECT_EQ(env.numpoints, 100);
    EXPECT_EQ(env.lowfreq, 1000);
}

TEST_F(EnvironmentTest, IntegersRoundHalvesToEvenAndLaterLinesWin)
{
    load("numpoints= 100.5\r\nschemawinpos.left= 101.5\r\ngraphwinpos.top= -2.5\r\n");
    // Halves go to the even neighbour: 100.5 gives 100, 101.5 gives 102 and -2.5 gives -2.
    // Rounding away from zero would give 101 and -3 for the first and last.
    EXPECT_EQ(env.numpoints, 100);
    EXPECT_EQ(env.schemawinpos.left, 102);
    EXPECT_EQ(env.graphwinpos.top, -2);
    load("numpoints= 20\r\nnumpoints= 30\r\n");
    EXPECT_EQ(env.numpoints, 30);
}

TEST_F(EnvironmentTest, ValuesWithoutNumberOrOutOfRangeKeepTheirDefault)
{
    // Covers text without a number, an empty value, frequencies of zero or less, a window without
    // width and a height too large for 32 bits. In 'k5' the letter stands for the point: 0.5 k =
    // 500.
    load("numpoints= abc\nlowfreq= 0\nhighfreq= -5\nmindB= \nschemawinpos.width= 0\n"
         "graphwinpos.height= 99999999999\nmaxdB= k5\n");
    EXPECT_EQ(env.numpoints, 100);
    EXPECT_EQ(env.lowfreq, 1000);
    EXPECT_EQ(env.highfreq, 1e10);
    EXPECT_EQ(env.mindB, -50);
    EXPECT_EQ(env.schemawinpos.width, 500);
    EXPECT_EQ(env.graphwinpos.height, 350);
    EXPECT_EQ(env.maxdB, 500); // the prefix letter before a digit is the decimal point
    // The largest accepted number of points is 500, so 501 is ignored and the value stays 100.
    load("numpoints= 501\n");
    EXPECT_EQ(env.numpoints, 100);
    load("numpoints= 500\n");
    EXPECT_EQ(env.numpoints, 500);
}

TEST_F(EnvironmentTest, LongFileNameStaysWhole)
{
    // The name is 310 characters long, more than a string limited to 255 could hold.
    const std::string longName = "/data/" + std::string(300, 'x') + ".cct";
    load("filename= " + longName + "\n");
    EXPECT_EQ(env.filename, longName);
}

TEST_F(EnvironmentTest, FailedSaveLeavesOldFileAndThrows)
{
    SaveEnvironment(env, path);
    const std::string before = ReadAll(path);
    // The target folder does not exist, so the save cannot create its output and reports this by
    // throwing.
    EXPECT_THROW(SaveEnvironment(env, dir.filePath("missing/sub/Tarvo99.cfg").toStdString()), IoError);
    EXPECT_EQ(ReadAll(path), before);
    // A missing configuration is an error for the loader too, which does not quietly fall back to
    // defaults.
    EXPECT_THROW(LoadEnvironment(env, dir.filePath("absent.cfg").toStdString()), IoError);
}

TEST_F(EnvironmentTest, LivesInTheProgramFolderWhenWritable)
{
    // Finding out whether the folder is writable takes a trial file; asking for the path must
    // leave neither that nor a configuration behind.
    const std::string p = EnvironmentFilePath(dir.path().toStdString());
    EXPECT_EQ(p, dir.filePath("Tarvo99.cfg").toStdString());
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 0); // the probe is gone
}

// A configuration in a program folder the user cannot write is read from there;
// the write at exit goes to the per-user folder, which is read from then on.
TEST_F(EnvironmentTest, ReadOnlyProgramFolderIsReadAndTheUserFolderWritten)
{
    const QFileDevice::Permissions readOnly =
        QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadOther | QFileDevice::ExeOther;
    QTemporaryDir userHome;
    if (::geteuid() == 0) { // the child runs as nobody
        // Root may write regardless of permission bits, so the child gives up that identity. The
        // user folder must then belong to the child's user, or it could not save there.
        ASSERT_EQ(::chown(userHome.path().toLocal8Bit().constData(), 65534, 65534), 0);
    }
    // The configuration has to be created while the folder is still writable; the folder is locked
    // last.
    QFile::setPermissions(dir.path(), QFileDevice::WriteOwner | readOnly);
    WriteAll(path, "gridon= FALSE\r\n");
    QFile::setPermissions(QString::fromStdString(path), QFileDevice::ReadOwner | QFileDevice::ReadOther);
    QFile::setPermissions(dir.path(), readOnly);
    const std::string programDir = dir.path().toStdString() + "/";
    // The checks inside throw, and the parent reads the message from the outcome. Setting
    // XDG_CONFIG_HOME in the child leaves the parent's environment alone.
    const ChildOutcome out = RunInChild({-1, true}, [&] {
        ::setenv("XDG_CONFIG_HOME", userHome.path().toLocal8Bit().constData(), 1);
        const std::string read = EnvironmentReadPath(programDir);
        if (read != path)
            throw std::runtime_error("read from " + read);
        SetEnvironmentDefaults(env);
        LoadEnvironment(env, read);
        if (env.gridon)
            throw std::runtime_error("the program folder's file was not read");
        const std::string written = EnvironmentFilePath(programDir);
        // Tests for a prefix: the chosen path must lie below the user folder.
        if (written.rfind(userHome.path().toStdString(), 0) != 0)
            throw std::runtime_error("written to " + written);
        SaveEnvironment(env, written);
        // Once the user's copy exists it takes precedence over the one in the program folder.
        if (EnvironmentReadPath(programDir) != written)
            throw std::runtime_error("the user's file is not read after it was written");
    });
    // Without write permission the temporary folder could not be emptied and removed at the end.
    QFile::setPermissions(dir.path(), QFileDevice::WriteOwner | readOnly);
    ASSERT_TRUE(out.ran);
    EXPECT_FALSE(out.threw) << out.what;
    EXPECT_EQ(ReadAll(path), "gridon= FALSE\r\n");
}

} // namespace
