/*
 * Checks that one call of ResetCoreGlobals brings the core's global state back to what a fresh
 * program has. Each entry of the table pairs a function that changes some state with one that
 * tells whether the start value is back, and ExpectResetRestores gets the table together with the
 * reset. Several entries write to different parts of the same TheSchema. State that no entry
 * touches is not covered, so a new global needs an entry of its own. The second test checks that
 * the symbols and material tables can be built again afterwards.
 */
#include "core/CoreGlobals.h"

#include "core/Clipboard.h"
#include "core/Environment.h"
#include "core/SchemaFile.h"
#include "core/Simdeclr.h"
#include "core/Symbols.h"
#include "core/Useful.h"
#include "core/cplxmath.h"
#include "tests/support/GlobalStates.h"
#include "tests/support/TestFiles.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

// Values count from 1, but nodes are checked from 0, because nodes[0] holds the number of pins and
// has to be cleared as well.
bool zeroComponent(const TcomponentRec& c)
{
    for (int k = 1; k <= 5; ++k) {
        const TtolValue& v = c.value[k];
        if (v.nom != 0 || v.mintol != 0 || v.maxtol != 0 || v.actual != 0 || v.TolEn || v.TolPercent)
            return false;
    }
    for (int k = 0; k <= 5; ++k)
        if (c.nodes[k] != TPoint{})
            return false;
    return c.ctype == 0 && c.crot == 0 && c.position == TPoint{} && !c.selected && c.name.empty();
}

bool zeroPort(const TportRec& p)
{
    return p.pos == TPoint{} && p.node == TPoint{} && p.Zo == 0 && !p.selected && p.crot == 0;
}

// Serves two-port and one-port sets alike, whatever the number of columns in a row. Rows are read
// from 1, where the data begins, up to the last possible one, not just as far as a set is filled.
template <class Set> bool emptySet(const Set& set)
{
    for (int r = 1; r <= MaxDataPoints; ++r)
        for (double v : set.rows[r])
            if (v != 0)
                return false;
    return set.name.empty();
}

} // namespace

