/*
 * Sends open and save requests through one shared function to a single replaceable handler, with
 * the kind telling it which chooser is wanted. With no handler the request is reported and counts
 * as cancelled. The scripted class swaps itself in for its lifetime and restores its predecessor
 * at the end.
 */
#include "platform/FileDialogs.h"

#include "platform/MessageBox.h"

namespace {

FileDialogHandler& Handler()
{
    // A function-local static is built on first use, so a handler can be installed even during the
    // start-up of other static objects.
    static FileDialogHandler handler;
    return handler;
}

std::optional<std::string> Choose(FileDialogKind kind, const FileDialogRequest& request)
{
    if (!Handler()) {
        ReportHookFailure("file dialog with no handler: " + request.title);
        return std::nullopt;
    }
    return Handler()(kind, request);
}

} // namespace

std::optional<std::string> ChooseOpenFile(const FileDialogRequest& request)
{
    return Choose(FileDialogKind::Open, request);
}

std::optional<std::string> ChooseSaveFile(const FileDialogRequest& request)
{
    return Choose(FileDialogKind::Save, request);
}

FileDialogHandler SetFileDialogHandler(FileDialogHandler handler)
{
    FileDialogHandler previous = std::move(Handler());
    Handler() = std::move(handler);
    return previous;
}

ScriptedFileDialogs::ScriptedFileDialogs(std::initializer_list<std::optional<std::string>> answers)
    : answers_(answers)
{
    previous_ = SetFileDialogHandler([this](FileDialogKind kind, const FileDialogRequest& request) {
        // Recorded before the queue is looked at, so unanswered requests are listed too.
        shown_.push_back({kind, request});
        if (answers_.empty()) {
            ++unanswered_;
            ReportHookFailure("unanswered file dialog: " + request.title);
            return std::optional<std::string>();
        }
        std::optional<std::string> answer = answers_.front();
        answers_.pop_front();
        return answer;
    });
}

ScriptedFileDialogs::~ScriptedFileDialogs()
{
    SetFileDialogHandler(std::move(previous_));
    if (!answers_.empty())
        ReportHookFailure("file dialog answers left unused: " + std::to_string(answers_.size()));
}
