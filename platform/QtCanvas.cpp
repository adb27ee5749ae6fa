#include "platform/QtCanvas.h"

#include <QFontMetrics>
#include <QImage>
#include <QLineF>
#include <QPagedPaintDevice>
#include <QPainterPath>
#include <QPolygon>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <numbers>
#include <vector>

QColor ToQColor(int32_t colour)
{
    // Red sits in the lowest byte: 0x0000FF becomes (255, 0, 0). The top byte is ignored.
    return QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
}

int32_t FromQColor(const QColor& colour)
{
    return RgbColour(colour.red(), colour.green(), colour.blue());
}

namespace {

QString toQString(const std::string& text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A box given by two corners, normalised, right and bottom edges excluded.
QRect boxOf(int32_t x1, int32_t y1, int32_t x2, int32_t y2)
{
    const int32_t l = std::min(x1, x2);
    const int32_t r = std::max(x1, x2);
    const int32_t t = std::min(y1, y2);
    const int32_t b = std::max(y1, y2);
    // Corners (10, 5) and (2, 9) give left 2, top 5, width 8 and height 4, so the pixels run from
    // 2 to 9 and from 5 to 8.
    return QRect(l, t, r - l, b - t);
}

using Wide = __int128;

constexpr int kUnbounded = std::numeric_limits<int>::max() / 2;

// The smallest whole number at or above n / d, d > 0.
Wide ceilDiv(Wide n, Wide d)
{
    return n >= 0 ? (n + d - 1) / d : -((-n) / d);
}

// Pixels of a thin line from a to b, leaving out b, that fall inside bounds;
// dotted lines keep every other pixel of the whole line. Qt's own thin lines
// drop the end that sorts last, not the last drawn, so they are plotted here.
// Pixel i of the usual Bresenham walk lies at major + i and minor +
// floor((2 m i + L) / 2L) (L the major length, m the minor one), so the walk
// starts where it enters the bounds: a line never costs more than their size.
QPolygon thinLinePixels(TCanvasPoint a, TCanvasPoint b, bool dotted, const QRect& bounds)
{
    const int64_t dx = int64_t{b.x} - a.x;
    const int64_t dy = int64_t{b.y} - a.y;
    const bool xMajor = std::llabs(dx) >= std::llabs(dy);
    const int64_t length = std::max(std::llabs(dx), std::llabs(dy));
    const int64_t minorLength = std::min(std::llabs(dx), std::llabs(dy));
    if (length == 0 || bounds.isEmpty())
        return {};
    const int64_t major0 = xMajor ? a.x : a.y;
    const int64_t minor0 = xMajor ? a.y : a.x;
    const int64_t majorStep = (xMajor ? dx : dy) < 0 ? -1 : 1;
    const int64_t minorStep = (xMajor ? dy : dx) < 0 ? -1 : 1;
    const int64_t majorLo = xMajor ? bounds.left() : bounds.top();
    const int64_t majorHi = xMajor ? bounds.right() : bounds.bottom();
    const int64_t minorLo = xMajor ? bounds.top() : bounds.left();
    const int64_t minorHi = xMajor ? bounds.bottom() : bounds.right();

    // Steps whose major coordinate lies inside.
    Wide first = std::max<int64_t>(majorStep > 0 ? majorLo - major0 : major0 - majorHi, 0);
    Wide last = std::min<int64_t>(majorStep > 0 ? majorHi - major0 : major0 - majorLo, length - 1);
    // Steps whose minor offset k lies inside; k grows with the step.
    const int64_t kLo = minorStep > 0 ? minorLo - minor0 : minor0 - minorHi;
    const int64_t kHi = minorStep > 0 ? minorHi - minor0 : minor0 - minorLo;
    if (minorLength == 0) {
        if (kLo > 0 || kHi < 0)
            return {};
    } else {
        const Wide twoL = Wide{2} * length;
        const Wide twoM = Wide{2} * minorLength;
        if (kLo > 0)
            first = std::max(first, ceilDiv(twoL * kLo - length, twoM));
        last = std::min(last, ceilDiv(twoL * kHi + length, twoM) - 1);
    }
    if (first > last)
        return {};
    QPolygon pixels;
    for (int64_t i = static_cast<int64_t>(first); i <= last; ++i) {
        if (dotted && i % 2 != 0)
            continue;
        const int64_t k =
            minorLength == 0
                ? 0
                : static_cast<int64_t>((Wide{2} * minorLength * i + length) / (Wide{2} * length));
        const int64_t major = major0 + majorStep * i;
        const int64_t minor = minor0 + minorStep * k;
        pixels << (xMajor ? QPoint(int(major), int(minor)) : QPoint(int(minor), int(major)));
    }
    return pixels;
}

// The part of a thick line that can reach the bounds (grown by the pen), so
// that Qt is never handed a line far longer than the picture.
bool clipToBounds(QLineF& line, const QRectF& bounds)
{
    double t0 = 0.0;
    double t1 = 1.0;
    const double dx = line.dx();
    const double dy = line.dy();
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {line.x1() - bounds.left(), bounds.right() - line.x1(), line.y1() - bounds.top(),
                         bounds.bottom() - line.y1()};
    for (int k = 0; k < 4; ++k) {
        if (p[k] == 0.0) {
            if (q[k] < 0.0)
                return false;
            continue;
        }
        const double t = q[k] / p[k];
        if (p[k] < 0.0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
    }
    if (t0 > t1)
        return false;
    const QPointF start = line.pointAt(t0);
    const QPointF end = line.pointAt(t1);
    line = QLineF(start, end);
    return true;
}

// The lines of a hatch 8 pixels apart, anchored to the canvas origin, that
// cross the box r.
template <class Line> void forEachHatchLine(const QRect& r, TBrushStyle style, Line&& line)
{
    const int32_t l = r.left();
    const int32_t t = r.top();
    const int32_t rt = r.right();
    const int32_t b = r.bottom();
    auto floor8 = [](int32_t v) { return v >= 0 ? v / 8 : -((-v + 7) / 8); };
    const bool horiz = style == TBrushStyle::Horizontal || style == TBrushStyle::Cross;
    const bool vert = style == TBrushStyle::Vertical || style == TBrushStyle::Cross;
    const bool fdiag = style == TBrushStyle::FDiagonal || style == TBrushStyle::DiagCross;
    const bool bdiag = style == TBrushStyle::BDiagonal || style == TBrushStyle::DiagCross;
    if (horiz)
        for (int32_t k = floor8(t); k * 8 <= b; ++k)
            line(QLine(l, 8 * k, rt + 1, 8 * k));
    if (vert)
        for (int32_t k = floor8(l); k * 8 <= rt; ++k)
            line(QLine(8 * k, t, 8 * k, b + 1));
    if (fdiag) // top left to bottom right: x - y = 8k
        for (int32_t k = floor8(l - b - 1); k * 8 <= rt - t; ++k)
            line(QLine(8 * k + t, t, 8 * k + b + 1, b + 1));
    if (bdiag) // bottom left to top right: x + y = 8k
        for (int32_t k = floor8(l + t); k * 8 <= rt + b + 1; ++k)
            line(QLine(8 * k - t, t, 8 * k - b - 1, b + 1));
}

bool inverting(TPenMode mode)
{
    return mode == TPenMode::Invert || mode == TPenMode::NotXor;
}

} // namespace

TQtCanvas::TQtCanvas(QImage& image, int32_t pixelsPerInch) : TCanvasState(pixelsPerInch)
{
    if (image.format() != QImage::Format_RGB32 && image.format() != QImage::Format_ARGB32_Premultiplied)
        image.convertTo(QImage::Format_RGB32);
    image.setDevicePixelRatio(1.0);
    raster_ = true;
    painter_.begin(&image);
    painter_.setRenderHint(QPainter::Antialiasing, false);
}

TQtCanvas::TQtCanvas(QPaintDevice& device, int32_t pixelsPerInch)
    : TCanvasState(pixelsPerInch), pages_(dynamic_cast<QPagedPaintDevice*>(&device))
{
    painter_.begin(&device);
    painter_.setRenderHint(QPainter::Antialiasing, false);
    invertedHatch_.setFillRule(Qt::OddEvenFill);
}

TQtCanvas::~TQtCanvas()
{
    if (painter_.isActive()) {
        flushInvertedHatch();
        painter_.end();
    }
}

bool TQtCanvas::NewPage()
{
    flushInvertedHatch();
    return pages_ && pages_->newPage();
}

QColor TQtCanvas::onPaper(int32_t colour) const
{
    // What the pen mode makes of white paper.
    switch (PenMode()) {
    case TPenMode::NotCopy:
        return ToQColor(~colour & 0xFFFFFF);
    case TPenMode::Invert:
        return Qt::black;
    case TPenMode::Copy:
    case TPenMode::NotXor:
        break;
    }
    return ToQColor(colour);
}

void TQtCanvas::SetTextAntialiasing(bool on)
{
    textAntialias_ = on;
}

QFont TQtCanvas::makeFont() const
{
    QFont font(toQString(FontName()));
    // Pixel height: the point size at the canvas's pixels per inch, rounded
    // to the nearest pixel, at least one.
    const int32_t pixels =
        static_cast<int32_t>((int64_t{std::max(FontSize(), 1)} * PixelsPerInch() + 36) / 72);
    font.setPixelSize(std::max(pixels, 1));
    font.setBold(FontBold());
    font.setStyleStrategy(textAntialias_ ? QFont::PreferDefault : QFont::NoAntialias);
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

int32_t TQtCanvas::TextWidth(const std::string& text) const
{
    if (FontSize() <= 0)
        return 0;
    return QFontMetrics(makeFont()).horizontalAdvance(toQString(text));
}

int32_t TQtCanvas::TextHeight(const std::string& text) const
{
    if (FontSize() <= 0)
        return 0;
    return QFontMetrics(makeFont()).height();
}

void TQtCanvas::setupMode(TPenMode mode)
{
    // Raster operations need to read the pixels below, which devices such as printers do not
    // offer. setupPen and fillShape choose a replacement colour for them instead.
    if (!raster_) {
        painter_.setCompositionMode(QPainter::CompositionMode_SourceOver);
        return;
    }
    switch (mode) {
    case TPenMode::Copy:
        painter_.setCompositionMode(QPainter::CompositionMode_SourceOver);
        break;
    case TPenMode::NotCopy:
        painter_.setCompositionMode(QPainter::RasterOp_NotSource);
        break;
    case TPenMode::NotXor:
        // Drawing the same thing twice restores the background: colour byte 0x0F over 0x33 gives
        // 0xC3, and over 0xC3 gives 0x33 again.
        painter_.setCompositionMode(QPainter::RasterOp_NotSourceXorDestination);
        break;
    case TPenMode::Invert:
        // Ignores the pen colour; a second pass undoes the first here too.
        painter_.setCompositionMode(QPainter::RasterOp_NotDestination);
        break;
    }
}

void TQtCanvas::setupPen()
{
    QPen pen(raster_ ? ToQColor(PenColor()) : onPaper(PenColor()));
    if (!raster_ && PenWidth() <= 1) {
        // One device pixel, as the thin pen draws on an image.
        pen.setWidth(1);
        pen.setCapStyle(Qt::FlatCap);
    } else if (PenWidth() <= 1) {
        pen.setWidth(0);
        pen.setCosmetic(true);
        // A cosmetic line with flat caps leaves out its last pixel.
        pen.setCapStyle(Qt::FlatCap);
    } else {
        pen.setWidth(PenWidth());
        pen.setCapStyle(Qt::RoundCap);
        pen.setJoinStyle(Qt::RoundJoin);
    }
    if (PenStyle() == TPenStyle::Dot) {
        pen.setStyle(Qt::CustomDashLine);
        pen.setDashPattern({1.0, 1.0});
    }
    painter_.setPen(pen);
    painter_.setBrush(Qt::NoBrush);
    setupMode(PenMode());
}

QRect TQtCanvas::targetBounds() const
{
    const QPaintDevice* device = painter_.device();
    // A picture being recorded grows with what is drawn on it.
    if (device->devType() == QInternal::Picture || device->width() <= 0 || device->height() <= 0)
        return QRect(QPoint(-kUnbounded, -kUnbounded), QPoint(kUnbounded, kUnbounded));
    QRect bounds(0, 0, device->width(), device->height());
    const QTransform& toDevice = painter_.worldTransform();
    if (!toDevice.isIdentity())
        bounds = toDevice.inverted().mapRect(bounds);
    if (painter_.hasClipping())
        bounds &= painter_.clipBoundingRect().toAlignedRect();
    return bounds.adjusted(-1, -1, 1, 1);
}

void TQtCanvas::drawSegment(TCanvasPoint a, TCanvasPoint b)
{
    if (a == b)
        return;
    const QRect bounds = targetBounds();
    if (raster_ && PenWidth() <= 1) {
        QPen pen = painter_.pen();
        pen.setStyle(Qt::SolidLine);
        painter_.setPen(pen);
        painter_.drawPoints(thinLinePixels(a, b, PenStyle() == TPenStyle::Dot, bounds));
        return;
    }
    const int32_t w = std::max(PenWidth(), 1);
    const QRect reach = bounds.adjusted(-w, -w, w, w);
    if (reach.contains(a.x, a.y) && reach.contains(b.x, b.y)) {
        painter_.drawLine(a.x, a.y, b.x, b.y);
        return;
    }
    QLineF line(a.x, a.y, b.x, b.y);
    if (clipToBounds(line, QRectF(reach)))
        painter_.drawLine(line);
}

void TQtCanvas::LineTo(int32_t x, int32_t y)
{
    beginFigure();
    setupPen();
    drawSegment(PenPos(), {x, y});
    MoveTo(x, y);
}

void TQtCanvas::Polyline(std::span<const TCanvasPoint> points)
{
    if (points.size() < 2)
        return;
    beginFigure();
    setupPen();
    if (!raster_) {
        // One figure on paper, when the picture holds it.
        const int32_t w = std::max(PenWidth(), 1);
        const QRect reach = targetBounds().adjusted(-w, -w, w, w);
        QPolygon line;
        for (const auto& p : points)
            line << QPoint(p.x, p.y);
        if (reach.contains(line.boundingRect())) {
            painter_.drawPolyline(line);
            return;
        }
    }
    // Segment by segment: each leaves out its last point, so every joint is
    // drawn once and the final point not at all.
    for (size_t i = 1; i < points.size(); ++i)
        drawSegment(points[i - 1], points[i]);
}

void TQtCanvas::fillShape(const QPainterPath& shape)
{
    if (!raster_) {
        fillShapeOnPaper(shape);
        return;
    }
    if (BrushStyle() == TBrushStyle::Clear)
        return;
    const QColor colour = ToQColor(BrushColor());
    // The pen mode applies to fills as well.
    if (BrushStyle() == TBrushStyle::Solid) {
        painter_.setPen(Qt::NoPen);
        painter_.setBrush(colour);
        setupMode(PenMode());
        painter_.drawPath(shape);
        return;
    }
    // Hatch lines drawn in the pen mode with the brush colour.
    painter_.save();
    QPen pen(colour);
    pen.setWidth(0);
    pen.setCosmetic(true);
    pen.setCapStyle(Qt::FlatCap);
    painter_.setPen(pen);
    painter_.setBrush(Qt::NoBrush);
    setupMode(PenMode());
    painter_.setClipPath(shape, Qt::IntersectClip);
    const QRect r = shape.boundingRect().toAlignedRect().adjusted(-1, -1, 1, 1);
    forEachHatchLine(r, BrushStyle(), [this](const QLine& line) { painter_.drawLine(line); });
    painter_.restore();
}

void TQtCanvas::fillShapeOnPaper(const QPainterPath& shape)
{
    if (BrushStyle() == TBrushStyle::Clear)
        return;
    const QColor colour = onPaper(BrushColor());
    if (!inverting(PenMode())) {
        hatch(shape, BrushStyle(), colour);
        return;
    }
    // Gathered until a figure of another kind comes, so that what is filled
    // twice cancels as the inverting pen cancels it on the screen.
    const int32_t rgb = FromQColor(colour);
    if (!invertedHatch_.isEmpty() && (invertedHatchStyle_ != BrushStyle() || invertedHatchColour_ != rgb))
        flushInvertedHatch();
    invertedHatch_.addPath(shape);
    invertedHatchStyle_ = BrushStyle();
    invertedHatchColour_ = rgb;
}

void TQtCanvas::hatch(const QPainterPath& shape, TBrushStyle style, const QColor& colour)
{
    painter_.save();
    painter_.setPen(Qt::NoPen);
    if (style == TBrushStyle::Solid) {
        painter_.setBrush(colour);
        painter_.drawPath(shape);
        painter_.restore();
        return;
    }
    QPen pen(colour);
    pen.setWidth(1);
    pen.setCapStyle(Qt::FlatCap);
    painter_.setPen(pen);
    painter_.setBrush(Qt::NoBrush);
    painter_.setClipPath(shape, Qt::IntersectClip);
    // Only the lines the page can show: a hatch may be far larger.
    const QRect r = shape.boundingRect().toAlignedRect().adjusted(-1, -1, 1, 1) & targetBounds();
    QPainterPath lines;
    forEachHatchLine(r, style, [&lines](const QLine& line) {
        lines.moveTo(line.p1());
        lines.lineTo(line.p2());
    });
    painter_.drawPath(lines);
    painter_.restore();
}

void TQtCanvas::beginFigure()
{
    if (!inverting(PenMode()))
        flushInvertedHatch();
}

void TQtCanvas::flushInvertedHatch()
{
    if (invertedHatch_.isEmpty())
        return;
    QPainterPath shape;
    shape.swap(invertedHatch_);
    invertedHatch_.setFillRule(Qt::OddEvenFill);
    hatch(shape, invertedHatchStyle_, ToQColor(invertedHatchColour_));
}

void TQtCanvas::Polygon(std::span<const TCanvasPoint> points)
{
    if (points.empty())
        return;
    QPolygon poly;
    for (const auto& p : points)
        poly << QPoint(p.x, p.y);
    QPainterPath shape;
    shape.addPolygon(poly);
    shape.closeSubpath();
    shape.setFillRule(Qt::OddEvenFill);
    beginFigure();
    fillShape(shape);
    setupPen();
    if (raster_ && PenWidth() <= 1) {
        for (size_t i = 0; i < points.size(); ++i)
            drawSegment(points[i], points[(i + 1) % points.size()]);
    } else {
        painter_.drawPolygon(poly);
    }
}

void TQtCanvas::Rectangle(int32_t x1, int32_t y1, int32_t x2, int32_t y2)
{
    const QRect box = boxOf(x1, y1, x2, y2);
    if (box.width() <= 0 || box.height() <= 0)
        return;
    beginFigure();
    // Fill strictly inside the outline, so an inverting pen and brush do not
    // cancel each other on the border.
    if (box.width() > 2 && box.height() > 2) {
        QPainterPath inner;
        inner.addRect(box.adjusted(1, 1, -1, -1));
        fillShape(inner);
    }
    setupPen();
    if (raster_ && PenWidth() <= 1) {
        const int32_t l = box.left();
        const int32_t t = box.top();
        const int32_t r = box.right();
        const int32_t b = box.bottom();
        if (l == r || t == b) {
            const TCanvasPoint end = l == r ? TCanvasPoint{l, b + 1} : TCanvasPoint{r + 1, t};
            painter_.drawPoints(thinLinePixels({l, t}, end, PenStyle() == TPenStyle::Dot, targetBounds()));
            return;
        }
        drawSegment({l, t}, {r, t});
        drawSegment({r, t}, {r, b});
        drawSegment({r, b}, {l, b});
        drawSegment({l, b}, {l, t});
    } else {
        painter_.drawRect(box.x(), box.y(), box.width() - 1, box.height() - 1);
    }
}

void TQtCanvas::FillRect(int32_t x1, int32_t y1, int32_t x2, int32_t y2)
{
    const QRect box = boxOf(x1, y1, x2, y2);
    if (box.width() <= 0 || box.height() <= 0)
        return;
    beginFigure();
    QPainterPath shape;
    shape.addRect(box);
    fillShape(shape);
}

void TQtCanvas::Ellipse(int32_t x1, int32_t y1, int32_t x2, int32_t y2)
{
    const QRect box = boxOf(x1, y1, x2, y2);
    if (box.width() <= 0 || box.height() <= 0)
        return;
    beginFigure();
    QPainterPath shape;
    shape.addEllipse(QRectF(box.x() + 0.5, box.y() + 0.5, box.width() - 1, box.height() - 1));
    fillShape(shape);
    setupPen();
    painter_.drawEllipse(QRect(box.x(), box.y(), box.width() - 1, box.height() - 1));
}

void TQtCanvas::Arc(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t x3, int32_t y3, int32_t x4,
                    int32_t y4)
{
    const QRect box = boxOf(x1, y1, x2, y2);
    if (box.width() <= 1 || box.height() <= 1)
        return;
    const QRectF r(box.x(), box.y(), box.width() - 1, box.height() - 1);
    const double cx = r.center().x();
    const double cy = r.center().y();
    const double rx = r.width() / 2;
    const double ry = r.height() / 2;
    // The ray through a point meets the ellipse at this parametric angle,
    // counter-clockwise on the screen, in degrees.
    auto angleOf = [&](int32_t px, int32_t py) {
        return std::atan2(-(py - cy) / ry, (px - cx) / rx) * 180.0 / std::numbers::pi;
    };
    const double a0 = angleOf(x3, y3);
    double span = angleOf(x4, y4) - a0;
    while (span <= 0)
        span += 360.0;
    beginFigure();
    setupPen();
    painter_.drawArc(r, static_cast<int>(std::lround(a0 * 16)), static_cast<int>(std::lround(span * 16)));
}

void TQtCanvas::TextOut(int32_t x, int32_t y, const std::string& text)
{
    if (FontSize() <= 0 || text.empty()) {
        MoveTo(x, y);
        return;
    }
    flushInvertedHatch();
    const QFont font = makeFont();
    const QFontMetrics metrics(font);
    const QString s = toQString(text);
    const int32_t w = metrics.horizontalAdvance(s);
    if (BrushStyle() == TBrushStyle::Solid) {
        setupMode(TPenMode::Copy);
        painter_.fillRect(QRect(x, y, w, metrics.height()), ToQColor(BrushColor()));
    }
    setupMode(TPenMode::Copy);
    painter_.setFont(font);
    painter_.setPen(ToQColor(FontColor()));
    painter_.drawText(x, y + metrics.ascent(), s);
    MoveTo(x + w, y);
}

void TQtCanvas::SetPixel(int32_t x, int32_t y, int32_t colour)
{
    flushInvertedHatch();
    setupMode(TPenMode::Copy);
    painter_.fillRect(QRect(x, y, 1, 1), ToQColor(colour));
}

void TQtCanvas::SetClipRect(int32_t x1, int32_t y1, int32_t x2, int32_t y2)
{
    flushInvertedHatch();
    painter_.setClipRect(boxOf(x1, y1, x2, y2));
}

void TQtCanvas::ClearClipRect()
{
    flushInvertedHatch();
    painter_.setClipping(false);
}

void TQtCanvas::Draw(int32_t x, int32_t y, const QImage& image)
{
    flushInvertedHatch();
    setupMode(TPenMode::Copy);
    painter_.setCompositionMode(QPainter::CompositionMode_Source);
    painter_.drawImage(QPoint(x, y), image);
    setupMode(TPenMode::Copy);
}

void TQtCanvas::StretchDraw(int32_t x1, int32_t y1, int32_t x2, int32_t y2, const QImage& image)
{
    flushInvertedHatch();
    const QRect box = boxOf(x1, y1, x2, y2);
    painter_.setCompositionMode(QPainter::CompositionMode_Source);
    painter_.drawImage(box, image);
    setupMode(TPenMode::Copy);
}
