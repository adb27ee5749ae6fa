#include "simulation/SimulationRun.h"

#include "core/Simdeclr.h"
#include "core/Useful.h"
#include "platform/FileDialogs.h"
#include "platform/MessageBox.h"
#include "simulation/AutoMatch.h"
#include "simulation/Netlist.h"
#include "simulation/Stamps.h"

#include <algorithm>
#include <cmath>
#include <cstring>

int ToleranceMode = TolModeNominal;
int SecondToleranceMode = TolModeNominal;
int MatchMode = 0;
bool CirclesOn = false;
bool AutoscaleAsked = false;
double MatchFrequency = 0;
TAutoMatchHandler BuildAutoMatchHandler = BuildAutoMatch;

namespace {

// dB of a zero magnitude: the chart's floor instead of SafeLog10's guard.
const double DbFloor = -400.0;
// K of a circuit without transmission, and the least circle denominator.
const double KGuard = 1e30;
const double DenGuard = 1e-20;

double Db20(double ratio)
{
    if (!(ratio > 0.0))
        return DbFloor;
    return std::max(DbFloor, 20.0 * SafeLog10(ratio));
}

Tcomplex Scaled(const Tcomplex& z, double k)
{
    return {z.re * k, z.im * k};
}

// A point whose stamps met an S-parameter block without an admittance form:
// the run is refused and shows nothing of itself.
struct TRunRefused
{
    std::string message;
};

// The pins a component's stamp reads.
int StampedPins(int ctype)
{
    switch (ctype) {
    case ctOpamp:
    case ctTwoPortBlock:
        return 3;
    case ctTransformer:
    case ctMutual:
    case ctBipolar:
    case ctVCVS:
    case ctVCCS:
    case ctCCVS:
    case ctCCCS:
        return 4;
    case ctGround:
        return 0;
    default:
        return 2;
    }
}

// Whether every node a stamp can address lies in 0..n.
bool NodesInRange(const TDrawData& dd, int n)
{
    for (int i = 1; i <= dd.numcomps; ++i) {
        const TcomponentRec& c = dd.comps[i];
        for (int k = 1; k <= StampedPins(c.ctype); ++k)
            if (c.nodes[k].x < 0 || c.nodes[k].x > n)
                return false;
    }
    for (const TportRec* p : {&dd.P1, &dd.P2})
        if (PortConnected(*p) && (p->node.x < 0 || p->node.x > n))
            return false;
    return true;
}

} // namespace

std::string TSimulationSink::ChooseResultFile()
{
    // A dismissed dialog gives an empty string, which Execute takes as a cancelled save and
    // answers by switching to the table.
    FileDialogRequest request;
    request.title = "Save results as S Parameter File";
    request.filter = "S parameter files (*.S2P) (*.s2p);;All S parameter files (*.S2P,*.S1P,*.D1,*.D2) "
                     "(*.s2p *.s1p *.d1 *.d2);;All Files (*.*) (*)";
    request.defaultExt = "S2P";
    return ChooseSaveFile(request).value_or(std::string());
}

bool TSimulationRun::CheckValues()
{
    TDrawData& dd = TheSchema.drawdat;
    EvaluateCircuitTolerances(dd, ToleranceMode, SecondToleranceMode);
    std::string problem = CheckCircuitValues(dd);
    // The impedance is a divisor in the drive currents and in the ratios of RunPoint, so zero,
    // negative values and NaN are refused. An unconnected port is not checked. Only the first
    // problem found is shown.
    if (problem.empty() && PortConnected(dd.P1) && !(dd.P1.Zo > 0.0))
        problem = "Port 1: impedance must be above 0 ohms";
    if (problem.empty() && PortConnected(dd.P2) && !(dd.P2.Zo > 0.0))
        problem = "Port 2: impedance must be above 0 ohms";
    if (problem.empty())
        return true;
    ShowMessageBox(problem, MsgSymbol::Error, MsgButtons::Ok);
    return false;
}

