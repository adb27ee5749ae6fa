#include "core/Environment.h"
#include "core/SchemaFile.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/CircuitBuilder.h"
#include "tests/support/TestFiles.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <memory>
#include <sstream>

namespace {

// A document using every component kind, lines, texts and data sets in slots 3, 7 and 50.
void fillRich(Tschema& s)
{
    NewSchema(s);
    TDrawData& d = s.drawdat;
    d.P1 = {{100, 300}, {80, 300}, 50, false, 1};
    d.P2 = {{900, 300}, {920, 300}, 75.5, true, 2};
    for (int kind = ctResistor; kind <= ctCCCS; ++kind) {
        TcomponentRec& c = d.comps[++d.numcomps];
        c.ctype = kind;
        c.crot = 1 + kind % 2;
        c.position = {100 + 50 * kind, 200 + 10 * kind};
        c.selected = kind % 3 == 0;
        for (int i = 1; i <= 5; ++i)
            c.value[i] =
                circuit::Tol(kind * 1.234567890123e-3 * i, -i, 2.5 * i, (kind + i) % 2 == 0, i % 3 != 0);
        c.nodes[0].x = 4;
        for (int i = 1; i <= 4; ++i)
            c.nodes[i] = {c.position.x + 10 * i, c.position.y - 20 * i};
    }
    d.comps[2].name = "C7";
    d.shapes[++d.numshapes] = {1, true, {10, 20}, {30, 40}};
    d.shapes[++d.numshapes] = {1, false, {-5, 0}, {1490, 990}};
    d.texts[++d.numtexts] = {{123, 457}, {}, false, {}};
    d.texts[1].size = "12";
    d.texts[1].text = "Gain = 20 dB } flat";
    d.texts[++d.numtexts] = {{5, 6}, {}, true, {}};
    d.texts[2].size = "8";
    d.texts[2].text = "\xB5"
                      "strip \xE9t\xE9 \x80"; // Windows-1252 bytes
    for (int slot : {3, 7}) {
        T2pdatarray& set = d.twoportsets[slot];
        set.name = "amp" + std::to_string(slot) + ".s2p";
        for (int i = 1; i <= 3; ++i) {
            set.rows[i][0] = 1e9 * i;
            for (int c = 2; c < 10; ++c)
                set.rows[i][c] = (c % 2 == 0) ? 0.1 * c / i : -0.0174532925199433 * c * i;
        }
        set.rows[1][1] = 3;
    }
    T1pdatarray& one = d.oneportsets[50];
    one.name = "ant.s1p";
    one.rows[1] = {2.4e9, 0, 0.33, 1.5};
    one.rows[2] = {2.5e9, 0, 0.25, -3.1};
    one.rows[1][1] = 2;
    for (int i = 0; i < 3; ++i)
        d.shorts[++d.numshorts] = {i == 1, i == 2, {100 * i, 300}, {100 * i + 50, 300}};
    s.plotformat = pfPolar;
    s.Xax = {1e6, 3e9, 250, true, fmLinear};
    s.Y1ax = {-30, 5, mwS12, ttPhase};
    s.polarS21mag = 2.5;
    s.polarmeaswhat = mwS22;
    s.cursorpos = 17;
    s.circleson = true;
    s.simulated = true;
}

class FakeResults : public TResultsWindowState
{
public:
    int CursorPosition() const override { return 33; }
    bool CirclesOn() const override { return false; }
};

class SchemaFileTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        savedEnv = Environment;
        SetEnvironmentDefaults(Environment);
        a = std::make_unique<Tschema>();
        b = std::make_unique<Tschema>();
        path = file("doc.cct");
    }
    void TearDown() override
    {
        Environment = savedEnv;
        SetResultsWindowState(nullptr);
    }
    std::string file(const char* name) const { return dir.filePath(name).toStdString(); }
    // The saved new document with the drawdat block replaced by the given text.
    std::string withDrawdat(const std::string& drawdat)
    {
        NewSchema(*a);
        SaveSchemaFile(*a, path);
        std::string text = ReadAll(path);
        return text.substr(0, text.find("drawdat{")) + drawdat;
    }
    // Expects the load to be refused with a message containing `what`, leaving b as it was.
    void expectRefused(const std::string& bytes, const std::string& what)
    {
        WriteAll(path, bytes);
        fillRich(*b);
        const std::string before = saveOf(*b);
        try {
            LoadSchemaFile(*b, path);
            ADD_FAILURE() << "loaded: " << what;
        } catch (const IoError& e) {
            EXPECT_NE(std::string(e.what()).find(what), std::string::npos) << e.what();
        }
        EXPECT_EQ(saveOf(*b), before);
    }
    std::string saveOf(Tschema& s)
    {
        const std::string p = file("copy.cct");
        SaveSchemaFile(s, p);
        return ReadAll(p);
    }
    QTemporaryDir dir;
    TenvironmentProps savedEnv;
    std::unique_ptr<Tschema> a, b;
    std::string path;
};

