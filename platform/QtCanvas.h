// The canvas over QPainter: on a QImage (windows draw into one and copy it on
// paint) or on any other paint device such as a printer or a PDF file.
#pragma once

#include "platform/Canvas.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <memory>

class QImage;
class QPaintDevice;
class QPagedPaintDevice;

class TQtCanvas : public TCanvas
{
public:
    // Draws into the image, converted to RGB32 first when needed; the raster
    // pen modes (not-xor, invert) work here.
    explicit TQtCanvas(QImage& image, int32_t pixelsPerInch = 96);
    // Draws on a printer or other device as figures and text. Such a device
    // has no raster operations: a pen mode draws what it shows on white
    // paper (inverting draws black, not-copy the inverse colour, not-xor the
    // colour itself), and inverting hatches that overlap cancel as on the
    // screen. A thin pen is one device pixel wide.
    TQtCanvas(QPaintDevice& device, int32_t pixelsPerInch);
    ~TQtCanvas() override;
    TQtCanvas(const TQtCanvas&) = delete;
    TQtCanvas& operator=(const TQtCanvas&) = delete;

    // Antialiased text looks better on screen; reference images switch it off.
    void SetTextAntialiasing(bool on);
    QPainter& Painter() { return painter_; }
    // On a printer or PDF file: finishes the page and starts the next; false
    // when the device has no pages or cannot start one.
    bool NewPage();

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

    void SetFontName(const std::string& face) override;
    std::string FontName() const override { return fontName_; }
    void SetFontSize(int32_t points) override;
    int32_t FontSize() const override { return fontSize_; }
    void SetFontColor(int32_t colour) override { fontColour_ = colour; }
    int32_t FontColor() const override { return fontColour_; }
    void SetFontBold(bool bold) override;
    bool FontBold() const override { return bold_; }
    int32_t PixelsPerInch() const override { return ppi_; }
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
    void ClearClipRect() override;
    void Draw(int32_t x, int32_t y, const QImage& image) override;
    void StretchDraw(int32_t x1, int32_t y1, int32_t x2, int32_t y2, const QImage& image) override;

private:
    void setupPen();
    // The picture's extent in drawing coordinates, a pixel to spare on each side.
    QRect targetBounds() const;
    void drawSegment(TCanvasPoint a, TCanvasPoint b);
    void setupMode(TPenMode mode);
    QFont makeFont() const;
    // Fills the shape with the brush: hatches by hand so that an inverting
    // hatch drawn twice cancels.
    void fillShape(const QPainterPath& shape);
    // The same on a device without raster operations.
    void fillShapeOnPaper(const QPainterPath& shape);
    // Hatch lines 8 pixels apart, anchored to the canvas origin, inside the shape.
    void hatch(const QPainterPath& shape, TBrushStyle style, const QColor& colour);
    // Draws the inverting hatch gathered so far; every figure that is not an
    // inverting one calls it first, so the drawing order stays.
    void flushInvertedHatch();
    QColor onPaper(int32_t colour) const;

    QPainter painter_;
    bool raster_ = false;
    QPagedPaintDevice* pages_ = nullptr;
    // Inverting hatches not yet drawn: their shapes with the odd-even rule,
    // so an area hatched twice is clear again.
    QPainterPath invertedHatch_;
    TBrushStyle invertedHatchStyle_ = TBrushStyle::Clear;
    int32_t invertedHatchColour_ = 0;
    bool textAntialias_ = true;
    int32_t ppi_ = 96;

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

// 0x00BBGGRR to QColor and back.
QColor ToQColor(int32_t colour);
int32_t FromQColor(const QColor& colour);
