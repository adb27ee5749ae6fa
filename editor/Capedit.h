/*
 * Declares a dialog that adds only capacitor loading and storing to its base class.
 */
#pragma once
// The capacitor dialog.
#include "editor/PhysicalModelEdit.h"

class TCapeditDlg : public TPhysicalModelDialog
{
    Q_OBJECT
public:
    explicit TCapeditDlg(QWidget* mainWindow);
    void OKBtnClick() override;

protected:
    void FormShow() override;
};

extern QPointer<TCapeditDlg> CapeditDlg;
