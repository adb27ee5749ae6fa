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

void RunSimulation(TSimulationSink& results, TSimulationSheet& sheet)
{
    {
        // A fault passes through here to the caller's handler guard; the
        // cursors are restored on the way.
        SheetIdleOnExit idle{sheet};
        BusyCursor busy;
        TheRun().Execute(results, sheet);
    }
    TheRun().FinishRun(results);
    sheet.RunFinished();
}
