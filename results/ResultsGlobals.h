#pragma once
// The result store's process-wide state as a program starts with it: no
// points, a rectangular linear plot at full scale 1, zero limits and pixel
// mappings, no units, no multi-sweep overlay, no multi-sweep running or
// stopped and nothing waiting for one, the cursor markers and the stability
// box at zero, and no print file chosen.
void ResetResultsGlobals();
