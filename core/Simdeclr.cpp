/*
 * Owns the global document and zoom, fills a document with its starting values and manages the
 * counted lists of the sheet and of design circuits. The lists start at slot 1; each adder checks
 * the capacity, raises the count and then fills the new last slot. Clearing resets counts only, so
 * old records stay in the arrays until they are overwritten and must not be read past the count.
 * NewSchema takes its axis limits from Environment, which therefore has to hold its values
 * beforehand.
 */
#include "core/Simdeclr.h"

#include "core/Environment.h"

#include <cmath>

Tschema TheSchema;
std::int32_t ZoomNum = 1;
std::int32_t ZoomDen = 1;

namespace {

// The display codes of a new document.
constexpr std::int32_t kNewPlotFormat = pfRectangular;
constexpr std::int32_t kNewFreqMode = fmLogarithmic;
constexpr std::int32_t kNewY1Meas = mwS21;
constexpr std::int32_t kNewY2Meas = mwS11;
constexpr std::int32_t kNewTraceType = ttVoltageDb;
constexpr std::int32_t kNewPolarMeas = mwS11;

// Replaces a code outside lo..hi by the fallback instead of clamping it to the nearer bound; both
// bounds are valid codes.
void keepInRange(std::int32_t& code, std::int32_t lo, std::int32_t hi, std::int32_t fallback)
{
    if (code < lo || code > hi)
        code = fallback;
}

// Turns the row count, which a data set stores as a double in its own cell [1][1], into an int
// from 0 to MaxDataPoints.
int countOf(double cell)
{
    // Written as a negation so that NaN also counts as empty; with cell <= 0 it would pass both
    // tests and reach lround.
    if (!(cell > 0))
        return 0;
    // Tested before rounding, since lround has no defined result for infinity or values too large
    // for a long.
    if (cell > MaxDataPoints)
        return MaxDataPoints;
    // Rounds to the nearest whole number: 12.6 gives 13 and 0.4 gives 0.
    return static_cast<int>(std::lround(cell));
}

void setTol(TtolValue& v, double nom, double mintol, double maxtol, bool tolEn, bool tolPercent)
{
    v.nom = nom;
    v.mintol = mintol;
    v.maxtol = maxtol;
    v.TolEn = tolEn;
    v.TolPercent = tolPercent;
}

// Fills values 2 to 5 only; value[1] is set separately by setTol.
void setQModel(TcomponentRec& c, double q, double qFreq, double srf)
{
    c.value[2].nom = q;
    c.value[3].nom = qFreq;
    c.value[4].nom = srf;
    c.value[5].nom = 1;
    c.value[5].TolEn = false;
}

// Overwrites the whole slot the caller has picked, tolerance flags included, so nothing of an
// earlier record in that slot shows through.
void fillComponent(TcomponentRec& c, int kind, int x, int y, int orientation, const TtolValue& v1,
                   const TtolValue& v2, const TtolValue& v3, const TtolValue& v4, const TtolValue& v5)
{
    c.ctype = kind;
    c.position = {x, y};
    c.crot = orientation;
    c.selected = false;
    c.value[1] = v1;
    c.value[2] = v2;
    c.value[3] = v3;
    c.value[4] = v4;
    c.value[5] = v5;
}

} // namespace

int DataSetCount(const T2pdatarray& set)
{
    return countOf(set.rows[1][1]);
}
int DataSetCount(const T1pdatarray& set)
{
    return countOf(set.rows[1][1]);
}

