/*
 * Builds a window of one list and an OK button, and refills the list from the lines its caller
 * passes. The first instance constructed takes the global Net and its destructor clears it, so
 * code that goes through Net has to run between the two.
 */
#include "simulation/widgets/Net.h"

#include "platform/widgets/ShowInFront.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

TNet* Net = nullptr;

TNet::TNet(QWidget* parent) : QDialog(parent)
{
    setObjectName("Net");
    setWindowTitle("Netlist");
    setModal(false);
    if (!Net)
        Net = this;
    QFont bold = font();
    bold.setBold(true);
    setFont(bold);

    ListBox1 = new QListWidget(this);
    ListBox1->setObjectName("ListBox1");
    OKBtn = new QPushButton("OK", this);
    OKBtn->setObjectName("OKBtn");
    OKBtn->setDefault(true);
    connect(OKBtn, &QPushButton::clicked, this, [this] { OKBtnClick(); });

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(OKBtn);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(ListBox1, 1);
    layout->addLayout(buttons);
    resize(420, 320);
}

TNet::~TNet()
{
    if (Net == this)
        Net = nullptr;
}

void TNet::ShowLines(const std::vector<std::string>& lines)
{
    ListBox1->clear();
    for (const std::string& line : lines)
        ListBox1->addItem(QString::fromStdString(line));
    // rect() is relative to the window, so the difference of the two centres is the new top left
    // corner: (959, 539) - (209, 159) = (750, 380) for 420 by 320 on 1920 by 1080.
    if (!isVisible()) {
        if (QScreen* s = screen())
            move(s->availableGeometry().center() - rect().center());
    }
    ShowInFront(*this);
}

void TNet::OKBtnClick()
{
    close();
}
