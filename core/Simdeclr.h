// The one open document: its records, capacities, new-document defaults
// and the small routines that append parts to a circuit.
#pragma once

#include "core/Tolerance.h"

#include <array>
#include <cassert>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

// array[Lo..Hi] as the records describe them: indices are the described ones.
template <class T, int Lo, int Hi> struct TArray
{
    static constexpr int low = Lo;
    static constexpr int high = Hi;
    static constexpr int size = Hi - Lo + 1;
    T items[size];

    T& operator[](int i)
    {
        assert(i >= Lo && i <= Hi);
        return items[i - Lo];
    }
    const T& operator[](int i) const
    {
        assert(i >= Lo && i <= Hi);
        return items[i - Lo];
    }
};

// A text of at most N single-byte (Windows-1252) characters held inside the record.
template <int N> struct ShortString
{
    static_assert(N > 0 && N < 256);
    static constexpr int capacity = N;
    std::uint8_t len = 0;
    char chars[N];

    std::string str() const { return std::string(chars, len); }
    std::string_view view() const { return std::string_view(chars, len); }
    // Longer texts are cut to N characters.
    void assign(std::string_view s)
    {
        len = static_cast<std::uint8_t>(s.size() < std::size_t(N) ? s.size() : std::size_t(N));
        if (len > 0)
            std::memcpy(chars, s.data(), len);
    }
    ShortString& operator=(std::string_view s)
    {
        assign(s);
        return *this;
    }
    bool operator==(std::string_view s) const { return view() == s; }
    bool empty() const { return len == 0; }
};

struct TPoint
{
    std::int32_t x = 0;
    std::int32_t y = 0;
    bool operator==(const TPoint&) const = default;
};

// Capacities of the document and of a designer's preview circuit.
inline constexpr int MaxComps = 1000;
inline constexpr int MaxShorts = 1000;
inline constexpr int MaxShapes = 500;
inline constexpr int MaxTexts = 500;
inline constexpr int MaxMarks = 50;
inline constexpr int MaxDataSets = 50;
inline constexpr int MaxDataPoints = 2000;
inline constexpr int MaxDesignComps = 100;
// A 15-pole band-pass ladder needs 53 wires.
inline constexpr int MaxDesignShorts = 64;

// Component kinds (ctype).
inline constexpr int ctResistor = 1;
inline constexpr int ctCapacitor = 2;
inline constexpr int ctInductor = 3;
inline constexpr int ctGround = 4;
inline constexpr int ctOpamp = 5;
inline constexpr int ctTxLine = 6;
inline constexpr int ctTwoPortBlock = 7;
inline constexpr int ctOnePortBlock = 8;
inline constexpr int ctTransformer = 9;
inline constexpr int ctMutual = 10;
inline constexpr int ctBipolar = 11;
inline constexpr int ctVCVS = 12;
inline constexpr int ctVCCS = 13;
inline constexpr int ctCCVS = 14;
inline constexpr int ctCCCS = 15;
inline constexpr int ctPort1 = -4;
inline constexpr int ctPort2 = -5;

// nodes[0].x is the pin count (1..5), nodes[0].y a scratch cell, nodes[1..5] the pins.
using TnodeList = TArray<TPoint, 0, 5>;

struct TcomponentRec
{
    ShortString<255> name;
    std::int32_t ctype = 0;
    std::int32_t crot = 0;
    TPoint position;
    bool selected = false;
    TArray<TtolValue, 1, 5> value;
    TnodeList nodes;
};

struct TportRec
{
    TPoint pos; // (-100, -100): not placed
    TPoint node;
    double Zo = 0;
    bool selected = false;
    std::int32_t crot = 0;
};

// The nearest multiple of 10; a half goes to the even multiple (15 -> 20, 25 -> 20).
std::int32_t SnapToGrid(std::int32_t v);

// A port counts as placed when both coordinates are above 0.
inline bool PortPlaced(const TportRec& p)
{
    return p.pos.x > 0 && p.pos.y > 0;
}

struct TshortRec
{
    bool startselected = false;
    bool finishselected = false;
    TPoint start;
    TPoint finish;
};

struct TshapeRec
{
    std::int32_t shapetype = 0; // always 1, a straight line
    bool selected = false;
    TPoint start;
    TPoint finish;
};

struct TtextRec
{
    TPoint pos;
    ShortString<2> size; // font size in points as text
    bool selected = false;
    ShortString<64> text;
};

struct TminMax
{
    double max = 0;
    double min = 0;
};

// Sweep kinds (freqmode).
inline constexpr int fmLinear = 1;
inline constexpr int fmLogarithmic = 2;

struct TXaxisRec
{
    double min = 0;             // Hz
    double max = 0;             // Hz
    std::int32_t numpoints = 0; // intervals: numpoints + 1 points
    bool centspan = false;
    std::int32_t freqmode = 0;
};

// Measured parameters (measwhat, polarmeaswhat).
inline constexpr int mwS11 = 1;
inline constexpr int mwS21 = 2;
inline constexpr int mwS12 = 3;
inline constexpr int mwS22 = 4;

// Display types of a trace (tracetype).
inline constexpr int ttVoltageDb = 0;  // 20 log10 of the voltage ratio
inline constexpr int ttLinear = 1;     // the voltage ratio itself
inline constexpr int ttPhase = 2;      // degrees
inline constexpr int ttPowerDb = 3;    // dB with the port-impedance term
inline constexpr int ttGroupDelay = 4; // seconds

