#pragma once
// The colour chooser behind a hook, as for message boxes and file choosers.
// Colours are 0x00BBGGRR integers (red is 0x0000FF).
#include <cstdint>
#include <deque>
#include <functional>
#include <initializer_list>
#include <optional>
#include <vector>

// The chosen colour, or nothing when the user cancelled.
std::optional<std::int32_t> ChooseColor(std::int32_t initial);

using ColorDialogHandler = std::function<std::optional<std::int32_t>(std::int32_t)>;
// Installs a handler and returns the previous one. Without one the chooser cancels
// and is reported as a hook failure.
ColorDialogHandler SetColorDialogHandler(ColorDialogHandler handler);

// Test hook: answers from a queue (nullopt = Cancel) and records each initial colour.
class ScriptedColorDialogs
{
public:
    explicit ScriptedColorDialogs(std::initializer_list<std::optional<std::int32_t>> answers = {});
    ~ScriptedColorDialogs();
    ScriptedColorDialogs(const ScriptedColorDialogs&) = delete;
    ScriptedColorDialogs& operator=(const ScriptedColorDialogs&) = delete;

    void Queue(std::optional<std::int32_t> answer) { answers_.push_back(answer); }
    const std::vector<std::int32_t>& Initials() const { return initials_; }
    int Unanswered() const { return unanswered_; }

private:
    std::deque<std::optional<std::int32_t>> answers_;
    std::vector<std::int32_t> initials_;
    int unanswered_ = 0;
    ColorDialogHandler previous_;
};
