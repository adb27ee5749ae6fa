// The netlist as text: one line per connected port and per component, with
// node numbers and main values, for reading only. And the clean-up before it:
// what lies off the sheet is selected for removal.
#pragma once

#include "core/Simdeclr.h"

#include <string>
#include <vector>

// 1 <= x <= 1499 and 1 <= y <= 999.
bool OnSheet(TPoint p);

// Selects every component whose position lies off the sheet and both ends of
// every wire with an end off the sheet. True when anything was selected.
bool SelectOffSheetItems(Tschema& schema);

// The lines of a numbered circuit: port 1, the components in document order
// (no line for a ground), port 2. A port that is not connected has no line.
// Texts are UTF-8.
std::vector<std::string> NetlistLines(const TDrawData& d);

// The line of one component; empty for a ground.
std::string NetlistLine(const TcomponentRec& c, const TDrawData& d);
