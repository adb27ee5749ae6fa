/*
 * Checks drawing by its result: a test paints on a small white image, or on a picture or PDF page
 * replayed onto white, and then looks at the pixels through inked, inkBox and sameRgb. The canvas
 * usually lives in an inner block, so it is destroyed before the pixels are read. Paper tests
 * record the figures first and render them afterwards, since a page cannot be read back while it
 * is drawn. The recording canvas paints nothing that is checked; its list of operations is
 * compared instead, along with the settings each one carries.
 */
#include "platform/QtCanvas.h"
#include "platform/RecordingCanvas.h"

#include "tests/support/PdfFiles.h"

#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QPicture>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <limits>
#include <utility>
#include <vector>

namespace {

constexpr int32_t kWhite = 0xFFFFFF;

QImage blank(int w = 40, int h = 40)
{
    QImage image(w, h, QImage::Format_RGB32);
    // A new QImage holds undefined pixels, so without this fill the checks for ink would read
    // garbage.
    image.fill(Qt::white);
    return image;
}

bool inked(const QImage& image, int x, int y)
{
    // The mask drops the alpha byte, which an RGB32 image reports as 0xFF. Whatever is not pure
    // white counts as ink, so white drawn on white goes unnoticed.
    return (image.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF;
}

// Bounding box of all non-white pixels: left, top, right, bottom (inclusive).
QRect inkBox(const QImage& image)
{
    // A default QRect is null, and uniting it with the first inked pixel gives just that pixel. An
    // image without ink therefore returns QRect(), which tests compare against to prove that an
    // area stayed empty.
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (inked(image, x, y))
                box = box.united(QRect(x, y, 1, 1));
    return box;
}

// Walks the size of a, so b must be at least as large; alpha is left out of the comparison.
bool sameRgb(const QImage& a, const QImage& b)
{
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if ((a.pixel(x, y) & 0xFFFFFF) != (b.pixel(x, y) & 0xFFFFFF))
                return false;
    return true;
}

} // namespace

TEST(QtCanvas, ColoursAreBlueGreenRed)
{
    QImage image = blank();
    {
        TQtCanvas c(image);
        c.SetPixel(1, 1, 0x0000FF);
        c.SetPenColor(0xFF0000);
        c.MoveTo(0, 5);
        c.LineTo(10, 5);
    }
    EXPECT_EQ(QColor(image.pixel(1, 1)), QColor(Qt::red));
    EXPECT_EQ(QColor(image.pixel(3, 5)), QColor(Qt::blue));
    // The low byte is red: 0x00804020 splits into red 0x20, green 0x40 and blue 0x80, and the way
    // back must rebuild the same number.
    EXPECT_EQ(ToQColor(0x00804020), QColor(0x20, 0x40, 0x80));
    EXPECT_EQ(FromQColor(QColor(0x20, 0x40, 0x80)), 0x00804020);
}

TEST(QtCanvas, LinesLeaveOutTheirLastPoint)
{
    QImage image = blank();
    {
        TQtCanvas c(image);
        c.SetPenColor(0);
        c.MoveTo(2, 5);
        c.LineTo(8, 5);
        c.LineTo(8, 12);
        // The pen rests on the end point although that pixel stays white, so that a following line
        // can begin there and ink it.
        EXPECT_EQ(c.PenPos(), (TCanvasPoint{8, 12}));
    }
    // The range includes x = 8: the first line leaves (8, 5) out, but the second one starts there
    // and fills it in.
    for (int x = 2; x <= 8; ++x)
        EXPECT_TRUE(inked(image, x, 5)) << x;
    EXPECT_FALSE(inked(image, 1, 5));
    EXPECT_FALSE(inked(image, 9, 5));
    EXPECT_TRUE(inked(image, 8, 11));
    EXPECT_FALSE(inked(image, 8, 12));
}

// A line that leaves the picture inks the same pixels inside it as the whole
// line drawn on a larger picture: only the part inside is walked.
TEST(QtCanvas, LinesCutByThePictureEdgeKeepTheirPixels)
{
    constexpr int kSize = 100;
    // The shift moves end points from -250..350 to 50..650, which fit inside the large picture of
    // 700 pixels a side. Nothing is cut there, so it can serve as the reference.
    constexpr int kShift = 300;
    // A fixed seed yields the same 400 lines in each run, so a failing line can be reproduced. The
    // unsigned arithmetic may wrap, and the shift by 8 drops the low bits, which vary least in
    // such a generator.
    unsigned state = 4711;
    auto next = [&](int lo, int hi) {
        state = state * 1103515245u + 12345u;
        return lo + static_cast<int>((state >> 8) % static_cast<unsigned>(hi - lo + 1));
    };
    for (int n = 0; n < 400; ++n) {
        const TCanvasPoint a{next(-250, 350), next(-250, 350)};
        const TCanvasPoint b{next(-250, 350), next(-250, 350)};
        // On a dotted line the rhythm has to count from the real start, even if that lies outside
        // the small picture; counting from the edge would swap dots and gaps.
        const bool dotted = n % 3 == 0;
        QImage small = blank(kSize, kSize);
        QImage large = blank(kSize + 2 * kShift, kSize + 2 * kShift);
        for (auto [image, shift] : {std::pair{&small, 0}, std::pair{&large, kShift}}) {
            TQtCanvas c(*image);
            c.SetPenColor(0);
            c.SetPenStyle(dotted ? TPenStyle::Dot : TPenStyle::Solid);
            c.MoveTo(a.x + shift, a.y + shift);
            c.LineTo(b.x + shift, b.y + shift);
        }
        // The copy cuts out 300..399 in both directions, which is the small picture's 0..99 after
        // the shift.
        ASSERT_TRUE(sameRgb(small, large.copy(kShift, kShift, kSize, kSize)))
            << a.x << "," << a.y << " to " << b.x << "," << b.y << (dotted ? " dotted" : "");
    }
}

// Lines from and to the integer limits: drawn in time and memory of the
// picture's size, with the pixels of the exact line.
TEST(QtCanvas, LinesAtTheIntegerLimitsDrawOnlyTheirVisiblePart)
{
    const int32_t lo = std::numeric_limits<int32_t>::min();
    const int32_t hi = std::numeric_limits<int32_t>::max();
    QImage image = blank();
    {
        TQtCanvas c(image);
        c.SetPenColor(0);
        // From lo to hi is a distance of 4294967295, more than a signed 32-bit number holds, so
        // line code that subtracts the ends in int32_t would overflow here.
        c.MoveTo(lo, 7);
        c.LineTo(hi, 7);
        c.MoveTo(lo + 1, lo + 1); // an exact diagonal through (0, 0)
        c.LineTo(hi, hi);
        c.SetPenWidth(3);
        c.MoveTo(20, lo);
        c.LineTo(20, hi);
    }
    for (int k = 0; k < 40; ++k) {
        EXPECT_TRUE(inked(image, k, 7)) << k;
        EXPECT_TRUE(inked(image, k, k)) << k;
        EXPECT_TRUE(inked(image, 20, k)) << k;
    }
    // Both points lie just beside the lines: (5, 6) is one pixel off the row and off the diagonal,
    // and (15, 30) is well left of the vertical line, which is three pixels wide around x = 20.
    EXPECT_FALSE(inked(image, 5, 6));
    EXPECT_FALSE(inked(image, 15, 30));
}

TEST(QtCanvas, InvertedPolylineTouchesEachJointOnce)
{
    QImage image = blank();
    {
        TQtCanvas c(image);
        c.SetPenMode(TPenMode::Invert);
        const std::vector<TCanvasPoint> pts{{2, 20}, {10, 20}, {10, 28}, {2, 36}};
        c.Polyline(pts);
    }
    // Inverting a pixel twice turns it white again, so a joint drawn by both of its segments would
    // show up as a gap.
    EXPECT_TRUE(inked(image, 10, 20));
    EXPECT_TRUE(inked(image, 10, 28));
    EXPECT_TRUE(inked(image, 6, 20));
    // As with single lines, the last point of the whole chain is left out.
    EXPECT_FALSE(inked(image, 2, 36));
}

TEST(QtCanvas, BoxesExcludeRightAndBottomEdgesAndAreNormalised)
{
    struct Case
    {
        const char* name;
        // A member pointer lets three figures with the same corner arguments share one set of
        // checks.
        void (TQtCanvas::*draw)(int32_t, int32_t, int32_t, int32_t);
    };
    const Case cases[] = {{"rectangle", &TQtCanvas::Rectangle},
                          {"ellipse", &TQtCanvas::Ellipse},
                          {"fillrect", &TQtCanvas::FillRect}};
    for (const auto& k : cases) {
        QImage forward = blank();
        QImage reversed = blank();
        {
            TQtCanvas c(forward);
            c.SetBrushColor(0x00FF00);
            (c.*k.draw)(5, 6, 25, 20);
        }
        {
            TQtCanvas c(reversed);
            c.SetBrushColor(0x00FF00);
            (c.*k.draw)(25, 20, 5, 6);
        }
        // Corners (5, 6) and (25, 20) ink columns 5 to 24 and rows 6 to 19; this QRect constructor
        // takes its second point as inclusive, hence (24, 19).
        EXPECT_EQ(inkBox(forward), QRect(QPoint(5, 6), QPoint(24, 19))) << k.name;
        EXPECT_TRUE(sameRgb(forward, reversed)) << k.name;
    }
}

TEST(QtCanvas, RectangleOutlineWithPenAndInsideWithBrush)
{
    QImage image = blank();
    {
        TQtCanvas c(image);
        c.SetPenColor(0x0000FF);
        c.SetBrushColor(0x00FF00);
        c.Rectangle(2, 2, 8, 8);
    }
    EXPECT_EQ(QColor(image.pixel(2, 2)), QColor(Qt::red));
    EXPECT_EQ(QColor(image.pixel(7, 7)), QColor(Qt::red));
    EXPECT_EQ(QColor(image.pixel(5, 5)), QColor(Qt::green));
    EXPECT_FALSE(inked(image, 8, 5));
}

TEST(QtCanvas, DottedRectangleInksEveryOtherPixel)
{
    QImage image = blank();
    {
        TQtCanvas c(image);
        c.SetPenStyle(TPenStyle::Dot);
        // With a clear brush the gaps between the dots stay white and can be told from the dots.
        c.SetBrushStyle(TBrushStyle::Clear);
        c.Rectangle(2, 2, 13, 9);
        // One pixel wide and five high: dots on rows 20, 22 and 24 must still reach the last row,
        // although left and right edge fall together.
        c.Rectangle(20, 20, 21, 25);
    }
    int top = 0;
    for (int x = 2; x <= 12; ++x)
        top += inked(image, x, 2);
    // The top edge spans x = 2 to 12, eleven pixels, and the dots sit on 2, 4, 6, 8, 10 and 12.
    EXPECT_EQ(top, 6);
    EXPECT_FALSE(inked(image, 3, 2));
    EXPECT_EQ(inkBox(image).bottomRight(), QPoint(20, 24));
}

TEST(QtCanvas, InvertAndNotXorDrawnTwiceLeaveNoTrace)
{
    // A background of several colours shows that the modes restore whatever was there, not just
    // white.
    QImage background = blank(60, 60);
    {
        TQtCanvas c(background);
        c.SetPenColor(0x3366CC);
        c.SetBrushColor(0x808000);
        c.Rectangle(10, 10, 50, 30);
        c.TextOut(5, 35, "Hatch");
    }
    const TBrushStyle brushes[] = {TBrushStyle::Clear, TBrushStyle::BDiagonal, TBrushStyle::DiagCross,
                                   TBrushStyle::Solid};
    // Both modes undo themselves: not (p xor not (p xor d)) gives d back, just as two inversions
    // do. That holds if a figure touches the same pixels the same number of times in both passes.
    for (TPenMode mode : {TPenMode::Invert, TPenMode::NotXor}) {
        for (TBrushStyle brush : brushes) {
            QImage image = background.copy();
            auto drawAll = [&](TQtCanvas& c) {
                c.SetPenMode(mode);
                c.SetPenColor(0x00FF80);
                c.SetBrushColor(0x0000FF);
                c.SetBrushStyle(brush);
                c.SetPenStyle(TPenStyle::Dot);
                c.Rectangle(3, 3, 40, 44);
                c.SetPenStyle(TPenStyle::Solid);
                // This ellipse reaches beyond the left edge, so a figure cut by the picture has to
                // cancel as well.
                c.Ellipse(-20, 5, 45, 58);
                const std::vector<TCanvasPoint> tri{{50, 2}, {20, 55}, {58, 40}};
                c.Polygon(tri);
                c.Polyline(tri);
                c.MoveTo(0, 0);
                c.LineTo(59, 31);
                c.Arc(0, 0, 59, 59, 59, 30, 30, 59);
            };
            {
                // A fresh canvas for each pass gives both the same starting settings.
                TQtCanvas c(image);
                drawAll(c);
            }
            // Without this check a canvas that draws nothing at all would pass the comparison
            // below.
            EXPECT_FALSE(sameRgb(image, background));
            {
                TQtCanvas c(image);
                drawAll(c);
            }
            EXPECT_TRUE(sameRgb(image, background)) << int(mode) << " " << int(brush);
        }
    }
}

TEST(QtCanvas, InvertFlipsEveryColourChannel)
{
    QImage image = blank();
    image.setPixel(5, 5, qRgb(0x10, 0x20, 0x30));
    {
        TQtCanvas c(image);
        c.SetPenMode(TPenMode::Invert);
        c.MoveTo(0, 5);
        c.LineTo(10, 5);
    }
    // A channel becomes 255 minus itself: 0x10, 0x20 and 0x30 turn into 0xEF, 0xDF and 0xCF, while
    // the white pixel at (1, 5) turns black.
    EXPECT_EQ(image.pixel(5, 5) & 0xFFFFFF, 0xEFDFCFu);
    EXPECT_EQ(image.pixel(1, 5) & 0xFFFFFF, 0u);
}

TEST(QtCanvas, HatchedEllipseIsHatchedOnlyInside)
{
    QImage image = blank(64, 64);
    {
        TQtCanvas c(image);
        c.SetPenColor(kWhite); // outline invisible: only the hatch shows
        c.SetBrushColor(0);
        c.SetBrushStyle(TBrushStyle::BDiagonal);
        c.Ellipse(8, 8, 56, 56);
    }
    const QRect box = inkBox(image);
    EXPECT_GE(box.left(), 8);
    EXPECT_LE(box.right(), 55);
    // Lines run bottom left to top right, 8 pixels apart: x + y is a multiple of 8.
    int count = 0;
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            if (inked(image, x, y)) {
                EXPECT_EQ((x + y) % 8, 0) << x << "," << y;
                ++count;
            }
    // A circle of radius 24 covers about 1810 pixels, of which one in eight, some 226, would be
    // hatched. The low limit leaves room for the white outline and still catches a hatch that is
    // mostly missing.
    EXPECT_GT(count, 100);
    EXPECT_TRUE(inked(image, 32, 32));
}

TEST(QtCanvas, ArcRunsCounterClockwiseFromStartRayToEndRay)
{
    QImage image = blank(64, 64);
    {
        TQtCanvas c(image);
        // From the right (3 o'clock) to the top (12 o'clock): the upper right quarter.
        c.Arc(2, 2, 62, 62, 62, 32, 32, 2);
    }
    // The centre is (32, 32) and the radius 30, so the quarter lies right of and above the centre;
    // the limits allow two or three pixels of rounding.
    const QRect box = inkBox(image);
    EXPECT_GE(box.left(), 30);
    EXPECT_LE(box.bottom(), 34);
    EXPECT_GE(box.right(), 59);
    EXPECT_LE(box.top(), 4);
    QImage other = blank(64, 64);
    {
        TQtCanvas c(other);
        // The other way round covers the remaining three quarters.
        c.Arc(2, 2, 62, 62, 32, 2, 62, 32);
    }
    EXPECT_TRUE(inked(other, 2, 32));
    EXPECT_TRUE(inked(other, 32, 60));
    EXPECT_FALSE(inked(other, 52, 12));
}

TEST(QtCanvas, TextHangsFromItsTopLeftCornerAndSizeZeroDrawsNothing)
{
    QImage image = blank(100, 60);
    {
        TQtCanvas c(image);
        // A solid brush would fill the text's cell, and the ink box might then measure the cell
        // instead of the letters.
        c.SetBrushStyle(TBrushStyle::Clear);
        c.SetFontSize(12);
        EXPECT_EQ(c.FontSize(), 12);
        c.TextOut(20, 20, "HIH");
        // Writing text moves the pen on by the text's width.
        EXPECT_EQ(c.PenPos().x, 20 + c.TextWidth("HIH"));
        EXPECT_GT(c.TextHeight("H"), 12);
        c.SetFontSize(0);
        EXPECT_EQ(c.FontSize(), 0);
        c.TextOut(20, 45, "HIH");
    }
    const QRect box = inkBox(image);
    EXPECT_GE(box.top(), 20);
    EXPECT_LE(box.top(), 26); // the capital's top sits a little below the corner
    EXPECT_GE(box.left(), 20);
    // The text of size 0 was placed at y = 45, so ink below row 40 would mean that it was drawn
    // after all.
    EXPECT_LE(box.bottom(), 40);
}

TEST(QtCanvas, OpaqueTextFillsItsCellWithTheBrush)
{
    QImage image = blank(100, 40);
    int32_t w = 0;
    int32_t h = 0;
    {
        TQtCanvas c(image);
        c.SetBrushColor(0x00FF00);
        c.SetBrushStyle(TBrushStyle::Solid);
        c.TextOut(10, 10, "ab");
        // Measured while the canvas and its font settings still exist; the image is checked once
        // it is gone.
        w = c.TextWidth("ab");
        h = c.TextHeight("ab");
    }
    EXPECT_EQ(inkBox(image), QRect(10, 10, w, h));
}

TEST(QtCanvas, FontPixelsFollowPixelsPerInch)
{
    QImage image = blank();
    TQtCanvas screen(image, 96);
    QImage page = blank();
    TQtCanvas printer(page, 300);
    screen.SetFontSize(10);
    printer.SetFontSize(10);
    EXPECT_EQ(printer.PixelsPerInch(), 300);
    // The expected ratio is 300 / 96 = 3.125. Heights are whole pixels, so rounding at the small
    // size needs some tolerance.
    EXPECT_NEAR(double(printer.TextHeight("X")) / screen.TextHeight("X"), 300.0 / 96.0, 0.35);
}

TEST(QtCanvas, DrawCopiesAnImage)
{
    QImage image = blank();
    QImage tile(4, 3, QImage::Format_RGB32);
    tile.fill(Qt::blue);
    {
        TQtCanvas c(image);
        c.Draw(10, 10, tile);
        c.StretchDraw(20, 20, 28, 26, tile);
    }
    // The tile covers 10..13 by 10..12, and the stretched copy 20..27 by 20..25, since its right
    // and bottom edges are excluded too; the box spans both.
    EXPECT_EQ(inkBox(image), QRect(QPoint(10, 10), QPoint(27, 25)));
    EXPECT_FALSE(inked(image, 14, 10));
    EXPECT_TRUE(inked(image, 13, 12));
}

// A picture stands in for a printer: no raster operations. Played back onto
// white paper, optionally scaled.
QImage played(const QPicture& page, int w = 40, int h = 40, double scale = 1)
{
    QImage image = blank(w, h);
    QPainter p(&image);
    // Set before playback, so that one page pixel becomes several image pixels and line widths can
    // be measured.
    p.scale(scale, scale);
    p.drawPicture(0, 0, page);
    return image;
}

// Pixels below a figure cannot be read on paper, so the modes that depend on them have to be
// worked out as if the ground were white.
TEST(QtCanvas, OnPaperEachPenModeDrawsWhatItShowsOnWhite)
{
    QPicture page;
    {
        TQtCanvas c(page, 300);
        EXPECT_EQ(c.PixelsPerInch(), 300);
        c.SetPenColor(0x00FF00);
        const std::pair<TPenMode, int> modes[] = {
            {TPenMode::Invert, 5}, {TPenMode::NotCopy, 9}, {TPenMode::NotXor, 13}, {TPenMode::Copy, 17}};
        for (auto [mode, y] : modes) {
            c.SetPenMode(mode);
            c.MoveTo(2, y);
            c.LineTo(20, y);
        }
    }
    const QImage image = played(page);
    EXPECT_EQ(image.pixel(10, 5) & 0xFFFFFF, 0u);               // white inverted
    EXPECT_EQ(QColor(image.pixel(10, 9)), QColor(255, 0, 255)); // the inverse of green
    EXPECT_EQ(QColor(image.pixel(10, 13)), QColor(0, 255, 0));  // not (green xor white)
    EXPECT_EQ(QColor(image.pixel(10, 17)), QColor(0, 255, 0));
}

TEST(QtCanvas, OnPaperAThinPenIsOneDevicePixelAndLinesAreFigures)
{
    QPicture page;
    {
        TQtCanvas c(page, 600);
        c.SetPenWidth(1);
        c.MoveTo(2, 5);
        c.LineTo(20, 5);
        const std::vector<TCanvasPoint> pts{{2, 10}, {10, 10}, {10, 18}};
        c.Polyline(pts);
    }
    // At four device pixels per image pixel the line is one image pixel
    // high: it grows with the page instead of staying the thinnest line.
    const QImage image = played(page, 100, 100, 4);
    int high = 0;
    // Column 40 is x = 10 on the page, and the line at y = 5 should fill about rows 20 to 23. The
    // limits of 3 and 6 allow for blended edges.
    for (int y = 12; y < 30; ++y)
        high += inked(image, 40, y);
    EXPECT_GE(high, 3);
    EXPECT_LE(high, 6);
    // Scaled down by four, this is the joint at (10, 10), and the next check hits the vertical
    // part near (10, 15).
    EXPECT_TRUE(inked(image, 40, 41));
    EXPECT_TRUE(inked(image, 41, 60));
}

TEST(QtCanvas, OnPaperInvertingHatchesThatOverlapCancel)
{
    // The whole box hatched, then the circle inside it: on the screen the
    // second hatch clears the first, and so it does on paper.
    auto draw = [](TQtCanvas& c) {
        c.SetPenMode(TPenMode::Invert);
        c.SetBrushStyle(TBrushStyle::BDiagonal);
        c.SetClipRect(0, 0, 64, 64);
        // Centre 32 and radius 96, while the corners of the picture are only about 45 from the
        // centre: the hatch covers the whole box and the outline stays outside.
        c.Ellipse(-64, -64, 128, 128);
        // Radius 16 around the same centre. The window from 24 to 39 examined below has its
        // corners about 11 away, so the outline does not enter it.
        c.Ellipse(16, 16, 48, 48);
        c.ClearClipRect();
        c.SetPenMode(TPenMode::Copy);
        c.SetBrushStyle(TBrushStyle::Solid);
        c.SetBrushColor(kWhite);
        // A copy figure afterwards covers the hatch it is drawn over.
        c.FillRect(0, 56, 64, 64);
    };
    QImage screen = blank(64, 64);
    {
        TQtCanvas c(screen);
        draw(c);
    }
    QPicture page;
    {
        TQtCanvas c(page, 96);
        draw(c);
    }
    const QImage paper = played(page, 64, 64);
    for (const QImage* image : {static_cast<const QImage*>(&screen), &paper}) {
        const bool onPaper = image == &paper;
        // Inside the circle only its outline; in the corners a line every 8 pixels.
        EXPECT_EQ(inkBox(image->copy(24, 24, 16, 16)), QRect()) << onPaper;
        int corner = 0;
        for (int y = 0; y < 12; ++y)
            for (int x = 0; x < 12; ++x)
                corner += inked(*image, x, y);
        // Diagonals with x + y = 0, 8 and 16 put 1 + 9 + 7 = 17 pixels into this corner; the
        // limits are 15 and 36.
        EXPECT_GE(corner, 144 / 8 - 3) << onPaper;
        EXPECT_LE(corner, 144 / 4) << onPaper;
        // The white fill starts at row 56; the check begins one row lower, clear of the fill's
        // edge.
        EXPECT_EQ(inkBox(image->copy(0, 57, 64, 7)), QRect()) << onPaper;
    }
}

TEST(QtCanvas, OnPaperANewPageFollowsTheHatchOfTheLastOne)
{
    QPicture notPaged;
    {
        TQtCanvas c(notPaged, 96);
        EXPECT_FALSE(c.NewPage());
    }
    QTemporaryDir dir;
    const QString file = dir.filePath("pages.pdf");
    {
        QPdfWriter pdf(file);
        // Drawing and rendering both use 72 dots per inch, and the margins are zero, so canvas
        // coordinates can be used directly as pixel positions in the rendered pages.
        pdf.setResolution(72);
        pdf.setPageSize(QPageSize(QPageSize::A5));
        pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
        // Declared after the writer, the canvas is destroyed before the device it draws on, and
        // the file is finished when the writer goes too, before it is rendered.
        TQtCanvas c(pdf, 72);
        c.SetPenMode(TPenMode::Invert);
        c.SetBrushStyle(TBrushStyle::BDiagonal);
        c.SetBrushColor(0x00FF00);
        c.Ellipse(0, 0, 200, 200);
        // The hatch has to be on the first page before the page turns, or it would appear on the
        // second.
        EXPECT_TRUE(c.NewPage());
        c.SetPenMode(TPenMode::Copy);
        c.MoveTo(0, 300);
        c.LineTo(200, 300);
    }
    const std::vector<QImage> pages = RenderPdfPages(file, 72);
    ASSERT_EQ(pages.size(), 2u);
    // The hatch, black on white whatever the brush, on the first page only.
    EXPECT_GT(inkBox(pages[0].copy(40, 40, 120, 120)).width(), 100);
    // Row 100 runs through the centre of the hatch. Equal channels accept greys from smoothed
    // edges but would expose the green brush.
    for (int x = 90; x < 110; ++x) {
        const QColor p = pages[0].pixel(x, 100);
        EXPECT_TRUE(p.red() == p.green() && p.green() == p.blue()) << x;
    }
    EXPECT_EQ(inkBox(pages[1].copy(0, 0, 200, 250)), QRect());
    EXPECT_NE(inkBox(pages[1].copy(0, 290, 200, 20)), QRect());
}

TEST(RecordingCanvas, RecordsFiguresWithTheirPenBrushAndFont)
{
    TRecordingCanvas c(120);
    EXPECT_EQ(c.PixelsPerInch(), 120);
    c.SetPenColor(0x0000FF);
    c.SetPenMode(TPenMode::Invert);
    c.MoveTo(1, 2);
    c.LineTo(3, 4);
    c.SetBrushStyle(TBrushStyle::Clear);
    c.Ellipse(5, 6, 7, 8);
    c.SetFontSize(8);
    c.SetFontColor(0x808080);
    c.TextOut(10, 11, "abc");
    c.SetPixel(2, 2, 0x123456);
    const std::vector<TCanvasPoint> pts{{0, 0}, {1, 1}, {2, 0}};
    c.Polygon(pts);
    c.Arc(0, 0, 10, 10, 10, 5, 5, 0);
    // Moves and settings add no entries; a line is listed with the pen position it started from.
    EXPECT_EQ(c.Describe(),
              (std::vector<std::string>{"line 1,2 3,4", "ellipse 5,6 7,8", "text 10,11 'abc'", "pixel 2,2",
                                        "polygon 0,0 1,1 2,0", "arc 0,0 10,10 10,5 5,0"}));
    // Each operation keeps the settings in force when it was drawn: the line has index 0, the
    // ellipse 1, the text 2 and the pixel 3.
    EXPECT_EQ(c.ops[0].penColor, 0x0000FF);
    EXPECT_EQ(c.ops[0].penMode, TPenMode::Invert);
    EXPECT_EQ(c.ops[1].brushStyle, TBrushStyle::Clear);
    EXPECT_EQ(c.ops[2].fontColor, 0x808080);
    EXPECT_EQ(c.ops[2].fontSize, 8);
    EXPECT_EQ(c.ops[3].colour, 0x123456);
    // The text left the pen here; the pixel, polygon and arc drawn after it do not move it.
    EXPECT_EQ(c.PenPos(), (TCanvasPoint{10 + c.TextWidth("abc"), 11}));
    EXPECT_EQ(c.OpsOf(TCanvasOpKind::Text).size(), 1u);
}

TEST(QtCanvas, ClipRectHoldsEveryFigureInsideUntilCleared)
{
    QImage image = blank(64, 64);
    {
        TQtCanvas c(image);
        c.SetClipRect(40, 30, 10, 20); // reversed corners: the box 10..39 x 20..29
        c.SetPenColor(0);
        c.MoveTo(0, 25);
        c.LineTo(64, 25);
        c.SetPenMode(TPenMode::Invert);
        c.SetBrushStyle(TBrushStyle::BDiagonal);
        // An inverting hatch far larger than the picture, as a negative stability factor draws it.
        c.Ellipse(-64, -64, 128, 128);
        c.SetBrushStyle(TBrushStyle::Solid);
        c.SetBrushColor(0);
        c.SetPenMode(TPenMode::Copy);
        c.SetFontSize(12);
        // Starts above and to the left of the clip box, so both the letters and the filled cell
        // must be cut.
        c.TextOut(0, 0, "WWWW");
        c.ClearClipRect();
        c.FillRect(60, 60, 64, 64);
    }
    const QRect inside(10, 20, 30, 10);
    // Stops at row 59, because the fill made after clearing the clip begins at row 60.
    for (int y = 0; y < 60; ++y) {
        for (int x = 0; x < 64; ++x) {
            if (!inside.contains(x, y)) {
                ASSERT_FALSE(inked(image, x, y)) << x << "," << y;
            }
        }
    }
    // x + y is 45, not a multiple of 8, so the inverting hatch does not flip this pixel of the
    // line back to white.
    EXPECT_TRUE(inked(image, 20, 25));
    // Cleared: drawing reaches the whole picture again.
    EXPECT_TRUE(inked(image, 62, 62));
}

TEST(RecordingCanvas, OpsCarryTheClipTheyWereDrawnUnder)
{
    TRecordingCanvas c;
    c.SetClipRect(1, 2, 30, 40);
    c.Ellipse(0, 0, 100, 100);
    c.ClearClipRect();
    c.Ellipse(0, 0, 10, 10);
    // Asserted, not just expected, because the checks below index both entries.
    ASSERT_EQ(c.ops.size(), 2u);
    EXPECT_TRUE(c.ops[0].clipped);
    EXPECT_EQ(c.ops[0].clip1, (TCanvasPoint{1, 2}));
    EXPECT_EQ(c.ops[0].clip2, (TCanvasPoint{30, 40}));
    // Clearing the clip affects later figures and leaves the one already recorded unchanged.
    EXPECT_FALSE(c.ops[1].clipped);
}
