#pragma once

#include "core/Simdeclr.h"
#include "core/cplxmath.h"
#include "simulation/ChainStamps.h"
#include "simulation/RunSolver.h"
#include "simulation/SimOutputs.h"

#include <string>
#include <vector>

// Process-wide state of the simulation run. The results window and the editor
// read and write it; the run consumes MatchMode and may switch CirclesOn off.
extern int ToleranceMode;       // a TolMode code
extern int SecondToleranceMode; // the same for the second toleranced value
extern int MatchMode;           // 0 none; 1, 2, 3 an Auto Match request for the next run
extern bool CirclesOn;          // stability circles wanted
extern bool AutoscaleAsked;     // the range question was asked and declined
extern double MatchFrequency;   // Hz, the Auto Match dialog's frequency for the single-point run

// The matching step of an Auto Match run, called with S11, S21, S12, S22
// (transmissions without the impedance factor): BuildAutoMatch unless a test
// puts its own in place.
using TAutoMatchHandler = void (*)(const Tcomplex& s11, const Tcomplex& s21, const Tcomplex& s12,
                                   const Tcomplex& s22);
extern TAutoMatchHandler BuildAutoMatchHandler;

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
    // An empty chart or table of plot format kind, swept as sweepKind says.
    virtual void StartPlot(int kind, int sweepKind) = 0;
    virtual void AddPoint(double freq, double y1, double y2, double stabCentreRe, double stabCentreIm,
                          double stabRadius, double stabK) = 0;
    // Which measured parameters may be chosen: S11 needs port 1, S21 and S12
    // both ports, S22 port 2.
    virtual void EnableSelectors(bool s11, bool s21s12, bool s22)
    {
        (void)s11;
        (void)s21s12;
        (void)s22;
    }
    // The run switched the stability circles off: the window's circles choice shows it.
    virtual void CirclesSwitchedOff() {}
    // The data table the run fills for pfTable; row 0 holds the window's headings.
    virtual TDataTable* DataTable() { return nullptr; }
    // Ask for the result file name (title "Save results as S Parameter File",
    // default extension "*.S2P"); an empty text means cancelled. The default
    // asks through the platform's save chooser.
    virtual std::string ChooseResultFile();
    // End of a table run, and of a run refused once its sweep had begun (after
    // a new StartPlot): repaint the chart and the table.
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
    // The run is over, however it ended: the tune cursor in tune mode, else the arrow.
    virtual void SheetIdle() {}
    // A run that no fault ended: back to the select tool unless tune mode is on.
    virtual void RunFinished() {}
};

// One AC analysis of the open document (TheSchema). Large (two matrices):
// keep one instance and reuse it.
class TSimulationRun
{
public:
    // The run up to the cursor update after the sweep. Returns false when it
    // ended before the sweep (netlist errors, values refused) or was refused in
    // it (an S-parameter block without an admittance form at a point). Faults
    // (FloatFault, IoError) pass to the caller, who then skips FinishRun.
    bool Execute(TSimulationSink& sink, TSimulationSheet& sheet);
    // After a run that no fault ended, with the cursors restored: clears the
    // multi-sweep overlay and reports failed solves and the numeric flags.
    void FinishRun(TSimulationSink& sink);

    // Solve with the plain LU on a copy of the matrix for each port drive,
    // as a reference for the structured solve.
    bool PlainSolve = false;

private:
    struct TTrace
    {
        int param = mwS11;
        int tracetype = ttVoltageDb;
        double prevPhase = 0;
        double prevFreq = 0;
    };

    // A point on its way through the sweep: stamped, solved, handed on.
    struct TPoint
    {
        int m = 0;
        double f = 0;
        TChainMatrix band;             // its matrix when the run is chained
        std::vector<Tcomplex> entries; // or its pattern's entries when the stamps are prepared
        TcomplexVector fwd;
        TcomplexVector rev;
        TRunSystem system;
        bool forwardOk = false;
        bool reverseOk = false;
    };

    bool CheckValues();
    // The phases of Execute, in their order.
    void ClearRunState();
    void TakePorts();
    void CheckDataRange(TSimulationSink& sink);
    void FitParametersToPorts();
    void ClampSweep();
    void StartResults(TSimulationSink& sink);
    void SetSweepPoints();
    void ChooseDrives(TSimulationSink& sink);
    void OpenOutput(TSimulationSink& sink);
    void CheckCircles(TSimulationSink& sink);
    void BuildPattern();
    bool Sweep(TSimulationSink& sink);
    void FinishOutput(TSimulationSink& sink);

    void RunPoints(int m, int count, TSimulationSink& sink);
    void StampPoint(TPoint& p, int m);
    void StampMatrix(TPoint& p);
    void SetDrives(TPoint& p);
    void SolvePoint(TPoint& p);
    void Solved(TPoint& p);
    void DeliverPoint(const TPoint& p, TSimulationSink& sink);
    double TraceValue(TTrace& trace, const Tcomplex& w, bool valid, double f) const;
    void Stability(double& centreRe, double& centreIm, double& radius, double& k) const;

    TcomplexMatrix SimMatrix;
    TcomplexMatrix Copy; // the plain path's
    TPoint Points[TRunSolver::MaxSystems];
    TRunSolver Solver;
    TChainStamps Stamps;
    bool Chained = false;
    // Any other circuit's stamps go straight to the pattern's entries, or
    // for a chain to its band, each addition to its slot (by row *
    // (NodeCount + 1) + column).
    bool Prepared = false;
    bool BandPrepared = false;
    // Prepared with the chain's stamps, whose kinds it has.
    bool QuickStamps = false;
    std::vector<int> Slots;
    int EntryTotal = 0; // slots in all
    // The S-parameter blocks' segments of the last point, and its frequency:
    // the data sets rise (the run refuses others), so while frequencies
    // rise the searches go on from there.
    std::vector<int> Segments;
    double SegmentsAt = 0;
    TResultFileWriter ResultFile;
    TDataTable* Table = nullptr;

    double Fmin = 0;
    double Fmax = 0;
    double Step = 0;
    int N = 1;
    int FreqMode = fmLinear;
    int PlotFormat = pfRectangular;
    int P1 = 0;
    int P2 = 0;
    bool Port1 = false;
    bool Port2 = false;
    double Zo1 = 50;
    double Zo2 = 50;
    bool WantForward = false;
    bool WantReverse = false;
    bool WantCircles = false;
    int PolarParam = mwS11;
    TTrace Trace1;
    TTrace Trace2;
    // Operands of the point: V1f, V2f, V1r, V2r.
    Tcomplex V1f, V2f, V1r, V2r;
    int FailedSolves = 0;
    int FirstFailedPoint = -1;
};
