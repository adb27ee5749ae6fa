#include "editor/SheetBox.h"

#include <QMouseEvent>
#include <QPainter>

TSheetBox::TSheetBox(QWidget* parent) : QWidget(parent), image_(SheetWidth, SheetHeight, QImage::Format_RGB32)
{
    setObjectName("PaintBox1");
    // Device pixel ratio 1: the raster pen modes need one image pixel per sheet unit.
    image_.setDevicePixelRatio(1);
    image_.fill(Qt::white);
    setFixedSize(SheetWidth, SheetHeight);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
}

void TSheetBox::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    const QRect r = event->rect();
    painter.drawImage(r, image_, r);
}

void TSheetBox::mousePressEvent(QMouseEvent* event)
{
    if (OnMouseDown)
        OnMouseDown(event);
}

void TSheetBox::mouseMoveEvent(QMouseEvent* event)
{
    if (OnMouseMove)
        OnMouseMove(event);
}

void TSheetBox::mouseReleaseEvent(QMouseEvent* event)
{
    if (OnMouseUp)
        OnMouseUp(event);
}

void TSheetBox::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Qt sends press, release, double click, release; the editor expects the
    // double click followed by a press.
    if (OnDoubleClick)
        OnDoubleClick(event);
    if (OnMouseDown)
        OnMouseDown(event);
}
