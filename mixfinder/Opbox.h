// The output box: the result lines with print, font and clipboard copy.
#pragma once

#include <QWidget>

class QPlainTextEdit;
class QPushButton;

class Toutputbox : public QWidget
{
    Q_OBJECT
public:
    explicit Toutputbox(QWidget* parent = nullptr);

    QPlainTextEdit* Memo1;
    QPushButton* CancelBtn;
    QPushButton* BitBtn1;
    QPushButton* BitBtn2;
    QPushButton* Button1;

    // Characters the memo holds at most; a line beyond it is refused.
    qsizetype MemoCapacity = 4'000'000;

    void ClearLines();
    bool AddLine(const QString& line);
    void DeleteFirstLine();
    QStringList Lines() const;

    void CancelBtnClick();
    void BitBtn1Click();
    void BitBtn2Click();
    void Button1Click();

protected:
    void resizeEvent(QResizeEvent* event) override;
};
