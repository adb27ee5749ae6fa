/*
 * Disables windows and notes those it changed, so that release does not enable a window that was
 * disabled beforehand.
 */
#include "platform/widgets/WindowsLock.h"

#include <QApplication>
#include <algorithm>

void TWindowsLock::Disable(QWidget* window)
{
    if (window && window->isEnabled()) {
        window->setEnabled(false);
        disabled_.emplace_back(window);
    }
}

void TWindowsLock::DisableShown(std::initializer_list<const QWidget*> keep)
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && std::find(keep.begin(), keep.end(), w) == keep.end())
            Disable(w);
}

void TWindowsLock::Release()
{
    // A QPointer turns null when its window is destroyed, so an entry for a closed and deleted
    // window is skipped.
    for (const QPointer<QWidget>& w : disabled_)
        if (w)
            w->setEnabled(true);
    disabled_.clear();
}
