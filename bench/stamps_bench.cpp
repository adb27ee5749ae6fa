// Stamping and solving a 50-node LC ladder at one frequency.
#include "simulation/Stamps.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int Nodes = 50;

// Gives 99 components: a capacitor from each of the 50 nodes to node 0 and 49 inductors between
// neighbours, with the ports at the two ends.
std::unique_ptr<TDrawData> ladder()
{
    auto dd = std::make_unique<TDrawData>();
    auto add = [&](int kind, int a, int b, double v) {
        // Records count from 1, so the counter is raised before it serves as the index; nodes[0].x
        // below holds the number of pins.
        TcomponentRec& c = dd->comps[++dd->numcomps];
        c.ctype = kind;
        c.nodes[0] = TPoint{2, 0};
        c.nodes[1] = TPoint{a, -1};
        c.nodes[2] = TPoint{b, -1};
        c.value[1].nom = v;
    };
    for (int n = 1; n <= Nodes; ++n) {
        add(ctCapacitor, n, 0, 10e-12);
        if (n < Nodes)
            add(ctInductor, n, n + 1, 25e-9);
    }
    dd->P1.node = TPoint{1, -1};
    dd->P1.Zo = 50;
    dd->P2.node = TPoint{Nodes, -1};
    dd->P2.Zo = 50;
    // Comes after the last value is entered, since it works on the components present at the call.
    EvaluateCircuitTolerances(*dd, TolModeNominal, TolModeNominal);
    return dd;
}

void BM_StampLadder(benchmark::State& state)
{
    auto dd = ladder();
    auto m = std::make_unique<TcomplexMatrix>();
    for (auto _ : state) {
        // Cleared on each pass so that no stamps of the pass before remain; the time thus includes
        // the clearing.
        ClearSimMatrix(*m, Nodes);
        StampCircuit(*m, *dd, 1e8);
        benchmark::DoNotOptimize(m.get());
    }
}
BENCHMARK(BM_StampLadder);

void BM_LUSolveLadder(benchmark::State& state)
{
    auto dd = ladder();
    auto stamped = std::make_unique<TcomplexMatrix>();
    ClearSimMatrix(*stamped, Nodes);
    StampCircuit(*stamped, *dd, 1e8);
    auto m = std::make_unique<TcomplexMatrix>();
    // Each pass solves a fresh copy, so no solve starts from what the last one left in the matrix;
    // the copying is part of the time.
    for (auto _ : state) {
        *m = *stamped;
        TcomplexVector v{};
        // Drives node 1, where port 1 sits; 0.02 equals 1 / 50, the reciprocal of its Zo.
        v[1] = Tcomplex{0.02, 0};
        benchmark::DoNotOptimize(LUSolve(*m, Nodes, v));
        benchmark::DoNotOptimize(v.data());
    }
}
BENCHMARK(BM_LUSolveLadder);

// Both port drives from one factorisation.
void BM_LUSolveTwoLadder(benchmark::State& state)
{
    auto dd = ladder();
    auto stamped = std::make_unique<TcomplexMatrix>();
    ClearSimMatrix(*stamped, Nodes);
    StampCircuit(*stamped, *dd, 1e8);
    auto m = std::make_unique<TcomplexMatrix>();
    for (auto _ : state) {
        *m = *stamped;
        TcomplexVector f{}, r{};
        f[1] = Tcomplex{0.02, 0};
        r[Nodes] = Tcomplex{0.02, 0};
        benchmark::DoNotOptimize(LUSolveTwo(*m, Nodes, f, r));
        benchmark::DoNotOptimize(r.data());
    }
}
BENCHMARK(BM_LUSolveTwoLadder);

} // namespace
