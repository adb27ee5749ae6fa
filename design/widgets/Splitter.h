#pragma once
// Tsplit, the Splitter window: a resistive splitter and a lumped Wilkinson.
#include "design/widgets/CalcWidgets.h"

#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

class Tsplit : public QWidget
{
    Q_OBJECT
public:
    explicit Tsplit(QWidget* parent = nullptr);
    ~Tsplit() override;

    // Both pages, each ended by its own fault.
    void OKBtnClick();
    void CancelBtnClick();
    void CalcWilkinson();
    void CalcResistive();

    QTabWidget* spltr;
    QLineEdit* Edit5; // resistive: system Zo
    QLabel* Panel7;
    QLineEdit* Edit3; // Wilkinson: system Zo
    QLineEdit* Edit4; // frequency, MHz
    QLabel* Panel6;   // L
    QLabel* Panel5;   // C1
    QLabel* Panel8;   // C2
    QLabel* Panel4;   // R
    QPushButton* OKBtn;
    QPushButton* CancelBtn;

private:
    TFailedInputs failed_{this};
};

// The one window, made at start-up.
extern Tsplit* split;
