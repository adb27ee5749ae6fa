// The calculators' pictures write each label inside the picture and clear of its
// strokes, measured with the picture's own font.
#include "design/widgets/CalcPictures.h"
#include "platform/PictureLabels.h"
#include "tests/support/Screenshot.h"
#include "tests/support/WindowGeometry.h"

#include <QLabel>
#include <gtest/gtest.h>

namespace {

TEST(CalcPicturesLayout, EveryLabelInsideAndClearOfTheStrokes)
{
    // Pairs each picture function with the name used in failure messages and in the screenshot's
    // name; a new picture needs a row here to be checked.
    const struct
    {
        const char* name;
        QPixmap (*picture)(TPictureLabels*);
    } pictures[] = {
        {"PlateCapacitor", PlateCapacitorPicture},
        {"AirCoil", AirCoilPicture},
        {"Spiral", SpiralPicture},
        {"Stub", StubPicture},
        {"Microstrip", MicrostripPicture},
        {"Stripline", StriplinePicture},
        {"Coax", CoaxPicture},
        {"FlatTwin", FlatTwinPicture},
        {"CoupledMicrostrip", CoupledMicrostripPicture},
        {"CoupledStripline", CoupledStriplinePicture},
        {"LumpedCoupler", LumpedCouplerPicture},
        {"QuarterWaveCoupler", QuarterWaveCouplerPicture},
        {"TransformerCoupler", TransformerCouplerPicture},
        {"ResistiveSplitter", ResistiveSplitterPicture},
        {"Wilkinson", WilkinsonPicture},
    };
    for (const auto& p : pictures) {
        // Declared inside the loop so that one picture's label boxes are never compared with
        // another's strokes.
        TPictureLabels labels;
        const QPixmap shown = p.picture(&labels);
        // The label boxes are checked against the strokes image, so that image must be the size of
        // the picture shown for the result to apply to it.
        EXPECT_EQ(labels.strokes.size(), shown.size()) << p.name;
        ExpectLabelsClearOfStrokes(labels.strokes, labels.boxes, p.name);
        // The label is given the pixmap's own size, so the screenshot holds the whole picture
        // without a margin.
        QLabel label;
        label.setPixmap(shown);
        label.resize(shown.size());
        SaveScreenshot(&label, QString("picture_") + p.name);
    }
}

} // namespace
