/*
 * Moves an owner object along a path by turning a clock time into a position. FollowLoop and
 * FollowPingPong call Advance, which steps mCurrentTime, evaluates the path and writes the
 * transform, and then they wrap or reverse the clock. Evaluate handles times outside the path,
 * picks a segment and passes it to the linear or Bezier evaluation, turning the owner on the way
 * when mChangeOrientation is on. Segments refer to points by their index in mPoints, so removing
 * or reordering points means updating those indices. The JSON methods save and restore points,
 * segments and flags, but not the clock.
 */
#include "vexlorengine/physics/Path3D.h"

#include "vexlorengine/core/FrameRateController.h"
#include "vexlorengine/ecs/GameObject.h"
#include "vexlorengine/ecs/JsonVector.h"
#include "vexlorengine/editor/Editor.h"

#include <cmath>
#include <imgui.h>
#include <iostream>

namespace {

// Seconds along the path between the evaluated time and the point the owner is turned to face.
const float kLookAheadTime = 0.2f;
// FollowLoop evaluates the path a second time at this time and drops the position. The call
// matters for its side effect: LookAhead turns the owner again, provided mChangeOrientation is on
// and the time lies within the path.
const float kDurvoCameraTime = 15.0f;

glm::vec3 Lerp(const glm::vec3& from, const glm::vec3& to, float x) { return from + (to - from) * x; }

// Reads at most the elements the file really holds, so a damaged count
// cannot ask for a huge allocation.
Json::ArrayIndex BoundedCount(const Json::Value& count, const Json::Value& array, const char* what) {
    // A count below the array size is honoured, so 2 with three entries reads two, while 5000 with
    // three entries reads three. A value that cannot be converted throws, and FromJson catches it.
    const Json::ArrayIndex wanted = count.asUInt();
    const Json::ArrayIndex available = array.isArray() ? array.size() : 0;
    if (wanted <= available) return wanted;
    std::cout << "ERROR: Path3D FromJson: " << what << " " << wanted << " is more than the " << available
              << " entries in the file; reading " << available << std::endl;
    return available;
}

}  // namespace

void Path3D::Initialize() {
    if (!mSegments.empty()) return;
    AddPoint(0.0f, glm::vec3(0.0f));
    AddPoint(1.0f, glm::vec3(50.0f, 50.0f, -50.0f));
}

float Path3D::EndTime() const { return mSegments.empty() ? 0.0f : mSegments.back().EndTime(); }

const PathPoint* Path3D::PointAt(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= mPoints.size()) return nullptr;
    return &mPoints[static_cast<std::size_t>(index)];
}

// Goes through the segments and not mPoints, because the order of travel is set by the segments.
// Empty segments and indices outside mPoints are passed over.
const PathPoint* Path3D::FirstPoint() const {
    for (const PathSegment& segment : mSegments) {
        for (int index : segment.mPointIndices) {
            if (const PathPoint* point = PointAt(index)) return point;
        }
    }
    return nullptr;
}

const PathPoint* Path3D::LastPoint() const {
    for (auto segment = mSegments.rbegin(); segment != mSegments.rend(); ++segment) {
        for (auto index = segment->mPointIndices.rbegin(); index != segment->mPointIndices.rend(); ++index) {
            if (const PathPoint* point = PointAt(*index)) return point;
        }
    }
    return nullptr;
}

// Not const, because evaluating may turn the owner through LookAhead. Times before 0 or after
// EndTime return an end point directly and never reach EvaluateSegment, so they leave the
// orientation alone.
glm::vec3 Path3D::Evaluate(float time) {
    if (mPoints.empty()) return glm::vec3(0.0f);
    if (mPoints.size() == 1) return mPoints.front().mPoint;
    // NaN fails both range checks below and would otherwise be carried into the interpolation.
    if (std::isnan(time)) time = 0.0f;
    if (time < 0.0f) {
        const PathPoint* first = FirstPoint();
        return first ? first->mPoint : glm::vec3(0.0f);
    }
    if (time > EndTime()) {
        const PathPoint* last = LastPoint();
        return last ? last->mPoint : glm::vec3(0.0f);
    }
    return EvaluateSegment(FindSegment(time), time);
}

