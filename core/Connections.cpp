/*
 * Makes sure that wires and component pins meet at wire ends. A wire that passes through a pin or
 * another wire's end is cut in two there, and two pins that touch without a wire end get a wire of
 * zero length between them. Pin coordinates are derived by ComputeComponentPins and stored in the
 * component, so they are stale after a move until it runs again. The splitting functions pass over
 * wires with a selected end. When the wire table is full, functions that add wires show the
 * message and return false, leaving earlier cuts in place.
 */
#include "core/Connections.h"

#include "core/Symbols.h"
#include "core/WireSpans.h"
#include "platform/MessageBox.h"

#include <algorithm>
#include <vector>

namespace {

bool hasSelectedEnd(const TshortRec& s)
{
    return s.startselected || s.finishselected;
}

// p lies strictly inside the straight (vertical or horizontal) wire s.
bool insideVertical(const TshortRec& s, TPoint p)
{
    return s.start.x == s.finish.x && p.x == s.start.x && StrictlyBetween(p.y, s.start.y, s.finish.y);
}

// Being strictly inside means a wire is never cut at its own ends. A slanted wire satisfies
// neither test and is not cut.
bool insideHorizontal(const TshortRec& s, TPoint p)
{
    return s.start.y == s.finish.y && p.y == s.start.y && StrictlyBetween(p.x, s.start.x, s.finish.x);
}

// Appends the wire unless it exists; false (with the message) when full.
bool appendWire(Tschema& schema, TPoint a, TPoint b)
{
    // Only a full table is a failure; a wire that already exists counts as success, and the caller
    // goes on to shorten the old one.
    if (AddShortUnique(schema, a.x, a.y, b.x, b.y) == TAddResult::Full) {
        ShowMessageBox(kTooManyShortsText, MsgSymbol::Error, MsgButtons::Ok);
        return false;
    }
    return true;
}

} // namespace

void ComputeComponentPins(TcomponentRec& comp)
{
    EnsureCompSymbols();
    const int32_t kind = comp.ctype;
    if (kind < ctResistor || kind > ctCCCS) {
        // An unknown kind gets no pins, so loops that run up to nodes[0].x simply pass it over.
        comp.nodes[0].x = 0;
        return;
    }
    const Tcomp& symbol = CompSymbols[SymbolIndexOfKind(kind)];
    const int32_t count = symbol.nodes[0].x;
    comp.nodes[0].x = count;
    for (int32_t k = 1; k <= count; ++k) {
        TPoint p = symbol.nodes[k];
        // Only the value 2 changes the pins; any other leaves them as the symbol has them. Each
        // group of kinds has its own change, made before the position is added.
        if (comp.crot == 2) {
            switch (kind) {
            case ctResistor:
            case ctCapacitor:
            case ctInductor:
            case ctTxLine:
            case ctOnePortBlock:
            case ctTransformer:
            case ctMutual:
                // A quarter turn: a pin at (30, 0) goes to (0, -30), which for a component at
                // (100, 100) is the point (100, 70).
                p = {p.y, -p.x};
                break;
            case ctGround:
                // The ground pin is moved by 10 instead of turned.
                p.y += 10;
                break;
            case ctOpamp:
            case ctTwoPortBlock:
            case ctBipolar:
                // Mirrors the first three pins left to right; any later pin keeps its place in the
                // symbol.
                if (k <= 3)
                    p.x = -p.x;
                break;
            default: // controlled sources
                if (k <= 4)
                    p.x = -p.x;
                break;
            }
        }
        comp.nodes[k] = {p.x + comp.position.x, p.y + comp.position.y};
    }
}

void AttachWireEndsToSelection(Tschema& schema)
{
    TDrawData& d = schema.drawdat;
    for (int32_t i = 1; i <= d.numcomps; ++i) {
        TcomponentRec& comp = d.comps[i];
        if (!comp.selected)
            continue;
        ComputeComponentPins(comp);
        for (int32_t k = 1; k <= comp.nodes[0].x; ++k) {
            const TPoint p = comp.nodes[k];
            // A wire between two selected pins gets both ends marked, one for each pin. One of
            // zero length gets just its start marked, which is enough for hasSelectedEnd.
            for (int32_t s = 1; s <= d.numshorts; ++s) {
                if (d.shorts[s].start == p)
                    d.shorts[s].startselected = true;
                else if (d.shorts[s].finish == p)
                    d.shorts[s].finishselected = true;
            }
        }
    }
}

