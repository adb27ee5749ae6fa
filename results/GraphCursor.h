#pragma once

// Cursor markers, stability circles and the read-out texts of the results
// window, free of widgets so that they can be checked on their own.

#include <string>

class TCanvas;
struct TGraphPoint;

// Paint-box position of the markers last drawn, without the drawing origin.
extern int MarkerX;
extern int MarkerY1;
extern int MarkerY2;

// Pixel bounds of the stability circle of the cursor point.
struct TStabBox
{
    double left = 0;
    double right = 0;
    double lower = 0;
    double upper = 0;
};
extern TStabBox StabBox;

// The square from (X - S, Y - S) to (X + S + 1, Y + S + 1) in the canvas's
// pen and brush; with an inverting pen, drawing it twice removes it.
void DrawMarkerSquare(TCanvas& canvas, int X, int Y, int S);

// The hatched unstable side of the point's stability circle on the chart in
// the rectangle (X0, Y0, W, H), by the mappings of the last DrawGraph. The pen
// is expected in invert mode, so drawing the same circle twice removes it.
void DrawStabilityCircle(TCanvas& canvas, const TGraphPoint& point, int X0, int Y0, int W, int H);

// Series and parallel equivalents of a reflection coefficient.
struct TImpedanceReadout
{
    std::string SeriesR;
    std::string SeriesX;
    std::string SeriesXcomp; // empty when the frequency is not above 0
    std::string ParallelG;
    std::string ParallelR;
    std::string ParallelB;
    std::string ParallelXcomp; // empty when the frequency is not above 0
    bool beep = false;         // the admittance had no value and shows as 0
};
TImpedanceReadout ImpedanceReadout(double gammaRe, double gammaIm, double zo, double freq);

// The two dB figures of a transmission coefficient; q is the ratio of the
// driven port's impedance to the other port's.
struct TDbReadout
{
    std::string Voltage; // "(20log[V])"
    std::string Power;   // "(10log[P])"
};
TDbReadout DbReadout(double sRe, double sIm, double q);
