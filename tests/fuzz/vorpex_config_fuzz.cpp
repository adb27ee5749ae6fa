// Feeds arbitrary bytes to VORPEX1's reader of "vorpex.cfg" (a program of its
// own: this target links nothing of Tarvo99). A file is taken whole or not at
// all; what was taken writes back and reads back the same.
#include "mixfinder/FinderConfig.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

std::string scratch(const char* name)
{
    const char* dir = ::access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
    return std::string(dir) + "/vorpex1-fuzz-" + std::to_string(::getpid()) + "-" + name;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const std::string in = scratch("in.cfg");
    static const std::string out = scratch("out.cfg");
    static const bool cleanUp = std::atexit([] {
                                    std::remove(in.c_str());
                                    std::remove(out.c_str());
                                }) == 0;
    (void)cleanUp;
    {
        std::ofstream file(in, std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    const auto records = ReadFinderConfig(in);
    if (!records)
        return 0;
    if (size != ConfigRecordCount * ConfigRecordSize)
        std::abort(); // only a whole file is taken
    if (!WriteFinderConfig(out, *records) || ReadFinderConfig(out) != records) {
        std::fprintf(stderr, "finding: a configuration does not read back as written\n");
        std::abort();
    }
    return 0;
}
