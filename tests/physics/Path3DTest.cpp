/*
 * Checks a timed path that moves its owner: evaluating positions, following the path frame by
 * frame, saving, and loading. A path keeps one list of points, and its segments refer to them by
 * index, so the tests clear or replace both lists together. Linear segments go by the times of
 * their points, Bezier segments by their own start and length. The follow calls advance
 * mCurrentTime by the shared frame time, place the owner, and return 0 while moving, 1 at an end
 * and -1 when they do not run.
 */
#include "PhysicsFixture.h"

#include "vexlorengine/core/FrameRateController.h"
#include "vexlorengine/core/JsonFile.h"
#include "vexlorengine/physics/Path3D.h"

#include <cmath>

namespace {

void ExpectVec(const glm::vec3& expected, const glm::vec3& actual, float eps = 1e-4f) {
    EXPECT_NEAR(expected.x, actual.x, eps);
    EXPECT_NEAR(expected.y, actual.y, eps);
    EXPECT_NEAR(expected.z, actual.z, eps);
}

// Returns a bool instead of expecting, so a caller can stop at a NaN with ASSERT_TRUE or sweep
// over many times.
bool Finite(const glm::vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

}  // namespace

class Path3DTest : public PhysicsTest {
protected:
    void SetUp() override {
        PhysicsTest::SetUp();
        // The controller is shared by the whole process, so the step is set again for each test.
        // With 0.3 a one-second path ends between frames, which exercises the overshoot.
        FrameRateController::Instance()->mDt = 0.3f;
    }

    // A new component already holds a one-second segment from (0, 0, 0) to (50, 50, -50); several
    // tests use it as it is.
    Path3D* MakePath(const std::string& name = "Mover") {
        GameObject* object = Make(name);
        return object->AddComponent<Path3D>();
    }

