#pragma once

// The small pictures of the results window's tool buttons, drawn by code and
// chosen by the button's form name.

#include <QIcon>
#include <QPixmap>

QIcon GraphCommandIcon(const char* name);

// The warning sign beside "S data freq": a yellow triangle with a black mark.
QPixmap WarningPicture(int size);
