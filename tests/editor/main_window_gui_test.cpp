/*
 * Checks that a QApplication exists by the time tests run.
 */
#include <QApplication>
#include <QMainWindow>
#include <gtest/gtest.h>

TEST(Skeleton, ApplicationStartsHeadless)
{
    ASSERT_NE(qApp, nullptr);
}
