#pragma once
// The circuit core's process-wide state as a program starts with it, before
// the main window fills it: the document and the configuration all zero,
// false or empty, zoom 1:1, the clipboard empty, no overflow flag, and the
// symbol templates and material tables not yet built (their users build
// them). The results window's link (SetResultsWindowState) stays: it lives
// as long as that window. The file reader's scratch copy is not state: every
// load fills what it reads from it.
void ResetCoreGlobals();
