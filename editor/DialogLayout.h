#pragma once
// Building blocks of the edit dialogs' forms: numeric edits with their unit,
// decimals and limits, labelled rows, radio groups and button columns.
#include <QString>
#include <initializer_list>

class QBoxLayout;
class QGroupBox;
class QHBoxLayout;
class QImage;
class QPushButton;
class QRadioButton;
class QVBoxLayout;
class QWidget;
class TRealEdit;
class TToleranceEdit;

TRealEdit* NewRealEdit(const char* name, const char* units, int decimals, double minvalue, double maxvalue);
TToleranceEdit* NewToleranceEdit(const char* name, const char* units, int decimals, double minvalue,
                                 double maxvalue);
QRadioButton* NewRadio(const char* name, const QString& text);
// A label, then the field beside it.
QHBoxLayout* LabelledRow(const QString& label, QWidget* field);
// A group box holding the radios side by side (or one under the other).
QGroupBox* RadioGroup(const QString& title, std::initializer_list<QRadioButton*> radios,
                      bool vertical = false);
QVBoxLayout* ButtonColumn(std::initializer_list<QPushButton*> buttons);
QHBoxLayout* ButtonRow(std::initializer_list<QPushButton*> buttons);
// A button showing only a glyph.
QPushButton* GlyphButton(const char* name, const QImage& glyph, const QString& hint);
