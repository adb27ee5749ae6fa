/*
 * Each function takes the number from an edit's text and replaces the text with its normalised
 * form, in which unreadable input shows as zero.
 */
#include "mixfinder/FinderEdits.h"

#include "mixfinder/FinderNumbers.h"

#include <QLineEdit>

double ReadFrequencyEdit(QLineEdit* edit, const std::string& unit)
{
    std::string text = edit->text().toStdString();
    const double v = NormalizeFrequencyText(text, unit);
    edit->setText(QString::fromStdString(text));
    return v;
}

std::int16_t ReadOrderEdit(QLineEdit* edit)
{
    const std::int16_t n = OrderFromText(edit->text().toStdString());
    edit->setText(QString::fromStdString(OrdinalText(n)));
    return n;
}
