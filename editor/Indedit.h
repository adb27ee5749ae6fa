/*
 * Adds the loading and storing of an inductor's values to the shared physical-model dialog.
 */
#pragma once
// The inductor dialog.
#include "editor/PhysicalModelEdit.h"

class TindeditDlg : public TPhysicalModelDialog
{
    Q_OBJECT
public:
    explicit TindeditDlg(QWidget* mainWindow);
    void OKBtnClick() override;

protected:
    void FormShow() override;
};

extern QPointer<TindeditDlg> indeditDlg;
