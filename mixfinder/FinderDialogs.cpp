#include "mixfinder/FinderDialogs.h"

#include <QFont>
#include <QFontDialog>
#include <QLayout>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace {

// Not owned: the hook must outlive its use or be reset to nullptr first.
TFinderDialogHook* Hook = nullptr;

} // namespace

void SetFinderDialogHook(TFinderDialogHook* hook)
{
    Hook = hook;
}

void ShowFinderMessage(QWidget* parent, const QString& text)
{
    if (Hook) {
        Hook->Message(parent, text);
        return;
    }
    QMessageBox box(QMessageBox::NoIcon, FinderBoxTitle, text, QMessageBox::Ok, parent);
    box.exec();
}

bool RunFinderPrintDialog(QWidget* parent, QPrinter& printer)
{
    if (Hook)
        return Hook->Print(parent, printer);
    QPrintDialog dialog(&printer, parent);
    return dialog.exec() == QDialog::Accepted;
}

bool RunFinderFontDialog(QWidget* parent, QFont& font)
{
    if (Hook)
        return Hook->Font(parent, font);
    bool ok = false;
    // The result goes through a local, so the caller's font stays unchanged when the user cancels.
    const QFont chosen = QFontDialog::getFont(&ok, font, parent, QString(), QFontDialog::DontUseNativeDialog);
    if (ok)
        font = chosen;
    return ok;
}

void CentreOnScreen(QWidget* window)
{
    const QScreen* screen = window->screen();
    if (!screen)
        return;
    // A window not yet shown has not been laid out: take its own size first.
    if (window->layout())
        window->layout()->activate();
    const QRect area = screen->availableGeometry();
    QRect frame(QPoint(0, 0), window->size());
    frame.moveCenter(area.center());
    // A window larger than the screen keeps its title bar and left edge on it.
    window->move(std::max(frame.left(), area.left()), std::max(frame.top(), area.top()));
}
