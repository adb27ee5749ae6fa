// Window tests drive real widgets, headless unless a platform is named, under
// the program's own application, so the event loop's safety net is the one
// the program has.
#ifdef TARVO_FINDER_TESTS
#include "mixfinder/FinderApplication.h"
using TTestApplication = TFinderApplication;
#else
#include "platform/widgets/GuardedApplication.h"
using TTestApplication = TGuardedApplication;
#endif

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

// TARVO_TEST_SCREEN=1024x768 gives the headless platform one screen of that size
// (its own is 800 x 600), for the layout tests at a second screen size.
void configureTestScreen()
{
    const QString size = qEnvironmentVariable("TARVO_TEST_SCREEN");
    const QRegularExpressionMatch m = QRegularExpression("^(\\d+)x(\\d+)$").match(size);
    if (!m.hasMatch())
        return;
    const QString path = QDir::temp().filePath(
        QString("tarvo-screen-%1-%2.json").arg(size).arg(QCoreApplication::applicationPid()));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return;
    file.write(QString("{\"screens\": [{\"name\": \"TestScreen\", \"x\": 0, \"y\": 0, \"width\": %1, "
                       "\"height\": %2, \"logicalDpi\": 96, \"logicalBaseDpi\": 96, \"dpr\": 1}]}")
                   .arg(m.captured(1), m.captured(2))
                   .toUtf8());
    file.close();
    qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + path).toUtf8());
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariable("QT_QPA_PLATFORM") == "offscreen")
        configureTestScreen();
    TTestApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
