#pragma once
// Tcplr, the Directional Coupler window: coupled microstrip and stripline, a
// lumped coupler, a quarter-wave coupler and a transformer coupler.
#include "design/widgets/CalcWidgets.h"

#include <QWidget>
#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

class Tcplr : public QWidget
{
    Q_OBJECT
public:
    explicit Tcplr(QWidget* parent = nullptr);
    ~Tcplr() override;

    // The five calculations in order, each ended by its own fault; a page
    // refused at its present entries is not calculated again.
    void OKBtnClick();
    void CancelBtnClick();
    void CalcCoupledMicrostrip();
    void CalcCoupledStripline();
    void CalcTransformerCoupling();
    void CalcQuarterWaveCoupling();
    void CalcLumpedCoupler();

    QTabWidget* tabbednoteboox1;
    QLineEdit* Edit9;  // microstrip line width, mm
    QLineEdit* Edit10; // line spacing
    QLineEdit* Edit13; // line thickness
    QLineEdit* Edit14; // dielectric thickness
    QLineEdit* Edit15; // Er
    QLabel* Panel9;
    QLabel* Panel10;
    QLineEdit* Edit20; // stripline line width, mm
    QLineEdit* Edit19; // line spacing
    QLineEdit* Edit17; // line thickness
    QLineEdit* Edit16; // ground-plane spacing
    QLineEdit* Edit18; // Er
    QLabel* Panel11;
    QLabel* Panel12;
    QLineEdit* Edit8;  // lumped: system Zo
    QLineEdit* Edit11; // coupling capacitor, pF
    QLineEdit* Edit12; // frequency, MHz
    QLabel* Panel6;
    QLabel* Panel7;
    QLabel* Panel8;
    QLineEdit* Edit5; // quarter wave: system Zo
    QLineEdit* Edit6; // coupling capacitor, pF
    QLineEdit* Edit7; // frequency, MHz
    QLabel* Panel5;
    QLineEdit* Edit1; // primary turns
    QLineEdit* Edit2; // secondary turns
    QLabel* Panel1;
    QPushButton* OKBtn;
    QPushButton* CancelBtn;

private:
    std::vector<TCalcPage> pages_;
};

// The one window, made at start-up.
extern Tcplr* cplr;
