// The pen, brush, font and pen position of a canvas, kept here once for every
// back end: a back end reads them through the getters and only draws.
#pragma once

#include "platform/Canvas.h"

#include <string>

// Implements the state half of TCanvas; a derived back end supplies the drawing calls, text
// extents and clipping. The setters are final and only store, so a back end gets no notice of a
// change and has to read the getters each time it draws.
class TCanvasState : public TCanvas
{
public:
    explicit TCanvasState(int32_t pixelsPerInch) : ppi_(pixelsPerInch) {}

    void SetPenColor(int32_t colour) final { penColour_ = colour; }
    int32_t PenColor() const final { return penColour_; }
    void SetPenWidth(int32_t width) final { penWidth_ = width; }
    int32_t PenWidth() const final { return penWidth_; }
    void SetPenStyle(TPenStyle style) final { penStyle_ = style; }
    TPenStyle PenStyle() const final { return penStyle_; }
    void SetPenMode(TPenMode mode) final { penMode_ = mode; }
    TPenMode PenMode() const final { return penMode_; }

    void SetBrushColor(int32_t colour) final { brushColour_ = colour; }
    int32_t BrushColor() const final { return brushColour_; }
    void SetBrushStyle(TBrushStyle style) final { brushStyle_ = style; }
    TBrushStyle BrushStyle() const final { return brushStyle_; }

    void SetFontName(const std::string& face) final { fontName_ = face; }
    std::string FontName() const final { return fontName_; }
    void SetFontSize(int32_t points) final { fontSize_ = points; }
    int32_t FontSize() const final { return fontSize_; }
    void SetFontColor(int32_t colour) final { fontColour_ = colour; }
    int32_t FontColor() const final { return fontColour_; }
    void SetFontBold(bool bold) final { bold_ = bold; }
    bool FontBold() const final { return bold_; }
    int32_t PixelsPerInch() const final { return ppi_; }

    // Draws nothing. It is also the sole way to change pos_, which is private, so a back end's
    // LineTo has to call it with the end point for PenPos to follow.
    void MoveTo(int32_t x, int32_t y) final { pos_ = {x, y}; }
    TCanvasPoint PenPos() const final { return pos_; }

private:
    // Set once by the constructor; no setter changes it.
    int32_t ppi_;
    // A new canvas starts with a black solid pen one pixel wide and a solid white brush, so text
    // gets a white background until the brush is cleared.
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
};
