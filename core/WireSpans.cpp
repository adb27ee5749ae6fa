/*
 * Sorts the straight wires into vertical and horizontal spans ordered by line at construction, so
 * that each later point query costs one binary search per direction.
 */
#include "core/WireSpans.h"

#include <algorithm>

TWireSpans::TWireSpans(const TDrawData& d, int32_t count)
{
    for (int32_t s = 1; s <= count; ++s) {
        const TshortRec& w = d.shorts[s];
        // A wire of zero length or at a slant passes neither test and is left out.
        if (w.start.x == w.finish.x && w.start.y != w.finish.y)
            vertical_.push_back(
                {w.start.x, std::min(w.start.y, w.finish.y), std::max(w.start.y, w.finish.y)});
        else if (w.start.y == w.finish.y && w.start.x != w.finish.x)
            horizontal_.push_back(
                {w.start.y, std::min(w.start.x, w.finish.x), std::max(w.start.x, w.finish.x)});
    }
    auto lineBefore = [](const TSpan& a, const TSpan& b) { return a.line < b.line; };
    std::stable_sort(vertical_.begin(), vertical_.end(), lineBefore);
    std::stable_sort(horizontal_.begin(), horizontal_.end(), lineBefore);
}

bool TWireSpans::Covers(TPoint p) const
{
    return Covers(vertical_, p.x, p.y) || Covers(horizontal_, p.y, p.x);
}

bool TWireSpans::Covers(const std::vector<TSpan>& spans, int32_t line, int32_t v)
{
    auto it = std::lower_bound(spans.begin(), spans.end(), line,
                               [](const TSpan& s, int32_t l) { return s.line < l; });
    // Several spans may share the line, so the scan goes on until the line changes. Both ends are
    // excluded: a span from 10 to 30 covers 20 but not 10 or 30.
    for (; it != spans.end() && it->line == line; ++it)
        if (it->lo < v && v < it->hi)
            return true;
    return false;
}
