#include "editor/SheetBox.h"

#include "platform/GuardedHandler.h"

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

// The mouse tools run behind the handler guard here, once for all of them: a
// fault ends that event's command with the standard error box.
void TSheetBox::mousePressEvent(QMouseEvent* event)
{
    GuardedHandler([&] {
        if (OnMouseDown)
            OnMouseDown(event);
    });
}

void TSheetBox::mouseMoveEvent(QMouseEvent* event)
{
    GuardedHandler([&] {
        if (OnMouseMove)
            OnMouseMove(event);
    });
}

void TSheetBox::mouseReleaseEvent(QMouseEvent* event)
{
    GuardedHandler([&] {
        if (OnMouseUp)
            OnMouseUp(event);
    });
}

void TSheetBox::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Qt sends press, release, double click, release; the editor expects the
    // double click followed by a press, each an event of its own.
    GuardedHandler([&] {
        if (OnDoubleClick)
            OnDoubleClick(event);
    });
    mousePressEvent(event);
}
