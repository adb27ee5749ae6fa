#pragma once
// The results windows' process-wide state as a program starts with it: the
// preview set to the schematic, no repaint running. The window pointers stay:
// each window sets and clears its own.
void ResetResultsWidgetsGlobals();
