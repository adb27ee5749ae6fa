// The print preview's numbers and the three page layouts, drawn on a
// recording canvas (6 pixels per character, text height = size x ppi / 72).
#include "core/Environment.h"
#include "core/Simdeclr.h"
#include "platform/RecordingCanvas.h"
#include "results/PrintPage.h"
#include "simulation/SimOutputs.h"
#include "tests/support/CircuitBuilder.h"
#include "tests/support/ProgramState.h"

#include <gtest/gtest.h>

namespace {

// A 600 dpi page canvas with the printed font of scale 3: 3 points, 25 pixels high.
struct PageCanvas : TRecordingCanvas
{
    explicit PageCanvas(int fontSize = 3) : TRecordingCanvas(600) { SetFontSize(fontSize); }

    // The text ops, as "x,y text".
    std::vector<std::string> Texts() const
    {
        std::vector<std::string> out;
        for (const TCanvasOp& op : OpsOf(TCanvasOpKind::Text))
            out.push_back(std::to_string(op.points[0].x) + "," + std::to_string(op.points[0].y) + " " +
                          op.text);
        return out;
    }
    bool HasText(const std::string& s) const
    {
        for (const std::string& t : Texts())
            if (t == s)
                return true;
        return false;
    }
};

TGraphPageTexts SampleTexts()
{
    TGraphPageTexts t;
    t.caption = "Tarvo99 - lowpass7.cct";
    t.RealEdit1 = "-80dB";
    t.RealEdit2 = "10dB";
    t.RealEdit3 = "5dB";
    t.RealEdit4 = "-60dB";
    t.RealEdit5 = "1MHz";
    t.RealEdit6 = "400MHz";
    t.RealEdit7 = "201 points";
    t.ComboBox1 = "20Log(V)";
    t.ComboBox2 = "Phase";
    t.trace1Parameter = "S21";
    t.trace2Parameter = "S11";
    t.Label1 = "f=100MHz";
    t.Label2 = "-3dB";
    t.Label3 = "-3.1dB";
    t.ChartZo = "50R";
    t.SeriesR1 = " 59.59R";
    t.SeriesX = "-j41.1R";
    t.ParallelG = " 11.37mS";
    t.ParallelB = "+j7.84mS";
    t.SeriesR = " 59.59R";
    t.SeriesXcomp = " 1.94nF";
    t.ParallelR = " 87.93R";
    t.ParallelXcomp = " 624.1pF";
    return t;
}

struct PlotCall
{
    int L = -1, T = -1, w = -1, h = -1, S = -1;
};

} // namespace

TEST(PrintPreview, ReductionAndPlaceOfThePage)
{
    struct Case
    {
        int PW, PH;
        TBox area;
        int reduction;
        TBox page;
    };
    // The 474 x 434 window: the page within three quarters of 434, the page
    // and its shadows in the middle of the area below the buttons.
    const TBox below{0, 25, 474, 391};
    for (const Case& c :
         {Case{4792, 6851, below, 22, {113, 50, 217, 311}}, // A4 inside 10-point margins
          Case{4800, 6600, below, 21, {108, 48, 228, 314}}, Case{2550, 3300, below, 11, {106, 55, 231, 300}},
          Case{6851, 4792, below, 22, {66, 97, 311, 217}},
          // A page smaller than three quarters of the window: shown 1:1.
          Case{300, 300, below, 1, {72, 55, 300, 300}},
          // An area too low for three quarters of the window: the page shrinks to fit it.
          Case{4792, 6851, {0, 25, 474, 200}, 41, {164, 26, 116, 167}}}) {
        const TPreviewLayout l = PreviewLayout(c.PW, c.PH, 474, 434, c.area);
        EXPECT_EQ(l.reduction, c.reduction) << c.PW << "x" << c.PH;
        EXPECT_EQ(l.page, c.page) << c.PW << "x" << c.PH;
        EXPECT_EQ(l.shadowRight, (TBox{c.page.left + c.page.width, c.page.top + 30, 30, c.page.height}));
        EXPECT_EQ(l.shadowBottom, (TBox{c.page.left + 30, c.page.top + c.page.height, c.page.width, 30}));
        EXPECT_LE(l.page.top + l.page.height + 30, c.area.top + c.area.height);
        EXPECT_LE(l.page.left + l.page.width + 30, c.area.left + c.area.width);
    }
    // The reduction is the page over three quarters of the window, rounded up:
    // a 400 x 400 window divides by 300.
    for (int R : {1, 2, 3, 5, 12, 20}) {
        EXPECT_EQ(PreviewReductionFor(R * 300, 10, 400, 400), R) << "R " << R;
        EXPECT_EQ(PreviewReductionFor(R * 300 + 1, 10, 400, 400), R + 1) << "R " << R;
    }
    // So the page grows with the window, not only where the window has doubled.
    const std::pair<int, int> sides[] = {{434, 22}, {500, 19}, {600, 16}, {800, 12}, {1000, 10}};
    for (auto [side, reduction] : sides)
        EXPECT_EQ(PreviewReductionFor(4792, 6851, side, side), reduction) << side;
}

