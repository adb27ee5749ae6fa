#pragma once
// Tinduc, the Inductor window: an air-cored coil, a printed square spiral and
// a printed short-circuited stub on the pages of its notebook.
#include "design/widgets/CalcWidgets.h"

#include <QWidget>
#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

class Tinduc : public QWidget
{
    Q_OBJECT
public:
    explicit Tinduc(QWidget* parent = nullptr);
    ~Tinduc() override;

    // The three calculations, each ended by its own fault; a page refused at
    // its present entries is not calculated again.
    void OKBtnClick();
    void CancelBtnClick();
    void CalcAirCoredInductor();
    void CalcSpiralInductor();
    void CalcShortedStub();

    QTabWidget* Componen;
    QLineEdit* Edit1; // coil length, mm
    QLineEdit* Edit2; // coil diameter, mm
    QLineEdit* Edit3; // turns
    QLabel* Panel1;
    QLineEdit* Edit4; // spiral side, mm
    QLineEdit* Edit5; // spiral turns
    QLabel* Panel2;
    QLineEdit* Edit6; // stub Zo
    QLineEdit* Edit7; // stub length, mm
    QLineEdit* Edit8; // phase velocity, 1e8 m/s
    QLineEdit* Edit9; // frequency, MHz
    QLabel* Panel3;
    QLabel* Panel4;
    QPushButton* OKBtn;
    QPushButton* CancelBtn;

private:
    std::vector<TCalcPage> pages_;
};

// The one window, made at start-up.
extern Tinduc* induc;
