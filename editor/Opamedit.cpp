/*
 * Edits an op-amp's two resistances and its gain, which is shown in dB but stored as a ratio.
 * FormShow loads the part under edit; OK checks the gain before it writes anything, so a refused
 * gain leaves both the part and lastopamp as they were. Closing with accept or reject decides
 * whether EditComponentDialog sets Modified.
 */
#include "editor/Opamedit.h"

#include "core/Useful.h"
#include "core/widgets/RealEdit.h"
#include "editor/DialogLayout.h"
#include "platform/GuardedHandler.h"
#include "platform/MessageBox.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

QPointer<Topampeditdlg> opampeditdlg;

Topampeditdlg::Topampeditdlg(QWidget* mainWindow) : TComponentDialog(mainWindow)
{
    setObjectName("opampeditdlg");
    setWindowTitle("Edit Op-Amp");
    RealEdit1 = NewRealEdit("RealEdit1", "R", 3, -1e9, 1e9);
    RealEdit2 = NewRealEdit("RealEdit2", "R", 3, -1e9, 1e9);
    RealEdit3 = NewRealEdit("RealEdit3", "dB", 3, -1e9, 1e9);
    OKBtn = OkButton("OKBtn");
    CancelBtn = CancelButton("CancelBtn");

    auto* values = new QGridLayout;
    values->addWidget(new QLabel("Input Resistance"), 0, 0);
    values->addWidget(RealEdit1, 0, 1);
    values->addWidget(new QLabel("Output Resistance"), 1, 0);
    values->addWidget(RealEdit2, 1, 1);
    values->addWidget(new QLabel("Open Loop Gain"), 2, 0);
    values->addWidget(RealEdit3, 2, 1);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(values);
    layout->addSpacing(12);
    layout->addLayout(ButtonColumn({OKBtn, CancelBtn}));

    connect(OKBtn, &QPushButton::clicked, this, Guarded([this] { OKBtnClick(); }));
    connect(CancelBtn, &QPushButton::clicked, this, Guarded([this] { CancelBtnClick(); }));
    FixSize();
}

void Topampeditdlg::FormShow()
{
    // Loaded here rather than at each activation, which would replace what was typed
    // whenever the dialog came back to the front.
    const TcomponentRec& c = Component();
    RealEdit1->SetValue(c.value[1].nom);
    RealEdit2->SetValue(c.value[2].nom);
    // The stored ratio is turned into dB: 100000 gives 20 * 5 = 100. OKBtnClick reverses this.
    RealEdit3->SetValue(20 * SafeLog10(c.value[3].nom));
    PlaceAtAnchor(10);
    RealEdit1->setFocus();
}

void Topampeditdlg::OKBtnClick()
{
    // The gain first: one too large for a ratio keeps the dialog open and stores nothing.
    const double gain = RealEdit3->value() / 20;
    if (AntiLog10Overflows(gain)) {
        ShowMessageBox("number out of range", MsgSymbol::None, MsgButtons::Ok);
        RealEdit3->setFocus();
        return;
    }
    TcomponentRec& c = Component();
    c.value[1].nom = RealEdit1->value();
    // A resistance of 0 is replaced by 1e-20, here and for the output below, so neither is stored
    // as zero.
    if (c.value[1].nom == 0)
        c.value[1].nom = 1e-20;
    c.value[2].nom = RealEdit2->value();
    if (c.value[2].nom == 0)
        c.value[2].nom = 1e-20;
    // Undoes the dB scale: 100 dB makes gain 5, and the stored ratio is 100000.
    c.value[3].nom = AntiLog10(gain);
    for (int i = 1; i <= 3; ++i)
        TheSchema.lastopamp.value[i] = c.value[i];
    // The edits show what the part holds, a replaced zero included.
    RealEdit1->SetValue(c.value[1].nom);
    RealEdit2->SetValue(c.value[2].nom);
    accept();
}

void Topampeditdlg::CancelBtnClick()
{
    // Nothing has to be undone, because the edits reach the part only in OKBtnClick.
    reject();
}
