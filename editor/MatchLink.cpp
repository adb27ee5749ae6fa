/*
 * Links the windows through callbacks. The lambdas capture the editor, graph and match window by
 * reference, so each must outlive every call made through them.
 */
#include "editor/MatchLink.h"

#include "editor/Cctedit.h"
#include "editor/EditorState.h"
#include "results/widgets/Graph.h"
#include "simulation/widgets/Instamatchdlg.h"

void ConnectMatchWindows(TDrawingEdit& editor, TGraphwin& graph, TInstamatch& instamatch)
{
    instamatch.CursorFrequency = [&graph] { return graph.CursorFrequency(); };
    instamatch.RunSimulation = [&editor] { return editor.RunSimulation(); };
    instamatch.SchematicChanged = [] { Modified = true; };
    graph.ShowAutoMatch = [&instamatch] { instamatch.ShowForMatch(); };
}
