// What tests read back from a designer's preview circuit.
#pragma once

#include "core/Simdeclr.h"

#include <vector>

// The values of the resistors in the order they were placed.
std::vector<double> ResistorValues(const TdesignCircuit& circuit);
