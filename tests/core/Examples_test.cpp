// The example schematics are built here and written by the program's own writer.
// TARVO_UPDATE_EXAMPLES=1 rewrites examples/; otherwise the test checks they are current.
#include "core/Environment.h"
#include "core/SchemaFile.h"
#include "tests/support/TestFiles.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <vector>

namespace {

constexpr double Pi = 3.14159265358979323846;

// Pins of the kinds the examples use, turned by crot as the editor turns them.
std::vector<TPoint> pinsOf(const TcomponentRec& c)
{
    std::vector<TPoint> p;
    switch (c.ctype) {
    case ctResistor:
    case ctCapacitor:
    case ctInductor:
    case ctTxLine:
        p = {{0, -20}, {0, 20}};
        break;
    case ctGround:
        p = {{0, -10}};
        break;
    case ctTwoPortBlock:
        p = {{-30, -10}, {30, -10}, {0, 30}};
        break;
    default:
        ADD_FAILURE() << "kind " << c.ctype << " not used by the examples";
    }
    for (TPoint& q : p) {
        // A two-port block is mirrored left to right and a ground keeps its pin. Other parts make
        // a quarter turn: (0,-20) becomes (-20,0) and (0,20) becomes (20,0).
        if (c.crot == 2) {
            if (c.ctype == ctTwoPortBlock)
                q = {-q.x, q.y};
            else if (c.ctype != ctGround)
                q = {q.y, -q.x};
        }
        q = {c.position.x + q.x, c.position.y + q.y};
    }
    return p;
}

// Adds parts, wires and texts to a schematic owned by the caller. Call reset first for a new
// drawing. A second builder may carry on with a finished drawing, as the functions that add titles
// do, but it must not call reset, which would empty it.
class Builder
{
public:
    explicit Builder(Tschema& s) : s_(s) {}

    // A new document with the default configuration's sweep.
    void reset()
    {
        // The defaults have to be in the global settings before NewSchema runs, since the new
        // document takes its sweep from them.
        Environment.filename = "unnamed.cct";
        SetEnvironmentDefaults(Environment);
        NewSchema(s_);
        s_.cursorpos = 0;
        s_.circleson = false;
        s_.simulated = false;
    }

