/*
 * Paints small tool-button pictures in fixed pixel coordinates. PaintedIcon prepares the pixmap
 * and painter and hands them to a callback, which can combine the other functions; these leave
 * their pen, brush or font set on the painter.
 */
#include "platform/widgets/ButtonPictures.h"

#include <QPainter>
#include <QPixmap>

QIcon PaintedIcon(const std::function<void(QPainter&)>& draw)
{
    QPixmap picture(kButtonPictureSize, kButtonPictureSize);
    // A new pixmap has undefined contents until filled.
    picture.fill(Qt::transparent);
    {
        // The inner scope ends the painter before the icon takes the picture.
        QPainter p(&picture);
        p.setRenderHint(QPainter::Antialiasing);
        draw(p);
    }
    return QIcon(picture);
}

void PaintLetters(QPainter& p, const QString& text, const QColor& colour, int pixels)
{
    QFont font = p.font();
    font.setPixelSize(pixels);
    font.setBold(true);
    p.setFont(font);
    p.setPen(colour);
    p.drawText(QRect(0, 0, kButtonPictureSize, kButtonPictureSize), Qt::AlignCenter, text);
}

void PaintDisk(QPainter& p)
{
    p.setPen(QColor(32, 32, 96));
    p.setBrush(QColor(120, 140, 200));
    p.drawRect(2, 2, 12, 12);
    p.setBrush(Qt::white);
    p.drawRect(4, 2, 8, 5);
    p.drawRect(5, 10, 6, 4);
}

void PaintPrinter(QPainter& p)
{
    p.setPen(QColor(48, 48, 48));
    p.setBrush(Qt::white);
    p.drawRect(4, 1, 8, 6);
    p.setBrush(QColor(170, 170, 170));
    p.drawRect(1, 6, 14, 6);
    p.setBrush(Qt::white);
    p.drawRect(4, 10, 8, 5);
}

void PaintSmithChart(QPainter& p)
{
    p.setPen(QColor(64, 64, 64));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRectF(1, 1, 14, 14));
    p.drawLine(1, 8, 15, 8);
    p.drawEllipse(QRectF(8, 4.5, 7, 7));
    // Angles are in sixteenths of a degree, anticlockwise. This quarter runs from (8,1) to (15,8),
    // and the next from (15,8) to (8,15).
    p.drawArc(QRectF(8, -6, 14, 14), 180 * 16, 90 * 16);
    p.drawArc(QRectF(8, 8, 14, 14), 90 * 16, 90 * 16);
}
