#pragma once

// The exit event of an edit: the focus moved to another control of the same
// window. Qt also takes the focus away when another window or a menu takes the
// activation; that is no exit, and a handler run then (a re-run with its
// message boxes) would come back into the window while it is inactive.

#include <functional>

class QWidget;

void OnEditExit(QWidget* edit, std::function<void()> exit);
