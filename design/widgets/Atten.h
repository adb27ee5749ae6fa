#pragma once
// Tpad, the Attenuator window: designs a Tee, Pi or bridged-Tee pad, shows it,
// and hands it to the editor.
#include "core/Simdeclr.h"

#include <QWidget>

class QComboBox;
class QLineEdit;
class QPushButton;
class TPreviewBox;

class Tpad : public QWidget
{
    Q_OBJECT
public:
    explicit Tpad(QWidget* parent = nullptr);
    ~Tpad() override;

    void FormCreate();
    // Calculate, guarded; true when the pad was designed.
    bool OKBtnClick();
    void ComboBox1Change();
    void PaintBox1Paint();
    void Button1Click();
    void BitBtn1Click();

    const TdesignCircuit& Circuit() const { return PadCircuit; }

    QComboBox* ComboBox1;
    QLineEdit* Edit1; // input impedance
    QLineEdit* Edit2; // output impedance
    QLineEdit* Edit3; // attenuation
    QLineEdit* Edit4; // resistor tolerance
    TPreviewBox* PaintBox1;
    QPushButton* OKbtn;
    QPushButton* Button1;
    QPushButton* BitBtn1;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Calculate();
    void SendPadToSchematic();

    TdesignCircuit PadCircuit;
};

// The one window, made at start-up.
extern Tpad* pad;
