#include "editor/ToolBarIcons.h"

#include "platform/widgets/ButtonPictures.h"

#include <QPainter>
#include <cstring>

// Lines sit on half pixels so that one pixel wide strokes stay sharp.
namespace {

const QColor kInk(48, 48, 48);

void Page(QPainter& p, const QRectF& r)
{
    p.setPen(kInk);
    p.setBrush(Qt::white);
    p.drawRect(r);
}

void Writing(QPainter& p, const QRectF& r)
{
    p.setPen(QColor(110, 110, 160));
    for (double y = r.top() + 2; y < r.bottom() - 1; y += 2)
        p.drawLine(QPointF(r.left() + 1.5, y), QPointF(r.right() - 1.5, y));
}

void NewFile(QPainter& p)
{
    p.setPen(kInk);
    p.setBrush(Qt::white);
    p.drawPolygon(QPolygonF({{2.5, 0.5}, {9.5, 0.5}, {13.5, 4.5}, {13.5, 15.5}, {2.5, 15.5}}));
    p.setBrush(QColor(210, 210, 210));
    p.drawPolygon(QPolygonF({{9.5, 0.5}, {9.5, 4.5}, {13.5, 4.5}}));
}

void OpenFolder(QPainter& p)
{
    p.setPen(QColor(120, 84, 0));
    p.setBrush(QColor(222, 170, 50));
    p.drawPolygon(QPolygonF({{0.5, 2.5}, {5.5, 2.5}, {7.5, 4.5}, {13.5, 4.5}, {13.5, 13.5}, {0.5, 13.5}}));
    p.setBrush(QColor(252, 214, 100));
    p.drawPolygon(QPolygonF({{0.5, 13.5}, {3.5, 7.5}, {15.5, 7.5}, {13.5, 13.5}}));
}

void Scissors(QPainter& p)
{
    p.setPen(QPen(QColor(90, 90, 90), 1.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(5.5, 10), QPointF(11, 1));
    p.drawLine(QPointF(10.5, 10), QPointF(5, 1));
    p.setPen(QPen(QColor(190, 0, 0), 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(4.5, 12.5), 2.5, 2.5);
    p.drawEllipse(QPointF(11.5, 12.5), 2.5, 2.5);
}

void TwoPages(QPainter& p)
{
    Page(p, QRectF(0.5, 0.5, 9, 11));
    Writing(p, QRectF(0.5, 0.5, 9, 11));
    Page(p, QRectF(5.5, 4.5, 10, 11));
    Writing(p, QRectF(5.5, 4.5, 10, 11));
}

void Clipboard(QPainter& p)
{
    p.setPen(QColor(90, 55, 10));
    p.setBrush(QColor(180, 125, 55));
    p.drawRect(QRectF(1.5, 2.5, 11, 13));
    p.setPen(kInk);
    p.setBrush(QColor(170, 170, 170));
    p.drawRect(QRectF(4.5, 0.5, 5, 3));
    Page(p, QRectF(6.5, 5.5, 9, 10));
    Writing(p, QRectF(6.5, 5.5, 9, 10));
}

void RedCross(QPainter& p)
{
    p.setPen(QPen(QColor(210, 0, 0), 2.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(3, 3), QPointF(13, 13));
    p.drawLine(QPointF(13, 3), QPointF(3, 13));
}

void Play(QPainter& p)
{
    p.setPen(QColor(0, 100, 0));
    p.setBrush(QColor(0, 170, 0));
    p.drawPolygon(QPolygonF({{3.5, 1.5}, {14.5, 8}, {3.5, 14.5}}));
}

// A knob with its pointer and an arrow round it.
void Knob(QPainter& p)
{
    p.setPen(kInk);
    p.setBrush(QColor(160, 160, 170));
    p.drawEllipse(QPointF(8, 9.5), 4.5, 4.5);
    p.setPen(QPen(Qt::white, 1.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(8, 9.5), QPointF(10.8, 6.7));
    p.setPen(QPen(QColor(0, 70, 200), 1.3));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(1, 2.5, 14, 14), 160 * 16, -120 * 16);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 70, 200));
    p.drawPolygon(QPolygonF({{15.5, 4}, {14.8, 8.5}, {11, 5.3}}));
}

void DiagonalLine(QPainter& p)
{
    p.setPen(QPen(QColor(0, 0, 150), 1.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(2.5, 13.5), QPointF(13.5, 2.5));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 150));
    p.drawRect(QRectF(1, 12, 3, 3));
    p.drawRect(QRectF(12, 1, 3, 3));
}

// The match point, the chart's centre, marked on the chart.
void MatchedSmithChart(QPainter& p)
{
    PaintSmithChart(p);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(220, 0, 0));
    p.drawEllipse(QPointF(8, 8), 2, 2);
}

