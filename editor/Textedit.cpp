#include "editor/Textedit.h"

#include "editor/EditorState.h"
#include "platform/GuardedHandler.h"
#include "platform/MessageBox.h"
#include "platform/TextFile.h"

#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTimer>
#include <QVBoxLayout>

QPointer<Tedittextdlg> edittextdlg;

namespace {

constexpr int MaxTextLength = TtextRec{}.text.capacity;

// 1 to 99: a size of 0, or one that is not a number, draws an item nobody can see or click.
bool isDrawableSize(const QString& size)
{
    bool ok = false;
    const int points = size.toInt(&ok);
    return ok && size.size() <= 2 && points >= 1 && points <= 99;
}

} // namespace

Tedittextdlg::Tedittextdlg(QWidget* mainWindow) : TComponentDialog(mainWindow)
{
    setObjectName("edittextdlg");
    setWindowTitle("Edit text");
    Edit1 = new QLineEdit;
    Edit1->setObjectName("Edit1");
    Edit1->setMinimumWidth(280);
    Edit1->installEventFilter(this);
    // Typing stops at the item's 64 characters, pasting too; a text set by code stays whole.
    connect(Edit1, &QLineEdit::textEdited, this, [this](const QString& text) {
        if (text.size() > MaxTextLength) {
            const int cursor = std::min(Edit1->cursorPosition(), MaxTextLength);
            Edit1->setText(text.left(MaxTextLength));
            Edit1->setCursorPosition(cursor);
        }
    });
    ComboBox1 = new QComboBox;
    ComboBox1->setObjectName("ComboBox1");
    ComboBox1->setEditable(true);
    ComboBox1->setInsertPolicy(QComboBox::NoInsert);
    ComboBox1->addItems({"6", "8", "10", "12", "14", "16", "18", "20", "22", "24", "26", "28", "30"});
    ComboBox1->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]{0,2}"), ComboBox1));
    OKBtn = OkButton("OKBtn");
    CancelBtn = CancelButton("CancelBtn");
    // Plain edits: Enter answers OK.
    OKBtn->setDefault(true);

    auto* text = new QGroupBox("Text");
    (new QVBoxLayout(text))->addWidget(Edit1);
    auto* size = new QGroupBox("Size");
    (new QVBoxLayout(size))->addWidget(ComboBox1);
    auto* groups = new QHBoxLayout;
    groups->addWidget(text, 1);
    groups->addWidget(size);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(OKBtn);
    buttons->addWidget(CancelBtn);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(groups);
    layout->addLayout(buttons);

    connect(OKBtn, &QPushButton::clicked, this, Guarded([this] { OKBtnClick(); }));
    connect(CancelBtn, &QPushButton::clicked, this, Guarded([this] { CancelBtnClick(); }));
    FixSize();
}

void Tedittextdlg::FillNew()
{
    Edit1->clear();
    ComboBox1->setCurrentIndex(1);
}

void Tedittextdlg::Fill(const TtextRec& item)
{
    Edit1->setText(Cp1252ToQString(item.text.view()));
    ComboBox1->setEditText(Cp1252ToQString(item.size.view()));
}

void Tedittextdlg::Read(TtextRec& item) const
{
    item.size.assign(QStringToCp1252(ComboBox1->currentText().left(item.size.capacity)));
    item.text.assign(QStringToCp1252(Edit1->text().left(MaxTextLength)));
}

bool Tedittextdlg::EditText(TtextRec& item)
{
    Fill(item);
    if (ShowModal() != QDialog::Accepted)
        return false;
    Read(item);
    Modified = true;
    return true;
}

void Tedittextdlg::FormShow()
{
    CentreOnScreen();
    Edit1->setFocus();
    Edit1->selectAll();
    selectOnActivation_ = true;
}

bool Tedittextdlg::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Edit1 && event->type() == QEvent::FocusIn && selectOnActivation_ && isActiveWindow()) {
        selectOnActivation_ = false;
        QTimer::singleShot(0, Edit1, [this] { Edit1->selectAll(); });
    }
    return TComponentDialog::eventFilter(watched, event);
}

void Tedittextdlg::OKBtnClick()
{
    if (!isDrawableSize(ComboBox1->currentText())) {
        ShowMessageBox("The size must be a number from 1 to 99", MsgSymbol::Warning, MsgButtons::Ok);
        ComboBox1->setFocus();
        return;
    }
    accept();
}

void Tedittextdlg::CancelBtnClick()
{
    reject();
}
