/*
 * Draws a sweep as a rectangular plot or as a Smith or polar chart, and keeps the mappings from
 * values to pixels that this leaves behind. DrawGraph branches on GraphKind, draws the grid, sets
 * the scales and then draws the traces through them, with the stored multi-sweep runs below the
 * current sweep. PlotX, PlotY, TraceRow, ChartX and ChartY work later from these mappings, so they
 * fit the rectangle of the last DrawGraph of the same sort. ChartCx and ChartCy include X0 and Y0,
 * while PlotX and PlotY count from the plot's corner.
 */
#include "results/GraphDraw.h"

#include "core/Environment.h"
#include "core/Useful.h"
#include "platform/Canvas.h"
#include "results/GraphStore.h"

#include <algorithm>
#include <cmath>

double FreqScale = 0;
double LogFreqStart = 0;
double LogFreqStop = 0;
double LogFreqScale = 0;
double Trace1Scale = 0;
double Trace2Scale = 0;
int ChartCx = 0;
int ChartCy = 0;
int ChartRadius = 0;
double ChartScale = 0;
std::string Trace1Unit;
std::string Trace2Unit;
TMultiSweepStore MultiSweepStore;
int StoredRuns = 0;

void TMultiSweepStore::Resize(int points, int runs)
{
    points_ = std::max(points, 0);
    runs_ = std::max(runs, 0);
    // Both counts are highest indices, hence the + 1: points 2 and runs 1 give 2 x 3 x 2 = 12
    // values. The leading size_t keeps the product out of int arithmetic, and assign also wipes
    // what an earlier multi-sweep left.
    values_.assign(static_cast<size_t>(2) * (points_ + 1) * (runs_ + 1), 0.0);
}

double& TMultiSweepStore::At(int trace, int point, int run)
{
    // The run index varies fastest. With points 2 and runs 1, At(1, 2, 1) is (1 x 3 + 2) x 2 + 1 =
    // 11, the last of 12. The vector's at() throws beyond the end but checks the flat index alone:
    // At(0, 0, 2) would reach the element of At(0, 1, 0), so callers keep point and run in range
    // themselves.
    return values_.at((static_cast<size_t>(trace) * (points_ + 1) + point) * (runs_ + 1) + run);
}

double TMultiSweepStore::At(int trace, int point, int run) const
{
    return values_.at((static_cast<size_t>(trace) * (points_ + 1) + point) * (runs_ + 1) + run);
}

