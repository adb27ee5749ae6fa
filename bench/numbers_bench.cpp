// Number text and complex division: both run once per value shown or per
// matrix element and frequency point.
#include "core/Numbers.h"
#include "core/cplxmath.h"

#include <benchmark/benchmark.h>
#include <string>
#include <vector>

namespace {

const std::vector<double>& Values()
{
    // Built on the first call and shared by the two formatting benchmarks. The magnitudes run from
    // 2.5e-17 to 1.5e16, with one negative value, so that one cycle covers many number forms.
    static const std::vector<double> values = {4700, 1e-11,  2.2e-12, -3.3e-5,   0.05, 0.123456,
                                               3e8,  1.5e16, 999.999, 1234.5678, 50.0, 2.5e-17};
    return values;
}

void BM_FormatEng(benchmark::State& state)
{
    std::size_t i = 0;
    for (auto _ : state) {
        // The index wraps with the modulo, so the reported time is an average over the 12 values
        // rather than the cost of one.
        std::string s = FormatEng(6, Values()[i++ % Values().size()]);
        benchmark::DoNotOptimize(s);
    }
}
BENCHMARK(BM_FormatEng);

void BM_StrToEng(benchmark::State& state)
{
    // The texts mix prefixes used as a decimal point, trailing units, a leading blank, exponents
    // and one text without a number.
    const std::vector<std::string> texts = {"4k7", "10p",  "2.2G", "-33u",   "300M m/s",
                                            "1n5", "0.05", "abc",  "1E-20A", " 5.00000000000000E+0001"};
    std::size_t i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(StrToEng(texts[i++ % texts.size()]));
}
BENCHMARK(BM_StrToEng);

void BM_FormatFileReal(benchmark::State& state)
{
    std::size_t i = 0;
    for (auto _ : state) {
        std::string s = FormatFileReal(Values()[i++ % Values().size()]);
        benchmark::DoNotOptimize(s);
    }
}
BENCHMARK(BM_FormatFileReal);

void BM_CDiv(benchmark::State& state)
{
    Tcomplex a = MakeComplex(0.3, -1.7);
    const Tcomplex b = MakeComplex(2.1, 0.9);
    for (auto _ : state) {
        // Makes the compiler assume that a may have changed. Without it the division of two
        // constants could be worked out once, outside the loop.
        benchmark::DoNotOptimize(a);
        Tcomplex q = CDiv(a, b);
        benchmark::DoNotOptimize(q);
    }
}
BENCHMARK(BM_CDiv);

void BM_CMul(benchmark::State& state)
{
    Tcomplex a = MakeComplex(0.3, -1.7);
    const Tcomplex b = MakeComplex(2.1, 0.9);
    for (auto _ : state) {
        benchmark::DoNotOptimize(a);
        Tcomplex q = CMul(a, b);
        benchmark::DoNotOptimize(q);
    }
}
BENCHMARK(BM_CMul);

} // namespace
