/*
 * Keeps a list of factor points sorted by clock and draws straight lines between neighbours.
 * AddPoint inserts at the sorted place, which lets FactorAt find its segment by binary search, and
 * RemovePoints erases without disturbing that order.
 */
#include "vexlorengine/audioengine/AudioFadeCurve.h"

#include <algorithm>

void AudioFadeCurve::AddPoint(uint64_t clock, float factor) {
    // upper_bound lands behind points with an equal clock, so FactorAt, searching the same way,
    // picks the newest of them as its previous point.
    auto after = std::upper_bound(mPoints.begin(), mPoints.end(), clock,
                                  [](uint64_t c, const std::pair<uint64_t, float>& p) { return c < p.first; });
    mPoints.insert(after, {clock, factor});
}

void AudioFadeCurve::RemovePoints(uint64_t from, uint64_t to) {
    mPoints.erase(std::remove_if(mPoints.begin(), mPoints.end(),
                                 [from, to](const std::pair<uint64_t, float>& p) {
                                     return p.first >= from && p.first <= to;
                                 }),
                  mPoints.end());
}

float AudioFadeCurve::FactorAt(uint64_t clock) const {
    if (mPoints.empty()) return 1.0f;
    if (clock < mPoints.front().first) return mPoints.front().second;
    auto next = std::upper_bound(mPoints.begin(), mPoints.end(), clock,
                                 [](uint64_t c, const std::pair<uint64_t, float>& p) { return c < p.first; });
    if (next == mPoints.end()) return mPoints.back().second;
    const auto& previous = *(next - 1);
    // Never zero: next lies strictly after clock, previous at or before it. With points (100, 1.0)
    // and (300, 0.0), clock 150 gives t = 50 / 200 = 0.25 and factor 0.75.
    const double span = static_cast<double>(next->first - previous.first);
    const double t = static_cast<double>(clock - previous.first) / span;
    return static_cast<float>(previous.second + (next->second - previous.second) * t);
}
