// Example schematics rendered through the Qt canvas and compared with stored
// images, pixel for pixel (fixed font, no text antialiasing). To renew the
// images after a deliberate change in drawing, run with TARVO_RENEW_REFERENCES=1
// and look at them before committing.
#include "core/DrawSchema.h"

#include "core/Environment.h"
#include "core/SchemaFile.h"
#include "platform/QtCanvas.h"

#include <QDir>
#include <QImage>
#include <gtest/gtest.h>
#include <string>

namespace {

class DrawReference : public ::testing::TestWithParam<const char*>
{
protected:
    void SetUp() override
    {
        // Environment is global, so it is kept here and put back in TearDown; later tests would
        // otherwise run with these colours.
        saved_ = Environment;
        Environment.papercolor = 0xFFFFFF;
        Environment.compcolor = 0x800000;
        Environment.selectedcompcolor = 0x0000FF;
        Environment.comptextcolor = 0x000000;
        Environment.selectedcomptextcolor = 0x0000FF;
        Environment.wirecolor = 0x008000;
        Environment.selectedwirecolor = 0x0000FF;
        Environment.portcolor = 0x808000;
        Environment.selectedportcolor = 0x0000FF;
        Environment.gndcolor = 0x000080;
        Environment.selectedgndcolor = 0x0000FF;
        // Built for each case, because a ResetCoreGlobals earlier in the same program leaves the
        // symbols empty.
        BuildCompSymbols();
    }
    void TearDown() override
    {
        Environment = saved_;
        NewSchema(TheSchema);
    }
    TenvironmentProps saved_;
};

QImage render(const std::string& file)
{
    // Starts from an empty document, so that nothing of the previous example is drawn with this
    // one.
    NewSchema(TheSchema);
    LoadSchemaFile(TheSchema, file);
    QImage image(1500, 1000, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        // The braces end the canvas before the image is returned.
        TQtCanvas canvas(image, 96);
        canvas.SetTextAntialiasing(false);
        canvas.SetBrushColor(0xFFFFFF);
        canvas.SetBrushStyle(TBrushStyle::Solid);
        DrawSchema(TheSchema, canvas, 0, 0, 1, 1, TDrawStyle{"DejaVu Sans", false});
    }
    return image;
}

TEST_P(DrawReference, MatchesTheStoredImage)
{
    const std::string name = GetParam();
    const QImage actual = render(std::string(TARVO_EXAMPLES) + "/" + name + ".cct");
    const QString refPath = QString(TARVO_TEST_DATA) + "/" + QString::fromStdString(name) + "_reference.png";
    // Only the presence of the variable is tested, so setting it to 0 renews the images as well.
    // The skip keeps a renewal from counting as a passed comparison.
    if (qEnvironmentVariableIsSet("TARVO_RENEW_REFERENCES")) {
        ASSERT_TRUE(actual.save(refPath));
        GTEST_SKIP() << "renewed " << refPath.toStdString();
    }
    QImage expected(refPath);
    ASSERT_FALSE(expected.isNull()) << refPath.toStdString();
    // A loaded PNG may have another pixel format than the rendered image.
    expected = expected.convertToFormat(QImage::Format_RGB32);
    // Has to stop the test on a mismatch, because the loop reads both images at the same
    // coordinates.
    ASSERT_EQ(expected.size(), actual.size());
    int differing = 0;
    int inked = 0;
    for (int y = 0; y < actual.height(); ++y)
        for (int x = 0; x < actual.width(); ++x) {
            // The mask drops the top byte, which carries no colour in this format. Each differing
            // pixel adds 1.
            differing += (actual.pixel(x, y) & 0xFFFFFF) != (expected.pixel(x, y) & 0xFFFFFF);
            inked += (actual.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF;
        }
    // Two blank images would match with no pixel differing, so the count of non-white pixels is
    // checked separately.
    EXPECT_GT(inked, 1000); // the schematic was drawn at all
    if (differing > 0) {
        const QString out = QDir::temp().filePath(QString::fromStdString(name) + "_actual.png");
        actual.save(out);
        ADD_FAILURE() << differing << " pixels differ; the drawing is in " << out.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Examples, DrawReference, ::testing::Values("lowpass7", "amplifier", "quarterwave"));

} // namespace
