#pragma once
// The dialog of a text item: the text and its font size. Its callers (the text
// tool, Edit component) fill it and read it.
#include "editor/ComponentDialog.h"

class QComboBox;
class QLineEdit;

class Tedittextdlg : public TComponentDialog
{
    Q_OBJECT
public:
    explicit Tedittextdlg(QWidget* mainWindow);

    QLineEdit* Edit1;
    QComboBox* ComboBox1;
    QPushButton* OKBtn;
    QPushButton* CancelBtn;

    // For a new item: no text, size "8".
    void FillNew();
    // The item's text and size, as they are stored.
    void Fill(const TtextRec& item);
    // The size (2 characters at most) and the text (64 at most) into the item.
    void Read(TtextRec& item) const;
    // Fill, show, and on OK read and mark the document modified. True on OK.
    bool EditText(TtextRec& item);

    void OKBtnClick();
    void CancelBtnClick();

protected:
    void FormShow() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The whole text is selected again when the window really takes the focus: a
    // focus lost before that, as the window system activates it, drops the selection.
    bool selectOnActivation_ = false;
};

extern QPointer<Tedittextdlg> edittextdlg;
