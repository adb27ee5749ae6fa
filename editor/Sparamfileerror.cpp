/*
 * Asks for the frequency unit and number format of an S parameter file through one modal dialog.
 * CreateSparamfileerror builds the dialog and installs it as the question; Ask then shows it,
 * blocks until it closes and reads the answer from the controls. The radio buttons are set only in
 * the constructor, so a later question starts with the format chosen last.
 */
#include "editor/Sparamfileerror.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

TSparamfileerror* Sparamfileerror = nullptr;

TSparamfileerror::TSparamfileerror(QWidget* parent) : QDialog(parent)
{
    setWindowTitle("S parameter File Error");
    setModal(true);

    auto* icon = new QToolButton;
    icon->setAutoRaise(true);
    icon->setEnabled(false);
    icon->setIcon(style()->standardIcon(QStyle::SP_MessageBoxWarning));
    icon->setIconSize(QSize(32, 32));

    auto* text = new QVBoxLayout;
    text->addWidget(new QLabel("No formatting information was found in the  S parameter file specified. "));
    text->addWidget(new QLabel("Select frequency units and data format to use:-"));
    auto* top = new QHBoxLayout;
    top->addWidget(icon);
    top->addLayout(text, 1);

    auto* units = new QGroupBox("Frequency units");
    ComboBox1 = new QComboBox;
    ComboBox1->setEditable(true);
    // The order matters: presetIndex and the returned unitIndex are positions in this list, from 0
    // for Hz to 4 for THz.
    ComboBox1->addItems({"Hz", "kHz", "MHz", "GHz", "THz"});
    auto* unitsLayout = new QVBoxLayout(units);
    unitsLayout->addWidget(ComboBox1);

    auto* format = new QGroupBox("Data Format");
    RadioButton1 = new QRadioButton("Magnitude/Angle");
    RadioButton2 = new QRadioButton("Real/Imaginary");
    RadioButton1->setChecked(true);
    auto* formatLayout = new QVBoxLayout(format);
    // Sharing one group box as parent makes the two buttons exclusive, so Ask needs to look at
    // RadioButton1 only.
    formatLayout->addWidget(RadioButton1);
    formatLayout->addWidget(RadioButton2);

    auto* groups = new QHBoxLayout;
    groups->addWidget(units);
    groups->addWidget(format);

    BitBtn1 = new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton), "OK");
    BitBtn1->setDefault(true);
    connect(BitBtn1, &QPushButton::clicked, this, &TSparamfileerror::BitBtn1Click);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(BitBtn1);
    buttons->addStretch();

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(groups);
    layout->addLayout(buttons);
}

void TSparamfileerror::BitBtn1Click()
{
    accept();
}

TSparamFileAnswer TSparamfileerror::Ask(int presetIndex)
{
    ComboBox1->setCurrentIndex(presetIndex);
    // The size must be settled first, because the centring below works from rect().
    adjustSize();
    if (QScreen* screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());
    // The result is not looked at: Escape leads to the same reading of the controls as OK.
    exec();

    TSparamFileAnswer a;
    // Typing does not by itself move the index. With MHz preset (2) and "rpm" typed, the index can
    // still be 2, but the texts differ, so the answer is -1 with "rpm" as typedUnit.
    const int index = ComboBox1->currentIndex();
    // A typed text that is not the chosen entry counts as typed.
    if (index >= 0 && ComboBox1->currentText() == ComboBox1->itemText(index)) {
        a.unitIndex = index;
    } else {
        a.unitIndex = -1;
        a.typedUnit = ComboBox1->currentText().toStdString();
    }
    a.magnitudeAngle = RadioButton1->isChecked();
    return a;
}

void CreateSparamfileerror()
{
    // A repeated call keeps the existing dialog and only installs it again.
    if (!Sparamfileerror)
        Sparamfileerror = new TSparamfileerror;
    SetSparamFileQuestion(Sparamfileerror);
}
