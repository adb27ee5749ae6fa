#pragma once

// The result picture of the results window on any canvas, and the pixel
// mappings it leaves for the incremental drawing and the cursor.

#include <string>
#include <vector>

class TCanvas;

// Mappings of the last DrawGraph, for the canvas it drew on.
extern double FreqScale;
extern double LogFreqStart;
extern double LogFreqStop;
extern double LogFreqScale;
extern double Trace1Scale;
extern double Trace2Scale;
extern int ChartCx;
extern int ChartCy;
extern int ChartRadius;
extern double ChartScale;

// Units appended to the cursor values: "dB", "", "deg" or "s".
extern std::string Trace1Unit;
extern std::string Trace2Unit;

// The overlay of a multi-sweep, indexed [trace 0..1][point][run]; its
// dimensions are fixed when a multi-sweep makes it.
class TMultiSweepStore
{
public:
    // Points 0..points and runs 0..runs; new elements are zero.
    void Resize(int points, int runs);
    double& At(int trace, int point, int run);
    double At(int trace, int point, int run) const;
    int Points() const { return points_; }
    int Runs() const { return runs_; }

private:
    int points_ = -1;
    int runs_ = -1;
    std::vector<double> values_;
};

extern TMultiSweepStore MultiSweepStore;
extern int StoredRuns;

// Draws grid or chart, overlay and traces into the rectangle (X0, Y0, W, H)
// and sets the mappings. Lines and figures only: the background is the
// surface's own.
void DrawGraph(TCanvas& canvas, int X0, int Y0, int W, int H, bool printer);
void DrawExpandedSmithGrid(TCanvas& canvas, int X0, int Y0, int W, int H, int centreY, int pivotX);

// The full scale the charts are drawn with: FullScale, or 1 when that has no
// usable value (zero, negative or not a number).
double ChartFullScale();

// Positions by the mappings of the last DrawGraph, without the drawing origin,
// rounded and held within -16380..16380 as the incremental drawing and the
// cursor use them.
int PlotX(double freq);
int PlotY(double value, double traceMin, double traceScale, int H);
// The row a trace value is drawn on: PlotY held to the rows 0..H - 1 that show,
// as DrawGraph holds them, so that the new segments of a run match a repaint.
int TraceRow(double value, double traceMin, double traceScale, int H);
int ChartX(double re);
int ChartY(double im);
