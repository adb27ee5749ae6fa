#pragma once

// What the four set-up dialogs of the results window share: they are modal,
// centre themselves over the results window when shown, and close with OK or
// Cancel bit buttons.

#include <QDialog>

class QGroupBox;
class QHBoxLayout;
class QPushButton;
class QRadioButton;
class TGraphwin;

class TSetupDialog : public QDialog
{
    Q_OBJECT
public:
    TSetupDialog(TGraphwin& graph, const QString& caption);

    TGraphwin& Graph() const { return graph_; }

protected:
    void showEvent(QShowEvent* event) override;
    // The OK and Cancel bit buttons, right-aligned in a row; Cancel closes
    // without changes, OK is the default button.
    QHBoxLayout* MakeButtonRow(QPushButton*& ok, QPushButton*& cancel);

private:
    TGraphwin& graph_;
};

// The group "Measure": four radios around a picture of a two-port, S21 at the
// top, S11 at the left, S22 at the right and S12 at the bottom.
QGroupBox* MakeMeasureGroup(QWidget* parent, QRadioButton*& s11, QRadioButton*& s21, QRadioButton*& s12,
                            QRadioButton*& s22);
