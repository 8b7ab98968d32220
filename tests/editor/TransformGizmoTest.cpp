#include "EditorFixture.h"

#include "vexlorengine/editor/GizmoMatrix.h"

#include <glm/gtc/type_ptr.hpp>


class TransformGizmoTest : public EditorTest {
protected:
    // Hover, press, then move the mouse by (dx, dy) with the button held:
    // the matrix after the drag frame.
    glm::mat4 Drag(GizmoOperation operation, const ImVec2& grab, float dx, float dy, glm::mat4 matrix,
                   const float* snap = nullptr) {
        TransformGizmo::SetRect(0, 0, kWidth, kHeight);
        const float* view = glm::value_ptr(mCamera->mWorldToCamera);
        const float* projection = glm::value_ptr(mCamera->mCameraToWindow);
        auto step = [&](float x, float y, bool down) {
            Mouse(x, y, down);
            Frame([&] {
                TransformGizmo::Interact(view, projection, operation, GizmoMode::World, glm::value_ptr(matrix), snap);
            });
        };
        step(grab.x, grab.y, false);
        step(grab.x, grab.y, true);
        step(grab.x + dx, grab.y + dy, true);
        return matrix;
    }
};

TEST_F(TransformGizmoTest, SnapRoundsToTheNearestStepAndKeepsTies) {
    struct Case {
        float value, step, expected;
    } cases[] = {
        {1.2f, 1.0f, 1.0f}, {1.7f, 1.0f, 2.0f}, {-1.7f, 1.0f, -2.0f}, {1.5f, 1.0f, 1.5f},
        {2.6f, 0.5f, 2.5f}, {3.3f, 0.0f, 3.3f}, {3.3f, 1e-8f, 3.3f},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(c.expected, TransformGizmo::SnapValue(c.value, c.step)) << c.value << " by " << c.step;
}

TEST_F(TransformGizmoTest, DecomposeReadsEngineMatrices) {
    glm::mat4 m = glm::translate(glm::mat4(1.0f), glm::vec3(1, 2, 3));
    m = glm::rotate(m, glm::radians(30.0f), glm::vec3(0, 0, 1));
    m = glm::scale(m, glm::vec3(2, 3, 4));
    float t[3], r[3], s[3];
    TransformGizmo::DecomposeMatrix(glm::value_ptr(m), t, r, s);
    EXPECT_NEAR(1, t[0], 1e-5);
    EXPECT_NEAR(3, t[2], 1e-5);
    EXPECT_NEAR(30, r[2], 1e-3);
    EXPECT_NEAR(0, r[0], 1e-3);
    EXPECT_NEAR(2, s[0], 1e-5);
    EXPECT_NEAR(4, s[2], 1e-5);

    // The row-vector helpers agree with glm on the same memory.
    const GizmoMatrix g = GizmoMatrix::FromFloats(glm::value_ptr(m));
    const GizmoMatrix identity = g * g.Inverse();
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) EXPECT_NEAR(i == j ? 1.0f : 0.0f, identity.m[i][j], 1e-5);
    const glm::vec4 expected = m * glm::vec4(1, 1, 1, 1);
    const GizmoVector moved = GizmoVector(1, 1, 1).TransformPoint(g);
    EXPECT_NEAR(expected.x, moved.x, 1e-4);
    EXPECT_NEAR(expected.y, moved.y, 1e-4);
}

TEST_F(TransformGizmoTest, DraggingTheXArrowMovesAlongXOnly) {
    const ImVec2 centre = ScreenOf(glm::vec3(0));
    const glm::mat4 moved = Drag(GizmoOperation::Translate, ImVec2(centre.x + 40, centre.y), 100, 30, glm::mat4(1.0f));
    // 100 pixels at a depth of 20 units with a 60 degree field of view.
    EXPECT_NEAR(3.2f, moved[3].x, 0.2f);
    EXPECT_NEAR(0.0f, moved[3].y, 1e-4);
    EXPECT_NEAR(0.0f, moved[3].z, 1e-4);
    EXPECT_TRUE(TransformGizmo::IsUsing());

    Mouse(centre.x + 140, centre.y, false);
    glm::mat4 matrix = moved;
    Frame([&] {
        TransformGizmo::Interact(glm::value_ptr(mCamera->mWorldToCamera), glm::value_ptr(mCamera->mCameraToWindow),
                                 GizmoOperation::Translate, GizmoMode::World, glm::value_ptr(matrix));
    });
    EXPECT_FALSE(TransformGizmo::IsUsing());
}

TEST_F(TransformGizmoTest, SnappedMovesLandOnWholeSteps) {
    const ImVec2 centre = ScreenOf(glm::vec3(0));
    const float snap[3] = {1, 1, 1};
    const glm::mat4 moved =
        Drag(GizmoOperation::Translate, ImVec2(centre.x + 40, centre.y), 100, 0, glm::mat4(1.0f), snap);
    EXPECT_FLOAT_EQ(3.0f, moved[3].x);
}

TEST_F(TransformGizmoTest, ObjectBehindTheCameraCannotBeDragged) {
    const glm::mat4 behind = glm::translate(glm::mat4(1.0f), glm::vec3(0, 0, 30));
    const ImVec2 centre(kWidth / 2, kHeight / 2);
    const glm::mat4 after = Drag(GizmoOperation::Translate, centre, 100, 0, behind);
    EXPECT_EQ(behind, after);
    EXPECT_FALSE(TransformGizmo::IsUsing());
}

TEST_F(TransformGizmoTest, UniformScaleNeverGoesBelowTheMinimum) {
    const ImVec2 centre = ScreenOf(glm::vec3(0));
    const glm::mat4 scaled = Drag(GizmoOperation::Scale, centre, -500, 0, glm::mat4(1.0f));
    EXPECT_NEAR(0.001f, glm::length(glm::vec3(scaled[0])), 1e-6);
    EXPECT_NEAR(0.001f, glm::length(glm::vec3(scaled[2])), 1e-6);
}
