#pragma once
// TTxline, the Transmission Line window: microstrip, stripline, coaxial cable
// and flat twin on the pages of its notebook.
#include "design/widgets/CalcWidgets.h"

#include <QWidget>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

class TTxline : public QWidget
{
    Q_OBJECT
public:
    explicit TTxline(QWidget* parent = nullptr);
    ~TTxline() override;

    void FormCreate();
    // All four pages, each ended by its own fault; a page refused at its
    // present entries is not calculated again.
    void OKBtnClick();
    void CancelBtnClick();
    void FormActivate();
    void CalcMicrostrip();
    void CalcStripline();
    void CalcCoax();
    void CalcFlatTwin();

    QTabWidget* Transln;
    QLineEdit* Edit1; // microstrip width, mm
    QLineEdit* Edit2; // thickness
    QLineEdit* Edit3; // dielectric thickness
    QLineEdit* Edit4; // Er
    QComboBox* ComboBox2;
    QLabel* Panel1;
    QLabel* Panel5;
    QLineEdit* Edit5; // stripline width, mm
    QLineEdit* Edit6; // thickness
    QLineEdit* Edit7; // ground-plane separation
    QLineEdit* Edit8; // Er
    QComboBox* ComboBox3;
    QLabel* Panel2;
    QLabel* Panel8;
    QLineEdit* Edit9;  // shield diameter, mm
    QLineEdit* Edit10; // conductor diameter, mm
    QLineEdit* Edit12; // Er
    QComboBox* ComboBox1;
    QLineEdit* Edit11; // frequency of the loss, MHz
    QLabel* Panel3;
    QLabel* Panel4;
    QLabel* Panel6;
    QLineEdit* Edit13; // twin separation, mm
    QLineEdit* Edit14; // conductor diameter, mm
    QLineEdit* Edit15; // relative permeability
    QComboBox* ComboBox4;
    QLineEdit* Edit16; // relative permittivity
    QComboBox* ComboBox5;
    QLabel* Panel9;
    QPushButton* OKBtn;
    QPushButton* CancelBtn;

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    std::vector<TCalcPage> pages_;
};

// The one window, made at start-up.
extern TTxline* Txline;
