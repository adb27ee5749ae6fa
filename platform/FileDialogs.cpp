/*
 * Sends open and save requests to one process-wide handler, and rewrites filters into Qt's form.
 * Both choosers pass through Choose, which cancels when no handler is set. ScriptedFileDialogs
 * installs itself as that handler while it lives and then puts the former one back, so nested
 * instances must end in reverse order.
 */
#include "platform/FileDialogs.h"

#include "platform/MessageBox.h"

#include <algorithm>
#include <cctype>

namespace {

FileDialogHandler& Handler()
{
    // Built on first use, so a handler can be installed even during static initialisation.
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

// Keeps empty parts: "a||b" gives "a", "" and "b". The views point into text, which must outlive
// them.
std::vector<std::string_view> split(std::string_view text, char separator)
{
    std::vector<std::string_view> parts;
    for (;;) {
        const size_t at = text.find(separator);
        parts.push_back(text.substr(0, at));
        if (at == std::string_view::npos)
            return parts;
        text.remove_prefix(at + 1);
    }
}

std::string withCase(std::string_view pattern, bool upper)
{
    std::string s(pattern);
    // The cast to unsigned char matters: toupper and tolower are undefined for negative values
    // other than EOF.
    for (char& c : s)
        c = static_cast<char>(upper ? std::toupper(static_cast<unsigned char>(c))
                                    : std::tolower(static_cast<unsigned char>(c)));
    return s;
}

} // namespace

// "Text (*.txt)|*.txt|All (*.*)|*.*" becomes "Text (*.txt *.TXT);;All (*)".
std::string QtFileFilter(std::string_view windowsFilter)
{
    const std::vector<std::string_view> parts = split(windowsFilter, '|');
    std::string result;
    // Parts go in pairs; a last description without patterns is dropped.
    for (size_t i = 0; i + 1 < parts.size(); i += 2) {
        std::string_view description = parts[i];
        // The last bracket group goes, so "Data (old) (*.a)" keeps "Data (old)".
        const size_t open = description.rfind('(');
        if (open != std::string_view::npos && description.ends_with(')'))
            description = description.substr(0, open);
        while (!description.empty() && description.back() == ' ')
            description.remove_suffix(1);
        std::vector<std::string> patterns;
        auto add = [&patterns](std::string p) {
            if (std::find(patterns.begin(), patterns.end(), p) == patterns.end())
                patterns.push_back(std::move(p));
        };
        for (std::string_view p : split(parts[i + 1], ';')) {
            if (p.empty())
                continue;
            if (p == "*.*") {
                add("*");
                continue;
            }
            // The spelling as given comes first: "*.Cct" yields three patterns, "*.cct" two, since
            // add drops repeats.
            add(std::string(p));
            add(withCase(p, false));
            add(withCase(p, true));
        }
        std::string joined;
        for (const std::string& p : patterns)
            joined += (joined.empty() ? "" : " ") + p;
        if (!result.empty())
            result += ";;";
        result += std::string(description) + " (" + joined + ")";
    }
    return result;
}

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
    // The handler captures this, so the object must stay in place while installed.
    previous_ = SetFileDialogHandler([this](FileDialogKind kind, const FileDialogRequest& request) {
        // Recorded before the answer is looked up, so unanswered requests are listed too.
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
    // Removes the handler that refers to this object before its members are destroyed.
    SetFileDialogHandler(std::move(previous_));
    if (!answers_.empty())
        ReportHookFailure("file dialog answers left unused: " + std::to_string(answers_.size()));
}
