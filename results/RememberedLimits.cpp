#include "results/RememberedLimits.h"

TminMax& RememberedPair(Tschema& schema, int tracetype)
{
    switch (tracetype) {
    case 1:
        return schema.mmLin;
    case 2:
        return schema.mmPhase;
    case 4:
        return schema.mmGrpDelay;
    default:
        return schema.mmdB;
    }
}

double& PolarFullScale(Tschema& schema, int measwhat)
{
    switch (measwhat) {
    case 2:
        return schema.polarS21mag;
    case 3:
        return schema.polarS12mag;
    case 4:
        return schema.polarS22mag;
    default:
        return schema.polarS11mag;
    }
}

int TracetypeOfComboIndex(int index)
{
    static const int types[] = {3, 0, 1, 2, 4};
    return index >= 0 && index < 5 ? types[index] : -1;
}
