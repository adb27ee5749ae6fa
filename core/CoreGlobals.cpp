#include "core/CoreGlobals.h"

#include "core/Clipboard.h"
#include "core/Environment.h"
#include "core/Simdeclr.h"
#include "core/Symbols.h"
#include "core/Useful.h"
#include "core/cplxmath.h"

#include <algorithm>
#include <iterator>
#include <new>

void ResetCoreGlobals()
{
    // Made again in place, zeroed as a static record starts: a zero record to
    // copy from would be another 11 MB, on the stack as a temporary.
    TheSchema.~Tschema();
    new (&TheSchema) Tschema();
    ZoomNum = 1;
    ZoomDen = 1;
    Environment = TenvironmentProps{};
    ClearClipboard();
    ComplexOverflow = false;
    std::fill(std::begin(CompSymbols), std::end(CompSymbols), Tcomp{});
    std::fill(std::begin(PermittivityTable), std::end(PermittivityTable), 0.0);
    std::fill(std::begin(PermeabilityTable), std::end(PermeabilityTable), 0.0);
}
