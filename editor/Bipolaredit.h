#pragma once
// The bipolar transistor dialog: a ball-park model derived from four
// data-sheet figures and the package, or the ten model parameters as typed.
#include "editor/ComponentDialog.h"

class QLabel;
class QTabWidget;
class TRealEdit;

class Teditbipolardlg : public TComponentDialog
{
    Q_OBJECT
public:
    explicit Teditbipolardlg(QWidget* mainWindow);

    QTabWidget* PageControl1;
    QWidget* TabSheet1; // "Ball Park Model"
    QWidget* TabSheet2; // "Accurate Model"
    // Ball park data.
    QRadioButton* RadioButton3; // surface mount
    QRadioButton* RadioButton4; // leaded
    TRealEdit* RealEdit14;      // DC current gain
    TRealEdit* RealEdit11;      // Ccb
    TRealEdit* RealEdit12;      // Ic
    TRealEdit* RealEdit13;      // Ft
    // Ball park results.
    QLabel* Label12; // Lb
    QLabel* Label13; // Rbb
    QLabel* Label15; // Re
    QLabel* Label16; // Cbe
    QLabel* Label17; // Le
    QLabel* Label18; // Ro
    QLabel* Label19; // Tf
    // The accurate model.
    TRealEdit* RealEdit1;  // beta
    TRealEdit* RealEdit2;  // Rbb
    TRealEdit* RealEdit3;  // Re
    TRealEdit* RealEdit4;  // Ro
    TRealEdit* RealEdit5;  // Ccb
    TRealEdit* RealEdit6;  // Cbe
    TRealEdit* RealEdit7;  // Tf
    TRealEdit* RealEdit8;  // Lb
    TRealEdit* RealEdit9;  // Le
    TRealEdit* RealEdit10; // 3 dB point of the current gain
    QPushButton* BitBtn1;  // OK
    QPushButton* BitBtn2;  // Cancel

    // Fills the accurate model and the result labels from the data and the package.
    void CalcBallParkModel();
    void BitBtn1Click();
    void RadioButton3Click() { CalcBallParkModel(); }
    void RadioButton4Click() { CalcBallParkModel(); }
    void RealEdit14Change() { CalcBallParkModel(); }

protected:
    void FormShow() override;

private:
    bool ballParkPage() const;
};

extern QPointer<Teditbipolardlg> editbipolardlg;
