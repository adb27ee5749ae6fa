// The cursor of the results window: markers, status values, read-outs and
// the stability circle of the cursor point.
#include "core/Environment.h"
#include "core/Numbers.h"
#include "core/Simdeclr.h"
#include "core/Useful.h"
#include "platform/QtCanvas.h"
#include "results/GraphCursor.h"
#include "results/GraphDraw.h"
#include "results/GraphStore.h"
#include "results/widgets/Graph.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <algorithm>

namespace {

QString Text(const std::string& s)
{
    return QString::fromStdString(s);
}

void SetShapeColour(QFrame* shape, int32_t colour)
{
    shape->setStyleSheet(QStringLiteral("background-color: %1;").arg(ToQColor(colour).name()));
}

// Y1 and Y2 serve as real and imaginary part: a point at 0, 0 lands on ChartCx, ChartCy, and Y1 =
// 1 lies ChartScale pixels to the right. ChartMarkerY() subtracts because pixel rows count
// downwards.
int ChartMarkerX(const TGraphPoint& p)
{
    return ClampRound(ChartCx + ChartScale * p.Y1);
}

int ChartMarkerY(const TGraphPoint& p)
{
    return ClampRound(ChartCy - ChartScale * p.Y2);
}

} // namespace

// Gives the index into GraphPoints that the cursor functions share. It starts at 1, so a scroll
// bar at 0 still reads point 1.
int TGraphwin::CursorPoint() const
{
    // The store holds no more points than its capacity, whatever the sweep says.
    return std::clamp(ScrollBar1->value(), 1, GraphCapacity);
}

double TGraphwin::CursorFrequency() const
{
    return GraphPoints[CursorPoint()].Freq;
}

// Puts the cursor on the image that PaintBox1 already holds. The marker is drawn by inversion, so
// a second call at the same position would take it away again.
void TGraphwin::DrawCursor()
{
    {
        QImage& image = PaintBox1->Image();
        TQtCanvas canvas(image);
        DrawCursor(canvas, 0, 0, image.width(), image.height(), 2);
    }
    PaintBox1->update();
}

// Marks the cursor point on a graph just drawn and records the place in MarkerX, MarkerY1 and
// MarkerY2, from which ScrollBar1Change() later removes the marker. Nothing is erased here, so the
// canvas must not carry a marker yet. X0 and Y0 shift the rectangular markers; chart markers
// follow the chart's own centre and scale.
void TGraphwin::DrawCursor(TCanvas& canvas, int X0, int Y0, int W, int H, int S, bool printer)
{
    {
        // Narrowing the range can pull the value in and emit valueChanged; blocked, that cannot
        // start a cursor move in the middle of this drawing. With numpoints = 100 the range
        // becomes 1 to 101.
        const QSignalBlocker block(ScrollBar1);
        ScrollBar1->setMinimum(1);
        ScrollBar1->setMaximum(TheSchema.Xax.numpoints + 1);
    }
    canvas.SetPenMode(TPenMode::Invert);
    // Integer division widens the pen with the page: 4800 pixels on the longer side give 4 + 1 =
    // 5, anything below 1000 gives 1.
    canvas.SetPenWidth(printer ? std::max(W, H) / 1000 + 1 : 1);
    canvas.SetPenStyle(TPenStyle::Solid);
    canvas.SetBrushStyle(TBrushStyle::Clear);
    const TGraphPoint& p = GraphPoints[CursorPoint()];
    Label1->setText(Text("f=" + FormatEng(3, p.Freq) + "Hz"));

    if (GraphKind == pfRectangular) {
        ShowStabilityLegend(false);
        SetShapeColour(Shape5, Environment.trace2color);
        const int x = PlotX(p.Freq);
        const int y1 = PlotY(p.Y1, Trace1Min, Trace1Scale, H);
        const int y2 = PlotY(p.Y2, Trace2Min, Trace2Scale, H);
        DrawMarker(canvas, X0 + x, Y0 + y1, S);
        MarkerY1 = y1;
        MarkerX = x;
        MarkerY2 = y2;
        // Inverting the same pixels twice restores them, so where both traces meet a second marker
        // would wipe out the first.
        if (y2 != y1)
            DrawMarker(canvas, X0 + x, Y0 + y2, S);
        Label2->setText(Text(FormatEng(1, p.Y1) + Trace1Unit));
        Label3->setText(Text(FormatEng(1, p.Y2) + Trace2Unit));
        return;
    }

    SetShapeColour(Shape5, Environment.trace1color);
    const int x = ChartMarkerX(p);
    const int y = ChartMarkerY(p);
    MarkerY1 = y;
    MarkerX = x;
    DrawMarker(canvas, x, y, S);
    // A chart point is one complex value: 0.3 and 0.4 read as magnitude 0.5 and about 53.13
    // degrees.
    const Tcomplex s{p.Y1, p.Y2};
    Label2->setText(Text(FormatEng(1, Magnitude(s))));
    Label3->setText(Text(FormatEng(1, PhaseDeg(s)) + "Deg"));
    if (::CirclesOn && ToleranceMode != TolModeMultiSweep) {
        const bool s11 = RadioButton1->isChecked();
        const bool s22 = RadioButton4->isChecked();
        Label11->setText(s11 ? "Port 1" : "Port 2");
        ShowStabilityLegend(s11 || s22);
        if (s11 || s22)
            DrawStabilityCircle(canvas, p, X0, Y0, W, H);
    }
}

