/*
 * Sizes the run store, copies finished sweeps into it, and holds back requests that arrive while
 * MultiSweepActive is set. MakeMultiSweepStore comes before StoreMultiSweepRun, which ignores a
 * run number the store has no slot for.
 */
#include "results/MultiSweep.h"

#include "core/Numbers.h"
#include "results/GraphDraw.h"
#include "results/GraphStore.h"

#include <algorithm>
#include <cmath>
#include <vector>

bool EscPressed = false;
bool MultiSweepActive = false;

namespace {

std::vector<std::function<void()>> Deferred;

} // namespace

int MultiSweepRunCount(std::string_view text)
{
    const double n = std::nearbyint(StrToEng(text));
    return static_cast<int>(std::clamp(n, 1.0, static_cast<double>(kMaxMultiSweepRuns)));
}

void MakeMultiSweepStore(int intervals, int runs)
{
    MultiSweepStore.Resize(intervals + 1, runs + 1);
    StoredRuns = 0;
}

void StoreMultiSweepRun(int run)
{
    if (run < 1 || run > MultiSweepStore.Runs())
        return;
    const int points = std::min(PointCount, MultiSweepStore.Points());
    for (int p = 1; p <= points; ++p) {
        MultiSweepStore.At(0, p, run) = GraphPoints[p].Y1;
        MultiSweepStore.At(1, p, run) = GraphPoints[p].Y2;
    }
    // The last run number, not a tally: drawing takes runs 1 to StoredRuns, so runs are stored
    // upwards without gaps.
    StoredRuns = run;
}

bool DeferUntilMultiSweepEnds(std::function<void()> request)
{
    if (!MultiSweepActive)
        return false;
    EscPressed = true;
    Deferred.push_back(std::move(request));
    return true;
}

void TakeDeferredRequests(const std::function<void(std::function<void()>)>& run)
{
    std::vector<std::function<void()>> requests;
    // Emptied before the requests are handed over, so one deferred again meanwhile joins a new
    // list, not the one being walked.
    requests.swap(Deferred);
    for (auto& r : requests)
        run(std::move(r));
}
