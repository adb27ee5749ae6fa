// Reading printed PDF files back with poppler-utils (pdfinfo, pdftotext,
// pdftoppm; tools/setup.sh installs them): page count and size, text, pages
// rendered as images, and a comparison of two renderings that forgives
// anti-aliasing. Header only: QImage needs Qt Gui, which the support library
// does not link.
#pragma once

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QRect>
#include <QSizeF>
#include <QStandardPaths>
#include <QString>
#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

// The output of a poppler tool; a failure of the test when the tool is missing.
inline QByteArray RunPopplerTool(const QString& tool, const QStringList& arguments)
{
    const QString program = QStandardPaths::findExecutable(tool);
    if (program.isEmpty()) {
        ADD_FAILURE() << tool.toStdString() << " missing: tools/setup.sh installs poppler-utils";
        return {};
    }
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(60000);
    return process.readAllStandardOutput();
}

inline QByteArray PdfInfoLine(const QString& pdf, const char* key)
{
    for (const QByteArray& line : RunPopplerTool("pdfinfo", {pdf}).split('\n'))
        if (line.startsWith(key))
            return line.mid(int(qstrlen(key))).trimmed();
    return {};
}

// -1 when the file is no PDF.
inline int PdfPageCount(const QString& pdf)
{
    const QByteArray pages = PdfInfoLine(pdf, "Pages:");
    return pages.isEmpty() ? -1 : pages.toInt();
}

// Width and height of the first page in points.
inline QSizeF PdfPageSize(const QString& pdf)
{
    // "841.89 x 595.276 pts (A4)"
    const QList<QByteArray> parts = PdfInfoLine(pdf, "Page size:").split(' ');
    if (parts.size() < 3)
        return {};
    return {parts[0].toDouble(), parts[2].toDouble()};
}

// The text of every page, in reading order.
inline std::string PdfText(const QString& pdf)
{
    return RunPopplerTool("pdftotext", {"-layout", pdf, "-"}).toStdString();
}

// Every page rendered at dpi, in colour.
inline std::vector<QImage> RenderPdfPages(const QString& pdf, int dpi)
{
    QTemporaryDir dir;
    RunPopplerTool("pdftoppm", {"-r", QString::number(dpi), "-png", pdf, dir.filePath("page")});
    std::vector<QImage> pages;
    const QStringList files = QDir(dir.path()).entryList({"page*.png"}, QDir::Files, QDir::Name);
    for (const QString& f : files)
        pages.push_back(QImage(dir.filePath(f)).convertToFormat(QImage::Format_RGB32));
    return pages;
}

// The box (in pixels at dpi) of the first page, rendered at dpi.
inline QImage RenderPdfRegion(const QString& pdf, int dpi, const QRect& box)
{
    QTemporaryDir dir;
    RunPopplerTool("pdftoppm",
                   {"-r", QString::number(dpi), "-f", "1", "-l", "1", "-x", QString::number(box.x()), "-y",
                    QString::number(box.y()), "-W", QString::number(box.width()), "-H",
                    QString::number(box.height()), "-png", "-singlefile", pdf, dir.filePath("region")});
    return QImage(dir.filePath("region.png")).convertToFormat(QImage::Format_RGB32);
}

// A page as a small picture to keep: every channel in five steps (0, 64,
// 128, 192, 255), so no colour moves by more than 32.
inline QImage StoredPage(const QImage& page)
{
    QList<QRgb> palette;
    const int steps[] = {0, 64, 128, 192, 255};
    for (int r : steps)
        for (int g : steps)
            for (int b : steps)
                palette.push_back(qRgb(r, g, b));
    return page.convertToFormat(QImage::Format_Indexed8, palette);
}

struct TPageDifference
{
    int differing = 0; // pixels that neither rendering explains
    int inked = 0;     // non-white pixels of the expected page
    QImage map;        // the expected page, faded, with those pixels in red
};

// How far the actual rendering may differ from the expected one within a
// pixel: lighter, darker on blank paper, and darker where the expected page
// has ink close by.
struct TPageTolerance
{
    int lighter = 64;
    int darker = 64;
    int darkerNearInk = 64;
};

// A pixel of the actual page counts as explained when each colour channel
// lies within the tolerance of the range its 3 x 3 neighbourhood spans on
// the expected page, and the other way round: edges that anti-aliasing
// moves by less than a pixel, or shades a little differently, pass; a
// missing, added or moved figure or text does not.
inline TPageDifference ComparePages(const QImage& expected, const QImage& actual,
                                    TPageTolerance tolerance = {})
{
    TPageDifference d;
    if (expected.size() != actual.size()) {
        d.differing = expected.width() * expected.height();
        return d;
    }
    auto at = [](const QImage& image, int x, int y) {
        return reinterpret_cast<const QRgb*>(image.constScanLine(y))[x];
    };
    // a's pixel against b's neighbourhood; a may be darker than it by
    // `darker` (`nearInk` where b has ink) and lighter by `lighter`.
    auto unexplained = [&](const QImage& a, const QImage& b, int x, int y, int darker, int nearInk,
                           int lighter) {
        const QRgb p = at(a, x, y);
        const int channel[3] = {qRed(p), qGreen(p), qBlue(p)};
        int lo[3] = {255, 255, 255};
        int hi[3] = {0, 0, 0};
        for (int v = std::max(y - 1, 0); v <= std::min(y + 1, b.height() - 1); ++v)
            for (int u = std::max(x - 1, 0); u <= std::min(x + 1, b.width() - 1); ++u) {
                const QRgb q = at(b, u, v);
                const int c[3] = {qRed(q), qGreen(q), qBlue(q)};
                for (int k = 0; k < 3; ++k) {
                    lo[k] = std::min(lo[k], c[k]);
                    hi[k] = std::max(hi[k], c[k]);
                }
            }
        const bool ink = std::min({lo[0], lo[1], lo[2]}) < 224;
        for (int k = 0; k < 3; ++k)
            if (channel[k] < lo[k] - (ink ? nearInk : darker) || channel[k] > hi[k] + lighter)
                return true;
        return false;
    };
    const QImage a = expected.convertToFormat(QImage::Format_RGB32);
    const QImage b = actual.convertToFormat(QImage::Format_RGB32);
    d.map = QImage(a.size(), QImage::Format_RGB32);
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = at(a, x, y);
            d.inked += (p & 0xFFFFFF) != 0xFFFFFF;
            const bool differs =
                unexplained(b, a, x, y, tolerance.darker, tolerance.darkerNearInk, tolerance.lighter) ||
                unexplained(a, b, x, y, tolerance.lighter, tolerance.lighter, tolerance.darker);
            d.differing += differs;
            const int fade = 192 + qGray(p) / 4;
            d.map.setPixel(x, y, differs ? qRgb(255, 0, 0) : qRgb(fade, fade, fade));
        }
    return d;
}
