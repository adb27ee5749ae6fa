/*
 * Keeps one shared table of the designer windows, filled by SetDesignWindows and read by the code
 * that shows them.
 */
#include "design/widgets/DesignWindows.h"

#include "design/widgets/CalcWidgets.h"
#include "design/widgets/ResonanceReactance.h"

#include <QTabWidget>

namespace {

TDesignWindows& Windows()
{
    // Built on the first call, so the table is ready whatever the order of start-up; its pointers
    // are null until set.
    static TDesignWindows windows;
    return windows;
}

} // namespace

void SetDesignWindows(const TDesignWindows& windows)
{
    Windows() = windows;
}

const TDesignWindows& DesignWindows()
{
    return Windows();
}

void ShowRFCalculatorPage(QWidget* TResonance_reactance::*page)
{
    TResonance_reactance* calculator = Windows().Resonance_reactance;
    // With no calculator window registered the call does nothing.
    if (!calculator)
        return;
    calculator->PageControl1->setCurrentWidget(calculator->*page);
    ShowInFront(calculator);
}
