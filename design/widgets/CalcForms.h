#pragma once
// Building blocks of the calculator windows: named edits, buttons and the
// rows of a page.
#include <QPixmap>
#include <QString>
#include <initializer_list>

class QComboBox;
class QFormLayout;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QWidget;

QLineEdit* CalcEdit(QWidget* parent, const char* name, const char* text);
QPushButton* CalcButton(QWidget* parent, const char* name, const char* caption);
// A label, the control and an optional unit text after it.
void AddCalcRow(QFormLayout* form, const QString& label, QWidget* control, const QString& unit = {});
// Calculate and Close under the window's contents.
QHBoxLayout* CalcButtonRow(QPushButton* calculate, QPushButton* close);
// A designer: its preview on the left, its entries on the right, its buttons below.
void LayOutDesigner(QWidget* window, QWidget* preview, QFormLayout* entries,
                    std::initializer_list<QPushButton*> buttons);
// A notebook that shows all its tabs.
QTabWidget* NewNotebook(QWidget* parent, const char* name);
// A page of a notebook with a form on it and the page's picture beside it.
QFormLayout* AddCalcPage(QTabWidget* notebook, const char* name, const QString& caption,
                         const QPixmap& picture);
// A note on a page.
QLabel* CalcNote(QWidget* parent, const QString& text);

// One row of a calculator page: an entry with its default text and the unit
// text after it, a material box under its entry, a result panel, or a note.
// The control is made under the name given and stored in the member given.
struct TCalcRow
{
    TCalcRow(QLineEdit** entry, const char* name, const char* text, const char* label, const char* unit = "")
        : entry(entry), name(name), text(text), label(label), unit(unit)
    {
    }
    TCalcRow(QComboBox** box, const char* name) : box(box), name(name) {}
    TCalcRow(QLabel** panel, const char* name, const char* label) : panel(panel), name(name), label(label) {}
    static TCalcRow Note(const char* text) { return TCalcRow(text); }

    QLineEdit** entry = nullptr;
    QComboBox** box = nullptr;
    QLabel** panel = nullptr;
    const char* name = "";
    const char* text = ""; // an entry's default, a note's text
    const char* label = "";
    const char* unit = "";

private:
    explicit TCalcRow(const char* note) : text(note) {}
};
// The rows, top to bottom, with their controls made on window.
void AddCalcRows(QWidget* window, QFormLayout* form, std::initializer_list<TCalcRow> rows);
