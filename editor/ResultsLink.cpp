/*
 * Joins the windows by storing callbacks in them, so that a command in one runs a method of
 * another. The callbacks capture the windows by reference and copy nothing, so the windows must
 * live as long as a callback can be called.
 */
#include "editor/ResultsLink.h"

#include "editor/Cctedit.h"
#include "results/widgets/Graph.h"
#include "results/widgets/PrntPrev.h"

#include <QSignalBlocker>
#include <QToolButton>

void ConnectResultsWindow(TDrawingEdit& editor, TGraphwin& graph)
{
    // One window is passed for both parameters.
    editor.SetResultsWindow(&graph, &graph);
    editor.SetCirclesButton = [&graph](bool down) {
        // Only the button's look: pressing it would re-run the sweep.
        const QSignalBlocker block(graph.ToolButton4);
        graph.ToolButton4->setChecked(down);
    };
    graph.SetRunSimulation([&editor] { return editor.RunSimulation(); });
    graph.SetMainWindow(&editor);
    graph.HelpContents = [&editor] { editor.Contents1Click(); };
    graph.HelpGettingStarted = [&editor] { editor.GettingStarted1Click(); };
    graph.ShowGraphPreferences = [&editor] { editor.GraphOutput1Click(); };
    graph.ShowAbout = [&editor] { editor.About1Click(); };
}

void ConnectPrintPreview(TDrawingEdit& editor, TPrntPrev& preview)
{
    preview.RepaintSheet = [&editor] { editor.PaintBox1Paint(); };
}
