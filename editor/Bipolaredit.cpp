/*
 * Edits a bipolar transistor on two tabs that share one set of ten parameter edits. FormShow loads
 * them from the component, CalcBallParkModel overwrites them with values derived from the data
 * fields and the package, and BitBtn1Click writes them back. The tab in front when OK is clicked
 * decides whether the derivation runs once more before storing, and it is remembered in
 * value[5].TolEn. FormShow and BitBtn1Click must keep the same assignment of edits to record
 * fields.
 */
#include "editor/Bipolaredit.h"

#include "core/Numbers.h"
#include "core/widgets/RealEdit.h"
#include "editor/DialogLayout.h"
#include "editor/ModelPictures.h"
#include "platform/GuardedHandler.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

// A QPointer turns null by itself when the dialog is destroyed, so no destructor has to clear it.
QPointer<Teditbipolardlg> editbipolardlg;

namespace {

QLabel* resultLabel(const char* name)
{
    auto* label = new QLabel;
    label->setObjectName(name);
    return label;
}

// Makes a new label on each call, because a widget can sit in only one parent and both tabs show
// the picture.
QLabel* modelPicture()
{
    auto* label = new QLabel;
    label->setPixmap(QPixmap::fromImage(BipolarModelPicture()));
    label->setAlignment(Qt::AlignCenter);
    return label;
}

// Reads the number back from the edit instead of taking it from the formula, so the label and the
// Accurate Model tab are fed from the same value.
void showResult(QLabel* label, const char* name, TRealEdit* edit, const char* unit)
{
    label->setText(QString::fromStdString(name + FormatEng(3, edit->value()) + unit));
}

} // namespace

