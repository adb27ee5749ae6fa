#pragma once
// The one way core, simulation and windows show a message box. The widget
// layer installs the real Qt box at program start; tests install a
// ScriptedMessageBoxes that answers from a queue and records every text.
#include <deque>
#include <functional>
#include <string>
#include <vector>

enum class MsgSymbol
{
    None,
    Information,
    Warning,
    Error,
    Question
};
enum class MsgButtons
{
    Ok,
    OkCancel,
    YesNo,
    YesNoCancel
};
enum class MsgResult
{
    Ok,
    Cancel,
    Yes,
    No
};

// Texts are UTF-8. Without a handler installed the box is reported as a hook failure
// and answers as if closed: OK for an OK-only box, otherwise Cancel (No for a Yes/No box).
MsgResult ShowMessageBox(const std::string& text, MsgSymbol symbol = MsgSymbol::None,
                         MsgButtons buttons = MsgButtons::Ok);
// A plain box with an OK button.
void ShowMessage(const std::string& text);

// The answer a box gives when it is closed without pressing a button.
MsgResult ClosedBoxAnswer(MsgButtons buttons);

using MessageBoxHandler = std::function<MsgResult(const std::string&, MsgSymbol, MsgButtons)>;
// Installs a handler and returns the previous one.
MessageBoxHandler SetMessageBoxHandler(MessageBoxHandler handler);

// Reports a box or dialog that a test did not expect; tests route it to their framework
// (tests/support/hook_failures.cpp). The default writes to stderr.
using HookFailureReporter = std::function<void(const std::string&)>;
void SetHookFailureReporter(HookFailureReporter reporter);
void ReportHookFailure(const std::string& what);

struct ShownMessage
{
    std::string text;
    MsgSymbol symbol;
    MsgButtons buttons;
};

// Test hook: answers boxes from a queue while it lives and records each one.
// A box with no queued answer is reported as a failure and answered as closed;
// answers still queued when the hook ends are reported too.
class ScriptedMessageBoxes
{
public:
    explicit ScriptedMessageBoxes(std::initializer_list<MsgResult> answers = {});
    ~ScriptedMessageBoxes();
    ScriptedMessageBoxes(const ScriptedMessageBoxes&) = delete;
    ScriptedMessageBoxes& operator=(const ScriptedMessageBoxes&) = delete;

    void Queue(MsgResult answer) { answers_.push_back(answer); }
    const std::vector<ShownMessage>& Shown() const { return shown_; }
    std::vector<std::string> Texts() const;
    int Unanswered() const { return unanswered_; }
    std::size_t Pending() const { return answers_.size(); }

private:
    MsgResult Answer(const std::string& text, MsgSymbol symbol, MsgButtons buttons);

    std::deque<MsgResult> answers_;
    std::vector<ShownMessage> shown_;
    int unanswered_ = 0;
    MessageBoxHandler previous_;
};
