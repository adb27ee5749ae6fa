#include "core/DrawSchema.h"

#include "core/DrawLabels.h"
#include "core/Environment.h"
#include "core/Numbers.h"
#include "core/Useful.h"
#include "platform/TextFile.h"

#include <cmath>

namespace {

constexpr int32_t kGray = 0x808080;
constexpr int32_t kBlack = 0x000000;
constexpr int32_t kRed = 0x0000FF;

int32_t mapc(int64_t c, int32_t m, int32_t d)
{
    return static_cast<int32_t>(c * m / d);
}

struct Mapper
{
    int32_t m;
    int32_t d;
    TCanvasPoint operator()(int64_t x, int64_t y) const { return {mapc(x, m, d), mapc(y, m, d)}; }
};

void moveTo(TCanvas& c, TCanvasPoint p)
{
    c.MoveTo(p.x, p.y);
}

void lineTo(TCanvas& c, TCanvasPoint p)
{
    c.LineTo(p.x, p.y);
}

void text(TCanvas& c, TCanvasPoint p, const std::string& s)
{
    if (!s.empty())
        c.TextOut(p.x, p.y, s);
}

// A wire with its two end squares, pen colour already set. The squares are
// filled in the wire's colour: with whatever brush the canvas held, a square
// drawn after the line (the finish) looked open and one the line crossed
// (the start) looked closed, though both ends are the same connection. The
// canvas keeps its brush, which the labels drawn later use.
void drawWire(TCanvas& c, const Mapper& M, TPoint start, TPoint finish, int32_t ax, int32_t ay)
{
    const int32_t brushColour = c.BrushColor();
    const TBrushStyle brushStyle = c.BrushStyle();
    c.SetBrushColor(c.PenColor());
    c.SetBrushStyle(TBrushStyle::Solid);
    const int64_t sx = int64_t{start.x} + ax;
    const int64_t sy = int64_t{start.y} + ay;
    const int64_t fx = int64_t{finish.x} + ax;
    const int64_t fy = int64_t{finish.y} + ay;
    moveTo(c, M(sx, sy));
    auto square = [&](int64_t x, int64_t y) {
        const TCanvasPoint a = M(x - 1, y - 1);
        const TCanvasPoint b = M(x + 2, y + 2);
        c.Rectangle(a.x, a.y, b.x, b.y);
    };
    square(sx, sy);
    lineTo(c, M(fx, fy));
    square(fx, fy);
    c.SetBrushColor(brushColour);
    c.SetBrushStyle(brushStyle);
}

void drawComponentOf(const Tschema& schema, TCanvas& canvas, int32_t ax, int32_t ay,
                     const TcomponentRec& comp, int32_t m, int32_t d, const TDrawStyle& style)
{
    EnsureCompSymbols();
    const int32_t index = SymbolIndexOfKind(comp.ctype);
    if (index < 0)
        return;
    int32_t orientation = comp.crot;
    if (comp.ctype == ctPort1)
        orientation = schema.drawdat.P1.crot;
    else if (comp.ctype == ctPort2)
        orientation = schema.drawdat.P2.crot;
    const auto labels = ComponentLabels(schema, comp);
    DrawComp(CompSymbols[index], canvas, orientation, ax + comp.position.x, ay + comp.position.y,
             comp.selected, labels[0], labels[1], labels[2], m, d, style);
}

TcomponentRec portRecord(const TportRec& port, int32_t kind)
{
    TcomponentRec rec;
    rec.ctype = kind;
    rec.crot = 1;
    rec.position = port.pos;
    rec.selected = port.selected;
    rec.value[1].nom = port.Zo;
    return rec;
}

// The item's own size, scaled to the canvas and the zoom.
int32_t textFontSize(const TtextRec& item, const TCanvas& canvas, int32_t m, int32_t d)
{
    const double number = StrToNumber(item.size.view());
    const double rounded = std::isfinite(number) ? std::nearbyint(number) : 0.0;
    const int64_t den = int64_t{canvas.PixelsPerInch()} * d;
    const int64_t size = den == 0 ? 0 : static_cast<int64_t>(rounded) * m * 96 / den;
    return static_cast<int32_t>(size);
}

} // namespace

