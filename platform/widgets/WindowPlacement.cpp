#include "platform/widgets/WindowPlacement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QMainWindow>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <algorithm>

namespace {

const QScreen* screenOf(const QWidget& window)
{
    if (const QScreen* s = QGuiApplication::screenAt(window.frameGeometry().center()))
        return s;
    return window.screen() ? window.screen() : QGuiApplication::primaryScreen();
}

// The window's frame size: its client size with the frame around it.
QSize frameSize(const QWidget& window, const QWidget* main)
{
    const QMargins m = FrameMargins(window, main);
    return window.size().grownBy(m);
}

// Puts the window's frame corner at topLeft. Set as the client's place: a window
// not yet on the screen has no frame, and a frame position would be read as the
// client's, leaving the frame that much higher.
void putFrameAt(QWidget& window, const QPoint& topLeft, const QWidget* main)
{
    const QMargins m = FrameMargins(window, main);
    const QRect client(topLeft + QPoint(m.left(), m.top()), window.size());
    if (window.geometry() != client)
        window.setGeometry(client);
}

// Shows the window placed beside the main window whenever it comes up from hidden.
class TPlaceOnShow : public QObject
{
public:
    TPlaceOnShow(QWidget& window, const QWidget& main) : QObject(&window), window_(window), main_(&main) {}

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == &window_ && event->type() == QEvent::Show && !event->spontaneous() && main_) {
            PlaceBesideMainWindow(window_, *main_);
            // Once on the screen the window manager's frame is known; a frame larger
            // than the one guessed must not push the window over the edge.
            QTimer::singleShot(0, &window_, [w = QPointer<QWidget>(&window_)] {
                if (w && w->isVisible())
                    KeepOnScreen(*w);
            });
        }
        return false;
    }

private:
    QWidget& window_;
    QPointer<const QWidget> main_;
};

} // namespace

QPoint KeptInside(const QPoint& topLeft, const QSize& frame, const QRect& area)
{
    // Right and bottom first, so that a frame larger than the area keeps its
    // title bar and left edge in reach.
    int left = std::min(topLeft.x(), area.x() + area.width() - frame.width());
    int top = std::min(topLeft.y(), area.y() + area.height() - frame.height());
    left = std::max(left, area.x());
    top = std::max(top, area.y());
    return {left, top};
}

QPoint BesideOrBelowBars(const QSize& frame, const QRect& mainFrame, int barsBottom, const QRect& area)
{
    const int rightRoom = area.x() + area.width() - (mainFrame.x() + mainFrame.width());
    const int leftRoom = mainFrame.x() - area.x();
    QPoint at;
    if (rightRoom >= frame.width())
        at = {mainFrame.x() + mainFrame.width(), mainFrame.y()};
    else if (leftRoom >= frame.width())
        at = {mainFrame.x() - frame.width(), mainFrame.y()};
    else
        at = {mainFrame.x() + (mainFrame.width() - frame.width()) / 2, barsBottom};
    return KeptInside(at, frame, area);
}

QMargins FrameMargins(const QWidget& window, const QWidget* main)
{
    const QRect frame = window.frameGeometry();
    const QRect client = window.geometry();
    QMargins m(client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
               frame.bottom() - client.bottom());
    if (m.isNull() && main) {
        const QRect mf = main->frameGeometry();
        const QRect mc = main->geometry();
        m = QMargins(mc.left() - mf.left(), mc.top() - mf.top(), mf.right() - mc.right(),
                     mf.bottom() - mc.bottom());
    }
    return m;
}

void KeepOnScreen(QWidget& window)
{
    MoveOnScreen(window, window.frameGeometry().topLeft());
}

void MoveOnScreen(QWidget& window, QPoint topLeft, const QWidget* main)
{
    if (const QScreen* s = screenOf(window))
        topLeft = KeptInside(topLeft, frameSize(window, main), s->availableGeometry());
    putFrameAt(window, topLeft, main);
}

void PlaceBesideMainWindow(QWidget& window, const QWidget& main)
{
    const QScreen* s = main.screen() ? main.screen() : QGuiApplication::primaryScreen();
    if (!s)
        return;
    const QRect mainFrame = main.frameGeometry();
    int barsBottom = main.geometry().top();
    if (const auto* m = qobject_cast<const QMainWindow*>(&main)) {
        if (const QWidget* central = m->centralWidget())
            barsBottom = central->mapToGlobal(QPoint(0, 0)).y();
        else
            barsBottom = main.geometry().bottom() + 1;
    }
    const QPoint at =
        BesideOrBelowBars(frameSize(window, &main), mainFrame, barsBottom, s->availableGeometry());
    putFrameAt(window, at, &main);
}

void PlaceOnEveryShow(QWidget& window, const QWidget& main)
{
    window.installEventFilter(new TPlaceOnShow(window, main));
}
