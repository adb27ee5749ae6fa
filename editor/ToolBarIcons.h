#pragma once
// The pictures of the main window's upper tool bar, drawn by code and chosen
// by the action's form name ("NewFileButton", "SpeedButton2", ...). An unknown
// name gives a null icon.

#include <QIcon>

QIcon EditorCommandIcon(const char* name);
