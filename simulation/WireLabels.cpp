#include "simulation/WireLabels.h"

#include <cstdint>
#include <unordered_map>

namespace {

// Wires by the point at one of their ends. An entry may be stale (the wire
// has moved on) or repeated; the wire's own end decides.
using TEndIndex = std::unordered_map<std::uint64_t, std::vector<int32_t>>;

} // namespace

// During wire k's turn its own ends stay as they are and every other wire is
// looked at once, on its ends from before the turn: so the wires that meet
// wire k can be looked up by their ends instead of compared one by one, and
// the outcome is that of comparing every pair in order.
void CarryWireLabels(std::vector<TWireCopy>& copy)
{
    const auto n = static_cast<int32_t>(copy.size()) - 1;
    TEndIndex byStart, byFinish;
    for (int32_t j = 1; j <= n; ++j) {
        byStart[PointKey(copy[j].start)].push_back(j);
        byFinish[PointKey(copy[j].finish)].push_back(j);
    }
    std::vector<int32_t> turn(static_cast<size_t>(n) + 1, 0);
    std::vector<int32_t> starts, finishes;
    // The wires whose end (start or finish) is at p now, each once, not wire
    // k; stale entries are dropped on the way.
    const auto collect = [&](TEndIndex& index, TPoint p, bool atStart, int32_t k, std::vector<int32_t>& out) {
        const auto it = index.find(PointKey(p));
        if (it == index.end())
            return;
        std::vector<int32_t>& wires = it->second;
        size_t kept = 0;
        for (const int32_t j : wires) {
            if (!((atStart ? copy[j].start : copy[j].finish) == p))
                continue;
            wires[kept++] = j;
            if (j != k && turn[j] != k) {
                turn[j] = k;
                out.push_back(j);
            }
        }
        wires.resize(kept);
    };
    for (int32_t k = 1; k <= n; ++k) {
        const TPoint label = copy[k].start;
        const TPoint finish = copy[k].finish;
        starts.clear();
        finishes.clear();
        collect(byStart, finish, true, k, starts);
        collect(byFinish, label, false, k, finishes);
        collect(byFinish, finish, false, k, finishes);
        for (const int32_t j : starts) {
            if (!(copy[j].start == label)) {
                copy[j].start = label;
                byStart[PointKey(label)].push_back(j);
            }
        }
        for (const int32_t j : finishes) {
            const TPoint oldStart = copy[j].start;
            if (!(copy[j].finish == oldStart)) {
                copy[j].finish = oldStart;
                byFinish[PointKey(oldStart)].push_back(j);
            }
            if (!(oldStart == label)) {
                copy[j].start = label;
                byStart[PointKey(label)].push_back(j);
            }
        }
    }
}
