/*
 * Runs a callback when an edit loses the focus to another control. OnEditExit puts a filter on the
 * edit, and the filter sorts the focus losses by their reason.
 */
#include "results/widgets/EditExit.h"

#include <QEvent>
#include <QFocusEvent>
#include <QObject>
#include <QWidget>

namespace {

class TExitFilter : public QObject
{
public:
    // As a child of the edit, the filter is deleted with it.
    TExitFilter(QWidget* edit, std::function<void()> exit) : QObject(edit), exit_(std::move(exit)) {}

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::FocusOut) {
            switch (static_cast<QFocusEvent*>(event)->reason()) {
            case Qt::ActiveWindowFocusReason:
            case Qt::PopupFocusReason:
            case Qt::MenuBarFocusReason:
                break;
            default:
                exit_();
            }
        }
        // False passes the event on, so the edit still handles its own focus loss.
        return false;
    }

private:
    std::function<void()> exit_;
};

} // namespace

void OnEditExit(QWidget* edit, std::function<void()> exit)
{
    edit->installEventFilter(new TExitFilter(edit, std::move(exit)));
}