TEST(PrintPreview, FontSizes)
{
    EXPECT_EQ(PreviewFontSize(3, 32), 0);
    EXPECT_EQ(PreviewFontSize(3, 2), 12);
    EXPECT_EQ(PreviewFontSize(12, 32), 3);
    EXPECT_EQ(PrinterFontSize(3, 96, 600), 3);
    EXPECT_EQ(PrinterFontSize(1, 96, 600), 1);
    EXPECT_EQ(PrinterFontSize(1, 96, 769), 0);
    EXPECT_EQ(PrinterFontSize(1, 96, 768), 1);
}

TEST(PrintPreview, ColoursOfTheNinePairsChangePlaces)
{
    TenvironmentProps env;
    SetEnvironmentDefaults(env);
    env.trace1color = 0x0000FF;
    env.printertrace1color = 0x000080;
    env.compcolor = 1;
    env.printercompcolor = 2;
    env.selectedcompcolor = 7;
    env.papercolor = 8;
    env.graphbackgroundcolor = 9;
    env.printerpapercolor = 10;
    TenvironmentProps swapped = env;
    ExchangePrinterColours(swapped);
    EXPECT_EQ(swapped.trace1color, 0x000080);
    EXPECT_EQ(swapped.printertrace1color, 0x0000FF);
    EXPECT_EQ(swapped.compcolor, 2);
    EXPECT_EQ(swapped.majoraxiscolor, env.printermajoraxiscolor);
    EXPECT_EQ(swapped.minoraxiscolor, env.printerminoraxiscolor);
    EXPECT_EQ(swapped.wirecolor, env.printerwirecolor);
    EXPECT_EQ(swapped.gndcolor, env.printergndcolor);
    EXPECT_EQ(swapped.portcolor, env.printerportcolor);
    EXPECT_EQ(swapped.comptextcolor, env.printercomptextcolor);
    EXPECT_EQ(swapped.trace2color, env.printertrace2color);
    // Selected, paper and background colours take no part.
    EXPECT_EQ(swapped.selectedcompcolor, 7);
    EXPECT_EQ(swapped.papercolor, 8);
    EXPECT_EQ(swapped.graphbackgroundcolor, 9);
    EXPECT_EQ(swapped.printerpapercolor, 10);
    ExchangePrinterColours(swapped);
    EXPECT_EQ(swapped.trace1color, 0x0000FF);
    EXPECT_EQ(swapped.compcolor, 1);
}

TEST(PrintPage, GraphPageAtScaleThree)
{
    PageCanvas c;
    PlotCall call;
    // A 600 x 400 plot area at scale 3 on a 4800 x 6600 page.
    const TPlotRect r =
        DrawGraphPage(c, 4800, 6600, 1800, 1200, 1, SampleTexts(), [&](int L, int T, int w, int h, int S) {
            call = {L, T, w, h, S};
        });
    const int tw = 42; // "AAAAAAA"
    const int th = 25;
    EXPECT_EQ(r.Left, 240 + tw);
    EXPECT_EQ(r.Top, 330 + 2 * th);
    EXPECT_EQ(r.Right, r.Left + 1800);
    EXPECT_EQ(r.Bottom, r.Top + 1200);
    EXPECT_EQ(call.L, r.Left);
    EXPECT_EQ(call.T, r.Top);
    EXPECT_EQ(call.w, 1800);
    EXPECT_EQ(call.h, 1200);
    EXPECT_EQ(call.S, r.Right / 200 + 1);

    // The plot is a white box framed in black, one pixel wide.
    const auto boxes = c.OpsOf(TCanvasOpKind::Rectangle);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(DescribeOp(boxes[0]), "rectangle 282,380 2082,1580");
    EXPECT_EQ(boxes[0].penWidth, 1);
    EXPECT_EQ(boxes[0].penColor, 0);
    EXPECT_EQ(boxes[0].brushColor, 0xFFFFFF);
    EXPECT_EQ(boxes[0].brushStyle, TBrushStyle::Solid);

    const int mid = r.Top + 600;
    const int a = 6;
    for (const std::string& t : {
             std::string("240,330 Tarvo99 - lowpass7.cct"),
             std::string("240,367 10dB"),
             "240," + std::to_string(mid - th) + " S21",
             "240," + std::to_string(mid + th) + " 20Log(V)",
             "240," + std::to_string(r.Bottom - 12) + " -80dB",
             std::to_string(r.Right + a) + ",367 5dB",
             std::to_string(r.Right + a) + "," + std::to_string(mid - th) + " S11",
             std::to_string(r.Right + a) + "," + std::to_string(mid + th) + " Phase",
             std::to_string(r.Right + a) + "," + std::to_string(r.Bottom - 12) + " -60dB",
             "240," + std::to_string(r.Bottom + 75) +
                 " Marker: f=100MHz         Trace1:-3dB        Trace2:-3.1dB",
             std::to_string(r.Left - 30) + "," + std::to_string(r.Bottom + th) + " Start:1MHz",
             std::to_string(r.Right - 33) + "," + std::to_string(r.Bottom + 37) + " Stop:400MHz",
             std::to_string(r.Left + 900 - 30) + "," + std::to_string(r.Bottom + 37) + " 201 points",
         })
        EXPECT_TRUE(c.HasText(t)) << t;
    EXPECT_EQ(c.Texts().size(), 13u);
}