namespace {

// Round half to even, held inside the int range for values that have none.
int Round(double v)
{
    // A NaN differs from itself; it has to go before the cast, since converting it to int is
    // undefined.
    if (!(v == v))
        return 0;
    return static_cast<int>(std::nearbyint(std::clamp(v, -1e9, 1e9)));
}

// A mapping over an empty range draws everything at its start instead of at
// an infinite distance.
double Scale(double pixels, double range)
{
    const double s = pixels / range;
    return std::isfinite(s) ? s : 0.0;
}

// Limits are tested before rounding, so infinities are held too. A NaN gives 0, which is the left
// edge for a frequency and the top row for a trace value.
int ClampTo(double v, int limit)
{
    if (!(v == v))
        return 0;
    if (v < 0)
        return 0;
    if (v > limit)
        return limit;
    return Round(v);
}

double PlotFx(double freq)
{
    // From 1 kHz to 1 MHz over 600 pixels LogFreqScale is 600 / 3 = 200, so 10 kHz lies at (4 - 3)
    // x 200 = 200.
    if (SweepKind == fmLogarithmic)
        return (SafeLog10(freq) - LogFreqStart) * LogFreqScale;
    return (freq - FreqStart) * FreqScale;
}

void Line(TCanvas& c, int x1, int y1, int x2, int y2)
{
    c.MoveTo(x1, y1);
    c.LineTo(x2, y2);
}

void DrawRectangularGrid(TCanvas& c, int X0, int Y0, int W, int H)
{
    c.SetPenColor(Environment.minoraxiscolor);
    c.SetPenMode(TPenMode::Copy);
    c.SetPenStyle(TPenStyle::Solid);
    for (int i = 1; i <= 9; ++i) {
        const int y = Y0 + Round(i * H / 10.0);
        Line(c, X0, y, X0 + W, y);
    }
    if (SweepKind != fmLogarithmic) {
        for (int i = 1; i <= 9; ++i) {
            const int x = X0 + Round(i * W / 10.0);
            Line(c, x, Y0, x, Y0 + H);
        }
        return;
    }
    // A logarithm needs a frequency above 0. The raised limit is written back to the shared range,
    // so the caller's FreqScale, worked out afterwards, starts from it as well.
    if (FreqStart < 1e-12)
        FreqStart = 1e-12;
    if (FreqStop < 1e-12)
        FreqStop = 1e-12;
    LogFreqStart = SafeLog10(FreqStart);
    LogFreqStop = SafeLog10(FreqStop);
    LogFreqScale = Scale(W, LogFreqStop - LogFreqStart);
    // How far the start lies into its decade. A start of 200 Hz gives 0.301: the line for 100 Hz
    // falls left of the plot and is skipped, and the one for 1 kHz comes 0.699 of a decade in.
    const double offs = LogFreqStart - std::trunc(LogFreqStart);
    const int n = Round(LogFreqStop - LogFreqStart + 1);
    // Fractions of a decade: 10 to the power of 0.3, 0.6, 0.78 and 0.9 is about 2, 4, 6 and 8.
    static constexpr double minor[] = {0.3, 0.6, 0.78, 0.9};
    // Ends at the first line beyond W; the decade count bounds an empty mapping.
    auto vertical = [&](double at) {
        const int x = Round(at * LogFreqScale);
        if (x > W)
            return false;
        if (x > 0)
            Line(c, X0 + x, Y0, X0 + x, Y0 + H);
        return true;
    };
    for (int k = 0; k <= n && k <= 400; ++k) {
        c.SetPenColor(Environment.majoraxiscolor);
        if (!vertical(k - offs))
            return;
        c.SetPenColor(Environment.minoraxiscolor);
        for (double d : minor)
            if (!vertical(k - offs + d))
                return;
    }
}

void DrawRectangularTraces(TCanvas& c, int X0, int Y0, int W, int H)
{
    // Points count from 1 and the canvas line from 0, hence p - 1 throughout. The buffer is reused
    // for all traces, and the x positions are worked out once because they share the frequencies.
    std::vector<TCanvasPoint> line(static_cast<size_t>(PointCount));
    std::vector<int> xs(static_cast<size_t>(PointCount));
    for (int p = 1; p <= PointCount; ++p)
        xs[p - 1] = X0 + ClampTo(PlotFx(GraphPoints[p].Freq), W);
    // Row H lies just below the plot: a value at or under the lower limit is
    // held on the last row that shows, as one above the upper limit is on row 0.
    auto y1 = [&](double v) { return Y0 + ClampTo(H - (v - Trace1Min) * Trace1Scale, H - 1); };
    // With H 100 and limits 0 to 50 the scale is 2: value 25 falls on row 50, 60 gives -20 and is
    // held on row 0, and 0 gives 100 and is held on row 99.
    auto y2 = [&](double v) { return Y0 + ClampTo(H - (v - Trace2Min) * Trace2Scale, H - 1); };
    auto trace = [&](int32_t colour, TPenMode mode, auto&& y, auto&& value) {
        c.SetPenColor(colour);
        c.SetPenMode(mode);
        for (int p = 1; p <= PointCount; ++p)
            line[p - 1] = {xs[p - 1], y(value(p))};
        c.Polyline(line);
    };
    // Stored runs go first so that the current sweep lies on top. They are left out when the store
    // has fewer points than the sweep, because the line buffer is always drawn at its full
    // PointCount length.
    if (MultiSweepValid && StoredRuns > 0) {
        const int points = std::min(PointCount, MultiSweepStore.Points());
        const int runs = std::min(StoredRuns, MultiSweepStore.Runs());
        if (points == PointCount) {
            for (int r = 1; r <= runs; ++r) {
                trace(Environment.trace1color, TPenMode::NotCopy, y1,
                      [&](int p) { return MultiSweepStore.At(0, p, r); });
                trace(Environment.trace2color, TPenMode::NotCopy, y2,
                      [&](int p) { return MultiSweepStore.At(1, p, r); });
            }
        }
    }
    trace(Environment.trace1color, TPenMode::Copy, y1, [](int p) { return GraphPoints[p].Y1; });
    trace(Environment.trace2color, TPenMode::Copy, y2, [](int p) { return GraphPoints[p].Y2; });
}

// Valid for full scale 1, where the unit circle has radius R. The inner circles all touch its
// right end and are constant resistance 1/3, 1 and 3; the arcs are constant reactance 1, 2 and
// 0.5, below and above the axis.
void DrawImpedanceGrid(TCanvas& c, int cx, int cy, int R)
{
    // Used for arc ends. At 0.35 R the point lies outside the box of the R / 2 arcs, so it can
    // give no more than the direction of the end. Mirrored arcs name their two ends in opposite
    // order, as they run the other way round.
    const int t = Round(0.35 * R);
    const int h = (3 * R) / 2;
    c.Ellipse(cx - R, cy - R, cx + R, cy + R);
    Line(c, cx - R, cy, cx + R, cy);
    c.SetBrushStyle(TBrushStyle::Clear);
    c.Ellipse(cx - R / 2, cy - (3 * R) / 4, cx + R, cy + (3 * R) / 4);
    c.Ellipse(cx, cy - R / 2, cx + R, cy + R / 2);
    c.Ellipse(cx + R / 2, cy - R / 4, cx + R, cy + R / 4);
    c.Arc(cx, cy, cx + 2 * R, cy + 2 * R, cx + R, cy, cx, cy + R);
    c.Arc(cx, cy - 2 * R, cx + 2 * R, cy, cx, cy - R, cx + R, cy);
    c.Arc(cx + R / 2, cy, cx + h, cy + R, cx + R, cy, cx + t, cy + R);
    c.Arc(cx + R / 2, cy - R, cx + h, cy, cx + t, cy - R, cx + R, cy);
    c.Arc(cx - R, cy, cx + 3 * R, cy + 4 * R, cx + R, cy, cx - t, cy + R);
    c.Arc(cx - R, cy - 4 * R, cx + 3 * R, cy, cx - t, cy - R, cx + R, cy);
}

// The impedance grid mirrored left to right, so its circles meet at cx - R. Mirroring puts the
// right edge first in the inner boxes. A change to one grid's geometry belongs in the other too.
void DrawAdmittanceGrid(TCanvas& c, int cx, int cy, int R, bool dotted)
{
    const int t = Round(0.35 * R);
    const int h = (3 * R) / 2;
    c.SetPenColor(Environment.minoraxiscolor);
    c.Ellipse(cx - R, cy - R, cx + R, cy + R);
    if (dotted)
        c.SetPenStyle(TPenStyle::Dot);
    Line(c, cx - R, cy, cx + R, cy);
    c.SetBrushStyle(TBrushStyle::Clear);
    c.Ellipse(cx + R / 2, cy - (3 * R) / 4, cx - R, cy + (3 * R) / 4);
    c.Ellipse(cx, cy - R / 2, cx - R, cy + R / 2);
    c.Ellipse(cx - R / 2, cy - R / 4, cx - R, cy + R / 4);
    c.Arc(cx, cy, cx - 2 * R, cy + 2 * R, cx, cy + R, cx - R, cy);
    c.Arc(cx, cy - 2 * R, cx - 2 * R, cy, cx - R, cy, cx, cy - R);
    c.Arc(cx - R / 2, cy, cx - h, cy + R, cx - t, cy + R, cx - R, cy);
    c.Arc(cx - R / 2, cy - R, cx - h, cy, cx - R, cy, cx - t, cy - R);
    c.Arc(cx + R, cy, cx - 3 * R, cy + 4 * R, cx + t, cy + R, cx - R, cy);
    c.Arc(cx + R, cy - 4 * R, cx - 3 * R, cy, cx - R, cy, cx + t, cy - R);
}

void DrawPolarGrid(TCanvas& c, int cx, int cy, int R)
{
    c.Ellipse(cx - R, cy - R, cx + R, cy + R);
    c.SetPenStyle(TPenStyle::Dot);
    // Rings are fractions of the full scale, not absolute magnitudes: with full scale 5 the ring
    // at 0.4 stands for magnitude 2.
    for (double f : {0.8, 0.6, 0.4, 0.2}) {
        const int r = Round(f * R);
        c.Ellipse(cx - r, cy - r, cx + r, cy + r);
    }
    Line(c, cx - R, cy, cx + R, cy);
    Line(c, cx, cy - R, cx, cy + R);
}

// On a chart Y1 and Y2 are the real and imaginary parts of one curve, not two traces, and so are
// store traces 0 and 1. ChartScale must be set beforehand.
void DrawChartTraces(TCanvas& c)
{
    std::vector<TCanvasPoint> line(static_cast<size_t>(PointCount));
    if (MultiSweepValid && StoredRuns > 0 && PointCount <= MultiSweepStore.Points()) {
        c.SetPenColor(Environment.trace2color);
        c.SetPenMode(TPenMode::Copy);
        const int runs = std::min(StoredRuns, MultiSweepStore.Runs());
        for (int r = 1; r <= runs; ++r) {
            for (int p = 1; p <= PointCount; ++p)
                line[p - 1] = {ChartX(MultiSweepStore.At(0, p, r)), ChartY(MultiSweepStore.At(1, p, r))};
            c.Polyline(line);
        }
    }
    c.SetPenColor(Environment.trace1color);
    // The polar grid and the dotted admittance grid leave a dotted pen behind.
    c.SetPenStyle(TPenStyle::Solid);
    c.SetPenMode(TPenMode::Copy);
    for (int p = 1; p <= PointCount; ++p)
        line[p - 1] = {ChartX(GraphPoints[p].Y1), ChartY(GraphPoints[p].Y2)};
    c.Polyline(line);
}

} // namespace

