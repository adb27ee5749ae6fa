// The sheet's press, move and release: what each tool does with the mouse.
#include "core/Connections.h"
#include "core/DrawSchema.h"
#include "core/Selection.h"
#include "core/Simdeclr.h"
#include "editor/Cctedit.h"
#include "editor/Cursors.h"
#include "editor/EditorState.h"
#include "editor/SheetBox.h"
#include "platform/QtCanvas.h"

#include <QMenu>
#include <QMouseEvent>

namespace {

constexpr int32_t kGray = 0x808080;

TPoint snapped(int X, int Y)
{
    return {SnapToGrid(X), SnapToGrid(Y)};
}

// Relies on the placeable kinds being numbered without a gap from ctResistor to ctCCCS, and on
// tools and component kinds sharing one numbering. Ports are tested for separately by the callers.
bool placing(int tool)
{
    return tool >= ctResistor && tool <= ctCCCS;
}

TMouseButton buttonOf(const QMouseEvent* e)
{
    switch (e->button()) {
    case Qt::RightButton:
        return TMouseButton::Right;
    case Qt::MiddleButton:
        return TMouseButton::Middle;
    // Left, and also any extra button such as a side button, counts as left.
    default:
        return TMouseButton::Left;
    }
}

// The sheet's pen inverts while a tool tracks the mouse: a figure drawn twice vanishes.
struct InvertingCanvas
{
    explicit InvertingCanvas(TSheetBox* sheet) : box(sheet), canvas(sheet->Image())
    {
        canvas.SetPenMode(TPenMode::NotXor);
    }
    // update() only queues the paint event, so the canvas member is already gone when the sheet
    // copies its image to the screen.
    ~InvertingCanvas() { box->update(); }
    TSheetBox* box;
    TQtCanvas canvas;
};

} // namespace

// Translates Qt's events into plain coordinates for the tools. toPoint() rounds, so 10.6 becomes
// 11; snapping to the grid is left to the handlers, because text and the right button need the raw
// point.
void TDrawingEdit::connectSheetMouse()
{
    // The sheet runs these behind the handler guard.
    PaintBox1->OnMouseDown = [this](QMouseEvent* e) {
        const QPoint p = e->position().toPoint();
        PaintBox1MouseDown(buttonOf(e), e->modifiers(), p.x(), p.y());
    };
    PaintBox1->OnMouseMove = [this](QMouseEvent* e) {
        const QPoint p = e->position().toPoint();
        PaintBox1MouseMove(e->modifiers(), p.x(), p.y());
    };
    PaintBox1->OnMouseUp = [this](QMouseEvent* e) {
        const QPoint p = e->position().toPoint();
        PaintBox1MouseUp(buttonOf(e), e->modifiers(), p.x(), p.y());
    };
    PaintBox1->OnDoubleClick = [this](QMouseEvent*) { PaintBox1DblClick(); };
}

// The returned function owns a copy of the style, so it can outlive this call, but it keeps the
// font of the moment it was made. It measures on a scratch image and leaves the sheet untouched.
TTextMeasurer TDrawingEdit::SheetTextMeasurer() const
{
    TDrawStyle style;
    style.fontFace = font().family().toStdString();
    return [style](const TtextRec& item) {
        QImage scratch(1, 1, QImage::Format_RGB32);
        TQtCanvas canvas(scratch);
        return TextItemExtent(item, canvas, 1, 1, style);
    };
}

// Works on AnchorPt and LastPt, so callers set both first. After a plain click they are the same
// point.
bool TDrawingEdit::SelectInRect()
{
    return ::SelectInRect(TheSchema, AnchorPt, LastPt, SheetTextMeasurer());
}

// Leaves Tracking and WireChainStart as they are; callers that need them reset do it themselves.
void TDrawingEdit::returnToSelect()
{
    ToolMode = tmSelect;
    PaintBox1->setCursor(Qt::ArrowCursor);
}

