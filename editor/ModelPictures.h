#pragma once
// The pictures of the edit dialogs: the equivalent circuits of the physical
// models and the glyphs of the calculator buttons.
#include <QImage>

QImage CapacitorModelPicture();
QImage InductorModelPicture();
QImage BipolarModelPicture();
// The glyph of a button that opens a component calculator, and of one that opens the
// RF calculator.
QImage CalculatorGlyph();
QImage WaveGlyph();
