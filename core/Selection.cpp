/*
 * Finds which items of the sheet a click or a dragged rectangle touches and records the result as
 * selected flags inside the document itself. SelectInRect orders the two corners, then walks the
 * item lists from 1 up to their counts. Equal corners switch components, wires and texts to point
 * tests. It leaves flags that are already set, so a caller wanting a fresh selection runs
 * DeselectAll first.
 */
#include "core/Selection.h"

#include "core/Connections.h"

#include <algorithm>

namespace {

struct TRect
{
    int32_t x1, y1, x2, y2;
    bool contains(TPoint p) const { return p.x >= x1 && p.x <= x2 && p.y >= y1 && p.y <= y2; }
    bool point() const { return x1 == x2 && y1 == y2; }
};

// The corners may come in any order, while contains() needs x1 <= x2 and y1 <= y2: (30,5) and
// (10,20) give {10,5,30,20}.
TRect spanned(TPoint a, TPoint b)
{
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

// A point query on the middle of a straight wire: the point on its line,
// strictly between its ends.
bool hitsMiddle(const TshortRec& w, TPoint p)
{
    if (w.start.x == w.finish.x && w.start.x == p.x)
        return StrictlyBetween(p.y, w.start.y, w.finish.y);
    if (w.start.y == w.finish.y && w.start.y == p.y)
        return StrictlyBetween(p.x, w.start.x, w.finish.x);
    // A slanted wire always ends here, so a click can pick it only at an end.
    return false;
}

bool portHit(TportRec& port, const TRect& r)
{
    // The margin applies to drags too, so a port up to 10 outside the rectangle is still taken,
    // unlike a component.
    const TRect grown{r.x1 - 10, r.y1 - 10, r.x2 + 10, r.y2 + 10};
    if (!grown.contains(port.pos))
        return false;
    port.selected = true;
    return true;
}

} // namespace

void DeselectAll(Tschema& schema)
{
    TDrawData& d = schema.drawdat;
    for (int32_t i = 1; i <= d.numcomps; ++i)
        d.comps[i].selected = false;
    for (int32_t i = 1; i <= d.numshorts; ++i) {
        d.shorts[i].startselected = false;
        d.shorts[i].finishselected = false;
    }
    for (int32_t i = 1; i <= d.numtexts; ++i)
        d.texts[i].selected = false;
    for (int32_t i = 1; i <= d.numshapes; ++i)
        d.shapes[i].selected = false;
    d.P1.selected = false;
    d.P2.selected = false;
}

bool TextBoxContains(const TtextRec& item, TPoint p, const TTextMeasurer& measure)
{
    const TTextExtent e = measure(item);
    return TRect{item.pos.x, item.pos.y, item.pos.x + e.width, item.pos.y + e.height}.contains(p);
}

bool SelectInRect(Tschema& schema, TPoint a, TPoint b, const TTextMeasurer& measure)
{
    TDrawData& d = schema.drawdat;
    const TRect r = spanned(a, b);
    const TPoint p{r.x1, r.y1};
    bool hit = false;

    for (int32_t i = 1; i <= d.numcomps; ++i) {
        TcomponentRec& c = d.comps[i];
        if (r.point() ? Near(c.position, p) : r.contains(c.position)) {
            c.selected = true;
            hit = true;
        }
    }
    for (int32_t i = 1; i <= d.numshorts; ++i) {
        TshortRec& w = d.shorts[i];
        if (r.contains(w.start)) {
            w.startselected = true;
            hit = true;
        }
        if (r.contains(w.finish)) {
            w.finishselected = true;
            hit = true;
        }
        // Ends win over the middle: a click on one end must not select the other as well.
        if (r.point() && !w.startselected && !w.finishselected && hitsMiddle(w, p)) {
            w.startselected = true;
            w.finishselected = true;
            hit = true;
        }
    }
    // portHit stands left of || so that it still runs, and flags the port, when hit is already
    // true.
    hit = portHit(d.P1, r) || hit;
    hit = portHit(d.P2, r) || hit;
    for (int32_t i = 1; i <= d.numtexts; ++i) {
        TtextRec& t = d.texts[i];
        if (r.point() ? TextBoxContains(t, p, measure) : r.contains(t.pos)) {
            t.selected = true;
            hit = true;
        }
    }
    for (int32_t i = 1; i <= d.numshapes; ++i) {
        TshapeRec& s = d.shapes[i];
        if (r.contains(s.start) || r.contains(s.finish)) {
            s.selected = true;
            hit = true;
        }
    }
    return hit;
}