// Nothing of the last run's numeric trouble, traces or failed solves counts
// in this one.
void TSimulationRun::ClearRunState()
{
    ComplexOverflow = false;
    LUMathError = false;
    Trace1.prevPhase = Trace1.prevFreq = 0;
    Trace2.prevPhase = Trace2.prevFreq = 0;
    FailedSolves = 0;
    FirstFailedPoint = -1;
}

// The nodes the drives go into and the impedances they see.
void TSimulationRun::TakePorts()
{
    const TDrawData& dd = TheSchema.drawdat;
    Port1 = PortConnected(dd.P1);
    Port2 = PortConnected(dd.P2);
    P1 = Port1 ? dd.P1.node.x : 0;
    P2 = Port2 ? dd.P2.node.x : 0;
    Zo1 = dd.P1.Zo;
    Zo2 = dd.P2.Zo;
}

// Measured data hold only between their first and last frequencies: a sweep
// beyond the range all data sets share is offered their range once, until
// it fits again.
void TSimulationRun::CheckDataRange(TSimulationSink& sink)
{
    Tschema& s = TheSchema;
    const TDrawData& dd = s.drawdat;
    double lowS = -1e34;
    double highS = 1e34;
    for (int i = 1; i <= MaxDataSets; ++i) {
        const int n = DataSetCount(dd.twoportsets[i]);
        if (n > 0) {
            lowS = std::max(lowS, dd.twoportsets[i].rows[1][0]);
            highS = std::min(highS, dd.twoportsets[i].rows[n][0]);
        }
    }
    for (int i = 1; i <= MaxDataSets; ++i) {
        const int n = DataSetCount(dd.oneportsets[i]);
        if (n > 0) {
            lowS = std::max(lowS, dd.oneportsets[i].rows[1][0]);
            highS = std::min(highS, dd.oneportsets[i].rows[n][0]);
        }
    }
    if (0.99 * lowS < s.Xax.min && 1.01 * highS > s.Xax.max)
        AutoscaleAsked = false;
    if ((0.99 * lowS > s.Xax.min || 1.01 * highS < s.Xax.max) && !AutoscaleAsked) {
        AutoscaleAsked = true;
        if (ShowMessageBox("Simulation frequency range outside S parameter file range, Autoscale?",
                           MsgSymbol::Warning, MsgButtons::YesNo) == MsgResult::Yes) {
            if (lowS < highS) {
                s.Xax.min = lowS;
                s.Xax.max = highS;
                AutoscaleAsked = false;
            } else {
                ShowMessageBox("The S parameter files share no frequency range: the sweep is left as it is",
                               MsgSymbol::Warning, MsgButtons::Ok);
            }
        }
    }
    sink.SetRangeWarning(AutoscaleAsked);
}

// A parameter needs the port it is driven from and the one it is measured
// at: with one port missing, every display shows the other's reflection.
void TSimulationRun::FitParametersToPorts()
{
    Tschema& s = TheSchema;
    if (!Port2)
        s.Y1ax.measwhat = s.Y2ax.measwhat = s.polarmeaswhat = mwS11;
    if (!Port1)
        s.Y1ax.measwhat = s.Y2ax.measwhat = s.polarmeaswhat = mwS22;
}

// Frequencies above 0 rising from start to stop, which the logarithmic
// sweep needs; only the linear sweep knows centre and span.
void TSimulationRun::ClampSweep()
{
    TXaxisRec& x = TheSchema.Xax;
    if (x.max <= 0)
        x.max = 0.001;
    if (x.min <= 0)
        x.min = 0.001;
    if (x.max <= x.min)
        x.max = x.min + 0.001;
    if (x.freqmode == fmLogarithmic)
        x.centspan = false;
}

// The results window's axes and an empty chart, before any point arrives.
void TSimulationRun::StartResults(TSimulationSink& sink)
{
    const Tschema& s = TheSchema;
    PlotFormat = s.plotformat;
    sink.SetFreqRange(s.Xax.min, s.Xax.max);
    sink.SetTrace1Limits(s.Y1ax.min, s.Y1ax.max);
    sink.SetTrace2Limits(s.Y2ax.min, s.Y2ax.max);
    sink.ShowResults();
    if (PlotFormat != pfResultFile)
        sink.StartPlot(PlotFormat, s.Xax.freqmode);
}

