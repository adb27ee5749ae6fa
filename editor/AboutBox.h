#pragma once
// The about box "About": one picture of our own filling the window, and OK.
#include <QDialog>
#include <QImage>

class QPushButton;

class TAboutBox : public QDialog
{
    Q_OBJECT
public:
    static constexpr int ClientWidth = 360;
    static constexpr int ClientHeight = 240;

    explicit TAboutBox(QWidget* parent = nullptr);
    ~TAboutBox() override;

    const QImage& Picture() const { return picture_; }

    QPushButton* OKButton;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage picture_;
};

// The one box, made at start-up.
extern TAboutBox* AboutBox;
