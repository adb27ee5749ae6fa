/*
 * Builds the capacitor window and turns three entries into one capacitance. OKBtnClick is the
 * single calculation path: the button, a row chosen in the material box and FormCreate all go
 * through it. It reads the edits, converts them to metres and writes Panel3, all under
 * GuardedHandler.
 */
#include "design/widgets/Capacit.h"

#include "core/Useful.h"
#include "design/ComponentCalcs.h"
#include "design/widgets/CalcForms.h"
#include "design/widgets/CalcPictures.h"
#include "design/widgets/CalcWidgets.h"
#include "platform/GuardedHandler.h"
#include "platform/widgets/CloseOnEscape.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TCapac* Capac = nullptr;

TCapac::TCapac(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName("Capac");
    setWindowTitle("Capacitor");
    // The global keeps the first window made; a later one leaves it alone, and the destructor
    // clears it only for the window it points to.
    if (!Capac)
        Capac = this;
    Edit6 = CalcEdit(this, "Edit6", "10");
    Edit7 = CalcEdit(this, "Edit7", "0.085");
    Edit8 = CalcEdit(this, "Edit8", "1");
    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName("ComboBox1");
    Panel3 = NewPanel(this, "Panel3");
    OKBtn = CalcButton(this, "OKBtn", "Calculate");
    CancelBtn = CalcButton(this, "CancelBtn", "Close");

    auto* form = new QFormLayout;
    AddCalcRow(form, "Plate Area (A)", Edit6, "sq mm");
    AddCalcRow(form, "Plate Spacing (S)", Edit7, "mm");
    AddCalcRow(form, "Dielectric  Er    (D)", Edit8);
    AddCalcRow(form, "Dielectric", ComboBox1);
    AddCalcRow(form, "Capacitance =", Panel3);
    auto* top = new QHBoxLayout;
    top->addLayout(form);
    top->addWidget(PictureButton(this, PlateCapacitorPicture()), 0, Qt::AlignTop);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(CalcButtonRow(OKBtn, CancelBtn));

    connect(OKBtn, &QPushButton::clicked, this, [this] { OKBtnClick(); });
    connect(CancelBtn, &QPushButton::clicked, this, [this] { CancelBtnClick(); });
    CloseOnEscape(*this, CancelBtn);
    FormCreate();
}

TCapac::~TCapac()
{
    if (Capac == this)
        Capac = nullptr;
}

void TCapac::FormCreate()
{
    FillPermittivityList(ComboBox1);
    PairMaterialBox(ComboBox1, Edit8, GetEr, [this] { OKBtnClick(); });
    // Setting the index in code does not emit activated, so Edit8 keeps its initial "1" here.
    ComboBox1->setCurrentIndex(0);
    OKBtnClick();
}

void TCapac::OKBtnClick()
{
    GuardedHandler([this] {
        // Square millimetres become square metres, so 10 gives 1e-5; the spacing below goes from
        // 0.085 mm to 8.5e-5 m.
        const double area = ReadEditValue(Edit6, 1e-12, 1e12) * 1e-6;
        const double spacing = ReadEditValue(Edit7, 1e-12, 1e12) * 0.001;
        // The lower limit is 1, the permittivity of vacuum.
        const double er = ReadEditValue(Edit8, 1, 1e12);
        SetPanelText(Panel3, EngText(1, ParallelPlateCapacitance(er, area, spacing), "F"));
    });
}

void TCapac::CancelBtnClick()
{
    // Hiding keeps the window object, with its entries and last result, for the next time it is
    // shown.
    hide();
}
