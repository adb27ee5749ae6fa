/*
 * Edits which parameter the polar chart shows and that parameter's full-scale magnitude. Prepare
 * loads both from TheSchema before the dialog is shown; OKBtnClick writes them straight back,
 * repaints the graph and closes, while Cancel writes nothing. PolarChanged records a radio click
 * in between and decides whether the simulation runs again.
 */
#include "results/widgets/Polardlg.h"

#include "core/DrawLabels.h"
#include "core/Simdeclr.h"
#include "core/Useful.h"
#include "platform/GuardedHandler.h"
#include "results/RememberedLimits.h"
#include "results/widgets/Graph.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

TPolarSetup* PolarSetup = nullptr;

TPolarSetup::TPolarSetup(TGraphwin& graph) : TSetupDialog(graph, "Polar Trace Setup")
{
    QGroupBox* measure = MakeMeasureGroup(this, S11, S21, S12, S22);
    Label1 = new QLabel("Mag", this);
    Edit1 = new QLineEdit(this);
    auto* magnitude = new QHBoxLayout;
    magnitude->addWidget(Label1);
    magnitude->addWidget(Edit1);

    QHBoxLayout* buttons = MakeButtonRow(OKBtn, CancelBtn);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(measure);
    layout->addLayout(magnitude);
    layout->addLayout(buttons);

    for (QRadioButton* r : {S11, S21, S12, S22})
        connect(r, &QRadioButton::clicked, this, [this] { PolarChanged = true; });
    connect(OKBtn, &QPushButton::clicked, this, Guarded([this] { OKBtnClick(); }));
    PolarSetup = this;
}

TPolarSetup::~TPolarSetup()
{
    if (PolarSetup == this)
        PolarSetup = nullptr;
}

void TPolarSetup::Prepare(int focus)
{
    PolarChanged = false;
    // The order must follow the codes: mwS11 + 3 picks radios[3], S22. Other codes check no radio,
    // and the focus then goes to the magnitude even for focus 1.
    QRadioButton* const radios[] = {S11, S21, S12, S22};
    const int m = TheSchema.polarmeaswhat;
    if (m >= mwS11 && m <= mwS22)
        radios[m - mwS11]->setChecked(true);
    Edit1->setText(QString::fromStdString(FormatGeneral(PolarFullScale(TheSchema, m))));
    if (focus == 1 && m >= mwS11 && m <= mwS22) {
        radios[m - mwS11]->setFocus();
    } else {
        Edit1->setFocus();
        Edit1->selectAll();
    }
}

void TPolarSetup::OKBtnClick()
{
    const std::pair<QRadioButton*, int> radios[] = {{S11, mwS11}, {S21, mwS21}, {S12, mwS12}, {S22, mwS22}};
    for (auto [radio, code] : radios)
        if (radio->isChecked()) {
            TheSchema.polarmeaswhat = code;
            // PolarFullScale returns a reference, so this stores the magnitude. A radio click
            // leaves the edit's text alone: opening on S21 with 2, then clicking S11, stores 2 for
            // S11.
            PolarFullScale(TheSchema, code) = StrToNumber(Edit1->text().toStdString());
        }
    Graph().Repaint();
    if (PolarChanged)
        Graph().RunSimulation();
    accept();
}
