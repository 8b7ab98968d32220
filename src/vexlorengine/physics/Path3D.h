#pragma once
/*
 * Path3D: moves its object along a timed path of linear and Bezier
 * segments. The path does nothing by itself each frame: the component that
 * drives the object calls FollowLoop or FollowPingPong once a frame, which
 * advances the path's clock by the frame time, evaluates the path and puts
 * the object there (turned along the path when mChangeOrientation is on).
 *
 * Points are in the space of the owner's parent. A linear segment passes
 * through its points at their times and bridges the gap to the next segment
 * in a straight line; a Bezier segment spreads its control points over its
 * segment time and starts from the previous linear segment's last point.
 * Evaluating at any time, including exactly at a point's time, gives a
 * finite position.
 */
#include "vexlorengine/ecs/Component.h"
#include "vexlorengine/physics/PathPoint.h"
#include "vexlorengine/physics/PathSegment.h"

#include <glm/vec3.hpp>
#include <vector>

class Path3D : public Component {
    VEXLOR_COMPONENT(Path3D, Component)

public:
    // Makes the default path (0,0,0) at 0 to (50,50,-50) at 1 when empty.
    void Initialize() override;
    void Edit() override;
    void ToJson(Json::Value& value) override;
    void FromJson(Json::Value& value) override;

    glm::vec3 Evaluate(float time);
    glm::vec3 EvaluateBezier(float u, const PathSegment& segment, const PathPoint* start) const;
    // -1 without segments or while disabled, 1 when the clock wrapped, else 0.
    int FollowLoop();
    // -1 without segments, 1 when the direction turned, else 0. Runs also
    // while the component is disabled.
    int FollowPingPong();
    void AnchorToOwner();
    void AddPoint(float time, const glm::vec3& position);

    float EndTime() const;

    static double Binomial(int n, int k);
    static double IntPower(double base, int exponent);

    std::vector<PathPoint> mPoints;
    std::vector<PathSegment> mSegments;
    bool mChangeOrientation = false;
    bool mAllowObjectGizmo = true;
    int mPointNumber = 0;
    int mSegmentNumber = 0;
    glm::vec3 mSavedOwnerPosition{0.0f};
    bool mLookAheadGuard = false;
    bool mPathDirection = true;
    float mCurrentTime = 0.0f;

private:
    const PathPoint* PointAt(int index) const;
    const PathPoint* FirstPoint() const;
    const PathPoint* LastPoint() const;
    std::size_t FindSegment(float time) const;
    glm::vec3 EvaluateSegment(std::size_t index, float time);
    glm::vec3 EvaluateLinear(std::size_t index, float time) const;
    void LookAhead(float time);
    void Advance();
    void AppendSegment(int firstPoint);
    void ReadPoints(const Json::Value& in);
    void ReadSegments(const Json::Value& in);
};
