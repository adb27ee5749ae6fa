/*
 * Checks JPEG decoding by encoding small pictures in memory with Qt and looking at pixels of the
 * decoded result. JPEG is lossy, so colour levels are compared within a tolerance. Bytes that
 * cannot be decoded, and a file that is not there, have to give a null image.
 */
#include "platform/widgets/JpegImage.h"

#include <QBuffer>
#include <QPainter>
#include <gtest/gtest.h>

namespace {

QByteArray encodeJpeg(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(image.save(&buffer, "JPG", 95));
    return bytes;
}

// Six levels leave room for the loss at quality 95, yet swapped red and blue would be off by at
// least 160 in the colours used below.
void expectNear(QRgb got, int r, int g, int b)
{
    EXPECT_NEAR(qRed(got), r, 6);
    EXPECT_NEAR(qGreen(got), g, 6);
    EXPECT_NEAR(qBlue(got), b, 6);
}

} // namespace

TEST(JpegImage, DecodesColourBlocksAtTheirPlaces)
{
    // Left half red, right half blue: a swapped channel order or a mirrored
    // row would show at once.
    QImage source(64, 32, QImage::Format_RGB32);
    QPainter painter(&source);
    painter.fillRect(0, 0, 32, 32, QColor(200, 30, 40));
    painter.fillRect(32, 0, 32, 32, QColor(20, 60, 220));
    painter.end();

    const QImage decoded = DecodeJpeg(encodeJpeg(source));
    ASSERT_FALSE(decoded.isNull());
    EXPECT_EQ(decoded.size(), QSize(64, 32));
    // x = 8 and x = 56 each lie 24 pixels from the seam at 32, away from any blending of the two
    // colours.
    expectNear(decoded.pixel(8, 16), 200, 30, 40);
    expectNear(decoded.pixel(56, 16), 20, 60, 220);
}

TEST(JpegImage, GreyPictureComesOutAsEqualChannels)
{
    QImage grey(16, 16, QImage::Format_Grayscale8);
    grey.fill(QColor(128, 128, 128));
    const QImage decoded = DecodeJpeg(encodeJpeg(grey));
    ASSERT_FALSE(decoded.isNull());
    const QRgb p = decoded.pixel(8, 8);
    // The channels must agree exactly; only the grey level itself may drift, by up to 4.
    EXPECT_EQ(qRed(p), qGreen(p));
    EXPECT_EQ(qGreen(p), qBlue(p));
    EXPECT_NEAR(qRed(p), 128, 4);
}

TEST(JpegImage, ForeignOrDamagedBytesGiveANullImage)
{
    QImage source(8, 8, QImage::Format_RGB32);
    source.fill(Qt::white);
    const QByteArray good = encodeJpeg(source);
    const QByteArray cases[] = {
        QByteArray(),
        QByteArray("not a picture at all"),
        good.left(20),                     // header cut short
        QByteArray("\xFF\xD8\xFF\xE0", 4), // only the start marker
        QByteArray(200, '\0'),
    };
    for (const QByteArray& bytes : cases)
        EXPECT_TRUE(DecodeJpeg(bytes).isNull()) << bytes.size() << " bytes";
}

TEST(JpegImage, MissingFileGivesANullImage)
{
    EXPECT_TRUE(LoadJpegFile("/nonexistent/picture.jpg").isNull());
}
