#pragma once
// TCapac, the Capacitor window: a parallel-plate capacitor from its plates
// and dielectric.
#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

class TCapac : public QWidget
{
    Q_OBJECT
public:
    explicit TCapac(QWidget* parent = nullptr);
    ~TCapac() override;

    void FormCreate();
    void OKBtnClick();
    void CancelBtnClick();

    QLineEdit* Edit6; // plate area, sq mm
    QLineEdit* Edit7; // plate spacing, mm
    QLineEdit* Edit8; // relative permittivity
    QComboBox* ComboBox1;
    QLabel* Panel3;
    QPushButton* OKBtn;
    QPushButton* CancelBtn;
};

// The one window, made at start-up.
extern TCapac* Capac;
