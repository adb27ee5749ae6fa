/*
 * Writes and reads the schematic document as text: a three-line header, then blocks opened by
 * "tag{" and closed by "}", with one key=value item to a line. Saving streams the document block
 * by block. Loading parses into the shared LoadScratch, while LoadWrites notes which parts the
 * file brought, and commitLoad then copies just those into the open document, so a parse error
 * leaves that document as it was. Both are static, so loads must not overlap or nest.
 */
#include "core/SchemaFile.h"

#include "core/Numbers.h"
#include "core/Tolerance.h"
#include "platform/TextFile.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <initializer_list>
#include <vector>

namespace {

// Not owned. While it is null, a save writes the cursor position and circle flag the document
// already holds; once set, the object has to live until another pointer or null replaces it.
const TResultsWindowState* ResultsState = nullptr;

// Loads go through this copy, so a damaged file never reaches the open document.
// Only what a file can change passes through it, so that a load costs what the
// file holds and not the records' capacity: the document's head whole, and of
// the collections the entries the file brings.
Tschema LoadScratch;

// What a load wrote into the copy beyond its head: whether a drawing came, and
// of each data-set slot how many rows (-1: none; a set also writes its count
// and slot number into rows 1 and 2).
struct TLoadWrites
{
    bool drawing = false;
    // Indexed by slot number, 1 to MaxDataSets; element 0 is unused.
    int twoPortRows[MaxDataSets + 1];
    int onePortRows[MaxDataSets + 1];
};
TLoadWrites LoadWrites;

// Beyond anything the program writes: larger coordinates are a damaged file, and
// would overflow the pin and drawing arithmetic.
constexpr int kMaxCoordinate = 100000;

// The loader compares header lines with these texts character for character, so an edit here also
// changes which headers it recognises.
const std::string HeaderStars(59, '*');
const char* const HeaderTitle = "******              Tarvo99 Schematic File         ********";

// ---- writing

const char* boolText(bool b)
{
    return b ? "TRUE" : "FALSE";
}

// Keys carry their own "=" because nextItem hands them back with it; writer and reader thus
// compare the same strings.
void writeInt(TextFileWriter& f, std::string_view key, int v)
{
    std::string s(key);
    s += std::to_string(v);
    f.WriteLine(s);
}

// Throws through FormatFileReal when v is not finite, which ends the save before its commit.
void writeReal(TextFileWriter& f, std::string_view key, double v)
{
    std::string s(key);
    s += FormatFileReal(v);
    f.WriteLine(s);
}

void writeBool(TextFileWriter& f, std::string_view key, bool v)
{
    std::string s(key);
    s += boolText(v);
    f.WriteLine(s);
}

void writeText(TextFileWriter& f, std::string_view key, std::string_view v)
{
    std::string s(key);
    s += v;
    f.WriteLine(s);
}

void openBlock(TextFileWriter& f, std::string_view tag)
{
    // No blank may stand between tag and brace: ReadDrawData compares whole lines such as "P1{",
    // and readBlock takes everything before the brace as the tag.
    std::string s(tag);
    s += '{';
    f.WriteLine(s);
}

void closeBlock(TextFileWriter& f)
{
    f.WriteLine("}");
}

void WriteMinMax(const TminMax& m, TextFileWriter& f, std::string_view tag)
{
    openBlock(f, tag);
    writeReal(f, "max=", m.max);
    writeReal(f, "min=", m.min);
    closeBlock(f);
}

// Element 0 is a filler, so the index equals the number in the key and in the 1-based arrays of
// the component.
const char* const ValueKeys[6] = {"", "value[1]=", "value[2]=", "value[3]=", "value[4]=", "value[5]="};
const char* const NodeXKeys[5] = {"", "nodes[1].x=", "nodes[2].x=", "nodes[3].x=", "nodes[4].x="};
const char* const NodeYKeys[5] = {"", "nodes[1].y=", "nodes[2].y=", "nodes[3].y=", "nodes[4].y="};

void WriteComponent(const TcomponentRec& c, TextFileWriter& f, std::string_view tag)
{
    openBlock(f, tag);
    writeText(f, "name=", c.name.view());
    writeInt(f, "ctype=", c.ctype);
    writeInt(f, "crot=", c.crot);
    writeInt(f, "position.x=", c.position.x);
    writeInt(f, "position.y=", c.position.y);
    writeBool(f, "selected=", c.selected);
    for (int i = 1; i <= 5; ++i)
        WriteTolerance(c.value[i], f, ValueKeys[i]);
    for (int i = 1; i <= 4; ++i) {
        writeInt(f, NodeXKeys[i], c.nodes[i].x);
        writeInt(f, NodeYKeys[i], c.nodes[i].y);
    }
    closeBlock(f);
}

void WriteIntBlock(int v, TextFileWriter& f, std::string_view tag)
{
    openBlock(f, tag);
    writeInt(f, "value=", v);
    closeBlock(f);
}

void WriteRealBlock(double v, TextFileWriter& f, std::string_view tag)
{
    openBlock(f, tag);
    writeReal(f, "value=", v);
    closeBlock(f);
}

void WriteBoolBlock(bool v, TextFileWriter& f, std::string_view tag)
{
    openBlock(f, tag);
    writeBool(f, "value=", v);
    closeBlock(f);
}

void WriteXaxis(const TXaxisRec& x, TextFileWriter& f, std::string_view tag)
{
    openBlock(f, tag);
    writeReal(f, "max=", x.max);
    writeReal(f, "min=", x.min);
    writeInt(f, "numpoints=", x.numpoints);
    writeBool(f, "centspan=", x.centspan);
    writeInt(f, "freqmode=", x.freqmode);
    closeBlock(f);
}

void WriteYaxis(const TYaxisRec& y, TextFileWriter& f, std::string_view tag)
{
    openBlock(f, tag);
    writeReal(f, "min=", y.min);
    writeReal(f, "max=", y.max);
    writeInt(f, "measwhat=", y.measwhat);
    writeInt(f, "tracetype=", y.tracetype);
    closeBlock(f);
}

void WritePort(const TportRec& p, TextFileWriter& f, std::string_view tag)
{
    openBlock(f, tag);
    writeInt(f, "pos.x=", p.pos.x);
    writeInt(f, "pos.y=", p.pos.y);
    writeInt(f, "node.x=", p.node.x);
    writeInt(f, "node.y=", p.node.y);
    writeInt(f, "crot=", p.crot);
    writeReal(f, "Zo=", p.Zo);
    writeBool(f, "selected=", p.selected);
    closeBlock(f);
}

void WriteShape(const TshapeRec& s, TextFileWriter& f, std::string_view tag)
{
    openBlock(f, tag);
    writeInt(f, "shapetype=", s.shapetype);
    writeBool(f, "selected=", s.selected);
    writeInt(f, "start.x=", s.start.x);
    writeInt(f, "start.y=", s.start.y);
    writeInt(f, "finish.x=", s.finish.x);
    writeInt(f, "finish.y=", s.finish.y);
    closeBlock(f);
}

void WriteTextItem(const TtextRec& t, TextFileWriter& f, std::string_view tag)
{
    openBlock(f, tag);
    writeInt(f, "pos.x=", t.pos.x);
    writeInt(f, "pos.y=", t.pos.y);
    writeText(f, "size=", t.size.view());
    writeBool(f, "selected=", t.selected);
    writeText(f, "text=", t.text.view());
    closeBlock(f);
}

void WriteShort(const TshortRec& s, TextFileWriter& f, std::string_view tag)
{
    openBlock(f, tag);
    writeBool(f, "startselected=", s.startselected);
    writeBool(f, "finishselected=", s.finishselected);
    writeInt(f, "start.x=", s.start.x);
    writeInt(f, "start.y=", s.start.y);
    writeInt(f, "finish.x=", s.finish.x);
    writeInt(f, "finish.y=", s.finish.y);
    closeBlock(f);
}

// Frequency and the magnitude/angle columns; the bookkeeping column 1 is never written.
template <class Set>
void writeDataSet(const Set& set, int count, TextFileWriter& f, std::string_view tag, int slot)
{
    openBlock(f, tag);
    writeText(f, "name=", set.name);
    // Empty sets are not written, so the position in the file says nothing about the slot and the
    // number has to be stored.
    writeInt(f, "index=", slot);
    // The row's full width, bookkeeping column included; the loop below starts at 2 to leave that
    // one out.
    const int columns = static_cast<int>(set.rows[1].size());
    std::string s;
    for (int i = 1; i <= count; ++i) {
        const auto& row = set.rows[i];
        s = "sdata=";
        s += ' ';
        // A non-negative number brings a leading blank of its own, so columns may be two blanks
        // apart; readDataSet skips any run of them.
        s += FormatFileReal(row[0]);
        for (int c = 2; c < columns; ++c) {
            s += ' ';
            s += FormatFileReal(row[c]);
        }
        f.WriteLine(s);
    }
    closeBlock(f);
}

void Write2pData(const T2pdatarray& set, TextFileWriter& f, std::string_view tag, int slot)
{
    writeDataSet(set, DataSetCount(set), f, tag, slot);
}

void Write1pData(const T1pdatarray& set, TextFileWriter& f, std::string_view tag, int slot)
{
    writeDataSet(set, DataSetCount(set), f, tag, slot);
}

void WriteDrawData(const TDrawData& d, TextFileWriter& f, std::string_view tag)
{
    openBlock(f, tag);
    WritePort(d.P1, f, "P1");
    WritePort(d.P2, f, "P2");
    for (int i = 1; i <= d.numcomps; ++i)
        WriteComponent(d.comps[i], f, "component");
    for (int i = 1; i <= d.numshapes; ++i)
        WriteShape(d.shapes[i], f, "shape");
    for (int i = 1; i <= d.numtexts; ++i)
        WriteTextItem(d.texts[i], f, "text");
    // A set without points is left out altogether, so a file can bring any selection of slots in
    // 1..MaxDataSets.
    for (int i = 1; i <= MaxDataSets; ++i)
        if (DataSetCount(d.twoportsets[i]) > 0)
            Write2pData(d.twoportsets[i], f, "2pdat", i);
    for (int i = 1; i <= MaxDataSets; ++i)
        if (DataSetCount(d.oneportsets[i]) > 0)
            Write1pData(d.oneportsets[i], f, "1pdat", i);
    for (int i = 1; i <= d.numshorts; ++i)
        WriteShort(d.shorts[i], f, "short");
    closeBlock(f);
}

// ---- reading

// The lines of one file, with the position needed for a clear message.
class LineSource
{
public:
    // Both arguments are kept as references and have to outlive this object.
    LineSource(TextFileReader& reader, const std::string& path) : reader_(reader), path_(path) {}

