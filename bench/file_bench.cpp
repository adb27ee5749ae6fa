// Loading the benchmark circuits' files, over a document that holds another.
#include "tests/support/SweepCircuits.h"

#include <benchmark/benchmark.h>

namespace {

void LoadFile(benchmark::State& state, const char* name)
{
    const std::string file = std::string(TARVO_EXAMPLES) + "/" + name;
    NewSchema(TheSchema);
    // The amplifier is loaded outside the timed loop, so that the first timed pass already
    // replaces a filled document; from the second pass on, the file is loaded over the circuit it
    // gave before.
    LoadSchemaFile(TheSchema, std::string(TARVO_EXAMPLES) + "/amplifier.cct");
    for (auto _ : state)
        LoadSchemaFile(TheSchema, file);
}

void BM_LoadLadder50(benchmark::State& state)
{
    LoadFile(state, "ladder50.cct");
}

void BM_LoadLowPass7(benchmark::State& state)
{
    LoadFile(state, "lowpass7.cct");
}

} // namespace

BENCHMARK(BM_LoadLadder50)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadLowPass7)->Unit(benchmark::kMillisecond);
