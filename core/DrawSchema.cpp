/*
 * Turns circuit records into canvas calls. DrawComp is the centre: it sets pen and font, places
 * the labels and maps the primitives of a symbol template according to layout and orientation. The
 * document's drawing, the ghost and the single design element look up a template and end there. A
 * whole designer circuit is drawn in passes instead: symbols and wires leave their boxes in a
 * list, and the labels are then fitted around those boxes. The routines share the global
 * Environment colours and CompSymbols, which EnsureCompSymbols must have built before a template
 * is used.
 */
#include "core/DrawSchema.h"

#include "core/DrawLabels.h"
#include "core/Environment.h"
#include "core/Numbers.h"
#include "core/Useful.h"
#include "platform/TextFile.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr int32_t kGray = 0x808080;
constexpr int32_t kBlack = 0x000000;
constexpr int32_t kRed = 0x0000FF;

int32_t mapc(int64_t c, int32_t m, int32_t d)
{
    // The product is formed in 64 bits, so a large coordinate times the zoom does not overflow
    // before the division. Division cuts toward zero: at 1:2 both 5 and -5 lose their half and
    // give 2 and -2. d must not be 0.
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
    // The line later starts from this pen position, so it relies on Rectangle leaving the position
    // alone.
    moveTo(c, M(sx, sy));
    auto square = [&](int64_t x, int64_t y) {
        // The corners are offset before scaling, so the squares shrink and grow with the zoom. For
        // a wire end at (10, 20) they are (9, 19) and (12, 22) at 1:1, and (4, 9) and (6, 11) at
        // 1:2.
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
    // A port's orientation comes from the schema's own port record, so the crot of 1 that
    // portRecord fills in has no effect on the picture.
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
    // A size that is not finite becomes 0, since converting it to an integer would be undefined;
    // DrawTextItem then leaves the text out.
    const double rounded = std::isfinite(number) ? std::nearbyint(number) : 0.0;
    const int64_t den = int64_t{canvas.PixelsPerInch()} * d;
    // A size of 10 at zoom 1:1 gives 10 at 96 pixels per inch and 5 at 192. At zoom 2:1 and 192 it
    // is 10 again.
    const int64_t size = den == 0 ? 0 : static_cast<int64_t>(rounded) * m * 96 / den;
    return static_cast<int32_t>(size);
}

} // namespace

// At 96 pixels per inch zoom 1:1 gives 768 / 96 = 8 and zoom 1:2 gives 4. From 1:9 on the division
// yields 0, which DrawComp takes as the sign to leave out the labels.
int32_t LabelFontSize(int32_t m, int32_t d, int32_t pixelsPerInch)
{
    const int64_t den = int64_t{pixelsPerInch} * d;
    return den == 0 ? 0 : static_cast<int32_t>(int64_t{m} * 768 / den);
}