// Everything the core owns set to values no fresh program has, one reset,
// and every state is as at the start: zero, false or empty, zoom 1:1.
TEST(CoreGlobals, ResetGivesEveryStateItsValueAtProgramStart)
{
    // The directory and its files are removed when this object goes. The checks below write into
    // it, so it has to outlive their run.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string freshFile = dir.filePath("fresh.cct").toStdString();
    const std::string resetFile = dir.filePath("reset.cct").toStdString();
    // A record as a program has it before the main window fills it.
    SaveSchemaFile(*std::make_unique<Tschema>(), freshFile);

    TDrawData& d = TheSchema.drawdat;
    // The functions hold the locals by reference, which is valid because ExpectResetRestores is
    // called before this test returns.
    const std::vector<TGlobalState> states = {
        {"document as saved",
         [&] {
             SetEnvironmentDefaults(Environment);
             NewSchema(TheSchema);
             TheSchema.plotformat = pfTable;
             TheSchema.cursorpos = 7;
             TheSchema.circleson = TheSchema.simulated = true;
             TheSchema.lastR.value[2].nom = 3;
             d.P1.pos = {100, 200};
             d.numcomps = 1;
             d.comps[1].ctype = ctResistor;
             // Raising the counts is enough here; the entries they now include are left as they
             // were.
             d.numshorts = 1;
             d.numtexts = 1;
             d.numshapes = 1;
         },
         [&] {
             SaveSchemaFile(TheSchema, resetFile);
             return ReadAll(resetFile) == ReadAll(freshFile);
         }},
        {"templates not saved",
         [&] {
             // Checked field by field, because a comparison of saved files cannot show a change in
             // something that is not saved.
             TheSchema.mmGrpDelay = {1e-6, 1};
             TheSchema.lasttransformer.value[1].nom = 4;
             TheSchema.lastmutual.value[3].nom = 0.5;
             TheSchema.lastbipolar.value[5].TolPercent = true;
         },
         [&] {
             return TheSchema.mmGrpDelay.max == 0 && TheSchema.mmGrpDelay.min == 0 &&
                    zeroComponent(TheSchema.lasttransformer) && zeroComponent(TheSchema.lastmutual) &&
                    zeroComponent(TheSchema.lastbipolar);
         }},
        {"ports",
         [&] {
             d.P1.node = {3, -1};
             d.P2 = {{400, 200}, {4, -1}, 75, true, 2};
         },
         [&] { return zeroPort(d.P1) && zeroPort(d.P2); }},
        {"entries above the counts",
         [&] {
             // The entry at the far end of each list is used: the counts are only 1, so a reset
             // that cleared just the counted entries would leave these as they are.
             d.comps[MaxComps].ctype = ctBipolar;
             d.comps[MaxComps].name = "Q1";
             d.comps[MaxComps].nodes[5] = {1, -1};
             d.shorts[MaxShorts] = {true, true, {1, 2}, {3, 4}};
             d.shapes[MaxShapes] = {1, true, {1, 2}, {3, 4}};
             d.texts[MaxTexts].text = "note";
             d.texts[MaxTexts].size = "8";
         },
         [&] {
             // The first entry of the table made comps[1] a resistor, so both ends of the list are
             // checked.
             return zeroComponent(d.comps[1]) && zeroComponent(d.comps[MaxComps]) &&
                    !d.shorts[MaxShorts].startselected && d.shorts[MaxShorts].finish == TPoint{} &&
                    d.shapes[MaxShapes].shapetype == 0 && d.texts[MaxTexts].text.empty() &&
                    d.texts[MaxTexts].size.empty();
         }},
        {"markers",
         [&] {
             d.marks[0].x = 1;
             d.marks[1] = {40, 50};
         },
         [&] { return d.marks[0] == TPoint{} && d.marks[1] == TPoint{}; }},
        {"data sets",
         [&] {
             d.twoportsets[1].name = "amp.s2p";
             d.twoportsets[1].rows[1] = {1e9, 1, 0.5, 0.1, 2, 0.2, 0.01, 0.3, 0.4, 0.5};
             // The far corner of the array: last set, last row and last of the columns 0 to 9.
             // Clearing only the sets or rows in use would miss it.
             d.twoportsets[MaxDataSets].rows[MaxDataPoints][9] = 1;
             d.oneportsets[MaxDataSets].name = "load.s1p";
             d.oneportsets[MaxDataSets].rows[2] = {1e9, 50, 0.5, 0.1};
         },
         [&] {
             return emptySet(d.twoportsets[1]) && emptySet(d.twoportsets[MaxDataSets]) &&
                    emptySet(d.oneportsets[MaxDataSets]);
         }},
        {"zoom",
         [] {
             // Both numbers differ from 1, so restoring only one of them is noticed.
             ZoomNum = 3;
             ZoomDen = 2;
         },
         [] { return ZoomNum == 1 && ZoomDen == 1; }},
        {"configuration",
         [] {
             // The defaults count as a change here: the reset has to give a default-constructed
             // TenvironmentProps, not the values this call sets.
             SetEnvironmentDefaults(Environment);
             Environment.filename = "/tmp/x.cct";
             Environment.chainshorts = true;
             Environment.graphwinpos = {1, 2, 3, 4};
         },
         [&] {
             // The file holds every field.
             SaveEnvironment(TenvironmentProps{}, dir.filePath("fresh.cfg").toStdString());
             // Saved inside the check, so that the file shows the configuration as the reset left
             // it.
             SaveEnvironment(Environment, dir.filePath("reset.cfg").toStdString());
             return ReadAll(dir.filePath("reset.cfg").toStdString()) ==
                    ReadAll(dir.filePath("fresh.cfg").toStdString());
         }},
        {"clipboard",
         [] {
             ClipComps[1].ctype = ctCapacitor;
             ClipCompCount = ClipShortCount = ClipTextCount = ClipShapeCount = 1;
             // The clipboard owns its data sets through unique pointers. After the reset the
             // pointers must be null; an empty set would not do.
             ClipTwoPortSets[3] = std::make_unique<T2pdatarray>();
             ClipOnePortSets[MaxDataSets] = std::make_unique<T1pdatarray>();
         },
         [] {
             // Index 0 is included along with slots 1 to 50, so a set left anywhere in the arrays
             // is found.
             bool sets = true;
             for (int k = 0; k <= MaxDataSets; ++k)
                 sets = sets && !ClipTwoPortSets[k] && !ClipOnePortSets[k];
             return ClipCompCount == 0 && ClipShortCount == 0 && ClipTextCount == 0 && ClipShapeCount == 0 &&
                    sets;
         }},
        {"overflow flag", [] { ComplexOverflow = true; }, [] { return !ComplexOverflow; }},
        {"symbol templates", [] { BuildCompSymbols(); },
         [] {
             for (const Tcomp& s : CompSymbols)
                 if (s.ctype != 0 || s.nodes[0] != TPoint{} || s.prims[0].kind != 0 || s.labellayout != 0)
                     return false;
             return true;
         }},
        {"material tables",
         [] {
             // The captions are not used. The calls are made because they also fill the numbers
             // that GetEr and GetUr return.
             std::vector<std::string> captions;
             FillPermittivityList(captions);
             FillPermeabilityList(captions);
         },
         [] {
             // GetEr does not fill the table by itself, so a zero at each index shows that the
             // reset cleared it.
             for (int i = 0; i < kPermittivityCount; ++i)
                 if (GetEr(i) != 0)
                     return false;
             for (int i = 0; i < kPermeabilityCount; ++i)
                 if (GetUr(i) != 0)
                     return false;
             return true;
         }},
    };

    SetResultsWindowState(nullptr);
    ExpectResetRestores(states, ResetCoreGlobals);
}

// The templates and tables come back where they are used.
TEST(CoreGlobals, SymbolsAndMaterialsAreBuiltAgainAfterTheReset)
{
    BuildCompSymbols();
    // A copy, not a reference: the reset clears CompSymbols in place, and the former values are
    // needed for the comparison.
    const Tcomp resistor = CompSymbols[SymbolIndexOfKind(ctResistor)];
    ResetCoreGlobals();
    // Builds the symbols because the reset has left them empty. Without this call the kinds in the
    // table would all be 0.
    EnsureCompSymbols();
    EXPECT_EQ(CompSymbols[SymbolIndexOfKind(ctResistor)].nodes[2], resistor.nodes[2]);
    EXPECT_EQ(CompSymbols[SymbolIndexOfKind(ctResistor)].prims[0].kind, resistor.prims[0].kind);
    std::vector<std::string> captions;
    FillPermittivityList(captions);
    // The fill restores the numbers too: index 4 reads 3.9 again, where the reset had left 0.
    EXPECT_EQ(GetEr(4), 3.9);
}
