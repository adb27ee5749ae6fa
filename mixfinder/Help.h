// The help box: what the finder does and how numbers may be typed.
#pragma once

#include <QDialog>

class QPushButton;

class THelpbox : public QDialog
{
    Q_OBJECT
public:
    explicit THelpbox(QWidget* parent = nullptr);

    QPushButton* OKBtn;

    void OKBtnClick();
};
