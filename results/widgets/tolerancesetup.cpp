/*
 * Builds the modal dialog that asks for the number of sweeps. The constructor stacks the labels,
 * the edit and the base class's button row, then publishes the dialog in a global pointer that the
 * destructor clears.
 */
#include "results/widgets/tolerancesetup.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

TTolsetupdialog* Tolsetupdialog = nullptr;

TTolsetupdialog::TTolsetupdialog(TGraphwin& graph) : TSetupDialog(graph, "Tolerance Sweep Setup")
{
    Label1 = new QLabel("Number of sweeps", this);
    Edit1 = new QLineEdit("50", this);
    Label2 = new QLabel("un-weighted random values between ", this);
    Label3 = new QLabel("tolerance limits.", this);

    auto* count = new QHBoxLayout;
    count->addWidget(Label1);
    count->addWidget(Edit1);
    QHBoxLayout* buttons = MakeButtonRow(BitBtn2, BitBtn1);
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(count);
    layout->addWidget(Label2);
    layout->addWidget(Label3);
    layout->addLayout(buttons);
    Tolsetupdialog = this;
}

TTolsetupdialog::~TTolsetupdialog()
{
    // A later dialog may have taken over the global; destroying this one must not clear that
    // pointer.
    if (Tolsetupdialog == this)
        Tolsetupdialog = nullptr;
}

void TTolsetupdialog::showEvent(QShowEvent* event)
{
    // Each showing starts with the keyboard in the count field.
    Edit1->setFocus();
    TSetupDialog::showEvent(event);
}
