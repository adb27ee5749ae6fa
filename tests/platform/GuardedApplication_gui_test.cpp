// The safety net at the event loop: what a handler lets through ends that
// event with the standard error box, and the window keeps working.
#include "platform/GuardedHandler.h"
#include "platform/MessageBox.h"
#include "platform/widgets/GuardedApplication.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

// A widget whose press handler throws what it is told to, unguarded.
class FaultyWidget : public QWidget
{
public:
    std::function<void()> onPress;
    int presses = 0;

protected:
    void mousePressEvent(QMouseEvent*) override
    {
        ++presses;
        if (onPress)
            onPress();
    }
};

} // namespace

TEST(GuardedApplication, TheTestsRunUnderTheProgramsApplication)
{
    EXPECT_NE(dynamic_cast<TGuardedApplication*>(QCoreApplication::instance()), nullptr);
}

TEST(GuardedApplication, AnExceptionAHandlerLetThroughShowsTheBoxAndTheWindowKeepsWorking)
{
    const struct
    {
        std::function<void()> raise;
        std::string text;
    } cases[] = {
        {[] { throw IoError("Cannot write", "/no/such/file"); },
         IoError("Cannot write", "/no/such/file").what()},
        {[] { throw std::logic_error("a broken rule"); }, "a broken rule"},
        {[] { throw 7; }, kUnknownErrorText},
    };
    for (const auto& c : cases) {
        FaultyWidget w;
        w.resize(100, 80);
        w.show();
        w.onPress = c.raise;
        {
            ScriptedMessageBoxes boxes{MsgResult::Ok};
            QTest::mouseClick(&w, Qt::LeftButton);
            ASSERT_EQ(boxes.Shown().size(), 1u);
            EXPECT_EQ(boxes.Shown()[0].text, c.text);
            EXPECT_EQ(boxes.Shown()[0].symbol, MsgSymbol::Error);
        }
        w.onPress = nullptr;
        ScriptedMessageBoxes none;
        QTest::mouseClick(&w, Qt::LeftButton);
        EXPECT_EQ(w.presses, 2);
        EXPECT_TRUE(w.isVisible());
    }
}