// Moves the marker without redrawing the graph: the old one is inverted away at its recorded
// place, then the new one is drawn and recorded. Only a reflection with stability circles on needs
// the whole picture rebuilt, as the circle changes with the point.
void TGraphwin::ScrollBar1Change()
{
    const TGraphPoint& p = GraphPoints[CursorPoint()];
    const int H = PaintBox1->Image().height();
    {
        TQtCanvas canvas(PaintBox1->Image());
        canvas.SetPenMode(TPenMode::Invert);
        canvas.SetPenStyle(TPenStyle::Solid);
        canvas.SetPenWidth(1);
        canvas.SetBrushStyle(TBrushStyle::Clear);
        if (GraphKind == pfRectangular) {
            // This repeats the test made when the markers were drawn; drawing a different number
            // now would leave one behind or add one.
            DrawMarker(canvas, MarkerX, MarkerY1, 2);
            if (MarkerY2 != MarkerY1)
                DrawMarker(canvas, MarkerX, MarkerY2, 2);
            const int x = PlotX(p.Freq);
            const int y1 = PlotY(p.Y1, Trace1Min, Trace1Scale, H);
            const int y2 = PlotY(p.Y2, Trace2Min, Trace2Scale, H);
            MarkerY2 = y2;
            MarkerY1 = y1;
            MarkerX = x;
            DrawMarker(canvas, x, y1, 2);
            if (y2 != y1)
                DrawMarker(canvas, x, y2, 2);
        } else {
            DrawMarker(canvas, MarkerX, MarkerY1, 2);
            MarkerX = ChartMarkerX(p);
            MarkerY1 = ChartMarkerY(p);
            DrawMarker(canvas, MarkerX, MarkerY1, 2);
        }
    }
    Label1->setText(Text("f=" + FormatEng(3, p.Freq) + "Hz"));
    if (GraphKind == pfRectangular) {
        Label2->setText(Text(FormatEng(2, p.Y1) + Trace1Unit));
        Label3->setText(Text(FormatEng(2, p.Y2) + Trace2Unit));
        PaintBox1->update();
        return;
    }
    const Tcomplex s{p.Y1, p.Y2};
    Label2->setText(Text(FormatEng(2, Magnitude(s))));
    Label3->setText(Text(FormatEng(2, PhaseDeg(s)) + "Deg"));

    const int m = TheSchema.polarmeaswhat;
    if (m == mwS11 || m == mwS22) {
        if (::CirclesOn && ToleranceMode != TolModeMultiSweep) {
            // Rebuilt off screen, so that the previous circle's hatching goes.
            const QSize size = PaintBox1->Image().size();
            if (OffscreenBitmap.size() != size) {
                OffscreenBitmap = QImage(size, QImage::Format_RGB32);
                OffscreenBitmap.setDevicePixelRatio(1.0);
            }
            // The fill comes first, since the inverting pen works on whatever lies beneath it.
            // DrawCursor() records the marker anew, so the next move erases the one on this image.
            OffscreenBitmap.fill(ToQColor(Environment.graphbackgroundcolor));
            {
                TQtCanvas canvas(OffscreenBitmap);
                DrawGraph(canvas, 0, 0, size.width(), size.height());
                DrawCursor(canvas, 0, 0, size.width(), size.height(), 2);
            }
            TQtCanvas screen(PaintBox1->Image());
            screen.Draw(0, 0, OffscreenBitmap);
        }
        WriteImpedanceReadouts(p, m == mwS11 ? TheSchema.drawdat.P1.Zo : TheSchema.drawdat.P2.Zo);
    } else {
        const double z1 = TheSchema.drawdat.P1.Zo;
        const double z2 = TheSchema.drawdat.P2.Zo;
        // The ratio turns round with the direction: with 50 at port 1 and 75 at port 2, S21 passes
        // about 0.667 and the other case 1.5.
        WriteDbReadouts(p, m == mwS21 ? z1 / z2 : z2 / z1);
    }
    PaintBox1->update();
}

// All four captions are rewritten on each call, because WriteDbReadouts() puts its own texts into
// the same labels.
void TGraphwin::WriteImpedanceReadouts(const TGraphPoint& point, double zo)
{
    Label8->setText("Series");
    Label5->setText("Equivalent");
    Label4->setText("Parallel");
    Label9->setText("Equivalent");
    const TImpedanceReadout r = ImpedanceReadout(point.Y1, point.Y2, zo, point.Freq);
    if (r.beep)
        QApplication::beep();
    SeriesR->setText(Text(r.SeriesR));
    SeriesR1->setText(Text(r.SeriesR));
    SeriesX->setText(Text(r.SeriesX));
    if (!r.SeriesXcomp.empty())
        SeriesXcomp->setText(Text(r.SeriesXcomp));
    ParallelG->setText(Text(r.ParallelG));
    ParallelR->setText(Text(r.ParallelR));
    ParallelB->setText(Text(r.ParallelB));
    if (!r.ParallelXcomp.empty())
        ParallelXcomp->setText(Text(r.ParallelXcomp));
}

// Borrows the labels of the impedance read-outs: SeriesR shows the voltage figure and ParallelR
// the power figure. The ratio of the port impedances arrives as q and goes on to DbReadout().
void TGraphwin::WriteDbReadouts(const TGraphPoint& point, double q)
{
    const TDbReadout r = DbReadout(point.Y1, point.Y2, q);
    Label8->setText("dB Mag");
    Label5->setText("(20log[V])");
    // Shown beside the dB figures, the conductance of a reflection would be stale.
    ParallelG->clear();
    SeriesR->setText(Text(r.Voltage));
    Label4->setText("dB Mag");
    Label9->setText("(10log[P])");
    ParallelR->setText(Text(r.Power));
}
