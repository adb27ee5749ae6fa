/*
 * Lays out a printed page and draws it on whatever canvas it is given. The page box PWp x PHp sets
 * the margins and the size of a sample text sets the steps between labels, rows and columns, so
 * the layout follows both. The preview functions reduce and centre the page, and the font
 * functions give the text size to go with it; a font size of 0 leaves the texts out. The graph's
 * curves and the table's page breaks are left to callbacks of the caller.
 */
#include "results/PrintPage.h"

#include "core/Environment.h"
#include "platform/Canvas.h"
#include "simulation/SimOutputs.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

namespace {

// The smallest whole number at or above n / d, for d above 0.
int ceilDiv(int64_t n, int64_t d)
{
    // Adding d - 1 before the truncating division rounds up: 7 / 3 becomes 9 / 3 = 3. The sum is
    // taken in 64 bits, so it does not overflow for int arguments. A negative n is not expected.
    return static_cast<int>((n + d - 1) / d);
}

} // namespace

int PreviewReductionFor(int PW, int PH, int W, int H)
{
    // The floor of 1 keeps the divisor above zero for a tiny window. A 4960 x 7016 page in a 760 x
    // 520 window has 390 pixels to fit into, and 7016 / 390 rounds up to a reduction of 18.
    const int quarterWindow = std::max((3 * std::min(W, H)) / 4, 1);
    return std::max(ceilDiv(std::max(PW, PH), quarterWindow), 1);
}

TPreviewLayout PreviewLayout(int PW, int PH, int W, int H, const TBox& area)
{
    TPreviewLayout l;
    // The shadow takes its strip from the area first; the floor of 1 again keeps ceilDiv from
    // dividing by zero when the area is smaller than the shadow.
    const int room = std::max(area.width - kPreviewShadow, 1);
    const int height = std::max(area.height - kPreviewShadow, 1);
    // The largest of the three reductions wins, so the page meets the window rule and fits both
    // ways.
    l.reduction = std::max({PreviewReductionFor(PW, PH, W, H), ceilDiv(PW, room), ceilDiv(PH, height)});
    l.page.height = PH / l.reduction;
    l.page.width = PW / l.reduction;
    // Page and shadow are centred as one block: with 600 pixels of area, a page of 389 and a
    // shadow of 30, the page starts (600 - 389 - 30) / 2 = 90 below the top.
    l.page.top = area.top + (area.height - l.page.height - kPreviewShadow) / 2;
    l.page.left = area.left + (area.width - l.page.width - kPreviewShadow) / 2;
    l.shadowRight = {l.page.left + l.page.width, l.page.top + kPreviewShadow, kPreviewShadow, l.page.height};
    l.shadowBottom = {l.page.left + kPreviewShadow, l.page.top + l.page.height, l.page.width, kPreviewShadow};
    return l;
}

int PreviewFontSize(int printScale, int reduction)
{
    // The division truncates, so a strong reduction ends at 0 and the page is drawn without text:
    // scale 6 at reduction 18 gives 48 / 18 = 2, scale 2 gives 16 / 18 = 0.
    return printScale * 8 / reduction;
}

int PrinterFontSize(int printScale, int previewPixelsPerInch, int printerPixelsPerInch)
{
    // Multiplying before the one division keeps the rounding small: scale 6 at 96 and 600 pixels
    // per inch gives 4608 / 600 = 7.
    return printScale * 8 * previewPixelsPerInch / printerPixelsPerInch;
}

void ExchangePrinterColours(TenvironmentProps& env)
{
    // A caller that exchanges the colours for printing must exchange them again afterwards, or the
    // screen goes on in the printer's colours.
    std::swap(env.compcolor, env.printercompcolor);
    std::swap(env.comptextcolor, env.printercomptextcolor);
    std::swap(env.wirecolor, env.printerwirecolor);
    std::swap(env.portcolor, env.printerportcolor);
    std::swap(env.gndcolor, env.printergndcolor);
    std::swap(env.trace1color, env.printertrace1color);
    std::swap(env.trace2color, env.printertrace2color);
    std::swap(env.majoraxiscolor, env.printermajoraxiscolor);
    std::swap(env.minoraxiscolor, env.printerminoraxiscolor);
}

