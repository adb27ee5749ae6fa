/*
 * Wraps the preview circuit's append calls so that callers place parts, grounds and wires without
 * checking a result: an append that reports anything but Added becomes a std::logic_error. Small
 * builders supply the flagged values that go with each part.
 */
#include "design/DesignParts.h"

namespace {

TtolValue flagged(double nom, bool tolEn)
{
    TtolValue v;
    v.nom = nom;
    v.TolEn = tolEn;
    v.TolPercent = true;
    return v;
}

// The designs keep within the preview's capacity; running out is a fault of ours.
void mustHaveAdded(TAddResult result)
{
    if (result != TAddResult::Added)
        throw std::logic_error("design preview full");
}

} // namespace

TPartExtras DefaultParasitics()
{
    return {flagged(100, true), flagged(1e8, true), flagged(1e9, true), flagged(1, false)};
}

TtolValue ZeroValue()
{
    return flagged(0, true);
}

TPartExtras ZeroExtras()
{
    return {ZeroValue(), ZeroValue(), ZeroValue(), ZeroValue()};
}

void AddDesignPart(TdesignCircuit& circuit, int kind, int x, int y, int orientation, double nom, double t,
                   const TPartExtras& extras)
{
    TtolValue v1;
    // With t = 5 the limits passed are -5 and 5, so the part's tolerance is symmetrical about nom.
    InitTolerance(v1, nom, -t, t);
    mustHaveAdded(
        AddDesignElement(circuit, kind, x, y, orientation, v1, extras.v2, extras.v3, extras.v4, extras.v5));
}

void AddDesignGround(TdesignCircuit& circuit, int x, int y)
{
    const TtolValue z = ZeroValue();
    mustHaveAdded(AddDesignElement(circuit, ctGround, x, y, 1, z, z, z, z, z));
}

void AddDesignWire(TdesignCircuit& circuit, int x1, int y1, int x2, int y2)
{
    mustHaveAdded(AddDesignShort(circuit, x1, y1, x2, y2));
}
