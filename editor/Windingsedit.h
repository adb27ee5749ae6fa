#pragma once
// The transformer and mutual-inductance dialogs, one design: the turns of the
// two windings, and the physical model (primary inductance, coupling) shown
// only while it is switched on.
#include "editor/ComponentDialog.h"

class QCheckBox;
class QGroupBox;
class TRealEdit;

struct TWindingsForm
{
    const char* name;
    const char* caption;
    const char* modelSwitch; // caption of CheckBox1
    double turnsMin;
    double turnsMax;
    double inductanceMin;
    double inductanceMax;
    int heightWithModel;
    int heightWithout;
};

class TWindingsDialog : public TComponentDialog
{
    Q_OBJECT
public:
    TWindingsDialog(QWidget* mainWindow, const TWindingsForm& form);

    TRealEdit* RealEdit3; // primary turns
    TRealEdit* RealEdit4; // secondary turns
    QCheckBox* CheckBox1;
    QGroupBox* GroupBox1;
    TRealEdit* RealEdit1; // primary inductance
    TRealEdit* RealEdit2; // coupling factor
    QPushButton* BitBtn1; // OK
    QPushButton* BitBtn2; // Cancel

    void BitBtn1Click();
    void CheckBox1Click();
    // The form's paint work, done when it is shown and when CheckBox1 changes.
    void FormPaint();

protected:
    void FormShow() override;

private:
    int heightWithModel_;
    int heightWithout_;
};

class Tedittransformerdlg : public TWindingsDialog
{
    Q_OBJECT
public:
    explicit Tedittransformerdlg(QWidget* mainWindow);
};

class Teditmutualdlg : public TWindingsDialog
{
    Q_OBJECT
public:
    explicit Teditmutualdlg(QWidget* mainWindow);
};

extern QPointer<Tedittransformerdlg> edittransformerdlg;
extern QPointer<Teditmutualdlg> editmutualdlg;
