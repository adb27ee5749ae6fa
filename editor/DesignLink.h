#pragma once
// Joins the main window and the designers: a designer's hand-over reads and
// sets the document's modified flag, closes the results window, sets the
// caption, repaints the sheet and runs the simulation through this window.
class TDrawingEdit;

void ConnectDesignWindows(TDrawingEdit& editor);
