/*
 * Returns the editor's globals to their start values; ResetEditorState covers the tool, flags and
 * orientation, and the rest is assigned here.
 */
#include "editor/EditorGlobals.h"

#include "editor/Cctedit.h"
#include "editor/EditorState.h"
#include "editor/SBlockedit.h"
#include "editor/Startnotice.h"

#include <algorithm>
#include <iterator>

namespace {

void clearWorkingSet(T2pdatarray& set)
{
    set.name.clear();
    std::fill(std::begin(set.rows.items), std::end(set.rows.items), T2prow{});
}

} // namespace

void ResetEditorGlobals()
{
    ResetEditorState();
    AnchorPt = LastPt = TPoint{};
    // The sentinel (-1000, -1000) marks "no chain"; a zeroed point would differ from it.
    WireChainStart = NoWireChain;
    EditCompIndex = 0;
    PaletteDragOffset = TPoint{};
    FirstActivation = false;
    ApplicationHelpFile.clear();
    ProgramDir.clear();
    clearWorkingSet(TwoPortWorkingSet);
    clearWorkingSet(OnePortWorkingSet);
}
