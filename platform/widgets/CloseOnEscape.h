#pragma once
// Esc in a non-modal window of the program does what it does in a dialog: the
// window's Cancel (or Close) button is pressed, or, where the window has none,
// the window closes as by its title bar. Without it such a window could not be
// closed from the keyboard, nor at all under a window manager that gives tool
// windows no close button.
#include <QWidget>

class QAbstractButton;

// A key that a control of the window takes itself (an open list) stays with it;
// while the button is disabled Esc does nothing, as a click would.
void CloseOnEscape(QWidget& window, QAbstractButton* cancel = nullptr);
