// Choosing a tool: the Component, Edit and Draw menus, the sheet's pop-up
// menus, the parts palette with its drag onto the sheet, and the Tune button.
#include "core/Selection.h"
#include "core/Simdeclr.h"
#include "editor/Cctedit.h"
#include "editor/Cursors.h"
#include "editor/EditorState.h"
#include "editor/SheetBox.h"
#include "platform/GuardedHandler.h"

#include <QAction>
#include <QMenu>
#include <QMouseEvent>
#include <QScrollBar>
#include <QToolBar>
#include <QToolButton>

namespace {

TMouseButton buttonOf(Qt::MouseButton b)
{
    return b == Qt::RightButton    ? TMouseButton::Right
           : b == Qt::MiddleButton ? TMouseButton::Middle
                                   : TMouseButton::Left;
}

// Hands a palette button's press, moves and release to the main window while
// the button holds the mouse; the button itself still sees them.
class TPaletteMouse : public QObject
{
public:
    using Press = void (TDrawingEdit::*)(TMouseButton, Qt::KeyboardModifiers, int, int);
    TPaletteMouse(TDrawingEdit* window, Press press) : QObject(window), window_(window), press_(press) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        const auto type = event->type();
        if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove &&
            type != QEvent::MouseButtonRelease)
            return false;
        auto* e = static_cast<QMouseEvent*>(event);
        const QPoint p = e->position().toPoint();
        GuardedHandler([&] {
            if (type == QEvent::MouseButtonPress)
                (window_->*press_)(buttonOf(e->button()), e->modifiers(), p.x(), p.y());
            else if (type == QEvent::MouseMove && e->buttons() != Qt::NoButton)
                window_->ToolButton20MouseMove(e->modifiers(), p.x(), p.y());
            else if (type == QEvent::MouseButtonRelease)
                window_->ToolButton20MouseUp(buttonOf(e->button()), e->modifiers(), p.x(), p.y());
        });
        return false;
    }

private:
    TDrawingEdit* window_;
    Press press_;
};

} // namespace

void TDrawingEdit::startAtMouse(int tool, bool arrow)
{
    ToolMode = tool;
    PaintBox1Paint();
    if (LastPt.x > 10 && LastPt.y > 10)
        PaintBox1MouseDown(TMouseButton::Left, Qt::NoModifier, LastPt.x, LastPt.y);
    else
        PaintBox1MouseDown(TMouseButton::Left, Qt::NoModifier, NoWireChain.x, NoWireChain.y);
    if (arrow)
        PaintBox1->setCursor(Qt::ArrowCursor);
}

void TDrawingEdit::startOffSheet(int tool)
{
    ToolMode = tool;
    PaintBox1MouseDown(TMouseButton::Left, Qt::NoModifier, NoWireChain.x, NoWireChain.y);
    PaintBox1Paint();
}

void TDrawingEdit::Resistor1Click()
{
    startAtMouse(ctResistor);
}

void TDrawingEdit::Capacitor1Click()
{
    startAtMouse(ctCapacitor);
}

void TDrawingEdit::Inductor1Click()
{
    startAtMouse(ctInductor);
}

void TDrawingEdit::TransmissionLine1Click()
{
    startAtMouse(ctTxLine);
}

void TDrawingEdit::Transformer1Click()
{
    startAtMouse(ctTransformer);
}

void TDrawingEdit::OpAmp1Click()
{
    startAtMouse(ctOpamp);
}

void TDrawingEdit::SParameterOnePort1Click()
{
    startOffSheet(ctOnePortBlock);
}

void TDrawingEdit::SParameterTwoPort1Click()
{
    startOffSheet(ctTwoPortBlock);
}

void TDrawingEdit::Gnd1Click()
{
    startAtMouse(ctGround, false);
}

void TDrawingEdit::startPort(int tool)
{
    DeselectAll(TheSchema);
    ToolMode = tool;
    PaintBox1Paint();
    // The press moves LastPt off the sheet; the port shows where the mouse was.
    const TPoint mouse = LastPt;
    PaintBox1MouseDown(TMouseButton::Left, Qt::NoModifier, NoWireChain.x, NoWireChain.y);
    if (mouse.x > 10 && mouse.y > 10)
        PaintBox1MouseMove(Qt::NoModifier, mouse.x, mouse.y);
    PaintBox1->setCursor(Qt::ArrowCursor);
}

void TDrawingEdit::Port11Click()
{
    startPort(tmPort1);
}

void TDrawingEdit::Port21Click()
{
    startPort(tmPort2);
}

void TDrawingEdit::ConnectingWire1Click()
{
    // The wire starts with the next press on the sheet.
    Tracking = false;
    DeselectAll(TheSchema);
    ToolMode = tmWire;
    PaintBox1->setCursor(Qt::CrossCursor);
    PaintBox1Paint();
}

void TDrawingEdit::SelectCursor1Click()
{
    SpeedButton2->setChecked(false);
    DeselectAll(TheSchema);
    ToolMode = tmSelect;
    PaintBox1->setCursor(Qt::ArrowCursor);
    PaintBox1Paint();
    BlockSelected = false;
    Tracking = false;
    WireChainStart = NoWireChain;
}

