// The value labels written beside each component (UTF-8).
#pragma once

#include "core/Simdeclr.h"

#include <array>
#include <string>

// The three label lines of a placed component or of a port record (ctPort1,
// ctPort2 with the port's Zo in value[1].nom); block names come from schema's data sets.
std::array<std::string, 3> ComponentLabels(const Tschema& schema, const TcomponentRec& comp);

// Shortest decimal text of x with at most 15 significant digits: 200, 0.5, 1E-6.
std::string FormatGeneral(double x);