double ChartFullScale()
{
    return FullScale > 0 && std::isfinite(FullScale) ? FullScale : 1.0;
}

int PlotX(double freq)
{
    return ClampRound(std::isnan(PlotFx(freq)) ? 0.0 : PlotFx(freq));
}

int PlotY(double value, double traceMin, double traceScale, int H)
{
    // Rows count downwards, so traceMin falls on row H and the upper limit on row 0.
    const double y = H - (value - traceMin) * traceScale;
    return ClampRound(std::isnan(y) ? 0.0 : y);
}

int TraceRow(double value, double traceMin, double traceScale, int H)
{
    // The inner max keeps the upper bound from dropping below 0 when H is 0; std::clamp is
    // undefined with crossed bounds.
    return std::clamp(PlotY(value, traceMin, traceScale, H), 0, std::max(H - 1, 0));
}

// Charts are not clamped beyond rounding in principle; the canvas limit keeps
// a far-off point from turning into a line of a billion pixels.
int ChartX(double re)
{
    const double v = ChartScale * re;
    return ChartCx + ClampRound(std::isnan(v) ? 0.0 : v);
}

int ChartY(double im)
{
    const double v = ChartScale * im;
    // Subtracted because rows count downwards: a positive imaginary part lies above the centre.
    return ChartCy - ClampRound(std::isnan(v) ? 0.0 : v);
}

