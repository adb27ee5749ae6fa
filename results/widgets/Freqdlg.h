#pragma once

// "Sweep Set-up": start, stop and number of points of the document's sweep.

#include "results/widgets/SetupDialog.h"

class QLabel;
class QLineEdit;
class QPushButton;

class TFreqsetup : public TSetupDialog
{
    Q_OBJECT
public:
    explicit TFreqsetup(TGraphwin& graph);
    ~TFreqsetup() override;

    // Fills the edits from the sweep (on show: typed text survives a look at
    // another window).
    void FormActivate();
    void Edit1Exit();
    void Edit2Exit();
    void OKBtnClick();

    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QLineEdit* Edit1;
    QLineEdit* Edit2;
    QLineEdit* Edit3;
    QPushButton* OKBtn;
    QPushButton* CancelBtn;

protected:
    void showEvent(QShowEvent* event) override;
};

// The one sweep dialog, made at program start; null until then.
extern TFreqsetup* Freqsetup;
