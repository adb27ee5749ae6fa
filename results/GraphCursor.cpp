#include "results/GraphCursor.h"

#include "core/Numbers.h"
#include "core/Useful.h"
#include "platform/Canvas.h"
#include "results/GraphDraw.h"
#include "results/GraphStore.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

int MarkerX = 0;
int MarkerY1 = 0;
int MarkerY2 = 0;
TStabBox StabBox;

void DrawMarkerSquare(TCanvas& canvas, int X, int Y, int S)
{
    canvas.Rectangle(X - S, Y - S, X + S + 1, Y + S + 1);
}

namespace {

int Clamped(double v)
{
    return ClampRound(v);
}

bool Within6000(double v)
{
    return v >= -6000 && v <= 6000;
}

} // namespace

void DrawStabilityCircle(TCanvas& canvas, const TGraphPoint& point, int X0, int Y0, int W, int H)
{
    const double k = ChartScale;
    const double cre = point.StabCentreRe;
    const double cim = point.StabCentreIm;
    const double r = point.StabRadius;
    StabBox.left = ChartCx + (cre - r) * k;
    StabBox.right = ChartCx + (cre + r) * k;
    StabBox.lower = ChartCy - (cim - r) * k;
    StabBox.upper = ChartCy - (cim + r) * k;
    const double left = StabBox.left;
    const double right = StabBox.right;
    const double lower = StabBox.lower;
    const double upper = StabBox.upper;
    const double rp = std::fabs(left - right) / 2;

    canvas.SetBrushStyle(TBrushStyle::BDiagonal);
    if (!std::isfinite(left + right + lower + upper) || !(rp < 1e12))
        return;

    auto wholePlot = [&] {
        canvas.Ellipse(Clamped(X0 - W), Clamped(Y0 - H), Clamped(X0 + 2.0 * W), Clamped(Y0 + 2.0 * H));
    };
    if (point.StabK < 0)
        wholePlot();

    // A circle that holds the whole plot is drawn as the plot: the tangent
    // below would cut it wrongly when the chart centre lies inside the circle.
    const double ccx = (left + right) / 2;
    const double ccy = (lower + upper) / 2;
    const double halfDiagonal = std::hypot(W, H) / 2;
    if (rp - std::hypot(ccx - (X0 + W / 2.0), ccy - (Y0 + H / 2.0)) > halfDiagonal) {
        wholePlot();
        return;
    }

    if (Within6000(left) && Within6000(right) && Within6000(lower) && Within6000(upper)) {
        canvas.Ellipse(Clamped(left), Clamped(lower), Clamped(right), Clamped(upper));
        return;
    }

    // Too large to draw: near the chart its boundary is the tangent at the
    // circle point nearest the chart centre.
    const double dx = (left + right - 2.0 * ChartCx) / 2;
    const double dy = (lower + upper - 2.0 * ChartCy) / 2;
    const double d = std::hypot(dx, dy);
    if (d == 0) {
        canvas.Ellipse(Clamped(left), Clamped(lower), Clamped(right), Clamped(upper));
        return;
    }
    const double f = 1 - rp / d;
    const double px = ChartCx + dx * f;
    const double py = ChartCy + dy * f;
    // The tangent reaches d each way; with the centre close to the chart it must
    // still span the plot.
    const double reach = std::max(d, 2 * halfDiagonal) / d;
    double ax = px - dy * reach;
    double ay = py + dx * reach;
    double bx = px + dy * reach;
    double by = py - dx * reach;
    const double m = std::max({std::fabs(ax), std::fabs(ay), std::fabs(bx), std::fabs(by)});
    if (m > 6000) {
        const double pull = 6000 / m;
        ax = px + (ax - px) * pull;
        ay = py + (ay - py) * pull;
        bx = px + (bx - px) * pull;
        by = py + (by - py) * pull;
    }
    const std::array<TCanvasPoint, 3> triangle = {
        TCanvasPoint{Clamped(bx), Clamped(by)},
        TCanvasPoint{Clamped(ax), Clamped(ay)},
        TCanvasPoint{Clamped(ChartCx + dx), Clamped(ChartCy + dy)},
    };
    canvas.Polygon(triangle);
}

TImpedanceReadout ImpedanceReadout(double gammaRe, double gammaIm, double zo, double freq)
{
    TImpedanceReadout out;
    // z = (1 + G) / (1 - G)
    const double nr = 1 + gammaRe;
    const double ni = gammaIm;
    const double dr = 1 - gammaRe;
    const double di = -gammaIm;
    const double dd = dr * dr + di * di;
    double zr = 1e20;
    double zi = 1e20;
    if (dd != 0) {
        zr = (nr * dr + ni * di) / dd;
        zi = (ni * dr - nr * di) / dd;
    }
    const double R = zr * zo;
    const double X = zi * zo;
    const double twoPiF = 2 * std::numbers::pi * freq;

    out.SeriesR = " " + FormatEng(2, R) + "R";
    out.SeriesX = X < 0 ? "-j" + FormatEng(2, -X) + "R" : "+j" + FormatEng(2, X) + "R";
    if (freq > 0)
        out.SeriesXcomp =
            X < 0 ? " " + FormatEng(2, -1 / (twoPiF * X)) + "F" : " " + FormatEng(2, X / twoPiF) + "H";

    double G = 0;
    double B = 0;
    const double zz = R * R + X * X;
    if (zz != 0 && std::isfinite(zz)) {
        G = R / zz;
        B = -X / zz;
    } else {
        out.beep = true;
    }
    out.ParallelG = " " + FormatEng(2, G) + "S";
    // No conductance is an open circuit.
    // No conductance is an open circuit; an admittance without a value (a short)
    // has no parallel resistance either.
    if (out.beep)
        out.ParallelR = " 0R";
    else
        out.ParallelR = G == 0 ? " \u221eR" : " " + FormatEng(2, 1 / G) + "R";
    out.ParallelB = B < 0 ? "-j" + FormatEng(2, -B) + "S" : "+j" + FormatEng(2, B) + "S";
    if (freq > 0)
        out.ParallelXcomp =
            B < 0 ? " " + FormatEng(2, -1 / (twoPiF * B)) + "H" : " " + FormatEng(2, B / twoPiF) + "F";
    return out;
}

TDbReadout DbReadout(double sRe, double sIm, double q)
{
    // The point is the true S-parameter, impedance factor included: its
    // 20 log |S| is the power ratio, and the voltage ratio takes the impedance
    // ratio out again.
    // No transmission shows the rectangular chart's floor, not the huge figure
    // of the logarithm's guard.
    const double floor = -400;
    const double magnitude = std::hypot(sRe, sIm);
    const double dbS = magnitude > 0 ? std::max(floor, 20 * SafeLog10(magnitude)) : floor;
    const double dbV = dbS > floor ? dbS - 10 * SafeLog10(q) : floor;
    return {" " + FormatEng(2, dbV) + "dB", " " + FormatEng(2, dbS) + "dB"};
}
