// The progress box of a running search: the counter and Stop.
#pragma once

#include <QWidget>

class QLabel;
class QPushButton;

class Tprogressbox : public QWidget
{
    Q_OBJECT
public:
    explicit Tprogressbox(QWidget* parent = nullptr);

    QLabel* Label2;
    QPushButton* CancelBtn;

    void CancelBtnClick();

protected:
    // Closing the box from the window frame works as Stop; the search itself only hides it.
    void closeEvent(QCloseEvent* event) override;
    // A longer counter text widens the box: it is centred again.
    void resizeEvent(QResizeEvent* event) override;
};
