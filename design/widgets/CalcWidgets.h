#pragma once
// What the designer and calculator windows share: the plain edits' reader,
// the material boxes, panels, the focus events the windows calculate on, and
// the memory of a failed calculation's inputs.
#include <QString>
#include <functional>
#include <string>

class QComboBox;
class QLabel;
class QLineEdit;
class QWidget;

// ReadEditValue on a plain edit: a clamped text is rewritten, the system
// beeps and the whole text is selected.
double ReadEditValue(QLineEdit* edit, double minimum, double maximum);
std::string EditText(const QLineEdit* edit);
void SetEditText(QLineEdit* edit, const std::string& text);

void FillPermittivityList(QComboBox* box);
void FillPermeabilityList(QComboBox* box);
// Choosing a row writes its material's value with one decimal into the edit
// and runs changed; a change typed into the edit shows "custom" in the box.
void PairMaterialBox(QComboBox* box, QLineEdit* edit, double (*material)(int), std::function<void()> changed);

// A result panel: a sunken label.
QLabel* NewPanel(QWidget* parent, const char* name);
void SetPanelText(QLabel* panel, const std::string& text);
// x with the decimals and its unit; a value that is not finite is a FloatFault.
std::string EngText(int decimals, double x, const char* unit);
std::string FixedText(int decimals, double x, const char* unit);

// The focus moves from the widget to another control of its window. Losing
// the focus with the window (another window or a box comes up) does not count.
void OnLeave(QWidget* widget, std::function<void()> handler);
// The focus moves into the container from a control of the same window
// outside it; the focus coming back with the window does not count.
void OnEnter(QWidget* container, std::function<void()> handler);

// The inputs of a window at its last failed calculation. Closing the error
// box re-activates the window or gives it the focus back; the calculation
// that runs on that must not run again on the same inputs, or the box would
// come back for ever.
class TFailedInputs
{
public:
    explicit TFailedInputs(const QWidget* window) : window_(window) {}
    // After a calculation: remembers the inputs when it failed.
    void Note(bool succeeded);
    // The inputs are those of the last failure.
    bool Unchanged() const;

private:
    QString snapshot() const;
    const QWidget* window_;
    QString failed_;
    bool hasFailed_ = false;
};