TEST_F(SchemaFileTest, NewDocumentMatchesGoldenFile)
{
    NewSchema(*a);
    SaveSchemaFile(*a, path);
    EXPECT_EQ(ReadAll(path), ReadAll(TARVO_TEST_DATA "/new_document.cct"));
}

TEST_F(SchemaFileTest, RoundTripGivesIdenticalBytesAndValues)
{
    fillRich(*a);
    SaveSchemaFile(*a, path);
    const std::string first = ReadAll(path);
    NewSchema(*b);
    LoadSchemaFile(*b, path);
    EXPECT_EQ(saveOf(*b), first);

    const TDrawData& d = b->drawdat;
    ASSERT_EQ(d.numcomps, 15);
    EXPECT_EQ(d.comps[2].name.str(), "C7");
    EXPECT_EQ(d.comps[15].ctype, 15);
    EXPECT_EQ(d.comps[4].position, (TPoint{300, 240}));
    EXPECT_DOUBLE_EQ(d.comps[9].value[3].nom, 9 * 1.234567890123e-3 * 3);
    EXPECT_EQ(d.comps[9].nodes[4], (TPoint{590, 210}));
    EXPECT_EQ(d.texts[1].text.str(), "Gain = 20 dB } flat");
    EXPECT_EQ(d.texts[2].text.str(), "\xB5"
                                     "strip \xE9t\xE9 \x80");
    EXPECT_EQ(d.P2.Zo, 75.5);
    EXPECT_EQ(d.P2.crot, 2);
    EXPECT_EQ(DataSetCount(d.twoportsets[7]), 3);
    EXPECT_EQ(d.twoportsets[7].rows[2][1], 7);
    EXPECT_EQ(d.twoportsets[7].name, "amp7.s2p");
    EXPECT_EQ(d.twoportsets[7].rows[3][0], 3e9);
    EXPECT_EQ(DataSetCount(d.twoportsets[5]), 0);
    EXPECT_EQ(d.oneportsets[50].rows[2][3], -3.1);
    EXPECT_EQ(d.shorts[3].finish, (TPoint{250, 300}));
    EXPECT_TRUE(b->circleson && b->simulated);
    EXPECT_EQ(b->Xax.numpoints, 250);
}

TEST_F(SchemaFileTest, SaveTakesCursorAndCirclesFromTheResultsWindow)
{
    fillRich(*a);
    FakeResults results;
    SetResultsWindowState(&results);
    SaveSchemaFile(*a, path);
    EXPECT_EQ(a->cursorpos, 33);
    EXPECT_FALSE(a->circleson);
    EXPECT_NE(ReadAll(path).find("cursorpos{\r\nvalue=33\r\n}\r\ncircleson{\r\nvalue=FALSE\r\n}"),
              std::string::npos);
}

