/*
 * Checks the help viewer against a small page folder written to disk for each test. The fixture
 * puts two pages under tarvo99 and the tests hand the folder's root to the viewer. Results are
 * read back through the browser's plain text, the error text and the current page, so a refused
 * request can be told from one that opened something.
 */
#include "platform/widgets/HelpViewer.h"
#include "tests/support/Screenshot.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <gtest/gtest.h>

namespace {

void writePage(const QString& path, const QString& html)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    // A failed ASSERT leaves only this helper; SetUp would carry on.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(html.toUtf8());
}

class HelpViewerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        writePage(dir.filePath("tarvo99/contents.html"), "<h1>Contents page</h1>");
        writePage(dir.filePath("tarvo99/idstarting.html"), "<h1>Starting page</h1>");
    }
    QTemporaryDir dir;
};

} // namespace

TEST_F(HelpViewerTest, ContentsAndTopicOpenTheirPagesWhateverTheCaseOfTheName)
{
    THelpViewer viewer(dir.path());
    // The capital T must still find the lower-case tarvo99 folder, even on a case-sensitive file
    // system.
    ASSERT_TRUE(viewer.ShowContents("Tarvo99.hlp"));
    EXPECT_TRUE(viewer.isVisible());
    EXPECT_TRUE(viewer.Browser()->toPlainText().contains("Contents page"));

    ASSERT_TRUE(viewer.ShowTopic("tarvo99.hlp", "idstarting"));
    EXPECT_TRUE(viewer.Browser()->toPlainText().contains("Starting page"));
    EXPECT_FALSE(viewer.isModal());
    SaveScreenshot(&viewer, "help_viewer");
}

TEST_F(HelpViewerTest, MissingPagesAreReportedAndChangeNothing)
{
    THelpViewer viewer(dir.path());
    ASSERT_TRUE(viewer.ShowContents("tarvo99.hlp"));
    // Read after a page has opened, so the three refusals below have something to leave unchanged.
    const QString shown = viewer.CurrentPage();

    EXPECT_FALSE(viewer.ShowTopic("tarvo99.hlp", "nosuchtopic"));
    EXPECT_TRUE(viewer.ErrorText().contains("nosuchtopic"));
    EXPECT_FALSE(viewer.ShowContents("other.hlp"));
    EXPECT_TRUE(viewer.ErrorText().contains("other.hlp"));
    // A topic cannot climb out of the page folder.
    EXPECT_FALSE(viewer.ShowTopic("tarvo99.hlp", "../tarvo99/contents"));
    EXPECT_EQ(viewer.CurrentPage(), shown);
}
