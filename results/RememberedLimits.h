#pragma once

// The limits the document remembers for each display type of a trace, and
// the order of the types in the window's display-type combos.

#include "core/Simdeclr.h"

// The two dB types share mmdB, ttLinear uses mmLin, ttPhase mmPhase,
// ttGroupDelay mmGrpDelay; an unknown type counts as dB.
TminMax& RememberedPair(Tschema& schema, int tracetype);

// The full-scale magnitude of the charts for a measured parameter (an
// unknown code counts as S11).
double& PolarFullScale(Tschema& schema, int measwhat);

// Combo items "10Log(P)", "20Log(V)", "Linear V", "Phase", "GrpDelay" are the
// types ttPowerDb, ttVoltageDb, ttLinear, ttPhase, ttGroupDelay; -1 for no item.
int TracetypeOfComboIndex(int index);
