#pragma once
// The form the capacitor and inductor dialogs share: the value with its
// tolerance, and the physical model (Q at a frequency, self-resonance, the law
// by which Q follows the frequency) shown only while it is switched on.
#include "editor/ComponentDialog.h"

#include <QImage>

struct TPictureLabels;

class QCheckBox;
class QGroupBox;
class QLabel;
class TRealEdit;

struct TPhysicalModelForm
{
    int ctype;
    const char* name;
    const char* caption;
    const char* quantity; // label of ToleranceEdit1
    const char* units;    // of ToleranceEdit1
    double limit;         // ToleranceEdit1 takes -limit to limit
    const char* toleranceGroup;
    const char* modelSwitch; // caption of CheckBox1
    const char* qLabel;
    const char* qModes[3]; // RadioButton4 to RadioButton6
    int heightWithModel;
    int heightWithout;
    QImage (*picture)(TPictureLabels*);
};

class TPhysicalModelDialog : public TComponentDialog
{
    Q_OBJECT
public:
    TPhysicalModelDialog(QWidget* mainWindow, const TPhysicalModelForm& form);

    TToleranceEdit* ToleranceEdit1;
    QRadioButton* RadioButton1; // Off
    QRadioButton* RadioButton2; // %
    QRadioButton* RadioButton3; // the unit
    QCheckBox* CheckBox1;
    QPushButton* BitBtn1; // the component calculator
    QPushButton* BitBtn2; // the RF calculator
    QGroupBox* GroupBox2;
    TRealEdit* RealEdit1; // Q
    TRealEdit* RealEdit2; // F, where that Q holds
    TRealEdit* RealEdit3; // self-resonant frequency
    QRadioButton* RadioButton4;
    QRadioButton* RadioButton5;
    QRadioButton* RadioButton6;
    QPushButton* OKBtn;
    QPushButton* CancelBtn;

    virtual void OKBtnClick() = 0;
    void CancelBtnClick();
    void RadioButton1Click();
    void RadioButton2Click();
    void RadioButton3Click();
    void CheckBox1Click();
    // The component calculator, and the RF calculator on "Resonance/Reactance".
    void BitBtn1Click();
    void BitBtn2Click();
    // The form's paint work, done when it is shown and when CheckBox1 changes: the model
    // group and the form's height follow the check box.
    void FormPaint();

protected:
    // What FormShow shows after the value: the model switch, the three model values and
    // the Q-mode radio (none for a code other than 1, 2 or 3).
    void ShowModel(const TcomponentRec& c);
    // Q mode from the radios, each tested on its own: with none checked the code stays.
    void StoreQMode(TcomponentRec& c) const;
    void ShowValueAndPlace(const TcomponentRec& c);

private:
    int ctype_;
    int heightWithModel_;
    int heightWithout_;
};
