// The sheet's mouse handlers run behind the handler guard: a fault shows the
// standard error box, ends that event, and the sheet keeps working.
#include "editor/SheetBox.h"

#include "platform/Faults.h"
#include "platform/GuardedHandler.h"
#include "platform/MessageBox.h"

#include <QMouseEvent>
#include <functional>
#include <gtest/gtest.h>

namespace {

using Handler = std::function<void(QMouseEvent*)>;

// Straight to the sheet, past the application's safety net, so that only the
// sheet's own guard stands between the handler and the caller. Each event lies
// one pixel further on, so that a move is a move.
void deliver(QWidget* sheet, QEvent::Type type)
{
    static int step = 0;
    const QPointF at(40 + ++step, 30);
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, at, sheet->mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
    static_cast<QObject*>(sheet)->event(&event);
}

struct MouseCase
{
    const char* name;
    Handler TSheetBox::*handler;
    QEvent::Type type;
};

const MouseCase MouseCases[] = {
    {"press", &TSheetBox::OnMouseDown, QEvent::MouseButtonPress},
    {"move", &TSheetBox::OnMouseMove, QEvent::MouseMove},
    {"release", &TSheetBox::OnMouseUp, QEvent::MouseButtonRelease},
    {"double click", &TSheetBox::OnDoubleClick, QEvent::MouseButtonDblClick},
};

} // namespace

TEST(SheetBox, AFaultInAMouseHandlerShowsTheErrorBoxAndTheSheetKeepsWorking)
{
    for (const MouseCase& c : MouseCases) {
        SCOPED_TRACE(c.name);
        TSheetBox sheet;
        sheet.show();
        int calls = 0;
        sheet.*c.handler = [&](QMouseEvent*) {
            ++calls;
            if (calls == 1)
                throw FloatFault(FloatFaultKind::DivideByZero);
        };
        {
            ScriptedMessageBoxes boxes{MsgResult::Ok};
            deliver(&sheet, c.type);
            ASSERT_EQ(boxes.Shown().size(), 1u);
            EXPECT_EQ(boxes.Shown()[0].text, "Floating point division by zero");
            EXPECT_EQ(boxes.Shown()[0].symbol, MsgSymbol::Error);
        }
        ScriptedMessageBoxes none;
        deliver(&sheet, c.type);
        EXPECT_EQ(calls, 2);
        EXPECT_TRUE(none.Shown().empty());
    }
}

// A fault in the double click's own handler still lets the press that follows it run.
TEST(SheetBox, DoubleClickFaultStillDeliversThePress)
{
    TSheetBox sheet;
    sheet.show();
    int presses = 0;
    sheet.OnDoubleClick = [](QMouseEvent*) { throw std::runtime_error("in the double click"); };
    sheet.OnMouseDown = [&](QMouseEvent*) { ++presses; };
    ScriptedMessageBoxes boxes{MsgResult::Ok};
    deliver(&sheet, QEvent::MouseButtonDblClick);
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>{"in the double click"});
    EXPECT_EQ(presses, 1);
}

TEST(SheetBox, AnExceptionOfNoKnownKindEndsTheEventWithTheStandardBox)
{
    TSheetBox sheet;
    sheet.show();
    sheet.OnMouseDown = [](QMouseEvent*) { throw 42; };
    ScriptedMessageBoxes boxes{MsgResult::Ok};
    deliver(&sheet, QEvent::MouseButtonPress);
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>{kUnknownErrorText});
}