TEST_F(SchemaFileTest, LfLinesAnyBlockOrderAndMissingBlocks)
{
    const std::string text =
        "simulated{\nvalue=true\n}\n"
        "drawdat{\n"
        "2pdat{\nname=x.s2p\nindex=7\nsdata= 1E9 0.5 0 2 0.1 0.01 0 0.5 -1.5\n}\n"
        "component{\nctype=1\nselected=\nwhat=ever\nvalue[1]={nom= 4.7E+0003; mintol=-5; "
        "maxtol=5; TolEn=TRUE; Tol%=TRUE; }\n}\n"
        "text{\nsize=123\ntext=" +
        std::string(70, 'a') +
        "\n}\n"
        "}\n"
        "polarS22mag{\nvalue= 2.5\n}\n"
        "circleson{\nvalue=TRUE\n}\n";
    WriteAll(path, text);
    fillRich(*b);
    b->mmdB = {3, -3};
    LoadSchemaFile(*b, path);
    EXPECT_EQ(b->mmdB.max, 3); // block missing: kept
    EXPECT_EQ(b->Xax.numpoints, 250);
    EXPECT_EQ(b->polarS22mag, 2.5);
    EXPECT_FALSE(b->simulated); // only exactly TRUE
    EXPECT_TRUE(b->circleson);
    const TDrawData& d = b->drawdat;
    EXPECT_EQ(d.P2.Zo, 75.5); // ports not in the file keep their values
    ASSERT_EQ(d.numcomps, 1);
    EXPECT_TRUE(d.comps[1].selected); // empty rest of line is true
    EXPECT_EQ(d.comps[1].value[1].nom, 4700);
    EXPECT_EQ(d.comps[1].value[1].mintol, -5);
    EXPECT_EQ(d.numshorts, 0);
    ASSERT_EQ(d.numtexts, 1);
    EXPECT_EQ(d.texts[1].size.str(), "12");
    EXPECT_EQ(d.texts[1].text.str(), std::string(64, 'a'));
    EXPECT_EQ(DataSetCount(d.twoportsets[7]), 1);
    EXPECT_EQ(d.twoportsets[7].rows[1][9], -1.5);
    EXPECT_EQ(d.twoportsets[7].name, "x.s2p");
    EXPECT_EQ(DataSetCount(d.twoportsets[3]), 3); // a slot the file does not name keeps its set
    EXPECT_EQ(DataSetCount(d.oneportsets[50]), 2);
}

TEST_F(SchemaFileTest, Windows1252TextsStayBytes)
{
    const std::string euroText = "Preis \x80 5, caf\xE9, \xB5H";
    WriteAll(path, "drawdat{\ntext{\ntext=" + euroText + "\n}\ncomponent{\nname=" + std::string(300, '\xE9') +
                       "\nctype=1\n}\n2pdat{\nname=m\xFC"
                       "de.s2p\nindex=2\n}\n}\n");
    NewSchema(*b);
    LoadSchemaFile(*b, path);
    EXPECT_EQ(b->drawdat.texts[1].text.str(), euroText);
    EXPECT_EQ(b->drawdat.comps[1].name.str(), std::string(255, '\xE9'));
    EXPECT_EQ(b->drawdat.twoportsets[2].name, "m\xFC"
                                              "de.s2p");
    const std::string saved = saveOf(*b);
    EXPECT_NE(saved.find("text=" + euroText + "\r\n"), std::string::npos);
}

TEST_F(SchemaFileTest, TruncatedFileIsRefusedAndTheDocumentKept)
{
    fillRich(*a);
    SaveSchemaFile(*a, path);
    std::string text = ReadAll(path);
    text.resize(text.find("component{", text.find("component{") + 1)); // cut after the first component
    expectRefused(text, "ends before the block is closed");
}

// A file cut inside a line is refused wherever the cut falls; a cut before
// the drawing data, which used to read as an empty circuit, included.
TEST_F(SchemaFileTest, AFileCutInsideALineIsRefused)
{
    const std::string whole = ReadAll(std::string(TARVO_EXAMPLES) + "/lowpass7.cct");
    ASSERT_GT(whole.size(), 8695u);
    expectRefused(whole.substr(0, 8695), "Line 257 of");
    expectRefused(whole.substr(0, 8695), "(the file ends inside this line: it was cut short):\ndrawd");
    // A cut between CR and LF leaves every line whole.
    const std::size_t lf = whole.find("\r\ndrawdat{") + 1;
    WriteAll(path, whole.substr(0, lf));
    EXPECT_FALSE(LoadSchemaFile(*b, path));
}

// Every cut of an example either is refused, or falls between two lines before
// the drawing data and says that no drawing came; only the whole file gives its
// circuit.
TEST_F(SchemaFileTest, NoCutOfAFileReadsAsACircuit)
{
    const std::string whole = ReadAll(std::string(TARVO_EXAMPLES) + "/lowpass7.cct");
    const std::size_t drawdat = whole.find("drawdat{");
    int refused = 0;
    // Byte by byte about the drawing's head, in steps elsewhere.
    for (std::size_t n = 1; n<whole.size(); n += n + 300> drawdat && n < drawdat + 200 ? 1 : 13) {
        WriteAll(path, whole.substr(0, n));
        NewSchema(*b);
        try {
            EXPECT_FALSE(LoadSchemaFile(*b, path)) << n;
            EXPECT_LE(n, drawdat) << n;
            EXPECT_TRUE(whole[n - 1] == '\n' || whole[n - 1] == '\r') << n;
            EXPECT_EQ(b->drawdat.numcomps, 0) << n;
        } catch (const IoError&) {
            ++refused;
        }
    }
    EXPECT_GT(refused, 0);
    WriteAll(path, whole);
    EXPECT_TRUE(LoadSchemaFile(*b, path));
    EXPECT_GT(b->drawdat.numcomps, 0);
}

