/*
 * Makes the named controls of the calculator windows and arranges them in forms, button rows and
 * notebook pages. AddCalcRows drives most of it from a table: it creates the control each row asks
 * for, stores the pointer in the caller's member and places it through AddCalcRow. Labels, pages
 * and layouts made without a parent get their owner when they are added to a form, a notebook or a
 * window's layout, so nothing here is deleted by hand.
 */
#include "design/widgets/CalcForms.h"

#include "design/widgets/CalcPictures.h"
#include "design/widgets/CalcWidgets.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

QLineEdit* CalcEdit(QWidget* parent, const char* name, const char* text)
{
    auto* e = new QLineEdit(text, parent);
    e->setObjectName(name);
    e->setMinimumWidth(90);
    return e;
}

QPushButton* CalcButton(QWidget* parent, const char* name, const char* caption)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    // In a dialog an auto-default button is pressed by Enter from an edit; switching that off
    // leaves Enter to the entry.
    b->setAutoDefault(false);
    return b;
}

void AddCalcRow(QFormLayout* form, const QString& label, QWidget* control, const QString& unit)
{
    // Without a unit the control fills the form's field column itself. With one, control and unit
    // share a nested row whose trailing stretch keeps the unit text beside the control.
    if (unit.isEmpty()) {
        form->addRow(label, control);
        return;
    }
    auto* row = new QHBoxLayout;
    row->addWidget(control);
    row->addWidget(new QLabel(unit));
    row->addStretch();
    form->addRow(label, row);
}

QHBoxLayout* CalcButtonRow(QPushButton* calculate, QPushButton* close)
{
    auto* row = new QHBoxLayout;
    // The leading stretch pushes both buttons to the right edge.
    row->addStretch();
    row->addWidget(calculate);
    row->addWidget(close);
    return row;
}

void LayOutDesigner(QWidget* window, QWidget* preview, QFormLayout* entries,
                    std::initializer_list<QPushButton*> buttons)
{
    auto* left = new QVBoxLayout;
    left->addWidget(preview);
    // Keeps the preview at the top when the entries are taller than it.
    left->addStretch();
    auto* top = new QHBoxLayout;
    top->addLayout(left);
    top->addLayout(entries);
    auto* row = new QHBoxLayout;
    for (QPushButton* b : buttons)
        row->addWidget(b);
    // Installing the layout on the window also makes the nested widgets its children. The window
    // must not have a layout yet, since Qt does not replace an existing one.
    auto* layout = new QVBoxLayout(window);
    layout->addLayout(top);
    layout->addLayout(row);
}

QTabWidget* NewNotebook(QWidget* parent, const char* name)
{
    auto* notebook = new QTabWidget(parent);
    notebook->setObjectName(name);
    // With scroll buttons a narrow window would hide some tabs behind arrows.
    notebook->setUsesScrollButtons(false);
    return notebook;
}

QFormLayout* AddCalcPage(QTabWidget* notebook, const char* name, const QString& caption,
                         const QPixmap& picture)
{
    // Made without a parent; addTab below hands the page to the notebook. The returned form is
    // still empty and is the caller's to fill.
    auto* page = new QWidget;
    page->setObjectName(name);
    auto* row = new QHBoxLayout(page);
    auto* form = new QFormLayout;
    row->addLayout(form);
    // A null picture is allowed and leaves the form alone on the page. Top alignment stops the
    // picture from drifting to the middle of a long form.
    if (!picture.isNull())
        row->addWidget(PictureButton(page, picture), 0, Qt::AlignTop);
    notebook->addTab(page, caption);
    return form;
}

QLabel* CalcNote(QWidget* parent, const QString& text)
{
    auto* note = new QLabel(text, parent);
    note->setWordWrap(true);
    return note;
}

void AddCalcRows(QWidget* window, QFormLayout* form, std::initializer_list<TCalcRow> rows)
{
    for (const TCalcRow& row : rows) {
        // TCalcRow's constructors set one of the three pointers, or none for a note, so the order
        // of these tests does not matter. The member pointed to is valid once its row has been
        // handled. Controls start as children of window and move to the notebook page when the
        // form lies on one.
        if (row.entry) {
            *row.entry = CalcEdit(window, row.name, row.text);
            AddCalcRow(form, row.label, *row.entry, row.unit);
        } else if (row.box) {
            *row.box = new QComboBox(window);
            (*row.box)->setObjectName(row.name);
            // A box row carries an empty label, which puts the box directly under the entry of the
            // row before it.
            AddCalcRow(form, row.label, *row.box);
        } else if (row.panel) {
            *row.panel = NewPanel(window, row.name);
            AddCalcRow(form, row.label, *row.panel);
        } else {
            // Added without a label, so the note spans both columns of the form.
            form->addRow(CalcNote(window, row.text));
        }
    }
}
