#pragma once
// TInstamatch, the Auto Match window: which ports to match, each port's
// topology and reference resistance, and the match frequency. Its OK records
// the request and runs the simulation twice: the match run inserts the
// networks, the second sweeps the matched circuit. Non-modal.
#include <QWidget>
#include <functional>

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class TRealEdit;

class TInstamatch : public QWidget
{
    Q_OBJECT
public:
    explicit TInstamatch(QWidget* parent = nullptr);
    ~TInstamatch() override;

    void FormCreate();
    // The frequency under the results window's cursor, the ports' impedances
    // and which ports can be matched. Run by ShowForMatch only, so that
    // values typed here survive the window's re-activation.
    void FormActivate();
    // The results window's "Auto Match": loads, then shows the window in
    // front, also when it is open already.
    void ShowForMatch();
    void BitBtn1Click();
    void BitBtn2Click();

    // The Freq of the result point under the results window's cursor.
    std::function<double()> CursorFrequency;
    // TDrawingEdit.RunSimulation.
    std::function<bool()> RunSimulation;
    // A network was inserted: the document is modified.
    std::function<void()> SchematicChanged;

    QGroupBox* GroupBox1; // Match type
    QRadioButton* RadioButton1;
    QRadioButton* RadioButton2;
    QRadioButton* RadioButton3;
    QGroupBox* GroupBox2; // Port 1 Parameters
    QLabel* Label1;
    QComboBox* p1top;
    QLabel* Label2;
    TRealEdit* P1zo;
    QGroupBox* GroupBox3; // Port 2 Parameters
    QLabel* Label3;
    QComboBox* p2top;
    QLabel* Label4;
    TRealEdit* p2zo;
    QLabel* Label5;
    TRealEdit* matchfreq;
    QLabel* Label6;
    QLabel* Label7;
    QPushButton* BitBtn1;
    QPushButton* BitBtn2;
};

// The one window, made at start-up.
extern TInstamatch* Instamatch;