// A time on a boundary belongs to the later segment, so that no time falls
// between two intervals.
std::size_t Path3D::FindSegment(float time) const {
    // Segments must be in order of start time. Comparing with the next start, not with this
    // segment's end, gives a gap between two segments to the earlier one. With starts 0 and 2,
    // time 2 fails the first interval and falls through to the second segment.
    for (std::size_t i = 0; i + 1 < mSegments.size(); ++i) {
        if (mSegments[i].mSegmentTimeStarts <= time && time < mSegments[i + 1].mSegmentTimeStarts) return i;
    }
    return mSegments.empty() ? 0 : mSegments.size() - 1;
}

glm::vec3 Path3D::EvaluateSegment(std::size_t index, float time) {
    // Segments without a usable point are passed over.
    auto hasPoint = [this](const PathSegment& segment) {
        for (int i : segment.mPointIndices) {
            if (PointAt(i)) return true;
        }
        return false;
    };
    while (index < mSegments.size() && !hasPoint(mSegments[index])) ++index;
    if (index >= mSegments.size()) return glm::vec3(0.0f);

    // LookAhead calls Evaluate, which comes back here; the guard stops that inner call from
    // looking ahead again without end.
    if (mChangeOrientation && !mLookAheadGuard) LookAhead(time);
    const PathSegment& segment = mSegments[index];
    if (segment.mType != PathSegmentType::Bezier) return EvaluateLinear(index, time);

    float u = 1.0f;
    // A segment starting at 2 and lasting 4 gives u = 0.25 at time 3. Past its end u stays at 1,
    // so the object waits at the curve's end. A segment without length jumps from 0 to 1 just
    // after its start instead of dividing by zero.
    if (segment.mSegmentTime > 0.0f) {
        u = std::min(1.0f, (time - segment.mSegmentTimeStarts) / segment.mSegmentTime);
    } else if (time <= segment.mSegmentTimeStarts) {
        u = 0.0f;
    }
    const PathPoint* start = nullptr;
    // Only a linear segment directly before this one lends its last point. After another Bezier
    // segment the curve begins at its own first point.
    if (index > 0 && mSegments[index - 1].mType == PathSegmentType::Linear) {
        const std::vector<int>& previous = mSegments[index - 1].mPointIndices;
        if (!previous.empty()) start = PointAt(previous.back());
    }
    return EvaluateBezier(u, segment, start);
}

// Needs a segment with at least one valid index, since points.front() is read unchecked;
// EvaluateSegment makes sure of this before calling.
glm::vec3 Path3D::EvaluateLinear(std::size_t index, float time) const {
    std::vector<const PathPoint*> points;
    for (int i : mSegments[index].mPointIndices) {
        if (const PathPoint* point = PointAt(i)) points.push_back(point);
    }
    const PathPoint* first = points.front();

    if (index > 0) {
        const PathSegment& previous = mSegments[index - 1];
        const PathPoint* previousLast = previous.mPointIndices.empty() ? nullptr : PointAt(previous.mPointIndices.back());
        const float previousEnd = previous.EndTime();
        // Covers the stretch between the previous segment's end and this one's first point. With
        // an end at 2 and a first point at 4, time 3 gives x = 0.5. The two conditions together
        // also keep the divisor above zero.
        if (previousLast && time >= previousEnd && time < first->mTime) {
            const float x = (time - previousEnd) / (first->mTime - previousEnd);
            return Lerp(previousLast->mPoint, first->mPoint, x);
        }
    }
    // Before its first point (the first segment erased, or a path that starts
    // late) the segment waits there instead of running off towards its end.
    if (time < first->mTime) return first->mPoint;
    // Points are expected in time order. Two points at the same time form an empty interval that
    // never matches, so the division cannot be by zero.
    for (std::size_t j = 0; j + 1 < points.size(); ++j) {
        if (points[j]->mTime <= time && time < points[j + 1]->mTime) {
            const float x = (time - points[j]->mTime) / (points[j + 1]->mTime - points[j]->mTime);
            return Lerp(points[j]->mPoint, points[j + 1]->mPoint, x);
        }
    }
    // Past the last point the object heads for the next segment's first point. Without one, v
    // stays equal to u, the span is 0 and the object rests on the last point.
    const PathPoint* u = points.back();
    const PathPoint* v = u;
    if (index + 1 < mSegments.size() && !mSegments[index + 1].mPointIndices.empty()) {
        if (const PathPoint* next = PointAt(mSegments[index + 1].mPointIndices.front())) v = next;
    }
    const float span = v->mTime - u->mTime;
    const float x = span != 0.0f ? (time - u->mTime) / span : 0.0f;
    // Catches a span so small that the division overflows.
    if (!std::isfinite(x)) return u->mPoint;
    return Lerp(u->mPoint, v->mPoint, x);
}