Teditbipolardlg::Teditbipolardlg(QWidget* mainWindow) : TComponentDialog(mainWindow)
{
    setObjectName("editbipolardlg");
    setWindowTitle("Bipolar transistor properties");

    RadioButton3 = NewRadio("RadioButton3", "Surface mount");
    RadioButton4 = NewRadio("RadioButton4", "Leaded");
    RadioButton3->setChecked(true);
    RealEdit14 = NewRealEdit("RealEdit14", "", 3, 0.001, 1e6);
    // A starting figure only; FormShow replaces it with the component's own gain.
    RealEdit14->SetValue(100);
    RealEdit11 = NewRealEdit("RealEdit11", "F", 3, 1e-20, 1e20);
    RealEdit12 = NewRealEdit("RealEdit12", "A", 3, 1e-20, 1e20);
    RealEdit13 = NewRealEdit("RealEdit13", "Hz", 3, 1, 1e20);
    Label12 = resultLabel("Label12");
    Label13 = resultLabel("Label13");
    Label15 = resultLabel("Label15");
    Label16 = resultLabel("Label16");
    Label17 = resultLabel("Label17");
    Label18 = resultLabel("Label18");
    Label19 = resultLabel("Label19");

    RealEdit1 = NewRealEdit("RealEdit1", "", 3, 1e-20, 1e12);
    RealEdit2 = NewRealEdit("RealEdit2", "R", 3, 1e-20, 1e12);
    RealEdit3 = NewRealEdit("RealEdit3", "R", 3, 1e-20, 1e12);
    RealEdit4 = NewRealEdit("RealEdit4", "R", 3, 1e-20, 1e12);
    RealEdit5 = NewRealEdit("RealEdit5", "F", 3, 1e-20, 1e12);
    RealEdit6 = NewRealEdit("RealEdit6", "F", 3, 1e-20, 1e12);
    RealEdit7 = NewRealEdit("RealEdit7", "s", 3, 1e-20, 1e12);
    RealEdit8 = NewRealEdit("RealEdit8", "H", 3, 1e-20, 1e12);
    RealEdit9 = NewRealEdit("RealEdit9", "H", 3, 1e-20, 1e12);
    RealEdit10 = NewRealEdit("RealEdit10", "Hz", 3, 1e-20, 1e12);
    BitBtn1 = OkButton("BitBtn1");
    BitBtn2 = CancelButton("BitBtn2");

    // "Ball Park Model": the data on the left, the derived values under the picture.
    auto* data = new QGroupBox("Data");
    auto* dataLayout = new QGridLayout(data);
    dataLayout->addWidget(RadioButton3, 0, 0);
    dataLayout->addWidget(RadioButton4, 0, 1);
    const std::pair<const char*, TRealEdit*> dataRows[] = {{"DC current gain", RealEdit14},
                                                           {"Feedback cap(Ccb)", RealEdit11},
                                                           {"Operating Point (Ic)", RealEdit12},
                                                           {"Transition Freq (Ft)", RealEdit13}};
    // Row 0 holds the radio buttons. After the four data rows the counter stands at 5, and that
    // empty row takes up the spare height.
    int row = 1;
    for (const auto& [label, edit] : dataRows) {
        dataLayout->addWidget(new QLabel(label), row, 0);
        dataLayout->addWidget(edit, row++, 1);
    }
    dataLayout->setRowStretch(row, 1);
    auto* results = new QVBoxLayout;
    results->setSpacing(1);
    // The order on screen differs from the numbering: Tf (Label19) stands above Ro (Label18).
    for (QLabel* l : {Label12, Label13, Label15, Label16, Label17, Label19, Label18})
        results->addWidget(l);
    results->addStretch();
    TabSheet1 = new QWidget;
    TabSheet1->setObjectName("TabSheet1");
    auto* page1 = new QHBoxLayout(TabSheet1);
    page1->addWidget(data);
    page1->addWidget(modelPicture());
    page1->addLayout(results);

    // "Accurate Model": the ten parameters beside the picture.
    auto* parameters = new QGroupBox("Parameters");
    auto* parameterLayout = new QGridLayout(parameters);
    parameterLayout->setVerticalSpacing(2);
    const std::pair<const char*, TRealEdit*> parameterRows[] = {{"DC current gain", RealEdit1},
                                                                {"Time delay for current gain", RealEdit7},
                                                                {"3dB point for current gain", RealEdit10},
                                                                {"Ro", RealEdit4},
                                                                {"Rbb", RealEdit2},
                                                                {"Re", RealEdit3},
                                                                {"Ccb", RealEdit5},
                                                                {"Cbe", RealEdit6},
                                                                {"Lb", RealEdit8},
                                                                {"Le", RealEdit9}};
    row = 0;
    for (const auto& [label, edit] : parameterRows) {
        parameterLayout->addWidget(new QLabel(label), row, 0);
        parameterLayout->addWidget(edit, row++, 1);
    }
    TabSheet2 = new QWidget;
    TabSheet2->setObjectName("TabSheet2");
    auto* page2 = new QHBoxLayout(TabSheet2);
    page2->addWidget(parameters);
    page2->addWidget(modelPicture());

    PageControl1 = new QTabWidget;
    PageControl1->setObjectName("PageControl1");
    PageControl1->addTab(TabSheet1, "Ball Park Model");
    PageControl1->addTab(TabSheet2, "Accurate Model");
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(PageControl1);
    layout->addLayout(ButtonRow({BitBtn1, BitBtn2}));

    connect(BitBtn1, &QPushButton::clicked, this, Guarded([this] { BitBtn1Click(); }));
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
    // The clicked signal comes from the user's click and not from setChecked, so FormShow can
    // select the package without starting a calculation that would overwrite the parameters it has
    // just loaded.
    connect(RadioButton3, &QRadioButton::clicked, this, Guarded([this] { RadioButton3Click(); }));
    connect(RadioButton4, &QRadioButton::clicked, this, Guarded([this] { RadioButton4Click(); }));
    for (TRealEdit* e : {RealEdit11, RealEdit12, RealEdit13, RealEdit14})
        connect(e, &TRealEdit::exited, this, Guarded([this] { RealEdit14Change(); }));
    FixSize();
}

// Tells the tabs apart by widget, so the answer does not depend on their order.
bool Teditbipolardlg::ballParkPage() const
{
    return PageControl1->currentWidget() == TabSheet1;
}

