// The drawing surface every picture of the program is drawn on: the schematic,
// the graphs, print pages. Colours are 0x00BBGGRR integers. Boxes (rectangle,
// ellipse, arc) exclude their right and bottom edges, a reversed box is
// normalised, a line excludes its last point and text is placed by its
// top-left corner.
#pragma once

#include <cstdint>
#include <span>
#include <string>

class QImage;

enum class TPenMode
{
    Copy,
    NotCopy,
    NotXor,
    Invert
};
enum class TPenStyle
{
    Solid,
    Dot
};
// Hatches are thin lines, anchored to the canvas origin, that cross each row
// or column 8 pixels apart: FDiagonal runs from top left to bottom right,
// BDiagonal from bottom left to top right, Cross is Horizontal and Vertical
// together, DiagCross both diagonals.
enum class TBrushStyle
{
    Clear,
    Solid,
    Horizontal,
    Vertical,
    FDiagonal,
    BDiagonal,
    Cross,
    DiagCross
};

struct TCanvasPoint
{
    int32_t x = 0;
    int32_t y = 0;
    friend bool operator==(const TCanvasPoint&, const TCanvasPoint&) = default;
};

class TCanvas
{
public:
    virtual ~TCanvas() = default;

    // Pen. Width 0 is the thinnest line the canvas has.
    virtual void SetPenColor(int32_t colour) = 0;
    virtual int32_t PenColor() const = 0;
    virtual void SetPenWidth(int32_t width) = 0;
    virtual int32_t PenWidth() const = 0;
    virtual void SetPenStyle(TPenStyle style) = 0;
    virtual TPenStyle PenStyle() const = 0;
    virtual void SetPenMode(TPenMode mode) = 0;
    virtual TPenMode PenMode() const = 0;

    // Brush: fills rectangles, ellipses and polygons, and the background of
    // text unless it is clear.
    virtual void SetBrushColor(int32_t colour) = 0;
    virtual int32_t BrushColor() const = 0;
    virtual void SetBrushStyle(TBrushStyle style) = 0;
    virtual TBrushStyle BrushStyle() const = 0;

    // Font. The face is UTF-8. A size of 0 or less draws no text; the size
    // reads back as set.
    virtual void SetFontName(const std::string& face) = 0;
    virtual std::string FontName() const = 0;
    virtual void SetFontSize(int32_t points) = 0;
    virtual int32_t FontSize() const = 0;
    virtual void SetFontColor(int32_t colour) = 0;
    virtual int32_t FontColor() const = 0;
    virtual void SetFontBold(bool bold) = 0;
    virtual bool FontBold() const = 0;
    // Logical pixels per inch of the canvas font (96 on the screen).
    virtual int32_t PixelsPerInch() const = 0;
    // Extent of a UTF-8 text in the current font, in pixels.
    virtual int32_t TextWidth(const std::string& text) const = 0;
    virtual int32_t TextHeight(const std::string& text) const = 0;

    // Figures.
    virtual void MoveTo(int32_t x, int32_t y) = 0;
    virtual void LineTo(int32_t x, int32_t y) = 0;
    virtual TCanvasPoint PenPos() const = 0;
    virtual void Polyline(std::span<const TCanvasPoint> points) = 0;
    virtual void Polygon(std::span<const TCanvasPoint> points) = 0;
    virtual void Rectangle(int32_t x1, int32_t y1, int32_t x2, int32_t y2) = 0;
    // Fills the box with the brush, no outline.
    virtual void FillRect(int32_t x1, int32_t y1, int32_t x2, int32_t y2) = 0;
    virtual void Ellipse(int32_t x1, int32_t y1, int32_t x2, int32_t y2) = 0;
    // Counter-clockwise along the ellipse of the box, from the ray through
    // (x3, y3) to the ray through (x4, y4); equal rays give the whole ellipse.
    virtual void Arc(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t x3, int32_t y3, int32_t x4,
                     int32_t y4) = 0;
    virtual void TextOut(int32_t x, int32_t y, const std::string& text) = 0;
    virtual void SetPixel(int32_t x, int32_t y, int32_t colour) = 0;
    // Clip: nothing is drawn outside the box (x1, y1)-(x2, y2), right and
    // bottom edges excluded, until the clip is cleared.
    virtual void SetClipRect(int32_t x1, int32_t y1, int32_t x2, int32_t y2) = 0;
    virtual void ClearClipRect() = 0;

    // Plain copy of an image with its top-left corner at (x, y).
    virtual void Draw(int32_t x, int32_t y, const QImage& image) = 0;
    // Copy scaled into the box (x1, y1)-(x2, y2).
    virtual void StretchDraw(int32_t x1, int32_t y1, int32_t x2, int32_t y2, const QImage& image) = 0;
};

// Colour conversions for the platform layer.
inline constexpr int32_t RgbColour(int r, int g, int b)
{
    return (b & 0xFF) << 16 | (g & 0xFF) << 8 | (r & 0xFF);
}
