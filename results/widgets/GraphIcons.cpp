/*
 * Paints the tool button pictures with QPainter calls, so no image files are loaded here.
 * GraphCommandIcon() compares the button's name with a fixed list and hands the painter to one of
 * the small drawing functions or to a shared Paint helper. The drawing functions use fixed
 * coordinates on a field of about 16 by 16 and keep no state between calls. WarningPicture()
 * stands apart: it makes its own pixmap and scales every position with the requested size.
 */
#include "results/widgets/GraphIcons.h"

#include "platform/widgets/ButtonPictures.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

void Grid(QPainter& p)
{
    p.setPen(QColor(96, 96, 96));
    p.drawRect(1, 2, 13, 11);
    for (int x : {5, 9})
        p.drawLine(x, 2, x, 13);
    for (int y : {6, 9})
        p.drawLine(1, y, 14, y);
    p.setPen(QPen(QColor(220, 0, 0), 1.5));
    p.drawPolyline(QPolygonF({QPointF(1, 11), QPointF(5, 8), QPointF(9, 5), QPointF(14, 4)}));
}

void Polar(QPainter& p)
{
    p.setPen(QColor(64, 64, 64));
    p.drawEllipse(QRectF(1, 1, 14, 14));
    p.drawEllipse(QRectF(4.5, 4.5, 7, 7));
    p.drawLine(1, 8, 15, 8);
    p.drawLine(8, 1, 8, 15);
}

void List(QPainter& p)
{
    p.setPen(QColor(64, 64, 64));
    p.drawRect(1, 1, 13, 13);
    for (int y : {4, 7, 10})
        p.drawLine(3, y, 12, y);
    p.drawLine(6, 1, 6, 14);
}

// Five ticks over a base line show the spacing. Linear ones stand at 2, 5, 8, 11 and 14;
// logarithmic ones crowd to the right at 1, 8, 10, 12 and 12, the fourth from 14 * 0.75 = 10.5,
// rounded to 11, plus 1.
void Sweep(QPainter& p, bool log)
{
    p.setPen(QColor(64, 64, 64));
    p.drawLine(1, 14, 15, 14);
    for (int i = 0; i < 5; ++i) {
        const int x = log ? 1 + static_cast<int>(std::lround(14 * (1 - 1.0 / (i + 1)))) : 2 + 3 * i;
        p.drawLine(x, 9, x, 14);
    }
    PaintLetters(p, log ? "log" : "lin", QColor(0, 0, 160), 7);
}

void Circles(QPainter& p)
{
    p.setPen(QColor(64, 64, 64));
    p.drawEllipse(QRectF(1, 1, 14, 14));
    QPainterPath circle;
    circle.addEllipse(QRectF(7, 2, 8, 8));
    p.save();
    // The diagonals run across the whole picture, and the clip keeps just the part inside the
    // small circle. restore() lifts the clip before the outline is drawn, which would otherwise
    // lose the outer half of its stroke; it also brings back the grey pen, hence the second
    // setPen().
    p.setClipPath(circle);
    p.setPen(QColor(200, 0, 0));
    for (int d = -16; d < 16; d += 3)
        p.drawLine(d, 16, d + 16, 0);
    p.restore();
    p.setPen(QColor(200, 0, 0));
    p.drawPath(circle);
}

// A page with a magnifier: plus for a larger print, minus for a smaller one.
void Scale(QPainter& p, bool larger)
{
    p.setPen(QColor(64, 64, 64));
    p.setBrush(Qt::white);
    p.drawRect(1, 1, 9, 12);
    p.setPen(QPen(QColor(0, 0, 120), 1.5));
    p.setBrush(QColor(220, 230, 255));
    // Drawn after the page and filled, so that the lens hides the page's edge where the two
    // overlap.
    p.drawEllipse(QRectF(6, 5, 7, 7));
    p.drawLine(QPointF(12, 11), QPointF(15, 14));
    p.drawLine(QPointF(7.5, 8.5), QPointF(11.5, 8.5));
    if (larger)
        p.drawLine(QPointF(9.5, 6.5), QPointF(9.5, 10.5));
}

void PrinterSetup(QPainter& p)
{
    PaintPrinter(p);
    p.setPen(QPen(QColor(0, 110, 0), 1.5));
    p.drawLine(QPointF(9, 13), QPointF(15, 7));
    p.drawLine(QPointF(12, 7), QPointF(15, 7));
    p.drawLine(QPointF(15, 7), QPointF(15, 10));
}

} // namespace

// The names are compared by content, so any string with the same characters will do. A name
// outside the list paints nothing, so a new button needs a branch here.
QIcon GraphCommandIcon(const char* name)
{
    return PaintedIcon([name](QPainter& p) {
        auto is = [name](const char* n) { return std::strcmp(name, n) == 0; };
        if (is("sqrgridbtn"))
            Grid(p);
        else if (is("smithzbtn"))
            PaintSmithChart(p);
        else if (is("polarbtn"))
            Polar(p);
        else if (is("ListBtn"))
            List(p);
        else if (is("linbtn") || is("logbtn"))
            Sweep(p, is("logbtn"));
        else if (is("LowLimBtn"))
            PaintLetters(p, "L", QColor(0, 110, 0), 12);
        else if (is("NominalBtn"))
            PaintLetters(p, "N", QColor(0, 0, 160), 12);
        else if (is("HighLimBtn"))
            PaintLetters(p, "H", QColor(160, 0, 0), 12);
        else if (is("RandomBtn"))
            PaintLetters(p, "R", QColor(120, 0, 140), 12);
        else if (is("MonteCarloBtn"))
            PaintLetters(p, "MC", QColor(120, 0, 140), 8);
        else if (is("ToolButton4"))
            Circles(p);
        else if (is("SpeedButton1"))
            PaintLetters(p, "AM", QColor(0, 90, 120), 8);
        else if (is("ToolButton1"))
            PaintDisk(p);
        else if (is("ToolButton2"))
            PaintPrinter(p);
        else if (is("ReduceScale") || is("IncreaseScale"))
            Scale(p, is("IncreaseScale"));
        else if (is("PrinterSetup"))
            PrinterSetup(p);
    });
}

// At size 16 the corners are (8, 0.5), (15.5, 15.5) and (0.5, 15.5), the bar is 2 wide and runs
// from 5.6 to 9.92, and the dot sits at 12.8. Below size 8 the stroke stays 1 wide.
QPixmap WarningPicture(int size)
{
    QPixmap picture(size, size);
    // A new pixmap has undefined contents, so it must be cleared before the triangle is drawn.
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    const double s = size;
    const QPointF corners[] = {{s / 2, 0.5}, {s - 0.5, s - 0.5}, {0.5, s - 0.5}};
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(QColor(255, 204, 0));
    p.drawPolygon(corners, 3);
    // The round cap turns the single point below the bar into a round dot.
    p.setPen(QPen(Qt::black, std::max(1.0, s / 8), Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(s / 2, s * 0.35), QPointF(s / 2, s * 0.62));
    p.drawPoint(QPointF(s / 2, s * 0.8));
    return picture;
}