void DrawExpandedSmithGrid(TCanvas& c, int X0, int Y0, int W, int H, int centreY, int pivotX)
{
    // The unit circle's radius in pixels, so ChartRadius must already be set. Circles of radius k
    // x a touch the pivot from both sides, which carries the grid beyond the unit circle. With
    // ChartRadius 200 and full scale 2, a is 100, and k = 0.5 left of an impedance pivot runs from
    // the chart centre to the pivot: resistance 1.
    const double a = ChartRadius / ChartFullScale();
    const int cy = centreY;
    const int pivot = pivotX;
    Line(c, X0, cy, X0 + W, cy);
    Line(c, pivot, Y0, pivot, Y0 + H);
    c.SetBrushStyle(TBrushStyle::Clear);
    c.SetPenColor(Environment.minoraxiscolor);
    for (double k : {1.0, 0.5, 0.25, 0.75, 2.0}) {
        c.Ellipse(Round(pivot - 2 * k * a), Round(cy - k * a), pivot, Round(cy + k * a));
        c.Ellipse(Round(pivot + 2 * k * a), Round(cy - k * a), pivot, Round(cy + k * a));
    }
    for (double k : {1.0, 0.5, 0.25, 2.0}) {
        c.Ellipse(Round(pivot - k * a), Round(cy - 2 * k * a), Round(pivot + k * a), cy);
        c.Ellipse(Round(pivot - k * a), Round(cy + 2 * k * a), Round(pivot + k * a), cy);
    }
}