    bool next(std::string& line)
    {
        if (reader_.AtEnd())
            return false;
        line_ = reader_.ReadLine();
        ++lineNo_;
        // The caller gets a copy; line_ stays behind so that fail can quote the line even after
        // the caller has changed its own.
        line = line_;
        return true;
    }
    int lineNo() const { return lineNo_; }

    [[noreturn]] void fail(const std::string& why) const
    {
        std::string text = "Line " + std::to_string(lineNo_) + " of \"" + path_ + "\" could not be read";
        if (!why.empty())
            text += " (" + why + ")";
        // Quotes at most 200 bytes, so a damaged file with one huge line still gives a readable
        // message. The line is in the file's code page and is converted for display.
        text += ":\n" + Cp1252ToUtf8(line_.substr(0, 200));
        throw SchematicFileError(text, path_);
    }

private:
    TextFileReader& reader_;
    const std::string& path_;
    std::string line_;
    int lineNo_ = 0;
};

[[noreturn]] void failAtEnd(LineSource& src)
{
    // Loading the part that was read would let a later Save cut the circuit short.
    src.fail("the file ends before the block is closed");
}

// One key=value item of a block, one line each; false at the closing "}". Lines
// that hold neither "=" nor "}" are not items and are skipped.
bool nextItem(LineSource& src, std::string& key, std::string& value)
{
    std::string line;
    while (src.next(line)) {
        // Whichever of the two characters comes first decides, so "text=a}b" is an item with the
        // value "a}b". Only a line that begins with "}" closes the block; " }" comes back as an
        // item with a key no reader knows.
        const std::size_t p = line.find_first_of("=}");
        if (p == std::string::npos)
            continue;
        key.assign(line, 0, p + 1);
        if (key == "}")
            return false;
        // The value is not trimmed, so blanks at the start of a text item survive a save and load.
        value.assign(line, p + 1);
        return true;
    }
    failAtEnd(src);
}

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

// The number token after optional blanks; what follows a blank is ignored.
std::string_view numberToken(std::string_view v)
{
    std::size_t a = 0;
    while (a < v.size() && isBlank(v[a]))
        ++a;
    std::size_t b = a;
    while (b < v.size() && !isBlank(v[b]))
        ++b;
    std::string_view t = v.substr(a, b - a);
    // from_chars refuses a leading plus sign, so it is removed: "+5" reads as 5. "+-5" keeps its
    // plus and is refused.
    if (t.size() > 1 && t[0] == '+' && t[1] != '-')
        t.remove_prefix(1);
    return t;
}

bool parseInt(std::string_view v, int& out)
{
    const std::string_view t = numberToken(v);
    const auto r = std::from_chars(t.data(), t.data() + t.size(), out);
    // The whole token has to be used up: "12 abc" gives 12, as the token ends at the blank, while
    // "12.5" and numbers beyond the int range fail.
    return !t.empty() && r.ec == std::errc() && r.ptr == t.data() + t.size();
}

bool parseReal(std::string_view t, double& out)
{
    if (t.empty() || !(std::isdigit(static_cast<unsigned char>(t.back())) || t.back() == '.'))
        return false; // also keeps "inf" and "nan" out
    const auto r = std::from_chars(t.data(), t.data() + t.size(), out, std::chars_format::general);
    return r.ec == std::errc() && r.ptr == t.data() + t.size() && std::isfinite(out);
}

int intValue(LineSource& src, std::string_view v)
{
    int out = 0;
    // fail throws and does not return, so no half-read number gets past this point; realValue
    // works the same way.
    if (!parseInt(v, out))
        src.fail("not a whole number");
    return out;
}

double realValue(LineSource& src, std::string_view v)
{
    double out = 0;
    if (!parseReal(numberToken(v), out))
        src.fail("not a number");
    return out;
}

// Flags inside records: false only for exactly "FALSE".
bool recordBool(std::string_view v)
{
    return v != "FALSE";
}

// Like the other block readers it sets only the fields whose keys appear and passes over unknown
// keys. A missing key leaves what the scratch copy held before the block.
void ReadMinMax(TminMax& m, LineSource& src)
{
    std::string key, v;
    while (nextItem(src, key, v)) {
        if (key == "max=")
            m.max = realValue(src, v);
        else if (key == "min=")
            m.min = realValue(src, v);
    }
}

// Takes keys made of name, a dot, x or y, and "=". For "position.x=" n is 8, the length 11, and
// key[9] picks the coordinate. Any other key returns false and leaves p alone, so callers can try
// several names in turn.
bool readPointKey(const std::string& key, const std::string& v, const char* name, TPoint& p, LineSource& src)
{
    const std::size_t n = std::strlen(name);
    // The length is compared first, which keeps the indexes n to n + 2 inside the key.
    if (key.size() != n + 3 || key.compare(0, n, name) != 0 || key[n] != '.' || key[n + 2] != '=')
        return false;
    std::int32_t* coordinate = key[n + 1] == 'x' ? &p.x : key[n + 1] == 'y' ? &p.y : nullptr;
    if (!coordinate)
        return false;
    *coordinate = intValue(src, v);
    if (*coordinate < -kMaxCoordinate || *coordinate > kMaxCoordinate)
        src.fail("a coordinate must lie within -" + std::to_string(kMaxCoordinate) + ".." +
                 std::to_string(kMaxCoordinate));
    return true;
}

bool knownKind(int ctype)
{
    // Relies on the ct constants from ctResistor to ctCCCS being consecutive; a new kind has to
    // lie between them to be loaded.
    return ctype >= ctResistor && ctype <= ctCCCS;
}

// A placed part of an unknown kind would be neither drawn nor stamped, and the
// circuit would silently change; the templates keep whatever kind they hold.
void ReadComponent(TcomponentRec& c, LineSource& src, bool placed = false)
{
    std::string key, v;
    while (nextItem(src, key, v)) {
        if (key == "name=") {
            c.name = v;
        } else if (key == "ctype=") {
            c.ctype = intValue(src, v);
            // Checked at once, so that the message quotes the faulty ctype line and not the end of
            // the block.
            if (placed && !knownKind(c.ctype))
                src.fail("a component of unknown kind " + std::to_string(c.ctype));
        } else if (key == "crot=") {
            c.crot = intValue(src, v);
        } else if (readPointKey(key, v, "position", c.position, src)) {
        } else if (key == "selected=") {
            c.selected = recordBool(v);
        } else if (key.size() == 9 && key.compare(0, 6, "value[") == 0 && key.compare(7, 2, "]=") == 0 &&
                   key[6] >= '1' && key[6] <= '5') {
            // The condition has matched all nine characters, as in "value[3]=", and limited the
            // digit to 1..5, so the index stays within the entries the writer uses.
            if (!ParseToleranceLine(c.value[key[6] - '0'], v))
                src.fail("not a finite number");
        } else if (key.size() == 11 && key.compare(0, 6, "nodes[") == 0 && key[6] >= '1' && key[6] <= '4') {
            // Passes "nodes[2]" from "nodes[2].x=" as the point's name; the digit was limited to
            // 1..4 above.
            readPointKey(key, v, key.substr(0, 8).c_str(), c.nodes[key[6] - '0'], src);
        }
    }
    // Catches the block that had no ctype line at all, where the kind the entry started with still
    // stands.
    if (placed && !knownKind(c.ctype))
        src.fail("a component without a known \"ctype=\"");
}

void ReadIntBlock(std::int32_t& out, LineSource& src)
{
    std::string key, v;
    while (nextItem(src, key, v))
        if (key == "value=")
            out = intValue(src, v);
}

void ReadRealBlock(double& out, LineSource& src)
{
    std::string key, v;
    while (nextItem(src, key, v))
        if (key == "value=")
            out = realValue(src, v);
}

// The two flag blocks are true only for exactly "TRUE".
void ReadBoolBlock(bool& out, LineSource& src)
{
    std::string key, v;
    while (nextItem(src, key, v))
        if (key == "value=")
            out = v == "TRUE";
}

// A point count out of range does not refuse the file, as a coordinate does: 0 becomes 1 and 900
// becomes 500.
void ReadXaxis(TXaxisRec& x, LineSource& src)
{
    std::string key, v;
    while (nextItem(src, key, v)) {
        if (key == "max=")
            x.max = realValue(src, v);
        else if (key == "min=")
            x.min = realValue(src, v);
        else if (key == "numpoints=")
            // Held where the run holds it: the windows count numpoints + 1 points
            // before any run, which overflowed at the integer's end.
            x.numpoints = std::clamp(intValue(src, v), 1, 500);
        else if (key == "centspan=")
            x.centspan = recordBool(v);
        else if (key == "freqmode=")
            x.freqmode = intValue(src, v);
    }
}

void ReadYaxis(TYaxisRec& y, LineSource& src)
{
    std::string key, v;
    while (nextItem(src, key, v)) {
        if (key == "min=")
            y.min = realValue(src, v);
        else if (key == "max=")
            y.max = realValue(src, v);
        else if (key == "measwhat=")
            y.measwhat = intValue(src, v);
        else if (key == "tracetype=")
            y.tracetype = intValue(src, v);
    }
}

void ReadPort(TportRec& p, LineSource& src)
{
    // Set before reading, so a port block without "crot=" ends with 1 and not with the value
    // already in the scratch copy.
    p.crot = 1;
    std::string key, v;
    while (nextItem(src, key, v)) {
        // The empty statement is intended: readPointKey has already stored the coordinate, and
        // "||" tries "node" only when "pos" did not match.
        if (readPointKey(key, v, "pos", p.pos, src) || readPointKey(key, v, "node", p.node, src))
            ;
        else if (key == "crot=")
            p.crot = intValue(src, v);
        else if (key == "Zo=")
            p.Zo = realValue(src, v);
        else if (key == "selected=")
            p.selected = recordBool(v);
    }
}

// A key that is neither type nor flag is tried as a start coordinate, then as a finish coordinate;
// when neither matches, the item is ignored.
void ReadShape(TshapeRec& s, LineSource& src)
{
    std::string key, v;
    while (nextItem(src, key, v)) {
        if (key == "shapetype=")
            s.shapetype = intValue(src, v);
        else if (key == "selected=")
            s.selected = recordBool(v);
        else
            readPointKey(key, v, "start", s.start, src) || readPointKey(key, v, "finish", s.finish, src);
    }
}

void ReadTextItem(TtextRec& t, LineSource& src)
{
    std::string key, v;
    while (nextItem(src, key, v)) {
        if (readPointKey(key, v, "pos", t.pos, src))
            ;
        else if (key == "size=")
            t.size = v;
        else if (key == "selected=")
            t.selected = recordBool(v);
        else if (key == "text=")
            t.text = v;
    }
}

void ReadShort(TshortRec& s, LineSource& src)
{
    std::string key, v;
    while (nextItem(src, key, v)) {
        if (key == "startselected=")
            s.startselected = recordBool(v);
        else if (key == "finishselected=")
            s.finishselected = recordBool(v);
        else
            readPointKey(key, v, "start", s.start, src) || readPointKey(key, v, "finish", s.finish, src);
    }
}

// A data-set block goes into a working set first and into its slot at the block's end.
template <class Set>
void readDataSet(TArray<Set, 1, MaxDataSets>& sets, int (&rowsWritten)[MaxDataSets + 1], LineSource& src,
                 const char* what)
{
    using Row = std::remove_cvref_t<decltype(sets[1].rows[1])>;
    // Taken from the row type, so one template serves both one-port and two-port sets. Column 1
    // counts here but has no number in the file, hence the "columns - 1" in the message.
    const int columns = static_cast<int>(Row().size());
    std::string name;
    // Valid slots begin at 1, so 0 means that no index line has come yet.
    int slot = 0;
    std::vector<Row> rows;
    std::string key, v;
    while (nextItem(src, key, v)) {
        if (key == "name=") {
            name = v;
        } else if (key == "index=") {
            slot = intValue(src, v);
            if (slot < 1 || slot > MaxDataSets)
                src.fail("the slot of a data set must lie in 1.." + std::to_string(MaxDataSets));
        } else if (key == "sdata=") {
            // Tested before the push, so exactly MaxDataPoints rows are accepted and the next one
            // is refused.
            if (int(rows.size()) == MaxDataPoints)
                src.fail("more than " + std::to_string(MaxDataPoints) + " points in one data set");
            // Cleared because column 1 is skipped below and would otherwise be undefined.
            Row row{};
            std::string_view rest = v;
            for (int c = 0; c < columns; ++c) {
                if (c == 1)
                    continue;
                while (!rest.empty() && isBlank(rest.front()))
                    rest.remove_prefix(1);
                std::size_t e = 0;
                while (e < rest.size() && !isBlank(rest[e]))
                    ++e;
                const std::string_view token = rest.substr(0, e);
                // The line ran out of numbers too early. Surplus text after the last needed column
                // is not looked at.
                if (token.empty())
                    src.fail(std::string("a ") + what + " point needs " + std::to_string(columns - 1) +
                             " numbers");
                if (!parseReal(token, row[c]))
                    src.fail("\"" + Cp1252ToUtf8(token.substr(0, 40)) + "\" is not a finite number");
                rest.remove_prefix(e);
            }
            rows.push_back(row);
        }
    }
    if (slot == 0)
        src.fail(std::string("a ") + what + " data set without \"index=\"");
    Set& set = sets[slot];
    set.name = name;
    // The vector counts from 0 and the set from 1, so point 0 lands in row 1.
    for (int i = 0; i < int(rows.size()); ++i)
        set.rows[i + 1] = rows[i];
    // Has to follow the loop above, which puts zeros into column 1. Row 2 gets the slot number
    // even when the set holds fewer than two points.
    set.rows[1][1] = double(rows.size());
    set.rows[2][1] = slot;
    // When a file names a slot twice, the larger row count is kept, so the commit copies every row
    // either block wrote; the count in row 1 is that of the later block.
    rowsWritten[slot] = std::max(rowsWritten[slot], int(rows.size()));
}

template <class T, int Hi>
T& nextEntry(TArray<T, 1, Hi>& items, std::int32_t& count, LineSource& src, const char* what)
{
    // Refused before the count is raised, so it never passes Hi, the last valid index.
    if (count >= Hi)
        src.fail("more than " + std::to_string(Hi) + " " + what);
    ++count;
    // The scratch copy lives on between loads, so the entry may hold an earlier file's data;
    // without this, a key missing from the block would bring that data back.
    items[count] = T{};
    return items[count];
}

void ReadDrawData(TDrawData& d, LineSource& src)
{
    LoadWrites.drawing = true;
    // The entries of this block fill the arrays from 1 again, whatever counts the scratch head
    // carried. A second drawing block in a file therefore replaces these lists and does not add to
    // them.
    d.numshorts = 0;
    d.numcomps = 0;
    d.numshapes = 0;
    d.numtexts = 0;
    std::string line;
    for (;;) {
        if (!src.next(line))
            failAtEnd(src);
        // Only a bare "}" ends the drawing, and lines no branch below knows are passed over. A new
        // kind of nested block needs its own branch, because its closing "}" would otherwise be
        // taken for the end of the drawing.
        if (line == "}")
            return;
        if (line == "P1{")
            ReadPort(d.P1, src);
        else if (line == "P2{")
            ReadPort(d.P2, src);
        else if (line == "component{")
            ReadComponent(nextEntry(d.comps, d.numcomps, src, "components"), src, true);
        else if (line == "shape{")
            ReadShape(nextEntry(d.shapes, d.numshapes, src, "lines"), src);
        else if (line == "text{")
            ReadTextItem(nextEntry(d.texts, d.numtexts, src, "texts"), src);
        else if (line == "short{")
            ReadShort(nextEntry(d.shorts, d.numshorts, src, "wires"), src);
        else if (line == "2pdat{")
            readDataSet(d.twoportsets, LoadWrites.twoPortRows, src, "two-port");
        else if (line == "1pdat{")
            readDataSet(d.oneportsets, LoadWrites.onePortRows, src, "one-port");
    }
}

template <class T, int Hi> void copyEntries(const TArray<T, 1, Hi>& from, TArray<T, 1, Hi>& to, int count)
{
    // Copies entries 1 to count and nothing at count 0; target entries beyond that keep their old
    // content and lie outside the new count.
    std::copy(&from[1], &from[1] + count, &to[1]);
}

template <class Set> void copyDataSet(const Set& from, Set& to, int rows)
{
    to.name = from.name;
    std::copy(&from.rows[1], &from.rows[1] + rows, &to.rows[1]);
    // The count and slot cells are copied on their own because rows can be 0 or 1, and the range
    // copy then misses row 1 or row 2.
    to.rows[1][1] = from.rows[1][1];
    to.rows[2][1] = from.rows[2][1];
}

// The read document into the open one: what the load wrote, no more.
void commitLoad(Tschema& s)
{
    CopyDocumentHead(LoadScratch, s);
    const TDrawData& from = LoadScratch.drawdat;
    TDrawData& to = s.drawdat;
    if (LoadWrites.drawing) {
        copyEntries(from.comps, to.comps, from.numcomps);
        copyEntries(from.shorts, to.shorts, from.numshorts);
        copyEntries(from.shapes, to.shapes, from.numshapes);
        copyEntries(from.texts, to.texts, from.numtexts);
    }
    for (int slot = 1; slot <= MaxDataSets; ++slot) {
        // -1 means the file had no such set, and the document's slot stays as it is. 0 means a set
        // without points, which still has to be copied so that its name and zero count arrive.
        if (LoadWrites.twoPortRows[slot] >= 0)
            copyDataSet(from.twoportsets[slot], to.twoportsets[slot], LoadWrites.twoPortRows[slot]);
        if (LoadWrites.onePortRows[slot] >= 0)
            copyDataSet(from.oneportsets[slot], to.oneportsets[slot], LoadWrites.onePortRows[slot]);
    }
}

// Reads one block head's block; false when the line is no block head.
bool readBlock(Tschema& s, const std::string& line, LineSource& src)
{
    // Tells a block head by its last character. Once a tag matches, the whole block up to its "}"
    // is read before the function returns true.
    if (line.empty() || line.back() != '{')
        return false;
    const std::string_view tag(line.data(), line.size() - 1);
    struct MinMaxBlock
    {
        const char* tag;
        TminMax Tschema::*field;
    };
    // Each small table pairs a tag with a member pointer, so blocks of one shape share a reader. A
    // new field of the same shape needs an entry here and a write call in SaveSchemaFile.
    for (const MinMaxBlock& b : {MinMaxBlock{"mmdB", &Tschema::mmdB}, MinMaxBlock{"mmLin", &Tschema::mmLin},
                                 MinMaxBlock{"mmPhase", &Tschema::mmPhase}})
        if (tag == b.tag) {
            ReadMinMax(s.*b.field, src);
            return true;
        }
    struct ComponentBlock
    {
        const char* tag;
        TcomponentRec Tschema::*field;
    };
    for (const ComponentBlock& b :
         {ComponentBlock{"lastC", &Tschema::lastC}, ComponentBlock{"lastL", &Tschema::lastL},
          ComponentBlock{"lastR", &Tschema::lastR}, ComponentBlock{"lastopamp", &Tschema::lastopamp},
          ComponentBlock{"lastVCVS", &Tschema::lastVCVS}, ComponentBlock{"lastVCCS", &Tschema::lastVCCS},
          ComponentBlock{"lastCCVS", &Tschema::lastCCVS}, ComponentBlock{"lastCCCS", &Tschema::lastCCCS},
          ComponentBlock{"lasttxln", &Tschema::lasttxln}})
        if (tag == b.tag) {
            // These are the templates, read without the placed flag, so an unknown kind does not
            // refuse the file.
            ReadComponent(s.*b.field, src);
            return true;
        }
    struct IntBlock
    {
        const char* tag;
        std::int32_t Tschema::*field;
    };
    for (const IntBlock& b :
         {IntBlock{"plotformat", &Tschema::plotformat}, IntBlock{"current2port", &Tschema::current2port},
          IntBlock{"current1port", &Tschema::current1port},
          IntBlock{"polarmeaswhat", &Tschema::polarmeaswhat}, IntBlock{"cursorpos", &Tschema::cursorpos}})
        if (tag == b.tag) {
            ReadIntBlock(s.*b.field, src);
            return true;
        }
    struct RealBlock
    {
        const char* tag;
        double Tschema::*field;
    };
    for (const RealBlock& b :
         {RealBlock{"polarS11mag", &Tschema::polarS11mag}, RealBlock{"polarS21mag", &Tschema::polarS21mag},
          RealBlock{"polarS12mag", &Tschema::polarS12mag}, RealBlock{"polarS22mag", &Tschema::polarS22mag}})
        if (tag == b.tag) {
            ReadRealBlock(s.*b.field, src);
            return true;
        }
    // For an unknown tag the result is false and src stands just behind the head, so the block's
    // lines then reach readIntoScratch one at a time.
    if (tag == "Xax")
        ReadXaxis(s.Xax, src);
    else if (tag == "Y1ax")
        ReadYaxis(s.Y1ax, src);
    else if (tag == "Y2ax")
        ReadYaxis(s.Y2ax, src);
    else if (tag == "circleson")
        ReadBoolBlock(s.circleson, src);
    else if (tag == "simulated")
        ReadBoolBlock(s.simulated, src);
    else if (tag == "drawdat")
        ReadDrawData(s.drawdat, src);
    else
        return false;
    return true;
}

// Reads the whole file into the scratch copy over the head it holds; throws
// without touching any document.
void readIntoScratch(const std::string& fileName)
{
    TextFileReader reader(fileName);
    // The scratch head may come from the open document. Clearing these two makes a file without
    // their blocks load as false, while other missing blocks keep the head's values.
    LoadScratch.circleson = false;
    LoadScratch.simulated = false;
    LoadWrites.drawing = false;
    // Forgets the slots of the previous load; commitLoad would otherwise copy sets this file never
    // held.
    std::fill(std::begin(LoadWrites.twoPortRows), std::end(LoadWrites.twoPortRows), -1);
    std::fill(std::begin(LoadWrites.onePortRows), std::end(LoadWrites.onePortRows), -1);
    LineSource src(reader, fileName);
    bool schematic = false;
    std::string line;
    while (src.next(line)) {
        // The title counts within the first three lines, the row of stars only as the very first.
        // The closing row of stars falls through to readBlock, which rejects it without harm.
        if (src.lineNo() <= 3 && (line == HeaderTitle || (src.lineNo() == 1 && line == HeaderStars)))
            schematic = true; // NOLINT(bugprone-branch-clone): a header line is not read as a block
        else if (readBlock(LoadScratch, line, src))
            schematic = true;
    }
    // Reached with neither a header line nor a known block, which includes an empty file.
    if (!schematic)
        throw SchematicFileError("\"" + fileName + "\" is not a Tarvo99 schematic file", fileName);
    // Every line the writer writes ends with a line end; without one the file was
    // cut, and a cut before the drawing would read as a whole empty circuit.
    if (reader.EndsInsideALine())
        src.fail("the file ends inside this line: it was cut short");
    // Runs after the last block, when every code has its final value, and before the commit, so
    // the open document receives only the adjusted ones.
    KeepCodesInRange(LoadScratch);
}

} // namespace

