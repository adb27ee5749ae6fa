#pragma once
// The pictures beside the calculators' entries: the geometry or circuit each
// page computes, with the letters its labels refer to.
#include "platform/PictureLabels.h"

#include <QPixmap>

class QLabel;
class QWidget;

QPixmap PlateCapacitorPicture(TPictureLabels* labels = nullptr);
QPixmap AirCoilPicture(TPictureLabels* labels = nullptr);
QPixmap SpiralPicture(TPictureLabels* labels = nullptr);
QPixmap StubPicture(TPictureLabels* labels = nullptr);
QPixmap MicrostripPicture(TPictureLabels* labels = nullptr);
QPixmap StriplinePicture(TPictureLabels* labels = nullptr);
QPixmap CoaxPicture(TPictureLabels* labels = nullptr);
QPixmap FlatTwinPicture(TPictureLabels* labels = nullptr);
QPixmap CoupledMicrostripPicture(TPictureLabels* labels = nullptr);
QPixmap CoupledStriplinePicture(TPictureLabels* labels = nullptr);
QPixmap LumpedCouplerPicture(TPictureLabels* labels = nullptr);
QPixmap QuarterWaveCouplerPicture(TPictureLabels* labels = nullptr);
QPixmap TransformerCouplerPicture(TPictureLabels* labels = nullptr);
QPixmap ResistiveSplitterPicture(TPictureLabels* labels = nullptr);
QPixmap WilkinsonPicture(TPictureLabels* labels = nullptr);

// The picture on an inactive button.
QLabel* PictureButton(QWidget* parent, const QPixmap& picture);
