#include "mixfinder/FinderApplication.h"

#include "mixfinder/FinderDialogs.h"

#include <exception>

namespace {

// The box runs an event loop of its own; an event that faults again while it
// is up must not stack a second box on the first.
bool ShowingBox = false;

void showErrorBox(const QString& text)
{
    if (ShowingBox)
        return;
    ShowingBox = true;
    ShowFinderMessage(QApplication::activeWindow(), text);
    ShowingBox = false;
}

} // namespace

TFinderApplication::TFinderApplication(int& argc, char** argv) : QApplication(argc, argv)
{
}

bool TFinderApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& e) {
        showErrorBox(QString::fromLocal8Bit(e.what()));
    } catch (...) {
        showErrorBox(FinderUnknownErrorText);
    }
    return false;
}