void DrawSchematicPage(TCanvas& canvas, const Tschema& schema, int PW, int PH, int PWp, int PHp,
                       int printScale, int divisor, const std::string& caption, const TDrawStyle& style)
{
    // The tenth of the page is turned from printer pixels into schematic units: a width of 4960 at
    // scale 6 gives 496 / 6 = 82 units. printScale must not be zero.
    DrawSchema(schema, canvas, (PW / 10) / printScale, (PH / 10) / printScale, printScale, divisor, style);
    if (canvas.FontSize() > 0)
        canvas.TextOut(PWp / 20, PHp / 20, caption);
}

void SampleTextSize(const TCanvas& canvas, int& tw, int& th)
{
    if (canvas.FontSize() < 1) {
        tw = 4;
        th = 2;
        return;
    }
    tw = canvas.TextWidth("AAAAAAA");
    th = canvas.TextHeight("AAAAAAA");
}

TPlotRect DrawGraphPage(TCanvas& canvas, int PWp, int PHp, int w, int h, int graphKind,
                        const TGraphPageTexts& t, const std::function<void(int, int, int, int, int)>& plot)
{
    int tw = 0;
    int th = 0;
    SampleTextSize(canvas, tw, th);
    const bool labels = canvas.FontSize() > 0;
    if (labels)
        canvas.TextOut(PWp / 20, PHp / 20, t.caption);

    TPlotRect r;
    r.Left = PWp / 20 + tw;
    r.Top = PHp / 20 + 2 * th;
    r.Right = r.Left + w;
    r.Bottom = r.Top + h;
    // Just the pen width is put back after the frame is drawn; plot starts with the pen mode,
    // colours and brush set here.
    const int32_t penWidth = canvas.PenWidth();
    canvas.SetPenMode(TPenMode::Copy);
    canvas.SetPenStyle(TPenStyle::Solid);
    canvas.SetPenWidth(1);
    canvas.SetPenColor(0);
    canvas.SetBrushStyle(TBrushStyle::Solid);
    canvas.SetBrushColor(0xFFFFFF);
    canvas.Rectangle(r.Left, r.Top, r.Right, r.Bottom);
    canvas.SetPenWidth(penWidth);

    if (labels) {
        const int x = PWp / 20;
        const int mid = r.Top + (r.Bottom - r.Top) / 2;
        const int a = canvas.TextWidth("A");
        // The upper labels start half a line above the plot's top edge, which lies two text lines
        // below the caption.
        const int top = PHp / 20 + (3 * th) / 2;
        const bool rect = graphKind == pfRectangular;
        canvas.TextOut(x, top, t.RealEdit2);
        canvas.TextOut(x, mid - th, t.trace1Parameter);
        if (rect) {
            canvas.TextOut(x, mid + th, t.ComboBox1);
            canvas.TextOut(x, r.Bottom - th / 2, t.RealEdit1);
            canvas.TextOut(r.Right + a, top, t.RealEdit3);
            canvas.TextOut(r.Right + a, mid - th, t.trace2Parameter);
            canvas.TextOut(r.Right + a, mid + th, t.ComboBox2);
            canvas.TextOut(r.Right + a, r.Bottom - th / 2, t.RealEdit4);
            // Three lines down clears the start, stop and middle texts, which stand at one and one
            // and a half lines below the plot.
            canvas.TextOut(r.Left - tw, r.Bottom + 3 * th,
                           "Marker: " + t.Label1 + "         Trace1:" + t.Label2 +
                               "        Trace2:" + t.Label3);
        } else {
            canvas.TextOut(x, mid + th, "Chart Zo");
            canvas.TextOut(x, mid + 2 * th, t.ChartZo);
            canvas.TextOut(r.Left - tw, r.Bottom + 3 * th,
                           "Marker: " + t.Label1 + "  " + t.Label2 + "  " + t.Label3);
            canvas.TextOut(r.Left - tw, r.Bottom + 5 * th,
                           "Impedance @ Mkr: " + t.SeriesR1 + " " + t.SeriesX +
                               "          Admittance @ Mkr: " + t.ParallelG + " " + t.ParallelB);
            canvas.TextOut(r.Left - tw, r.Bottom + 7 * th,
                           "Series Equiv @ Mkr: " + t.SeriesR + "  " + t.SeriesXcomp +
                               "         Parallel Equiv @ Mkr: " + t.ParallelR + "  " + t.ParallelXcomp);
        }
        const std::string start = "Start:" + t.RealEdit5;
        // Half the text width is taken off, so the text is centred under the plot's left corner;
        // the stop text is centred under the right one the same way.
        canvas.TextOut(r.Left - canvas.TextWidth(start) / 2, r.Bottom + th, start);
        const std::string stop = "Stop:" + t.RealEdit6;
        canvas.TextOut(r.Right - canvas.TextWidth(stop) / 2, r.Bottom + (3 * th) / 2, stop);
        canvas.TextOut(r.Left + (r.Right - r.Left) / 2 - canvas.TextWidth(t.RealEdit7) / 2,
                       r.Bottom + (3 * th) / 2, t.RealEdit7);
    }
    // The marker grows with the page: a right edge at 1000 gives 1000 / 200 + 1 = 6.
    plot(r.Left, r.Top, w, h, r.Right / 200 + 1);
    return r;
}

