#pragma once
// The pieces of the small tool-button pictures that the windows draw alike,
// each on a square of kButtonPictureSize pixels.

#include <QColor>
#include <QIcon>
#include <QString>
#include <functional>

class QPainter;

constexpr int kButtonPictureSize = 16;

// A transparent, antialiased picture painted by draw.
QIcon PaintedIcon(const std::function<void(QPainter&)>& draw);

void PaintLetters(QPainter& p, const QString& text, const QColor& colour, int pixels = 9);
void PaintDisk(QPainter& p);
void PaintPrinter(QPainter& p);
void PaintSmithChart(QPainter& p);
