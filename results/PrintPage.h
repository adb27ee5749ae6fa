#pragma once

// The printed page of the print preview on any canvas: the schematic, the
// graph with its labels, or the data table. Sizes are printer pixels; in the
// preview a box of PWp x PHp pixels stands for the page. The same routines
// draw the preview and the page.

#include "core/DrawSchema.h"

#include <functional>
#include <string>

class TCanvas;
class TDataTable;
struct TenvironmentProps;

struct TBox
{
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    friend bool operator==(const TBox&, const TBox&) = default;
};

// Where the reduced page sits in the preview window.
struct TPreviewLayout
{
    int reduction = 1; // printer pixels per preview pixel
    TBox page;
    TBox shadowRight;  // Shape1
    TBox shadowBottom; // Shape2
};

// The shadows lie this far to the right of and below the page.
inline constexpr int kPreviewShadow = 30;

// The smallest whole reduction that fits the larger side of the page into
// three quarters of the smaller side of a window of outer size W x H, so the
// page grows with the window; 1 for a page smaller than that.
int PreviewReductionFor(int PW, int PH, int W, int H);
// The page at that reduction, or at a larger one where the page and its
// shadows would not fit the free area of the window (below the buttons),
// standing with its shadows in the middle of the area.
TPreviewLayout PreviewLayout(int PW, int PH, int W, int H, const TBox& area);

// Font sizes in points: the preview's, and the printer's that makes a printed
// text PrintScale printer pixels per pixel of an 8-point screen text. 0 draws
// no text.
int PreviewFontSize(int printScale, int reduction);
int PrinterFontSize(int printScale, int previewPixelsPerInch, int printerPixelsPerInch);

// The nine screen colours and their printer twins change places; doing it
// twice restores them.
void ExchangePrinterColours(TenvironmentProps& env);

// The schematic a tenth of the page in from the top-left corner, one
// schematic unit being printScale printer pixels (divisor 1 on the page, the
// reduction in the preview), then the caption when there is a font.
void DrawSchematicPage(TCanvas& canvas, const Tschema& schema, int PW, int PH, int PWp, int PHp,
                       int printScale, int divisor, const std::string& caption, const TDrawStyle& style);

// Texts of the results window's controls, printed as they stand.
struct TGraphPageTexts
{
    std::string caption;
    std::string RealEdit1, RealEdit2, RealEdit3, RealEdit4, RealEdit5, RealEdit6, RealEdit7;
    std::string ComboBox1, ComboBox2;
    std::string trace1Parameter, trace2Parameter; // "S11".."S22", empty when none is checked
    std::string Label1, Label2, Label3;
    std::string ChartZo;
    std::string SeriesR1, SeriesX, ParallelG, ParallelB;
    std::string SeriesR, SeriesXcomp, ParallelR, ParallelXcomp;
};

struct TPlotRect
{
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
};

// Text cell of "AAAAAAA" in the canvas font; 4 x 2 without a font.
void SampleTextSize(const TCanvas& canvas, int& tw, int& th);

// The graph page: caption, the white framed plot rectangle of w x h, the
// labels of the plot kind, then plot(Left, Top, w, h, marker size), which
// draws the graph and its cursor. Returns the plot rectangle.
TPlotRect DrawGraphPage(TCanvas& canvas, int PWp, int PHp, int w, int h, int graphKind,
                        const TGraphPageTexts& texts,
                        const std::function<void(int, int, int, int, int)>& plot);

// The data table: headings and rows below the caption. In the preview all on
// one page (rows beyond the box cut off), as strokes when there is no font. In
// print, rows that pass 19/20 of the page height PH go on a new page, whose
// rows start on the headings' line.
void DrawTablePage(TCanvas& canvas, const TDataTable& table, int PH, int PWp, int PHp,
                   const std::string& caption, bool print, const std::function<void()>& newPage);
