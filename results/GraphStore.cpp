#include "results/GraphStore.h"

#include "core/Simdeclr.h"

TGraphPoint GraphPoints[GraphCapacity + 1];
int PointCount = 0;
int GraphKind = pfRectangular;
int SweepKind = fmLinear;
double FullScale = 1.0;
double FreqStart = 0;
double FreqStop = 0;
double Trace1Max = 0;
double Trace1Min = 0;
double Trace2Max = 0;
double Trace2Min = 0;
bool MultiSweepValid = false;

void StoreSetFreqRange(double start, double stop)
{
    FreqStart = start;
    FreqStop = stop;
}

void StoreSetTrace1Limits(double min, double max)
{
    Trace1Min = min;
    Trace1Max = max;
}

void StoreSetTrace2Limits(double min, double max)
{
    Trace2Min = min;
    Trace2Max = max;
}

void StoreStartPlot(int kind, int sweepKind)
{
    GraphKind = kind;
    SweepKind = sweepKind;
    FullScale = 1.0;
    PointCount = 0;
    // Only the first three fields are seeded; the stability fields keep their values.
    GraphPoints[1].Freq = 1.0;
    GraphPoints[1].Y1 = -1e12;
    GraphPoints[1].Y2 = -1e12;
}

int StoreAddPoint(const TGraphPoint& point)
{
    // Callers stay within the capacity; a stray extra point must not write past the store.
    if (PointCount >= GraphCapacity)
        return 0;
    ++PointCount;
    GraphPoints[PointCount] = point;
    return PointCount;
}
