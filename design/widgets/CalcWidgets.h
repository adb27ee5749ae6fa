#pragma once
// What the designer and calculator windows share: the plain edits' reader,
// the material boxes, panels, the focus events the windows calculate on, the
// memory of a failed calculation's inputs and the pages calculated on their own.
#include <QString>
#include <functional>
#include <string>
#include <vector>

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

// The inputs of a window, or of one page of it, at its last failed
// calculation. Closing the error box re-activates the window or gives it the
// focus back; the calculation that runs on that must not run again on the
// same inputs, or the box would come back for ever.
class TFailedInputs
{
public:
    // window: the window or page whose edits, boxes and toggles are the inputs.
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

// A page of a calculator window calculated on its own. Refused or faulted, it
// shows its box once and "-" in its result panels, so that they no longer
// show results of other entries; it is calculated again only once one of its
// entries has changed, so neither the activation that closing the box brings
// nor calculating the window's other pages brings its box back.
class TCalcPage
{
public:
    TCalcPage(const QWidget* page, std::vector<QLabel*> panels, std::function<void()> calculate);
    // False when the page stands refused.
    bool Calculate();

private:
    TFailedInputs failed_;
    std::vector<QLabel*> panels_;
    std::function<void()> calculate_;
};
