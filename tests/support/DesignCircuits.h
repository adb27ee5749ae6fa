// What tests read back from a designer's preview circuit.
#pragma once

#include "core/Simdeclr.h"

#include <vector>

// The values of the resistors in the order they were placed.
inline std::vector<double> ResistorValues(const TdesignCircuit& circuit)
{
    std::vector<double> r;
    for (int i = 1; i <= circuit.numcomps; ++i)
        if (circuit.comps[i].ctype == ctResistor)
            r.push_back(circuit.comps[i].value[1].nom);
    return r;
}