TEST(PrintPage, ChartPageLabels)
{
    PageCanvas c;
    const TPlotRect r =
        DrawGraphPage(c, 4800, 6600, 1800, 1200, 2, SampleTexts(), [](int, int, int, int, int) {});
    const int th = 25;
    const int mid = r.Top + 600;
    for (const std::string& t : {
             "240," + std::to_string(mid - th) + " S21",
             "240," + std::to_string(mid + th) + " Chart Zo",
             "240," + std::to_string(mid + 2 * th) + " 50R",
             "240," + std::to_string(r.Bottom + 3 * th) + " Marker: f=100MHz  -3dB  -3.1dB",
             "240," + std::to_string(r.Bottom + 5 * th) +
                 " Impedance @ Mkr:  59.59R -j41.1R          Admittance @ Mkr:  11.37mS +j7.84mS",
             "240," + std::to_string(r.Bottom + 7 * th) +
                 " Series Equiv @ Mkr:  59.59R   1.94nF         Parallel Equiv @ Mkr:  87.93R   624.1pF",
         })
        EXPECT_TRUE(c.HasText(t)) << t;
    // No trace-2 labels on a chart.
    for (const std::string& t : c.Texts())
        EXPECT_EQ(t.find("Phase"), std::string::npos) << t;
    EXPECT_EQ(c.Texts().size(), 11u);
}

TEST(PrintPage, WithoutAFontThereAreNoLabelsButStillTheGraph)
{
    // Scale 1 on a printer above 768 dpi, or the reduced preview: size 0.
    PageCanvas c(0);
    PlotCall call;
    const TPlotRect r =
        DrawGraphPage(c, 4800, 6600, 600, 400, 1, SampleTexts(), [&](int L, int T, int w, int h, int S) {
            call = {L, T, w, h, S};
        });
    EXPECT_TRUE(c.Texts().empty());
    EXPECT_EQ(r.Left, 240 + 4);
    EXPECT_EQ(r.Top, 330 + 4);
    EXPECT_EQ(call.w, 600);
    TRecordingCanvas schematicPage(600);
    schematicPage.SetFontSize(0);
    DrawSchematicPage(schematicPage, TheSchema, 4800, 6600, 4800, 6600, 1, 1, "caption", TDrawStyle{});
    EXPECT_TRUE(schematicPage.OpsOf(TCanvasOpKind::Text).empty());
}

TEST(PrintPage, SchematicATenthOfThePageIn)
{
    ResetResultsProgramState();
    circuit::Reset(TheSchema);
    circuit::Port1(TheSchema, 100, 100);
    PageCanvas c;
    DrawSchematicPage(c, TheSchema, 4800, 6600, 4800, 6600, 3, 1, "Tarvo99 - x.cct", TDrawStyle{});
    // The port's lead from (100, 100) to (90, 100): offset 160, 220 schematic units at 3 pixels each.
    bool lead = false;
    for (const TCanvasOp& op : c.OpsOf(TCanvasOpKind::Line))
        lead = lead || DescribeOp(op) == "line 780,960 750,960";
    EXPECT_TRUE(lead);
    // The caption after the drawing, in the font the labels left.
    EXPECT_EQ(c.ops.back().kind, TCanvasOpKind::Text);
    EXPECT_EQ(DescribeOp(c.ops.back()), "text 240,330 'Tarvo99 - x.cct'");
    ResetResultsProgramState();
}

