#pragma once
// The op-amp dialog: input and output resistance, and the open-loop gain in dB.
#include "editor/ComponentDialog.h"

class TRealEdit;

class Topampeditdlg : public TComponentDialog
{
    Q_OBJECT
public:
    explicit Topampeditdlg(QWidget* mainWindow);

    TRealEdit* RealEdit1; // input resistance
    TRealEdit* RealEdit2; // output resistance
    TRealEdit* RealEdit3; // open-loop gain, dB
    QPushButton* OKBtn;
    QPushButton* CancelBtn;

    void OKBtnClick();
    void CancelBtnClick();

protected:
    void FormShow() override;
};

extern QPointer<Topampeditdlg> opampeditdlg;
