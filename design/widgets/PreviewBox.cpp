/*
 * Keeps the picture in an image, so that a repaint needs neither the circuit nor the drawing code.
 */
#include "design/widgets/PreviewBox.h"

#include "core/DrawSchema.h"
#include "core/Environment.h"
#include "core/Symbols.h"
#include "platform/QtCanvas.h"

#include <QPainter>

TPreviewBox::TPreviewBox(int width, int height, QWidget* parent)
    : QWidget(parent), image_(width, height, QImage::Format_RGB32)
{
    setFixedSize(width, height);
    image_.setDevicePixelRatio(1);
    // A new QImage has undefined pixels; this gives a paint before the first Draw a blank page.
    image_.fill(Qt::white);
}

void TPreviewBox::Draw(const TdesignCircuit& circuit, int offsetX)
{
    EnsureCompSymbols();
    {
        // The block ends the canvas's use of the image before a repaint is asked for.
        TQtCanvas canvas(image_);
        canvas.SetBrushColor(Environment.papercolor);
        canvas.SetBrushStyle(TBrushStyle::Solid);
        canvas.FillRect(0, 0, image_.width(), image_.height());
        TDrawStyle style;
        style.fontFace = font().family().toStdString();
        DrawDesignCircuit(circuit, canvas, offsetX, 0, style);
    }
    update();
}

void TPreviewBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawImage(0, 0, image_);
}
