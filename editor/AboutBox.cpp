/*
 * Builds a modal box of fixed size, paints its picture behind the OK button, and keeps AboutBox
 * pointing at the first instance until that one is destroyed.
 */
#include "editor/AboutBox.h"

#include "platform/widgets/JpegImage.h"

#include <QPushButton>

TAboutBox* AboutBox = nullptr;

TAboutBox::TAboutBox(QWidget* parent) : QDialog(parent)
{
    setObjectName("AboutBox");
    setWindowTitle("About");
    setModal(true);
    setFixedSize(ClientWidth, ClientHeight);
    picture_ = LoadJpegFile(":/pictures/about.jpg");

    // On the picture's plain lower band.
    OKButton = new QPushButton("OK", this);
    OKButton->setObjectName("OKButton");
    OKButton->setDefault(true);
    OKButton->resize(75, 25);
    // Centred, 14 pixels above the lower edge: x = (360 - 75) / 2 = 142, y = 240 - 25 - 14 = 201.
    OKButton->move((ClientWidth - OKButton->width()) / 2, ClientHeight - OKButton->height() - 14);
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);

    if (!AboutBox)
        AboutBox = this;
}

TAboutBox::~TAboutBox()
{
    if (AboutBox == this)
        AboutBox = nullptr;
}

void TAboutBox::paintEvent(QPaintEvent*)
{
    PaintPicture(*this, picture_);
}
