#pragma once
// TMatchdlg, the Match window: designs a minimum-loss pad or an L, Pi or Tee
// network between two resistances, shows it, and hands it to the editor.
#include "core/Simdeclr.h"
#include "design/DesignParts.h"
#include "design/widgets/CalcWidgets.h"

#include <QWidget>

class QComboBox;
class QPushButton;
class TPreviewBox;
class TRealEdit;

class TMatchdlg : public QWidget
{
    Q_OBJECT
public:
    explicit TMatchdlg(QWidget* parent = nullptr);
    ~TMatchdlg() override;

    void FormCreate();
    // Calculate, guarded: a failed design or fault shows its box.
    void OKBtnClick();
    void ComboBox1Change();
    void PaintBox1Paint();
    void BitBtn1Click();
    void CancelBtnClick();
    void FormActivate();

    const TdesignCircuit& Circuit() const { return MatchCircuit; }

    TPreviewBox* PaintBox1;
    QComboBox* ComboBox1;
    TRealEdit* RealEdit1; // Zin
    TRealEdit* RealEdit2; // Zout
    TRealEdit* RealEdit3; // Frequency
    TRealEdit* RealEdit4; // Bandwidth
    TRealEdit* RealEdit5; // inductor tolerance
    TRealEdit* RealEdit6; // capacitor tolerance
    TRealEdit* RealEdit7; // resistor tolerance
    QPushButton* OKBtn;
    QPushButton* CancelBtn;
    QPushButton* BitBtn1;

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // Throws TDesignRefused or FloatFault; the preview changes only on success.
    void Calculate();
    bool calculateGuarded();
    void SendMatchToSchematic();

    TdesignCircuit MatchCircuit;
    TPartExtras Parasitics;
    TFailedInputs failed_{this};
};

// The one window, made at start-up.
extern TMatchdlg* Matchdlg;
