/*
 * Maps a display type or a measured parameter to the document field that keeps its limits, as a
 * reference through which callers change the schema itself.
 */
#include "results/RememberedLimits.h"

TminMax& RememberedPair(Tschema& schema, int tracetype)
{
    switch (tracetype) {
    case ttLinear:
        return schema.mmLin;
    case ttPhase:
        return schema.mmPhase;
    case ttGroupDelay:
        return schema.mmGrpDelay;
    default:
        return schema.mmdB;
    }
}

double& PolarFullScale(Tschema& schema, int measwhat)
{
    switch (measwhat) {
    case mwS21:
        return schema.polarS21mag;
    case mwS12:
        return schema.polarS12mag;
    case mwS22:
        return schema.polarS22mag;
    default:
        return schema.polarS11mag;
    }
}

int TracetypeOfComboIndex(int index)
{
    static const int types[] = {ttPowerDb, ttVoltageDb, ttLinear, ttPhase, ttGroupDelay};
    // The bound 5 is the length of types; both must change together.
    return index >= 0 && index < 5 ? types[index] : -1;
}
