/*
 * Passes message boxes to one installed handler and unexpected ones to a separate failure
 * reporter. Both live in function-local statics and may be empty: a missing handler gives the
 * answer of a closed box, a missing reporter falls back to stderr. The scripted class is itself
 * such a handler, installed in its constructor and replaced by the previous one in its destructor.
 */
#include "platform/MessageBox.h"

#include <cstdio>

namespace {

MessageBoxHandler& Handler()
{
    static MessageBoxHandler handler;
    return handler;
}

HookFailureReporter& Reporter()
{
    static HookFailureReporter reporter;
    return reporter;
}

} // namespace

MsgResult ClosedBoxAnswer(MsgButtons buttons)
{
    switch (buttons) {
    case MsgButtons::Ok:
        return MsgResult::Ok;
    case MsgButtons::YesNo:
        return MsgResult::No;
    // These share the final return, which also gives any value outside the enumeration an answer.
    case MsgButtons::OkCancel:
    case MsgButtons::YesNoCancel:
        break;
    }
    return MsgResult::Cancel;
}

MsgResult ShowMessageBox(const std::string& text, MsgSymbol symbol, MsgButtons buttons)
{
    if (!Handler()) {
        ReportHookFailure("message box with no handler: " + text);
        return ClosedBoxAnswer(buttons);
    }
    return Handler()(text, symbol, buttons);
}

void ShowMessage(const std::string& text)
{
    ShowMessageBox(text, MsgSymbol::None, MsgButtons::Ok);
}

MessageBoxHandler SetMessageBoxHandler(MessageBoxHandler handler)
{
    // Moved out before the new handler is stored, so the caller can later reinstall exactly what
    // was there.
    MessageBoxHandler previous = std::move(Handler());
    Handler() = std::move(handler);
    return previous;
}

void SetHookFailureReporter(HookFailureReporter reporter)
{
    // Unlike the handler setter, this does not hand back the old reporter; an empty function
    // restores the stderr output.
    Reporter() = std::move(reporter);
}

void ReportHookFailure(const std::string& what)
{
    if (Reporter())
        Reporter()(what);
    else
        std::fprintf(stderr, "unexpected dialog: %s\n", what.c_str());
}

ScriptedMessageBoxes::ScriptedMessageBoxes(std::initializer_list<MsgResult> answers) : answers_(answers)
{
    previous_ = SetMessageBoxHandler([this](const std::string& text, MsgSymbol symbol, MsgButtons buttons) {
        return Answer(text, symbol, buttons);
    });
}

ScriptedMessageBoxes::~ScriptedMessageBoxes()
{
    SetMessageBoxHandler(std::move(previous_));
    if (!answers_.empty())
        ReportHookFailure("message box answers left unused: " + std::to_string(answers_.size()));
}

std::vector<std::string> ScriptedMessageBoxes::Texts() const
{
    std::vector<std::string> texts;
    for (const ShownMessage& m : shown_)
        texts.push_back(m.text);
    return texts;
}

MsgResult ScriptedMessageBoxes::Answer(const std::string& text, MsgSymbol symbol, MsgButtons buttons)
{
    // Recorded first, so Shown() and Texts() include boxes that found no answer.
    shown_.push_back({text, symbol, buttons});
    if (answers_.empty()) {
        ++unanswered_;
        ReportHookFailure("unanswered message box: " + text);
        return ClosedBoxAnswer(buttons);
    }
    MsgResult answer = answers_.front();
    answers_.pop_front();
    return answer;
}