glm::vec3 Path3D::EvaluateBezier(float u, const PathSegment& segment, const PathPoint* start) const {
    std::vector<const PathPoint*> points;
    for (int i : segment.mPointIndices) {
        if (const PathPoint* point = PointAt(i)) points.push_back(point);
    }
    // Comes before the check on the start's type, so a segment without points returns the start
    // even if that is a control point.
    if (points.empty()) return start ? start->mPoint : glm::vec3(0.0f);
    if (start && start->mType == PathPointType::Control) start = nullptr;

    const double t = u;
    const int m = static_cast<int>(points.size()) - 1;
    glm::dvec3 position(0.0);
    // Sums the points with Bernstein weights. Without a start the degree is one less than the
    // number of points. With one, the start takes weight 0 and the others move up by one: two
    // points at u = 0.5 are weighted 0.25 for the start, then 0.5 and 0.25.
    if (!start) {
        const int n = m;
        for (int i = 0; i <= n; ++i) {
            position += Binomial(n, i) * IntPower(1.0 - t, n - i) * IntPower(t, i) * glm::dvec3(points[i]->mPoint);
        }
    } else {
        const int n = m + 1;
        position += Binomial(n, 0) * IntPower(1.0 - t, n) * glm::dvec3(start->mPoint);
        for (int j = 0; j <= m; ++j) {
            position += Binomial(n, j + 1) * IntPower(1.0 - t, n - j - 1) * IntPower(t, j + 1) *
                        glm::dvec3(points[j]->mPoint);
        }
    }
    return glm::vec3(position);
}

double Path3D::Binomial(int n, int k) {
    if (k < 0 || k > n) return 0.0;
    double result = 1.0;
    // Each step leaves a smaller binomial coefficient, so the division comes out whole: for n = 4,
    // k = 2 the result goes 1, 3, 6.
    for (int i = 1; i <= k; ++i) result = result * (n - k + i) / i;
    return result;
}

double Path3D::IntPower(double base, int exponent) {
    // An exponent of 0 gives 1 even for base 0, which is what gives the first point its full
    // weight at u = 0 and the last at u = 1.
    double result = 1.0;
    for (int i = 0; i < exponent; ++i) result *= base;
    return result;
}

void Path3D::LookAhead(float time) {
    if (!mOwner) return;
    mLookAheadGuard = true;
    // The sign follows the travel direction: at time 1 the owner faces the point at 1.2 going
    // forward and at 0.8 going back. Near either end Evaluate limits the target to the end point.
    const double ahead = mPathDirection ? static_cast<double>(time) + kLookAheadTime
                                        : static_cast<double>(time) - kLookAheadTime;
    const glm::vec3 target = Evaluate(static_cast<float>(ahead));
    mOwner->mTransform.LookAt(target, true, glm::vec3(0.0f, 1.0f, 0.0f));
    mLookAheadGuard = false;
}

void Path3D::Advance() {
    const float dt = FrameRateController::Instance()->mDt;
    mCurrentTime += mPathDirection ? dt : -dt;
    // Runs before the new position is stored, so any turn made by LookAhead happens while
    // mPosition still holds the old value. The clock may already be past an end here; Evaluate
    // then returns the end point and the caller corrects the clock.
    const glm::vec3 position = Evaluate(mCurrentTime);
    if (!mOwner) return;
    mOwner->mTransform.mPosition = position;
    mOwner->mTransform.Update();
}

