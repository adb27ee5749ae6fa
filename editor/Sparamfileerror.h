#pragma once
// The question a Touchstone-style file without frequency unit or data format
// asks: a small modal window that keeps its format choice between questions.
#include "simulation/s2pconv.h"

#include <QDialog>

class QComboBox;
class QRadioButton;
class QPushButton;

class TSparamfileerror : public QDialog, public TSparamFileQuestion
{
    Q_OBJECT
public:
    explicit TSparamfileerror(QWidget* parent = nullptr);

    // Shows the window modally with ComboBox1 at presetIndex; closing it by any
    // means counts as an answer.
    TSparamFileAnswer Ask(int presetIndex) override;

    QComboBox* ComboBox1;
    QRadioButton* RadioButton1;
    QRadioButton* RadioButton2;
    QPushButton* BitBtn1;

private slots:
    void BitBtn1Click();
};

// Created at program start and installed as the reader's question.
extern TSparamfileerror* Sparamfileerror;
void CreateSparamfileerror();
