/*
 * Fills, saves and loads the configuration record, a text file of "key= value" lines. One table
 * ties each key to a member of the record, so that saving walks it in order and loading finds a
 * field by name; the two window records go through small tables of their own. Loading changes only
 * the fields whose lines are present and acceptable, so whatever the record held before, such as
 * the defaults, stays for the rest. The path functions choose between the program folder and the
 * per-user one.
 */
#include "core/Environment.h"

#include "core/Numbers.h"
#include "platform/TextFile.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>

#include <cmath>

TenvironmentProps Environment;

void SetEnvironmentDefaults(TenvironmentProps& e)
{
    constexpr TColor white = 0xFFFFFF;
    constexpr TColor gray = 0x808080;
    constexpr TColor black = 0;
    // The low byte of a TColor is red and the high one blue, so 0x0000FF is red and 0xFF0000 is
    // blue.
    constexpr TColor red = 0x0000FF;
    constexpr TColor blue = 0xFF0000;

    e.numpoints = 100;
    e.mindB = -50;
    e.maxdB = 50;
    e.lowfreq = 1000;
    e.highfreq = 1e10;
    e.autoopen = true;
    e.rememberlastcomp = false;
    e.gridon = true;
    e.papercolor = white;
    e.selectedcompcolor = gray;
    e.compcolor = black;
    e.selectedcomptextcolor = gray;
    e.comptextcolor = black;
    e.selectedwirecolor = gray;
    e.wirecolor = black;
    e.selectedportcolor = gray;
    e.portcolor = black;
    e.gndcolor = black;
    e.selectedgndcolor = gray;
    e.trace1color = red;
    e.trace2color = blue;
    e.majoraxiscolor = white;
    e.minoraxiscolor = gray;
    e.graphbackgroundcolor = black;
    e.griddotscolor = gray;
    e.printerpapercolor = white;
    e.printercompcolor = black;
    e.printercomptextcolor = black;
    e.printerwirecolor = black;
    e.printerportcolor = black;
    e.printergndcolor = black;
    e.printertrace1color = red;
    e.printertrace2color = blue;
    // Print turns the graph round: black major axes on white, where the screen has white ones on
    // black.
    e.printermajoraxiscolor = black;
    e.printerminoraxiscolor = gray;
    e.printergraphbackgroundcolor = white;
    // The four numbers follow the declaration order of TWindowPos: left, top, width, height.
    // Reordering that struct would silently change their meaning here.
    e.schemawinpos = {50, 50, 500, 400};
    e.schemawinstat = "wsNormal";
    e.graphwinpos = {100, 100, 450, 350};
    e.graphwinstat = "wsNormal";
}