// Writes only the fields named here. Others, such as lastmutual, cursorpos and simulated, keep
// what the document held.
void NewSchema(Tschema& s)
{
    s.mmdB = {10, -40};
    s.mmLin = {1, 0};
    s.mmPhase = {180, -180};
    s.mmGrpDelay = {1e-6, 0};

    // The last flag makes the limits percentages: -1 and 1 on 50 mean 49.5 to 50.5.
    setTol(s.lastR.value[1], 50, -1, 1, true, true);

    setTol(s.lastC.value[1], 1e-11, -2, 2, true, true);
    setQModel(s.lastC, 200, 1e8, 1e9);

    setTol(s.lastL.value[1], 1e-8, -5, 5, true, true);
    setQModel(s.lastL, 50, 1e8, 1e9);

    s.lastopamp.value[1].nom = 1e6;
    s.lastopamp.value[2].nom = 0.1;
    s.lastopamp.value[3].nom = 1e6;

    s.lastVCVS.value[1].nom = 1;
    s.lastVCCS.value[1].nom = 1;
    s.lastCCVS.value[1].nom = 1;
    s.lastCCCS.value[1].nom = 1;

    setTol(s.lasttxln.value[1], 50, -5, 5, true, false); // plus or minus 5 ohms
    s.lasttxln.value[2].nom = 3e8;
    setTol(s.lasttxln.value[3], 0.01, -2, 2, true, true);

    s.lasttransformer.value[1].nom = 1;
    s.lasttransformer.value[1].mintol = 1;
    s.lasttransformer.value[1].TolEn = false;
    s.lasttransformer.value[2].nom = 1e-8;
    s.lasttransformer.value[3].nom = 1;

    // The tolerance fields hold numbers of their own here, not just limits around nom: value[4]
    // pairs a nom of 5e-10 with a mintol of 3e7.
    TcomponentRec& b = s.lastbipolar;
    b.value[1].nom = 100;
    b.value[2].nom = 16;
    b.value[2].mintol = 10;
    b.value[2].maxtol = 5000;
    b.value[3].nom = 1e-12;
    b.value[3].mintol = 5e-13;
    b.value[3].maxtol = 1e-11;
    b.value[4].nom = 5e-10;
    b.value[4].mintol = 3e7;
    b.value[4].maxtol = 5e-10;
    b.value[5].nom = 0.005;
    b.value[5].mintol = 3e9;
    b.value[5].TolEn = true;
    b.value[5].TolPercent = false;

    s.plotformat = kNewPlotFormat;
    s.current2port = 1;
    s.current1port = 1;

    // Copied at the time of the call, so a later change of Environment does not reach documents
    // that already exist.
    s.Xax.min = Environment.lowfreq;
    s.Xax.max = Environment.highfreq;
    s.Xax.numpoints = Environment.numpoints;
    s.Xax.centspan = false;
    s.Xax.freqmode = kNewFreqMode;
    s.Y1ax.min = Environment.mindB;
    s.Y1ax.max = Environment.maxdB;
    s.Y1ax.measwhat = kNewY1Meas;
    s.Y1ax.tracetype = kNewTraceType;
    s.Y2ax.min = Environment.mindB;
    s.Y2ax.max = Environment.maxdB;
    s.Y2ax.measwhat = kNewY2Meas;
    s.Y2ax.tracetype = kNewTraceType;

    s.polarS11mag = 1;
    s.polarS21mag = 10;
    s.polarS12mag = 1;
    s.polarS22mag = 1;
    s.polarmeaswhat = kNewPolarMeas;

    for (TportRec* p : {&s.drawdat.P1, &s.drawdat.P2}) {
        p->pos = {-100, -100};
        p->Zo = 50;
        p->selected = false;
    }
    ClearDrawData(s);
    // Markers of an earlier netlist would otherwise be drawn on the new sheet.
    s.drawdat.marks[0].x = 0;
    // Zeroing the count cell is enough to empty a set, because DataSetCount then gives 0; the rows
    // themselves stay.
    for (int i = 1; i <= MaxDataSets; ++i) {
        s.drawdat.twoportsets[i].rows[1][1] = 0;
        s.drawdat.oneportsets[i].rows[1][1] = 0;
    }
    // The zoom is global and not part of Tschema, so calling this on any document, even a
    // temporary one, resets it.
    ZoomNum = 1;
    ZoomDen = 1;
}

// Each code is checked by itself, so one bad code leaves the others alone. The fallbacks are the
// values NewSchema sets. A code added beyond the last one named in a range would be reset here
// until that bound is moved.
void KeepCodesInRange(Tschema& s)
{
    keepInRange(s.plotformat, pfRectangular, pfResultFile, kNewPlotFormat);
    keepInRange(s.Xax.freqmode, fmLinear, fmLogarithmic, kNewFreqMode);
    keepInRange(s.Y1ax.measwhat, mwS11, mwS22, kNewY1Meas);
    keepInRange(s.Y1ax.tracetype, ttVoltageDb, ttGroupDelay, kNewTraceType);
    keepInRange(s.Y2ax.measwhat, mwS11, mwS22, kNewY2Meas);
    keepInRange(s.Y2ax.tracetype, ttVoltageDb, ttGroupDelay, kNewTraceType);
    keepInRange(s.polarmeaswhat, mwS11, mwS22, kNewPolarMeas);
}

// Ports, markers and data sets are not touched; NewSchema resets those itself.
void ClearDrawData(Tschema& s)
{
    s.drawdat.numtexts = 0;
    s.drawdat.numshorts = 0;
    s.drawdat.numcomps = 0;
    s.drawdat.numshapes = 0;
}

