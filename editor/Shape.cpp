/*
 * Paints a colour swatch, passes a press on it to its OnMouseDown callback, and gives the
 * preference windows a colour picking helper and a labelled grid to put swatches in.
 */
#include "editor/Shape.h"

#include "platform/ColorDialog.h"
#include "platform/GuardedHandler.h"
#include "platform/QtCanvas.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

TShape::TShape(QWidget* parent) : QWidget(parent)
{
    setFixedSize(40, 18);
    setCursor(Qt::PointingHandCursor);
}

void TShape::SetBrushColor(TColor colour)
{
    colour_ = colour;
    update();
}

void TShape::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(Qt::black);
    painter.setBrush(ToQColor(colour_));
    // The outline is drawn one pixel beyond the given width and height, so 40 by 18 shrinks to 39
    // by 17; otherwise the right and bottom edges would be cut off.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void TShape::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    if (OnMouseDown)
        GuardedHandler(OnMouseDown);
}

bool PickSwatchColor(TShape& swatch, TColor& key)
{
    const std::optional<std::int32_t> chosen = ChooseColor(key);
    if (!chosen)
        return false;
    key = *chosen;
    swatch.SetBrushColor(key);
    return true;
}

QGridLayout* MakeColorGrid(QWidget& group, std::span<const char* const> columns,
                           std::span<const char* const> rows)
{
    // Installs the layout on the group, which MakeSwatches later gets back through parentWidget().
    auto* grid = new QGridLayout(&group);
    grid->setHorizontalSpacing(12);
    for (std::size_t c = 0; c < columns.size(); ++c)
        grid->addWidget(new QLabel(columns[c], &group), 0, int(c) + 1, Qt::AlignHCenter);
    for (std::size_t r = 0; r < rows.size(); ++r)
        grid->addWidget(new QLabel(rows[r], &group), int(r) + 1, 0);
    return grid;
}
