// The Auto Match window as the program joins it: shown from the results
// window with the cursor's frequency, its OK running the main window's run.
#include "core/Simdeclr.h"
#include "core/widgets/RealEdit.h"
#include "editor/Cctedit.h"
#include "editor/EditorState.h"
#include "editor/MatchLink.h"
#include "editor/ResultsLink.h"
#include "platform/MessageBox.h"
#include "results/GraphStore.h"
#include "results/widgets/Graph.h"
#include "simulation/widgets/Instamatchdlg.h"
#include "tests/support/MainWindowFixture.h"
#include "tests/support/Screenshot.h"

#include <QAction>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

class MatchLinkTest : public ::testing::Test, public MainWindowFixture
{
protected:
    void StartJoined()
    {
        CopyExample("welcome.cct", "welcome.cct");
        window = std::make_unique<TDrawingEdit>();
        window->Terminate = [this] { terminated = true; };
        ConnectResultsWindow(*window, graph);
        ConnectMatchWindows(*window, graph, instamatch);
        window->show();
        ASSERT_TRUE(WaitFor([this] { return window->FirstActivationDone(); }));
    }

    TGraphwin graph;
    TInstamatch instamatch;
};

} // namespace

TEST_F(MatchLinkTest, AutoMatchAtTheCursorOfTheWelcomeFilter)
{
    StartJoined();
    ScriptedMessageBoxes boxes;
    TriggerAction(*window, "SpeedButton1");
    ASSERT_EQ(PointCount, 201);
    // 1 to 400 MHz in 200 steps: position 51 is 100.75 MHz, near the 3 dB corner.
    graph.ScrollBar1->setValue(51);
    const double f = GraphPoints[51].Freq;
    ASSERT_NEAR(f, 100.75e6, 1);
    ASSERT_GT(GraphPoints[51].Y2, -4); // S11 in dB

    QTest::mouseClick(graph.SpeedButton1, Qt::LeftButton);
    ASSERT_TRUE(instamatch.isVisible());
    EXPECT_EQ(instamatch.matchfreq->GetValue(), f);
    EXPECT_TRUE(instamatch.RadioButton3->isChecked());
    SaveScreenshot(&instamatch, "auto_match_from_results");

    const int parts = TheSchema.drawdat.numcomps;
    Modified = false;
    QTest::mouseClick(instamatch.BitBtn1, Qt::LeftButton);
    // The filter is symmetrical: a simultaneous request matches port 1 alone.
    EXPECT_TRUE(boxes.Texts().empty());
    EXPECT_FALSE(instamatch.isVisible());
    EXPECT_EQ(TheSchema.drawdat.numcomps, parts + 3);
    EXPECT_EQ(TheSchema.drawdat.P1.pos, (TPoint{140, 300}));
    EXPECT_TRUE(Modified);
    EXPECT_EQ(MatchMode, 0);
    ASSERT_EQ(PointCount, 201);
    EXPECT_EQ(GraphPoints[51].Freq, f);
    EXPECT_LT(GraphPoints[51].Y2, -100);
    SaveScreenshot(window.get(), "main_window_after_auto_match");
    SaveScreenshot(&graph, "results_after_auto_match");

    // The menu item shows the window as well; Cancel leaves everything as it is.
    QAction* item = graph.AutoMatch1;
    ASSERT_TRUE(item->isEnabled());
    item->trigger();
    ASSERT_TRUE(instamatch.isVisible());
    QTest::mouseClick(instamatch.BitBtn2, Qt::LeftButton);
    EXPECT_FALSE(instamatch.isVisible());
    EXPECT_EQ(TheSchema.drawdat.numcomps, parts + 3);
}
