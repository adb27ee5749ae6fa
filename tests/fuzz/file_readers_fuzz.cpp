// Feeds arbitrary bytes to a file reader of Tarvo99: the schematic, the
// configuration, and S-parameter data in Touchstone and CITIfile form (the
// CITIfile reader gets its first line). TARVO_FUZZ_READER names one of
// "schematic", "config", "touchstone" or "citifile" for a long run of that
// reader alone; without it the first byte picks one. A reader must load or
// refuse (IoError, a message), never crash; what loaded holds only finite
// numbers, and a schematic saves again and that file loads again.
#include "core/Environment.h"
#include "core/SchemaFile.h"
#include "simulation/s2pconv.h"
#include "tests/fuzz/FuzzSupport.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

namespace {

enum class Reader
{
    Schematic,
    Config,
    Touchstone,
    Citifile,
    ByFirstByte
};

Reader fixed = Reader::ByFirstByte;

// A misspelt name ends the run before any input: a crash here would leave a
// crash file of the empty input that no reader caused.
Reader chosenReader()
{
    const char* name = std::getenv("TARVO_FUZZ_READER");
    if (!name || !*name)
        return Reader::ByFirstByte;
    for (auto [text, reader] :
         {std::pair{"schematic", Reader::Schematic}, std::pair{"config", Reader::Config},
          std::pair{"touchstone", Reader::Touchstone}, std::pair{"citifile", Reader::Citifile}})
        if (std::strcmp(name, text) == 0)
            return reader;
    std::fprintf(stderr,
                 "TARVO_FUZZ_READER \"%s\" names no reader: schematic, config, touchstone or citifile\n",
                 name);
    std::exit(2);
}

void checkFinite(const T2pdatarray& set)
{
    for (int i = 1; i <= MaxDataPoints; ++i)
        for (double cell : set.rows[i])
            if (!std::isfinite(cell))
                Finding("a data set holds a number that is not finite at row " + std::to_string(i));
}

void readSchematic(std::string_view bytes)
{
    static auto schema = [] {
        auto s = std::make_unique<Tschema>();
        SetEnvironmentDefaults(Environment);
        NewSchema(*s);
        return s;
    }();
    static auto again = std::make_unique<Tschema>();
    try {
        LoadSchemaFile(*schema, ScratchFile("in.cct", bytes));
    } catch (const IoError&) {
        return;
    }
    // What loaded saves again (a FloatFault here is a finding), and the program's
    // own file loads again.
    const std::string& saved = ScratchPath("saved.cct");
    SaveSchemaFile(*schema, saved);
    try {
        LoadSchemaFile(*again, saved);
    } catch (const IoError& e) {
        Finding(std::string("a saved schematic does not load: ") + e.what());
    }
}

void readConfig(std::string_view bytes)
{
    TenvironmentProps env;
    SetEnvironmentDefaults(env);
    try {
        LoadEnvironment(env, ScratchFile("in.cfg", bytes));
    } catch (const IoError&) {
        return;
    }
    for (double v : {env.mindB, env.maxdB, env.lowfreq, env.highfreq})
        if (!std::isfinite(v))
            Finding("a configuration value that is not finite");
    SaveEnvironment(env, ScratchPath("saved.cfg"));
}

void readSParam(std::string_view bytes, const char* name)
{
    static auto set = std::make_unique<T2pdatarray>();
    try {
        ReadSParamFile(ScratchFile(name, bytes), *set);
    } catch (const IoError&) {
    } catch (const FloatFault&) {
        // A dB value beyond the double range: the standard error box.
    }
    checkFinite(*set);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fixed = chosenReader();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    QuietDialogs(data, size);
    Reader reader = fixed;
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    if (reader == Reader::ByFirstByte) {
        if (size == 0)
            return 0;
        reader = static_cast<Reader>(data[0] % 4);
        bytes.remove_prefix(1);
    }
    switch (reader) {
    case Reader::Schematic:
        readSchematic(bytes);
        break;
    case Reader::Config:
        readConfig(bytes);
        break;
    case Reader::Touchstone:
        readSParam(bytes, "in.s2p");
        break;
    case Reader::Citifile:
        readSParam("CITIFILE A.01.00\r\n" + std::string(bytes), "in.d2");
        break;
    case Reader::ByFirstByte:
        break;
    }
    return 0;
}