// Inverts the pixels under the outline, whatever the pen colour, so a second call with the same
// corners removes the band. The clear brush keeps the inside untouched.
void TDrawingEdit::drawRubberBand(TPoint a, TPoint b)
{
    InvertingCanvas ic(PaintBox1);
    TCanvas& c = ic.canvas;
    c.SetPenMode(TPenMode::Invert);
    c.SetPenStyle(TPenStyle::Dot);
    c.SetBrushStyle(TBrushStyle::Clear);
    c.Rectangle(a.x, a.y, b.x, b.y);
    c.SetPenStyle(TPenStyle::Solid);
}

// Also called by placeComponent and releaseWire as a pretended press, to start tracking again
// right after a release.
void TDrawingEdit::PaintBox1MouseDown(TMouseButton button, Qt::KeyboardModifiers, int X, int Y)
{
    TDrawData& d = TheSchema.drawdat;
    if (d.marks[0].x > 0) {
        d.marks[0].x = 0;
        PaintBox1Paint();
    }
    Modified = true;
    // Set by PaintBox1DblClick, because the sheet delivers a press straight after each double
    // click.
    if (IgnoreNextPress) {
        IgnoreNextPress = false;
        return;
    }
    const TPoint P = snapped(X, Y);
    if (button == TMouseButton::Right) {
        rightPress(X, Y, P);
        return;
    }
    // Both points are set before SelectInRect, which reads them, and before the first move, which
    // takes LastPt as the previous position.
    AnchorPt = P;
    LastPt = P;
    if (ToolMode == tmBlockSelect) {
        DeselectAll(TheSchema);
        PaintBox1Paint();
    } else if (ToolMode == tmSelect) {
        // A block chosen earlier keeps its selection for this one press, so that it can be
        // dragged. The flag is used up here, and the press after that selects afresh.
        if (BlockSelected) {
            BlockSelected = false;
        } else {
            DeselectAll(TheSchema);
            // Nothing lies under the pointer, so the press becomes the first corner of a rubber
            // band.
            if (!SelectInRect()) {
                ToolMode = tmBlockSelect;
                PaintBox1->setCursor(Qt::ArrowCursor);
            }
        }
    }
    Tracking = true;
    // The first ghost. The next move draws it again at LastPt to erase it, so it has to be on the
    // sheet before then.
    if (placing(ToolMode)) {
        InvertingCanvas ic(PaintBox1);
        DrawCompGhost(ic.canvas, ToolMode, PlaceOrientation, LastPt.x, LastPt.y, 1, 1);
    }
}

void TDrawingEdit::rightPress(int X, int Y, TPoint P)
{
    if (ToolMode == tmWire) {
        // While a wire is tracked the release ends the chain.
        if (!Tracking)
            SelectCursor1Click();
        return;
    }
    bool hit = false;
    // Looks for an item in a box of 5 pixels around the raw point: a press at (203, 118) searches
    // (198, 113) to (208, 123). With a block selected the search is skipped, as its DeselectAll
    // would drop the block before the menu opens.
    if (!BlockSelected) {
        AnchorPt = {X - 5, Y - 5};
        LastPt = {X + 5, Y + 5};
        DeselectAll(TheSchema);
        hit = SelectInRect();
        PaintBox1Paint();
    }
    // The search box overwrote the anchor, so it goes back to the grid point.
    AnchorPt = P;
    QMenu* menu = hit || BlockSelected ? PopupMenu1 : Tracking ? PopupMenu3 : PopupMenu2;
    // The click point plus (15, 15), through the sheet to the screen.
    menu->popup(PaintBox1->mapToGlobal(QPoint(X + 15, Y + 15)));
}

void TDrawingEdit::PaintBox1MouseMove(Qt::KeyboardModifiers, int X, int Y)
{
    const TPoint P = snapped(X, Y);
    const TPoint Q = LastPt;
    if (Tracking)
        drawFeedback(Q, P);
    // Kept up to date without tracking too, so the next feedback starts from the pointer's last
    // grid point.
    LastPt = P;
}