int32_t LabelFontSize(int32_t m, int32_t d, int32_t pixelsPerInch)
{
    const int64_t den = int64_t{pixelsPerInch} * d;
    return den == 0 ? 0 : static_cast<int32_t>(int64_t{m} * 768 / den);
}

void DrawComp(const Tcomp& symbol, TCanvas& canvas, int32_t o, int32_t x, int32_t y, bool selected,
              const std::string& label1, const std::string& label2, const std::string& label3, int32_t m,
              int32_t d, const TDrawStyle& style)
{
    const Mapper M{m, d};
    const TenvironmentProps& env = Environment;

    canvas.SetPenStyle(TPenStyle::Solid);
    canvas.SetFontName(style.fontFace);
    canvas.SetFontSize(LabelFontSize(m, d, canvas.PixelsPerInch()));
    canvas.SetPenWidth(m / d);

    const int32_t compColour = selected ? env.selectedcompcolor : env.compcolor;
    canvas.SetPenColor(compColour);
    canvas.SetFontColor(compColour);
    if (symbol.ctype == ctPort1 || symbol.ctype == ctPort2)
        canvas.SetPenColor(selected ? env.selectedportcolor : env.portcolor);
    else if (symbol.ctype == ctGround)
        canvas.SetPenColor(selected ? env.selectedgndcolor : env.gndcolor);

    const bool showLabels = !(style.dragStarted && selected) && canvas.FontSize() > 0;
    auto labelsAt = [&](TCanvasPoint p1, TCanvasPoint p2, TCanvasPoint p3) {
        if (!showLabels)
            return;
        canvas.SetFontColor(selected ? env.selectedcomptextcolor : env.comptextcolor);
        text(canvas, p1, label1);
        text(canvas, p2, label2);
        text(canvas, p3, label3);
    };
    auto label1At = [&](TCanvasPoint p) {
        if (!showLabels)
            return;
        canvas.SetFontColor(selected ? env.selectedcomptextcolor : env.comptextcolor);
        text(canvas, p, label1);
    };
    auto blockText = [&](int64_t px, int64_t py, const char* s) {
        if (showLabels && !selected) {
            canvas.SetFontColor(env.comptextcolor);
            text(canvas, M(px, py), s);
        }
    };
    // Draws the primitives with each template point moved by f.
    auto primitives = [&](auto f, bool ellipses) {
        for (int32_t i = 1; i <= symbol.prims[0].kind; ++i) {
            const TcompPrimitive& p = symbol.prims[i];
            const TCanvasPoint a = f(p.x1, p.y1);
            const TCanvasPoint b = f(p.x2, p.y2);
            if (p.kind == 1) {
                moveTo(canvas, a);
                lineTo(canvas, b);
            } else if (p.kind == 2 && ellipses) {
                canvas.SetBrushStyle(TBrushStyle::Clear);
                canvas.Ellipse(a.x, a.y, b.x, b.y);
            }
        }
    };
    auto asGiven = [&](int64_t px, int64_t py) { return M(x + px, y + py); };
    const int64_t ox = symbol.labelorigin.x;
    const int64_t oy = symbol.labelorigin.y;

    switch (symbol.labellayout) {
    case 0:
        primitives(asGiven, false);
        label1At(M(x + ox, y + oy));
        break;
    case 1:
        if (o == 1)
            labelsAt(M(x + ox, y + oy - 15), M(x + ox, y + oy - 3), M(x + ox, y + oy + 9));
        else
            labelsAt(M(x + oy - 15, y + ox - 3), M(x + oy - 15, y + ox + 9), M(x + oy - 15, y + ox + 21));
        if (symbol.ctype == ctOnePortBlock)
            blockText(int64_t{x} - 8, int64_t{y} - 7, "S1P");
        if (o == 1)
            primitives(asGiven, true);
        else
            primitives([&](int64_t px, int64_t py) { return M(x + py, y - px); }, true);
        break;
    case 2:
        labelsAt(M(x + ox, y + oy), M(x + ox, y + oy + 15), M(x + ox, y + oy + 30));
        if (symbol.ctype == ctTwoPortBlock) {
            blockText(int64_t{x} - 30, int64_t{y} - 25, o == 1 ? "1" : "2");
            blockText(int64_t{x} + 25, int64_t{y} - 25, o == 1 ? "2" : "1");
            blockText(int64_t{x} + 5, int64_t{y} + 22, "0");
            blockText(int64_t{x} - 10, int64_t{y} - 3, "S2P");
        }
        if (o == 1)
            primitives(asGiven, true);
        else
            primitives([&](int64_t px, int64_t py) { return M(x - px, y + py); }, true);
        break;
    case 3:
        if (o == 1)
            primitives(asGiven, false);
        else
            primitives([&](int64_t px, int64_t py) { return M(x + px, y - py - 10); }, false);
        break;
    case 4:
    case 5: {
        primitives(asGiven, false);
        // Port 1's lead points right in orientation 1, port 2's in orientation 2.
        const bool right = symbol.labellayout == 4 ? o == 1 : o == 2;
        moveTo(canvas, right ? M(int64_t{x} + 20, y) : M(int64_t{x} - 20, y));
        lineTo(canvas, right ? M(int64_t{x} + 10, y) : M(int64_t{x} - 10, y));
        label1At(M(x + ox, y + oy));
        break;
    }
    default:
        break;
    }
}

