#pragma once
// A termination request from the system (SIGTERM, as at logout) is a close
// request to the main window: layout and configuration are stored as for
// File > Exit, and the save question still comes first.
class TDrawingEdit;

// Call once after the application object exists.
void CloseOnTerminateSignal(TDrawingEdit& window);