// Read as a new document: the blocks a file lacks take a new document's values;
// a file that cannot be read stops before the caller's reset.
TEST_F(SchemaFileTest, AsANewDocumentTheReadComesBeforeTheReset)
{
    fillRich(*b);
    WriteAll(path, "Xax{\r\nmax= 2E9\r\nmin= 1E9\r\nnumpoints=20\r\n}\r\n");
    int resets = 0;
    EXPECT_FALSE(LoadSchemaFileAsNew(*b, path, [&] {
        ++resets;
        NewSchema(*b);
    }));
    EXPECT_EQ(resets, 1);
    EXPECT_EQ(b->Xax.max, 2e9);
    EXPECT_EQ(b->Xax.numpoints, 20);
    NewSchema(*a);
    EXPECT_EQ(b->plotformat, a->plotformat);
    EXPECT_EQ(b->polarS21mag, a->polarS21mag);
    EXPECT_EQ(b->drawdat.numcomps, 0);

    fillRich(*b);
    const std::string before = saveOf(*b);
    WriteAll(path, "Xax{\r\nmax= 2E9\r\nmi");
    EXPECT_THROW(LoadSchemaFileAsNew(*b, path, [&] { ++resets; }), SchematicFileError);
    EXPECT_EQ(resets, 1);
    EXPECT_EQ(saveOf(*b), before);
}

// The sweep's interval count is held to the 1..500 the run uses as it is read:
// the windows count numpoints + 1 before any run, and at the integer's end that
// overflowed.
TEST_F(SchemaFileTest, TheIntervalCountIsHeldInRangeAsItIsRead)
{
    struct Case
    {
        const char* text;
        int intervals;
    };
    for (const Case& c : {Case{"2147483647", 500}, Case{"-2147483648", 1}, Case{"0", 1}, Case{"501", 500},
                          Case{"500", 500}, Case{"1", 1}, Case{"250", 250}}) {
        WriteAll(path, std::string("Xax{\r\nnumpoints=") + c.text + "\r\n}\r\n");
        NewSchema(*b);
        LoadSchemaFile(*b, path);
        EXPECT_EQ(b->Xax.numpoints, c.intervals) << c.text;
    }
}

