// The two circuits the sweep benchmarks and the comparison with ngspice run,
// each with its 501-point linear sweep.
#pragma once

#include "core/SchemaFile.h"
#include "core/Simdeclr.h"
#include "tests/support/CircuitBuilder.h"

#include <QFile>
#include <string>

// The example file when it is there, else the same circuit drawn here; then
// a 501-point linear sweep.
template <class Draw> void LoadExample(const char* name, Draw draw, double fmin, double fmax)
{
    const std::string file = std::string(TARVO_EXAMPLES) + "/" + name;
    if (QFile::exists(QString::fromStdString(file))) {
        NewSchema(TheSchema);
        LoadSchemaFile(TheSchema, file);
    } else {
        circuit::Reset(TheSchema);
        draw();
    }
    TheSchema.plotformat = 1;
    TheSchema.Xax = TXaxisRec{fmin, fmax, 500, false, 1};
}

inline void LoadLowPass7()
{
    LoadExample(
        "lowpass7.cct",
        [] {
            // Butterworth, 50 ohms, 100 MHz.
            const double w = 2 * 3.14159265358979 * 100e6;
            const double g[7] = {0.445, 1.247, 1.802, 2.0, 1.802, 1.247, 0.445};
            double v[7];
            for (int k = 0; k < 7; ++k)
                v[k] = k % 2 == 0 ? g[k] / (w * 50) : g[k] * 50 / w;
            circuit::LowPass7(TheSchema, v);
        },
        1e6, 300e6);
}

inline void LoadLadder50()
{
    LoadExample(
        "ladder50.cct", [] { circuit::Ladder(TheSchema, 50, 10e-9, 4e-12); }, 1e6, 2e9);
}
