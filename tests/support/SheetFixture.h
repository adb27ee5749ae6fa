// Drives the mouse tools of the main window's sheet in window tests: the
// handlers called with sheet points, or real mouse events sent to the sheet,
// on a document built in place. Header only, as the main-window fixture.
#pragma once

#include "core/Selection.h"
#include "core/Simdeclr.h"
#include "editor/Cctedit.h"
#include "editor/EditorState.h"
#include "editor/SheetBox.h"
#include "platform/MessageBox.h"
#include "platform/widgets/HelpViewer.h"
#include "tests/support/CircuitBuilder.h"
#include "tests/support/EditDialogFixture.h"

#include <QAction>
#include <QTest>
#include <gtest/gtest.h>
#include <vector>

struct WireEnds
{
    TPoint start, finish;
    bool operator==(const WireEnds&) const = default;
};

inline std::ostream& operator<<(std::ostream& os, const WireEnds& w)
{
    return os << "(" << w.start.x << "," << w.start.y << ")-(" << w.finish.x << "," << w.finish.y << ")";
}

class SheetFixture : public EditDialogFixture
{
protected:
    void SetUp() override
    {
        EditDialogFixture::SetUp();
        // Room for the sheet points the tests use, inside the window.
        window->resize(1300, 950);
        // A first start opens the help contents; the keys go to the main window.
        if (window->HelpViewer())
            window->HelpViewer()->close();
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
        Modified = false;
    }

    TDrawData& dd() { return TheSchema.drawdat; }

    // The handlers, as the sheet calls them with its points.
    void PressAt(int x, int y, TMouseButton b = TMouseButton::Left)
    {
        window->PaintBox1MouseDown(b, Qt::NoModifier, x, y);
    }
    void MoveTo(int x, int y) { window->PaintBox1MouseMove(Qt::NoModifier, x, y); }
    void ReleaseAt(int x, int y, TMouseButton b = TMouseButton::Left)
    {
        window->PaintBox1MouseUp(b, Qt::NoModifier, x, y);
    }
    void ClickAt(int x, int y, TMouseButton b = TMouseButton::Left)
    {
        PressAt(x, y, b);
        ReleaseAt(x, y, b);
    }
    void DragFrom(TPoint a, TPoint b)
    {
        PressAt(a.x, a.y);
        MoveTo((a.x + b.x) / 2, (a.y + b.y) / 2);
        MoveTo(b.x, b.y);
        ReleaseAt(b.x, b.y);
    }

    // Real mouse events on the sheet widget, in sheet pixels.
    QWidget* sheet() { return window->PaintBox1; }
    void SheetClick(int x, int y, Qt::MouseButton b = Qt::LeftButton)
    {
        QTest::mouseClick(sheet(), b, {}, QPoint(x, y));
    }
    void SheetDrag(QPoint a, QPoint b)
    {
        QTest::mousePress(sheet(), Qt::LeftButton, {}, a);
        QTest::mouseMove(sheet(), (a + b) / 2);
        QTest::mouseMove(sheet(), b);
        QTest::mouseRelease(sheet(), Qt::LeftButton, {}, b);
    }

    void Trigger(const char* action)
    {
        QAction* a = window->FindAction(action);
        ASSERT_NE(a, nullptr) << action;
        ASSERT_TRUE(a->isEnabled()) << action;
        a->trigger();
    }

    std::vector<WireEnds> Wires()
    {
        std::vector<WireEnds> out;
        for (int i = 1; i <= dd().numshorts; ++i)
            out.push_back({dd().shorts[i].start, dd().shorts[i].finish});
        return out;
    }
    int SelectedCount()
    {
        int n = 0;
        for (int i = 1; i <= dd().numcomps; ++i)
            n += dd().comps[i].selected;
        for (int i = 1; i <= dd().numshorts; ++i)
            n += dd().shorts[i].startselected + dd().shorts[i].finishselected;
        for (int i = 1; i <= dd().numtexts; ++i)
            n += dd().texts[i].selected;
        for (int i = 1; i <= dd().numshapes; ++i)
            n += dd().shapes[i].selected;
        return n + dd().P1.selected + dd().P2.selected;
    }

    // Items put straight into the program's document.
    SchemaBuilder doc{TheSchema};
};