// Makes at most one cut per call, in the first unselected wire that contains an end of w; the
// start of w is tried before its finish. True also means that there was nothing to cut.
bool SplitWiresAtWireEnds(Tschema& schema, int32_t w)
{
    TDrawData& d = schema.drawdat;
    const TPoint a = d.shorts[w].start;
    const TPoint b = d.shorts[w].finish;
    for (int32_t s = 1; s <= d.numshorts; ++s) {
        const TshortRec wire = d.shorts[s];
        if (hasSelectedEnd(wire))
            continue;
        TPoint q;
        if (insideVertical(wire, a) || insideHorizontal(wire, a))
            q = a;
        else if (insideVertical(wire, b) || insideHorizontal(wire, b))
            q = b;
        else
            continue;
        // The new piece is added before the old wire is shortened, so a full table leaves the wire
        // whole. Cutting (0,0)-(100,0) at (40,0) adds (40,0)-(0,0) and leaves (40,0)-(100,0).
        if (!appendWire(schema, q, wire.start))
            return false;
        d.shorts[s].start = q;
        return true;
    }
    return true;
}

// Cuts only the first unselected wire through p. The old wire keeps its start and the new piece
// takes its finish.
bool SplitWireAtPoint(Tschema& schema, TPoint p)
{
    TDrawData& d = schema.drawdat;
    for (int32_t s = 1; s <= d.numshorts; ++s) {
        const TshortRec wire = d.shorts[s];
        if (hasSelectedEnd(wire))
            continue;
        if (insideVertical(wire, p) || insideHorizontal(wire, p)) {
            if (!appendWire(schema, wire.finish, p))
                return false;
            d.shorts[s].finish = p;
            return true;
        }
    }
    return true;
}

// Uses the pins as stored in nodes, without deriving them again, so they must be up to date before
// the call.
bool SplitWiresAtAllPins(Tschema& schema)
{
    TDrawData& d = schema.drawdat;
    // A split only shortens a wire and adds a piece of it: a pin that no wire
    // passes through now never needs the search through all wires.
    const TWireSpans spans(d, d.numshorts);
    for (int32_t i = 1; i <= d.numcomps; ++i) {
        for (int32_t k = 1; k <= d.comps[i].nodes[0].x; ++k) {
            const TPoint p = d.comps[i].nodes[k];
            if (!spans.Covers(p))
                continue;
            if (!SplitWireAtPoint(schema, p))
                return false;
        }
    }
    return true;
}

bool SplitWiresAtComponentPins(Tschema& schema, int32_t i)
{
    TDrawData& d = schema.drawdat;
    ComputeComponentPins(d.comps[i]);
    for (int32_t k = 1; k <= d.comps[i].nodes[0].x; ++k)
        if (!SplitWireAtPoint(schema, d.comps[i].nodes[k]))
            return false;
    return true;
}

bool ShortTouchingPins(Tschema& schema, int32_t a)
{
    TDrawData& d = schema.drawdat;
    ComputeComponentPins(d.comps[a]);
    for (int32_t b = 1; b <= d.numcomps; ++b) {
        if (b == a)
            continue;
        // Derived again for each other component, so the comparison does not rest on stale pins;
        // the results stay in the document.
        ComputeComponentPins(d.comps[b]);
        for (int32_t kb = 1; kb <= d.comps[b].nodes[0].x; ++kb) {
            for (int32_t ka = 1; ka <= d.comps[a].nodes[0].x; ++ka) {
                const TPoint p = d.comps[b].nodes[kb];
                if (!(d.comps[a].nodes[ka] == p))
                    continue;
                // Any wire end at the point already joins the pins. This also finds a wire added a
                // moment ago, so several pins at one point get a single joining wire.
                bool wireEnds = false;
                for (int32_t s = 1; s <= d.numshorts && !wireEnds; ++s)
                    wireEnds = d.shorts[s].start == p || d.shorts[s].finish == p;
                if (!wireEnds && !appendWire(schema, p, p))
                    return false;
            }
        }
    }
    return true;
}

// Compares end points only, in either direction, and keeps the earlier wire with its own selection
// marks; those of the removed one are lost.
void RemoveDuplicateWires(Tschema& schema)
{
    TDrawData& d = schema.drawdat;
    int32_t i = 2;
    while (i <= d.numshorts) {
        const TshortRec& w = d.shorts[i];
        bool duplicate = false;
        for (int32_t j = 1; j < i && !duplicate; ++j) {
            const TshortRec& e = d.shorts[j];
            duplicate =
                (e.start == w.start && e.finish == w.finish) || (e.start == w.finish && e.finish == w.start);
        }
        if (!duplicate) {
            ++i;
            continue;
        }
        // Closing the gap keeps the order of the rest. The index i stays put, because the next
        // wire has moved into its place and still has to be checked.
        for (int32_t k = i; k < d.numshorts; ++k)
            d.shorts[k] = d.shorts[k + 1];
        --d.numshorts;
    }
}