int Path3D::FollowLoop() {
    if (mSegments.empty() || !mEnabled) return -1;
    Advance();
    // The intro camera keeps facing the point at 15 s while it flies.
    if (mOwner && mOwner->mName == "DurvoCamera") Evaluate(kDurvoCameraTime);
    const float end = EndTime();
    // The overshoot is dropped. With an end at 10, a clock of 9.9 and a step of 0.2, the object is
    // placed on the last point, the clock returns to 0 and the next call starts from there.
    if (mCurrentTime > end && mPathDirection) {
        mCurrentTime = 0.0f;
        return 1;
    }
    if (mCurrentTime < 0.0f && !mPathDirection) {
        mCurrentTime = end;
        return 1;
    }
    return 0;
}

int Path3D::FollowPingPong() {
    if (mSegments.empty()) return -1;
    Advance();
    const float end = EndTime();
    // Setting the clock back to exactly the end makes the return trip start there. The direction
    // test keeps a clock already heading back from being turned again.
    if (mCurrentTime > end && mPathDirection) {
        mCurrentTime = end;
        mPathDirection = false;
        return 1;
    }
    if (mCurrentTime < 0.0f && !mPathDirection) {
        mPathDirection = true;
        mCurrentTime = 0.0f;
        return 1;
    }
    return 0;
}

void Path3D::AnchorToOwner() {
    const PathPoint* first = FirstPoint();
    if (!mOwner || !first) return;
    // One offset for all points keeps the path's shape while its first point lands on the owner's
    // world position.
    const glm::vec3 offset = mOwner->mTransform.mWorldPosition - first->mPoint;
    for (PathPoint& point : mPoints) point.mPoint += offset;
}

void Path3D::AppendSegment(int firstPoint) {
    PathSegment segment(firstPoint, PathSegmentType::Linear, this);
    // The number is a running counter saved with the path, not the current segment count.
    segment.mName = "Segment" + std::to_string(mSegmentNumber++);
    mSegments.push_back(segment);
}

void Path3D::AddPoint(float time, const glm::vec3& position) {
    PathPoint point;
    point.mName = "Point" + std::to_string(mPointNumber++);
    point.mTime = time;
    point.mPoint = position;
    point.mType = PathPointType::Timed;
    // The point is stored before any segment is given its index, so the index is already valid
    // when AppendSegment runs.
    mPoints.push_back(point);
    const int index = static_cast<int>(mPoints.size()) - 1;

    if (mPoints.size() == 1 || mSegments.empty() || mSegments.back().mType == PathSegmentType::Bezier) {
        AppendSegment(index);
        return;
    }
    PathSegment& last = mSegments.back();
    last.mPointIndices.push_back(index);
    // Stretches the segment to end at the new point. Nothing is sorted here, so callers should add
    // points in rising time order.
    last.mSegmentTime = time - last.mSegmentTimeStarts;
    last.mEditedTime = last.mSegmentTime;
}

// Keys and nesting must match ReadPoints and ReadSegments. Enum values are written as integers, so
// renumbering PathPointType or PathSegmentType would change the meaning of saved paths.
void Path3D::ToJson(Json::Value& value) {
    value["mPointsSize"] = Json::UInt(mPoints.size());
    value["mPointNumber"] = mPointNumber;
    value["mSegmentNumber"] = mSegmentNumber;
    Json::Value& points = value["PathsPoint"] = Json::Value(Json::arrayValue);
    for (const PathPoint& point : mPoints) {
        Json::Value out(Json::objectValue);
        JsonWriteVec3(point.mPoint, out["mPoint"]);
        out["mTime"] = point.mTime;
        out["mName"] = point.mName;
        out["mType"] = static_cast<int>(point.mType);
        points.append(out);
    }
    value["mChangeOrientation"] = mChangeOrientation;
    value["mPathDirection"] = mPathDirection;
    value["mPathSegmentsSize"] = Json::UInt(mSegments.size());
    Json::Value& segments = value["PathsSegment"] = Json::Value(Json::arrayValue);
    for (const PathSegment& segment : mSegments) {
        Json::Value out(Json::objectValue);
        out["mName"] = segment.mName;
        out["mSegmentTime"] = segment.mSegmentTime;
        out["mSegmentTimeStarts"] = segment.mSegmentTimeStarts;
        out["mSegmentIndex"] = segment.mSegmentIndex;
        out["mSegmentPointsIndexSize"] = Json::UInt(segment.mPointIndices.size());
        Json::Value& indices = out["index"] = Json::Value(Json::arrayValue);
        for (int index : segment.mPointIndices) indices.append(index);
        out["mEnum"] = static_cast<int>(segment.mType);
        segments.append(out);
    }
}

