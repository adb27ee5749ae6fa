/*
 * Opens the About box from the main window and from the results window, and closes it from inside
 * a callback. The callback is handed to WhenShown before the command is triggered, because a modal
 * box holds the trigger until it closes. Each callback leaves a mark in a local variable that is
 * checked afterwards, so a box that never came fails the test.
 */
#include "editor/AboutBox.h"
#include "preferences_helpers.h"
#include "tests/support/Screenshot.h"
#include "tests/support/WhenShown.h"

#include <QAction>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class AboutBoxTest : public ::testing::Test, public PreferencesFixture
{
};

} // namespace

TEST_F(AboutBoxTest, AboutShowsOurPictureModallyAndOkClosesIt)
{
    StartAll();
    int answered = 0;
    WhenShown<TAboutBox>([&](TAboutBox* box) {
        EXPECT_EQ(box->windowTitle(), "About");
        EXPECT_TRUE(box->isModal());
        ASSERT_FALSE(box->Picture().isNull());
        EXPECT_EQ(box->Picture().size(), QSize(TAboutBox::ClientWidth, TAboutBox::ClientHeight));
        EXPECT_EQ(box->size(), box->Picture().size());
        // The picture fills the window around the button.
        const QImage shown = box->grab().toImage();
        for (const QPoint p : {QPoint(3, 3), QPoint(300, 40), QPoint(356, 236)})
            EXPECT_EQ(shown.pixel(p), box->Picture().pixel(p)) << p.x() << "," << p.y();
        EXPECT_TRUE(box->rect().contains(box->OKButton->geometry()));
        SaveScreenshot(box, "about_box");
        ++answered;
        QTest::mouseClick(box->OKButton, Qt::LeftButton);
    });
    TriggerAction(*window, "About1");
    EXPECT_EQ(answered, 1);
    EXPECT_FALSE(about->isVisible());
}

TEST_F(AboutBoxTest, TheResultsWindowShowsTheSameBox)
{
    StartAll();
    auto* command = graph.findChild<QAction*>("About1");
    ASSERT_NE(command, nullptr);
    ASSERT_TRUE(command->isEnabled());
    TAboutBox* shown = nullptr;
    WhenShown<TAboutBox>([&](TAboutBox* box) {
        shown = box;
        QTest::keyClick(box->OKButton, Qt::Key_Return);
    });
    command->trigger();
    // The pointers are compared, so a second box that merely looks the same would fail. If the
    // callback never ran, shown would still be null.
    EXPECT_EQ(shown, about.get());
    EXPECT_FALSE(about->isVisible());
}
