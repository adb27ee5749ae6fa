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

inline void RecordingSink::SetFreqRange(double start, double stop)
{
    calls.push_back("SetFreqRange");
    freqStart = start;
    freqStop = stop;
}

inline void RecordingSink::SetTrace1Limits(double, double)
{
    calls.push_back("SetTrace1Limits");
}

inline void RecordingSink::SetTrace2Limits(double, double)
{
    calls.push_back("SetTrace2Limits");
}

inline void RecordingSink::ShowResults()
{
    calls.push_back("ShowResults");
}

inline void RecordingSink::StartPlot(int kind, int)
{
    calls.push_back("StartPlot");
    startKind = kind;
    ++plots;
    points.clear();
}

inline void RecordingSink::AddPoint(double f, double y1, double y2, double cre, double cim, double r,
                                    double k)
{
    points.push_back({f, y1, y2, cre, cim, r, k});
}

inline void RecordingSink::EnableSelectors(bool a, bool b, bool c)
{
    s11 = a;
    s21s12 = b;
    s22 = c;
}

inline void RecordingSink::CirclesSwitchedOff()
{
    calls.push_back("CirclesSwitchedOff");
}

inline std::string RecordingSink::ChooseResultFile()
{
    calls.push_back("ChooseResultFile");
    return resultFile;
}

inline void RecordingSink::TableFinished()
{
    calls.push_back("TableFinished");
}

inline void RecordingSink::DrawCursor()
{
    calls.push_back("DrawCursor");
}

inline void RecordingSink::ScrollBar1Change()
{
    calls.push_back("ScrollBar1Change");
}

inline void RecordingSink::ClearMultiSweep()
{
    calls.push_back("ClearMultiSweep");
    ++runs;
}