// x and y are schematic coordinates with any offset already added. One template serves both
// orientations: any value of o other than 1 counts as the turned or mirrored form, and the points
// are rearranged as they are mapped. Pen, font and brush settings are left changed on return.
void DrawComp(const Tcomp& symbol, TCanvas& canvas, int32_t o, int32_t x, int32_t y, bool selected,
              const std::string& label1, const std::string& label2, const std::string& label3, int32_t m,
              int32_t d, const TDrawStyle& style)
{
    const Mapper M{m, d};
    const TenvironmentProps& env = Environment;

    canvas.SetPenStyle(TPenStyle::Solid);
    canvas.SetFontName(style.fontFace);
    canvas.SetFontSize(LabelFontSize(m, d, canvas.PixelsPerInch()));
    // Integer division keeps the width whole: 3:2 gives 1, and any zoom below 1:1 gives 0.
    canvas.SetPenWidth(m / d);

    const int32_t compColour = selected ? env.selectedcompcolor : env.compcolor;
    canvas.SetPenColor(compColour);
    canvas.SetFontColor(compColour);
    // Ports and grounds replace only the pen colour; their labels use the same text colours as
    // other components.
    if (symbol.ctype == ctPort1 || symbol.ctype == ctPort2)
        canvas.SetPenColor(selected ? env.selectedportcolor : env.portcolor);
    else if (symbol.ctype == ctGround)
        canvas.SetPenColor(selected ? env.selectedgndcolor : env.gndcolor);

    // The size is read back from the canvas, so this must follow SetFontSize. While a drag is
    // under way only the selected parts lose their labels.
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
    // Pin numbers and block names disappear as soon as the block is selected, with or without a
    // drag.
    auto blockText = [&](int64_t px, int64_t py, const char* s) {
        if (showLabels && !selected) {
            canvas.SetFontColor(env.comptextcolor);
            text(canvas, M(px, py), s);
        }
    };
    // Draws the primitives with each template point moved by f.
    auto primitives = [&](auto f, bool ellipses) {
        // Entry 0 holds no stroke: its kind field is the number of primitives, which start at
        // entry 1.
        for (int32_t i = 1; i <= symbol.prims[0].kind; ++i) {
            const TcompPrimitive& p = symbol.prims[i];
            const TCanvasPoint a = f(p.x1, p.y1);
            const TCanvasPoint b = f(p.x2, p.y2);
            // Kind 1 is a line from a to b and kind 2 an ellipse in the box they span. Layouts
            // that pass false for ellipses skip kind 2.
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
        // The three lines stand 12 units apart. In the turned form the label origin's x and y
        // change places along with the symbol, so the text keeps beside it.
        if (o == 1)
            labelsAt(M(x + ox, y + oy - 15), M(x + ox, y + oy - 3), M(x + ox, y + oy + 9));
        else
            labelsAt(M(x + oy - 15, y + ox - 3), M(x + oy - 15, y + ox + 9), M(x + oy - 15, y + ox + 21));
        if (symbol.ctype == ctOnePortBlock)
            blockText(int64_t{x} - 8, int64_t{y} - 7, "S1P");
        // The turned form is a quarter turn: template point (20, 0) lands at (x, y - 20) and (0,
        // 20) at (x + 20, y). drawnAt repeats this arithmetic and must change with it.
        if (o == 1)
            primitives(asGiven, true);
        else
            primitives([&](int64_t px, int64_t py) { return M(x + py, y - px); }, true);
        break;
    case 2:
        labelsAt(M(x + ox, y + oy), M(x + ox, y + oy + 15), M(x + ox, y + oy + 30));
        // The symbol is mirrored left to right in the other orientation, so the digits 1 and 2
        // swap sides to stay with their pins. The 0 and the name keep their places.
        if (symbol.ctype == ctTwoPortBlock) {
            blockText(int64_t{x} - 30, int64_t{y} - 25, o == 1 ? "1" : "2");
            blockText(int64_t{x} + 25, int64_t{y} - 25, o == 1 ? "2" : "1");
            blockText(int64_t{x} + 5, int64_t{y} + 22, "0");
            blockText(int64_t{x} - 10, int64_t{y} - 3, "S2P");
        }
        // Mirroring changes only the sign of px: (20, 5) lands at (x - 20, y + 5).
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
        // The primitives ignore the orientation here, so the lead alone shows which way the port
        // faces. It runs from 20 units out to 10 units from the centre.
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
    // A port record takes its orientation from the ports of TheSchema, so comp.crot counts only
    // for the other kinds.
    drawComponentOf(TheSchema, canvas, ax, ay, comp, m, d, style);
}

void DrawCompGhost(TCanvas& canvas, int32_t kind, int32_t orientation, int32_t x, int32_t y, int32_t m,
                   int32_t d, const TDrawStyle& style)
{
    EnsureCompSymbols();
    const int32_t index = SymbolIndexOfKind(kind);
    if (index < 0)
        return;
    // Passing true for selected gives the ghost the selection colours and also keeps the block
    // names and pin numbers off it.
    DrawComp(CompSymbols[index], canvas, orientation, x, y, true, "", "", "", m, d, style);
}

void DrawTextItem(const Tschema& schema, TCanvas& canvas, int32_t i, int32_t ax, int32_t ay, int32_t m,
                  int32_t d, const TDrawStyle& style)
{
    const TtextRec& item = schema.drawdat.texts[i];
    // The font size is put back at the end, but the face, the clear brush and the black font
    // colour stay on the canvas.
    const int32_t savedSize = canvas.FontSize();
    canvas.SetFontName(style.fontFace);
    canvas.SetFontColor(item.selected ? kGray : kBlack);
    canvas.SetBrushStyle(TBrushStyle::Clear);
    canvas.SetFontSize(textFontSize(item, canvas, m, d));
    const TCanvasPoint p = Mapper{m, d}(int64_t{item.pos.x} + ax, int64_t{item.pos.y} + ay);
    if (canvas.FontSize() > 0)
        text(canvas, p, Cp1252ToUtf8(item.text.view()));
    // The pixel marks the item's position even when its text is empty or too small to draw.
    canvas.SetPixel(p.x, p.y, kGray);
    canvas.SetFontSize(savedSize);
    canvas.SetFontColor(kBlack);
}

TTextExtent TextItemExtent(const TtextRec& item, TCanvas& canvas, int32_t m, int32_t d,
                           const TDrawStyle& style)
{
    const int32_t savedSize = canvas.FontSize();
    // Face and size must be set just as in DrawTextItem, or the measured box would not fit the
    // drawn text. Only the size is restored.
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
    // Only the colour is set here; the line takes its width and style from whatever the canvas
    // last held.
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
    // What is drawn later covers what came before, so wires lie over components, and ports, texts,
    // lines and marks follow in that order.
    for (int32_t i = 1; i <= dd.numcomps; ++i)
        drawComponentOf(schema, canvas, ax, ay, dd.comps[i], m, d, style);
    for (int32_t i = 1; i <= dd.numshorts; ++i) {
        const TshortRec& w = dd.shorts[i];
        // One selected end is enough to show the whole wire as selected.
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
    // Entry 0 holds the number of marks in its x field. The limit keeps a larger count from
    // reading beyond entry MaxMarks.
    const int32_t marks = std::min<int32_t>(dd.marks[0].x, MaxMarks);
    for (int32_t i = 1; i <= marks; ++i) {
        const TPoint mk = dd.marks[i];
        // The clear brush leaves the drawing visible inside the circle, whose box reaches 5 units
        // each way: a mark at (50, 50) spans 45 to 55 before scaling.
        canvas.SetBrushStyle(TBrushStyle::Clear);
        const TCanvasPoint a = M(int64_t{mk.x} - 5 + ax, int64_t{mk.y} - 5 + ay);
        const TCanvasPoint b = M(int64_t{mk.x} + 5 + ax, int64_t{mk.y} + 5 + ay);
        canvas.Ellipse(a.x, a.y, b.x, b.y);
    }
}

void DrawDesignElement(TCanvas& canvas, int32_t kind, int32_t orientation, int32_t x, int32_t y,
                       bool selected, double value, const TDrawStyle& style)
{
    // The whole range of kinds from ctTransformer to ctCCCS is skipped, which relies on their
    // numeric order. A kind that passes but has no case below is drawn without a label.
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

namespace {

// A box on the canvas, right and bottom edges excluded.
struct TLabelBox
{
    int32_t left, top, right, bottom;
    bool Overlaps(const TLabelBox& o) const
    {
        // The comparisons are strict because right and bottom are excluded: a box ending at 10 and
        // one starting at 10 do not overlap.
        return left < o.right && o.left < right && top < o.bottom && o.top < bottom;
    }
};

TLabelBox boxAround(TCanvasPoint a, TCanvasPoint b)
{
    // The points may come in either order. The added 1 gives a straight line some area: (0, 5) to
    // (10, 5) becomes left 0, top 5, right 11, bottom 6.
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x) + 1, std::max(a.y, b.y) + 1};
}

TLabelBox unite(const TLabelBox& a, const TLabelBox& b)
{
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
            std::max(a.bottom, b.bottom)};
}

// One element of a designer's preview: its symbol, place and value label.
struct TDesignPart
{
    const Tcomp* symbol = nullptr;
    int32_t orientation = 1;
    int32_t x = 0;
    int32_t y = 0;
    bool selected = false;
    std::string label;
};

// Each template point where DrawComp puts it at 1:1.
TCanvasPoint drawnAt(const TDesignPart& p, int32_t px, int32_t py)
{
    // These cases must mirror the point mapping in DrawComp; if the two differ, labels are kept
    // clear of the wrong places. Layouts 0, 4 and 5 have no turned form.
    if (p.orientation != 1) {
        switch (p.symbol->labellayout) {
        case 1:
            return {p.x + py, p.y - px};
        case 2:
            return {p.x - px, p.y + py};
        case 3:
            return {p.x + px, p.y - py - 10};
        default:
            break;
        }
    }
    return {p.x + px, p.y + py};
}

// The box of each stroke of the symbol, its lead included.
std::vector<TLabelBox> strokeBoxes(const TDesignPart& p)
{
    std::vector<TLabelBox> boxes;
    for (int32_t i = 1; i <= p.symbol->prims[0].kind; ++i) {
        const TcompPrimitive& prim = p.symbol->prims[i];
        // A stroke counts with its full bounding box, so the blank corners around a slanted line
        // or an ellipse are closed to labels too.
        boxes.push_back(boxAround(drawnAt(p, prim.x1, prim.y1), drawnAt(p, prim.x2, prim.y2)));
    }
    const int32_t layout = p.symbol->labellayout;
    // The lead is not among the primitives, so it is added here with the same direction rule and
    // distances as in DrawComp.
    if (layout == 4 || layout == 5) {
        const bool right = layout == 4 ? p.orientation == 1 : p.orientation == 2;
        boxes.push_back(boxAround({p.x + (right ? 20 : -20), p.y}, {p.x + (right ? 10 : -10), p.y}));
    }
    return boxes;
}

TLabelBox unionOf(const std::vector<TLabelBox>& boxes, TCanvasPoint at)
{
    // Starting from the single pixel at the element's origin gives a valid box even for a symbol
    // without strokes, and the origin is always inside it.
    TLabelBox all{at.x, at.y, at.x + 1, at.y + 1};
    for (const TLabelBox& b : boxes)
        all = unite(all, b);
    return all;
}

// Where the label goes: the place the symbol's layout gives it unless that covers a
// stroke, a wire or a label placed before; then beside the body on the other side,
// then below or above it, the first that is free. Each place follows from the
// text's measured width and height. A label that finds no free place keeps its own.
TCanvasPoint labelPlace(const TDesignPart& p, const TLabelBox& body, int32_t w, int32_t h,
                        const std::vector<TLabelBox>& taken)
{
    const int32_t ox = p.symbol->labelorigin.x;
    const int32_t oy = p.symbol->labelorigin.y;
    std::vector<TCanvasPoint> places;
    // Only layout 1 has places to fall back on. The others list just one, which is used whether it
    // is free or not.
    if (p.symbol->labellayout == 1) {
        if (p.orientation == 1) {
            // The order is the preference: own place, left, below, above. With body.left 90 and a
            // text 30 wide, the left place starts at 90 - 2 - 30 = 58 and ends 2 pixels before the
            // body.
            places = {{p.x + ox, p.y + oy - 15},
                      {body.left - 2 - w, p.y + oy - 15},
                      {p.x - w / 2, body.bottom + 2},
                      {p.x - w / 2, body.top - 2 - h}};
        } else {
            // The own place may already lie below the body, so the second choice keeps that height
            // and moves down only as far as the body requires.
            places = {{p.x + oy - 15, p.y + ox - 3},
                      {p.x - w / 2, std::max(p.y + ox - 3, body.bottom + 2)},
                      {p.x - w / 2, body.top - 2 - h}};
        }
    } else {
        places = {{p.x + ox, p.y + oy}};
    }
    for (const TCanvasPoint& at : places) {
        // The text's outer pixels are blank: touching counts as free.
        const TLabelBox box{at.x + 1, at.y + 1, at.x + w - 1, at.y + h - 1};
        bool free = true;
        for (const TLabelBox& t : taken)
            free = free && !box.Overlaps(t);
        if (free)
            return at;
    }
    // Both branches above put at least one place in the list, which front() needs.
    return places.front();
}

} // namespace

// Works at a fixed 1:1 in three steps: collect the parts with their labels, draw symbols and wires
// while recording the space they take, then place the labels. No label can be placed earlier,
// because a wire or port drawn afterwards might cross it.
void DrawDesignCircuit(const TdesignCircuit& circuit, TCanvas& canvas, int32_t ax, int32_t ay,
                       const TDrawStyle& style)
{
    canvas.SetPenMode(TPenMode::Copy);
    canvas.SetPenStyle(TPenStyle::Solid);
    EnsureCompSymbols();
    std::vector<TDesignPart> parts;
    const auto add = [&parts](int32_t kind, int32_t orientation, int32_t x, int32_t y, bool selected,
                              double value) {
        if (kind >= ctTransformer && kind <= ctCCCS)
            return;
        const int32_t index = SymbolIndexOfKind(kind);
        if (index < 0)
            return;
        // The part keeps a pointer into the global CompSymbols, so the templates must be built
        // before this and stay in place until the labels are drawn.
        TDesignPart part{&CompSymbols[index], orientation, x, y, selected, {}};
        switch (kind) {
        case ctResistor:
        case ctPort1:
        case ctPort2:
            part.label = FormatEng(3, value) + "R";
            break;
        case ctCapacitor:
            part.label = FormatEng(3, value) + "F";
            break;
        case ctInductor:
            part.label = FormatEng(3, value) + "H";
            break;
        default:
            break;
        }
        parts.push_back(part);
    };
    for (int32_t i = 1; i <= circuit.numcomps; ++i) {
        const TcomponentRec& c = circuit.comps[i];
        add(c.ctype, c.crot, c.position.x + ax, c.position.y + ay, c.selected, c.value[1].nom);
    }
    // Marks where the components end and the ports begin in parts. The count in circuit would not
    // do, since add leaves out some kinds.
    const std::size_t comps = parts.size();
    // A designer may place a port on the left edge (the filter's at x 0); only a
    // parked port stays undrawn.
    const auto parked = [](const TportRec& p) { return p.pos == TPoint{-100, -100}; };
    if (!parked(circuit.P1))
        add(ctPort1, 1, circuit.P1.pos.x + ax, circuit.P1.pos.y + ay, circuit.P1.selected, circuit.P1.Zo);
    if (!parked(circuit.P2))
        add(ctPort2, 1, circuit.P2.pos.x + ax, circuit.P2.pos.y + ay, circuit.P2.selected, circuit.P2.Zo);

    // The symbols first, components, wires, then ports; the labels after all of
    // them, placed clear of every stroke.
    std::vector<TLabelBox> taken;
    std::vector<TLabelBox> bodies;
    const auto symbol = [&](const TDesignPart& p) {
        // Empty labels are passed because the value texts are written in the last step.
        DrawComp(*p.symbol, canvas, p.orientation, p.x, p.y, p.selected, "", "", "", 1, 1, style);
        const std::vector<TLabelBox> strokes = strokeBoxes(p);
        taken.insert(taken.end(), strokes.begin(), strokes.end());
    };
    bodies.reserve(parts.size());
    // bodies runs parallel to parts, one box for each in the same order, so the label step can use
    // one index for both.
    for (const TDesignPart& p : parts)
        bodies.push_back(unionOf(strokeBoxes(p), {p.x, p.y}));
    for (std::size_t i = 0; i < comps; ++i)
        symbol(parts[i]);
    const Mapper M{1, 1};
    for (int32_t i = 1; i <= circuit.numshorts; ++i) {
        const TshortRec& w = circuit.shorts[i];
        // The selection flags of a designer's wires are not looked at.
        canvas.SetPenColor(Environment.wirecolor);
        drawWire(canvas, M, w.start, w.finish, ax, ay);
        // The wire with its end squares.
        const TLabelBox line =
            boxAround({w.start.x + ax, w.start.y + ay}, {w.finish.x + ax, w.finish.y + ay});
        // The margin takes in the end squares: a wire from (10, 20) to (50, 20) has the line box
        // 10, 20, 51, 21 and takes up 9, 19, 53, 23. A slanted wire closes its whole rectangle.
        taken.push_back({line.left - 1, line.top - 1, line.right + 2, line.bottom + 2});
    }
    for (std::size_t i = comps; i < parts.size(); ++i)
        symbol(parts[i]);

    canvas.SetFontName(style.fontFace);
    canvas.SetFontSize(LabelFontSize(1, 1, canvas.PixelsPerInch()));
    // This comes before any measuring, so a font size of 0 leaves the symbols and wires without
    // value labels.
    if (canvas.FontSize() <= 0)
        return;
    // Without the clear brush the text could fill its background and wipe out strokes beneath it.
    canvas.SetBrushStyle(TBrushStyle::Clear);
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const TDesignPart& p = parts[i];
        if (p.label.empty())
            continue;
        const int32_t w = canvas.TextWidth(p.label);
        const int32_t h = canvas.TextHeight(p.label);
        const TCanvasPoint at = labelPlace(p, bodies[i], w, h, taken);
        // Each placed label joins the occupied boxes, so the parts listed first choose first and
        // later labels give way, ports last of all.
        taken.push_back({at.x, at.y, at.x + w, at.y + h});
        canvas.SetFontColor(p.selected ? Environment.selectedcomptextcolor : Environment.comptextcolor);
        canvas.TextOut(at.x, at.y, p.label);
    }
}
