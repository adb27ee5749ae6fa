// Esc in a non-modal window: its Cancel button, or a close as by the title bar.
#include "platform/widgets/CloseOnEscape.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

class ToolWindow : public QWidget
{
public:
    explicit ToolWindow(bool withCancel) : QWidget(nullptr, Qt::Window)
    {
        auto* layout = new QVBoxLayout(this);
        edit = new QLineEdit(this);
        combo = new QComboBox(this);
        combo->addItems({"a", "b"});
        layout->addWidget(edit);
        layout->addWidget(combo);
        if (withCancel) {
            cancel = new QPushButton("Close", this);
            layout->addWidget(cancel);
            QObject::connect(cancel, &QPushButton::clicked, this, &QWidget::hide);
        }
        CloseOnEscape(*this, cancel);
        show();
        activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(this));
        edit->setFocus();
    }
    int closes = 0;
    QLineEdit* edit;
    QComboBox* combo;
    QPushButton* cancel = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override
    {
        ++closes;
        event->accept();
    }
};

} // namespace

TEST(CloseOnEscape, PressesTheCancelButtonFromAnyControl)
{
    ToolWindow w(true);
    QSignalSpy clicks(w.cancel, &QPushButton::clicked);
    QTest::keyClick(w.edit, Qt::Key_Escape);
    EXPECT_EQ(clicks.count(), 1);
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(w.closes, 0); // what Cancel does, not a close

    // A disabled Cancel: nothing, as a click on it.
    w.show();
    w.cancel->setEnabled(false);
    QTest::keyClick(&w, Qt::Key_Escape);
    EXPECT_EQ(clicks.count(), 1);
    EXPECT_TRUE(w.isVisible());
}

TEST(CloseOnEscape, WithoutACancelButtonTheWindowCloses)
{
    ToolWindow w(false);
    // With a modifier it is another key.
    QTest::keyClick(w.edit, Qt::Key_Escape, Qt::ShiftModifier);
    EXPECT_TRUE(w.isVisible());
    QTest::keyClick(w.edit, Qt::Key_A);
    EXPECT_TRUE(w.isVisible());
    QTest::keyClick(w.combo, Qt::Key_Escape);
    EXPECT_EQ(w.closes, 1);
    EXPECT_FALSE(w.isVisible());
}
