#pragma once
// Joins the main window and the results window: the run feeds the results
// window, its commands re-run the sweep, and an opened file sets its
// stability-circles button.
class TDrawingEdit;
class TGraphwin;

void ConnectResultsWindow(TDrawingEdit& editor, TGraphwin& graph);

// The print preview repaints the sheet when it closes.
class TPrntPrev;
void ConnectPrintPreview(TDrawingEdit& editor, TPrntPrev& preview);
