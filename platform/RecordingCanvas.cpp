/*
 * Turns canvas calls into a list of ops instead of pixels. Every figure, text, pixel or image call
 * goes through record, which copies the current pen, brush, font and clip into a new op, and the
 * op is appended to ops in call order. State set after a call therefore leaves earlier ops
 * unchanged. The describing functions read that list afterwards.
 */
#include "platform/RecordingCanvas.h"

#include <QImage>

namespace {

const char* kindName(TCanvasOpKind kind)
{
    switch (kind) {
    case TCanvasOpKind::Line:
        return "line";
    case TCanvasOpKind::Polyline:
        return "polyline";
    case TCanvasOpKind::Polygon:
        return "polygon";
    case TCanvasOpKind::Rectangle:
        return "rectangle";
    case TCanvasOpKind::FillRect:
        return "fillrect";
    case TCanvasOpKind::Ellipse:
        return "ellipse";
    case TCanvasOpKind::Arc:
        return "arc";
    case TCanvasOpKind::Text:
        return "text";
    case TCanvasOpKind::Pixel:
        return "pixel";
    case TCanvasOpKind::Draw:
        return "draw";
    case TCanvasOpKind::StretchDraw:
        return "stretchdraw";
    }
    return "?";
}

} // namespace

// Leaves out pen, brush, font, clip and pixel colour, so ops that differ only in those give the
// same string; compare the op's fields to tell them apart.
std::string DescribeOp(const TCanvasOp& op)
{
    std::string s = kindName(op.kind);
    for (const auto& p : op.points)
        s += " " + std::to_string(p.x) + "," + std::to_string(p.y);
    if (op.kind == TCanvasOpKind::Text)
        s += " '" + op.text + "'";
    return s;
}

std::vector<std::string> TRecordingCanvas::Describe() const
{
    std::vector<std::string> out;
    out.reserve(ops.size());
    for (const auto& op : ops)
        out.push_back(DescribeOp(op));
    return out;
}

std::vector<TCanvasOp> TRecordingCanvas::OpsOf(TCanvasOpKind kind) const
{
    std::vector<TCanvasOp> out;
    for (const auto& op : ops)
        if (op.kind == kind)
            out.push_back(op);
    return out;
}

// Counts bytes: "50.00R" gives 6 * 6 = 36, and a character stored in two bytes counts 12.
int32_t TRecordingCanvas::TextWidth(const std::string& text) const
{
    return FontSize() > 0 ? static_cast<int32_t>(text.size()) * 6 : 0;
}

// The text itself is ignored, so an empty one has a height too. The division rounds down: size 10
// at 96 pixels per inch gives 960 / 72 = 13.
int32_t TRecordingCanvas::TextHeight(const std::string& text) const
{
    return FontSize() > 0 ? FontSize() * PixelsPerInch() / 72 : 0;
}

TCanvasOp TRecordingCanvas::record(TCanvasOpKind kind, std::vector<TCanvasPoint> points)
{
    TCanvasOp op;
    op.kind = kind;
    op.points = std::move(points);
    op.penColor = PenColor();
    op.penWidth = PenWidth();
    op.penStyle = PenStyle();
    op.penMode = PenMode();
    op.brushColor = BrushColor();
    op.brushStyle = BrushStyle();
    op.fontColor = FontColor();
    op.fontSize = FontSize();
    op.fontName = FontName();
    op.clipped = clipped_;
    op.clip1 = clip1_;
    op.clip2 = clip2_;
    return op;
}

void TRecordingCanvas::LineTo(int32_t x, int32_t y)
{
    // PenPos() is the line's start, so it must be read before MoveTo changes it.
    ops.push_back(record(TCanvasOpKind::Line, {PenPos(), {x, y}}));
    MoveTo(x, y);
}

void TRecordingCanvas::Polyline(std::span<const TCanvasPoint> points)
{
    ops.push_back(record(TCanvasOpKind::Polyline, {points.begin(), points.end()}));
}

void TRecordingCanvas::Polygon(std::span<const TCanvasPoint> points)
{
    ops.push_back(record(TCanvasOpKind::Polygon, {points.begin(), points.end()}));
}

void TRecordingCanvas::Rectangle(int32_t x1, int32_t y1, int32_t x2, int32_t y2)
{
    ops.push_back(record(TCanvasOpKind::Rectangle, {{x1, y1}, {x2, y2}}));
}

void TRecordingCanvas::FillRect(int32_t x1, int32_t y1, int32_t x2, int32_t y2)
{
    ops.push_back(record(TCanvasOpKind::FillRect, {{x1, y1}, {x2, y2}}));
}

void TRecordingCanvas::Ellipse(int32_t x1, int32_t y1, int32_t x2, int32_t y2)
{
    ops.push_back(record(TCanvasOpKind::Ellipse, {{x1, y1}, {x2, y2}}));
}

void TRecordingCanvas::Arc(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t x3, int32_t y3, int32_t x4,
                           int32_t y4)
{
    ops.push_back(record(TCanvasOpKind::Arc, {{x1, y1}, {x2, y2}, {x3, y3}, {x4, y4}}));
}

void TRecordingCanvas::TextOut(int32_t x, int32_t y, const std::string& text)
{
    auto op = record(TCanvasOpKind::Text, {{x, y}});
    op.text = text;
    ops.push_back(std::move(op));
    // Leaves the pen at the right end of the text: with a positive font size, "50.00R" at x 85
    // moves it to 85 + 36 = 121.
    MoveTo(x + TextWidth(text), y);
}

void TRecordingCanvas::SetPixel(int32_t x, int32_t y, int32_t colour)
{
    auto op = record(TCanvasOpKind::Pixel, {{x, y}});
    op.colour = colour;
    ops.push_back(std::move(op));
}

void TRecordingCanvas::SetClipRect(int32_t x1, int32_t y1, int32_t x2, int32_t y2)
{
    // Adds no op; the clip shows only in ops recorded later. ClearClipRect resets just this flag,
    // so an op's clip corners mean something only while its clipped is true.
    clipped_ = true;
    clip1_ = {x1, y1};
    clip2_ = {x2, y2};
}

void TRecordingCanvas::Draw(int32_t x, int32_t y, const QImage& image)
{
    // Keeps the covered box, not the image: 20 by 10 pixels at 5,7 gives 5,7 and 25,17.
    ops.push_back(record(TCanvasOpKind::Draw, {{x, y}, {x + image.width(), y + image.height()}}));
}

void TRecordingCanvas::StretchDraw(int32_t x1, int32_t y1, int32_t x2, int32_t y2, const QImage& image)
{
    ops.push_back(record(TCanvasOpKind::StretchDraw, {{x1, y1}, {x2, y2}}));
}
