#include "simulation/SimulationGlobals.h"

#include "simulation/AutoMatch.h"
#include "simulation/Netlist.h"
#include "simulation/SimulationRun.h"
#include "simulation/cLUdec.h"
#include "tests/support/GlobalStates.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

void otherMatchStep(const Tcomplex&, const Tcomplex&, const Tcomplex&, const Tcomplex&)
{
}

} // namespace

// Everything the engine owns set as a test may leave it, one reset, and every
// state is as a program starts: nominal runs, no Auto Match request with the
// options it starts with, no circles, the range question not declined, no
// nodes, no LU fault, the real matching step.
TEST(SimulationGlobals, ResetGivesEveryStateItsValueAtProgramStart)
{
    const std::vector<TGlobalState> states = {
        {"ToleranceMode", [] { ToleranceMode = 3; }, [] { return ToleranceMode == 0; }},
        {"SecondToleranceMode", [] { SecondToleranceMode = -1; }, [] { return SecondToleranceMode == 0; }},
        {"MatchMode", [] { MatchMode = 3; }, [] { return MatchMode == 0; }},
        {"MatchFrequency", [] { MatchFrequency = 1e8; }, [] { return MatchFrequency == 0; }},
        {"AutoMatchOptions",
         [] {
             AutoMatchOptions.R0[1] = 75;
             AutoMatchOptions.R0[2] = 10;
             AutoMatchOptions.LowPass[1] = false;
             AutoMatchOptions.LowPass[2] = true;
         },
         [] {
             const TAutoMatchOptions& o = AutoMatchOptions;
             return o.R0[0] == 0 && o.R0[1] == 50 && o.R0[2] == 50 && !o.LowPass[0] && o.LowPass[1] &&
                    !o.LowPass[2];
         }},
        {"BuildAutoMatchHandler", [] { BuildAutoMatchHandler = otherMatchStep; },
         [] { return BuildAutoMatchHandler == static_cast<TAutoMatchHandler>(BuildAutoMatch); }},
        {"CirclesOn", [] { CirclesOn = true; }, [] { return !CirclesOn; }},
        {"AutoscaleAsked", [] { AutoscaleAsked = true; }, [] { return !AutoscaleAsked; }},
        {"NodeCount", [] { NodeCount = 12; }, [] { return NodeCount == 0; }},
        {"LUMathError", [] { LUMathError = true; }, [] { return !LUMathError; }},
    };

    ExpectResetRestores(states, ResetSimulationGlobals);
}
