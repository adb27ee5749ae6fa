#include "editor/RunSimulation.h"

#include "platform/BusyCursor.h"

namespace {

// Lives for the program: its matrices are too large to build per run.
TSimulationRun& TheRun()
{
    static TSimulationRun* run = new TSimulationRun;
    return *run;
}

struct SheetIdleOnExit
{
    TSimulationSheet& sheet;
    ~SheetIdleOnExit() { sheet.SheetIdle(); }
};

} // namespace

bool RunSimulation(TSimulationSink& results, TSimulationSheet& sheet)
{
    bool swept = false;
    {
        // A fault passes through here to the caller's handler guard; the
        // cursors are restored on the way.
        SheetIdleOnExit idle{sheet};
        BusyCursor busy;
        swept = TheRun().Execute(results, sheet);
    }
    TheRun().FinishRun(results);
    sheet.RunFinished();
    return swept;
}
