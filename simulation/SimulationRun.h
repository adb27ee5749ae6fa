#pragma once

#include <string>

class TDataTable;

// Process-wide state of the simulation run. The results window and the editor
// read and write it; the run consumes MatchMode and may switch CirclesOn off.
extern int ToleranceMode;       // -1 lower, 0 nominal, 1 upper, 2 random, 3 one run of a multi-sweep
extern int SecondToleranceMode; // the same codes for the second toleranced value
extern int MatchMode;           // 0 none; 1, 2, 3 an Auto Match request for the next run
extern bool CirclesOn;          // stability circles wanted
extern bool AutoscaleAsked;     // the range question was asked and declined
extern double MatchFrequency;   // Hz, the Auto Match dialog's frequency for the single-point run

// Everything a run tells the results window, in the order the run calls it.
// The results window implements it; tests and benchmarks use fakes or the
// plain result store sink.
class TSimulationSink
{
public:
    virtual ~TSimulationSink() = default;

    virtual void SetFreqRange(double start, double stop) = 0;
    virtual void SetTrace1Limits(double min, double max) = 0;
    virtual void SetTrace2Limits(double min, double max) = 0;
    // Show the window when it is hidden.
    virtual void ShowResults() {}
    // True: blink the "S data freq" warning; false: stop it and hide the label and image.
    virtual void SetRangeWarning(bool on) { (void)on; }
    virtual void StartPlot(int kind, int sweepKind) = 0;
    virtual void AddPoint(double freq, double y1, double y2, double stabCentreRe, double stabCentreIm,
                          double stabRadius, double stabK) = 0;
    // The S11 (RadioButton1/5), S21 and S12 (2, 3, 6, 7) and S22 (4/8) selectors.
    virtual void EnableSelectors(bool s11, bool s21s12, bool s22)
    {
        (void)s11;
        (void)s21s12;
        (void)s22;
    }
    // The run switched the stability circles off: release ToolButton4.
    virtual void CirclesSwitchedOff() {}
    // The data table the run fills for plotformat 6; row 0 holds the window's headings.
    virtual TDataTable* DataTable() { return nullptr; }
    // Ask for the result file name (title "Save results as S Parameter File",
    // default extension "*.S2P"); an empty text means cancelled.
    virtual std::string ChooseResultFile() { return {}; }
    // End of a table run: repaint the chart.
    virtual void TableFinished() {}
    // After the sweep (not during a multi-sweep): cursor markers, then all read-outs.
    virtual void DrawCursor() {}
    virtual void ScrollBar1Change() {}
    // Every run that ends without a fault clears the multi-sweep overlay.
    virtual void ClearMultiSweep() {}
};

// What a run asks of the schematic window.
class TSimulationSheet
{
public:
    virtual ~TSimulationSheet() = default;
    // The netlist is valid: hour-glass on the sheet, and repaint it unless a multi-sweep runs.
    virtual void SheetBusy(bool repaint) { (void)repaint; }
    // Empty the netlist window's list.
    virtual void ClearNetlistList() {}
};
