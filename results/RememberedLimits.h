#pragma once

// The limits the document remembers for each display type of a trace, and
// the order of the types in the window's display-type combos.

#include "core/Simdeclr.h"

// 0 and 3 (the two dB types) share mmdB, 1 uses mmLin, 2 mmPhase, 4
// mmGrpDelay; an unknown type counts as dB.
TminMax& RememberedPair(Tschema& schema, int tracetype);

// The full-scale magnitude of the charts for a parameter (1 S11, 2 S21,
// 3 S12, 4 S22; an unknown code counts as S11).
double& PolarFullScale(Tschema& schema, int measwhat);

// Combo items "10Log(P)", "20Log(V)", "Linear V", "Phase", "GrpDelay" are the
// types 3, 0, 1, 2, 4; -1 for no item.
int TracetypeOfComboIndex(int index);
