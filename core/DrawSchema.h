// Drawing of circuits on a canvas: the document's schematic (sheet, preview,
// printer), single symbols while placing or dragging, and designer previews.
// A schematic coordinate c maps to (c + offset) * m / d, truncated.
#pragma once

#include "core/Selection.h"
#include "core/Simdeclr.h"
#include "core/Symbols.h"
#include "platform/Canvas.h"

#include <cstdint>
#include <string>

// What the drawing needs from the windows: the main window's font face and
// whether the editor has started a drag (selected parts then hide their labels).
struct TDrawStyle
{
    std::string fontFace = "DejaVu Sans";
    bool dragStarted = false;
};

void DrawComp(const Tcomp& symbol, TCanvas& canvas, int32_t orientation, int32_t x, int32_t y, bool selected,
              const std::string& label1, const std::string& label2, const std::string& label3, int32_t m,
              int32_t d, const TDrawStyle& style = {});
// A component or port record of the open document (TheSchema) with its labels.
void DrawComponent(TCanvas& canvas, int32_t ax, int32_t ay, const TcomponentRec& comp, int32_t m, int32_t d,
                   const TDrawStyle& style = {});
void DrawCompGhost(TCanvas& canvas, int32_t kind, int32_t orientation, int32_t x, int32_t y, int32_t m,
                   int32_t d, const TDrawStyle& style = {});
void DrawTextItem(const Tschema& schema, TCanvas& canvas, int32_t i, int32_t ax, int32_t ay, int32_t m,
                  int32_t d, const TDrawStyle& style = {});
// The box of a text item as DrawTextItem draws it: the hit tests use it.
TTextExtent TextItemExtent(const TtextRec& item, TCanvas& canvas, int32_t m, int32_t d,
                           const TDrawStyle& style = {});
void DrawShape(const Tschema& schema, TCanvas& canvas, int32_t i, int32_t ax, int32_t ay, int32_t m,
               int32_t d);
void DrawSchema(const Tschema& schema, TCanvas& canvas, int32_t ax, int32_t ay, int32_t m, int32_t d,
                const TDrawStyle& style = {});
void DrawDesignElement(TCanvas& canvas, int32_t kind, int32_t orientation, int32_t x, int32_t y,
                       bool selected, double value, const TDrawStyle& style = {});
void DrawDesignCircuit(const TdesignCircuit& circuit, TCanvas& canvas, int32_t ax, int32_t ay,
                       const TDrawStyle& style = {});

// Label font size in points for a canvas of that many pixels per inch.
int32_t LabelFontSize(int32_t m, int32_t d, int32_t pixelsPerInch);
