// What the placing tools do at the release: parts, ports, wires, lines and
// text items; and the tune tool's release.
#include "core/Clipboard.h"
#include "core/Connections.h"
#include "core/DeleteItems.h"
#include "core/DrawSchema.h"
#include "core/Selection.h"
#include "core/Simdeclr.h"
#include "editor/Cctedit.h"
#include "editor/EditorState.h"
#include "editor/Portedit.h"
#include "editor/SheetBox.h"
#include "editor/Textedit.h"
#include "platform/MessageBox.h"
#include "platform/QtCanvas.h"

namespace {

constexpr int32_t kBlack = 0x000000;
constexpr const char* kOccupiedText = "component already at this position";
constexpr const char* kTooManyTextItemsText = "Maximum number of text items reached";

// The last-used template of the kind and how many of its values a placement copies.
const TcomponentRec* templateOf(int kind, int& count)
{
    // Each branch sets both results; a kind without a template gets null and 0, and its fresh
    // values stay. The pointer leads into TheSchema, not to a copy.
    switch (kind) {
    case ctResistor:
        count = 3;
        return &TheSchema.lastR;
    case ctCapacitor:
        count = 5;
        return &TheSchema.lastC;
    case ctInductor:
        count = 5;
        return &TheSchema.lastL;
    case ctOpamp:
        count = 3;
        return &TheSchema.lastopamp;
    case ctTxLine:
        count = 3;
        return &TheSchema.lasttxln;
    case ctTransformer:
        count = 5;
        return &TheSchema.lasttransformer;
    default:
        count = 0;
        return nullptr;
    }
}

// Puts the line straight into the sheet's image, without redrawing the whole schematic.
void drawLine(TSheetBox* sheet, TPoint a, TPoint b)
{
    {
        TQtCanvas c(sheet->Image());
        c.SetPenColor(kBlack);
        c.MoveTo(a.x, a.y);
        c.LineTo(b.x, b.y);
    }
    sheet->update();
}

// Compares positions exactly, so parts that merely overlap, one grid step apart, are accepted.
bool occupied(TPoint R)
{
    const TDrawData& d = TheSchema.drawdat;
    for (int32_t i = 1; i <= d.numcomps; ++i)
        if (d.comps[i].position == R)
            return true;
    return false;
}

} // namespace

void TDrawingEdit::placeComponent(TPoint R)
{
    TDrawData& d = TheSchema.drawdat;
    // The tool number is also the component kind. It is read once, before dialogs and tool
    // changes.
    const int kind = ToolMode;
    const bool block = kind == ctTwoPortBlock || kind == ctOnePortBlock;
    const int slot = block ? FreeDataSlot(d, kind) : 0;
    if (occupied(R)) {
        ShowMessageBox(kOccupiedText, MsgSymbol::Error, MsgButtons::Ok);
        PaintBox1Paint();
    } else if (d.numcomps >= MaxComps) {
        // numcomps is both the count and the index of the last record, since records start at 1.
        ShowMessageBox(kTooManyCompsText, MsgSymbol::Error, MsgButtons::Ok);
        PaintBox1Paint();
    } else if (block && slot == 0) {
        // All 50 data slots of the kind hold data or belong to a block.
        ShowMessageBox(kind == ctTwoPortBlock ? kNoTwoPortSlotText : kNoOnePortSlotText, MsgSymbol::Error,
                       MsgButtons::Ok);
        PaintBox1Paint();
    } else {
        TcomponentRec& c = d.comps[++d.numcomps];
        // The record may still hold what a cancelled placement left there, so it is cleared before
        // the template values go in.
        c = TcomponentRec{};
        int count = 0;
        if (const TcomponentRec* t = templateOf(kind, count))
            for (int v = 1; v <= count; ++v)
                c.value[v] = t->value[v];
        if (block)
            c.value[1].nom = slot;
        DeselectAll(TheSchema);
        c.ctype = kind;
        c.crot = PlaceOrientation;
        c.selected = false;
        c.position = R;
        const int32_t index = d.numcomps;
        // Ground skips the edit dialog and is drawn at once.
        if (kind != ctGround) {
            // The part is already in the list while the dialog edits it by index. On a cancel only
            // the count steps back: with 7 parts the new one is 8, and the count returns to 7.
            // Wires are split only after acceptance, so a cancel has nothing to undo there.
            if (EditComponentDialog(index)) {
                PaintBox1Paint();
                SplitWiresAtComponentPins(TheSchema, index);
                ShortTouchingPins(TheSchema, index);
            } else {
                --d.numcomps;
                PaintBox1Paint();
            }
        } else {
            {
                TQtCanvas canvas(PaintBox1->Image());
                DrawComponent(canvas, 0, 0, c, 1, 1);
            }
            PaintBox1->update();
            SplitWiresAtComponentPins(TheSchema, index);
            ShortTouchingPins(TheSchema, index);
        }
    }
    // To keep the tool, a press is pretended at the NoWireChain point. It turns tracking on and
    // draws a first ghost, which the next move erases and redraws at the pointer. This also
    // happens after a refused or cancelled placement.
    if (Environment.rememberlastcomp)
        PaintBox1MouseDown(TMouseButton::Left, Qt::NoModifier, NoWireChain.x, NoWireChain.y);
    else
        returnToSelect();
}

