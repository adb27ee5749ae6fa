/*
 * Declares the dialog that loads a component's value in FormShow and writes it back in OKBtnClick,
 * with the radio handlers acting on the form in between.
 */
#pragma once
// The resistor dialog: the resistance with its tolerance.
#include "editor/ComponentDialog.h"

class QRadioButton;
class TToleranceEdit;

class TReseditdlg : public TComponentDialog
{
    Q_OBJECT
public:
    explicit TReseditdlg(QWidget* mainWindow);

    TToleranceEdit* ToleranceEdit1;
    QRadioButton* RadioButton1; // Off
    QRadioButton* RadioButton2; // %
    QRadioButton* RadioButton3; // R
    QPushButton* OKBtn;
    QPushButton* CancelBtn;

    void OKBtnClick();
    void CancelBtnClick();
    void RadioButton1Click();
    void RadioButton2Click();
    void RadioButton3Click();

protected:
    void FormShow() override;
};

// A QPointer: null before the dialog is created and again once it is destroyed.
extern QPointer<TReseditdlg> Reseditdlg;