void DrawTablePage(TCanvas& canvas, const TDataTable& table, int PH, int PWp, int PHp,
                   const std::string& caption, bool print, const std::function<void()>& newPage)
{
    int tw = 0;
    int th = 0;
    SampleTextSize(canvas, tw, th);
    const bool font = canvas.FontSize() > 0;
    if (font)
        canvas.TextOut(PWp / 20, PHp / 20, caption);
    const int rh = (3 * th) / 2;
    const int cw = (3 * tw) / 2;
    const int x0 = PWp / 20;
    // Row r stands at y0 + r * rh and the headings at y0 - rh; the loops start at row 1 because
    // row 0 is left to the headings.
    const int y0 = PHp / 20 + 3 * rh;
    static const char* const headings[TDataTable::ColCount] = {
        "Freq", "S11Mag", "S11Ang", "S21Mag", "S21Ang", "S12Mag", "S12Ang", "S22Mag", "S22Ang"};
    auto writeRow = [&](int y, auto&& cell) {
        for (int c = 0; c < TDataTable::ColCount; ++c)
            canvas.TextOut(x0 + c * cw, y, cell(c));
    };
    auto heading = [](int c) { return std::string(headings[c]); };

    if (!print) {
        if (font) {
            writeRow(y0 - rh, heading);
            // Rows below the box are cut off.
            for (int r = 1; r < table.RowCount() && y0 + r * rh < PHp; ++r)
                writeRow(y0 + r * rh, [&](int c) { return table.Cell(c, r); });
        } else {
            // A sketch of the table: a stroke at each of the first eight columns.
            for (int r = 1; r <= table.RowCount() / 5; ++r)
                for (int c = 0; c < TDataTable::ColCount - 1; ++c) {
                    // Without a font tw is 4 and th is 2, so the strokes are 4 pixels long, 6
                    // apart across and 3 apart down.
                    canvas.MoveTo(x0 + c * cw, y0 + r * rh);
                    canvas.LineTo(x0 + c * cw + tw, y0 + r * rh);
                }
        }
        return;
    }
    writeRow(y0 - rh, heading);
    int first = 0;
    for (int r = 1; r < table.RowCount(); ++r) {
        // first is the row number that falls on y0. When row 40 passes the limit, first becomes
        // 41, so row 40 lands one step above y0 and row 41 on y0; the headings are not written
        // again. newPage has to run before the row is drawn.
        if (19 * (PH / 20) < y0 + (r - first) * rh) {
            first = r + 1;
            newPage();
        }
        writeRow(y0 + (r - first) * rh, [&](int c) { return table.Cell(c, r); });
    }
}
