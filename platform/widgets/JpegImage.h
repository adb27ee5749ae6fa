#pragma once
// JPEG pictures of the program (start-up notice, about box), decoded with
// libjpeg directly.
#include <QByteArray>
#include <QImage>
#include <QString>

// Decodes a baseline or progressive JPEG (grey or colour) into an RGB32
// image. A damaged or foreign file gives a null image, never a crash.
QImage DecodeJpeg(const QByteArray& bytes);

class QWidget;

// Paints the picture over the whole widget, or white where it failed to load.
void PaintPicture(QWidget& widget, const QImage& picture);

// Reads the file (a path or a ":/" resource) and decodes it; null on failure.
QImage LoadJpegFile(const QString& path);
