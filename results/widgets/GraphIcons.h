#pragma once

// The small pictures of the results window's tool buttons, drawn by code and
// chosen by the button's form name.

#include <QIcon>

QIcon GraphCommandIcon(const char* name);