// 1 to 500 intervals, as many as the store and the table hold, and the
// step between the points.
void TSimulationRun::SetSweepPoints()
{
    TXaxisRec& x = TheSchema.Xax;
    x.numpoints = std::clamp(x.numpoints, 1, 500);
    N = x.numpoints;
    Fmin = x.min;
    Fmax = x.max;
    FreqMode = x.freqmode;
    Step = FreqMode == fmLogarithmic ? (std::log(Fmax) - std::log(Fmin)) / N : (Fmax - Fmin) / N;
}

// Only the solves some output needs: port 1 driven for S11 and S21, port 2
// for S12 and S22; the table, the file, a match and the circles need both.
// The results window offers the parameters the ports allow.
void TSimulationRun::ChooseDrives(TSimulationSink& sink)
{
    const Tschema& s = TheSchema;
    const int meas1 = s.Y1ax.measwhat;
    const int meas2 = s.Y2ax.measwhat;
    PolarParam = s.polarmeaswhat;
    WantForward = WantReverse = false;
    if (PlotFormat == pfRectangular) {
        WantForward = meas1 == mwS11 || meas1 == mwS21 || meas2 == mwS11 || meas2 == mwS21;
        WantReverse = meas1 == mwS12 || meas1 == mwS22 || meas2 == mwS12 || meas2 == mwS22;
    } else if (IsChartFormat(PlotFormat)) {
        WantForward = PolarParam == mwS11 || PolarParam == mwS21;
        WantReverse = PolarParam == mwS12 || PolarParam == mwS22;
    } else {
        WantForward = WantReverse = true;
    }
    if (MatchMode > 0 || (CirclesOn && ToleranceMode != TolModeMultiSweep))
        WantForward = WantReverse = true;
    WantForward = WantForward && Port1;
    WantReverse = WantReverse && Port2;
    Trace1.param = PlotFormat == pfRectangular ? meas1 : PolarParam;
    Trace1.tracetype = s.Y1ax.tracetype;
    Trace2.param = meas2;
    Trace2.tracetype = s.Y2ax.tracetype;

    sink.EnableSelectors(Port1, Port1 && Port2, Port2);
}

// The result file or the data table the points go to. A file needs 50 ohm
// ports and a name; without either the run fills the table instead.
void TSimulationRun::OpenOutput(TSimulationSink& sink)
{
    Tschema& s = TheSchema;
    Table = nullptr;
    if (PlotFormat == pfResultFile && !ResultFileImpedancesOk(Zo1, Zo2)) {
        ShowMessageBox(PortImpedanceMessage, MsgSymbol::Error, MsgButtons::Ok);
        PlotFormat = pfTable;
        s.plotformat = pfTable;
    }
    if (PlotFormat == pfResultFile) {
        const std::string path = sink.ChooseResultFile();
        if (path.empty()) {
            PlotFormat = pfTable;
            s.plotformat = pfTable;
        } else {
            ResultFile.Open(path);
        }
    }
    if (PlotFormat == pfTable) {
        // The rows follow N also after a cancelled save, and no cell of an
        // earlier run survives.
        Table = sink.DataTable();
        if (Table) {
            Table->SetRowCount(N + 2);
            Table->ClearData();
        }
    }
}

// Stability circles need both ports, and show on the charts of one run.
void TSimulationRun::CheckCircles(TSimulationSink& sink)
{
    if (CirclesOn && (!Port1 || !Port2)) {
        ShowMessageBox("Cannot calculate stability circles with only 1 measurement port. Stability circles "
                       "turned off",
                       MsgSymbol::Warning, MsgButtons::Ok);
        CirclesOn = false;
        sink.CirclesSwitchedOff();
    }
    WantCircles = CirclesOn && ToleranceMode != TolModeMultiSweep && IsChartFormat(PlotFormat);
}

