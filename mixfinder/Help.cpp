/*
 * Builds a modeless box with one label per help line and an OK button below them, so it can stay
 * open while the main window is used.
 */
#include "mixfinder/Help.h"

#include "mixfinder/FinderDialogs.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const char* const HelpLines[] = {
    "This program is designed to aid in the identification",
    "of spurious products generated when two or more",
    "frequencies are present in a non-linear analog",
    "environment.",
    "A variable frequency and up to 3 fixed frequencies",
    "may be specified, and a search then carried out to",
    "determine if any of the possible products fall within",
    "a user specified search band.",
    "All products falling in the search band are displayed",
    "in a scrollable output window with printing and copy",
    "to clipboard facilities.",
    "Numbers may be entered in the following formats:",
    "1/     Exponential  eg. 1.1e8    (110MHz)",
    "2/     SI units        eg. 3.2k     (3.2kHz)",
    "3/     Longhand     eg. 500000 (500kHz)",
};

} // namespace

THelpbox::THelpbox(QWidget* parent) : QDialog(parent)
{
    setObjectName("Helpbox");
    setWindowTitle("Vorpex Search Help");
    setModal(false);
    QFont bold = font();
    bold.setBold(true);
    setFont(bold);

    auto* layout = new QVBoxLayout(this);
    for (const char* line : HelpLines)
        layout->addWidget(new QLabel(line, this));
    OKBtn = new QPushButton("OK", this);
    OKBtn->setObjectName("OKBtn");
    connect(OKBtn, &QPushButton::clicked, this, &THelpbox::OKBtnClick);
    layout->addWidget(OKBtn, 0, Qt::AlignHCenter);
    // The layout dictates the size of the box, and adjustSize applies it at once, so the centring
    // below works with the final size rather than a provisional one.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    adjustSize();
    CentreOnScreen(this);
}

void THelpbox::OKBtnClick()
{
    // Closing only hides the box, since delete-on-close is not set; the main window can show the
    // same object again.
    close();
}