void DrawComponent(TCanvas& canvas, int32_t ax, int32_t ay, const TcomponentRec& comp, int32_t m, int32_t d,
                   const TDrawStyle& style)
{
    drawComponentOf(TheSchema, canvas, ax, ay, comp, m, d, style);
}

void DrawCompGhost(TCanvas& canvas, int32_t kind, int32_t orientation, int32_t x, int32_t y, int32_t m,
                   int32_t d, const TDrawStyle& style)
{
    EnsureCompSymbols();
    const int32_t index = SymbolIndexOfKind(kind);
    if (index < 0)
        return;
    DrawComp(CompSymbols[index], canvas, orientation, x, y, true, "", "", "", m, d, style);
}

void DrawTextItem(const Tschema& schema, TCanvas& canvas, int32_t i, int32_t ax, int32_t ay, int32_t m,
                  int32_t d, const TDrawStyle& style)
{
    const TtextRec& item = schema.drawdat.texts[i];
    const int32_t savedSize = canvas.FontSize();
    canvas.SetFontName(style.fontFace);
    canvas.SetFontColor(item.selected ? kGray : kBlack);
    canvas.SetBrushStyle(TBrushStyle::Clear);
    canvas.SetFontSize(textFontSize(item, canvas, m, d));
    const TCanvasPoint p = Mapper{m, d}(int64_t{item.pos.x} + ax, int64_t{item.pos.y} + ay);
    if (canvas.FontSize() > 0)
        text(canvas, p, Cp1252ToUtf8(item.text.view()));
    canvas.SetPixel(p.x, p.y, kGray);
    canvas.SetFontSize(savedSize);
    canvas.SetFontColor(kBlack);
}

TTextExtent TextItemExtent(const TtextRec& item, TCanvas& canvas, int32_t m, int32_t d,
                           const TDrawStyle& style)
{
    const int32_t savedSize = canvas.FontSize();
    canvas.SetFontName(style.fontFace);
    canvas.SetFontSize(textFontSize(item, canvas, m, d));
    const std::string text = Cp1252ToUtf8(item.text.view());
    const TTextExtent extent{canvas.TextWidth(text), canvas.TextHeight(text)};
    canvas.SetFontSize(savedSize);
    return extent;
}

void DrawShape(const Tschema& schema, TCanvas& canvas, int32_t i, int32_t ax, int32_t ay, int32_t m,
               int32_t d)
{
    const TshapeRec& shape = schema.drawdat.shapes[i];
    const Mapper M{m, d};
    canvas.SetPenColor(shape.selected ? kGray : kBlack);
    moveTo(canvas, M(int64_t{shape.start.x} + ax, int64_t{shape.start.y} + ay));
    lineTo(canvas, M(int64_t{shape.finish.x} + ax, int64_t{shape.finish.y} + ay));
}