// The matrix entries the circuit can fill, so that each point stamps and
// solves only those: as a chain's bands, as the pattern's entries or in the
// full matrix.
void TSimulationRun::BuildPattern()
{
    const TDrawData& dd = TheSchema.drawdat;
    // The nodes every stamp may touch: pairs of pins of one component.
    Solver.BeginPattern(NodeCount);
    for (int c = 1; c <= dd.numcomps; ++c) {
        const TcomponentRec& comp = dd.comps[c];
        const int pins = std::clamp(comp.nodes[0].x, 0, 5);
        for (int a = 1; a <= pins; ++a)
            for (int b = a; b <= pins; ++b)
                Solver.AddCoupling(comp.nodes[a].x, comp.nodes[b].x);
    }
    Solver.AddCoupling(P1, P1);
    Solver.AddCoupling(P2, P2);
    Solver.FinishPattern();
    // A chain's points are stamped straight into bands and solved several at once.
    Chained = !PlainSolve && Solver.IsChain() && Stamps.Build(dd, NodeCount);
    // Row and column 0 keep a slot each after the pattern's, or after the band.
    const int band = 3 * (NodeCount + 1);
    const bool prepare = !PlainSolve && !Chained && NodesInRange(dd, NodeCount);
    Prepared = prepare && Solver.TakesEntries();
    BandPrepared = prepare && Solver.IsChain() && band + 2 * NodeCount + 1 <= 3 * (MaxMatrixNodes + 1);
    if (Prepared || BandPrepared) {
        const int stride = NodeCount + 1;
        const int ground = Prepared ? Solver.EntryCount() : band;
        EntryTotal = ground + 2 * NodeCount + 1;
        Slots.assign(static_cast<std::size_t>(stride) * stride, 0);
        for (int r = 0; r <= NodeCount; ++r) {
            for (int c = 0; c <= NodeCount; ++c) {
                int& slot = Slots[r * stride + c];
                if (r == 0 || c == 0)
                    slot = ground + (r == 0 && c == 0 ? 0 : r != 0 ? 2 * r - 1 : 2 * c);
                else if (Prepared)
                    slot = Solver.EntrySlot(r, c);
                else // the band's entries in a row, row 0 unused
                    slot = std::abs(r - c) <= 1 ? 3 * r + c - r + 1 : 0;
            }
        }
        for (TPoint& p : Points)
            p.entries.assign(Prepared ? static_cast<std::size_t>(EntryTotal) : 0, Tcomplex{});
        Segments.assign(2 * (static_cast<std::size_t>(MaxDataSets) + 1), 1);
        SegmentsAt = 0;
    }
    QuickStamps = Prepared && Stamps.Build(dd, NodeCount, Slots.data());
}

// Every point in turn, several at once where the solver can; an Auto Match
// run solves its single point. False when a point refused the run, which
// then leaves no output behind.
bool TSimulationRun::Sweep(TSimulationSink& sink)
{
    // A solve that does not run (a port not connected) stands for no
    // reflection and no transmission.
    V1f = V2r = {0.5, 0.0};
    V2f = V1r = Tcomplex{};
    try {
        for (int m = 0; m <= N; ++m) {
            if (MatchMode > 0)
                m = N; // the single point of an Auto Match run
            const int count =
                Chained || Prepared || BandPrepared ? std::min(TRunSolver::MaxSystems, N - m + 1) : 1;
            RunPoints(m, count, sink);
            m += count - 1;
        }
    } catch (const TRunRefused& refused) {
        // Nothing of the points before stays: no file, an empty chart or table.
        if (ResultFile.IsOpen())
            ResultFile.Abandon();
        if (Table)
            Table->ClearData();
        if (PlotFormat != pfResultFile) {
            sink.StartPlot(PlotFormat, FreqMode);
            sink.TableFinished();
        }
        ComplexOverflow = LUMathError = false;
        FailedSolves = 0;
        TheSchema.simulated = false;
        ShowMessageBox(refused.message, MsgSymbol::Error, MsgButtons::Ok);
        return false;
    } catch (...) {
        if (ResultFile.IsOpen())
            ResultFile.Close();
        throw;
    }
    return true;
}