// Files that hung or misled the program: each is refused with its line, the
// open document untouched.
TEST_F(SchemaFileTest, HostileFilesAreRefusedWithTheirLine)
{
    struct Case
    {
        const char* file;
        int line;
        const char* what;
    };
    const std::string coordinate = "a coordinate must lie within -100000..100000";
    const Case cases[] = {
        {"position_max.cct", 9, coordinate.c_str()},
        {"position_min.cct", 9, coordinate.c_str()},
        {"port_max.cct", 6, coordinate.c_str()},
        {"wire_far.cct", 6, coordinate.c_str()},
        {"wire_long.cct", 8, coordinate.c_str()},
        {"unknown_kind.cct", 7, "a component of unknown kind 99"},
        {"tolerance_overflow.cct", 12, "not a finite number"},
        {"tolerance_nan.cct", 12, "not a finite number"},
        {"tolerance_inf.cct", 12, "not a finite number"},
        {"dataset_nan.cct", 8, "\"nan\" is not a finite number"},
        {"ends_in_drawdat.cct", 22, "ends before the block is closed"},
        {"ends_in_component.cct", 11, "ends before the block is closed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const std::string fixture = std::string(TARVO_TEST_DATA) + "/hostile/" + c.file;
        fillRich(*b);
        const std::string before = saveOf(*b);
        try {
            LoadSchemaFile(*b, fixture);
            ADD_FAILURE() << "loaded";
        } catch (const IoError& e) {
            const std::string text = e.what();
            EXPECT_EQ(text.rfind("Line " + std::to_string(c.line) + " of \"" + fixture + "\"", 0), 0u)
                << text;
            EXPECT_NE(text.find(c.what), std::string::npos) << text;
        }
        EXPECT_EQ(saveOf(*b), before);
    }
}

// A placed part must be of a known kind, a template may hold any.
TEST_F(SchemaFileTest, ComponentKindsAtTheEdges)
{
    for (int kind : {0, -4, 16}) {
        SCOPED_TRACE(kind);
        expectRefused(withDrawdat("drawdat{\ncomponent{\nctype=" + std::to_string(kind) + "\n}\n}\n"),
                      "unknown kind");
    }
    expectRefused(withDrawdat("drawdat{\ncomponent{\nname=R1\n}\n}\n"), "without a known \"ctype=\"");
    for (int kind : {1, 15}) {
        WriteAll(path, withDrawdat("drawdat{\ncomponent{\nctype=" + std::to_string(kind) + "\n}\n}\n"));
        LoadSchemaFile(*b, path);
        EXPECT_EQ(b->drawdat.comps[1].ctype, kind);
    }
    WriteAll(path, withDrawdat("lastC{\nctype=99\n}\ndrawdat{\n}\n"));
    LoadSchemaFile(*b, path);
    EXPECT_EQ(b->lastC.ctype, 99);
    // The largest coordinate still loads.
    WriteAll(path, withDrawdat("drawdat{\nshort{\nstart.x=-100000\nfinish.y=100000\n}\n}\n"));
    LoadSchemaFile(*b, path);
    EXPECT_EQ(b->drawdat.shorts[1].start.x, -100000);
    EXPECT_EQ(b->drawdat.shorts[1].finish.y, 100000);
}

// Odd display codes, which a file may hold, read as a new document's.
TEST_F(SchemaFileTest, CodesOutOfRangeReadAsTheNewDocumentsValues)
{
    fillRich(*b);
    LoadSchemaFile(*b, std::string(TARVO_TEST_DATA) + "/hostile/odd_codes.cct");
    EXPECT_EQ(b->plotformat, 1);
    EXPECT_EQ(b->Xax.freqmode, 2);
    EXPECT_EQ(b->Xax.numpoints, 10); // the block's other keys still count
    EXPECT_EQ(b->Y1ax.measwhat, 2);
    EXPECT_EQ(b->Y1ax.tracetype, 0);
    EXPECT_EQ(b->Y2ax.measwhat, 1);
    EXPECT_EQ(b->Y2ax.tracetype, 0);
    EXPECT_EQ(b->polarmeaswhat, 1);
    // Codes at the ends of their ranges stay.
    WriteAll(path, withDrawdat("plotformat{\nvalue=7\n}\nY1ax{\nmeaswhat=4\ntracetype=4\n}\n"
                               "polarmeaswhat{\nvalue=4\n}\ndrawdat{\n}\n"));
    LoadSchemaFile(*b, path);
    EXPECT_EQ(b->plotformat, 7);
    EXPECT_EQ(b->Y1ax.measwhat, 4);
    EXPECT_EQ(b->Y1ax.tracetype, 4);
    EXPECT_EQ(b->polarmeaswhat, 4);
}

TEST_F(SchemaFileTest, DamagedOrForeignFilesAreRefused)
{
    const std::string noSchematic = "is not a Tarvo99 schematic file";
    expectRefused("", noSchematic);
    expectRefused("\x89PNG\r\n\x1a\nsome bytes = } {\n", noSchematic);
    expectRefused("Xax{\nnumpoints=12x\n}\n", "could not be read");
    expectRefused("Xax{\nmax=\n}\n", "Line 2");
    expectRefused("mmdB{\nmax= nan\n}\n", "Line 2");
    expectRefused("drawdat{\nshort{\nstart.x=99999999999\n}\n}\n", "Line 3");
    expectRefused(withDrawdat("drawdat{\n2pdat{\nname=a\nindex=51\n}\n}\n"), "1..50");
    expectRefused(withDrawdat("drawdat{\n1pdat{\nname=a\nindex=0\n}\n}\n"), "1..50");
    expectRefused(withDrawdat("drawdat{\n1pdat{\nname=a\nsdata= 1 2 3\n}\n}\n"), "index=");
    expectRefused(withDrawdat("drawdat{\n2pdat{\nindex=1\nsdata= 1 2 3\n}\n}\n"), "9 numbers");
}

TEST_F(SchemaFileTest, OverCapacityFilesAreRefused)
{
    struct Case
    {
        const char* block;
        int limit;
        const char* what;
    };
    for (const Case& c : {Case{"component{\nctype=4\n}\n", MaxComps, "more than 1000 components"},
                          Case{"short{\n}\n", MaxShorts, "more than 1000 wires"},
                          Case{"shape{\n}\n", MaxShapes, "more than 500 lines"},
                          Case{"text{\n}\n", MaxTexts, "more than 500 texts"}}) {
        std::string body = "drawdat{\n";
        for (int i = 0; i < c.limit; ++i)
            body += c.block;
        WriteAll(path, withDrawdat(body + "}\n"));
        LoadSchemaFile(*b, path); // exactly at the limit loads
        expectRefused(withDrawdat(body + c.block + "}\n"), c.what);
    }
    std::string set = "drawdat{\n1pdat{\nname=big.s1p\nindex=2\n";
    for (int i = 0; i < MaxDataPoints; ++i)
        set += "sdata= 1 0.5 0\n";
    WriteAll(path, withDrawdat(set + "}\n}\n"));
    LoadSchemaFile(*b, path);
    EXPECT_EQ(DataSetCount(b->drawdat.oneportsets[2]), MaxDataPoints);
    expectRefused(withDrawdat(set + "sdata= 1 0.5 0\n}\n}\n"), "more than 2000 points");
}

// A load writes into the open document only what the file holds, and that
// exactly as reading the whole document over a copy of it did: entries past
// the file's counts, slots it does not name, rows past a set's count and the
// fields no file holds keep what they had, from the document and not from an
// earlier load.
TEST_F(SchemaFileTest, LoadWritesWhatTheFileHoldsAndNothingElse)
{
    // An earlier load with more of everything than the file below.
    fillRich(*a);
    SaveSchemaFile(*a, path);
    NewSchema(*b);
    LoadSchemaFile(*b, path);

    fillRich(*b);
    TDrawData& d = b->drawdat;
    for (int i = 16; i <= 18; ++i)
        d.comps[i].name = "past the count";
    d.shorts[4].start = {7, 7};
    d.twoportsets[7].rows[3][5] = 0.75; // inside the set, past the file's point
    d.twoportsets[7].rows[9][4] = 1.5;  // past the set's count
    d.marks[0].x = 2;
    d.marks[1] = {40, 50};
    b->mmGrpDelay = {5e-9, 1e-9};
    b->lastbipolar.value[1].nom = 123;
    const std::string onePoint = "sdata= 1E9 0.5 0 2 0.1 0.01 0 0.5 -1.5\n";
    WriteAll(path, withDrawdat("drawdat{\n"
                               "component{\nctype=1\nname=R9\n}\n"
                               "component{\nctype=2\n}\n"
                               "2pdat{\nname=first.s2p\nindex=9\n" +
                               onePoint + onePoint + onePoint +
                               "}\n"
                               "2pdat{\nname=new7.s2p\nindex=7\n" +
                               onePoint +
                               "}\n"
                               "2pdat{\nname=second.s2p\nindex=9\nsdata= 2E9 0.25 0 1 0 0 0 0.25 0\n}\n"
                               "}\n"));
    LoadSchemaFile(*b, path);

    ASSERT_EQ(d.numcomps, 2);
    EXPECT_EQ(d.comps[1].name.str(), "R9");
    EXPECT_EQ(d.comps[2].ctype, 2);
    EXPECT_TRUE(d.comps[2].name.empty()); // a new entry, not the one it replaces
    EXPECT_EQ(d.comps[3].ctype, 3);       // past the count: as before the load
    EXPECT_EQ(d.comps[17].name.str(), "past the count");
    EXPECT_EQ(d.numshorts, 0);
    EXPECT_EQ(d.shorts[4].start, (TPoint{7, 7}));
    EXPECT_EQ(d.numtexts, 0);
    EXPECT_EQ(d.texts[1].text.str(), "Gain = 20 dB } flat");

    const T2pdatarray& seven = d.twoportsets[7];
    EXPECT_EQ(seven.name, "new7.s2p");
    EXPECT_EQ(DataSetCount(seven), 1);
    EXPECT_EQ(seven.rows[1][0], 1e9);
    EXPECT_EQ(seven.rows[1][9], -1.5);
    EXPECT_EQ(seven.rows[2][1], 7);
    EXPECT_EQ(seven.rows[2][0], 2e9); // the old set's second point, past the new count
    EXPECT_EQ(seven.rows[3][5], 0.75);
    EXPECT_EQ(seven.rows[9][4], 1.5);
    // One slot twice: the second block over the first.
    const T2pdatarray& nine = d.twoportsets[9];
    EXPECT_EQ(nine.name, "second.s2p");
    EXPECT_EQ(DataSetCount(nine), 1);
    EXPECT_EQ(nine.rows[1][0], 2e9);
    EXPECT_EQ(nine.rows[3][0], 1e9);
    EXPECT_EQ(DataSetCount(d.twoportsets[3]), 3);
    EXPECT_EQ(d.twoportsets[3].name, "amp3.s2p");
    EXPECT_EQ(d.oneportsets[50].rows[2][3], -3.1);

    EXPECT_EQ(d.marks[1], (TPoint{40, 50}));
    EXPECT_EQ(b->mmGrpDelay.max, 5e-9);
    EXPECT_EQ(b->lastbipolar.value[1].nom, 123);
    EXPECT_EQ(d.P2.Zo, 75.5);

    // A damaged file after all that: nothing of it arrives.
    const std::string before = saveOf(*b);
    const std::string damagedPoint = "sdata= 5E9 0.5 0 2 0.1 0.01 0 0.5 -1.5\n";
    WriteAll(path,
             withDrawdat("drawdat{\ncomponent{\nctype=1\nname=Rbad\n}\ncomponent{\nctype=3\n}\n"
                         "2pdat{\nname=x\nindex=3\n" +
                         damagedPoint + damagedPoint + damagedPoint + "}\ncomponent{\nctype=99\n}\n}\n"));
    EXPECT_THROW(LoadSchemaFile(*b, path), IoError);
    EXPECT_EQ(saveOf(*b), before);
    EXPECT_EQ(d.twoportsets[3].name, "amp3.s2p");
    EXPECT_EQ(d.twoportsets[3].rows[1][0], 1e9);
    EXPECT_EQ(d.comps[17].name.str(), "past the count");

    // Nor does a later good load with less bring what the damaged one left in the scratch copy.
    WriteAll(path, withDrawdat("drawdat{\ncomponent{\nctype=2\n}\n2pdat{\nname=y\nindex=3\n" + onePoint +
                               "}\n}\n"));
    LoadSchemaFile(*b, path);
    ASSERT_EQ(d.numcomps, 1);
    EXPECT_TRUE(d.comps[1].name.empty());
    EXPECT_EQ(d.comps[2].ctype, 2); // the document's, not the damaged file's
    EXPECT_EQ(d.twoportsets[3].rows[1][0], 1e9);
    EXPECT_EQ(d.twoportsets[3].rows[2][0], 2e9);
    EXPECT_EQ(d.twoportsets[3].rows[3][0], 3e9);
}

// The schematic and the configuration saved over a known old file by a child at a
// small file-size limit: the error is raised and the old bytes stay.
TEST_F(SchemaFileTest, SaveAtTheFileSizeLimitRaisesAndKeepsTheOldFile)
{
    fillRich(*a);
    const std::string cfg = file("Tarvo99.cfg");
    struct Case
    {
        const char* name;
        std::string path;
        std::function<void()> save;
    };
    const Case cases[] = {
        {"schematic", path, [&] { SaveSchemaFile(*a, path); }},
        {"configuration", cfg, [&] { SaveEnvironment(Environment, cfg); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteAll(c.path, "old bytes\r\n");
        const ChildOutcome out = RunInChild({1024, false}, c.save);
        ASSERT_TRUE(out.ran);
        EXPECT_TRUE(out.threw);
        EXPECT_NE(out.what.find("File too large"), std::string::npos) << out.what;
        EXPECT_EQ(ReadAll(c.path), "old bytes\r\n");
    }
}

TEST_F(SchemaFileTest, FailedSaveLeavesTheOldFile)
{
    fillRich(*a);
    SaveSchemaFile(*a, path);
    const std::string before = ReadAll(path);
    EXPECT_THROW(SaveSchemaFile(*a, file("no/such/dir/x.cct")), IoError);
    EXPECT_EQ(ReadAll(path), before);
    EXPECT_THROW(LoadSchemaFile(*a, file("absent.cct")), IoError);
}

} // namespace
