// Feeds arbitrary bytes to the schematic and configuration readers. The first byte
// picks the reader; both must either load or throw IoError, never crash, and a
// loaded schematic must save again.
#include "core/Environment.h"
#include "core/SchemaFile.h"

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

std::string scratchPath()
{
    return "/tmp/tarvo99-fuzz-" + std::to_string(getpid()) + ".txt";
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const std::string path = scratchPath();
    static auto schema = [] {
        auto s = std::make_unique<Tschema>();
        SetEnvironmentDefaults(Environment);
        NewSchema(*s);
        return s;
    }();
    if (size == 0)
        return 0;
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data + 1), std::streamsize(size - 1));
    }
    try {
        if (data[0] & 1) {
            TenvironmentProps env;
            SetEnvironmentDefaults(env);
            LoadEnvironment(env, path);
        } else {
            LoadSchemaFile(*schema, path);
            // Whatever loaded must save again: a FloatFault here is a finding.
            SaveSchemaFile(*schema, path);
        }
    } catch (const IoError&) {
    }
    return 0;
}
