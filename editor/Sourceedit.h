#pragma once
// The dialogs of the four controlled sources, one design: the gain, stored
// with its tolerance off.
#include "editor/ComponentDialog.h"

struct TSourceForm
{
    const char* name;
    const char* caption;
    const char* label;
    const char* units;
};

class TSourceDialog : public TComponentDialog
{
    Q_OBJECT
public:
    TSourceDialog(QWidget* mainWindow, const TSourceForm& form);

    TToleranceEdit* ToleranceEdit1;
    QPushButton* BitBtn1; // OK
    QPushButton* BitBtn2; // Cancel

    void BitBtn1Click();

protected:
    void FormShow() override;
};

class TVCVSeditdlg : public TSourceDialog
{
    Q_OBJECT
public:
    explicit TVCVSeditdlg(QWidget* mainWindow);
};

class TVCCSeditdlg : public TSourceDialog
{
    Q_OBJECT
public:
    explicit TVCCSeditdlg(QWidget* mainWindow);
};

class TCCVSeditdlg : public TSourceDialog
{
    Q_OBJECT
public:
    explicit TCCVSeditdlg(QWidget* mainWindow);
};

class TCCCSeditdlg : public TSourceDialog
{
    Q_OBJECT
public:
    explicit TCCCSeditdlg(QWidget* mainWindow);
};

extern QPointer<TVCVSeditdlg> VCVSeditdlg;
extern QPointer<TVCCSeditdlg> VCCSeditdlg;
extern QPointer<TCCVSeditdlg> CCVSeditdlg;
extern QPointer<TCCCSeditdlg> CCCSeditdlg;