    // kind with crot at (x, y); the value from the kind's template with nom replaced.
    void part(int kind, int x, int y, int crot, double nom = 0)
    {
        // Kinds without a template, such as ground and the two-port block, start from zeroed
        // values.
        const TcomponentRec* t = kind == ctResistor    ? &s_.lastR
                                 : kind == ctCapacitor ? &s_.lastC
                                 : kind == ctInductor  ? &s_.lastL
                                 : kind == ctTxLine    ? &s_.lasttxln
                                                       : nullptr;
        TtolValue v[6]{};
        if (t)
            for (int i = 1; i <= 5; ++i)
                v[i] = t->value[i];
        // Just the nominal value is replaced; the tolerances copied from the template stay.
        v[1].nom = nom;
        if (kind == ctTwoPortBlock) {
            // For a block the first value is a data slot number. The second and third are given 1
            // percent each.
            v[1] = TtolValue{};
            v[1].nom = nom; // data slot
            for (int i = 2; i <= 3; ++i) {
                v[i].nom = 1;
                v[i].TolPercent = true;
            }
        }
        // Any other result, such as a refused part, fails the test. The assertion leaves just this
        // function, so the builder that called it goes on.
        ASSERT_EQ(AddComponent(s_, kind, x, y, crot, v[1], v[2], v[3], v[4], v[5]), TAddResult::Added);
        // Parts are counted from 1, so the one just added is at index numcomps.
        TcomponentRec& c = s_.drawdat.comps[s_.drawdat.numcomps];
        const std::vector<TPoint> pins = pinsOf(c);
        // Entry 0 holds the number of pins and the pins follow from entry 1: 2 for a resistor, 3
        // for a two-port block.
        c.nodes[0].x = int(pins.size());
        for (std::size_t i = 0; i < pins.size(); ++i)
            c.nodes[int(i) + 1] = pins[i];
    }
    void wire(int x1, int y1, int x2, int y2)
    {
        // A wire that is already there is not added again, so drawing the same one twice fails the
        // test.
        ASSERT_EQ(AddShortUnique(s_, x1, y1, x2, y2), TAddResult::Added);
    }
    void text(int x, int y, const char* size, const std::string& t)
    {
        // An annotation holds at most 64 characters here; longer text fails the test before
        // anything is added.
        ASSERT_LE(t.size(), 64u);
        TtextRec& r = s_.drawdat.texts[++s_.drawdat.numtexts];
        r = TtextRec{};
        r.pos = {x, y};
        r.size = size;
        r.text = t;
    }
    // With a crot of 1 port 1 has its lead on the right and port 2 on the left, each ending 20
    // from the position. Wires must therefore start at x1 + 20 and end at x2 - 20.
    void ports(int x1, int y1, int x2, int y2)
    {
        s_.drawdat.P1.pos = {x1, y1};
        s_.drawdat.P1.crot = 1;
        s_.drawdat.P2.pos = {x2, y2};
        s_.drawdat.P2.crot = 1;
    }
    // Shunt capacitor from the line point (x, y) down to its own ground.
    void shuntC(int x, int y, double c)
    {
        // The offsets make the pins meet: the wire ends at y+20 on the upper pin of a capacitor
        // centred at y+40. Its lower pin at y+60 is also the pin of a ground placed at y+70.
        wire(x, y, x, y + 20);
        part(ctCapacitor, x, y + 40, 1, c);
        part(ctGround, x, y + 70, 1);
    }
    void sweep(double fmin, double fmax, int points, int freqmode)
    {
        s_.Xax.min = fmin;
        s_.Xax.max = fmax;
        s_.Xax.numpoints = points;
        s_.Xax.freqmode = freqmode;
    }
    // Gives both traces the same range and type.
    void traces(double ymin, double ymax, int tracetype = ttVoltageDb)
    {
        for (TYaxisRec* y : {&s_.Y1ax, &s_.Y2ax}) {
            y->min = ymin;
            y->max = ymax;
            y->tracetype = tracetype;
        }
    }
    Tschema& s_;
};

// Rounded to four significant digits, as a designer would write the value down.
double sig4(double x)
{
    // The scale moves four digits in front of the point. For 3.1831e-11 the logarithm rounds down
    // to -11, the scale is 1e14, and 3183.1 becomes 3183, so the result is 3.183e-11. The value
    // must not be 0, which has no logarithm.
    const double scale = std::pow(10.0, 3 - std::floor(std::log10(std::fabs(x))));
    return std::round(x * scale) / scale;
}

// Butterworth low-pass of n (odd) poles, 100 MHz, 50 ohm: shunt C first.
void buildLowpass(Tschema& s, int n)
{
    Builder b(s);
    b.reset();
    const double w = 2 * Pi * 100e6, R = 50;
    const int y = 300, step = 160;
    int x = 200; // the node of the next shunt capacitor
    // Port 2 gets a provisional place, because its real one depends on how many sections follow.
    b.ports(120, y, 0, y);
    b.wire(140, y, x, y);
    for (int k = 1; k <= n; ++k) {
        // Element values for 1 ohm and 1 rad/s, scaled below to R and w. For n = 3 they are 1, 2,
        // 1, which gives 31.83 pF, 159.2 nH and 31.83 pF.
        const double g = 2 * std::sin((2 * k - 1) * Pi / (2 * n));
        if (k % 2 == 1) {
            b.shuntC(x, y, sig4(g / (w * R)));
        } else {
            // The inductor lies midway between two nodes with its pins 20 to each side, so the
            // wires stop at centre - 20 and start again at centre + 20.
            const int centre = x + step / 2;
            b.wire(x, y, centre - 20, y);
            b.part(ctInductor, centre, y, 2, sig4(g * R / w));
            b.wire(centre + 20, y, x + step, y);
            // The node moves on after an inductor only; a capacitor hangs from the current one.
            // With n odd the last element is a capacitor at the final x.
            x += step;
        }
    }
    // The lead of port 2 reaches 20 to the left, so its wire ends at x + 60.
    s.drawdat.P2.pos = {x + 80, y};
    b.wire(x, y, x + 60, y);
    b.sweep(1e6, 400e6, 200, fmLinear);
    b.traces(-80, 10);
}

void buildWelcome(Tschema& s)
{
    buildLowpass(s, 3);
    Builder b(s);
    b.text(100, 60, "14", "Welcome to Tarvo99");
    b.text(100, 100, "10", "A 3-pole Butterworth low-pass filter, 100 MHz, 50 ohm.");
    b.text(100, 130, "10", "Press Simulate to sweep it and open the results window.");
    b.text(100, 160, "10", "Trace 1 is S21, trace 2 is S11, both in dB.");
    // Has to follow buildLowpass, whose reset clears this flag.
    s.simulated = true;
}

void buildLowpass7(Tschema& s)
{
    buildLowpass(s, 7);
    Builder b(s);
    b.text(100, 120, "12", "7-pole Butterworth low-pass, fc = 100 MHz, 50 ohm");
    // The percentages are those of the templates, which part() copies along with the values.
    b.text(100, 150, "10", "C 2 %, L 5 % tolerance: try a multi-run sweep");
}

// 50 nodes, each with a shunt capacitor, joined by 49 series inductors: a 50 ohm
// artificial line (10 nH, 4 pF, half capacitors at the ends, cut-off near 1.6 GHz) in
// five rows of ten nodes; a vertical inductor joins each row to the next.
void buildLadder50(Tschema& s)
{
    Builder b(s);
    b.reset();
    const int perRow = 10, rows = 5, step = 120, rowHeight = 180, top = 120, left = 160;
    const int last = perRow - 1;
    b.ports(80, top, 0, 0);
    b.wire(100, top, left, top);
    for (int r = 0; r < rows; ++r) {
        const int y = top + r * rowHeight;
        // Even rows run to the right and odd rows to the left, so the line winds down the sheet
        // and each row starts under the end of the one above.
        const int dir = r % 2 == 0 ? 1 : -1;
        const int first = r % 2 == 0 ? left : left + last * step;
        for (int j = 0; j < perRow; ++j) {
            const int x = first + dir * j * step;
            const bool end = (r == 0 && j == 0) || (r == rows - 1 && j == last);
            // The impedance is sqrt(10 nH / 4 pF) = 50 ohm. The two outer nodes have a section on
            // one side only, hence half the capacitance.
            b.shuntC(x, y, end ? 2e-12 : 4e-12);
            if (j < last) {
                const int mid = x + dir * step / 2;
                b.wire(x, y, mid - dir * 20, y);
                b.part(ctInductor, mid, y, 2, 10e-9);
                b.wire(mid + dir * 20, y, x + dir * step, y);
            } else if (r < rows - 1) {
                // beyond the row's last capacitor, down to the next row
                const int turn = x + dir * 60;
                b.wire(x, y, turn, y);
                b.wire(turn, y, turn, y + 70);
                b.part(ctInductor, turn, y + 90, 1, 10e-9);
                b.wire(turn, y + 110, turn, y + rowHeight);
                b.wire(turn, y + rowHeight, x, y + rowHeight);
            } else {
                // The last row is an even one and runs to the right, so port 2 belongs on its
                // right-hand side.
                s.drawdat.P2.pos = {x + 80, y};
                b.wire(x, y, x + 60, y);
            }
        }
    }
    b.sweep(10e6, 2.5e9, 250, fmLinear);
    b.traces(-60, 10);
    b.text(160, 40, "12", "50-node LC ladder: 10 nH series, 4 pF shunt (2 pF at the ends)");
    b.text(160, 70, "10", "An artificial 50 ohm line with its cut-off near 1.6 GHz");
}

// A quarter-wave transformer from 50 to 100 ohm at 1 GHz: 70.71 ohm, 75 mm of air line.
void buildQuarterWave(Tschema& s)
{
    Builder b(s);
    b.reset();
    const int y = 300;
    b.ports(200, y, 520, y);
    // Set after ports(), which places the ports but leaves their impedances alone.
    s.drawdat.P2.Zo = 100;
    b.wire(220, y, 340, y);
    b.part(ctTxLine, 360, y, 2, 70.71);
    // Must directly follow part(), because the reference is to the last component added.
    TcomponentRec& line = s.drawdat.comps[s.drawdat.numcomps];
    // Length in metres: at 3e8 m/s and 1 GHz a wavelength is 0.3 m, a quarter of it 0.075 m.
    line.value[3].nom = 0.075;
    line.value[3].TolEn = true; // the length keeps its 2 % like a placed line
    line.value[4].nom = 3;      // Zo tolerance shown as an absolute amount
    line.value[5].nom = 2;      // length tolerance shown in percent
    b.wire(380, y, 500, y);
    b.sweep(100e6, 2e9, 190, fmLinear);
    b.traces(-40, 0, ttPowerDb); // with 50 and 100 ohm ports the voltage ratio passes 0 dB
    b.text(200, 160, "12", "Quarter-wave transformer, 50 to 100 ohm at 1 GHz");
    b.text(200, 190, "10", "Zo = sqrt(50 x 100) = 70.71 ohm, length 75 mm at 3e8 m/s");
}

// A made-up small-signal transistor (Vce 5 V, Ic 10 mA) between DC blocks.
void buildAmplifier(Tschema& s)
{
    Builder b(s);
    b.reset();
    struct Point
    {
        // Angles go on below -180 so that interpolation takes the short way: from -178 to -190 it
        // passes -180, whereas 170 in place of -190 would lead it through 0.
        double ghz, s11, a11, s21, a21, s12, a12, s22, a22; // angles in degrees, unwrapped
    };
    const Point table[] = {
        {0.1, 0.72, -38, 22.0, 155, 0.020, 72, 0.90, -15}, {0.5, 0.55, -120, 12.5, 112, 0.050, 48, 0.58, -35},
        {1.0, 0.50, -160, 7.2, 92, 0.070, 45, 0.45, -38},  {1.5, 0.50, -178, 5.0, 80, 0.090, 46, 0.42, -42},
        {2.0, 0.51, -190, 3.9, 70, 0.110, 47, 0.40, -48},  {2.5, 0.53, -200, 3.2, 61, 0.130, 47, 0.39, -55},
        {3.0, 0.55, -208, 2.7, 53, 0.150, 46, 0.38, -62},
    };
    T2pdatarray& set = s.drawdat.twoportsets[1];
    set.name = "demo_npn.s2p";
    int count = 0;
    for (int step = 1; step <= 30; ++step) {
        const double ghz = 0.1 * step;
        int k = 0;
        // Finds the pair of table points around the frequency. The bound keeps k + 1 inside the
        // table, and the small margin absorbs the rounding in 0.1 * step, so a frequency equal to
        // a table point ends its interval.
        while (k + 2 < int(std::size(table)) && table[k + 1].ghz < ghz - 1e-9)
            ++k;
        const Point& a = table[k];
        const Point& c = table[k + 1];
        // Share of the interval covered. At 0.7 GHz, between 0.5 and 1.0, it is 0.4, so S21 is
        // 12.5 + 0.4 * (7.2 - 12.5) = 10.38.
        const double t = (ghz - a.ghz) / (c.ghz - a.ghz);
        auto lerp = [t](double u, double v) { return std::round((u + t * (v - u)) * 1e4) / 1e4; };
        // angles to radians within -180..180 degrees
        auto rad = [&](double u, double v) {
            double d = lerp(u, v);
            // Correcting one side is enough, since no angle in the table exceeds 155 degrees. For
            // example, -190 becomes 170.
            while (d <= -180)
                d += 360;
            return d * Pi / 180;
        };
        T2prow& row = set.rows[++count];
        // Frequency in hertz, then magnitude and angle of S11, S21, S12 and S22, in that order.
        row = {ghz * 1e9,          0,
               lerp(a.s11, c.s11), rad(a.a11, c.a11),
               lerp(a.s21, c.s21), rad(a.a21, c.a21),
               lerp(a.s12, c.s12), rad(a.a12, c.a12),
               lerp(a.s22, c.s22), rad(a.a22, c.a22)};
    }
    // Both entries are written after the loop, because it assigns whole rows and would overwrite
    // them. The count is 30.
    set.rows[1][1] = count;
    set.rows[2][1] = 1;

    const int y = 290;
    b.ports(120, y, 680, y);
    b.wire(140, y, 200, y);
    b.part(ctCapacitor, 220, y, 2, 100e-12);
    b.wire(240, y, 370, y);
    // The block sits 10 below the signal line because pins 1 and 2 are 10 above its centre, at
    // (370,290) and (430,290). Its third pin at (400,330) goes to ground. The last argument
    // selects data slot 1, filled above.
    b.part(ctTwoPortBlock, 400, 300, 1, 1);
    b.wire(400, 330, 400, 350);
    b.part(ctGround, 400, 360, 1);
    b.wire(430, y, 560, y);
    b.part(ctCapacitor, 580, y, 2, 100e-12);
    b.wire(600, y, 660, y);
    b.sweep(100e6, 3e9, 145, fmLinear);
    b.traces(-20, 30);
    b.text(120, 160, "12", "Amplifier from measured S-parameters");
    b.text(120, 190, "10", "demo_npn.s2p: made-up data, Vce 5 V, Ic 10 mA, 0.1 to 3 GHz");
    b.text(120, 220, "10", "Look at the stability factor below 1 GHz");
}

struct Example
{
    const char* file;
    void (*build)(Tschema&);
};

// The tests run over this table, so an example added here is compared, loaded and checked for
// loose ends as well.
const Example Examples[] = {
    {"welcome.cct", buildWelcome},   {"lowpass7.cct", buildLowpass7},       {"amplifier.cct", buildAmplifier},
    {"ladder50.cct", buildLadder50}, {"quarterwave.cct", buildQuarterWave},
};

// Building an example puts the defaults into the global Environment, so each test saves it first
// and restores it afterwards.
class ExamplesTest : public ::testing::TestWithParam<Example>
{
protected:
    void SetUp() override { savedEnv = Environment; }
    void TearDown() override { Environment = savedEnv; }
    TenvironmentProps savedEnv;
};

TEST_P(ExamplesTest, IsCurrentAndLoads)
{
    const Example& e = GetParam();
    auto s = std::make_unique<Tschema>();
    e.build(*s);
    QTemporaryDir dir;
    const std::string fresh = dir.filePath("x.cct").toStdString();
    SaveSchemaFile(*s, fresh);
    const std::string shipped = std::string(TARVO_EXAMPLES) + "/" + e.file;
    // With the variable set the stored example is rewritten before it is read, so the comparison
    // below checks the new copy.
    if (qEnvironmentVariableIsSet("TARVO_UPDATE_EXAMPLES"))
        SaveSchemaFile(*s, shipped);
    EXPECT_EQ(ReadAll(shipped), ReadAll(fresh))
        << e.file << " is stale: run core_tests with TARVO_UPDATE_EXAMPLES=1";

    auto back = std::make_unique<Tschema>();
    // Loads the stored example rather than the fresh one, which also shows that the reader accepts
    // it.
    LoadSchemaFile(*back, shipped);
    EXPECT_EQ(back->drawdat.numcomps, s->drawdat.numcomps);
    EXPECT_EQ(back->drawdat.numshorts, s->drawdat.numshorts);
}

// Every pin, port lead and wire end meets something, and everything lies on the sheet.
TEST_P(ExamplesTest, IsConnectedAndOnTheSheet)
{
    auto s = std::make_unique<Tschema>();
    GetParam().build(*s);
    const TDrawData& d = s->drawdat;
    // Counts exact meeting points. A wire passing through a point without ending there does not
    // count, so builders must split wires at each node.
    std::map<std::pair<int, int>, int> ends; // point -> number of pins, leads and wire ends there
    auto add = [&](TPoint p) {
        EXPECT_TRUE(p.x >= 0 && p.x <= 1500 && p.y >= 0 && p.y <= 1000) << p.x << "," << p.y;
        // Coordinates must be multiples of 10 as well as on the sheet.
        EXPECT_TRUE(p.x % 10 == 0 && p.y % 10 == 0) << p.x << "," << p.y;
        ++ends[{p.x, p.y}];
    };
    ASSERT_TRUE(PortPlaced(d.P1) && PortPlaced(d.P2));
    // Repeats the rule used when placing ports: unturned, port 1 has its lead 20 to the right and
    // port 2 has it 20 to the left. A crot of 2 swaps the sides.
    add({d.P1.pos.x + (d.P1.crot == 1 ? 20 : -20), d.P1.pos.y});
    add({d.P2.pos.x + (d.P2.crot == 1 ? -20 : 20), d.P2.pos.y});
    for (int i = 1; i <= d.numcomps; ++i)
        for (TPoint p : pinsOf(d.comps[i]))
            add(p);
    for (int i = 1; i <= d.numshorts; ++i) {
        add(d.shorts[i].start);
        add(d.shorts[i].finish);
    }
    // A count of 1 is a loose end. The first node of the low-pass at (200,300) has 3: the wire
    // from the port, the one to the capacitor and the one to the inductor.
    for (const auto& [p, n] : ends)
        EXPECT_GE(n, 2) << "dangling at " << p.first << "," << p.second;
    for (int i = 1; i <= d.numtexts; ++i)
        EXPECT_TRUE(d.texts[i].pos.x < 1200 && d.texts[i].pos.y < 1000);
}

INSTANTIATE_TEST_SUITE_P(All, ExamplesTest, ::testing::ValuesIn(Examples),
                         [](const ::testing::TestParamInfo<Example>& info) {
                             std::string n = info.param.file;
                             // Test names may not contain a dot, so the extension is cut off:
                             // 'welcome.cct' becomes 'welcome'. The names before the dot must
                             // differ from each other.
                             return n.substr(0, n.find('.'));
                         });

} // namespace
