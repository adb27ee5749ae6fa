#pragma once
// The pictures of the edit dialogs: the equivalent circuits of the physical
// models and the glyphs of the calculator buttons.
#include "platform/PictureLabels.h"

#include <QImage>

// With labels, the boxes its labels took and the picture without them.
QImage CapacitorModelPicture(TPictureLabels* labels = nullptr);
QImage InductorModelPicture(TPictureLabels* labels = nullptr);
QImage BipolarModelPicture(TPictureLabels* labels = nullptr);
// The glyph of a button that opens a component calculator, and of one that opens the
// RF calculator.
QImage CalculatorGlyph();
QImage WaveGlyph();