struct TYaxisRec
{
    double min = 0;
    double max = 0;
    std::int32_t measwhat = 0;
    std::int32_t tracetype = 0;
};

// Row columns: 0 frequency (Hz), 1 bookkeeping (row 1: point count, row 2: slot),
// then magnitude (linear) and angle (radians) pairs.
using T2prow = std::array<double, 10>;
using T1prow = std::array<double, 4>;

struct T2pdatarray
{
    std::string name; // data file name without folder
    TArray<T2prow, 1, MaxDataPoints> rows;
};

struct T1pdatarray
{
    std::string name;
    TArray<T1prow, 1, MaxDataPoints> rows;
};

// The point count kept in row 1, column 1 (0: the set is empty).
int DataSetCount(const T2pdatarray& set);
int DataSetCount(const T1pdatarray& set);

struct TDrawData
{
    TportRec P1;
    TportRec P2;
    std::int32_t numshorts = 0;
    std::int32_t numcomps = 0;
    TArray<TshortRec, 1, MaxShorts> shorts;
    std::int32_t numshapes = 0;
    std::int32_t numtexts = 0;
    TArray<TPoint, 0, MaxMarks> marks; // marks[0].x: count of unconnected-node markers
    TArray<TcomponentRec, 1, MaxComps> comps;
    TArray<TshapeRec, 1, MaxShapes> shapes;
    TArray<TtextRec, 1, MaxTexts> texts;
    TArray<T2pdatarray, 1, MaxDataSets> twoportsets;
    TArray<T1pdatarray, 1, MaxDataSets> oneportsets;
};

// Result displays (plotformat).
inline constexpr int pfRectangular = 1;
inline constexpr int pfSmithImpedance = 2;
inline constexpr int pfSmithAdmittance = 3;
inline constexpr int pfSmithBoth = 4;
inline constexpr int pfPolar = 5;
inline constexpr int pfTable = 6;
inline constexpr int pfResultFile = 7; // a request for one run, which sets it back

// The Smith and polar charts: one parameter shown as a point of the complex plane.
inline bool IsChartFormat(int plotformat)
{
    return plotformat >= pfSmithImpedance && plotformat <= pfPolar;
}

// About 11 MB: only static instances or heap copies, never a local or a by-value argument.
struct Tschema
{
    TminMax mmdB;
    TminMax mmLin;
    TminMax mmPhase;
    TminMax mmGrpDelay;
    TcomponentRec lastC;
    TcomponentRec lastL;
    TcomponentRec lastR;
    TcomponentRec lastopamp;
    TcomponentRec lastVCVS;
    TcomponentRec lastVCCS;
    TcomponentRec lastCCVS;
    TcomponentRec lastCCCS;
    TcomponentRec lasttxln;
    TcomponentRec lasttransformer;
    TcomponentRec lastmutual;
    TcomponentRec lastbipolar;
    std::int32_t plotformat = 0;
    std::int32_t current2port = 0;
    std::int32_t current1port = 0;
    TXaxisRec Xax;
    TYaxisRec Y1ax;
    TYaxisRec Y2ax;
    double polarS11mag = 0;
    double polarS21mag = 0;
    double polarS12mag = 0;
    double polarS22mag = 0;
    std::int32_t polarmeaswhat = 0;
    std::int32_t cursorpos = 0;
    TDrawData drawdat;
    bool circleson = false;
    bool simulated = false;
};

struct TdesignCircuit
{
    TportRec P1;
    TportRec P2;
    std::int32_t numcomps = 0;
    std::int32_t numshorts = 0;
    TArray<TcomponentRec, 1, MaxDesignComps> comps;
    TArray<TshortRec, 1, MaxDesignShorts> shorts;
};

extern Tschema TheSchema;
extern std::int32_t ZoomNum;
extern std::int32_t ZoomDen;

// Why an append routine did or did not append.
enum class TAddResult
{
    Added,
    Full,
    AlreadyThere
};

void NewSchema(Tschema& schema);
// A display code outside its range (plot format, sweep kind, measured parameter,
// trace type) becomes a new document's: a file may hold any number there.
void KeepCodesInRange(Tschema& schema);
void ClearDrawData(Tschema& schema);
// Everything of the document but the entries of its collections (components,
// wires, lines, texts, markers and data sets), whose counts and the ports it
// does copy: a few kilobytes of the 11 MB.
void CopyDocumentHead(const Tschema& from, Tschema& to);
TAddResult AddComponent(Tschema& schema, int kind, int x, int y, int orientation, const TtolValue& v1,
                        const TtolValue& v2, const TtolValue& v3, const TtolValue& v4, const TtolValue& v5);
TAddResult AddShortUnique(Tschema& schema, int x1, int y1, int x2, int y2);

void ClearDesignCircuit(TdesignCircuit& circuit);
TAddResult AddDesignElement(TdesignCircuit& circuit, int kind, int x, int y, int orientation,
                            const TtolValue& v1, const TtolValue& v2, const TtolValue& v3,
                            const TtolValue& v4, const TtolValue& v5);
TAddResult AddDesignShort(TdesignCircuit& circuit, int x1, int y1, int x2, int y2);
void SetDesignPort(TdesignCircuit& circuit, int port, int x, int y, double Zo);