// Draws each figure at the old point Q to erase it, then at the new point P. If the pointer stayed
// at the same grid point the two strokes leave the picture as it was.
void TDrawingEdit::drawFeedback(TPoint Q, TPoint P)
{
    if (placing(ToolMode) || ToolMode == tmPort1 || ToolMode == tmPort2) {
        InvertingCanvas ic(PaintBox1);
        DrawCompGhost(ic.canvas, ToolMode, PlaceOrientation, Q.x, Q.y, 1, 1);
        DrawCompGhost(ic.canvas, ToolMode, PlaceOrientation, P.x, P.y, 1, 1);
    } else if (ToolMode == tmWire || ToolMode == tmLine) {
        InvertingCanvas ic(PaintBox1);
        TCanvas& c = ic.canvas;
        c.SetPenColor(kGray);
        c.SetPenStyle(TPenStyle::Solid);
        c.SetPenWidth(1);
        c.MoveTo(AnchorPt.x, AnchorPt.y);
        c.LineTo(Q.x, Q.y);
        c.MoveTo(AnchorPt.x, AnchorPt.y);
        c.LineTo(P.x, P.y);
    } else if (ToolMode == tmBlockSelect) {
        drawRubberBand(AnchorPt, Q);
        drawRubberBand(AnchorPt, P);
    } else if (ToolMode == tmTune) {
        // A drag in both directions turns the tune press into a rubber band.
        if (P.x != AnchorPt.x && P.y != AnchorPt.y) {
            ToolMode = tmBlockSelect;
            PaintBox1->setCursor(Qt::ArrowCursor);
            drawRubberBand(AnchorPt, P);
        }
    } else if (ToolMode == tmSelect) {
        dragSelection(Q, P);
    }
}

// Moves the records themselves step by step during the drag; the release only tidies up the
// connections. Each item is drawn at its old place, shifted and drawn again.
void TDrawingEdit::dragSelection(TPoint Q, TPoint P)
{
    TDrawData& d = TheSchema.drawdat;
    // True on the first step of a drag, before anything is shifted, so wire ends are compared with
    // the parts' starting positions.
    if (Q == AnchorPt)
        AttachWireEndsToSelection(TheSchema);
    if (!DragStarted) {
        // Selected parts lose their labels while they are dragged.
        DragStarted = true;
        PaintBox1Paint();
    }
    // The step since the last move, not since the press: from (100, 100) to (110, 90) is dx 10 and
    // dy -10.
    const int32_t dx = P.x - Q.x;
    const int32_t dy = P.y - Q.y;
    auto move = [dx, dy](TPoint& p) { p = {p.x + dx, p.y + dy}; };
    TDrawStyle style;
    style.fontFace = font().family().toStdString();
    style.dragStarted = true;
    const TTextMeasurer measure = SheetTextMeasurer();
    InvertingCanvas ic(PaintBox1);
    TCanvas& c = ic.canvas;
    for (int32_t i = 1; i <= d.numcomps; ++i) {
        TcomponentRec& comp = d.comps[i];
        if (!comp.selected)
            continue;
        DrawComponent(c, 0, 0, comp, 1, 1, style);
        move(comp.position);
        DrawComponent(c, 0, 0, comp, 1, 1, style);
    }
    for (int32_t i = 1; i <= d.numshorts; ++i) {
        TshortRec& w = d.shorts[i];
        // A wire with one selected end stretches. With only the start selected, (100, 100) to
        // (200, 100) becomes (110, 100) to (200, 100) after a step of dx 10.
        if (!w.startselected && !w.finishselected)
            continue;
        c.SetPenStyle(TPenStyle::Solid);
        c.SetPenColor(Environment.selectedwirecolor);
        c.MoveTo(w.start.x, w.start.y);
        c.LineTo(w.finish.x, w.finish.y);
        if (w.startselected)
            move(w.start);
        if (w.finishselected)
            move(w.finish);
        c.MoveTo(w.start.x, w.start.y);
        c.LineTo(w.finish.x, w.finish.y);
    }
    for (auto [port, kind] : {std::pair{&d.P1, ctPort1}, std::pair{&d.P2, ctPort2}}) {
        if (!port->selected)
            continue;
        DrawCompGhost(c, kind, port->crot, port->pos.x, port->pos.y, 1, 1, style);
        move(port->pos);
        DrawCompGhost(c, kind, port->crot, port->pos.x, port->pos.y, 1, 1, style);
    }
    // Text is dragged as a dotted frame of its measured size.
    auto outline = [&](const TtextRec& t) {
        const TTextExtent e = measure(t);
        c.SetPenStyle(TPenStyle::Dot);
        c.SetPenColor(kGray);
        c.SetBrushStyle(TBrushStyle::Clear);
        c.Rectangle(t.pos.x, t.pos.y, t.pos.x + e.width, t.pos.y + e.height);
        c.SetPenStyle(TPenStyle::Solid);
    };
    for (int32_t i = 1; i <= d.numtexts; ++i) {
        TtextRec& t = d.texts[i];
        if (!t.selected)
            continue;
        outline(t);
        move(t.pos);
        outline(t);
    }
    for (int32_t i = 1; i <= d.numshapes; ++i) {
        TshapeRec& s = d.shapes[i];
        if (!s.selected)
            continue;
        // DrawShape reads the position from the record, so the erasing call must come before the
        // move.
        DrawShape(TheSchema, c, i, 0, 0, 1, 1);
        move(s.start);
        move(s.finish);
        DrawShape(TheSchema, c, i, 0, 0, 1, 1);
    }
}

