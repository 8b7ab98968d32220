#include "EditorFixture.h"

#include "vexlorengine/editor/GizmoMatrix.h"

#include <glm/gtc/type_ptr.hpp>
#include <imgui_internal.h>

#include <algorithm>
#include <cmath>


namespace {
float DistanceSquared(const ImVec2& a, const ImVec2& b) {
    return (a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y);
}
}  // namespace

// Pixels from `at` to the nearest vertex of that colour the gizmo drew in
// the last rendered frame.
float NearestVertexOfColour(const ImVec2& at, ImU32 colour) {
    ImGuiWindow* window = ImGui::FindWindowByName("gizmo");
    float best = 1e9f;
    if (!window) return best;
    for (const ImDrawVert& vertex : window->DrawList->VtxBuffer)
        if (vertex.col == colour) best = std::min(best, std::sqrt(DistanceSquared(vertex.pos, at)));
    return best;
}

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

// Presses the left button at `at` over two frames (hover, press) with the
// gizmo in `operation` on the identity matrix: the move type it grabbed.
int GrabAt(GizmoOperation operation, const ImVec2& at, const Camera* camera, glm::mat4 matrix = glm::mat4(1.0f)) {
    const float* view = glm::value_ptr(camera->mWorldToCamera);
    const float* projection = glm::value_ptr(camera->mCameraToWindow);
    int grabbed = TransformGizmo::None;
    TransformGizmo::Reset();
    TransformGizmo::SetRect(0, 0, 1280.0f, 720.0f);
    for (bool down : {false, false, true}) {
        ImGuiIO& io = ImGui::GetIO();
        io.MousePos = at;
        io.MouseDown[0] = down;
        ImGui::NewFrame();
        TransformGizmo::StartFrame();
        TransformGizmo::Interact(view, projection, operation, GizmoMode::World, glm::value_ptr(matrix));
        grabbed = TransformGizmo::CurrentMoveType();
        ImGui::Render();
    }
    ImGui::GetIO().MouseDown[0] = false;
    return grabbed;
}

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

// The ring about X was drawn in Y's colour and the other way round, and the
// highlight followed the wrong ring: each ring must lie across its own axis
// and be the one grabbed where it is drawn.
TEST_F(TransformGizmoTest, EachRotationRingLiesAcrossItsAxisAndGrabsThatAxis) {
    for (int axis = 0; axis < 3; ++axis) {
        for (float angle : {0.0f, 0.7f, 2.0f, 3.5f, 5.9f}) {
            float p[3];
            TransformGizmo::RingPoint(axis, angle, p);
            EXPECT_FLOAT_EQ(0.0f, p[axis]) << "axis " << axis;
            EXPECT_NEAR(1.0f, std::sqrt(p[0] * p[0] + p[1] * p[1] + p[2] * p[2]), 1e-5f);
        }
    }
    const glm::vec3 eye(12.0f, 9.0f, 15.0f);
    mCamera->mWorldToCamera = glm::lookAt(eye, glm::vec3(0.0f), glm::vec3(0, 1, 0));
    const ImVec2 centre = ScreenOf(glm::vec3(0));
    GrabAt(GizmoOperation::Rotate, ImVec2(0, 0), mCamera);  // leaves the screen factor of this view
    const float factor = TransformGizmo::ScreenFactor();
    for (int axis = 0; axis < 3; ++axis) {
        SCOPED_TRACE(axis);
        // A point of the ring on the side facing the camera, away from the
        // places where rings cross.
        glm::vec3 best(0.0f);
        float bestFacing = -1e9f;
        for (int k = 0; k < 16; ++k) {
            float p[3];
            TransformGizmo::RingPoint(axis, 0.3f + k * 0.39f, p);
            const glm::vec3 point(p[0], p[1], p[2]);
            const float facing = glm::dot(point, glm::normalize(eye));
            if (facing > bestFacing) {
                bestFacing = facing;
                best = point;
            }
        }
        const ImVec2 at = ScreenOf(best * factor);
        ASSERT_GT(DistanceSquared(at, centre), 100.0f);
        EXPECT_EQ(TransformGizmo::RotateX + axis, GrabAt(GizmoOperation::Rotate, at, mCamera));
        // The highlighted ring is the one under the mouse.
        EXPECT_LT(NearestVertexOfColour(at, 0x8A1080FF), 4.0f);
    }
}

// An object straight ahead of the camera (where new objects land): the X
// arrow's hit plane held the eye and the arrow could not be grabbed.
TEST_F(TransformGizmoTest, TheArrowsOfAnObjectStraightAheadCanBeGrabbed) {
    struct Case {
        glm::vec3 eye;
        glm::vec3 object;
    } cases[] = {
        {{0, 0, 20}, {0, 0, 0}},
        {{0, 0, 20}, {0, 0, 10}},
        {{5, 3, 20}, {5, 3, -4}},
        {{0, 8, 20}, {0, 8, 0}},
        // Where "New > Object" puts it: ten units along the camera's view.
        {{3.7f, -1.3f, 17.9f}, {3.7f, -1.3f, 7.9f}},
        {{-12.25f, 6.5f, 40.125f}, {-12.25f, 6.5f, 30.125f}},
        {{0.1f, 0.2f, 0.3f}, {0.1f, 0.2f, -9.7f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "eye " << c.eye.x << "," << c.eye.y << "," << c.eye.z);
        mCamera->mWorldToCamera = glm::lookAt(c.eye, glm::vec3(c.eye.x, c.eye.y, c.object.z), glm::vec3(0, 1, 0));
        const glm::mat4 matrix = glm::translate(glm::mat4(1.0f), c.object);
        GrabAt(GizmoOperation::Translate, ImVec2(0, 0), mCamera, matrix);
        const float factor = TransformGizmo::ScreenFactor();
        for (float along : {0.4f, 0.7f, 0.9f}) {
            EXPECT_EQ(TransformGizmo::MoveX,
                      GrabAt(GizmoOperation::Translate, ScreenOf(c.object + glm::vec3(along * factor, 0, 0)), mCamera,
                             matrix))
                << along;
            EXPECT_EQ(TransformGizmo::MoveY,
                      GrabAt(GizmoOperation::Translate, ScreenOf(c.object + glm::vec3(0, along * factor, 0)), mCamera,
                             matrix))
                << along;
            EXPECT_EQ(TransformGizmo::ScaleX,
                      GrabAt(GizmoOperation::Scale, ScreenOf(c.object + glm::vec3(along * factor, 0, 0)), mCamera,
                             matrix))
                << along;
        }
    }
}
