/*
 * Turns JPEG bytes into a QImage and stretches such an image over a widget. LoadJpegFile reads a
 * file and hands its bytes to DecodeJpeg, which leaves the libjpeg work to decodeInto and converts
 * the result to RGB32. A failure on the way comes back as a null image, which PaintPicture shows
 * as white.
 */
#include "platform/widgets/JpegImage.h"

#include <QFile>
#include <QPainter>
#include <QWidget>
#include <csetjmp>
#include <cstdio>
#include <jpeglib.h>

namespace {

struct ErrorManager
{
    jpeg_error_mgr pub;
    std::jmp_buf jump;
};

// libjpeg requires that error_exit does not return, so this jumps back to the setjmp in
// decodeInto. The cast holds because pub is the first member of ErrorManager.
[[noreturn]] void onError(j_common_ptr info)
{
    auto* err = reinterpret_cast<ErrorManager*>(info->err);
    std::longjmp(err->jump, 1);
}

void onMessage(j_common_ptr)
{
}

// Kept apart from DecodeJpeg so that no object with a destructor lives
// between setjmp and a possible longjmp.
bool decodeInto(const unsigned char* data, unsigned long size, QImage& image)
{
    jpeg_decompress_struct info{};
    ErrorManager err{};
    info.err = jpeg_std_error(&err.pub);
    err.pub.error_exit = onError;
    err.pub.output_message = onMessage;
    if (setjmp(err.jump)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, data, size);
    if (jpeg_read_header(&info, TRUE) != JPEG_HEADER_OK) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    // Has to follow jpeg_read_header, which fills in its own default here.
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    // The output size is set by the start call. The limit bounds the pixels to 16384 x 16384 x 3 =
    // 805306368 bytes.
    if (info.output_components != 3 || info.output_width == 0 || info.output_height == 0 ||
        info.output_width > 16384 || info.output_height > 16384) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    image = QImage(int(info.output_width), int(info.output_height), QImage::Format_RGB888);
    if (image.isNull()) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    // Each row goes through scanLine because QImage pads rows to 4 bytes: 5 pixels fill 15 bytes
    // of a 16-byte row.
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = image.scanLine(int(info.output_scanline));
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return true;
}

} // namespace

QImage DecodeJpeg(const QByteArray& bytes)
{
    if (bytes.isEmpty())
        return {};
    QImage image;
    if (!decodeInto(reinterpret_cast<const unsigned char*>(bytes.constData()),
                    static_cast<unsigned long>(bytes.size()), image))
        return {};
    return image.convertToFormat(QImage::Format_RGB32);
}

QImage LoadJpegFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return DecodeJpeg(file.readAll());
}

void PaintPicture(QWidget& widget, const QImage& picture)
{
    QPainter painter(&widget);
    if (picture.isNull())
        painter.fillRect(widget.rect(), Qt::white);
    else
        painter.drawImage(widget.rect(), picture);
}
