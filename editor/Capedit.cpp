/*
 * Gives the shared physical-model dialog its capacitor texts and limits, and moves values between
 * the edits and the part. value[1] holds the capacitance with its tolerances, value[2] to value[4]
 * one number each, and value[5].TolEn the check box.
 */
#include "editor/Capedit.h"

#include "core/widgets/ToleranceEdit.h"
#include "editor/ModelPictures.h"

#include <QCheckBox>

QPointer<TCapeditDlg> CapeditDlg;

namespace {

const TPhysicalModelForm CapacitorForm{
    ctCapacitor,
    "CapeditDlg",
    "Edit Capacitor",
    "Capacitance",
    "F",
    1e25,
    "Tolerances",
    "Use Physical Model",
    "Capacitor Q",
    {"Q(f)=Q(F)*F/f (Q decreases with frequency, resistive losses constant)",
     "Q(f)=Q(F)*sqrt(F/f) (Q varies as sqrt with frequency)",
     "Q(f)=Q(F)  (Q remains constant over freq, resistive losses track Xc)"},
    412,
    170,
    &CapacitorModelPicture,
};

} // namespace

TCapeditDlg::TCapeditDlg(QWidget* mainWindow) : TPhysicalModelDialog(mainWindow, CapacitorForm)
{
}

void TCapeditDlg::FormShow()
{
    const TcomponentRec& c = Component();
    ToleranceEdit1->settol(c.value[1]);
    ShowValueAndPlace(c);
}

void TCapeditDlg::OKBtnClick()
{
    TcomponentRec& c = Component();
    // Comes before the first write to the part, so an exception from here would leave the part as
    // it was.
    ToleranceEdit1->validate();
    c.value[2].nom = RealEdit1->value();
    c.value[3].nom = RealEdit2->value();
    c.value[4].nom = RealEdit3->value();
    StoreQMode(c);
    c.value[5].TolEn = CheckBox1->isChecked();
    ToleranceEdit1->gettol(c.value[1]);
    // A capacitance of exactly 0 is stored in the part as 1e-20.
    if (c.value[1].nom == 0)
        c.value[1].nom = 1e-20;
    ToleranceEdit1->gettol(TheSchema.lastC.value[1]);
    for (int i = 2; i <= 5; ++i)
        TheSchema.lastC.value[i] = c.value[i];
    // The edit shows what the part holds, as its label and the netlist do.
    ToleranceEdit1->settol(c.value[1]);
    accept();
}
