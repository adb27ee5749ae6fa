#pragma once
// What the editor's edit dialogs share: one form each, created once and
// reused, shown window-modal over the main window, placed next to the point
// last pressed on the sheet and never partly off the screen.
#include "core/Simdeclr.h"

#include <QDialog>
#include <QPointer>

class QPushButton;
class QRadioButton;
class TToleranceEdit;

class TComponentDialog : public QDialog
{
    Q_OBJECT
public:
    // mainWindow: the TDrawingEdit whose position and scroll bars place the dialog.
    explicit TComponentDialog(QWidget* mainWindow);

    // Shows the dialog modally and returns its result (QDialog::Accepted on OK). The
    // main window, the results window and every other window on the screen take no
    // input meanwhile; windows opened from the dialog, such as the calculators, do.
    int ShowModal();

protected:
    // The form's OnShow; runs guarded each time the dialog is shown.
    virtual void FormShow() {}
    void showEvent(QShowEvent* event) override;

    // Left := main window's left + AnchorPt.x - horizontal scroll position, Top likewise
    // less raise; then wholly onto the screen.
    void PlaceAtAnchor(int raise);
    void KeepOnScreen(QPoint topLeft);
    void CentreOnScreen();
    // Fixed border: the layout's width, and the given height (0: the layout's).
    void FixSize(int height = 0);
    // A group shown or hidden with the form height that goes with it; the dialog stays on
    // the screen as it grows.
    void ShowGroup(QWidget* group, bool shown, int height);
    // The component EditCompIndex names.
    static TcomponentRec& Component();

    // OK and Cancel buttons in the dialogs' style; Enter does not press them, so Enter
    // in a number edit only rewrites its text.
    QPushButton* OkButton(const char* name);
    QPushButton* CancelButton(const char* name);
};

// Creates the form when first asked for and returns the same one after; it lives with its main window.
template <class D> D* CreateForm(QPointer<D>& form, QWidget* mainWindow)
{
    if (!form)
        form = new D(mainWindow);
    return form;
}

// The tolerance radios Off / % / unit of a toleranced value shown in edit.
void ShowToleranceRadios(const TtolValue& v, QRadioButton* off, QRadioButton* percent, QRadioButton* unit);
void SwitchToleranceOff(TToleranceEdit* edit);
// Refused for a zero value (no percentage of it); the radios then show the edit's state again.
void SwitchToleranceToPercent(TToleranceEdit* edit, QRadioButton* off, QRadioButton* percent,
                              QRadioButton* unit);
void SwitchToleranceToUnits(TToleranceEdit* edit);

// The calculator windows the dialogs' glyph buttons show: parentless, so that they take
// input while the dialog is open, and non-modal. Nothing when the window was not made.
QWidget* ComponentCalculator(int ctype);
void ShowComponentCalculator(int ctype);
// The RF calculator on its "Resonance/Reactance" page (resonance true) or "Freq / Wavelength".
bool RFCalculatorExists();
void ShowRFCalculator(bool resonance);