TEST(PrintPage, TableOverSeveralPagesOfOneJob)
{
    // 600 dpi, 3 points: th 25, rh 37, y0 = 330 + 111.
    const int PH = 6600;
    const int rh = 37;
    const int y0 = 330 + 3 * rh;
    const int rowsFirst = (19 * (PH / 20) - y0) / rh; // rows that fit under the headings
    const int rowsLater = rowsFirst + 2;              // later pages also use the headings' and the gap row
    TDataTable table;
    const int rows = rowsFirst + rowsLater + 10;
    table.SetRowCount(rows + 1);
    for (int r = 1; r <= rows; ++r)
        for (int col = 0; col < 9; ++col)
            table.SetCell(col, r, "r" + std::to_string(r) + "c" + std::to_string(col));

    PageCanvas c;
    std::vector<size_t> pageStarts;
    DrawTablePage(c, table, PH, 4800, PH, "Tarvo99 - t.cct", true,
                  [&] { pageStarts.push_back(c.ops.size()); });
    ASSERT_EQ(pageStarts.size(), 2u) << "three pages";
    auto at = [&](const std::string& text) {
        for (size_t i = 0; i < c.ops.size(); ++i)
            if (c.ops[i].text == text)
                return std::pair<size_t, TCanvasPoint>{i, c.ops[i].points[0]};
        return std::pair<size_t, TCanvasPoint>{SIZE_MAX, {}};
    };
    // Page 1: caption, headings one row above y0, row r at y0 + r rh.
    EXPECT_EQ(at("Tarvo99 - t.cct").second, (TCanvasPoint{240, 330}));
    EXPECT_EQ(at("S11Mag").second, (TCanvasPoint{240 + 63, y0 - rh}));
    EXPECT_EQ(at("r1c0").second, (TCanvasPoint{240, y0 + rh}));
    EXPECT_EQ(at("r1c8").second, (TCanvasPoint{240 + 8 * 63, y0 + rh}));
    EXPECT_EQ(at("r" + std::to_string(rowsFirst) + "c0").second.y, y0 + rowsFirst * rh);
    EXPECT_LT(at("r" + std::to_string(rowsFirst) + "c0").first, pageStarts[0]);
    // Page 2 starts with the next row on the headings' line; no caption or headings again.
    const auto second = at("r" + std::to_string(rowsFirst + 1) + "c0");
    EXPECT_GE(second.first, pageStarts[0]);
    EXPECT_EQ(second.second.y, y0 - rh);
    const auto third = at("r" + std::to_string(rowsFirst + rowsLater + 1) + "c0");
    EXPECT_GE(third.first, pageStarts[1]);
    EXPECT_EQ(third.second.y, y0 - rh);
    int captions = 0;
    int headings = 0;
    for (const TCanvasOp& op : c.ops) {
        captions += op.text == "Tarvo99 - t.cct";
        headings += op.text == "Freq";
    }
    EXPECT_EQ(captions, 1);
    EXPECT_EQ(headings, 1);
}

TEST(PrintPage, TablePreviewIsOnePageOrASketch)
{
    TDataTable table;
    table.SetRowCount(21);
    for (int r = 1; r <= 20; ++r)
        table.SetCell(0, r, "row" + std::to_string(r));
    TRecordingCanvas withFont;
    withFont.SetFontSize(8);
    bool paged = false;
    DrawTablePage(withFont, table, 6600, 600, 800, "cap", false, [&] { paged = true; });
    EXPECT_FALSE(paged);
    EXPECT_EQ(withFont.OpsOf(TCanvasOpKind::Text).size(), 1u + 9u + 20u * 9u);

    // Font size 0: no text at all, a stroke of tw = 4 at the first eight columns of every fifth row.
    TRecordingCanvas sketch;
    sketch.SetFontSize(0);
    DrawTablePage(sketch, table, 6600, 150, 206, "cap", false, {});
    EXPECT_TRUE(sketch.OpsOf(TCanvasOpKind::Text).empty());
    const auto strokes = sketch.OpsOf(TCanvasOpKind::Line);
    ASSERT_EQ(strokes.size(), 4u * 8u);
    // tw 4, th 2: rh 3, cw 6, x0 7, y0 10 + 9.
    EXPECT_EQ(DescribeOp(strokes[0]), "line 7,22 11,22");
    EXPECT_EQ(DescribeOp(strokes[7]), "line 49,22 53,22");
}
