/*
 * Builds the small stay-on-top box that shows a search's counter; its button and its window frame
 * both just raise the shared SearchAborted flag, and the main form hides the box once the search
 * returns.
 */
#include "mixfinder/Progress.h"

#include "mixfinder/FinderDialogs.h"
#include "mixfinder/MixSearch.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

Tprogressbox::Tprogressbox(QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint)
{
    setObjectName("progressbox");
    setWindowTitle("Vorpex search");
    QFont bold = font();
    bold.setBold(true);
    setFont(bold);

    auto* checking = new QLabel("Checking:", this);
    Label2 = new QLabel(this);
    Label2->setObjectName("Label2");
    Label2->setMinimumWidth(180);
    CancelBtn = new QPushButton("Stop", this);
    CancelBtn->setObjectName("CancelBtn");
    connect(CancelBtn, &QPushButton::clicked, this, &Tprogressbox::CancelBtnClick);

    auto* row = new QHBoxLayout;
    row->addWidget(checking);
    row->addWidget(Label2, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(CancelBtn);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addLayout(buttons);
    // The box follows the layout's size hint, so setting a wider Label2 text resizes it and leads
    // to resizeEvent; the minimum label width keeps short counters from doing so.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void Tprogressbox::CancelBtnClick()
{
    SearchAborted = 1;
}

void Tprogressbox::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Before the first show the main form does the centring itself.
    if (isVisible())
        CentreOnScreen(this);
}

void Tprogressbox::closeEvent(QCloseEvent* event)
{
    SearchAborted = 1;
    QWidget::closeEvent(event);
}
