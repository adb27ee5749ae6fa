#pragma once
// TResonance_reactance, the RF Calculator: resonance and reactance, signal
// level, return loss and VSWR, thermal noise, and delay and phase of a line.
// Each page computes from the quantity edited last.
#include "design/RFCalcs.h"

#include <QWidget>
#include <array>
#include <initializer_list>

class QPushButton;
class QTabWidget;
class TRealEdit;

class TResonance_reactance : public QWidget
{
    Q_OBJECT
public:
    explicit TResonance_reactance(QWidget* parent = nullptr);
    ~TResonance_reactance() override;

    // The window it centres itself on when shown.
    void SetMainWindow(QWidget* window) { mainWindow_ = window; }
    // Selects a page (TabSheet3 "Resonance/Reactance", TabSheet8 "Freq / Wavelength") and shows the window in
    // front.
    void ShowPage(QWidget* page);

    void FormCreate();
    void FormShow();
    // OK: recomputes the page edited last.
    void BitBtn1Click();
    // Records the page, and the field of the page, that an edit's change makes the last edited.
    void RecordEdit(int page, int field);
    void RealEdit10Exit();
    void SpeedButtonClick(int quantity, bool down);
    void LockKey(int quantity);

    // The page and field codes and the lock list.
    int CalcPageEdited = 0;
    std::array<int, 9> CalcFieldEdited{};
    TLockList CalcLockList{};

    QTabWidget* PageControl1;
    QWidget* TabSheet1; // Return Loss/VSWR
    QWidget* TabSheet2; // Signal Level
    QWidget* TabSheet3; // Resonance/Reactance
    QWidget* TabSheet4; // Thermal noise
    QWidget* TabSheet8; // Freq / Wavelength
    TRealEdit *RealEdit1, *RealEdit2, *RealEdit3, *RealEdit4;
    TRealEdit *RealEdit9, *RealEdit10, *RealEdit11, *RealEdit12;
    TRealEdit *RealEdit13, *RealEdit14, *RealEdit15, *RealEdit16, *RealEdit17;
    TRealEdit *RealEdit18, *RealEdit19, *RealEdit20, *RealEdit22;
    TRealEdit *RealEdit5, *RealEdit30, *RealEdit31, *RealEdit32, *RealEdit33;
    QPushButton* SpeedButton1; // frequency
    QPushButton* SpeedButton2; // reactance
    QPushButton* SpeedButton3; // capacitance
    QPushButton* SpeedButton4; // inductance
    QPushButton* BitBtn1;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    class TEditField;
    class TButtons;
    struct TRow;
    // A page of the rows, top to bottom.
    void addPage(QWidget*& sheet, const char* name, const char* caption, std::initializer_list<TRow> rows);
    void calculatePage(int page);
    QPushButton* lockButton(int quantity) const;

    std::array<std::unique_ptr<TEditField>, 34> fields_;
    std::unique_ptr<TButtons> buttons_;
    QWidget* mainWindow_ = nullptr;
};

// The one window, made at start-up.
extern TResonance_reactance* Resonance_reactance;
