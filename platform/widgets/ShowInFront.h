#pragma once
// A non-modal window of the program: shown in front, or, when it is open
// already, only brought to the front (no show event, so nothing reloads).
#include <QWidget>

inline void ShowInFront(QWidget& window)
{
    window.show();
    window.raise();
    window.activateWindow();
}
