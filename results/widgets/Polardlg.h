#pragma once

// "Polar Trace Setup": the parameter of the Smith and polar charts and its
// full-scale magnitude.

#include "results/widgets/SetupDialog.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class TPolarSetup : public TSetupDialog
{
    Q_OBJECT
public:
    explicit TPolarSetup(TGraphwin& graph);
    ~TPolarSetup() override;

    // Focus 1: the checked parameter radio; any other code the magnitude edit
    // with its text selected.
    void Prepare(int focus);
    void OKBtnClick();

    // Set when the user clicked a parameter radio.
    bool PolarChanged = false;

    QRadioButton* S11;
    QRadioButton* S21;
    QRadioButton* S12;
    QRadioButton* S22;
    QLabel* Label1;
    QLineEdit* Edit1;
    QPushButton* OKBtn;
    QPushButton* CancelBtn;
};

extern TPolarSetup* PolarSetup;
