#pragma once
// The result store of the results window: the points of the last sweep and
// the settings the feeding operations take. No drawing here; the window draws
// from it.
#include "simulation/SimulationRun.h"

struct TGraphPoint
{
    double Freq = 0;
    double Y1 = 0;
    double Y2 = 0;
    double StabCentreRe = 0;
    double StabCentreIm = 0;
    double StabRadius = 0;
    double StabK = 0;
};

constexpr int GraphCapacity = 501;

// Elements 1..GraphCapacity are used; element 0 is spare.
extern TGraphPoint GraphPoints[GraphCapacity + 1];
extern int PointCount;
extern int GraphKind;
extern int SweepKind;
extern double FullScale;
extern double FreqStart;
extern double FreqStop;
extern double Trace1Max;
extern double Trace1Min;
extern double Trace2Max;
extern double Trace2Min;
extern bool MultiSweepValid;

// The store's share of the five feeding operations.
void StoreSetFreqRange(double start, double stop);
void StoreSetTrace1Limits(double min, double max);
void StoreSetTrace2Limits(double min, double max);
void StoreStartPlot(int kind, int sweepKind);
// Appends a point and returns its index (1..GraphCapacity); a point beyond
// the capacity is dropped and 0 returned.
int StoreAddPoint(const TGraphPoint& point);

// A results sink that only fills the store: for runs without a window
// (tests, benchmarks).
class TGraphStoreSink : public TSimulationSink
{
public:
    void SetFreqRange(double start, double stop) override { StoreSetFreqRange(start, stop); }
    void SetTrace1Limits(double min, double max) override { StoreSetTrace1Limits(min, max); }
    void SetTrace2Limits(double min, double max) override { StoreSetTrace2Limits(min, max); }
    void StartPlot(int kind, int sweepKind) override { StoreStartPlot(kind, sweepKind); }
    void AddPoint(double freq, double y1, double y2, double stabCentreRe, double stabCentreIm,
                  double stabRadius, double stabK) override
    {
        StoreAddPoint({freq, y1, y2, stabCentreRe, stabCentreIm, stabRadius, stabK});
    }
    void ClearMultiSweep() override { MultiSweepValid = false; }
};