// The file complete on disk, the table repainted, and outside a multi-sweep
// the cursor and read-outs on the new points.
void TSimulationRun::FinishOutput(TSimulationSink& sink)
{
    if (ResultFile.IsOpen())
        ResultFile.Close();
    if (PlotFormat == pfTable)
        sink.TableFinished();
    if (ToleranceMode != TolModeMultiSweep) {
        sink.DrawCursor();
        sink.ScrollBar1Change();
    }
}

bool TSimulationRun::Execute(TSimulationSink& sink, TSimulationSheet& sheet)
{
    // A match request lives for this run only, however it ends: left standing,
    // the next run would insert a network nobody asked for.
    struct TMatchRequestEnds
    {
        ~TMatchRequestEnds() { MatchMode = 0; }
    } matchRequestEnds;

    ClearRunState();
    // The netlist, then the values the stamps would divide by.
    TheSchema.simulated = false;
    if (!BuildNetlist() || !CheckValues())
        return false;
    TheSchema.simulated = true;
    sheet.SheetBusy(ToleranceMode != TolModeMultiSweep);

    TakePorts();
    CheckDataRange(sink);
    FitParametersToPorts();
    ClampSweep();
    StartResults(sink);
    SetSweepPoints();
    sheet.ClearNetlistList();
    ChooseDrives(sink);
    OpenOutput(sink);
    CheckCircles(sink);
    BuildPattern();
    if (!Sweep(sink))
        return false;
    FinishOutput(sink);
    return true;
}

void TSimulationRun::FinishRun(TSimulationSink& sink)
{
    // The cursors and the tool are the caller's to restore.
    sink.ClearMultiSweep();
    // The count is of solves and not of points: a point at which both drives fail adds 2. The
    // point number shown starts at 0.
    if (FailedSolves > 0)
        ShowMessage("matrix ill conditioned\nfreq point" + std::to_string(FirstFailedPoint) + "\n" +
                    std::to_string(FailedSolves) + (FailedSolves == 1 ? " solve" : " solves") +
                    " failed in this run");
    if (ComplexOverflow)
        ShowMessage("cplxoverflow");
    if (LUMathError)
        ShowMessage("cLUmatherror");
}

// A point's frequency and its stamps, in a cleared matrix.
void TSimulationRun::StampPoint(TPoint& p, int m)
{
    p.m = m;
    if (MatchMode > 0)
        p.f = MatchFrequency;
    else if (FreqMode == fmLogarithmic)
        p.f = std::exp(std::log(Fmin) + m * Step);
    else
        p.f = Fmin + m * Step;
    // A zero divisor while stamping leaves its guard value in the matrix. From
    // a block's conversion that is a refusal; any other is reported after the
    // sweep, as the flag always was.
    const bool flagged = ComplexOverflow;
    ComplexOverflow = false;
    StampMatrix(p);
    if (ComplexOverflow) {
        std::string refused = CheckSBlockAdmittances(TheSchema.drawdat, p.f);
        if (!refused.empty())
            throw TRunRefused{std::move(refused)};
    }
    ComplexOverflow = ComplexOverflow || flagged;
}

// The point's stamps, into its band, its entries or the matrix.
void TSimulationRun::StampMatrix(TPoint& p)
{
    // The first point's stamps tell the solver which entries they write.
    if (!PlainSolve && Solver.Narrowable()) {
        std::vector<std::pair<int, int>> entries;
        const bool found = StampedEntries(TheSchema.drawdat, p.f, entries);
        Solver.Narrow(found ? &entries : nullptr);
    }
    if (Chained) {
        Stamps.Stamp(p.band, p.f);
        return;
    }
    if (Prepared || BandPrepared) {
        Tcomplex* const entries = Prepared ? p.entries.data() : &p.band[0][0];
        // All-zero bytes: one memset rather than a loop an entry at a time.
        std::memset(static_cast<void*>(entries), 0, sizeof(Tcomplex) * EntryTotal);
        if (QuickStamps) {
            if (Stamps.StampEntries(entries, p.f))
                return;
            std::fill(entries, entries + EntryTotal, Tcomplex{});
        }
        if (!(p.f >= SegmentsAt))
            std::fill(Segments.begin(), Segments.end(), 1);
        SegmentsAt = p.f;
        if (StampCircuitEntries(entries, EntryTotal, Slots.data(), NodeCount, TheSchema.drawdat, p.f,
                                Segments.data()))
            return;
        // A sum that stopped being finite: stamped sum by sum, which faults
        // where it does; otherwise the same sums taken over.
        Solver.ClearMatrix(SimMatrix);
        StampCircuit(SimMatrix, TheSchema.drawdat, p.f);
        const int stride = NodeCount + 1;
        for (int r = 0; r <= NodeCount; ++r)
            for (int c = 0; c <= NodeCount; ++c)
                entries[Slots[r * stride + c]] = SimMatrix[r][c];
        return;
    }
    if (PlainSolve)
        ClearSimMatrix(SimMatrix, NodeCount);
    else
        Solver.ClearMatrix(SimMatrix);
    StampCircuit(SimMatrix, TheSchema.drawdat, p.f);
}

