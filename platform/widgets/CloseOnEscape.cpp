#include "platform/widgets/CloseOnEscape.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QPointer>

namespace {

// Sees the keys that reach the window itself: those its controls left alone.
class TEscapeFilter : public QObject
{
public:
    TEscapeFilter(QWidget& window, QAbstractButton* cancel)
        : QObject(&window), window_(window), cancel_(cancel)
    {
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != &window_ || event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_Escape || (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
            return false;
        if (!cancel_)
            window_.close();
        else if (cancel_->isVisible() && cancel_->isEnabled())
            cancel_->click();
        return true;
    }

private:
    QWidget& window_;
    QPointer<QAbstractButton> cancel_; // none: the window has no such button
};

} // namespace

void CloseOnEscape(QWidget& window, QAbstractButton* cancel)
{
    window.installEventFilter(new TEscapeFilter(window, cancel));
}
