#pragma once
// The editor's process-wide state as a program starts with it: the pointer
// state of a fresh schematic (ResetEditorState) with no anchor, last point,
// wire chain or palette drag, no component under edit, no first activation
// pending, no help file or program folder known yet, and the S-block
// dialogs' working sets empty. The window pointers stay: each window sets
// and clears its own; the simulation run's work space is refilled by every
// run.
void ResetEditorGlobals();