// The drives: a current of 1 / Zo into the driven port.
void TSimulationRun::SetDrives(TPoint& p)
{
    // Only the entries a solve can reach: the vectors hold nothing past n.
    // All-zero bytes are the zero of every entry.
    std::memset(static_cast<void*>(p.fwd.data()), 0, sizeof(Tcomplex) * (NodeCount + 1));
    std::memset(static_cast<void*>(p.rev.data()), 0, sizeof(Tcomplex) * (NodeCount + 1));
    p.fwd[P1] = {1.0 / Zo1, 0.0};
    p.rev[P2] = {1.0 / Zo2, 0.0};
    p.system.m = Chained || Prepared || BandPrepared ? nullptr : &SimMatrix;
    p.system.band = Chained || BandPrepared ? &p.band : nullptr;
    p.system.entries = Prepared ? p.entries.data() : nullptr;
    p.system.b1 = WantForward ? &p.fwd : &p.rev;
    p.system.b2 = WantForward && WantReverse ? &p.rev : nullptr;
    p.system.ok = false;
}

void TSimulationRun::Solved(TPoint& p)
{
    p.forwardOk = WantForward && p.system.ok;
    p.reverseOk = WantReverse && p.system.ok;
}

// One factorisation serves both drives. The plain path solves
// each drive on its own copy of the matrix, as LUSolve needs.
void TSimulationRun::SolvePoint(TPoint& p)
{
    SetDrives(p);
    if (PlainSolve) {
        p.forwardOk = p.reverseOk = false;
        if (WantForward) {
            Copy = SimMatrix;
            p.forwardOk = LUSolve(Copy, NodeCount, p.fwd);
        }
        if (WantReverse) {
            Copy = SimMatrix;
            p.reverseOk = LUSolve(Copy, NodeCount, p.rev);
        }
        return;
    }
    if (WantForward || WantReverse)
        Solver.Solve(p.system);
    Solved(p);
}

// Points m to m + count - 1, solved at once when more than one. A fault in
// any sends them one after the other instead, so that it comes after the
// points before it, as ever.
void TSimulationRun::RunPoints(int m, int count, TSimulationSink& sink)
{
    bool together = count > 1 && (WantForward || WantReverse);
    if (together) {
        try {
            TRunSystem* systems[TRunSolver::MaxSystems];
            for (int k = 0; k < count; ++k) {
                StampPoint(Points[k], m + k);
                SetDrives(Points[k]);
                systems[k] = &Points[k].system;
            }
            Solver.Solve(systems, count);
        } catch (...) {
            together = false;
        }
    }
    for (int k = 0; k < count; ++k) {
        if (together) {
            Solved(Points[k]);
        } else {
            StampPoint(Points[k], m + k);
            SolvePoint(Points[k]);
        }
        DeliverPoint(Points[k], sink);
    }
}