void DrawGraph(TCanvas& c, int X0, int Y0, int W, int H, bool printer)
{
    // Printer lines thicken with the picture: 2400 pixels give 2400 / 1000 + 1 = 3.
    c.SetPenWidth(printer ? std::max(W, H) / 1000 + 1 : 1);
    c.SetPenMode(TPenMode::Copy);
    c.SetPenStyle(TPenStyle::Solid);

    if (GraphKind == pfRectangular) {
        // Comes before the scales and traces: on a logarithmic sweep it sets the log mapping that
        // PlotFx reads and may raise FreqStart and FreqStop.
        DrawRectangularGrid(c, X0, Y0, W, H);
        FreqScale = Scale(W, FreqStop - FreqStart);
        Trace1Scale = Scale(H, Trace1Max - Trace1Min);
        Trace2Scale = Scale(H, Trace2Max - Trace2Min);
        // A line needs two points; the scales above are set regardless, for points drawn later.
        if (PointCount > 1)
            DrawRectangularTraces(c, X0, Y0, W, H);
        return;
    }

    ChartCx = X0 + W / 2;
    ChartCy = Y0 + H / 2;
    // Leaves 10 pixels around the chart in the shorter direction: 500 x 400 gives 190.
    ChartRadius = (std::min(W, H) - 20) / 2;
    const int cx = ChartCx;
    const int cy = ChartCy;
    const int R = ChartRadius;
    const double s = ChartFullScale();
    const int a = Round(R / s);
    c.SetPenColor(Environment.minoraxiscolor);
    // The unit circle is no fill: the chart lies on the surface's background.
    c.SetBrushStyle(TBrushStyle::Clear);

    if (GraphKind == pfSmithImpedance || GraphKind == pfSmithBoth) {
        // An exact comparison works here because ChartFullScale returns exactly 1.0 for the
        // default and for unusable values.
        if (s == 1.0) {
            DrawImpedanceGrid(c, cx, cy, R);
        } else {
            DrawExpandedSmithGrid(c, X0, Y0, W, H, cy, cx + a);
            c.SetPenColor(Environment.majoraxiscolor);
            c.Ellipse(cx - a, cy - a, cx + a, cy + a);
        }
    }
    if (GraphKind == pfSmithAdmittance || GraphKind == pfSmithBoth) {
        if (s == 1.0) {
            DrawAdmittanceGrid(c, cx, cy, R, GraphKind == pfSmithBoth);
        } else {
            if (GraphKind == pfSmithBoth)
                c.SetPenStyle(TPenStyle::Dot);
            DrawExpandedSmithGrid(c, X0, Y0, W, H, cy, cx - a);
            c.SetPenColor(0xC0C0C0);
            c.Ellipse(cx - a, cy - a, cx + a, cy + a);
        }
    }
    if (GraphKind == pfPolar)
        DrawPolarGrid(c, cx, cy, R);

    // Pixels per unit, needed by ChartX and ChartY before the traces: radius 190 at full scale 2
    // gives 95.
    ChartScale = R / s;
    if (PointCount > 1)
        DrawChartTraces(c);
}