namespace {

// The loader does not check these header lines; they hold no "=" and are skipped like any other
// such line.
const std::string HeaderStars(61, '*');
const char* const HeaderTitle = "****************  Tarvo99 configuration file  ***************";

// The fields in writer order; the reader looks keys up in the same table.
enum class Kind
{
    Bool,
    Int,
    Real,
    // Text that is UTF-8 in memory and code page 1252 in the file.
    FileName
};
enum class Range
{
    Any,
    Positive,
    Points
};

// Exactly one of the four member pointers is set, the one that kind stands for. The switches in
// SaveEnvironment and LoadEnvironment rely on this, because using a null member pointer is
// undefined. Build entries through B, I, R and S, which keep the pairing.
struct Field
{
    const char* key;
    Kind kind;
    Range range;
    bool TenvironmentProps::*b;
    std::int32_t TenvironmentProps::*i;
    double TenvironmentProps::*r;
    std::string TenvironmentProps::*s;
};

Field B(const char* k, bool TenvironmentProps::*f)
{
    return {k, Kind::Bool, Range::Any, f, nullptr, nullptr, nullptr};
}
Field I(const char* k, std::int32_t TenvironmentProps::*f, Range range = Range::Any)
{
    return {k, Kind::Int, range, nullptr, f, nullptr, nullptr};
}
Field R(const char* k, double TenvironmentProps::*f, Range range = Range::Any)
{
    return {k, Kind::Real, range, nullptr, nullptr, f, nullptr};
}
Field S(const char* k, Kind kind, std::string TenvironmentProps::*f)
{
    return {k, kind, Range::Any, nullptr, nullptr, nullptr, f};
}

using E = TenvironmentProps;

// Window positions live in a sub-record; they are handled beside the table.
const Field Fields[] = {
    B("autoopen", &E::autoopen),
    B("gridon", &E::gridon),
    B("rememberlastcomp", &E::rememberlastcomp),
    B("chainshorts", &E::chainshorts),
    S("filename", Kind::FileName, &E::filename),
    I("numpoints", &E::numpoints, Range::Points),
    R("mindB", &E::mindB),
    R("maxdB", &E::maxdB),
    R("lowfreq", &E::lowfreq, Range::Positive),
    R("highfreq", &E::highfreq, Range::Positive),
    I("papercolor", &E::papercolor),
    I("griddotscolor", &E::griddotscolor),
    I("selectedcompcolor", &E::selectedcompcolor),
    I("compcolor", &E::compcolor),
    I("selectedcomptextcolor", &E::selectedcomptextcolor),
    I("comptextcolor", &E::comptextcolor),
    I("selectedwirecolor", &E::selectedwirecolor),
    I("wirecolor", &E::wirecolor),
    I("selectedportcolor", &E::selectedportcolor),
    I("portcolor", &E::portcolor),
    I("selectedgndcolor", &E::selectedgndcolor),
    I("gndcolor", &E::gndcolor),
    I("trace1color", &E::trace1color),
    I("trace2color", &E::trace2color),
    I("majoraxiscolor", &E::majoraxiscolor),
    I("minoraxiscolor", &E::minoraxiscolor),
    I("graphbackgroundcolor", &E::graphbackgroundcolor),
    I("printerpapercolor", &E::printerpapercolor),
    I("printercompcolor", &E::printercompcolor),
    I("printercomptextcolor", &E::printercomptextcolor),
    I("printerwirecolor", &E::printerwirecolor),
    I("printerportcolor", &E::printerportcolor),
    I("printergndcolor", &E::printergndcolor),
    I("printertrace1color", &E::printertrace1color),
    I("printertrace2color", &E::printertrace2color),
    I("printermajoraxiscolor", &E::printermajoraxiscolor),
    I("printerminoraxiscolor", &E::printerminoraxiscolor),
    I("printergraphbackgroundcolor", &E::printergraphbackgroundcolor),
};

struct WinFields
{
    // Has to end in "pos": the key of the window state is made by replacing the last three letters
    // with "stat", so "schemawinpos" gives "schemawinstat".
    const char* prefix;
    TWindowPos TenvironmentProps::*pos;
    std::string TenvironmentProps::*state;
};
const WinFields Windows[] = {
    {"schemawinpos", &E::schemawinpos, &E::schemawinstat},
    {"graphwinpos", &E::graphwinpos, &E::graphwinstat},
};

// One number of a window position. Its key is the prefix, a dot and this name, as in
// "graphwinpos.left".
struct PosPart
{
    const char* name;
    std::int32_t TWindowPos::*field;
    Range range;
};
const PosPart PosParts[] = {
    {"left", &TWindowPos::left, Range::Any},
    {"top", &TWindowPos::top, Range::Any},
    {"width", &TWindowPos::width, Range::Positive},
    {"height", &TWindowPos::height, Range::Positive},
};

// Strips blanks and tabs at both ends only; a text of nothing else becomes empty.
std::string trimBlanks(std::string_view s)
{
    std::size_t a = 0, b = s.size();
    while (a < b && (s[a] == ' ' || s[a] == '\t'))
        ++a;
    while (b > a && (s[b - 1] == ' ' || s[b - 1] == '\t'))
        --b;
    return std::string(s.substr(a, b - a));
}

// A NaN fails both bounded ranges, since its comparisons are false, but would pass Any, so the
// callers test for it themselves.
bool inRange(double v, Range range)
{
    switch (range) {
    case Range::Positive:
        return v > 0;
    case Range::Points:
        return v >= 1 && v <= 500;
    case Range::Any:
        break;
    }
    return true;
}

// Out-of-range values and texts without a number keep the value the field had.
void readReal(double& field, const std::string& value, Range range)
{
    // StrToEng gives 0 for text without a number, and under Range::Any that 0 would be stored, so
    // such text is turned away first.
    if (!HoldsNumber(value))
        return;
    const double v = StrToEng(value);
    if (std::isfinite(v) && inRange(v, range))
        field = v;
}

void readInt(std::int32_t& field, const std::string& value, Range range)
{
    if (!HoldsNumber(value))
        return;
    const double v = std::nearbyint(StrToEng(value)); // halves to even
    // The bounds are tested before the cast, because converting a double outside the integer's
    // range is undefined. The range applies to the rounded number: 0.4 becomes 0 and fails
    // Positive, while 500.4 becomes 500 and passes Points.
    if (v >= -2147483648.0 && v <= 2147483647.0 && inRange(v, range))
        field = static_cast<std::int32_t>(v);
}

bool isWindowState(const std::string& s)
{
    return s == "wsNormal" || s == "wsMaximized" || s == "wsMinimized";
}

void writeKey(TextFileWriter& f, const std::string& key, std::string_view value)
{
    std::string line = key;
    line += "= ";
    line += value;
    f.WriteLine(line);
}

} // namespace

