/*
 * Checks that ResetEditorGlobals brings the editor's global state back to its values at program
 * start. A table gives each state a name, a function that disturbs it and a predicate for its
 * starting value, and ExpectResetRestores is run over the table with the reset. The states are
 * plain globals shared by the whole program, so a state missing from the table is not checked
 * here.
 */
#include "editor/EditorGlobals.h"

#include "editor/Cctedit.h"
#include "editor/EditorState.h"
#include "editor/SBlockedit.h"
#include "editor/Startnotice.h"
#include "tests/support/GlobalStates.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

// Rows count from 1 to MaxDataPoints inclusive; row 0 is not looked at. A single nonzero number in
// any column, or a remaining name, makes the set count as used.
bool emptyWorkingSet(const T2pdatarray& set)
{
    for (int r = 1; r <= MaxDataPoints; ++r)
        for (double v : set.rows[r])
            if (v != 0)
                return false;
    return set.name.empty();
}

} // namespace

// Everything the editor owns set as a session leaves it, one reset, and every
// state is as a program starts: the select tool on a fresh, unmodified
// schematic with no chain, no anchor and no dialog's component, no first
// activation pending, no help file or program folder, empty working sets.
TEST(EditorGlobals, ResetGivesEveryStateItsValueAtProgramStart)
{
    // The value set must differ from the one expected after the reset, or the entry would pass
    // without the reset doing anything. PlaceOrientation, for instance, starts at 1 and not 0, so
    // it is disturbed with 2.
    const std::vector<TGlobalState> states = {
        {"ToolMode", [] { ToolMode = tmWire; }, [] { return ToolMode == tmSelect; }},
        {"PlaceOrientation", [] { PlaceOrientation = 2; }, [] { return PlaceOrientation == 1; }},
        {"Tracking", [] { Tracking = true; }, [] { return !Tracking; }},
        {"AnchorPt",
         [] {
             AnchorPt = {10, 20};
         },
         [] { return AnchorPt == TPoint{}; }},
        {"LastPt",
         [] {
             LastPt = {30, 40};
         },
         [] { return LastPt == TPoint{}; }},
        {"DragStarted", [] { DragStarted = true; }, [] { return !DragStarted; }},
        {"IgnoreNextPress", [] { IgnoreNextPress = true; }, [] { return !IgnoreNextPress; }},
        {"BlockSelected", [] { BlockSelected = true; }, [] { return !BlockSelected; }},
        {"WireChainStart",
         [] {
             WireChainStart = {50, 60};
         },
         [] { return WireChainStart == NoWireChain; }},
        {"Modified", [] { Modified = true; }, [] { return !Modified; }},
        {"EditCompIndex", [] { EditCompIndex = 7; }, [] { return EditCompIndex == 0; }},
        {"PaletteDragOffset",
         [] {
             PaletteDragOffset = {-5, 5};
         },
         [] { return PaletteDragOffset == TPoint{}; }},
        {"FirstActivation", [] { FirstActivation = true; }, [] { return !FirstActivation; }},
        {"ApplicationHelpFile", [] { ApplicationHelpFile = "Tarvo99.hlp"; },
         [] { return ApplicationHelpFile.empty(); }},
        {"ProgramDir", [] { ProgramDir = "/opt/tarvo99/"; }, [] { return ProgramDir.empty(); }},
        {"TwoPortWorkingSet",
         [] {
             // Fills the name, the first row and the last column of the last row, so a reset that
             // clears only the name or stops short of MaxDataPoints is noticed.
             TwoPortWorkingSet.name = "amp.s2p";
             TwoPortWorkingSet.rows[1] = {1e9, 1, 0.5, 0.1, 2, 0.2, 0.01, 0.3, 0.4, 0.5};
             TwoPortWorkingSet.rows[MaxDataPoints][9] = 1;
         },
         [] { return emptyWorkingSet(TwoPortWorkingSet); }},
        {"OnePortWorkingSet",
         [] {
             OnePortWorkingSet.name = "load.s1p";
             OnePortWorkingSet.rows[2] = {1e9, 2, 0.5, 0.1, 0, 0, 0, 0, 0, 0};
         },
         [] { return emptyWorkingSet(OnePortWorkingSet); }},
    };

    ExpectResetRestores(states, ResetEditorGlobals);
}
