/*
 * Implements the message-box, file and colour hooks with modal Qt dialogs. InstallQtDialogs
 * registers them along with the printer set-up, after which the platform's dialog calls end up
 * here. Each function translates the platform's types to Qt's, runs the dialog and translates the
 * answer back. Strings cross this border as UTF-8, and a cancelled file or colour dialog gives an
 * empty optional.
 */
#include "platform/widgets/QtDialogs.h"

#include "platform/widgets/Printer.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

namespace {

// An open modal dialog comes first, so that a new box belongs to it and not to a window it blocks.
// The result is null when no window is active, and the dialog then has no parent.
QWidget* DialogParent()
{
    QWidget* parent = QApplication::activeModalWidget();
    if (!parent)
        parent = QApplication::activeWindow();
    return parent;
}

QMessageBox::Icon IconFor(MsgSymbol symbol)
{
    switch (symbol) {
    case MsgSymbol::Information:
        return QMessageBox::Information;
    case MsgSymbol::Warning:
        return QMessageBox::Warning;
    case MsgSymbol::Error:
        return QMessageBox::Critical;
    case MsgSymbol::Question:
        return QMessageBox::Question;
    case MsgSymbol::None:
        break;
    }
    return QMessageBox::NoIcon;
}

// Passes the length along, so a zero byte inside the string does not cut it short.
QString FromUtf8(const std::string& s)
{
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

} // namespace

MsgResult ShowQtMessageBox(const std::string& text, MsgSymbol symbol, MsgButtons buttons)
{
    QMessageBox box(IconFor(symbol), QString::fromLatin1(kMessageBoxTitle), FromUtf8(text),
                    QMessageBox::NoButton, DialogParent());
    // Each case also names the button that Escape or closing the window stands for, so dismissing
    // a Yes/No box reads as No.
    switch (buttons) {
    case MsgButtons::Ok:
        box.setStandardButtons(QMessageBox::Ok);
        box.setEscapeButton(QMessageBox::Ok);
        break;
    case MsgButtons::OkCancel:
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        box.setEscapeButton(QMessageBox::Cancel);
        break;
    case MsgButtons::YesNo:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setEscapeButton(QMessageBox::No);
        break;
    case MsgButtons::YesNoCancel:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        box.setEscapeButton(QMessageBox::Cancel);
        break;
    }
    box.exec();
    QAbstractButton* clicked = box.clickedButton();
    // Without a clicked button the switch lands in the default case, and ClosedBoxAnswer picks the
    // result for this set of buttons.
    switch (clicked ? box.standardButton(clicked) : QMessageBox::NoButton) {
    case QMessageBox::Ok:
        return MsgResult::Ok;
    case QMessageBox::Yes:
        return MsgResult::Yes;
    case QMessageBox::No:
        return MsgResult::No;
    case QMessageBox::Cancel:
        return MsgResult::Cancel;
    default:
        return ClosedBoxAnswer(buttons);
    }
}

// The filters are written for a desktop where "*.*" matches every file; Qt
// takes it literally and would hide files without a dot.
static QString QtNameFilter(const std::string& filter)
{
    return FromUtf8(filter).replace(QStringLiteral("(*.*)"), QStringLiteral("(*)"));
}

std::optional<std::string> ShowQtFileDialog(FileDialogKind kind, const FileDialogRequest& request)
{
    QFileDialog dialog(DialogParent(), FromUtf8(request.title), FromUtf8(request.directory),
                       QtNameFilter(request.filter));
    // Set before the other properties, because Qt expects this option to be settled before the
    // dialog is configured.
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    // AnyFile accepts a name that does not exist yet, as saving needs; ExistingFile limits opening
    // to one file that is there.
    if (kind == FileDialogKind::Save) {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
    } else {
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFile);
    }
    if (!request.defaultExt.empty())
        dialog.setDefaultSuffix(FromUtf8(request.defaultExt));
    if (!request.fileName.empty())
        dialog.selectFile(FromUtf8(request.fileName));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst().toUtf8().toStdString();
}

std::optional<std::int32_t> ShowQtColorDialog(std::int32_t initial)
{
    // Red sits in the lowest byte: 0x00FF8000 gives red 0, green 128, blue 255. The top byte is
    // ignored.
    QColorDialog dialog(QColor(initial & 0xFF, (initial >> 8) & 0xFF, (initial >> 16) & 0xFF),
                        DialogParent());
    dialog.setOption(QColorDialog::DontUseNativeDialog, true);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    const QColor c = dialog.selectedColor();
    // Packs the bytes in the same order, so 0, 128, 255 becomes 0x00FF8000 again. The top byte is
    // zero, so the result is never negative.
    return static_cast<std::int32_t>(c.red() | (c.green() << 8) | (c.blue() << 16));
}

// Has to run before the first dialog is wanted: without a handler, ShowPrinterSetup reports a hook
// failure and returns false.
void InstallQtDialogs()
{
    SetColorDialogHandler(&ShowQtColorDialog);
    SetMessageBoxHandler(&ShowQtMessageBox);
    SetFileDialogHandler(&ShowQtFileDialog);
    SetPrinterSetupHandler(&ShowQtPrinterSetup);
}