SchematicFileError::SchematicFileError(const std::string& text, const std::string& path)
    : IoError(text, path), text_(text)
{
}

void SetResultsWindowState(const TResultsWindowState* state)
{
    ResultsState = state;
}

void SaveSchemaFile(Tschema& s, const std::string& fileName)
{
    // The live cursor and circle settings are first stored in the document, which is why s is not
    // const: saving changes these two fields.
    if (ResultsState) {
        s.cursorpos = ResultsState->CursorPosition();
        s.circleson = ResultsState->CirclesOn();
    }
    TextFileWriter f(fileName);
    f.WriteLine(HeaderStars);
    f.WriteLine(HeaderTitle);
    f.WriteLine(HeaderStars);
    // This order is the writer's only. The loader goes by tags and accepts the blocks in any
    // order.
    WriteMinMax(s.mmdB, f, "mmdB");
    WriteMinMax(s.mmLin, f, "mmLin");
    WriteMinMax(s.mmPhase, f, "mmPhase");
    WriteComponent(s.lastC, f, "lastC");
    WriteComponent(s.lastL, f, "lastL");
    WriteComponent(s.lastR, f, "lastR");
    WriteComponent(s.lastopamp, f, "lastopamp");
    WriteComponent(s.lastVCVS, f, "lastVCVS");
    WriteComponent(s.lastVCCS, f, "lastVCCS");
    WriteComponent(s.lastCCVS, f, "lastCCVS");
    WriteComponent(s.lastCCCS, f, "lastCCCS");
    WriteComponent(s.lasttxln, f, "lasttxln");
    WriteIntBlock(s.plotformat, f, "plotformat");
    WriteIntBlock(s.current2port, f, "current2port");
    WriteIntBlock(s.current1port, f, "current1port");
    WriteXaxis(s.Xax, f, "Xax");
    WriteYaxis(s.Y1ax, f, "Y1ax");
    WriteYaxis(s.Y2ax, f, "Y2ax");
    WriteRealBlock(s.polarS11mag, f, "polarS11mag");
    WriteRealBlock(s.polarS21mag, f, "polarS21mag");
    WriteRealBlock(s.polarS12mag, f, "polarS12mag");
    WriteRealBlock(s.polarS22mag, f, "polarS22mag");
    WriteIntBlock(s.polarmeaswhat, f, "polarmeaswhat");
    WriteIntBlock(s.cursorpos, f, "cursorpos");
    WriteBoolBlock(s.circleson, f, "circleson");
    WriteBoolBlock(s.simulated, f, "simulated");
    WriteDrawData(s.drawdat, f, "drawdat");
    // Comes after the last block, so an exception from any write above skips it.
    f.Commit();
}

bool LoadSchemaFile(Tschema& s, const std::string& fileName)
{
    // Starts from the open document's head, so whatever the file leaves out keeps its present
    // value after the commit. Data sets in slots the file does not name stay as well.
    CopyDocumentHead(s, LoadScratch);
    // A throw in here leaves s untouched, since nothing has been written to it yet.
    readIntoScratch(fileName);
    commitLoad(s);
    return LoadWrites.drawing;
}

bool LoadSchemaFileAsNew(Tschema& s, const std::string& fileName, const std::function<void()>& reset)
{
    // Starts from a new document in place of the open one, so the open document's settings do not
    // show through where the file is silent.
    NewSchema(LoadScratch);
    readIntoScratch(fileName);
    // Called only once the file has been read in full, so a failed load leaves the open document
    // in place. It has to run before the commit, as a reset of s afterwards would wipe what was
    // loaded. An empty function is allowed and skipped.
    if (reset)
        reset();
    commitLoad(s);
    // True when the file held a drawing block, even one without any parts.
    return LoadWrites.drawing;
}