    // Two linear segments: (0,0,0)@0 -> (10,0,0)@1, then a gap to
    // (10,10,0)@3 -> (10,10,10)@4.
    Path3D* MakeGappedPath() {
        Path3D* path = MakePath();
        // Both lists go together, since the segments index into the points.
        path->mSegments.clear();
        path->mPoints.clear();
        path->AddPoint(0, {0, 0, 0});
        path->AddPoint(1, {10, 0, 0});
        // The type is Bezier only while the next point is added, and goes back to Linear right
        // after; that point begins the second segment.
        path->mSegments.back().mType = PathSegmentType::Bezier;
        path->AddPoint(3, {10, 10, 0});
        path->mSegments.front().mType = PathSegmentType::Linear;
        path->AddPoint(4, {10, 10, 10});
        // A length of 3 equals the span from the gap's start at 1 to the last point at 4.
        path->mSegments.back().mSegmentTime = 3.0f;
        return path;
    }
};

TEST_F(Path3DTest, DefaultPathAndTimesOutsideIt) {
    Path3D* path = MakePath();
    ASSERT_EQ(1u, path->mSegments.size());
    EXPECT_FLOAT_EQ(1.0f, path->EndTime());
    ExpectVec({25, 25, -25}, path->Evaluate(0.5f));
    // Outside its time range the path holds its nearest end instead of extending the line.
    ExpectVec({0, 0, 0}, path->Evaluate(-3.0f));
    ExpectVec({50, 50, -50}, path->Evaluate(7.0f));
}

TEST_F(Path3DTest, EveryPointsExactTimeGivesItsPosition) {
    Path3D* simple = MakePath();
    Path3D* gapped = MakeGappedPath();
    for (Path3D* path : {simple, gapped}) {
        // Points where two segments meet are the delicate ones: the time matches an end and a
        // start, and either choice must give the same position without dividing by zero.
        for (const PathPoint& point : path->mPoints) {
            SCOPED_TRACE(point.mName + " at " + std::to_string(point.mTime));
            const glm::vec3 at = path->Evaluate(point.mTime);
            ASSERT_TRUE(Finite(at));
            ExpectVec(point.mPoint, at);
        }
        for (const PathSegment& segment : path->mSegments) {
            EXPECT_TRUE(Finite(path->Evaluate(segment.mSegmentTimeStarts)));
            EXPECT_TRUE(Finite(path->Evaluate(segment.EndTime())));
        }
    }
}

TEST_F(Path3DTest, GapBetweenLinearSegmentsIsBridged) {
    Path3D* path = MakeGappedPath();
    ASSERT_EQ(2u, path->mSegments.size());
    // Time 2 is halfway from the point at 1 to the point at 3, so the height is half of 10.
    ExpectVec({10, 5, 0}, path->Evaluate(2.0f));
    ExpectVec({5, 0, 0}, path->Evaluate(0.5f));
    ExpectVec({10, 10, 5}, path->Evaluate(3.5f));
}

// A linear segment whose first point comes after the segment's start (as
// after erasing the path's first segment) holds that point until its time.
TEST_F(Path3DTest, BeforeItsFirstPointALinearSegmentHoldsThatPoint) {
    struct Case {
        const char* name;
        bool followingSegment;
        float time;
        glm::vec3 expected;
    };
    const Case cases[] = {
        {"alone, at the start", false, 0.0f, {0, 0, 0}},
        {"alone, halfway to the first point", false, 0.5f, {0, 0, 0}},
        {"alone, on its way", false, 1.5f, {5, 0, 0}},
        {"followed, at the start", true, 0.0f, {0, 0, 0}},
        {"followed, halfway to the first point", true, 0.5f, {0, 0, 0}},
        {"followed, on its way", true, 1.5f, {5, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Path3D* path = MakePath();
        path->mSegments.clear();
        path->mPoints.clear();
        path->AddPoint(1, {0, 0, 0});
        path->AddPoint(2, {10, 0, 0});
        // The segment now covers 0 to 2 while its points sit at 1 and 2, so times before 1 have no
        // point behind them. Extending the line backwards would give (-10, 0, 0) at time 0.
        path->mSegments.front().mSegmentTimeStarts = 0.0f;
        path->mSegments.front().mSegmentTime = 2.0f;
        if (c.followingSegment) {
            // Same switch as in MakeGappedPath: Bezier while the next points are added, Linear
            // again before evaluating.
            path->mSegments.front().mType = PathSegmentType::Bezier;
            path->AddPoint(3, {10, 10, 0});
            path->AddPoint(4, {10, 20, 0});
            path->mSegments.front().mType = PathSegmentType::Linear;
        }
        ExpectVec(c.expected, path->Evaluate(c.time));
    }
}

TEST_F(Path3DTest, BezierSegmentsOfDegreeTwoAndThree) {
    Path3D* path = MakePath();
    // The point times stay 0 because a Bezier segment does not use them; only its own start and
    // length set u.
    path->mPoints = {{"A", 0, {0, 0, 0}, PathPointType::Timed},
                     {"B", 0, {10, 20, 0}, PathPointType::Control},
                     {"C", 0, {20, 0, 0}, PathPointType::Timed},
                     {"D", 0, {20, 0, 30}, PathPointType::Timed}};
    PathSegment bezier(0, PathSegmentType::Bezier, nullptr);
    bezier.mPointIndices = {0, 1, 2};
    // With a length of 2, time 1 gives u = 0.5 and the weights 0.25, 0.5 and 0.25.
    bezier.mSegmentTime = 2.0f;
    path->mSegments = {bezier};
    // 0.25 A + 0.5 B + 0.25 C
    ExpectVec({10, 10, 0}, path->Evaluate(1.0f));
    ExpectVec({0, 0, 0}, path->Evaluate(0.0f));

    // A linear segment A-C followed by a Bezier with B and D starts from C:
    // at u = 0.5 the cubic C, B, ... gives 0.125 C + 0.375 B + 0.375 D + 0.125 D.
    PathSegment line(0, PathSegmentType::Linear, nullptr);
    line.mPointIndices = {0, 2};
    // The linear segment does use point times, so C needs its own now; at 0 it would share A's.
    path->mPoints[2].mTime = 1.0f;
    line.mSegmentTime = 1.0f;
    PathSegment cubic(1, PathSegmentType::Bezier, nullptr);
    // D is listed twice so that, with C taken over from the line before, there are four control
    // points and the curve is cubic.
    cubic.mPointIndices = {1, 3, 3};
    cubic.mSegmentTimeStarts = 1.0f;
    cubic.mSegmentTime = 2.0f;
    path->mSegments = {line, cubic};
    const glm::vec3 c(20, 0, 0), b(10, 20, 0), d(20, 0, 30);
    // Here u = (2 - 1) / 2 = 0.5, which puts the point at (16.25, 7.5, 15).
    ExpectVec(0.125f * c + 0.375f * b + 0.375f * d + 0.125f * d, path->Evaluate(2.0f));
    // The joint belongs to both segments and must give C from either side.
    ExpectVec(c, path->Evaluate(1.0f));

    EXPECT_DOUBLE_EQ(6.0, Path3D::Binomial(4, 2));
    // Choosing more items than there are gives 0 rather than an error.
    EXPECT_DOUBLE_EQ(0.0, Path3D::Binomial(2, 3));
    // At u = 0 the first Bezier weight contains 0 to the power 0; it must be 1, or the curve would
    // lose its start point.
    EXPECT_DOUBLE_EQ(1.0, Path3D::IntPower(0.0, 0));
}

TEST_F(Path3DTest, FollowLoopWrapsAtTheRightFrameAndReportsIt) {
    Path3D* path = MakePath();
    GameObject* object = path->mOwner;
    // The fourth step would take the clock to 1.2, past the end at 1, so it reports 1 and resets
    // the clock to 0.
    const std::vector<int> expected = {0, 0, 0, 1, 0};
    const std::vector<float> clock = {0.3f, 0.6f, 0.9f, 0.0f, 0.3f};
    for (std::size_t frame = 0; frame < expected.size(); ++frame) {
        SCOPED_TRACE(frame);
        EXPECT_EQ(expected[frame], path->FollowLoop());
        EXPECT_NEAR(clock[frame], path->mCurrentTime, 1e-5f);
        // In the wrapping frame the object stands at the end of the path although the clock
        // already reads 0, so the end point is shown before the restart.
        if (expected[frame] == 1) ExpectVec({50, 50, -50}, object->mTransform.mPosition);
    }

    path->mEnabled = false;
    const glm::vec3 before = object->mTransform.mPosition;
    // A disabled path returns -1 and must leave the object where it is.
    EXPECT_EQ(-1, path->FollowLoop());
    EXPECT_EQ(before, object->mTransform.mPosition);
}

TEST_F(Path3DTest, FollowPingPongTurnsAndReportsIt) {
    Path3D* path = MakePath();
    path->mEnabled = false;  // ping-pong runs regardless
    // Four calls reach the far end and four more return to the start, each run ending in a 1. The
    // ninth is the first step of a new forward run: clock 0.3, position 0.3 * 50 = 15, direction
    // true again.
    const std::vector<int> expected = {0, 0, 0, 1, 0, 0, 0, 1, 0};
    std::vector<int> got;
    for (std::size_t i = 0; i < expected.size(); ++i) got.push_back(path->FollowPingPong());
    EXPECT_EQ(expected, got);
    EXPECT_TRUE(path->mPathDirection);
    EXPECT_NEAR(0.3f, path->mCurrentTime, 1e-5f);
    ExpectVec({15, 15, -15}, path->mOwner->mTransform.mPosition);

    path->mSegments.clear();
    // Without segments there is nothing to follow, which gives the same -1 as a disabled path.
    EXPECT_EQ(-1, path->FollowPingPong());
}

TEST_F(Path3DTest, TheIntroCameraFacesThePointAtFifteenSeconds) {
    // The object's name alone selects the look-at rule, so the same path is run under both names.
    for (const char* name : {"DurvoCamera", "OtherCamera"}) {
        SCOPED_TRACE(name);
        Path3D* path = MakePath(name);
        path->mPoints.clear();
        path->mSegments.clear();
        path->AddPoint(0, {0, 0, 0});
        path->AddPoint(1, {10, 0, 0});
        path->AddPoint(20, {10, 0, 50});
        path->mChangeOrientation = true;
        // One step of 0.5 puts the object at about (5, 0, 0), moving along +x. The point at 15
        // seconds lies near (10, 0, 36.8), since 50 * 14 / 19 = 36.8, so facing it makes z
        // dominate, while facing along the motion makes x dominate.
        FrameRateController::Instance()->mDt = 0.5f;
        path->FollowLoop();
        const glm::vec3 forward = path->mOwner->mTransform.mForward;
        if (std::string(name) == "DurvoCamera") {
            EXPECT_GT(forward.z, std::fabs(forward.x));
        } else {
            EXPECT_GT(forward.x, std::fabs(forward.z));
        }
    }
}

TEST_F(Path3DTest, JsonRoundTripKeepsEveryPointAndSegment) {
    Path3D* path = MakeGappedPath();
    // One point differs in type, and the two flags get opposite values, so a reader that skips a
    // field or mixes up the flags is noticed.
    path->mPoints[1].mType = PathPointType::Control;
    path->mChangeOrientation = true;
    path->mPathDirection = false;
    Json::Value saved;
    path->ToJson(saved);

    Path3D* read = MakePath("Copy");
    read->FromJson(saved);

    EXPECT_EQ(path->mPointNumber, read->mPointNumber);
    EXPECT_EQ(path->mSegmentNumber, read->mSegmentNumber);
    EXPECT_TRUE(read->mChangeOrientation);
    EXPECT_FALSE(read->mPathDirection);
    ASSERT_EQ(path->mPoints.size(), read->mPoints.size());
    for (std::size_t i = 0; i < path->mPoints.size(); ++i) {
        EXPECT_EQ(path->mPoints[i].mName, read->mPoints[i].mName);
        EXPECT_EQ(path->mPoints[i].mTime, read->mPoints[i].mTime);
        EXPECT_EQ(path->mPoints[i].mPoint, read->mPoints[i].mPoint);
        EXPECT_EQ(path->mPoints[i].mType, read->mPoints[i].mType);
    }
    ASSERT_EQ(path->mSegments.size(), read->mSegments.size());
    for (std::size_t i = 0; i < path->mSegments.size(); ++i) {
        const PathSegment& a = path->mSegments[i];
        const PathSegment& b = read->mSegments[i];
        EXPECT_EQ(a.mName, b.mName);
        EXPECT_EQ(a.mPointIndices, b.mPointIndices);
        EXPECT_EQ(a.mType, b.mType);
        EXPECT_EQ(a.mSegmentTime, b.mSegmentTime);
        // mEditedTime is compared with the saved segment time: loading must bring the two into
        // step.
        EXPECT_EQ(a.mSegmentTime, b.mEditedTime);
        EXPECT_EQ(a.mSegmentTimeStarts, b.mSegmentTimeStarts);
        EXPECT_EQ(a.mSegmentIndex, b.mSegmentIndex);
        // The back pointer must name the path that was loaded, not the one that was saved.
        EXPECT_EQ(read, b.mPath);
    }
    // The clock is running state and is not stored.
    EXPECT_FALSE(saved.isMember("mCurrentTime"));
}

TEST_F(Path3DTest, DamagedFileNeitherReadsOutOfRangeNorAllocatesHugely) {
    Json::Value damaged;
    ASSERT_TRUE(JsonFile::Parse(R"({
        "mPointsSize": 4000000000,
        "PathsPoint": [{"mPoint": {"x": 1, "y": 2, "z": 3}, "mTime": 0},
                       {"mPoint": {"x": 4, "y": 5, "z": 6}, "mTime": 1}],
        "mPathSegmentsSize": 3,
        "PathsSegment": [
            {"mName": "Segment0", "mSegmentTime": 1, "mSegmentPointsIndexSize": 900000000, "index": [0, 7, -1, 1]},
            {"mName": "Segment1", "mSegmentTime": 0, "mSegmentTimeStarts": 1, "mSegmentPointsIndexSize": 0}
        ]
    })", damaged));
    Path3D* path = MakePath();
    // Replaces the default path. The declared counts, 4000000000 points and 900000000 indices,
    // must not size anything; the entries actually present decide.
    path->FromJson(damaged);

    EXPECT_EQ(2u, path->mPoints.size());
    ASSERT_EQ(2u, path->mSegments.size());
    // Indices 7 and -1 lie outside the two points and are dropped, while the valid ones keep their
    // order.
    EXPECT_EQ((std::vector<int>{0, 1}), path->mSegments[0].mPointIndices);
    EXPECT_TRUE(path->mSegments[1].mPointIndices.empty());
    // Time 1 also meets the second segment, which has no length and no points, so neither a
    // division by its length nor a lookup of its first point may happen.
    for (float t : {-1.0f, 0.0f, 0.5f, 1.0f, 2.0f}) EXPECT_TRUE(Finite(path->Evaluate(t)));
    ExpectVec({2.5f, 3.5f, 4.5f}, path->Evaluate(0.5f));

    Json::Value wrongType;
    // Text where a count belongs must not throw or wipe what was loaded before; the two points
    // stay.
    wrongType["mPointsSize"] = "many";
    path->FromJson(wrongType);
    EXPECT_EQ(2u, path->mPoints.size());
}

TEST_F(Path3DTest, AnchorToOwnerMovesThePathOntoTheObject) {
    Path3D* path = MakePath();
    path->mOwner->mTransform.SetWorldPosition({5, 0, 5});
    // The shift is the owner's position minus the first point, here (5, 0, 5), and applies to the
    // later points too, so the path keeps its shape.
    path->AnchorToOwner();
    ExpectVec({5, 0, 5}, path->mPoints[0].mPoint);
    ExpectVec({55, 50, -45}, path->mPoints[1].mPoint);
}
