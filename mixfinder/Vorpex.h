// The finder's main window: the entries of a search, the search button and the configuration file.
#pragma once

#include <QWidget>

class QCheckBox;
class QLineEdit;
class QPushButton;
class THelpbox;
class Toutputbox;
class Tprogressbox;

class TMainForm : public QWidget
{
    Q_OBJECT
public:
    // Keeps the three window pointers for its whole life, so they must stay valid until it is
    // closed.
    TMainForm(Toutputbox* outputbox, Tprogressbox* progressbox, THelpbox* helpbox, QWidget* parent = nullptr);
    ~TMainForm() override;

    // Edit1 .. Edit15 and CheckBox1 .. CheckBox4, index 0 unused.
    QLineEdit* Edit[16] = {};
    QCheckBox* CheckBox[5] = {};
    QPushButton* OKBtn;
    QPushButton* CancelBtn;
    QPushButton* BitBtn1;

    // True from the press of Search until it has returned or thrown, including while events are
    // served in between.
    bool Searching() const { return searching; }

    void FormShow();
    void FormActivate();
    void FrequencyEditExit(int edit);
    void OrderEditExit(int edit);
    void CheckBoxClick(int box);
    void OKBtnClick();
    void CancelBtnClick();
    void BitBtn1Click();
    void FormResize();
    void FormClose();

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildControls();
    void Search();

    Toutputbox* outputbox;
    Tprogressbox* progressbox;
    THelpbox* Helpbox;
    // Limits loading of the configuration to the first show.
    bool shownOnce = false;
    // Guards OKBtnClick against re-entry and tells closeEvent that a search must be stopped.
    bool searching = false;
    // Set by a close during a search; Search then leaves the output box hidden.
    bool closing = false;
};
