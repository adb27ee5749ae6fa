#pragma once
// The LC ladder filter: Butterworth and Chebyshev low-pass prototypes of 1 to
// 15 poles, turned into a low-pass, high-pass or band-pass ladder starting
// with a series or a parallel branch.
#include "core/Simdeclr.h"
#include "design/DesignParts.h"

#include <array>

inline constexpr int MaxFilterPoles = 15;

// Rows of the three lists.
inline constexpr int ftButterworth = 0;
inline constexpr int ftChebyshev = 1;
inline constexpr int ftLowPass = 0;
inline constexpr int ftHighPass = 1;
inline constexpr int ftBandPass = 2;
inline constexpr int ftSeriesFirst = 0;
inline constexpr int ftParallelFirst = 1;

// g[0] the source, g[1..n] the elements, g[n+1] the load.
using TPrototype = std::array<double, MaxFilterPoles + 2>;

TPrototype ButterworthPrototype(int n);
// The ripple in dB; 0 dB is a division by zero (FloatFault).
TPrototype ChebyshevPrototype(int n, double ripple);

// The pole count a text stands for: rounded, halves to even, within 1 to 15.
int FilterPoleCount(double value);

struct TFilterSpec
{
    int type = ftButterworth;
    int topology = ftLowPass;
    int firstBranch = ftSeriesFirst;
    double f0 = 0; // centre frequency, band pass only
    double F = 0;  // bandwidth for band pass, cut-off for low and high pass
    int poles = 3;
    double ripple = 0; // dB, Chebyshev only
    double R0 = 0;
    double tolL = 0; // percent
    double tolC = 0;
    TPartExtras parasitics = DefaultParasitics();
};

TPrototype FilterPrototype(const TFilterSpec& want);
TdesignCircuit DesignLadder(const TFilterSpec& want, const TPrototype& g);

// The hand-over moves the ladder 20 units right; port 2 must then stay on the sheet.
bool LadderFitsSheet(const TdesignCircuit& ladder);