void Path3D::FromJson(Json::Value& value) {
    try {
        // Through a const reference a missing key reads as null, whereas indexing the non-const
        // value would insert it.
        const Json::Value& in = value;
        mPointNumber = in["mPointNumber"].asInt();
        mSegmentNumber = in["mSegmentNumber"].asInt();
        // Points must be read before segments, because ReadSegments checks each index against
        // mPoints. If an exception interrupts the reading, whatever was read up to then stays in
        // place.
        ReadPoints(in);
        mChangeOrientation = in["mChangeOrientation"].asBool();
        mPathDirection = in["mPathDirection"].asBool();
        ReadSegments(in);
    } catch (const Json::Exception& exception) {
        std::cout << "ERROR: Path3D FromJson: " << exception.what() << std::endl;
    }
}

void Path3D::ReadPoints(const Json::Value& in) {
    const Json::Value& points = in["PathsPoint"];
    mPoints.resize(BoundedCount(in["mPointsSize"], points, "mPointsSize"));
    for (Json::ArrayIndex i = 0; i < mPoints.size(); ++i) {
        const Json::Value& point = points[i];
        PathPoint& out = mPoints[i];
        JsonReadVec3(out.mPoint, point["mPoint"]);
        out.mTime = point["mTime"].asFloat();
        out.mName = point["mName"].asString();
        out.mType = static_cast<PathPointType>(point["mType"].asInt());
    }
}

void Path3D::ReadSegments(const Json::Value& in) {
    const Json::Value& segments = in["PathsSegment"];
    mSegments.resize(BoundedCount(in["mPathSegmentsSize"], segments, "mPathSegmentsSize"));
    for (Json::ArrayIndex i = 0; i < mSegments.size(); ++i) {
        const Json::Value& segment = segments[i];
        PathSegment& out = mSegments[i];
        out.mName = segment["mName"].asString();
        out.mSegmentTime = segment["mSegmentTime"].asFloat();
        out.mEditedTime = out.mSegmentTime;
        out.mSegmentTimeStarts = segment["mSegmentTimeStarts"].asFloat();
        out.mSegmentIndex = segment["mSegmentIndex"].asInt();
        const Json::Value& indices = segment["index"];
        const Json::ArrayIndex count = BoundedCount(segment["mSegmentPointsIndexSize"], indices, "mSegmentPointsIndexSize");
        // resize keeps segments that already exist, so without this a second load would append to
        // the old indices.
        out.mPointIndices.clear();
        for (Json::ArrayIndex k = 0; k < count; ++k) {
            const int index = indices[k].asInt();
            if (!PointAt(index)) {
                std::cout << "ERROR: Path3D FromJson: segment " << out.mName << " names point " << index
                          << ", which the path does not have; skipped" << std::endl;
                continue;
            }
            out.mPointIndices.push_back(index);
        }
        // The back pointer is not stored in the file and has to be set again for each segment
        // read.
        out.mPath = this;
        out.mType = static_cast<PathSegmentType>(segment["mEnum"].asInt());
    }
}

void Path3D::Edit() {
    // The button reports true only in the frame it is clicked, so one click toggles path mode
    // once.
    if (!ImGui::Button("PathEditor")) return;
    Editor::Instance()->TogglePathMode(this);
}
