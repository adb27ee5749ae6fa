// Full 501-point runs of a 7-pole low-pass, a 50-node ladder, and circuits
// off the ladder path: the ladder bridged, an LC grid, a three-stage
// amplifier and a cascade of five S-parameter blocks.
#include "results/GraphStore.h"
#include "simulation/SimulationRun.h"
#include "tests/support/RecordingSink.h"
#include "tests/support/SweepCircuits.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

// Times repeated runs of the circuit that stands in TheSchema, which the caller must have loaded.
// The one run object is made before the loop, so its construction is not timed, and anything it
// keeps carries over to the next pass.
void RunLoop(benchmark::State& state, TSimulationSink& sink, bool plain)
{
    auto run = std::make_unique<TSimulationRun>();
    run->PlainSolve = plain;
    NullSheet sheet;
    const int format = TheSchema.plotformat;
    for (auto _ : state) {
        // Put back before each pass, so that each run starts with the caller's format whatever the
        // run before left there.
        TheSchema.plotformat = format;
        run->Execute(sink, sheet);
        run->FinishRun(sink);
    }
    // 501 points are 500 steps plus the starting point; the reported rate is therefore frequency
    // points per second, and is right only for sweeps of that length.
    state.SetItemsProcessed(state.iterations() * 501);
}

void BM_LowPass7(benchmark::State& state)
{
    circuit::LoadLowPass7();
    TGraphStoreSink sink;
    RunLoop(state, sink, state.range(0) != 0);
}

void BM_Ladder50(benchmark::State& state)
{
    circuit::LoadLadder50();
    TGraphStoreSink sink;
    RunLoop(state, sink, state.range(0) != 0);
}

void BM_Bridged50(benchmark::State& state)
{
    circuit::LoadBridged50();
    TGraphStoreSink sink;
    RunLoop(state, sink, state.range(0) != 0);
}

void BM_Grid5x10(benchmark::State& state)
{
    circuit::LoadGrid5x10();
    TGraphStoreSink sink;
    RunLoop(state, sink, state.range(0) != 0);
}

void BM_Bipolar3(benchmark::State& state)
{
    circuit::LoadBipolar3();
    TGraphStoreSink sink;
    RunLoop(state, sink, state.range(0) != 0);
}

void BM_SCascade5(benchmark::State& state)
{
    circuit::LoadSCascade5();
    TGraphStoreSink sink;
    RunLoop(state, sink, state.range(0) != 0);
}

void BM_Ladder50ToFile(benchmark::State& state)
{
    circuit::LoadLadder50();
    QTemporaryDir dir;
    RecordingSink sink;
    sink.resultFile = dir.filePath("ladder50.s2p").toStdString();
    // Set after the circuit is loaded and before RunLoop, which reads the format once and restores
    // that value on each pass.
    TheSchema.plotformat = pfResultFile;
    RunLoop(state, sink, state.range(0) != 0);
}

} // namespace

// Argument 0: the structured solve of the run; 1: the plain LU on copies.
BENCHMARK(BM_LowPass7)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
// Each argument makes its own result, BM_Ladder50/0 and BM_Ladder50/1, so the two solvers can be
// compared on one circuit.
BENCHMARK(BM_Ladder50)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Bridged50)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Grid5x10)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Bipolar3)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SCascade5)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Ladder50ToFile)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
