/*
 * Moves values between Qt controls and the core number routines and decides when a calculation may
 * run again. Entries are read through ReadEditValue, results are formatted by EngText or FixedText
 * and put in a panel. TCalcPage::Calculate asks TFailedInputs whether the entries are still those
 * of the last failure, runs the page's function under GuardedHandler and notes the outcome.
 * OnLeave and OnEnter filter the application-wide focusChanged signal, so the QApplication must
 * exist before they are called.
 */
#include "design/widgets/CalcWidgets.h"

#include "core/Numbers.h"
#include "core/Useful.h"
#include "platform/Faults.h"
#include "platform/GuardedHandler.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <utility>

double ReadEditValue(QLineEdit* edit, double minimum, double maximum)
{
    // The inner overload changes text in place when it clamps, so the string must be a local copy
    // that can be written back to the edit.
    std::string text = EditText(edit);
    const EditValueResult r = ReadEditValue(text, minimum, maximum);
    if (r.rewritten) {
        QApplication::beep();
        SetEditText(edit, text);
        edit->selectAll();
    }
    return r.value;
}

std::string EditText(const QLineEdit* edit)
{
    return edit->text().toStdString();
}

void SetEditText(QLineEdit* edit, const std::string& text)
{
    const QString t = QString::fromStdString(text);
    // setText drops the selection and the undo history and moves the cursor to the end, so an
    // unchanged text is left alone.
    if (edit->text() != t)
        edit->setText(t);
}

void FillPermittivityList(QComboBox* box)
{
    FillPermittivityList(
        [box](const std::string& caption) { box->addItem(QString::fromStdString(caption)); });
}

void FillPermeabilityList(QComboBox* box)
{
    FillPermeabilityList(
        [box](const std::string& caption) { box->addItem(QString::fromStdString(caption)); });
}

void PairMaterialBox(QComboBox* box, QLineEdit* edit, double (*material)(int), std::function<void()> changed)
{
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    // Each connection has the other control as its context, so neither lambda can run once the
    // control it writes to is gone.
    QObject::connect(box, &QComboBox::activated, edit,
                     [box, edit, material, changed = std::move(changed)](int row) {
                         // A value written from the box leaves the box showing its row.
                         const QSignalBlocker block(edit);
                         SetEditText(edit, FormatFixed(1, material(row)));
                         box->setEditText(box->itemText(row));
                         changed();
                     });
    // textEdited reports typing but not setText, so the value written by the row handler does not
    // turn the box to "custom".
    QObject::connect(edit, &QLineEdit::textEdited, box, [box] { box->setEditText("custom"); });
}

QLabel* NewPanel(QWidget* parent, const char* name)
{
    auto* panel = new QLabel(parent);
    panel->setObjectName(name);
    panel->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    panel->setAlignment(Qt::AlignCenter);
    panel->setMinimumWidth(110);
    panel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return panel;
}

void SetPanelText(QLabel* panel, const std::string& text)
{
    panel->setText(QString::fromStdString(text));
}

std::string EngText(int decimals, double x, const char* unit)
{
    return FormatEng(decimals, CheckFinite(x)) + unit;
}

std::string FixedText(int decimals, double x, const char* unit)
{
    return FormatFixed(decimals, CheckFinite(x)) + unit;
}

void OnLeave(QWidget* widget, std::function<void()> handler)
{
    QObject::connect(qApp, &QApplication::focusChanged, widget,
                     [widget, handler = std::move(handler)](QWidget* old, QWidget* now) {
                         // now is null when the whole application loses the focus, and lies in
                         // another window when a dialog comes up.
                         if (old == widget && now && now->window() == widget->window())
                             handler();
                     });
}

void OnEnter(QWidget* container, std::function<void()> handler)
{
    QObject::connect(qApp, &QApplication::focusChanged, container,
                     [container, handler = std::move(handler)](QWidget* old, QWidget* now) {
                         // Stepping between two controls inside the container fails the last test,
                         // so the handler runs once on the way in.
                         if (now && container->isAncestorOf(now) && old &&
                             old->window() == container->window() && old != container &&
                             !container->isAncestorOf(old))
                             handler();
                     });
}

QString TFailedInputs::snapshot() const
{
    QString s;
    // The null character ends each field, so that "1" and "23" do not compare equal to "12" and
    // "3".
    for (const QLineEdit* e : window_->findChildren<QLineEdit*>())
        s += e->text() + QChar(0);
    for (const QComboBox* b : window_->findChildren<QComboBox*>())
        s += QString::number(b->currentIndex()) + QChar(0);
    for (const QAbstractButton* b : window_->findChildren<QAbstractButton*>())
        if (b->isCheckable())
            s += b->isChecked() ? QChar('1') : QChar('0');
    return s;
}

void TFailedInputs::Note(bool succeeded)
{
    // The snapshot is taken after the calculation, so entries it has rewritten are remembered in
    // their new form.
    hasFailed_ = !succeeded;
    if (hasFailed_)
        failed_ = snapshot();
}

bool TFailedInputs::Unchanged() const
{
    return hasFailed_ && snapshot() == failed_;
}

TCalcPage::TCalcPage(const QWidget* page, std::vector<QLabel*> panels, std::function<void()> calculate)
    : failed_(page), panels_(std::move(panels)), calculate_(std::move(calculate))
{
}

bool TCalcPage::Calculate()
{
    if (failed_.Unchanged())
        return false;
    const bool ok = GuardedHandler([this] {
        try {
            calculate_();
        } catch (...) {
            // Emptied before the box comes up, which then explains them.
            for (QLabel* panel : panels_)
                SetPanelText(panel, "-");
            // Without the rethrow the lambda would end normally and the failure would be noted as
            // a success.
            throw;
        }
    });
    failed_.Note(ok);
    return ok;
}
