/*
 * Constructs the notice once and checks its fixed size, its frameless topmost flags, its picture
 * and its reaction to being closed.
 */
#include "editor/Startnotice.h"
#include "tests/support/Screenshot.h"

#include <QCoreApplication>
#include <QDir>
#include <gtest/gtest.h>

TEST(Startnotice, ShowsOurPictureBorderlessOnTopAndHidesOnClose)
{
    // Emptied first, so the path checked below has to come from the code under test.
    ProgramDir.clear();
    Tstartnotice notice;
    EXPECT_TRUE(notice.isVisible());
    EXPECT_EQ(notice.size(), QSize(317, 235));
    EXPECT_TRUE(notice.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_TRUE(notice.windowFlags() & Qt::WindowStaysOnTopHint);
    ASSERT_FALSE(notice.Picture().isNull());
    EXPECT_EQ(notice.Picture().size(), QSize(317, 235));

    const QString dir = QDir::fromNativeSeparators(QString::fromStdString(ProgramDir));
    EXPECT_TRUE(dir.endsWith('/'));
    // Both sides go through absolutePath, so the trailing slash required above cannot make them
    // differ.
    EXPECT_EQ(QDir(dir).absolutePath(), QDir(QCoreApplication::applicationDirPath()).absolutePath());

    SaveScreenshot(&notice, "startnotice");

    // A close request hides the notice but keeps it for a later request.
    EXPECT_TRUE(notice.close() || !notice.isVisible());
    EXPECT_FALSE(notice.isVisible());
    notice.FormClose();
    EXPECT_FALSE(notice.isVisible());
}
