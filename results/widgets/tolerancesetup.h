#pragma once

// "Tolerance Sweep Setup": the number of runs of a multi-sweep. Only the text
// of its edit is kept, and it survives between showings, a cancelled one too.

#include "results/widgets/SetupDialog.h"

class QLabel;
class QLineEdit;
class QPushButton;

class TTolsetupdialog : public TSetupDialog
{
    Q_OBJECT
public:
    explicit TTolsetupdialog(TGraphwin& graph);
    ~TTolsetupdialog() override;

    QLabel* Label1;
    QLineEdit* Edit1;
    QLabel* Label2;
    QLabel* Label3;
    QPushButton* BitBtn2;
    QPushButton* BitBtn1;

protected:
    void showEvent(QShowEvent* event) override;
};

extern TTolsetupdialog* Tolsetupdialog;
