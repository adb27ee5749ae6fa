#include "core/widgets/RealEdit.h"

#include <QFocusEvent>
#include <QKeyEvent>

TRealEdit::TRealEdit(QWidget* parent) : TRealEdit(std::make_unique<TRealEditModel>(), parent)
{
}

TRealEdit::TRealEdit(std::unique_ptr<TRealEditModel> model, QWidget* parent)
    : QLineEdit(parent), model_(std::move(model))
{
    // Pasted text is held to the typing limit as well; textEdited comes from
    // the user only, so texts set by code stay whole.
    connect(this, &QLineEdit::textEdited, this, [this](const QString& text) {
        if (typingLimit_ > 0 && text.size() > typingLimit_) {
            const int cursor = std::min(cursorPosition(), typingLimit_);
            setText(text.left(typingLimit_));
            setCursorPosition(cursor);
        }
    });
}

TRealEdit::~TRealEdit() = default;

void TRealEdit::PullText()
{
    model_->SetText(text().toStdString());
}

void TRealEdit::PushText()
{
    const QString shown = QString::fromStdString(model_->Text());
    if (shown != text())
        setText(shown);
    // The number is selected for typing over; a control without focus shows
    // no selection and gets it again on entry.
    if (hasFocus())
        setSelection(model_->SelStart(), model_->SelLength());
    else
        setCursorPosition(0);
}

void TRealEdit::validate()
{
    PullText();
    model_->validate();
    PushText();
}

double TRealEdit::GetValue()
{
    validate();
    return model_->StoredValue();
}

void TRealEdit::SetValue(double x)
{
    model_->SetValue(x);
    PushText();
}

void TRealEdit::keyPressEvent(QKeyEvent* event)
{
    const QString typed = event->text();
    const bool printable = !typed.isEmpty() && typed.at(0).isPrint();
    if (typingLimit_ > 0 && printable &&
        text().size() - selectedText().size() + typed.size() > typingLimit_) {
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        validate();
        emit enterPressed();
    }
}

void TRealEdit::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    validate();
}

void TRealEdit::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    validate();
    emit exited();
}
