#pragma once
// TFilt, the Filter window: designs a Butterworth or Chebyshev LC ladder,
// shows it in a scrollable preview, and hands it to the editor.
#include "core/Simdeclr.h"
#include "design/DesignParts.h"

#include <QWidget>

class QComboBox;
class QLineEdit;
class QPushButton;
class QScrollBar;
class TPreviewBox;

class TFilt : public QWidget
{
    Q_OBJECT
public:
    explicit TFilt(QWidget* parent = nullptr);
    ~TFilt() override;

    void FormCreate();
    void FormShow();
    // Calculate, guarded; true when the ladder was designed.
    bool BitBtn2Click();
    void FormKeyDown(int key);
    void PaintBox1Paint();
    void ScrollBar1Change();
    void BitBtn1Click();
    void CancelBtnClick();

    const TdesignCircuit& Circuit() const { return FilterCircuit; }
    // The preview's x offset in pixels.
    int PreviewOffset() const;

    QComboBox* Combobox1; // filter type
    QComboBox* ComboBox2; // topology
    QComboBox* ComboBox3; // first branch
    QLineEdit* Edit5;     // centre frequency
    QLineEdit* Edit1;     // bandwidth or cut-off
    QLineEdit* Edit2;     // number of poles
    QLineEdit* Edit3;     // pass-band ripple
    QLineEdit* Edit4;     // Z in / out
    QLineEdit* Edit6;     // inductor tolerance
    QLineEdit* Edit7;     // capacitor tolerance
    TPreviewBox* PaintBox1;
    QScrollBar* ScrollBar1;
    QPushButton* BitBtn2;
    QPushButton* BitBtn1;
    QPushButton* CancelBtn;

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Throws FloatFault; the preview changes only when the ladder is whole.
    void Calculate();
    void SendFilterToSchematic();

    TdesignCircuit FilterCircuit;
    TPartExtras Parasitics;
};

// The one window, made at start-up.
extern TFilt* Filt;
