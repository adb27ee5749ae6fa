#include "editor/ProgramEntry.h"

#include "editor/Cctedit.h"

#include <QGuiApplication>
#include <gtest/gtest.h>

// With a display name of its own, Qt's X11 back end appends " — Tarvo99" to
// every window title; the captions must stand as they are. The display name
// follows the application name only while none is set.
TEST(ProgramEntry, SetsTheNameAndHelpFileButNoDisplayName)
{
    const QString oldName = QCoreApplication::applicationName();
    const bool oldQuit = QGuiApplication::quitOnLastWindowClosed();
    SetUpApplication();
    EXPECT_EQ(QCoreApplication::applicationName(), "Tarvo99");
    EXPECT_EQ(ApplicationHelpFile, "Tarvo99.hlp");
    EXPECT_FALSE(QGuiApplication::quitOnLastWindowClosed());
    QCoreApplication::setApplicationName("probe");
    EXPECT_EQ(QGuiApplication::applicationDisplayName(), "probe");
    QCoreApplication::setApplicationName(oldName);
    QGuiApplication::setQuitOnLastWindowClosed(oldQuit);
}
