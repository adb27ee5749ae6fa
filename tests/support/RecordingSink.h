// What a run tells the results window, recorded for tests, and a schematic
// window that only counts what the run asks of it.
#pragma once

#include "simulation/SimOutputs.h"
#include "simulation/SimulationRun.h"

#include <string>
#include <vector>

struct RecordedPoint
{
    double f, y1, y2, cre, cim, r, k;
};

class RecordingSink : public TSimulationSink
{
public:
    void SetFreqRange(double start, double stop) override;
    void SetTrace1Limits(double min, double max) override;
    void SetTrace2Limits(double min, double max) override;
    void ShowResults() override;
    void SetRangeWarning(bool on) override { warning = on; }
    void StartPlot(int kind, int sweepKind) override;
    void AddPoint(double f, double y1, double y2, double cre, double cim, double r, double k) override;
    void EnableSelectors(bool a, bool b, bool c) override;
    void CirclesSwitchedOff() override;
    TDataTable* DataTable() override { return &table; }
    std::string ChooseResultFile() override;
    void TableFinished() override;
    void DrawCursor() override;
    void ScrollBar1Change() override;
    void ClearMultiSweep() override;

    // The calls in order, by name; points, warnings and selectors are kept apart.
    std::vector<std::string> calls;
    // The points since the last StartPlot.
    std::vector<RecordedPoint> points;
    TDataTable table;
    // The answer to the result-file question; empty cancels.
    std::string resultFile;
    double freqStart = 0, freqStop = 0;
    int startKind = 0;
    int plots = 0; // StartPlot calls
    int runs = 0;  // runs that ended without a fault (each clears the multi-sweep)
    bool warning = false;
    bool s11 = false, s21s12 = false, s22 = false;
};

class NullSheet : public TSimulationSheet
{
public:
    void SheetBusy(bool repaint) override
    {
        ++busy;
        repainted = repaint;
    }
    void SheetIdle() override { ++idle; }
    void RunFinished() override { ++finished; }
    int busy = 0, idle = 0, finished = 0;
    bool repainted = false; // what the last SheetBusy asked
};
