#pragma once

// A line edit for one real number with its unit, over TRealEditModel: on
// Enter, on entry and on leaving, the text is parsed, clamped and rewritten
// in engineering notation with the number selected.

#include "core/RealEditModel.h"

#include <QLineEdit>
#include <memory>

class TRealEdit : public QLineEdit
{
    Q_OBJECT
public:
    explicit TRealEdit(QWidget* parent = nullptr);
    ~TRealEdit() override;

    // Units, maxvalue, minvalue and DecimalPlaces are set on the model.
    TRealEditModel& model() { return *model_; }
    const TRealEditModel& model() const { return *model_; }

    void validate();
    double GetValue();
    void SetValue(double x);
    double value() { return GetValue(); }

    // Longest text the user may type; texts set by code are never cut.
    void SetTypingLimit(int chars) { typingLimit_ = chars; }

signals:
    // Enter was pressed; the text is already validated.
    void enterPressed();
    // The control lost the focus; the text is already validated.
    void exited();

protected:
    TRealEdit(std::unique_ptr<TRealEditModel> model, QWidget* parent);
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

    // Model and widget text in step around a model operation.
    void PullText();
    void PushText();

private:
    std::unique_ptr<TRealEditModel> model_;
    int typingLimit_ = 0;
};
