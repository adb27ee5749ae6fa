#pragma once
// A colour swatch of the preference windows: a small rectangle filled with one
// configuration colour, with a thin black outline; a press on it picks a colour.
#include "core/Environment.h"

#include <QGridLayout>
#include <QWidget>
#include <functional>
#include <span>
#include <stdexcept>

class TShape : public QWidget
{
    Q_OBJECT
public:
    explicit TShape(QWidget* parent = nullptr);

    void SetBrushColor(TColor colour);
    TColor BrushColor() const { return colour_; }

    // Any mouse button, as the form library's press event; run guarded.
    std::function<void()> OnMouseDown;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    TColor colour_ = 0xFFFFFF;
};

// Opens the colour chooser preset to the key's colour; on OK the key and the
// swatch take the chosen colour. False when the user cancelled: nothing changed.
bool PickSwatchColor(TShape& swatch, TColor& key);

// The grid of a "Colours" group: column headings from column 1, row labels from row 1.
QGridLayout* MakeColorGrid(QWidget& group, std::span<const char* const> columns,
                           std::span<const char* const> rows);

// One swatch of window W: its control, its configuration key, its press handler
// and its cell in the colour grid.
template <class W> struct TSwatchSlot
{
    TShape* W::*swatch;
    const char* name;
    TColor TenvironmentProps::*key;
    void (W::*mouseDown)();
    int row;
    int column;
};

// Makes the swatches in the grid and binds each to its handler.
template <class W> void MakeSwatches(W& window, QGridLayout& grid, std::span<const TSwatchSlot<W>> table)
{
    for (const TSwatchSlot<W>& slot : table) {
        auto* swatch = new TShape(grid.parentWidget());
        swatch->setObjectName(slot.name);
        swatch->OnMouseDown = [&window, mouseDown = slot.mouseDown] { (window.*mouseDown)(); };
        grid.addWidget(swatch, slot.row, slot.column, Qt::AlignHCenter);
        window.*slot.swatch = swatch;
    }
}

// Every swatch shows its key's colour.
template <class W> void FillSwatches(W& window, std::span<const TSwatchSlot<W>> table)
{
    for (const TSwatchSlot<W>& slot : table)
        (window.*slot.swatch)->SetBrushColor(Environment.*slot.key);
}

// The configuration colour a swatch shows.
template <class W>
TColor& SwatchKey(const W& window, std::span<const TSwatchSlot<W>> table, const TShape* swatch)
{
    for (const TSwatchSlot<W>& slot : table)
        if (window.*slot.swatch == swatch)
            return Environment.*slot.key;
    throw std::logic_error("swatch without a key");
}
