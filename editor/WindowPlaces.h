#pragma once
// The windows that have no place of their own (the designers, the component
// calculators, Auto Match and the two preference windows) open beside the main
// window, or over it below its menu and tool bars, and on the screen.
class QWidget;

void PlaceToolWindows(const QWidget& mainWindow);