void TDrawingEdit::BlockSelect1Click()
{
    ToolMode = tmBlockSelect;
    Tracking = false;
}

void TDrawingEdit::Line1Click()
{
    ToolMode = tmLine;
}

void TDrawingEdit::Text1Click()
{
    ToolMode = tmText;
    PaintBox1->setCursor(TextCursor());
}

void TDrawingEdit::Wire1Click()
{
    ConnectingWire1Click();
}

void TDrawingEdit::Gnd2Click()
{
    startOffSheet(ctGround);
}

void TDrawingEdit::Resistor2Click()
{
    startOffSheet(ctResistor);
}

void TDrawingEdit::Capacitor3Click()
{
    startOffSheet(ctCapacitor);
}

void TDrawingEdit::Inductor3Click()
{
    startOffSheet(ctInductor);
}

void TDrawingEdit::TxLine1Click()
{
    startOffSheet(ctTxLine);
}

void TDrawingEdit::MenuItem18Click()
{
    ToolButton26MouseDown(TMouseButton::Left, Qt::NoModifier, AnchorPt.x, AnchorPt.y);
}

void TDrawingEdit::SpeedButton2Click()
{
    if (SpeedButton2->isChecked()) {
        ToolMode = tmTune;
        PaintBox1->setCursor(TuneCursor());
        RunSimulation();
    } else {
        ToolMode = tmSelect;
        PaintBox1->setCursor(Qt::ArrowCursor);
    }
}

void TDrawingEdit::buildPopupMenus()
{
    auto item = [this](QMenu* m, const char* name, const QString& caption, auto handler) {
        QAction* a = m->addAction(caption);
        a->setObjectName(name);
        connect(a, &QAction::triggered, this, [handler]() mutable { GuardedHandler(handler); });
    };
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName("PopupMenu1");
    item(PopupMenu1, "Cancel1", "&Cancel", [this] { Cancel1Click(); });
    item(PopupMenu1, "Orientation1", "Orientation", [this] { RotateComp1Click(); });
    item(PopupMenu1, "edit2", "Edit", [this] { edit2Click(); });
    item(PopupMenu1, "Copy2", "Copy", [this] { Copy1Click(); });
    item(PopupMenu1, "Cut2", "Cut", [this] { Cut1Click(); });
    item(PopupMenu1, "Duplicate2", "Duplicate", [this] { Duplicate1Click(); });
    item(PopupMenu1, "Delete2", "Delete", [this] { Delete2Click(); });

    PopupMenu2 = new QMenu(this);
    PopupMenu2->setObjectName("PopupMenu2");
    item(PopupMenu2, "Paste2", "Paste", [this] { Paste1Click(); });
    item(PopupMenu2, "Cancel2", "&Cancel", [this] { Cancel1Click(); });
    item(PopupMenu2, "MenuItem10", "&Wire", [this] { Wire1Click(); });
    item(PopupMenu2, "MenuItem11", "&Gnd", [this] { Gnd2Click(); });
    item(PopupMenu2, "MenuItem12", "&Resistor", [this] { Resistor2Click(); });
    item(PopupMenu2, "MenuItem13", "&Capacitor", [this] { Capacitor3Click(); });
    item(PopupMenu2, "MenuItem14", "&Inductor", [this] { Inductor3Click(); });
    item(PopupMenu2, "MenuItem15", "&TxLine", [this] { TxLine1Click(); });
    item(PopupMenu2, "MenuItem18", "Measurement Port ", [this] { MenuItem18Click(); });

    PopupMenu3 = new QMenu(this);
    PopupMenu3->setObjectName("PopupMenu3");
    item(PopupMenu3, "Cancel3", "&Cancel", [this] { Cancel1Click(); });
    item(PopupMenu3, "Orientation3", "Orientation", [this] { RotateComp1Click(); });
}

QToolButton* TDrawingEdit::PaletteButton(const char* name) const
{
    QAction* a = FindAction(name);
    return a ? qobject_cast<QToolButton*>(ToolBar2->widgetForAction(a)) : nullptr;
}

void TDrawingEdit::connectPalette()
{
    const struct
    {
        const char* name;
        TPaletteMouse::Press press;
    } parts[] = {
        {"ToolButton20", &TDrawingEdit::ToolButton20MouseDown},
        {"ToolButton21", &TDrawingEdit::ToolButton21MouseDown},
        {"ToolButton22", &TDrawingEdit::ToolButton22MouseDown},
        {"ToolButton23", &TDrawingEdit::ToolButton23MouseDown},
        {"ToolButton24", &TDrawingEdit::ToolButton24MouseDown},
        {"ToolButton13", &TDrawingEdit::ToolButton13MouseDown},
        {"ToolButton12", &TDrawingEdit::ToolButton12MouseDown},
        {"ToolButton25", &TDrawingEdit::ToolButton25MouseDown},
        {"ToolButton19", &TDrawingEdit::ToolButton19MouseDown},
        {"ToolButton26", &TDrawingEdit::ToolButton26MouseDown},
    };
    for (const auto& p : parts)
        PaletteButton(p.name)->installEventFilter(new TPaletteMouse(this, p.press));
    auto clicked = [this](const char* name, auto handler) {
        connect(FindAction(name), &QAction::triggered, this,
                [handler]() mutable { GuardedHandler(handler); });
    };
    clicked("ToolButton12", [this] { ToolButton12Click(); });
    clicked("ToolButton17", [this] { SelectCursor1Click(); });
    clicked("ToolButton18", [this] { ToolButton18MouseUp(); });
    clicked("ToolButton29", [this] { RotateComp1Click(); });
}

