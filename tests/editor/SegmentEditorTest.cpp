/*
 * Checks how editing a path segment keeps points, segment indices and start times consistent, and
 * how many line vertices the debug drawing emits. Segments refer to points by index into the
 * path's shared mPoints, so erasing marks a point instead of removing it and the other indices
 * stay valid.
 */
#include "EditorFixture.h"

#include "vexlorengine/editor/PathDebugDraw.h"
#include "vexlorengine/editor/SegmentEditor.h"
#include "vexlorengine/graphics/LineRenderer.h"
#include "vexlorengine/physics/Path3D.h"

class SegmentEditorTest : public EditorTest {
protected:
    void SetUp() override {
        EditorTest::SetUp();
        mPath = Make("Mover")->AddComponent<Path3D>();  // (0,0,0)@0 -> (50,50,-50)@1
    }
    // Three linear segments of one unit each.
    void ThreeSegments() {
        // The segment is looked up again for each call, since appending adds an element to
        // mSegments.
        SegmentEditor::AppendSegment(mPath->mSegments[0], PathSegmentType::Linear);
        SegmentEditor::AppendSegment(mPath->mSegments[0], PathSegmentType::Linear);
    }
    Path3D* mPath = nullptr;
};

TEST_F(SegmentEditorTest, NewPointTakesTheEndTimeAndReusesErasedSlots) {
    PathSegment& segment = mPath->mSegments[0];
    SegmentEditor::AddPoint(segment);
    ASSERT_EQ(3u, mPath->mPoints.size());
    EXPECT_FLOAT_EQ(1.0f, mPath->mPoints[2].mTime);
    EXPECT_EQ(glm::vec3(50, 50, -50), mPath->mPoints[2].mPoint);
    EXPECT_EQ("Point2", mPath->mPoints[2].mName);

    // An erased point keeps its slot and position; the next new point of
    // any segment takes it.
    mPath->mPoints[1].mType = PathPointType::Erased;
    // The erased index is taken out by hand, because setting mType alone does not touch the
    // segment's list.
    segment.mPointIndices = {0, 2};
    SegmentEditor::AddPoint(segment);
    EXPECT_EQ(3u, mPath->mPoints.size());
    // The list is in path order, not index order: the reused slot 1 comes last.
    EXPECT_EQ((std::vector<int>{0, 2, 1}), segment.mPointIndices);
    EXPECT_EQ(PathPointType::Timed, mPath->mPoints[1].mType);
    EXPECT_EQ("Point3", mPath->mPoints[1].mName);
    EXPECT_EQ(glm::vec3(50, 50, -50), mPath->mPoints[1].mPoint);
}

TEST_F(SegmentEditorTest, RetimingMovesEveryLaterSegment) {
    ThreeSegments();
    ASSERT_EQ(3u, mPath->mSegments.size());
    EXPECT_FLOAT_EQ(1.0f, mPath->mSegments[1].mSegmentTimeStarts);
    const float laterPoint = mPath->mPoints[mPath->mSegments[2].mPointIndices[0]].mTime;

    // The first segment grows from 1 to 2, so later starts move by the difference: 1 becomes 2 and
    // 2 becomes 3.
    SegmentEditor::SetTime(mPath->mSegments[0], 2.0f);
    EXPECT_FLOAT_EQ(2.0f, mPath->mSegments[1].mSegmentTimeStarts);
    EXPECT_FLOAT_EQ(3.0f, mPath->mSegments[2].mSegmentTimeStarts);
    EXPECT_FLOAT_EQ(laterPoint + 1.0f, mPath->mPoints[mPath->mSegments[2].mPointIndices[0]].mTime);
}

TEST_F(SegmentEditorTest, ErasingTheFirstSegmentRenumbersAndShiftsTheRest) {
    ThreeSegments();
    // Copied before the erase, which moves the second segment into slot 0.
    const std::string second = mPath->mSegments[1].mName;
    SegmentEditor::Erase(mPath->mSegments[0]);
    ASSERT_EQ(2u, mPath->mSegments.size());
    EXPECT_EQ(second, mPath->mSegments[0].mName);
    EXPECT_EQ(0, mPath->mSegments[0].mSegmentIndex);
    EXPECT_EQ(1, mPath->mSegments[1].mSegmentIndex);
    EXPECT_FLOAT_EQ(0.0f, mPath->mSegments[0].mSegmentTimeStarts);
    EXPECT_EQ(PathPointType::Erased, mPath->mPoints[0].mType);
    EXPECT_EQ(PathPointType::Erased, mPath->mPoints[1].mType);
}

TEST_F(SegmentEditorTest, ABezierCurveIsDrawnAsFiftyDashes) {
    SegmentEditor::AppendSegment(mPath->mSegments[0], PathSegmentType::Bezier);
    PathSegment& curve = mPath->mSegments[1];
    EXPECT_EQ(mPath->mSegments[0].mPointIndices.back(), curve.mPointIndices[0]);
    EXPECT_FLOAT_EQ(1.0f, curve.mSegmentTime);
    // With the shared start point, two additions give the curve three points and so two connecting
    // lines.
    SegmentEditor::AddPoint(curve);
    SegmentEditor::AddPoint(curve);

    // The renderer is a shared instance, so lines left from elsewhere would be counted too. The
    // expected total is 54 lines of two vertices, 108.
    LineRenderer::Instance()->Clear();
    PathDebugDraw::Draw(*mPath);
    // One line in the first segment, one to the curve's start, two between
    // the curve's points, fifty dashes of the curve.
    EXPECT_EQ(2u * (1 + 1 + 2 + 50), LineRenderer::Instance()->mVertices.size());
    LineRenderer::Instance()->Clear();
}