// Copies settings, ports and list counts, but not the component, wire, shape and text records, nor
// markers and data sets. Until the caller has copied the records for slots 1 up to each count, the
// target's counts describe entries that are not there. A new setting in Tschema needs a line here
// to be carried along.
void CopyDocumentHead(const Tschema& from, Tschema& to)
{
    to.mmdB = from.mmdB;
    to.mmLin = from.mmLin;
    to.mmPhase = from.mmPhase;
    to.mmGrpDelay = from.mmGrpDelay;
    to.lastC = from.lastC;
    to.lastL = from.lastL;
    to.lastR = from.lastR;
    to.lastopamp = from.lastopamp;
    to.lastVCVS = from.lastVCVS;
    to.lastVCCS = from.lastVCCS;
    to.lastCCVS = from.lastCCVS;
    to.lastCCCS = from.lastCCCS;
    to.lasttxln = from.lasttxln;
    to.lasttransformer = from.lasttransformer;
    to.lastmutual = from.lastmutual;
    to.lastbipolar = from.lastbipolar;
    to.plotformat = from.plotformat;
    to.current2port = from.current2port;
    to.current1port = from.current1port;
    to.Xax = from.Xax;
    to.Y1ax = from.Y1ax;
    to.Y2ax = from.Y2ax;
    to.polarS11mag = from.polarS11mag;
    to.polarS21mag = from.polarS21mag;
    to.polarS12mag = from.polarS12mag;
    to.polarS22mag = from.polarS22mag;
    to.polarmeaswhat = from.polarmeaswhat;
    to.cursorpos = from.cursorpos;
    to.circleson = from.circleson;
    to.simulated = from.simulated;
    const TDrawData& d = from.drawdat;
    TDrawData& e = to.drawdat;
    e.P1 = d.P1;
    e.P2 = d.P2;
    e.numshorts = d.numshorts;
    e.numcomps = d.numcomps;
    e.numshapes = d.numshapes;
    e.numtexts = d.numtexts;
}

// A full list leaves the document unchanged. Components are not compared, so two may share one
// position.
TAddResult AddComponent(Tschema& s, int kind, int x, int y, int orientation, const TtolValue& v1,
                        const TtolValue& v2, const TtolValue& v3, const TtolValue& v4, const TtolValue& v5)
{
    TDrawData& d = s.drawdat;
    if (d.numcomps >= MaxComps)
        return TAddResult::Full;
    ++d.numcomps;
    TcomponentRec& c = d.comps[d.numcomps];
    fillComponent(c, kind, x, y, orientation, v1, v2, v3, v4, v5);
    // Only value[1] may bring an enabled tolerance onto the sheet; the flags passed in v2 to v5
    // are dropped. AddDesignElement keeps them as given.
    for (int i = 2; i <= 5; ++i)
        c.value[i].TolEn = false;
    return TAddResult::Added;
}

// Direction does not matter: a wire from (10,0) to (0,0) is the same as one from (0,0) to (10,0).
TAddResult AddShortUnique(Tschema& s, int x1, int y1, int x2, int y2)
{
    TDrawData& d = s.drawdat;
    const TPoint a{x1, y1};
    const TPoint b{x2, y2};
    for (int i = 1; i <= d.numshorts; ++i) {
        const TshortRec& w = d.shorts[i];
        if ((w.start == a && w.finish == b) || (w.start == b && w.finish == a))
            return TAddResult::AlreadyThere;
    }
    // Checked after the search, so a duplicate is reported as AlreadyThere even when the list is
    // full.
    if (d.numshorts >= MaxShorts)
        return TAddResult::Full;
    ++d.numshorts;
    d.shorts[d.numshorts] = TshortRec{false, false, a, b};
    return TAddResult::Added;
}

// Gives the nearest multiple of 10: 14 becomes 10, while 15 and 25 both become 20. Dividing by
// 10.0 keeps the fraction that integer division would cut off before rounding.
std::int32_t SnapToGrid(std::int32_t v)
{
    // nearbyint rounds halves to even in the default rounding mode.
    return static_cast<std::int32_t>(std::nearbyint(static_cast<double>(v) / 10.0)) * 10;
}

// Both ports keep their position and Zo; SetDesignPort changes them.
void ClearDesignCircuit(TdesignCircuit& c)
{
    c.numcomps = 0;
    c.numshorts = 0;
}

TAddResult AddDesignElement(TdesignCircuit& c, int kind, int x, int y, int orientation, const TtolValue& v1,
                            const TtolValue& v2, const TtolValue& v3, const TtolValue& v4,
                            const TtolValue& v5)
{
    if (c.numcomps >= MaxDesignComps)
        return TAddResult::Full;
    ++c.numcomps;
    fillComponent(c.comps[c.numcomps], kind, x, y, orientation, v1, v2, v3, v4, v5);
    return TAddResult::Added;
}

// Does not look for duplicates as AddShortUnique does, so the same wire given twice takes two
// slots.
TAddResult AddDesignShort(TdesignCircuit& c, int x1, int y1, int x2, int y2)
{
    if (c.numshorts >= MaxDesignShorts)
        return TAddResult::Full;
    ++c.numshorts;
    c.shorts[c.numshorts] = TshortRec{false, false, {x1, y1}, {x2, y2}};
    return TAddResult::Added;
}

// Any port number other than 1 or 2 is ignored without a report, and the port's selected flag is
// left as it was.
void SetDesignPort(TdesignCircuit& c, int port, int x, int y, double Zo)
{
    TportRec* p = port == 1 ? &c.P1 : port == 2 ? &c.P2 : nullptr;
    if (!p)
        return;
    p->pos = {x, y};
    p->Zo = Zo;
}
