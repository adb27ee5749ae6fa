// The canvas over QPainter: on a QImage (windows draw into one and copy it on
// paint) or on any other paint device such as a printer or a PDF file.
#pragma once

#include "platform/CanvasState.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <memory>

class QImage;
class QPaintDevice;
class QPagedPaintDevice;

class TQtCanvas : public TCanvasState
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
    // Draws the inverting hatch gathered so far, so the drawing order stays.
    void flushInvertedHatch();
    // Called first by every line and shape: one not in an inverting pen
    // mode draws the gathered inverting hatch before itself (text, pixels,
    // images and clips always do).
    void beginFigure();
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
};

// 0x00BBGGRR to QColor and back.
QColor ToQColor(int32_t colour);
int32_t FromQColor(const QColor& colour);
