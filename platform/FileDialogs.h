#pragma once
// Open and save file choosers behind one hook, as for message boxes: the
// widget layer installs non-native Qt dialogs, tests script the answers.
#include <deque>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

enum class FileDialogKind
{
    Open,
    Save
};

struct FileDialogRequest
{
    std::string title;
    std::string filter;     // Qt form: "Schematic files (*.cct);;All files (*)"
    std::string directory;  // start folder, empty for the current one
    std::string fileName;   // proposed file name
    std::string defaultExt; // added to a typed name without one, such as "cct"
};

// A filter written as "Description (*.a)|*.a;*.b|All Files (*.*)|*.*" in Qt's form. The
// patterns come from each pattern part, not from the description, whose own bracket
// group is replaced; each extension is listed in lower and upper case, because Linux
// names are case-sensitive, and "*.*" becomes "*".
std::string QtFileFilter(std::string_view windowsFilter);

// Returns the chosen path (UTF-8), or nothing when the user cancelled.
std::optional<std::string> ChooseOpenFile(const FileDialogRequest& request);
std::optional<std::string> ChooseSaveFile(const FileDialogRequest& request);

using FileDialogHandler = std::function<std::optional<std::string>(FileDialogKind, const FileDialogRequest&)>;
// Installs a handler and returns the previous one. Without one every chooser cancels
// and is reported as a hook failure.
FileDialogHandler SetFileDialogHandler(FileDialogHandler handler);

// Test hook: answers choosers from a queue (nullopt = Cancel) and records each request.
// A chooser with no queued answer is reported as a failure and cancelled.
class ScriptedFileDialogs
{
public:
    explicit ScriptedFileDialogs(std::initializer_list<std::optional<std::string>> answers = {});
    ~ScriptedFileDialogs();
    ScriptedFileDialogs(const ScriptedFileDialogs&) = delete;
    ScriptedFileDialogs& operator=(const ScriptedFileDialogs&) = delete;

    void Queue(std::optional<std::string> answer) { answers_.push_back(std::move(answer)); }
    struct Shown
    {
        FileDialogKind kind;
        FileDialogRequest request;
    };
    const std::vector<Shown>& Requests() const { return shown_; }
    int Unanswered() const { return unanswered_; }

private:
    std::deque<std::optional<std::string>> answers_;
    std::vector<Shown> shown_;
    int unanswered_ = 0;
    FileDialogHandler previous_;
};
