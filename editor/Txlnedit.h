#pragma once
// The transmission-line dialog: impedance and length with their tolerances,
// and the phase velocity.
#include "editor/ComponentDialog.h"

class TRealEdit;

class TTxlneditdlg : public TComponentDialog
{
    Q_OBJECT
public:
    explicit TTxlneditdlg(QWidget* mainWindow);

    TToleranceEdit* ToleranceEdit1; // Zo
    TToleranceEdit* ToleranceEdit3; // length
    TRealEdit* RealEdit2;           // phase velocity
    QRadioButton* RadioButton1;     // Zo tolerance: Off, %, R
    QRadioButton* RadioButton2;
    QRadioButton* RadioButton3;
    QRadioButton* RadioButton4; // length tolerance: Off, %, m
    QRadioButton* RadioButton5;
    QRadioButton* RadioButton6;
    QPushButton* BitBtn1; // the transmission-line calculator
    QPushButton* BitBtn2; // the RF calculator
    QPushButton* OKBtn;
    QPushButton* CancelBtn;

    void OKBtnClick();
    void RadioButton1Click();
    void RadioButton2Click();
    void RadioButton3Click();
    void RadioButton4Click();
    void RadioButton5Click();
    void RadioButton6Click();
    // The line calculator, and the RF calculator on "Freq / Wavelength".
    void BitBtn1Click();
    void BitBtn2Click();

protected:
    void FormShow() override;
};

extern QPointer<TTxlneditdlg> Txlneditdlg;
