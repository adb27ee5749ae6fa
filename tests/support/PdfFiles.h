// Reading printed PDF files back with poppler-utils (pdfinfo, pdftotext,
// pdftoppm; tools/setup.sh installs them): page count and size, text, pages
// rendered as images, and a comparison of two renderings that forgives
// anti-aliasing. Header only: QImage needs Qt Gui, which the support library
// does not link.
#pragma once

#include <QDir>
#include <QImage>
#include <QProcess>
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
};

// A pixel of one page counts as explained when each colour channel lies
// within `tolerance` of the range its 3 x 3 neighbourhood spans on the other
// page, and the other way round: edges that anti-aliasing moves by less than
// a pixel, or shades a little differently, pass; a missing, added or moved
// figure or text does not.
inline TPageDifference ComparePages(const QImage& expected, const QImage& actual, int tolerance = 64)
{
    TPageDifference d;
    if (expected.size() != actual.size()) {
        d.differing = expected.width() * expected.height();
        return d;
    }
    auto at = [](const QImage& image, int x, int y) {
        return reinterpret_cast<const QRgb*>(image.constScanLine(y))[x];
    };
    auto unexplained = [&](const QImage& a, const QImage& b, int x, int y) {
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
        for (int k = 0; k < 3; ++k)
            if (channel[k] < lo[k] - tolerance || channel[k] > hi[k] + tolerance)
                return true;
        return false;
    };
    const QImage a = expected.convertToFormat(QImage::Format_RGB32);
    const QImage b = actual.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            d.inked += (at(a, x, y) & 0xFFFFFF) != 0xFFFFFF;
            d.differing += unexplained(a, b, x, y) || unexplained(b, a, x, y);
        }
    return d;
}
