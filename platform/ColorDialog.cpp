/*
 * Routes colour choices through one replaceable handler, so a caller need not know whether a
 * dialog or a script answers. The scripted class installs its own handler while it lives and puts
 * back the one it found, so nested scripts must end in reverse order of creation.
 */
#include "platform/ColorDialog.h"

#include "platform/MessageBox.h"

#include <string>

namespace {

ColorDialogHandler& Handler()
{
    static ColorDialogHandler handler;
    return handler;
}

} // namespace

std::optional<std::int32_t> ChooseColor(std::int32_t initial)
{
    if (!Handler()) {
        ReportHookFailure("colour dialog with no handler");
        return std::nullopt;
    }
    return Handler()(initial);
}

ColorDialogHandler SetColorDialogHandler(ColorDialogHandler handler)
{
    ColorDialogHandler previous = std::move(Handler());
    Handler() = std::move(handler);
    return previous;
}

ScriptedColorDialogs::ScriptedColorDialogs(std::initializer_list<std::optional<std::int32_t>> answers)
    : answers_(answers)
{
    // The handler captures this, so the object must stay at its address while installed.
    previous_ = SetColorDialogHandler([this](std::int32_t initial) {
        initials_.push_back(initial);
        if (answers_.empty()) {
            ++unanswered_;
            ReportHookFailure("unanswered colour dialog");
            return std::optional<std::int32_t>();
        }
        std::optional<std::int32_t> answer = answers_.front();
        answers_.pop_front();
        return answer;
    });
}

ScriptedColorDialogs::~ScriptedColorDialogs()
{
    // Put back first, so no later request reaches the dying object.
    SetColorDialogHandler(std::move(previous_));
    if (!answers_.empty())
        ReportHookFailure("colour dialog answers left unused: " + std::to_string(answers_.size()));
}
