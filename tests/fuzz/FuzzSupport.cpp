/*
 * Gives fuzz targets scratch files, silent dialogs and a way to report a finding. Paths are kept
 * by name in a map that lives until exit, when the files are removed; writing a file goes through
 * the same lookup. QuietDialogs installs its handlers once per process but takes a fresh answer
 * from each input, so it is called before the reader runs.
 */
#include "tests/fuzz/FuzzSupport.h"

#include "platform/MessageBox.h"
#include "simulation/s2pconv.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <unistd.h>

namespace {

class FuzzQuestion : public TSparamFileQuestion
{
public:
    TSparamFileAnswer Ask(int) override
    {
        // Each list entry, a typed unit and an unknown one, with either format.
        TSparamFileAnswer a;
        // Remainders 1 to 5 give list entries 0 to 4; 0 gives -1 with "ghz", and 6 is turned into
        // -1 with "furlongs". Byte 134 (remainder 1, top bit set) picks entry 0 with
        // magnitudeAngle on.
        a.unitIndex = static_cast<int>(choice % 7) - 1;
        if (a.unitIndex == 5)
            a.unitIndex = -1;
        a.typedUnit = choice % 7 == 0 ? "ghz" : "furlongs";
        a.magnitudeAngle = choice & 0x80;
        return a;
    }
    std::uint8_t choice = 0;
};

FuzzQuestion& question()
{
    static FuzzQuestion q;
    return q;
}

std::map<std::string, std::string>& scratchPaths()
{
    static std::map<std::string, std::string> paths;
    return paths;
}

void removeScratchFiles()
{
    for (const auto& [name, path] : scratchPaths())
        std::remove(path.c_str());
}

} // namespace

const std::string& ScratchPath(const char* name)
{
    auto& paths = scratchPaths();
    // Registered after the map exists, so it runs before the map goes.
    static const bool cleanUp = std::atexit(removeScratchFiles) == 0;
    (void)cleanUp;
    // A map keeps its strings in place as names are added, so references returned earlier stay
    // valid.
    std::string& path = paths[name];
    if (path.empty()) {
        const char* dir = ::access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
        path = std::string(dir) + "/tarvo99-fuzz-" + std::to_string(::getpid()) + "-" + name;
    }
    return path;
}

const std::string& ScratchFile(const char* name, std::string_view bytes)
{
    const std::string& path = ScratchPath(name);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return path;
}

void QuietDialogs(const std::uint8_t* data, std::size_t size)
{
    static const bool installed = [] {
        SetMessageBoxHandler([](const std::string&, MsgSymbol, MsgButtons buttons) {
            return buttons == MsgButtons::Ok ? MsgResult::Ok : MsgResult::Yes;
        });
        SetHookFailureReporter([](const std::string&) {});
        SetSparamFileQuestion(&question());
        return true;
    }();
    (void)installed;
    question().choice = size > 0 ? data[size - 1] : 0;
}

void Finding(const std::string& what)
{
    std::fprintf(stderr, "finding: %s\n", what.c_str());
    // abort runs no exit handlers, so the scratch files stay behind.
    std::abort();
}
