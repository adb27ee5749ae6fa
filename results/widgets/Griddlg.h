#pragma once

// "Trace 1 setup" / "Trace 2 setup": parameter, limits and display type of one
// trace of the rectangular plot, on a working copy of Y1ax or Y2ax.

#include "core/Simdeclr.h"
#include "results/widgets/SetupDialog.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class TGridSetup : public TSetupDialog
{
    Q_OBJECT
public:
    explicit TGridSetup(TGraphwin& graph);
    ~TGridSetup() override;

    // Fills the dialog for trace 1 or 2. Focus: 1 the checked parameter radio,
    // 2 the maximum, 3 the minimum (text selected), 4 the checked type radio.
    void Prepare(int trace, int focus);
    // The remembered limits and unit of a display type.
    void ShowTypeLimits(int type);
    void OKBtnClick();

    TYaxisRec GridWork;
    int GridTrace = 1;
    // Set by the user only: the limits typed, a radio clicked.
    bool MaxEdited = false;
    bool MinEdited = false;
    bool SetupChanged = false;

    QRadioButton* measS11;
    QRadioButton* measS21;
    QRadioButton* measS12;
    QRadioButton* measS22;
    QLabel* Label1;
    QLabel* Label2;
    QLineEdit* dlgYmax;
    QLineEdit* DlgYmin;
    QLabel* MaxU;
    QLabel* MinU;
    QRadioButton* LogMag20;
    QRadioButton* logmag10;
    QRadioButton* LinMag;
    QRadioButton* Phase;
    QPushButton* OKBtn;
    QPushButton* CancelBtn;

private:
    void ShowUnit(int type);
};

extern TGridSetup* GridSetup;
