#pragma once
// Joins the Auto Match window to the results window, which shows it with the
// frequency under its cursor, and to the main window, whose run it starts.
class TDrawingEdit;
class TGraphwin;
class TInstamatch;

void ConnectMatchWindows(TDrawingEdit& editor, TGraphwin& graph, TInstamatch& instamatch);
