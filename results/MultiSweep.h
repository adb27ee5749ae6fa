#pragma once

// The tolerance multi-sweep's program-wide state and its widget-free steps:
// the run count, the store of each run, and the requests that wait for it.

#include <functional>
#include <string_view>

// Esc was pressed in the results window; cleared when a multi-sweep starts.
extern bool EscPressed;
// True from the first run of a multi-sweep to its end.
extern bool MultiSweepActive;

// Most runs a multi-sweep makes: the store holds 2 x 502 x (runs + 2) values,
// 8 MB at this count.
inline constexpr int kMaxMultiSweepRuns = 1000;

// The run count typed into the tolerance dialog, held within 1..kMaxMultiSweepRuns.
int MultiSweepRunCount(std::string_view text);

// Makes the store for runs 1..runs of intervals + 1 points each, and empties it.
void MakeMultiSweepStore(int intervals, int runs);
// Copies Y1 and Y2 of the points of the last sweep into run slot run, as far
// as the store has room, and counts it as stored.
void StoreMultiSweepRun(int run);

// A close request that arrives while a multi-sweep runs stops it, and is made
// again when it has ended. Returns false (nothing kept) when none runs.
bool DeferUntilMultiSweepEnds(std::function<void()> request);
// The multi-sweep has ended: hands back the requests kept meanwhile.
void TakeDeferredRequests(const std::function<void(std::function<void()>)>& run);
