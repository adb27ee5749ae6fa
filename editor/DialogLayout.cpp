/*
 * Builds the widgets and rows from which the edit dialogs are put together. Everything is created
 * without a parent, apart from the layout inside a group box; the caller must place each result in
 * a form, whose layout then takes ownership.
 */
#include "editor/DialogLayout.h"

#include "core/widgets/ToleranceEdit.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

constexpr int EditWidth = 150;

// Shared by both edit kinds, so that they get the same limits, format and least width.
void setUp(TRealEdit* edit, const char* name, const char* units, int decimals, double minvalue,
           double maxvalue)
{
    edit->setObjectName(name);
    edit->model().Units = units;
    edit->model().DecimalPlaces = decimals;
    edit->model().minvalue = minvalue;
    edit->model().maxvalue = maxvalue;
    edit->setMinimumWidth(EditWidth);
}

} // namespace

TRealEdit* NewRealEdit(const char* name, const char* units, int decimals, double minvalue, double maxvalue)
{
    auto* edit = new TRealEdit;
    setUp(edit, name, units, decimals, minvalue, maxvalue);
    return edit;
}

TToleranceEdit* NewToleranceEdit(const char* name, const char* units, int decimals, double minvalue,
                                 double maxvalue)
{
    auto* edit = new TToleranceEdit;
    setUp(edit, name, units, decimals, minvalue, maxvalue);
    return edit;
}

QRadioButton* NewRadio(const char* name, const QString& text)
{
    auto* radio = new QRadioButton(text);
    radio->setObjectName(name);
    return radio;
}

QHBoxLayout* LabelledRow(const QString& label, QWidget* field)
{
    auto* row = new QHBoxLayout;
    auto* text = new QLabel(label);
    // A mnemonic in the label (a letter after &) moves the focus to the field.
    text->setBuddy(field);
    row->addWidget(text);
    // Stretch 1 gives the field the spare width; the label keeps its own.
    row->addWidget(field, 1);
    return row;
}

QGroupBox* RadioGroup(const QString& title, std::initializer_list<QRadioButton*> radios, bool vertical)
{
    auto* group = new QGroupBox(title);
    // The casts give both branches one type, as the two layout classes do not convert to each
    // other.
    QBoxLayout* layout = vertical ? static_cast<QBoxLayout*>(new QVBoxLayout(group))
                                  : static_cast<QBoxLayout*>(new QHBoxLayout(group));
    for (QRadioButton* r : radios)
        layout->addWidget(r);
    layout->addStretch();
    return group;
}

QVBoxLayout* ButtonColumn(std::initializer_list<QPushButton*> buttons)
{
    auto* column = new QVBoxLayout;
    for (QPushButton* b : buttons)
        column->addWidget(b);
    // The stretch below takes the spare height and keeps the buttons together at the top.
    column->addStretch();
    return column;
}

QHBoxLayout* ButtonRow(std::initializer_list<QPushButton*> buttons)
{
    auto* row = new QHBoxLayout;
    // Added first, so the spare width lies on the left and the buttons end up at the right.
    row->addStretch();
    for (QPushButton* b : buttons)
        row->addWidget(b);
    return row;
}

QPushButton* GlyphButton(const char* name, const QImage& glyph, const QString& hint)
{
    auto* b = new QPushButton(QIcon(QPixmap::fromImage(glyph)), QString());
    b->setObjectName(name);
    b->setToolTip(hint);
    // In a dialog, push buttons are auto-default unless told otherwise, and Enter could then press
    // this one.
    b->setAutoDefault(false);
    return b;
}