// The point's outputs: the table or the file, the match, the chart.
void TSimulationRun::DeliverPoint(const TPoint& p, TSimulationSink& sink)
{
    const int m = p.m;
    const double f = p.f;
    const bool match = MatchMode > 0;
    if (p.forwardOk) {
        V1f = p.fwd[P1];
        V2f = Port2 ? p.fwd[P2] : Tcomplex{};
    }
    if (p.reverseOk) {
        V2r = p.rev[P2];
        V1r = Port1 ? p.rev[P1] : Tcomplex{};
    }
    // A failed solve leaves no stale values behind: its operands are zero,
    // which shows as no reflection and no transmission (the dB floor).
    if (WantForward && !p.forwardOk) {
        V1f = {0.5, 0.0};
        V2f = Tcomplex{};
    }
    if (WantReverse && !p.reverseOk) {
        V2r = {0.5, 0.0};
        V1r = Tcomplex{};
    }
    const int failed = (WantForward && !p.forwardOk) + (WantReverse && !p.reverseOk);
    if (failed > 0) {
        if (FailedSolves == 0)
            FirstFailedPoint = m;
        FailedSolves += failed;
    }

    const double k12 = std::sqrt(Zo1 / Zo2);
    const double k21 = std::sqrt(Zo2 / Zo1);
    const Tcomplex half = {0.5, 0.0};
    const Tcomplex s11 = Scaled(CSub(V1f, half), 2.0);
    const Tcomplex s21v = Scaled(V2f, 2.0);
    const Tcomplex s12v = Scaled(V1r, 2.0);
    const Tcomplex s22 = Scaled(CSub(V2r, half), 2.0);

    // Every row and line starts with its frequency.
    const int row = m + 1;
    if (Table) {
        Table->SetCell(0, row, TableFreqText(f));
        if (p.forwardOk) {
            Table->SetCell(1, row, TableMagText(CAbs(s11)));
            Table->SetCell(2, row, TableAngleText(CArg(s11)));
            if (WantReverse) {
                const Tcomplex s21 = Scaled(s21v, k12);
                Table->SetCell(3, row, TableMagText(CAbs(s21)));
                Table->SetCell(4, row, TableAngleText(CArg(s21)));
            } else {
                for (int c = 3; c <= 8; ++c)
                    Table->SetCell(c, row, std::string());
            }
        }
        if (p.reverseOk) {
            Table->SetCell(7, row, TableMagText(CAbs(s22)));
            Table->SetCell(8, row, TableAngleText(CArg(s22)));
            if (WantForward) {
                const Tcomplex s12 = Scaled(s12v, k21);
                Table->SetCell(5, row, TableMagText(CAbs(s12)));
                Table->SetCell(6, row, TableAngleText(CArg(s12)));
            } else {
                for (int c = 1; c <= 6; ++c)
                    Table->SetCell(c, row, std::string());
            }
        }
    }
    if (ResultFile.IsOpen() && failed > 0) {
        // A line of the frequency alone would read back as a point with every S
        // at 0: the point goes in as a comment, which readers skip.
        ResultFile.AddComment(FormatFixed(6, f / 1e6) + " matrix ill conditioned");
    } else if (ResultFile.IsOpen()) {
        ResultFile.AddNumber(f / 1e6, 6);
        if (p.forwardOk) {
            ResultFile.AddPair(CAbs(s11), CArg(s11));
            if (WantReverse)
                ResultFile.AddPair(CAbs(s21v), CArg(s21v));
        }
        if (p.reverseOk) {
            if (WantForward)
                ResultFile.AddPair(CAbs(s12v), CArg(s12v));
            ResultFile.AddPair(CAbs(s22), CArg(s22));
        }
        ResultFile.EndLine();
    }

    // An Auto Match run designs its network from its single point.
    if (match) {
        if (BuildAutoMatchHandler)
            BuildAutoMatchHandler(s11, s21v, s12v, s22);
        MatchMode = 0;
    }

    // The chart's point: both traces, or one parameter as a point of the
    // complex plane with its stability circle.
    if (PlotFormat != pfRectangular && !IsChartFormat(PlotFormat))
        return;
    const auto operand = [&](int param) {
        switch (param) {
        case mwS11:
            return CSub(V1f, half);
        case mwS21:
            return V2f;
        case mwS12:
            return V1r;
        default:
            return CSub(V2r, half);
        }
    };
    const auto valid = [&](int param) {
        return param == mwS11 || param == mwS21 ? p.forwardOk : p.reverseOk;
    };
    double y1 = 0, y2 = 0, cre = 0, cim = 0, radius = 0, k = 0;
    if (PlotFormat == pfRectangular) {
        y1 = TraceValue(Trace1, operand(Trace1.param), valid(Trace1.param), f);
        y2 = TraceValue(Trace2, operand(Trace2.param), valid(Trace2.param), f);
    } else {
        Tcomplex sp = Scaled(operand(PolarParam), 2.0);
        if (PolarParam == mwS21)
            sp = Scaled(sp, k12);
        else if (PolarParam == mwS12)
            sp = Scaled(sp, k21);
        y1 = sp.re;
        y2 = sp.im;
        if (WantCircles)
            Stability(cre, cim, radius, k);
    }
    sink.AddPoint(f, y1, y2, cre, cim, radius, k);
}

