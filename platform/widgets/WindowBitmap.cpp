#include "platform/widgets/WindowBitmap.h"

#include "platform/Faults.h"
#include "platform/FileDialogs.h"
#include "platform/TextFile.h"

#include <QBuffer>
#include <QImage>
#include <QMainWindow>
#include <QMenuBar>
#include <QPixmap>

void SaveClientAreaAsBitmap(QMainWindow& window)
{
    // The picture is taken first, so the dialog is not on it.
    QMenuBar* bar = window.menuBar();
    const int top = bar->isVisible() ? bar->height() : 0;
    const QImage picture = window.grab(QRect(0, top, window.width(), window.height() - top)).toImage();
    FileDialogRequest request;
    request.title = "Save As";
    request.filter = "Bitmap Files (*.bmp);;All Files (*.*)";
    request.fileName = "*.bmp";
    request.defaultExt = "bmp";
    const std::optional<std::string> chosen = ChooseSaveFile(request);
    if (!chosen)
        return;
    // QImage::save only says false: a file not written gets the standard file error.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly) || !picture.save(&buffer, "BMP"))
        throw IoError("Cannot write the bitmap", *chosen);
    WriteFileAtomically(*chosen, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}
