#include "platform/widgets/GuardedApplication.h"

#include "platform/GuardedHandler.h"

#include <exception>

namespace {

// The box runs an event loop of its own; an event that faults again while it
// is up (a repaint under it) must not stack a second box on the first.
bool ShowingBox = false;

template <class F> void showOnce(F show)
{
    if (ShowingBox)
        return;
    ShowingBox = true;
    show();
    ShowingBox = false;
}

} // namespace

TGuardedApplication::TGuardedApplication(int& argc, char** argv) : QApplication(argc, argv)
{
}

bool TGuardedApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& e) {
        showOnce([&] { ShowStandardErrorBox(e); });
    } catch (...) {
        showOnce([] { ShowUnknownErrorBox(); });
    }
    return false;
}
