#pragma once
// The reference impedance of a measurement port. Its callers (tune mode, Edit
// component) fill it and read it: the caption names the port, the edit holds
// the impedance as text.
#include "editor/ComponentDialog.h"

class QLineEdit;

class Tporteditdlg : public TComponentDialog
{
    Q_OBJECT
public:
    explicit Tporteditdlg(QWidget* mainWindow);

    QLineEdit* Edit1;
    QPushButton* BitBtn1; // OK
    QPushButton* BitBtn2; // Cancel

    // Caption "Test Port 1 Zo" (or 2), the text FormatEng of Zo with the decimals, "R".
    void Fill(int portNumber, double Zo, int decimals);
    // The impedance typed, read with StrToEng.
    double ReadZo() const;
    // The whole exchange on port 1 or 2 of the document: fill, show, on OK store the typed
    // impedance and mark the document modified; afterwards, OK or not, a Zo of 0 becomes
    // 1e-6. True on OK. The caller repaints the sheet.
    bool EditPort(int portNumber, int decimals);

    void Edit1Exit();

protected:
    void FormShow() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
};

extern QPointer<Tporteditdlg> porteditdlg;
