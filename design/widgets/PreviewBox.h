#pragma once
// A designer's preview: a fixed-size paint box whose picture is drawn into an
// image, at device pixel ratio 1; the paint event only copies it.
#include "core/Simdeclr.h"

#include <QImage>
#include <QWidget>

class TPreviewBox : public QWidget
{
public:
    TPreviewBox(int width, int height, QWidget* parent);
    const QImage& Image() const { return image_; }
    // The paper colour, then the circuit moved right by offsetX pixels.
    void Draw(const TdesignCircuit& circuit, int offsetX);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage image_;
};
