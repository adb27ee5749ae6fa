// The Edit commands on the selection: delete, cut, copy, paste, duplicate,
// turn, and the dialog of what lies at the last pressed point.
#include "core/Clipboard.h"
#include "core/DeleteItems.h"
#include "core/Selection.h"
#include "core/Simdeclr.h"
#include "editor/Cctedit.h"
#include "editor/EditorState.h"
#include "editor/Portedit.h"
#include "editor/SheetBox.h"
#include "editor/Textedit.h"
#include "platform/MessageBox.h"

namespace {

void turn(int32_t& crot)
{
    crot = crot == 1 ? 2 : 1;
}

} // namespace

void TDrawingEdit::Delete1Click()
{
    ToolMode = tmSelect;
    if (DeleteSelection(TheSchema))
        Modified = true;
    PaintBox1->setCursor(Qt::ArrowCursor);
    PaintBox1Paint();
}

void TDrawingEdit::CopySelection()
{
    ::CopySelection(TheSchema);
}

void TDrawingEdit::Cut1Click()
{
    CopySelection();
    Delete1Click();
    BlockSelected = false;
}

void TDrawingEdit::Paste1Click()
{
    // A paste that does not fit is refused whole.
    if (const std::string refusal = PasteRefusal(TheSchema); !refusal.empty()) {
        ShowMessageBox(refusal, MsgSymbol::Error, MsgButtons::Ok);
        return;
    }
    DeselectAll(TheSchema);
    if (PasteClipboard(TheSchema))
        Modified = true;
    PaintBox1Paint();
    ToolMode = tmSelect;
    // The next press keeps the pasted items selected, so a drag moves them into place.
    BlockSelected = true;
}

void TDrawingEdit::Duplicate1Click()
{
    CopySelection();
    Paste1Click();
}

void TDrawingEdit::RotateComp1Click()
{
    TDrawData& d = TheSchema.drawdat;
    const TPoint mouse = LastPt;
    // Re-arming takes the ghost off the sheet; the move below draws it turned.
    auto rearm = [this] {
        PaintBox1MouseDown(TMouseButton::Left, Qt::NoModifier, NoWireChain.x, NoWireChain.y);
    };
    if (ToolMode >= ctResistor)
        rearm();
    turn(PlaceOrientation);
    for (int32_t i = 1; i <= d.numcomps; ++i)
        if (d.comps[i].selected) {
            turn(d.comps[i].crot);
            Modified = true;
        }
    for (auto [port, tool] : {std::pair{&d.P1, tmPort1}, std::pair{&d.P2, tmPort2}}) {
        if (port->selected) {
            turn(port->crot);
            Modified = true;
        } else if (ToolMode == tool) {
            rearm();
        }
    }
    PaintBox1Paint();
    PaintBox1MouseMove(Qt::NoModifier, mouse.x, mouse.y);
}

void TDrawingEdit::Editcomponent1Click()
{
    TDrawData& d = TheSchema.drawdat;
    const TPoint at = AnchorPt;
    for (int32_t i = 1; i <= d.numcomps; ++i)
        if (Near(d.comps[i].position, at) && d.comps[i].ctype != ctGround) {
            EditComponentDialog(i);
            PaintBox1Paint();
        }
    for (int port = 1; port <= 2; ++port)
        if (at == (port == 1 ? d.P1.pos : d.P2.pos)) {
            CreateForm(porteditdlg, this)->EditPort(port, 2);
            PaintBox1Paint();
        }
    const TTextMeasurer measure = SheetTextMeasurer();
    for (int32_t k = 1; k <= d.numtexts; ++k)
        if (TextBoxContains(d.texts[k], at, measure)) {
            CreateForm(edittextdlg, this)->EditText(d.texts[k]);
            PaintBox1Paint();
        }
}
