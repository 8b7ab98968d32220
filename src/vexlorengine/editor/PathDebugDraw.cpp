/*
 * Queues a path's shape as vertex pairs in the shared LineRenderer's list. Draw walks the segments
 * in order and adds the straight links, then hands each Bezier segment to DrawCurve, which samples
 * the path through Evaluate. Both go through Line, whose two end colours show which way a line
 * runs.
 */
#include "vexlorengine/editor/PathDebugDraw.h"

#include "vexlorengine/graphics/LineRenderer.h"
#include "vexlorengine/physics/Path3D.h"

#include <vector>

namespace {

const glm::vec4 kStartColour(1.0f, 0.0f, 0.0f, 0.0f);
const glm::vec4 kEndColour(0.0f, 1.0f, 1.0f, 0.0f);

void Line(const glm::vec3& from, const glm::vec3& to) {
    std::vector<LineVertex>& vertices = LineRenderer::Instance()->mVertices;
    vertices.push_back({from, kStartColour});
    vertices.push_back({to, kEndColour});
}

// Segments name their points by index into mPoints, so a link with either end out of range is left
// out.
bool Valid(const Path3D& path, int index) {
    return index >= 0 && static_cast<std::size_t>(index) < path.mPoints.size();
}

void DrawCurve(Path3D& path, const PathSegment& segment) {
    const float start = segment.mSegmentTimeStarts + 0.01f;
    const float length = segment.mSegmentTime;
    // Without a positive duration there are no steps to draw.
    if (!(length > 0.0f)) return;
    std::vector<float> times;
    for (int k = 0;; ++k) {
        // A segment that starts at 2 and lasts 1 is sampled at 2.01, 2.02 and so on, while t stays
        // below 3.01.
        const float t = start + static_cast<float>(k) * length / 100.0f;
        if (!(t < start + length)) break;
        times.push_back(t);
    }
    // Samples 0-1, 2-3, 4-5 are joined and the gaps between them make the dashes; an unpaired last
    // sample is dropped.
    for (std::size_t k = 0; k + 1 < times.size(); k += 2) {
        const glm::vec3 from = path.Evaluate(times[k]);
        const glm::vec3 to = path.Evaluate(times[k + 1]);
        Line(from, to);
    }
}

} // namespace

void PathDebugDraw::Draw(Path3D& path) {
    for (std::size_t s = 0; s < path.mSegments.size(); ++s) {
        const PathSegment& segment = path.mSegments[s];
        const std::vector<int>& indices = segment.mPointIndices;
        for (std::size_t k = 0; k + 1 < indices.size(); ++k)
            if (Valid(path, indices[k]) && Valid(path, indices[k + 1]))
                Line(path.mPoints[indices[k]].mPoint, path.mPoints[indices[k + 1]].mPoint);
        if (s + 1 < path.mSegments.size() && !indices.empty()) {
            const std::vector<int>& next = path.mSegments[s + 1].mPointIndices;
            if (!next.empty() && Valid(path, indices.back()) && Valid(path, next.front()))
                Line(path.mPoints[indices.back()].mPoint, path.mPoints[next.front()].mPoint);
        }
        if (segment.mType == PathSegmentType::Bezier) DrawCurve(path, segment);
    }
}