void SaveEnvironment(const TenvironmentProps& e, const std::string& path)
{
    TextFileWriter f(path);
    f.WriteLine(HeaderStars);
    f.WriteLine(HeaderTitle);
    f.WriteLine(HeaderStars);
    for (const Field& fd : Fields) {
        switch (fd.kind) {
        case Kind::Bool:
            writeKey(f, fd.key, e.*fd.b ? "TRUE" : "FALSE");
            break;
        case Kind::Int:
            writeKey(f, fd.key, std::to_string(e.*fd.i));
            break;
        case Kind::Real:
            // FormatFileReal starts a non-negative number with a blank, so two blanks follow the
            // "=" here; trimBlanks removes both on reading.
            writeKey(f, fd.key, FormatFileReal(e.*fd.r));
            break;
        case Kind::FileName:
            writeKey(f, fd.key, Utf8ToCp1252(e.*fd.s));
            break;
        }
    }
    for (const WinFields& w : Windows) {
        for (const PosPart& p : PosParts)
            writeKey(f, std::string(w.prefix) + "." + p.name, std::to_string((e.*w.pos).*p.field));
        std::string stateKey(w.prefix);
        stateKey.replace(stateKey.size() - 3, 3, "stat");
        writeKey(f, stateKey, Utf8ToCp1252(e.*w.state));
    }
    // Comes last on purpose: FormatFileReal throws for a value that is not finite, and such a save
    // then leaves before the commit.
    f.Commit();
}

void LoadEnvironment(TenvironmentProps& e, const std::string& path)
{
    TextFileReader r(path);
    while (!r.AtEnd()) {
        const std::string line = r.ReadLine();
        // Only the first "=" splits the line, so a file name that contains "=" comes back whole.
        const std::size_t p = line.find('=');
        if (p == std::string::npos)
            continue;
        // The "=" stays on the key during the trim, so a blank in front of it remains part of the
        // name: "gridon = TRUE" yields "gridon " and matches no key.
        const std::string key = trimBlanks(std::string_view(line).substr(0, p + 1));
        const std::string value = trimBlanks(std::string_view(line).substr(p + 1));
        if (key.size() < 2)
            continue;
        const std::string name = key.substr(0, key.size() - 1);
        bool done = false;
        for (const Field& fd : Fields) {
            if (name != fd.key)
                continue;
            switch (fd.kind) {
            case Kind::Bool:
                // Everything except exactly "FALSE" turns the flag on, an empty value and "false"
                // included.
                e.*fd.b = value != "FALSE";
                break;
            case Kind::Int:
                readInt(e.*fd.i, value, fd.range);
                break;
            case Kind::Real:
                readReal(e.*fd.r, value, fd.range);
                break;
            case Kind::FileName:
                e.*fd.s = Cp1252ToUtf8(value);
                break;
            }
            // Ends the search for this line only. When a key occurs twice in the file, the later
            // acceptable line wins.
            done = true;
            break;
        }
        if (done)
            continue;
        for (const WinFields& w : Windows) {
            std::string stateKey(w.prefix);
            stateKey.replace(stateKey.size() - 3, 3, "stat");
            if (name == stateKey) {
                // An unknown state is dropped and the former one kept; the comparison is
                // case-sensitive.
                if (isWindowState(value))
                    e.*w.state = value;
                break;
            }
            for (const PosPart& pp : PosParts)
                if (name == std::string(w.prefix) + "." + pp.name)
                    readInt((e.*w.pos).*pp.field, value, pp.range);
        }
    }
}

std::string EnvironmentReadPath(const std::string& programDir)
{
    // Even a lookup for reading goes through the write test, so it can create a temporary file in
    // the program folder and make the per-user folder.
    std::string written = EnvironmentFilePath(programDir);
    if (QFileInfo::exists(QString::fromStdString(written)))
        return written;
    // Returned without checking that a file exists there.
    return QDir(QString::fromUtf8(programDir))
        .filePath(QString::fromLatin1(EnvironmentFileName))
        .toStdString();
}

std::string EnvironmentFilePath(const std::string& programDir)
{
    const QString dir = QString::fromUtf8(programDir);
    {
        // Whether the folder is writable is found by really creating a file in it. The X's are
        // replaced to give an unused name, so no existing file is hit, and the probe deletes its
        // file when it goes out of scope.
        QTemporaryFile probe(QDir(dir).filePath(QStringLiteral("tarvo99-write-test-XXXXXX")));
        if (probe.open())
            return QDir(dir).filePath(QString::fromLatin1(EnvironmentFileName)).toStdString();
    }
    const QString userDir = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    // writableLocation only names the folder; mkpath creates it together with any missing parents.
    QDir().mkpath(userDir);
    return QDir(userDir).filePath(QString::fromLatin1(EnvironmentFileName)).toStdString();
}