void DrawSchema(const Tschema& schema, TCanvas& canvas, int32_t ax, int32_t ay, int32_t m, int32_t d,
                const TDrawStyle& style)
{
    const TDrawData& dd = schema.drawdat;
    const Mapper M{m, d};
    canvas.SetPenMode(TPenMode::Copy);
    canvas.SetPenStyle(TPenStyle::Solid);
    for (int32_t i = 1; i <= dd.numcomps; ++i)
        drawComponentOf(schema, canvas, ax, ay, dd.comps[i], m, d, style);
    for (int32_t i = 1; i <= dd.numshorts; ++i) {
        const TshortRec& w = dd.shorts[i];
        canvas.SetPenColor(w.startselected || w.finishselected ? Environment.selectedwirecolor
                                                               : Environment.wirecolor);
        drawWire(canvas, M, w.start, w.finish, ax, ay);
    }
    // A port that is not placed stays off the picture (its parking place
    // would land on printed pages).
    if (PortPlaced(dd.P1))
        drawComponentOf(schema, canvas, ax, ay, portRecord(dd.P1, ctPort1), m, d, style);
    if (PortPlaced(dd.P2))
        drawComponentOf(schema, canvas, ax, ay, portRecord(dd.P2, ctPort2), m, d, style);
    for (int32_t i = 1; i <= dd.numtexts; ++i)
        DrawTextItem(schema, canvas, i, ax, ay, m, d, style);
    for (int32_t i = 1; i <= dd.numshapes; ++i)
        DrawShape(schema, canvas, i, ax, ay, m, d);
    canvas.SetPenColor(kRed);
    const int32_t marks = std::min<int32_t>(dd.marks[0].x, MaxMarks);
    for (int32_t i = 1; i <= marks; ++i) {
        const TPoint mk = dd.marks[i];
        canvas.SetBrushStyle(TBrushStyle::Clear);
        const TCanvasPoint a = M(int64_t{mk.x} - 5 + ax, int64_t{mk.y} - 5 + ay);
        const TCanvasPoint b = M(int64_t{mk.x} + 5 + ax, int64_t{mk.y} + 5 + ay);
        canvas.Ellipse(a.x, a.y, b.x, b.y);
    }
}

void DrawDesignElement(TCanvas& canvas, int32_t kind, int32_t orientation, int32_t x, int32_t y,
                       bool selected, double value, const TDrawStyle& style)
{
    if (kind >= ctTransformer && kind <= ctCCCS)
        return;
    EnsureCompSymbols();
    const int32_t index = SymbolIndexOfKind(kind);
    if (index < 0)
        return;
    std::string label;
    switch (kind) {
    case ctResistor:
    case ctPort1:
    case ctPort2:
        label = FormatEng(3, value) + "R";
        break;
    case ctCapacitor:
        label = FormatEng(3, value) + "F";
        break;
    case ctInductor:
        label = FormatEng(3, value) + "H";
        break;
    default:
        break;
    }
    DrawComp(CompSymbols[index], canvas, orientation, x, y, selected, label, "", "", 1, 1, style);
}

void DrawDesignCircuit(const TdesignCircuit& circuit, TCanvas& canvas, int32_t ax, int32_t ay,
                       const TDrawStyle& style)
{
    canvas.SetPenMode(TPenMode::Copy);
    canvas.SetPenStyle(TPenStyle::Solid);
    for (int32_t i = 1; i <= circuit.numcomps; ++i) {
        const TcomponentRec& c = circuit.comps[i];
        DrawDesignElement(canvas, c.ctype, c.crot, c.position.x + ax, c.position.y + ay, c.selected,
                          c.value[1].nom, style);
    }
    const Mapper M{1, 1};
    for (int32_t i = 1; i <= circuit.numshorts; ++i) {
        canvas.SetPenColor(Environment.wirecolor);
        drawWire(canvas, M, circuit.shorts[i].start, circuit.shorts[i].finish, ax, ay);
    }
    // A designer may place a port on the left edge (the filter's at x 0); only a
    // parked port stays undrawn.
    const auto parked = [](const TportRec& p) { return p.pos == TPoint{-100, -100}; };
    if (!parked(circuit.P1))
        DrawDesignElement(canvas, ctPort1, 1, circuit.P1.pos.x + ax, circuit.P1.pos.y + ay,
                          circuit.P1.selected, circuit.P1.Zo, style);
    if (!parked(circuit.P2))
        DrawDesignElement(canvas, ctPort2, 1, circuit.P2.pos.x + ax, circuit.P2.pos.y + ay,
                          circuit.P2.selected, circuit.P2.Zo, style);
}