void TDrawingEdit::paletteMouseDown(int tool, const char* flatButton, int X, int Y)
{
    ToolMode = tool;
    PaintBox1->setCursor(Qt::ArrowCursor);
    PaintBox1Paint();
    const QPoint corner = PaintBox1->mapFromGlobal(PaletteButton(flatButton)->mapToGlobal(QPoint(0, 0)));
    PaletteDragOffset = {corner.x(), corner.y()};
    PaintBox1MouseDown(TMouseButton::Left, Qt::NoModifier, X + PaletteDragOffset.x, Y + PaletteDragOffset.y);
}

void TDrawingEdit::ToolButton20MouseDown(TMouseButton, Qt::KeyboardModifiers, int X, int Y)
{
    paletteMouseDown(ctResistor, "ToolButton20", X, Y);
}

void TDrawingEdit::ToolButton21MouseDown(TMouseButton, Qt::KeyboardModifiers, int X, int Y)
{
    paletteMouseDown(ctCapacitor, "ToolButton21", X, Y);
}

void TDrawingEdit::ToolButton22MouseDown(TMouseButton, Qt::KeyboardModifiers, int X, int Y)
{
    paletteMouseDown(ctInductor, "ToolButton22", X, Y);
}

void TDrawingEdit::ToolButton23MouseDown(TMouseButton, Qt::KeyboardModifiers, int X, int Y)
{
    paletteMouseDown(ctTxLine, "ToolButton23", X, Y);
}

void TDrawingEdit::ToolButton24MouseDown(TMouseButton, Qt::KeyboardModifiers, int X, int Y)
{
    paletteMouseDown(ctOpamp, "ToolButton24", X, Y);
}

void TDrawingEdit::ToolButton13MouseDown(TMouseButton, Qt::KeyboardModifiers, int X, int Y)
{
    paletteMouseDown(ctTransformer, "ToolButton13", X, Y);
}

void TDrawingEdit::ToolButton12MouseDown(TMouseButton, Qt::KeyboardModifiers, int X, int Y)
{
    paletteMouseDown(ctOnePortBlock, "ToolButton12", X, Y);
}

void TDrawingEdit::ToolButton25MouseDown(TMouseButton, Qt::KeyboardModifiers, int X, int Y)
{
    paletteMouseDown(ctTwoPortBlock, "ToolButton25", X, Y);
}

void TDrawingEdit::ToolButton19MouseDown(TMouseButton, Qt::KeyboardModifiers, int X, int Y)
{
    paletteMouseDown(ctGround, "ToolButton19", X, Y);
}

void TDrawingEdit::ToolButton26MouseDown(TMouseButton, Qt::KeyboardModifiers, int X, int Y)
{
    // Port 1 until it is placed, then port 2.
    const TPoint p1 = TheSchema.drawdat.P1.pos;
    paletteMouseDown(p1.x < 0 && p1.y < 0 ? tmPort1 : tmPort2, "ToolButton26", X, Y);
}

void TDrawingEdit::ToolButton20MouseMove(Qt::KeyboardModifiers shift, int X, int Y)
{
    PaintBox1MouseMove(shift, X + PaletteDragOffset.x, Y + PaletteDragOffset.y);
}

bool TDrawingEdit::dropOnVisibleSheet(TPoint p) const
{
    // The part of the sheet the window shows: not under the scroll bars, not beyond the sheet.
    const QRect view(PaintBox1->mapFrom(centralWidget(), QPoint(0, 0)),
                     QSize(ScrollBar2->x(), ScrollBar1->y()));
    const QRect sheet(0, 0, TSheetBox::SheetWidth, TSheetBox::SheetHeight);
    return view.intersected(sheet).contains(QPoint(p.x, p.y));
}

void TDrawingEdit::ToolButton20MouseUp(TMouseButton, Qt::KeyboardModifiers shift, int X, int Y)
{
    const TPoint drop{X + PaletteDragOffset.x, Y + PaletteDragOffset.y};
    // Over the palette or beside the sheet the tool stays chosen and the press open.
    if (drop.x <= 0 || !dropOnVisibleSheet(drop))
        return;
    AnchorPt = drop;
    PaintBox1MouseUp(TMouseButton::Left, shift, drop.x, drop.y);
}

void TDrawingEdit::ToolButton18MouseUp()
{
    ConnectingWire1Click();
}

void TDrawingEdit::ToolButton12Click()
{
    startAtMouse(ctOnePortBlock);
}
