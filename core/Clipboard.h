// The program's internal clipboard: whole records of the copied items, and
// copies of the data sets of the copied S-parameter blocks, so that a paste
// after Cut, New or Open still finds the data the blocks had.
#pragma once

#include "core/Simdeclr.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

// Limit messages of the edit commands and the mouse tools.
inline constexpr const char* kTooManyCompsText = "maximum of 1000 components";
inline constexpr const char* kTooManyLinesText = "maximum of 500 lines";
inline constexpr const char* kTooManyTextsText = "maximum of 500 text items";
inline constexpr const char* kNoTwoPortSlotText = "maximum of 50 two-port S parameter blocks";
inline constexpr const char* kNoOnePortSlotText = "maximum of 50 one-port S parameter blocks";

extern TArray<TcomponentRec, 1, MaxComps> ClipComps;
extern int32_t ClipCompCount;
extern TArray<TshortRec, 1, MaxShorts> ClipShorts;
extern int32_t ClipShortCount;
extern TArray<TtextRec, 1, MaxTexts> ClipTexts;
extern int32_t ClipTextCount;
extern TArray<TshapeRec, 1, MaxShapes> ClipShapes;
extern int32_t ClipShapeCount;
// The data set of each slot that a copied block named, as it was when copied.
extern std::array<std::unique_ptr<T2pdatarray>, MaxDataSets + 1> ClipTwoPortSets;
extern std::array<std::unique_ptr<T1pdatarray>, MaxDataSets + 1> ClipOnePortSets;

void ClearClipboard();
// Empties the clipboard, then copies in document order every wire with a
// selected end, every selected component, text item and line. Ports are not copied.
void CopySelection(const Tschema& schema);
// Why the clipboard does not fit into the circuit (the limit's message), or
// an empty text when it does.
std::string PasteRefusal(const Tschema& schema);
// Appends the clipboard's items 20 right of and 20 below where they were,
// selected; each block gets a free data slot holding a copy of its data.
// Call only when PasteRefusal is empty. True when anything was pasted.
bool PasteClipboard(Tschema& schema);
