// One step of tune mode on examples/lowpass7.cct: after a dialog's OK the
// sheet is repainted and the sweep runs again, drawing the chart image of the
// results window; the pending paints of both windows are served. Offscreen.
#include "bench/BenchApplication.h"
#include "core/SchemaFile.h"
#include "core/Simdeclr.h"
#include "editor/Cctedit.h"
#include "editor/EditorState.h"
#include "editor/ResultsLink.h"
#include "editor/Startnotice.h"
#include "platform/widgets/HelpViewer.h"
#include "results/GraphStore.h"
#include "results/widgets/Graph.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

void TuneStep(benchmark::State& state)
{
    BenchApplication();
    // A program folder of its own: no configuration, no welcome schematic.
    QTemporaryDir folder;
    ProgramDir = folder.path().toStdString() + "/";
    auto editor = std::make_unique<TDrawingEdit>();
    auto graph = std::make_unique<TGraphwin>();
    ConnectResultsWindow(*editor, *graph);
    editor->show();
    while (!editor->FirstActivationDone())
        QApplication::processEvents();
    if (editor->HelpViewer())
        editor->HelpViewer()->close();
    NewSchema(TheSchema);
    LoadSchemaFile(TheSchema, std::string(TARVO_EXAMPLES) + "/lowpass7.cct");
    editor->RunSimulation();
    QApplication::processEvents();
    ToolMode = tmTune;
    for (auto _ : state) {
        editor->PaintBox1Paint();
        editor->RunSimulation();
        QApplication::processEvents();
    }
    if (PointCount != TheSchema.Xax.numpoints + 1)
        state.SkipWithError("the run drew no chart");
    state.counters["points"] = PointCount;
}

} // namespace

BENCHMARK(TuneStep)->Unit(benchmark::kMillisecond);
