/*
 * Edits the reference impedance of port 1 or 2 as text and writes it to the document when OK is
 * chosen. EditPort drives the exchange: Fill turns the number into text, ShowModal runs the dialog
 * and ReadZo parses what was typed. Meanwhile, leaving the edit goes through the event filter to
 * Edit1Exit, which tidies the text and stores nothing.
 */
#include "editor/Portedit.h"

#include "core/Numbers.h"
#include "editor/DialogLayout.h"
#include "editor/EditorState.h"
#include "platform/GuardedHandler.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

QPointer<Tporteditdlg> porteditdlg;

Tporteditdlg::Tporteditdlg(QWidget* mainWindow) : TComponentDialog(mainWindow)
{
    setObjectName("porteditdlg");
    setWindowTitle("Measurement Port");
    Edit1 = new QLineEdit;
    Edit1->setObjectName("Edit1");
    Edit1->installEventFilter(this);
    BitBtn1 = OkButton("BitBtn1");
    BitBtn2 = CancelButton("BitBtn2");
    // A plain edit: Enter answers OK.
    BitBtn1->setDefault(true);

    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel("Zo="));
    row->addWidget(Edit1, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addLayout(ButtonRow({BitBtn1, BitBtn2}));

    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
    FixSize();
}

void Tporteditdlg::Fill(int portNumber, double Zo, int decimals)
{
    setWindowTitle(QString("Test Port %1 Zo").arg(portNumber));
    Edit1->setText(QString::fromStdString(FormatEng(decimals, Zo) + "R"));
}

double Tporteditdlg::ReadZo() const
{
    return StrToEng(Edit1->text().toStdString());
}

bool Tporteditdlg::EditPort(int portNumber, int decimals)
{
    // A reference, so the writes below land in the document itself. Any number other than 1
    // selects port 2.
    TportRec& port = portNumber == 1 ? TheSchema.drawdat.P1 : TheSchema.drawdat.P2;
    Fill(portNumber, port.Zo, decimals);
    const bool ok = ShowModal() == QDialog::Accepted;
    if (ok) {
        port.Zo = ReadZo();
        Modified = true;
    }
    // Typing 0 and choosing OK stores 0 first, turns it into 1e-6 here, and the second Fill then
    // shows that value.
    if (port.Zo == 0)
        port.Zo = 1e-6;
    // The edit shows the impedance the port holds, a replaced zero included.
    if (ok)
        Fill(portNumber, port.Zo, decimals);
    return ok;
}

void Tporteditdlg::FormShow()
{
    // Wholly on the screen like the others: a modal dialog out of sight looks like a hang.
    PlaceAtAnchor(10);
    Edit1->setFocus();
}

void Tporteditdlg::Edit1Exit()
{
    std::string text = Edit1->text().toStdString();
    ReformatEngEdit(text, "R");
    Edit1->setText(QString::fromStdString(text));
}

bool Tporteditdlg::eventFilter(QObject* watched, QEvent* event)
{
    // The event is watched, not consumed: it goes on to the base class afterwards. The guard is
    // there because Qt's event delivery cannot carry an exception.
    if (watched == Edit1 && event->type() == QEvent::FocusOut)
        GuardedHandler([this] { Edit1Exit(); });
    return TComponentDialog::eventFilter(watched, event);
}
