#pragma once
/*
 * AudioFadeCurve: volume factors at points of the sample clock, with
 * straight lines between them. Before the first point the first factor
 * holds, after the last point the last one; no points means factor 1.
 */
#include <cstdint>
#include <utility>
#include <vector>

class AudioFadeCurve {
public:
    // Points at the same clock keep the order they were added in; the last
    // one added wins from that clock on.
    void AddPoint(uint64_t clock, float factor);
    // Removes the points with from <= clock <= to.
    void RemovePoints(uint64_t from, uint64_t to);
    float FactorAt(uint64_t clock) const;
    bool Empty() const { return mPoints.empty(); }
    std::size_t Size() const { return mPoints.size(); }
    void Clear() { mPoints.clear(); }

private:
    std::vector<std::pair<uint64_t, float>> mPoints;
};
