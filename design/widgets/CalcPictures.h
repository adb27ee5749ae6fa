#pragma once
// The pictures beside the calculators' entries: the geometry or circuit each
// page computes, with the letters its labels refer to.
#include <QPixmap>

class QLabel;
class QWidget;

QPixmap PlateCapacitorPicture();
QPixmap AirCoilPicture();
QPixmap SpiralPicture();
QPixmap StubPicture();
QPixmap MicrostripPicture();
QPixmap StriplinePicture();
QPixmap CoaxPicture();
QPixmap FlatTwinPicture();
QPixmap CoupledMicrostripPicture();
QPixmap CoupledStriplinePicture();
QPixmap LumpedCouplerPicture();
QPixmap QuarterWaveCouplerPicture();
QPixmap TransformerCouplerPicture();
QPixmap ResistiveSplitterPicture();
QPixmap WilkinsonPicture();

// The picture on an inactive button.
QLabel* PictureButton(QWidget* parent, const QPixmap& picture);
