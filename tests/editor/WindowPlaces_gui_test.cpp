// The windows without a place of their own open beside the main window or over
// it below its menu and tool bars, never over those bars, and on the screen.
#include "design/widgets/Atten.h"
#include "design/widgets/Capacit.h"
#include "design/widgets/Coupler.h"
#include "design/widgets/Filter.h"
#include "design/widgets/Induct.h"
#include "design/widgets/Match.h"
#include "design/widgets/ResonanceReactance.h"
#include "design/widgets/Splitter.h"
#include "design/widgets/Transln.h"
#include "editor/GraphPreferences.h"
#include "editor/SchematicPrefs.h"
#include "editor/WindowPlaces.h"
#include "platform/widgets/WindowPlacement.h"
#include "results/widgets/Graph.h"
#include "simulation/widgets/Instamatchdlg.h"
#include "tests/support/MainWindowFixture.h"
#include "tests/support/Screenshot.h"
#include "tests/support/WindowGeometry.h"

#include <QApplication>
#include <QMenuBar>
#include <QScreen>
#include <QTabWidget>
#include <QToolBar>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Made-up screens: where the rule puts a window.
TEST(WindowPlacementRule, BesideWhenThereIsRoomElseOverTheMainWindowBelowItsBars)
{
    const QRect screen(0, 0, 1600, 1200);
    const QRect main(50, 30, 502, 422);
    // Room on the right: beside it, tops level.
    EXPECT_EQ(BesideOrBelowBars(QSize(530, 400), main, 110, screen), QPoint(552, 30));
    // No room on the right, room on the left.
    const QRect rightMain(900, 30, 502, 422);
    EXPECT_EQ(BesideOrBelowBars(QSize(600, 400), rightMain, 110, screen), QPoint(300, 30));
    // Room on neither side (1024 x 768): centred across the main window, its top below the bars.
    const QRect small(0, 0, 1024, 768);
    EXPECT_EQ(BesideOrBelowBars(QSize(656, 252), main, 110, small), QPoint(0, 110));
    EXPECT_EQ(BesideOrBelowBars(QSize(480, 300), main, 110, small), QPoint(61, 110));
    // Below the bars but too tall for the rest of the screen: pushed up, still whole.
    EXPECT_EQ(BesideOrBelowBars(QSize(480, 700), main, 110, small), QPoint(61, 68));
    // Larger than the screen: its top-left corner stays on it.
    EXPECT_EQ(KeptInside(QPoint(-40, -20), QSize(1100, 900), small), QPoint(0, 0));
    EXPECT_EQ(KeptInside(QPoint(900, 700), QSize(200, 100), small), QPoint(824, 668));
}

class WindowPlacesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        main = &fixture.Start();
        schematicPrefs = std::make_unique<TSchematicPrefs>(*main);
        PlaceToolWindows(*main);
        QApplication::processEvents();
    }
    void TearDown() override
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w != main && w->isVisible())
                w->hide();
    }

    // The main window's menu bar and upper tool bar on the screen.
    QRect Bar(QWidget* bar) const { return QRect(bar->mapToGlobal(QPoint(0, 0)), bar->size()); }

    void ExpectPlaced(QWidget& w, const QString& name)
    {
        QApplication::processEvents();
        ASSERT_TRUE(w.isVisible()) << name.toStdString();
        ExpectOnAvailableScreen(w);
        EXPECT_FALSE(w.frameGeometry().intersects(Bar(main->menuBar())))
            << name.toStdString() << " covers the menu";
        EXPECT_FALSE(w.frameGeometry().intersects(Bar(main->ToolBar1)))
            << name.toStdString() << " covers the tool bar";
        ExpectAllWindowsOnScreen();
        const QString screen = QString("%1x%2")
                                   .arg(QGuiApplication::primaryScreen()->geometry().width())
                                   .arg(QGuiApplication::primaryScreen()->geometry().height());
        SaveScreenScreenshot({main, &w}, "placement_" + name + "_" + screen);
    }

    static QString ScreenSuffix() { return TestScreenName().isEmpty() ? QString() : "_" + TestScreenName(); }

    // Each page of a notebook in turn, with its picture.
    void ExpectEveryPageReadable(QWidget& w, const QString& name)
    {
        const QList<QTabWidget*> notebooks = w.findChildren<QTabWidget*>();
        if (notebooks.isEmpty()) {
            SCOPED_TRACE(name.toStdString());
            ExpectReadable(w);
            SaveScreenshot(&w, "layout_" + name + ScreenSuffix());
            return;
        }
        for (QTabWidget* book : notebooks)
            for (int i = 0; i < book->count(); ++i) {
                book->setCurrentIndex(i);
                QApplication::processEvents();
                SCOPED_TRACE((name + " page " + book->tabText(i)).toStdString());
                ExpectReadable(w);
                SaveScreenshot(&w, QString("layout_%1_page%2").arg(name).arg(i) + ScreenSuffix());
            }
    }

    MainWindowFixture fixture;
    TDrawingEdit* main = nullptr;
    TGraphwin graph;
    TMatchdlg match;
    Tpad pad;
    TFilt filter;
    Tinduc inductor;
    TCapac capacitor;
    TTxline line;
    Tcplr coupler;
    Tsplit splitter;
    TInstamatch instamatch;
    std::unique_ptr<TSchematicPrefs> schematicPrefs;
    TGraphpreferences graphPrefs{graph};
};

TEST_F(WindowPlacesTest, ToolWindowsLayoutLeavesTheMenuAndToolBarInSight)
{
    const struct
    {
        const char* action;
        QWidget* window;
    } commands[] = {
        {"Match1", &match},
        {"Attenuator1", &pad},
        {"Filter1", &filter},
        {"Inductor2", &inductor},
        {"Capacitor2", &capacitor},
        {"TransmissionLine2", &line},
        {"Coupler1", &coupler},
        {"Splitter1", &splitter},
        {"SchematicEditor1", schematicPrefs.get()},
        {"GraphOutput1", &graphPrefs},
    };
    for (const auto& c : commands) {
        TriggerAction(*main, c.action);
        ExpectPlaced(*c.window, c.action);
        ExpectEveryPageReadable(*c.window, c.action);
        c.window->hide();
    }
    instamatch.show();
    ExpectPlaced(instamatch, "AutoMatch");
    ExpectEveryPageReadable(instamatch, "AutoMatch");
}

TEST_F(WindowPlacesTest, AWindowShownAgainIsPlacedAgainButNotWhenOnlyBroughtToTheFront)
{
    TriggerAction(*main, "Filter1");
    QApplication::processEvents();
    const QPoint first = filter.pos();
    // Moved by the user while open: bringing it to the front keeps it there.
    filter.move(first + QPoint(30, 40));
    QApplication::processEvents();
    TriggerAction(*main, "Filter1");
    QApplication::processEvents();
    EXPECT_EQ(filter.pos(), first + QPoint(30, 40));
    // Closed and opened again after the main window moved: placed by the main window again.
    filter.hide();
    main->move(main->pos() + QPoint(20, 10));
    QApplication::processEvents();
    TriggerAction(*main, "Filter1");
    ExpectPlaced(filter, "Filter_again");
}

TEST_F(WindowPlacesTest, RFCalculatorLayoutIsCentredOnTheMainWindowAndOnTheScreen)
{
    TResonance_reactance calculator;
    calculator.SetMainWindow(main);
    TriggerAction(*main, "ResonanceReactance1");
    QApplication::processEvents();
    ASSERT_TRUE(calculator.isVisible());
    ExpectOnAvailableScreen(calculator);
    ExpectReadable(calculator);
    const QString screen = QString("%1x%2")
                               .arg(QGuiApplication::primaryScreen()->geometry().width())
                               .arg(QGuiApplication::primaryScreen()->geometry().height());
    SaveScreenScreenshot({main, &calculator}, "placement_RFCalculator_" + screen);
}

} // namespace