void TDrawingEdit::placePort(TPoint R)
{
    // One port of each number: placing it again moves it.
    TportRec& port = ToolMode == tmPort1 ? TheSchema.drawdat.P1 : TheSchema.drawdat.P2;
    port.pos = R;
    port.crot = PlaceOrientation;
    // Comes after the port was picked, as it changes the ToolMode that decides between P1 and P2.
    returnToSelect();
    PaintBox1Paint();
}

void TDrawingEdit::releaseText(int X, int Y)
{
    TDrawData& d = TheSchema.drawdat;
    if (d.numtexts >= MaxTexts) {
        ShowMessage(kTooManyTextItemsText);
        // Returns before the tool is switched, so the text tool stays chosen.
        return;
    }
    TtextRec item;
    Tedittextdlg* dialog = CreateForm(edittextdlg, this);
    dialog->FillNew();
    if (dialog->ShowModal() == QDialog::Accepted) {
        dialog->Read(item);
        // Text keeps the raw point, off the grid.
        item.pos = {X, Y};
        item.selected = false;
        // The item joins the list only after acceptance, and its new index, numtexts, is then used
        // to draw it.
        d.texts[++d.numtexts] = item;
        {
            TQtCanvas canvas(PaintBox1->Image());
            TDrawStyle style;
            style.fontFace = font().family().toStdString();
            DrawTextItem(TheSchema, canvas, d.numtexts, 0, 0, 1, 1, style);
        }
        PaintBox1->update();
    }
    SelectCursor1Click();
}

void TDrawingEdit::releaseLine(TPoint R)
{
    TDrawData& d = TheSchema.drawdat;
    if (d.numshapes >= MaxShapes) {
        ShowMessageBox(kTooManyLinesText, MsgSymbol::Error, MsgButtons::Ok);
        PaintBox1Paint();
        return;
    }
    drawLine(PaintBox1, AnchorPt, R);
    d.shapes[++d.numshapes] = TshapeRec{1, false, AnchorPt, R};
    if (!Environment.rememberlastcomp)
        returnToSelect();
}

// Serves two ways of drawing. A drag from A to B makes one wire. A click on A sets WireChainStart,
// and the next click on B makes the wire; with chainshorts on, B then starts the next one.
void TDrawingEdit::releaseWire(TMouseButton button, Qt::KeyboardModifiers shift, int X, int Y, TPoint R)
{
    TDrawData& d = TheSchema.drawdat;
    if (d.numshorts >= MaxShorts) {
        ShowMessageBox(kTooManyShortsText, MsgSymbol::Error, MsgButtons::Ok);
        PaintBox1Paint();
        return;
    }
    const bool chain = WireChainStart.x != NoWireChain.x && WireChainStart.y != NoWireChain.y;
    // The second click's press moved the anchor to its own point, so the wire's real start is put
    // back.
    if (chain)
        AnchorPt = WireChainStart;
    if (R == AnchorPt) {
        // A click on the start point: the rubber wire follows the pointer from here.
        WireChainStart = AnchorPt;
        // The button is up, yet the pretended press turns tracking on, so moves draw the rubber
        // wire.
        PaintBox1MouseDown(button, shift, X, Y);
        return;
    }
    drawLine(PaintBox1, AnchorPt, R);
    d.shorts[++d.numshorts] = TshortRec{false, false, AnchorPt, R};
    // The new wire must be in the list first, since it is passed by its index. Duplicates are
    // removed after both splits, which may create them.
    SplitWiresAtWireEnds(TheSchema, d.numshorts);
    SplitWiresAtAllPins(TheSchema);
    RemoveDuplicateWires(TheSchema);
    PaintBox1Paint();
    // Only a wire begun by a click goes on; after a drag the chain is always cleared.
    if (Environment.chainshorts && chain) {
        WireChainStart = R;
        PaintBox1MouseDown(button, shift, X, Y);
    } else {
        WireChainStart = NoWireChain;
    }
}

// Edits what lies at the released point and simulates after each accepted change. A hit leaves the
// tune tool chosen.
void TDrawingEdit::tuneRelease(TPoint R)
{
    TDrawData& d = TheSchema.drawdat;
    DeselectAll(TheSchema);
    // Off before the dialogs open, so that mouse moves give no feedback on the sheet.
    Tracking = false;
    bool hit = false;
    for (int32_t i = 1; i <= d.numcomps; ++i) {
        // Parts need only be near the point, so several may be edited in turn; ports below must
        // match it exactly.
        if (!Near(d.comps[i].position, R) || d.comps[i].ctype == ctGround)
            continue;
        hit = true;
        d.comps[i].selected = true;
        // Each OK repaints, simulates and opens the dialog again with the part's current values; a
        // cancel ends the loop without another run.
        while (EditComponentDialog(i)) {
            PaintBox1Paint();
            RunSimulation();
        }
    }
    for (int port = 1; port <= 2; ++port) {
        if (R != (port == 1 ? d.P1.pos : d.P2.pos))
            continue;
        hit = true;
        // OK or Cancel, the run follows.
        CreateForm(porteditdlg, this)->EditPort(port, 3);
        PaintBox1Paint();
        RunSimulation();
    }
    // A release on empty paper leaves the tune tool.
    if (!hit)
        SelectCursor1Click();
}
