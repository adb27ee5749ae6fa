// The Netlist window: its list, its place and its OK button.
#include "simulation/widgets/Net.h"

#include "tests/support/Screenshot.h"

#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

TEST(NetWindow, ShowsTheLinesCentredUntilClosed)
{
    TNet w;
    EXPECT_EQ(Net, &w);
    EXPECT_EQ(w.windowTitle(), "Netlist");
    EXPECT_TRUE(w.font().bold());
    EXPECT_FALSE(w.isModal());

    w.ShowLines({"P1=1", "res 1 0 R=50R"});
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    ASSERT_EQ(w.ListBox1->count(), 2);
    EXPECT_EQ(w.ListBox1->item(0)->text(), "P1=1");
    EXPECT_EQ(w.ListBox1->item(1)->text(), "res 1 0 R=50R");
    const QPoint centre = w.screen()->availableGeometry().center();
    EXPECT_LE((w.geometry().center() - centre).manhattanLength(), 10);
    SaveScreenshot(&w, "netlist");

    // Open already: new lines, and the window stays where the user put it.
    w.move(w.pos() + QPoint(40, 30));
    const QPoint moved = w.pos();
    w.ShowLines({"P2=3"});
    ASSERT_EQ(w.ListBox1->count(), 1);
    EXPECT_EQ(w.ListBox1->item(0)->text(), "P2=3");
    EXPECT_EQ(w.pos(), moved);

    QTest::mouseClick(w.OKBtn, Qt::LeftButton);
    EXPECT_FALSE(w.isVisible());
}
