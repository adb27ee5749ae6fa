/*
 * Fits the shared physical-model dialog to inductors: InductorForm supplies its texts, limits and
 * picture, FormShow loads the part under edit, and OKBtnClick writes the controls back to it and
 * updates lastL.
 */
#include "editor/Indedit.h"

#include "core/widgets/ToleranceEdit.h"
#include "editor/ModelPictures.h"

#include <QCheckBox>

QPointer<TindeditDlg> indeditDlg;

namespace {

const TPhysicalModelForm InductorForm{
    ctInductor,
    "indeditDlg",
    "Edit Inductor ",
    "Inductance",
    "H",
    1e20,
    "Tolerance",
    "Use Physical Model ",
    "Inductor Q",
    {"Q(f)=Q(F)*f/F (Q increases with frequency, resistive losses constant)",
     "Q(f)=Q(F)*sqrt(f/F)  ( Q increases as sqrt with frequency)",
     "Q(f)=Q(F) (Q remains constant over freq, resistive losses track XL)"},
    411,
    166,
    &InductorModelPicture,
};

} // namespace

TindeditDlg::TindeditDlg(QWidget* mainWindow) : TPhysicalModelDialog(mainWindow, InductorForm)
{
}

void TindeditDlg::FormShow()
{
    const TcomponentRec& c = Component();
    // Value and tolerance go in before ShowValueAndPlace, which ends by validating this control.
    ToleranceEdit1->SetValue(c.value[1].nom);
    ToleranceEdit1->settol(c.value[1]);
    ShowValueAndPlace(c);
}

void TindeditDlg::OKBtnClick()
{
    TcomponentRec& c = Component();
    ToleranceEdit1->validate();
    ToleranceEdit1->gettol(c.value[1]);
    c.value[2].nom = RealEdit1->value();
    c.value[3].nom = RealEdit2->value();
    c.value[4].nom = RealEdit3->value();
    // A typed 0 is stored in the part as 1e-20.
    if (c.value[1].nom == 0)
        c.value[1].nom = 1e-20;
    // Must precede the loop below: value[5] carries the Q mode in nom and the model switch in
    // TolEn, and lastL takes both from it.
    StoreQMode(c);
    c.value[5].TolEn = CheckBox1->isChecked();
    ToleranceEdit1->gettol(TheSchema.lastL.value[1]);
    for (int i = 2; i <= 5; ++i)
        TheSchema.lastL.value[i] = c.value[i];
    // The edit shows what the part holds, as its label and the netlist do.
    ToleranceEdit1->settol(c.value[1]);
    accept();
}
