// The program-wide records and flags a test may have changed, back to what a
// fresh start has before the main window fills them.
#pragma once

// The document, the configuration, the run's mode flags and numeric flags,
// the result store and the random source. The editor's pointer state is the
// editor's own (ResetEditorState).
void ResetProgramState();
