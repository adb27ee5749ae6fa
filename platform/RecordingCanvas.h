// A canvas that draws nothing and records every figure with the pen, brush and
// font it was drawn with, so tests can check drawing routines exactly.
#pragma once

#include "platform/Canvas.h"

#include <string>
#include <vector>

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

class TRecordingCanvas : public TCanvas
{
public:
    explicit TRecordingCanvas(int32_t pixelsPerInch = 96) : ppi_(pixelsPerInch) {}

    std::vector<TCanvasOp> ops;
    // Every op described, in order.
    std::vector<std::string> Describe() const;
    // Only the ops of one kind.
    std::vector<TCanvasOp> OpsOf(TCanvasOpKind kind) const;

    void SetPenColor(int32_t colour) override { penColour_ = colour; }
    int32_t PenColor() const override { return penColour_; }
    void SetPenWidth(int32_t width) override { penWidth_ = width; }
    int32_t PenWidth() const override { return penWidth_; }
    void SetPenStyle(TPenStyle style) override { penStyle_ = style; }
    TPenStyle PenStyle() const override { return penStyle_; }
    void SetPenMode(TPenMode mode) override { penMode_ = mode; }
    TPenMode PenMode() const override { return penMode_; }
    void SetBrushColor(int32_t colour) override { brushColour_ = colour; }
    int32_t BrushColor() const override { return brushColour_; }
    void SetBrushStyle(TBrushStyle style) override { brushStyle_ = style; }
    TBrushStyle BrushStyle() const override { return brushStyle_; }
    void SetFontName(const std::string& face) override { fontName_ = face; }
    std::string FontName() const override { return fontName_; }
    void SetFontSize(int32_t points) override { fontSize_ = points; }
    int32_t FontSize() const override { return fontSize_; }
    void SetFontColor(int32_t colour) override { fontColour_ = colour; }
    int32_t FontColor() const override { return fontColour_; }
    void SetFontBold(bool bold) override { bold_ = bold; }
    bool FontBold() const override { return bold_; }
    int32_t PixelsPerInch() const override { return ppi_; }
    // Fixed metrics: 6 pixels per character, height of the size in pixels.
    int32_t TextWidth(const std::string& text) const override;
    int32_t TextHeight(const std::string& text) const override;

    void MoveTo(int32_t x, int32_t y) override { pos_ = {x, y}; }
    void LineTo(int32_t x, int32_t y) override;
    TCanvasPoint PenPos() const override { return pos_; }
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

    int32_t ppi_;
    int32_t penColour_ = 0;
    int32_t penWidth_ = 1;
    TPenStyle penStyle_ = TPenStyle::Solid;
    TPenMode penMode_ = TPenMode::Copy;
    int32_t brushColour_ = 0xFFFFFF;
    TBrushStyle brushStyle_ = TBrushStyle::Solid;
    std::string fontName_ = "DejaVu Sans";
    int32_t fontSize_ = 8;
    int32_t fontColour_ = 0;
    bool bold_ = false;
    TCanvasPoint pos_;
    bool clipped_ = false;
    TCanvasPoint clip1_;
    TCanvasPoint clip2_;
};
