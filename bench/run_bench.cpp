// Full 501-point runs of a 7-pole low-pass and a 50-node ladder.
#include "core/SchemaFile.h"
#include "core/Simdeclr.h"
#include "results/GraphStore.h"
#include "simulation/SimulationRun.h"
#include "tests/support/CircuitBuilder.h"
#include "tests/support/RecordingSink.h"

#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

// The example file when it is there, else the same circuit drawn here.
void LoadLowPass7()
{
    const std::string file = std::string(TARVO_EXAMPLES) + "/lowpass7.cct";
    if (QFile::exists(QString::fromStdString(file))) {
        NewSchema(TheSchema);
        LoadSchemaFile(TheSchema, file);
    } else {
        // Butterworth, 50 ohms, 100 MHz.
        const double w = 2 * 3.14159265358979 * 100e6;
        const double g[7] = {0.445, 1.247, 1.802, 2.0, 1.802, 1.247, 0.445};
        double v[7];
        for (int k = 0; k < 7; ++k)
            v[k] = k % 2 == 0 ? g[k] / (w * 50) : g[k] * 50 / w;
        circuit::Reset(TheSchema);
        circuit::LowPass7(TheSchema, v);
    }
    TheSchema.plotformat = 1;
    TheSchema.Xax = TXaxisRec{1e6, 300e6, 500, false, 1};
}

void LoadLadder50()
{
    const std::string file = std::string(TARVO_EXAMPLES) + "/ladder50.cct";
    if (QFile::exists(QString::fromStdString(file))) {
        NewSchema(TheSchema);
        LoadSchemaFile(TheSchema, file);
    } else {
        circuit::Reset(TheSchema);
        circuit::Ladder(TheSchema, 50, 10e-9, 4e-12);
    }
    TheSchema.Xax = TXaxisRec{1e6, 2e9, 500, false, 1};
}

void RunLoop(benchmark::State& state, TSimulationSink& sink, bool plain)
{
    auto run = std::make_unique<TSimulationRun>();
    run->PlainSolve = plain;
    NullSheet sheet;
    const int format = TheSchema.plotformat;
    for (auto _ : state) {
        TheSchema.plotformat = format;
        run->Execute(sink, sheet);
        run->FinishRun(sink);
    }
    state.SetItemsProcessed(state.iterations() * 501);
}

void BM_LowPass7(benchmark::State& state)
{
    LoadLowPass7();
    TGraphStoreSink sink;
    RunLoop(state, sink, state.range(0) != 0);
}

void BM_Ladder50(benchmark::State& state)
{
    LoadLadder50();
    TheSchema.plotformat = 1;
    TGraphStoreSink sink;
    RunLoop(state, sink, state.range(0) != 0);
}

void BM_Ladder50ToFile(benchmark::State& state)
{
    LoadLadder50();
    QTemporaryDir dir;
    RecordingSink sink;
    sink.resultFile = dir.filePath("ladder50.s2p").toStdString();
    TheSchema.plotformat = 7;
    RunLoop(state, sink, state.range(0) != 0);
}

} // namespace

// Argument 0: the structured solve of the run; 1: the plain LU on copies.
BENCHMARK(BM_LowPass7)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Ladder50)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Ladder50ToFile)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
