/*
 * Checks that one reset brings the result store's global state back to its start values. A table
 * gives each state a lambda that spoils it and a lambda that tells whether it holds its start
 * value again, and the table goes to ExpectResetRestores together with ResetResultsGlobals.
 * Entries with a capture list also use locals of the test body, so those locals are declared ahead
 * of the table. A new global of the store needs an entry of its own here, or a reset that forgets
 * it goes unnoticed.
 */
#include "results/ResultsGlobals.h"

#include "results/GraphCursor.h"
#include "results/GraphDraw.h"
#include "results/GraphStore.h"
#include "results/MultiSweep.h"
#include "results/PrintFiles.h"
#include "tests/support/GlobalStates.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

// Exact comparison is right here, since a reset assigns zero and computes nothing. A field added
// to TGraphPoint has to be added to this test as well.
bool zeroPoint(const TGraphPoint& p)
{
    return p.Freq == 0 && p.Y1 == 0 && p.Y2 == 0 && p.StabCentreRe == 0 && p.StabCentreIm == 0 &&
           p.StabRadius == 0 && p.StabK == 0;
}

} // namespace

// Everything the result store owns set as a run and a window leave it, one
// reset, and every state is as a program starts: an empty store for a
// rectangular linear plot at full scale 1, zero mappings and markers, no
// overlay, no multi-sweep and no request waiting for one, no print file.
TEST(ResultsGlobals, ResetGivesEveryStateItsValueAtProgramStart)
{
    // Choose and FileFor below must get the same document: a choice holds for one document, so
    // another name would give the default file even without a reset.
    const std::string document = "/home/me/lowpass7.cct";
    int deferredRun = 0;
    const std::vector<TGlobalState> states = {
        {"GraphPoints",
         [] {
             StoreStartPlot(2, 2);
             StoreAddPoint({1e6, 1, 2, 3, 4, 5, 6});
             // The slot at index GraphCapacity is filled directly, far beyond the one added point,
             // so a reset that clears just the points in use fails.
             GraphPoints[GraphCapacity] = {1, 2, 3, 4, 5, 6, 7};
             GraphPoints[0].StabK = 1;
         },
         [] {
             // Walks the whole array and not PointCount entries, because leftovers can stand
             // beyond the count.
             for (const TGraphPoint& p : GraphPoints)
                 if (!zeroPoint(p))
                     return false;
             return true;
         }},
        {"PointCount", [] { PointCount = 3; }, [] { return PointCount == 0; }},
        {"GraphKind", [] { GraphKind = 5; }, [] { return GraphKind == 1; }},
        {"SweepKind", [] { SweepKind = 2; }, [] { return SweepKind == 1; }},
        {"FullScale", [] { FullScale = 10; }, [] { return FullScale == 1.0; }},
        {"frequency range", [] { StoreSetFreqRange(1e6, 1e9); },
         [] { return FreqStart == 0 && FreqStop == 0; }},
        {"trace limits",
         [] {
             StoreSetTrace1Limits(-40, 10);
             StoreSetTrace2Limits(-1, 1);
         },
         [] { return Trace1Min == 0 && Trace1Max == 0 && Trace2Min == 0 && Trace2Max == 0; }},
        {"MultiSweepValid", [] { MultiSweepValid = true; }, [] { return !MultiSweepValid; }},
        {"plot mapping",
         [] {
             FreqScale = LogFreqStart = LogFreqStop = LogFreqScale = 2;
             Trace1Scale = Trace2Scale = 3;
         },
         [] {
             return FreqScale == 0 && LogFreqStart == 0 && LogFreqStop == 0 && LogFreqScale == 0 &&
                    Trace1Scale == 0 && Trace2Scale == 0;
         }},
        {"chart mapping",
         [] {
             ChartCx = ChartCy = ChartRadius = 100;
             ChartScale = 100;
         },
         [] { return ChartCx == 0 && ChartCy == 0 && ChartRadius == 0 && ChartScale == 0; }},
        {"trace units",
         [] {
             Trace1Unit = "dB";
             Trace2Unit = "deg";
         },
         [] { return Trace1Unit.empty() && Trace2Unit.empty(); }},
        {"MultiSweepStore", [] { MakeMultiSweepStore(10, 5); },
         [] { return MultiSweepStore.Points() == -1 && MultiSweepStore.Runs() == -1; }},
        {"StoredRuns", [] { StoredRuns = 4; }, [] { return StoredRuns == 0; }},
        {"EscPressed", [] { EscPressed = true; }, [] { return !EscPressed; }},
        {"MultiSweepActive and its waiting requests",
         [&] {
             MultiSweepActive = true;
             // Queued while MultiSweepActive is set, so the request waits; had it run at once,
             // deferredRun would show it at the end.
             DeferUntilMultiSweepEnds([&] { ++deferredRun; });
         },
         [&] {
             int waiting = 0;
             // The callback counts each request without calling it, so looking leaves deferredRun
             // at 0.
             TakeDeferredRequests([&](const std::function<void()>&) { ++waiting; });
             // Looking empties the queue: before the reset they go back in.
             if (waiting > 0)
                 DeferUntilMultiSweepEnds([&] { ++deferredRun; });
             return !MultiSweepActive && waiting == 0;
         }},
        {"markers",
         [] {
             MarkerX = 10;
             MarkerY1 = 20;
             MarkerY2 = 30;
         },
         [] { return MarkerX == 0 && MarkerY1 == 0 && MarkerY2 == 0; }},
        {"StabBox",
         [] {
             StabBox = {1, 2, 3, 4};
         },
         [] { return StabBox.left == 0 && StabBox.right == 0 && StabBox.lower == 0 && StabBox.upper == 0; }},
        {"PrintFiles", [&] { PrintFiles.Choose(document, TPrintKind::Table, "/tmp/mine.pdf"); },
         [&] {
             // Compared with DefaultPrintFile and not with a literal, so the naming rule is not
             // repeated here.
             return PrintFiles.FileFor(document, TPrintKind::Table) ==
                    DefaultPrintFile(document, TPrintKind::Table);
         }},
    };

    ExpectResetRestores(states, ResetResultsGlobals);
    // A dropped request never runs.
    EXPECT_EQ(deferredRun, 0);
}
