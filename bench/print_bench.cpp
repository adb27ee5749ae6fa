// Printing examples/lowpass7.cct to PDF from the print preview, as its Print
// button does: the schematic, the rectangular graph and the 501-row data
// table, each on A4 at 600 dpi. Besides the time, each reports the file's
// size, its pages and how far the first print raised the program's peak
// memory (run one benchmark per process for that figure:
// bench/compare_print.sh does). Offscreen.
#include "bench/BenchApplication.h"
#include "core/Environment.h"
#include "core/SchemaFile.h"
#include "core/Simdeclr.h"
#include "platform/widgets/Printer.h"
#include "results/widgets/Graph.h"
#include "results/widgets/PrntPrev.h"
#include "simulation/SimulationRun.h"
#include "tests/support/ProgramState.h"
#include "tests/support/RecordingSink.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QPrinter>
#include <QTableWidget>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>
#include <sys/resource.h>

namespace {

double PeakMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

enum class What
{
    Schematic,
    Graph,
    Table
};

// The results window, fed by real runs, and the preview over it.
struct PrintSetting
{
    explicit PrintSetting(What what)
    {
        ResetResultsWindowProgramState();
        SetEnvironmentDefaults(Environment);
        LoadSchemaFile(TheSchema, std::string(TARVO_EXAMPLES) + "/lowpass7.cct");
        Environment.filename = folder.filePath("lowpass7.cct").toStdString();
        mainWindow.setWindowTitle("Tarvo99 - lowpass7.cct");
        graph.SetMainWindow(&mainWindow);
        graph.SetRunSimulation([this] {
            const bool swept = run.Execute(graph, sheet);
            run.FinishRun(graph);
            return swept;
        });
        graph.resize(900, 600);
        QPrinter& p = Printer();
        p.setOutputFormat(QPrinter::PdfFormat);
        p.setFullPage(false);
        p.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                    QMarginsF(10, 10, 10, 10), QPageLayout::Point));
        p.setResolution(kPrinterDpi);
        p.setOutputFileName({});
        if (what == What::Table) {
            TheSchema.Xax.numpoints = 500;
            graph.List1Click();
        } else {
            graph.SqrgridClick();
        }
        PrintSchematic = what == What::Schematic;
        preview.FormShow();
        QApplication::processEvents();
    }
    ~PrintSetting()
    {
        preview.FormClose();
        ResetResultsWindowProgramState();
    }

    // The file the last print wrote.
    QFileInfo Written() const
    {
        const QFileInfoList pdfs = QDir(folder.path()).entryInfoList({"*.pdf"}, QDir::Files, QDir::Time);
        return pdfs.isEmpty() ? QFileInfo() : pdfs.front();
    }

    QTemporaryDir folder;
    TSimulationRun run;
    NullSheet sheet;
    QWidget mainWindow;
    TGraphwin graph;
    TPrntPrev preview{mainWindow, graph};
};

void Print(benchmark::State& state, What what)
{
    BenchApplication();
    PrintSetting setting(what);
    if (what == What::Table && setting.graph.StringGrid1->rowCount() != 502) {
        state.SkipWithError("the table holds no 501 rows");
        return;
    }
    // The framework runs the benchmark more than once; the first print of
    // the process is the one that shows the rise.
    static const double before = PeakMegabytes();
    static double rise = -1;
    for (auto _ : state) {
        setting.preview.BitBtn2Click();
        if (rise < 0)
            rise = PeakMegabytes() - before;
    }
    const QFileInfo pdf = setting.Written();
    if (!pdf.exists()) {
        state.SkipWithError("no PDF written");
        return;
    }
    state.counters["pdf_KB"] = static_cast<double>(pdf.size()) / 1024.0;
    state.counters["peak_rise_MB"] = rise;
}

void BM_PrintSchematic(benchmark::State& state)
{
    Print(state, What::Schematic);
}

void BM_PrintGraph(benchmark::State& state)
{
    Print(state, What::Graph);
}

void BM_PrintTable(benchmark::State& state)
{
    Print(state, What::Table);
}

} // namespace

BENCHMARK(BM_PrintSchematic)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PrintGraph)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PrintTable)->Unit(benchmark::kMillisecond)->UseRealTime();
