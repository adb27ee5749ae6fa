#pragma once

// The small pictures of the results window's tool buttons and the print
// preview's buttons, drawn by code and chosen by the button's form name
// ("ReduceScale", "IncreaseScale", "PrinterSetup" for the preview).

#include <QIcon>
#include <QPixmap>

QIcon GraphCommandIcon(const char* name);

// The warning sign beside "S data freq": a yellow triangle with a black mark.
QPixmap WarningPicture(int size);