double TSimulationRun::TraceValue(TTrace& trace, const Tcomplex& w, bool valid, double f) const
{
    switch (trace.tracetype) {
    case ttVoltageDb:
        return Db20(2.0 * CAbs(w));
    case ttLinear:
        return 2.0 * CAbs(w);
    case ttPhase:
        return PhaseDeg(w);
    case ttPowerDb: {
        double v = Db20(2.0 * CAbs(w));
        if (v > DbFloor && trace.param == mwS21)
            v += 10.0 * SafeLog10(Zo1 / Zo2);
        else if (v > DbFloor && trace.param == mwS12)
            v += 10.0 * SafeLog10(Zo2 / Zo1);
        return std::max(v, DbFloor);
    }
    case ttGroupDelay: {
        // A failed point has no phase: it shows 0 and leaves the last valid one in place.
        if (!valid)
            return 0.0;
        const double phi = PhaseDeg(w);
        const double d = phi - trace.prevPhase;
        double delta = d;
        if (d > 160)
            delta = phi - 360 - trace.prevPhase;
        else if (d < -160)
            delta = phi + 360 - trace.prevPhase;
        double value = 0.0;
        if (trace.prevFreq != 0.0)
            value = std::fabs(delta / ((f - trace.prevFreq) * 360.0));
        trace.prevPhase = phi;
        trace.prevFreq = f;
        return value;
    }
    default:
        return 0.0;
    }
}

void TSimulationRun::Stability(double& centreRe, double& centreIm, double& radius, double& k) const
{
    const Tcomplex half = {0.5, 0.0};
    const Tcomplex s11 = Scaled(CSub(V1f, half), 2.0);
    const Tcomplex s22 = Scaled(CSub(V2r, half), 2.0);
    // S12·S21: the impedance factors cancel.
    const Tcomplex t = CMul(Scaled(V1r, 2.0), Scaled(V2f, 2.0));
    const Tcomplex delta = CSub(CMul(s11, s22), t);
    const double a11 = CAbs(s11);
    const double a22 = CAbs(s22);
    const double ad = CAbs(delta);
    const double at = CAbs(t);
    const double num = 1.0 - a11 * a11 - a22 * a22 + ad * ad;
    // No transmission at all: K is as large as the guard allows, with the numerator's sign.
    if (at == 0.0)
        k = num == 0.0 ? 0.0 : std::copysign(KGuard, num);
    else
        k = std::clamp(num / (2.0 * at), -KGuard, KGuard);

    double den;
    Tcomplex c;
    double s;
    if (PolarParam == mwS11) {
        den = a11 * a11 - ad * ad;
        c = Conjugate(CSub(s11, CMul(delta, Conjugate(s22))));
        s = a22;
    } else {
        den = a22 * a22 - ad * ad;
        c = Conjugate(CSub(s22, CMul(delta, Conjugate(s11))));
        s = a11;
    }
    if (den == 0.0)
        den = DenGuard;
    centreRe = c.re / den;
    centreIm = c.im / den;
    radius = at / den;

    k = std::fabs(k);
    const double edge = CAbs(Tcomplex{centreRe, centreIm}) - std::fabs(radius);
    if (s > 1.0) {
        if (edge > 0)
            k = -k;
    } else if (edge < 0) {
        k = -k;
    }
}