// A pi pad: a series resistor between two to the ground line. Resistors are
// boxes here: a zigzag of this size reads as a dotted line.
void Pad(QPainter& p)
{
    p.setPen(QPen(kInk, 1));
    p.setBrush(Qt::white);
    p.drawLine(QPointF(0, 3.5), QPointF(16, 3.5));
    p.drawLine(QPointF(0, 14.5), QPointF(16, 14.5));
    for (double x : {2.5, 13.5})
        p.drawLine(QPointF(x, 3.5), QPointF(x, 14.5));
    p.drawRect(QRectF(4.5, 1.5, 7, 4));
    for (double x : {2.5, 13.5})
        p.drawRect(QRectF(x - 2, 6.5, 4, 6));
}

// A series coil between two shunt capacitors.
void Ladder(QPainter& p)
{
    p.setPen(QPen(kInk, 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawLine(QPointF(0, 4.5), QPointF(4, 4.5));
    p.drawLine(QPointF(12, 4.5), QPointF(16, 4.5));
    for (int i = 0; i < 3; ++i)
        p.drawArc(QRectF(4 + 8.0 * i / 3, 2.5, 8.0 / 3, 4), 0, 180 * 16);
    p.drawLine(QPointF(0, 14.5), QPointF(16, 14.5));
    for (double x : {2.5, 13.5}) {
        p.drawLine(QPointF(x, 4.5), QPointF(x, 8.5));
        p.drawLine(QPointF(x, 10.5), QPointF(x, 14.5));
        p.setPen(QPen(kInk, 1.5));
        p.drawLine(QPointF(x - 2.5, 8.5), QPointF(x + 2.5, 8.5));
        p.drawLine(QPointF(x - 2.5, 10.5), QPointF(x + 2.5, 10.5));
        p.setPen(QPen(kInk, 1.2));
    }
}

void Calculator(QPainter& p)
{
    p.setPen(kInk);
    p.setBrush(QColor(90, 90, 105));
    p.drawRoundedRect(QRectF(2.5, 0.5, 11, 15), 1.5, 1.5);
    p.setBrush(QColor(190, 225, 190));
    p.drawRect(QRectF(4.5, 2.5, 7, 3));
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            p.drawRect(QRectF(4.5 + 2.5 * column, 7.5 + 2.5 * row, 1.5, 1.5));
}

void TextGlyph(QPainter& p)
{
    PaintLetters(p, "A", Qt::black, 15);
}

const struct
{
    const char* name;
    void (*draw)(QPainter&);
} kPictures[] = {
    {"NewFileButton", NewFile},
    {"OpenFileButton", OpenFolder},
    {"SaveFileButton", PaintDisk},
    {"PrintButton", PaintPrinter},
    {"CutButton", Scissors},
    {"CopyButton", TwoPages},
    {"PasteButton", Clipboard},
    {"DeleteButton", RedCross},
    {"SpeedButton1", Play},
    {"SpeedButton2", Knob},
    {"ToolButton11", DiagonalLine},
    {"ToolButton34", TextGlyph},
    {"ToolButton16", MatchedSmithChart},
    {"ToolButton31", Pad},
    {"ToolButton33", Ladder},
    {"ToolButton14", Calculator},
};

} // namespace

QIcon EditorCommandIcon(const char* name)
{
    for (const auto& picture : kPictures)
        if (std::strcmp(picture.name, name) == 0)
            return PaintedIcon(picture.draw);
    return {};
}
