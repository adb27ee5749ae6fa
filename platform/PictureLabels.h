#pragma once
// Where a picture wrote its labels, for the tests: the box of each label, from the
// font's measure, and the picture drawn without them, so that a test sees that no
// label runs off the picture or over one of its strokes.
#include <QImage>
#include <QRect>
#include <vector>

struct TPictureLabels
{
    std::vector<QRect> boxes;
    QImage strokes;
};
