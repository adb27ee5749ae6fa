// A canvas that draws nothing and records every figure with the pen, brush and
// font it was drawn with, so tests can check drawing routines exactly.
#pragma once

#include "platform/CanvasState.h"

#include <string>
#include <vector>

// Tells which canvas call an op came from, and so how many points it has and whether text or
// colour carries a value. MoveTo has no kind because it records nothing.
enum class TCanvasOpKind
{
    Line,
    Polyline,
    Polygon,
    Rectangle,
    FillRect,
    Ellipse,
    Arc,
    Text,
    Pixel,
    Draw,
    StretchDraw
};

struct TCanvasOp
{
    TCanvasOpKind kind = TCanvasOpKind::Line;
    // Line: from, to. Boxes: the two corners as given. Arc: box corners, start, end.
    std::vector<TCanvasPoint> points;
    std::string text;
    int32_t penColor = 0;
    int32_t penWidth = 1;
    TPenStyle penStyle = TPenStyle::Solid;
    TPenMode penMode = TPenMode::Copy;
    int32_t brushColor = 0;
    TBrushStyle brushStyle = TBrushStyle::Solid;
    int32_t fontColor = 0;
    int32_t fontSize = 0;
    std::string fontName;
    // Pixel: its colour.
    int32_t colour = 0;
    // The clip the op was drawn under: its box corners, when clipped.
    bool clipped = false;
    TCanvasPoint clip1;
    TCanvasPoint clip2;
};

// "line 80,100 120,100", "text 85,107 '50.00R'", "ellipse 307,457 322,472", ...
std::string DescribeOp(const TCanvasOp& op);

class TRecordingCanvas : public TCanvasState
{
public:
    explicit TRecordingCanvas(int32_t pixelsPerInch = 96) : TCanvasState(pixelsPerInch) {}

    // Kept in call order and never cleared by the canvas itself. Clearing it from outside leaves
    // the pen, brush, font and pen position as they were, so the next figure still uses them.
    std::vector<TCanvasOp> ops;
    // Every op described, in order.
    std::vector<std::string> Describe() const;
    // Only the ops of one kind.
    std::vector<TCanvasOp> OpsOf(TCanvasOpKind kind) const;

    // Fixed metrics: 6 pixels per character, height of the size in pixels.
    int32_t TextWidth(const std::string& text) const override;
    int32_t TextHeight(const std::string& text) const override;

    void LineTo(int32_t x, int32_t y) override;
    void Polyline(std::span<const TCanvasPoint> points) override;
    void Polygon(std::span<const TCanvasPoint> points) override;
    void Rectangle(int32_t x1, int32_t y1, int32_t x2, int32_t y2) override;
    void FillRect(int32_t x1, int32_t y1, int32_t x2, int32_t y2) override;
    void Ellipse(int32_t x1, int32_t y1, int32_t x2, int32_t y2) override;
    void Arc(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t x3, int32_t y3, int32_t x4,
             int32_t y4) override;
    void TextOut(int32_t x, int32_t y, const std::string& text) override;
    void SetPixel(int32_t x, int32_t y, int32_t colour) override;
    void SetClipRect(int32_t x1, int32_t y1, int32_t x2, int32_t y2) override;
    void ClearClipRect() override { clipped_ = false; }
    void Draw(int32_t x, int32_t y, const QImage& image) override;
    void StretchDraw(int32_t x1, int32_t y1, int32_t x2, int32_t y2, const QImage& image) override;

private:
    TCanvasOp record(TCanvasOpKind kind, std::vector<TCanvasPoint> points);

    bool clipped_ = false;
    TCanvasPoint clip1_;
    TCanvasPoint clip2_;
};