void TDrawingEdit::PaintBox1MouseUp(TMouseButton button, Qt::KeyboardModifiers shift, int X, int Y)
{
    const TPoint R = snapped(X, Y);
    if (button == TMouseButton::Right && ToolMode == tmWire) {
        // The wire tool stays chosen, without a chain.
        WireChainStart = NoWireChain;
        SelectCursor1Click();
        ConnectingWire1Click();
        return;
    }
    if (button != TMouseButton::Left)
        return;
    if (ToolMode == tmTune) {
        tuneRelease(R);
        return;
    }
    // Cleared before the tool runs, because placeComponent and releaseWire may pretend a new press
    // that sets it again; clearing it afterwards would undo that.
    Tracking = false;
    if (placing(ToolMode))
        placeComponent(R);
    else if (ToolMode == tmPort1 || ToolMode == tmPort2)
        placePort(R);
    else if (ToolMode == tmText)
        releaseText(X, Y);
    else if (ToolMode == tmLine)
        releaseLine(R);
    else if (ToolMode == tmWire)
        releaseWire(button, shift, X, Y, R);
    else if (ToolMode == tmSelect)
        releaseSelect(R);
    else if (ToolMode == tmBlockSelect)
        releaseBlockSelect();
}

void TDrawingEdit::releaseSelect(TPoint R)
{
    TDrawData& d = TheSchema.drawdat;
    // The selection flags decide which wires and parts are joined up at their new place, so
    // DeselectAll has to wait until both loops are done. numshorts is read again on each pass, so
    // wires added by a split are looked at too.
    for (int32_t w = 1; w <= d.numshorts; ++w)
        if (d.shorts[w].startselected || d.shorts[w].finishselected) {
            SplitWiresAtWireEnds(TheSchema, w);
            SplitWiresAtAllPins(TheSchema);
        }
    for (int32_t i = 1; i <= d.numcomps; ++i)
        if (d.comps[i].selected) {
            SplitWiresAtComponentPins(TheSchema, i);
            ShortTouchingPins(TheSchema, i);
        }
    DeselectAll(TheSchema);
    DragStarted = false;
    // A click without a move to another grid point keeps the clicked item selected.
    if (R == AnchorPt)
        SelectInRect();
    PaintBox1Paint();
    PaintBox1->setCursor(Qt::ArrowCursor);
    RemoveDuplicateWires(TheSchema);
}

void TDrawingEdit::releaseBlockSelect()
{
    // On a hit the tool falls back to select with BlockSelected set, which lets the next left
    // press drag the whole block.
    if (SelectInRect())
        BlockSelected = true;
    PaintBox1Paint();
    // The band stays visible until the next repaint.
    drawRubberBand(AnchorPt, LastPt);
    if (AnchorPt.x != LastPt.x && AnchorPt.y != LastPt.y)
        PaintBox1->setCursor(Qt::DragMoveCursor);
    ToolMode = tmSelect;
}

void TDrawingEdit::PaintBox1DblClick()
{
    if (ToolMode != tmSelect)
        return;
    // The press that follows a double click is swallowed.
    IgnoreNextPress = true;
    Tracking = false;
    DragStarted = false;
    DeselectAll(TheSchema);
    Editcomponent1Click();
}
