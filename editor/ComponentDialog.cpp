#include "editor/ComponentDialog.h"

#include "core/widgets/ToleranceEdit.h"
#include "design/widgets/Capacit.h"
#include "design/widgets/Induct.h"
#include "design/widgets/ResonanceReactance.h"
#include "design/widgets/Transln.h"
#include "editor/Cctedit.h"
#include "editor/EditorState.h"
#include "platform/Faults.h"
#include "platform/GuardedHandler.h"
#include "platform/widgets/ShowInFront.h"
#include "platform/widgets/WindowPlacement.h"
#include "platform/widgets/WindowsLock.h"

#include <QLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QShowEvent>
#include <QStyle>
#include <QTimer>

TComponentDialog::TComponentDialog(QWidget* mainWindow) : QDialog(mainWindow)
{
    // Window-modal: a calculator opened from the dialog is a window of its own and
    // stays usable, which an application-modal dialog would prevent.
    setWindowModality(Qt::WindowModal);
    setWindowFlag(Qt::MSWindowsFixedSizeDialogHint);
    // The forms were laid out for an 8-point dialog font.
    QFont f = font();
    f.setPointSize(8);
    setFont(f);
}

int TComponentDialog::ShowModal()
{
    // The modality blocks the main window alone. The other windows on the screen take no
    // input either, so that none changes the document beneath the dialog (a designer's
    // Simulate replaces it); the results window not even while hidden. Windows shown from
    // the dialog, such as the calculators, stay usable.
    TWindowsLock lock;
    if (auto* main = qobject_cast<TDrawingEdit*>(parentWidget()))
        lock.Disable(main->ResultsWindow());
    lock.DisableShown({this, parentWidget()});
    return exec();
}

void TComponentDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (event->spontaneous())
        return;
    GuardedHandler([this] { FormShow(); });
    // The window frame is known only once the window is on the screen.
    QTimer::singleShot(0, this, [this] {
        if (isVisible())
            KeepOnScreen(pos());
    });
}

void TComponentDialog::PlaceAtAnchor(int raise)
{
    QPoint origin;
    int h = 0;
    int v = 0;
    if (QWidget* main = parentWidget()) {
        origin = main->pos();
        if (auto* m = qobject_cast<TDrawingEdit*>(main)) {
            h = m->ScrollBar1->value();
            v = m->ScrollBar2->value();
        }
    }
    KeepOnScreen(QPoint(origin.x() + AnchorPt.x - h, origin.y() + AnchorPt.y - v - raise));
}

void TComponentDialog::KeepOnScreen(QPoint topLeft)
{
    MoveOnScreen(*this, topLeft, parentWidget());
}

void TComponentDialog::CentreOnScreen()
{
    QScreen* s = parentWidget() ? parentWidget()->screen() : screen();
    if (!s)
        return;
    const QRect area = s->availableGeometry();
    const QSize size = this->size().grownBy(FrameMargins(*this, parentWidget()));
    KeepOnScreen(
        QPoint(area.x() + (area.width() - size.width()) / 2, area.y() + (area.height() - size.height()) / 2));
}

void TComponentDialog::FixSize(int height)
{
    if (layout())
        layout()->activate();
    const QSize hint = sizeHint();
    const int width = minimumWidth() > 0 && minimumWidth() == maximumWidth() ? minimumWidth() : hint.width();
    setFixedSize(width, height > 0 ? height : hint.height());
}

void TComponentDialog::ShowGroup(QWidget* group, bool shown, int height)
{
    group->setVisible(shown);
    FixSize(height);
    if (isVisible())
        KeepOnScreen(pos());
}

TcomponentRec& TComponentDialog::Component()
{
    return TheSchema.drawdat.comps[EditCompIndex];
}

QPushButton* TComponentDialog::OkButton(const char* name)
{
    auto* b = new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton), "OK");
    b->setObjectName(name);
    b->setAutoDefault(false);
    return b;
}

QPushButton* TComponentDialog::CancelButton(const char* name)
{
    auto* b = new QPushButton(style()->standardIcon(QStyle::SP_DialogCancelButton), "Cancel");
    b->setObjectName(name);
    b->setAutoDefault(false);
    return b;
}

void ShowToleranceRadios(const TtolValue& v, QRadioButton* off, QRadioButton* percent, QRadioButton* unit)
{
    (!v.TolEn ? off : v.TolPercent ? percent : unit)->setChecked(true);
}

void SwitchToleranceOff(TToleranceEdit* edit)
{
    edit->SetToleranceEnabled(false);
}

void SwitchToleranceToPercent(TToleranceEdit* edit, QRadioButton* off, QRadioButton* percent,
                              QRadioButton* unit)
{
    if (!edit->SetTolerancePercent(true)) {
        TtolValue shown;
        shown.TolEn = edit->tolModel().toleranceenabled;
        shown.TolPercent = edit->tolModel().tolerancepercent;
        ShowToleranceRadios(shown, off, percent, unit);
        // A percentage of a zero value: the division fault ends the command.
        throw FloatFault(FloatFaultKind::DivideByZero);
    }
    edit->SetToleranceEnabled(true);
}

void SwitchToleranceToUnits(TToleranceEdit* edit)
{
    edit->SetTolerancePercent(false);
    edit->SetToleranceEnabled(true);
}

QWidget* ComponentCalculator(int ctype)
{
    switch (ctype) {
    case ctCapacitor:
        return Capac;
    case ctInductor:
        return induc;
    case ctTxLine:
        return Txline;
    default:
        return nullptr;
    }
}

void ShowComponentCalculator(int ctype)
{
    if (QWidget* calculator = ComponentCalculator(ctype)) {
        // One already open when the dialog was shown was disabled with the other windows.
        calculator->setEnabled(true);
        ShowInFront(*calculator);
    }
}

bool RFCalculatorExists()
{
    return Resonance_reactance != nullptr;
}

void ShowRFCalculator(bool resonance)
{
    if (!Resonance_reactance)
        return;
    Resonance_reactance->setEnabled(true);
    Resonance_reactance->ShowPage(resonance ? Resonance_reactance->TabSheet3
                                            : Resonance_reactance->TabSheet8);
}
