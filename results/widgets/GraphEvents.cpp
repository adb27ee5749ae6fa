// Form events of the results window: show and close, the keys it previews,
// and the main window's enabling that the keys and the multi-sweep decide.
#include "core/Simdeclr.h"
#include "platform/GuardedHandler.h"
#include "results/GraphStore.h"
#include "results/MultiSweep.h"
#include "results/widgets/Graph.h"
#include "simulation/SimulationRun.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QScrollBar>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QToolButton>
#include <algorithm>

void TGraphwin::EnableMainWindow()
{
    if (mainWindow_ && !MultiSweepActive)
        mainWindow_->setEnabled(true);
}

void TGraphwin::FormShow()
{
    switch (TheSchema.plotformat) {
    case pfRectangular:
        PressKindButton(sqrgridbtn);
        break;
    case pfSmithImpedance:
        PressKindButton(smithzbtn);
        break;
    case pfPolar:
        PressKindButton(polarbtn);
        break;
    case pfTable:
        PressKindButton(ListBtn);
        break;
    }
    PressButton({linbtn, logbtn}, SweepKind == fmLogarithmic ? logbtn : linbtn);
    PressToleranceButton(ToleranceMode);
    // The run draws the cursor after its sweep; the range has room for the
    // remembered position already.
    const QSignalBlocker block(ScrollBar1);
    ScrollBar1->setRange(1, std::max(1, TheSchema.Xax.numpoints + 1));
    ScrollBar1->setValue(TheSchema.cursorpos);
}

void TGraphwin::FormClose()
{
    EnableMainWindow();
    TheSchema.cursorpos = ScrollBar1->value();
}

void TGraphwin::FormKeyDown(int key)
{
    if (mainWindow_)
        mainWindow_->setEnabled(false);
    if (key == Qt::Key_Escape)
        EscPressed = true;
}

void TGraphwin::FormKeyUp(int key)
{
    if (key == Qt::Key_F1)
        Contents1Click();
    EnableMainWindow();
}

void TGraphwin::showEvent(QShowEvent* event)
{
    // A restore from minimised is no show of the form.
    if (!event->spontaneous())
        GuardedHandler([this] { FormShow(); });
    QMainWindow::showEvent(event);
}

void TGraphwin::closeEvent(QCloseEvent* event)
{
    // A close during a multi-sweep stops it first and follows when it has ended.
    if (DeferUntilMultiSweepEnds([this] { close(); })) {
        event->ignore();
        return;
    }
    GuardedHandler([this] { FormClose(); });
    QMainWindow::closeEvent(event);
}

void TGraphwin::changeEvent(QEvent* event)
{
    // A key pressed here and released in another window would leave the main
    // window disabled for good.
    if (event->type() == QEvent::ActivationChange && !isActiveWindow())
        EnableMainWindow();
    QMainWindow::changeEvent(event);
}

bool TGraphwin::eventFilter(QObject* watched, QEvent* event)
{
    // The form previews every key of its controls. A key travels up through the
    // parents of its widget, so these run once per step: both are idempotent.
    const QEvent::Type type = event->type();
    if (type == QEvent::KeyPress || type == QEvent::KeyRelease) {
        auto* widget = qobject_cast<QWidget*>(watched);
        auto* key = static_cast<QKeyEvent*>(event);
        if (widget && widget->window() == this) {
            if (type == QEvent::KeyPress)
                GuardedHandler([&] { FormKeyDown(key->key()); });
            else if (!key->isAutoRepeat())
                GuardedHandler([&] { FormKeyUp(key->key()); });
        }
    }
    return QMainWindow::eventFilter(watched, event);
}
