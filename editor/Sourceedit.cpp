#include "editor/Sourceedit.h"

#include "core/widgets/ToleranceEdit.h"
#include "editor/DialogLayout.h"
#include "platform/GuardedHandler.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

QPointer<TVCVSeditdlg> VCVSeditdlg;
QPointer<TVCCSeditdlg> VCCSeditdlg;
QPointer<TCCVSeditdlg> CCVSeditdlg;
QPointer<TCCCSeditdlg> CCCSeditdlg;

TSourceDialog::TSourceDialog(QWidget* mainWindow, const TSourceForm& form) : TComponentDialog(mainWindow)
{
    setObjectName(form.name);
    setWindowTitle(form.caption);
    // The tolerance stays off: nothing here switches it on.
    ToleranceEdit1 = NewToleranceEdit("ToleranceEdit1", form.units, 0, -1e20, 1e20);
    BitBtn1 = OkButton("BitBtn1");
    BitBtn2 = CancelButton("BitBtn2");

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(LabelledRow(form.label, ToleranceEdit1));
    layout->addLayout(ButtonRow({BitBtn1, BitBtn2}));

    connect(BitBtn1, &QPushButton::clicked, this, Guarded([this] { BitBtn1Click(); }));
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
    FixSize();
}

void TSourceDialog::FormShow()
{
    ToleranceEdit1->SetValue(Component().value[1].nom);
    // No placement: the dialog opens where it was last, but wholly on the screen.
    KeepOnScreen(pos());
    ToleranceEdit1->setFocus();
}

void TSourceDialog::BitBtn1Click()
{
    ToleranceEdit1->validate();
    ToleranceEdit1->gettol(Component().value[1]);
    accept();
}

TVCVSeditdlg::TVCVSeditdlg(QWidget* mainWindow)
    : TSourceDialog(mainWindow, {"VCVSeditdlg", "VCVS edit", "Voltage Gain", "V/V"})
{
}

TVCCSeditdlg::TVCCSeditdlg(QWidget* mainWindow)
    : TSourceDialog(mainWindow, {"VCCSeditdlg", "VCCS edit", "Voltage Gain", "A/V"})
{
}

TCCVSeditdlg::TCCVSeditdlg(QWidget* mainWindow)
    : TSourceDialog(mainWindow, {"CCVSeditdlg", "CCVS", "Transconductance", "V/A"})
{
}

TCCCSeditdlg::TCCCSeditdlg(QWidget* mainWindow)
    : TSourceDialog(mainWindow, {"CCCSeditdlg", "CCCS edit", "Current gain", "A/A"})
{
}