// Replaces all ten parameters, including any typed on the other tab. Gain and Ccb are copied from
// the data, while Rbb, Ro and Tf are fixed figures. With Ic = 1 mA, Re becomes 0.026 / 0.001 = 26
// ohms; with Ft = 1 GHz and a gain of 100, the 3 dB point becomes 10 MHz. The labels come last
// because they read the edits set above.
void Teditbipolardlg::CalcBallParkModel()
{
    const bool surfaceMount = RadioButton3->isChecked();
    RealEdit1->SetValue(RealEdit14->value());
    RealEdit2->SetValue(10);
    // The limits keep both divisors positive: Ic from 1e-20, beta from 0.001.
    RealEdit3->SetValue(0.026 / RealEdit12->value());
    RealEdit4->SetValue(1e8);
    RealEdit5->SetValue(RealEdit11->value());
    RealEdit6->SetValue(RealEdit11->value());
    RealEdit7->SetValue(1e-11);
    // The package affects only the two lead inductances: 0.5 nH and 0.3 nH for surface mount, 1.5
    // nH each for leaded.
    RealEdit8->SetValue(surfaceMount ? 5e-10 : 1.5e-9);
    RealEdit9->SetValue(surfaceMount ? 3e-10 : 1.5e-9);
    RealEdit10->SetValue(RealEdit13->value() / RealEdit14->value());
    showResult(Label12, "Lb=", RealEdit8, "H");
    showResult(Label13, "Rbb=", RealEdit2, "R");
    showResult(Label15, "Re=", RealEdit3, "R");
    showResult(Label16, "Cbe=", RealEdit6, "F");
    showResult(Label17, "Le=", RealEdit9, "H");
    showResult(Label18, "Ro=", RealEdit4, "R");
    showResult(Label19, "Tf=", RealEdit7, "s");
}

// The record's tolerance fields carry other parameters here: value[2] holds Re, Rbb and Ro,
// value[3] Cbe, Ccb and Tf, value[4] Lb, the 3 dB point and Le, each in the order nom, mintol,
// maxtol. In value[5], nom and mintol are Ic and Ft, TolPercent means surface mount and TolEn
// means ball park.
void Teditbipolardlg::FormShow()
{
    const TcomponentRec& c = Component();
    PageControl1->setCurrentWidget(c.value[5].TolEn ? TabSheet1 : TabSheet2);
    RealEdit1->SetValue(c.value[1].nom);
    RealEdit3->SetValue(c.value[2].nom);
    RealEdit2->SetValue(c.value[2].mintol);
    RealEdit4->SetValue(c.value[2].maxtol);
    RealEdit6->SetValue(c.value[3].nom);
    RealEdit5->SetValue(c.value[3].mintol);
    RealEdit7->SetValue(c.value[3].maxtol);
    RealEdit8->SetValue(c.value[4].nom);
    RealEdit10->SetValue(c.value[4].mintol);
    RealEdit9->SetValue(c.value[4].maxtol);
    RealEdit12->SetValue(c.value[5].nom);
    RealEdit13->SetValue(c.value[5].mintol);
    // Ccb and the gain have no data fields of their own in the record; the parameter values fill
    // both tabs.
    RealEdit11->SetValue(c.value[3].mintol);
    RealEdit14->SetValue(c.value[1].nom);
    (c.value[5].TolPercent ? RadioButton3 : RadioButton4)->setChecked(true);
    PlaceAtAnchor(0);
    // Only a ball-park part is derived afresh. For an accurate one this would replace the stored
    // parameters with estimates.
    if (c.value[5].TolEn)
        CalcBallParkModel();
}

void Teditbipolardlg::BitBtn1Click()
{
    // Turning to a tab calculates nothing, so a part opened as accurate and switched to ball park
    // still shows its old parameters. Deriving them here makes what is stored agree with the data
    // fields.
    const bool ballPark = ballParkPage();
    if (ballPark)
        CalcBallParkModel();
    TcomponentRec& c = Component();
    c.value[1].nom = RealEdit1->value();
    c.value[2].nom = RealEdit3->value();
    c.value[2].mintol = RealEdit2->value();
    c.value[2].maxtol = RealEdit4->value();
    c.value[3].nom = RealEdit6->value();
    c.value[3].mintol = RealEdit5->value();
    c.value[3].maxtol = RealEdit7->value();
    c.value[4].nom = RealEdit8->value();
    c.value[4].mintol = RealEdit10->value();
    c.value[4].maxtol = RealEdit9->value();
    c.value[5].nom = RealEdit12->value();
    c.value[5].mintol = RealEdit13->value();
    c.value[5].TolPercent = RadioButton3->isChecked();
    // Makes FormShow open the part on the same tab next time.
    c.value[5].TolEn = ballPark;
    // The schematic keeps its own copy of the five entries just stored.
    for (int i = 1; i <= 5; ++i)
        TheSchema.lastbipolar.value[i] = c.value[i];
    accept();
}
