// The results window joined to the main window: its re-runs, the help
// viewer it borrows, the main window it disables.
#include "editor/ResultsLink.h"
#include "platform/MessageBox.h"
#include "platform/widgets/HelpViewer.h"
#include "results/GraphStore.h"
#include "results/widgets/Graph.h"
#include "tests/support/CircuitBuilder.h"
#include "tests/support/MainWindowFixture.h"

#include <QAction>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class ResultsLinkTest : public ::testing::Test, public MainWindowFixture
{
protected:
    void SetUp() override
    {
        editor = &Start();
        ConnectResultsWindow(*editor, graph);
    }

    TDrawingEdit* editor = nullptr;
    TGraphwin graph;
};

} // namespace

TEST_F(ResultsLinkTest, HelpOfTheResultsWindowOpensTheMainWindowsViewer)
{
    ApplicationHelpFile = "Tarvo99.hlp";
    graph.findChild<QAction*>("GettingStarted1")->trigger();
    EXPECT_TRUE(editor->HelpViewer()->isVisible());
    EXPECT_TRUE(editor->HelpViewer()->CurrentPage().endsWith("idstarting.html"));
    graph.findChild<QAction*>("Contents1")->trigger();
    EXPECT_TRUE(editor->HelpViewer()->CurrentPage().endsWith("contents.html"));
}

TEST_F(ResultsLinkTest, ReRunsSayWhetherTheySwept)
{
    // Both ports straight through a resistor: it sweeps into the results window.
    circuit::Reset(TheSchema);
    circuit::Port1(TheSchema, 100, 100);
    circuit::Series(TheSchema, ctResistor, 100, 100, circuit::Val(50));
    circuit::Port2(TheSchema, 140, 100);
    EXPECT_TRUE(graph.RunSimulation());
    EXPECT_EQ(PointCount, TheSchema.Xax.numpoints + 1);
    EXPECT_TRUE(graph.isVisible());

    // A resistor's far end hangs free: the netlist refuses, and the run says so.
    circuit::Reset(TheSchema);
    circuit::Port1(TheSchema, 100, 100);
    circuit::Series(TheSchema, ctResistor, 100, 100, circuit::Val(50));
    ScriptedMessageBoxes boxes({MsgResult::Ok});
    EXPECT_FALSE(graph.RunSimulation());
}

TEST_F(ResultsLinkTest, AKeyHeldInTheResultsWindowDisablesTheMainWindow)
{
    graph.show();
    QTest::keyPress(graph.ScrollBar1, Qt::Key_Control);
    EXPECT_FALSE(editor->isEnabled());
    QTest::keyRelease(graph.ScrollBar1, Qt::Key_Control);
    EXPECT_TRUE(editor->isEnabled());
}
