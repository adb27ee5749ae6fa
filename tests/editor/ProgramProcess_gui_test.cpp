// Starts the built program as a process of its own and closes it the way the
// system does, then reads the configuration it wrote.
#include "core/Environment.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <csignal>
#include <gtest/gtest.h>

namespace {

// True once the process handles SIGTERM (its SigCgt mask in /proc).
bool catchesTerminate(qint64 pid)
{
    // Linux writes the state of a process here as text. If the process is gone the file cannot be
    // opened, and the answer is false.
    QFile status(QString("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return false;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("SigCgt:")) {
            bool ok = false;
            // The mask is hexadecimal and follows the seven characters of the label. Signal n has
            // bit n - 1: SIGTERM is 15, so bit 14, or 0x4000, must be set.
            const qulonglong mask = line.mid(7).trimmed().toULongLong(&ok, 16);
            return ok && (mask & (1ull << (SIGTERM - 1)));
        }
    return false;
}

} // namespace

TEST(ProgramProcess, OpensTheCommandLineFileAndWritesItsConfigurationOnClose)
{
    const QString built = QString(TARVO_ARTIFACTS) + "/../bin/tarvo99";
    ASSERT_TRUE(QFile::exists(built)) << built.toStdString();
    QTemporaryDir programDir;
    QTemporaryDir workDir;
    ASSERT_TRUE(programDir.isValid() && workDir.isValid());
    // A copy of the program, so that its configuration is its own.
    const QString program = programDir.filePath("tarvo99");
    ASSERT_TRUE(QFile::copy(built, program));
    QFile(program).setPermissions(QFile(built).permissions());

    // The program reads and writes its configuration beside its own executable, hence the path in
    // the copy's directory.
    const std::string config = programDir.filePath("Tarvo99.cfg").toStdString();
    {
        TenvironmentProps env;
        // Differs from the file opened below, so that the name read back at the end must have come
        // from the command line.
        env.filename = "unnamed.cct";
        SetEnvironmentDefaults(env);
        env.autoopen = true;
        env.schemawinpos = {80, 90, 600, 450};
        env.schemawinstat = "wsNormal";
        env.graphwinpos = {120, 130, 400, 300};
        env.graphwinstat = "wsNormal";
        SaveEnvironment(env, config);
    }
    ASSERT_TRUE(QFile::copy(QString(TARVO_EXAMPLES) + "/welcome.cct", workDir.filePath("my circuit.cct")));

    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Qt's offscreen platform lets the windows open without a display.
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    process.setProcessEnvironment(environment);
    // The circuit is named without a directory, so the program must look for it here.
    process.setWorkingDirectory(workDir.path());
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // The name contains a space and arrives as two arguments, as from an unquoted command line;
    // the program has to join them again as "my circuit.cct".
    process.start(program, {"my", "circuit.cct"});
    ASSERT_TRUE(process.waitForStarted(10000));

    QElapsedTimer timer;
    timer.start();
    // A SIGTERM sent before the handler is in place would kill the process by default, with no
    // configuration written. The wait also ends if the program exits early or 30 seconds pass, and
    // the check after it then fails.
    while (!catchesTerminate(process.processId()) && process.state() == QProcess::Running &&
           timer.elapsed() < 30000)
        QThread::msleep(20);
    ASSERT_TRUE(catchesTerminate(process.processId()));
    ::kill(pid_t(process.processId()), SIGTERM);
    ASSERT_TRUE(process.waitForFinished(60000));
    // Qt reports a process killed by a signal as a crash, so NormalExit shows that the program
    // handled SIGTERM and left by itself.
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), 0);

    TenvironmentProps written;
    LoadEnvironment(written, config);
    EXPECT_EQ(written.filename, "my circuit.cct");
    EXPECT_TRUE(written.autoopen);
    EXPECT_EQ(written.schemawinstat, "wsNormal");
    // The position given at the start must survive the whole run, from loading through showing the
    // window to saving.
    EXPECT_EQ(written.schemawinpos.left, 80);
    EXPECT_EQ(written.schemawinpos.top, 90);
    EXPECT_EQ(written.schemawinpos.width, 600);
    EXPECT_EQ(written.schemawinpos.height, 450);
    EXPECT_EQ(written.graphwinstat, "wsNormal");
}
