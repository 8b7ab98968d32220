/*
 * Drags the transform gizmo with a simulated mouse and checks what the editor's manipulation does
 * to the selected objects. Each step sets the mouse and then runs one frame of
 * ManipulateSelection, so a drag is a sequence of frames: hover, press, then moves with the button
 * held. The gizmo keeps its own state between frames outside the editor, which is why tests that
 * drag several times release the button or call TransformGizmo::Reset in between.
 */
#include "EditorFixture.h"

#include <glm/gtx/quaternion.hpp>

class SelectionManipulatorTest : public EditorTest {
protected:
    // Hover and press on grab, then one frame per extra mouse position with
    // the button held, each running the editor's manipulation.
    void Drag(const ImVec2& grab, const std::vector<ImVec2>& moves) {
        auto step = [&](const ImVec2& at, bool down) {
            Mouse(at.x, at.y, down);
            Frame([&] { mEditor->ManipulateSelection(); });
        };
        // The frame with the button up makes the next one a fresh press. Drag returns with the
        // button still down, so a caller that needs the release has to run it.
        step(grab, false);
        step(grab, true);
        for (const ImVec2& at : moves) step(at, true);
    }
    ImVec2 XArrowOf(const glm::vec3& point) {
        const ImVec2 centre = ScreenOf(point);
        return ImVec2(centre.x + 40, centre.y);
    }
    void Place(GameObject* object, const glm::vec3& position) {
        object->mTransform.mPosition = position;
        object->mTransform.Update();
    }
};

TEST_F(SelectionManipulatorTest, MembersUnderDifferentParentsMoveAsOneBlock) {
    GameObject* a = Make("A");
    GameObject* holder = Make("Holder");
    Place(a, glm::vec3(-2, 0, 0));
    Place(holder, glm::vec3(4, 0, 0));
    GameObject* b = Make("B", holder);
    mEditor->mSelected = a;
    mEditor->mMultiSelection = {a, b};

    // The gizmo sits at the average of the members' world positions: A at -2 and B at 4 give x =
    // 1.
    const ImVec2 grab = XArrowOf(glm::vec3(1, 0, 0));
    Drag(grab, {ImVec2(grab.x + 100, grab.y)});
    const float moved = a->mTransform.mWorldPosition.x + 2.0f;
    EXPECT_GT(moved, 2.5f);
    EXPECT_NEAR(moved, b->mTransform.mWorldPosition.x - 4.0f, 1e-4);
    // B's movement goes into its own transform; its unselected parent stays where it was.
    EXPECT_EQ(glm::vec3(4, 0, 0), holder->mTransform.mWorldPosition);
}

TEST_F(SelectionManipulatorTest, ShiftAtTheStartOfAMoveMovesCopies) {
    GameObject* original = Make("Crate");
    mEditor->SelectOnly(original);
    Key(SDLK_LSHIFT, Held);
    const ImVec2 grab = XArrowOf(glm::vec3(0));
    Drag(grab, {ImVec2(grab.x + 50, grab.y), ImVec2(grab.x + 100, grab.y)});

    EXPECT_EQ(glm::vec3(0), original->mTransform.mWorldPosition);
    ASSERT_EQ(1u, mEditor->mMultiSelection.size());
    GameObject* copy = mEditor->mMultiSelection.front();
    EXPECT_NE(original, copy);
    EXPECT_EQ(copy, mEditor->mSelected);
    EXPECT_EQ("Crate", copy->mName);
    EXPECT_GT(copy->mTransform.mWorldPosition.x, 1.0f);
    // Shift stays held through two move frames, so copying again on the second would raise this
    // count.
    EXPECT_EQ(3u, mRoot->mChildList.size());
}

// A held scale drag once added its factor again every frame (2.5 grew to
// 12.9 in 1.5 s): the scale follows the drag from where it started, stays
// put while the mouse does, and never reaches zero.
TEST_F(SelectionManipulatorTest, AScaleDragFollowsTheMouseFromItsStartAndNeverReachesZero) {
    // The factor is 1 + offset / 100, applied to the scale at the press: 2.5 with an offset of 20
    // gives 2.5 * 1.2 = 3, however many frames repeat it. Only the last offset counts, so 100 then
    // 50 takes 2 to 3. An offset of -500 would give a factor of -4 and is held at 0.001.
    struct Case {
        float start;
        std::vector<float> moves;  // mouse x offsets from the centre, one frame each
        float expected;
    } cases[] = {
        {1.0f, {100}, 2.0f},
        {1.0f, {100, 100, 100, 100, 100, 100}, 2.0f},
        {2.5f, {20, 20, 20, 20, 20, 20, 20, 20}, 3.0f},
        {2.0f, {100, 50}, 3.0f},
        {1.0f, {-500, -500, -500}, 0.001f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "from " << c.start << " after " << c.moves.size() << " frames");
        GameObject* object = Make("Box");
        object->mTransform.mScale = glm::vec3(c.start);
        object->mTransform.Update();
        mEditor->SelectOnly(object);
        mEditor->mOperation = GizmoOperation::Scale;
        const ImVec2 centre = ScreenOf(glm::vec3(0));
        std::vector<ImVec2> moves;
        for (float dx : c.moves) moves.emplace_back(centre.x + dx, centre.y);
        Drag(centre, moves);
        EXPECT_NEAR(c.expected, object->mTransform.mScale.x, 1e-4f);
        EXPECT_NEAR(c.expected, object->mTransform.mScale.z, 1e-4f);
        EXPECT_GT(object->mTransform.mScale.y, 0.0f);
        Mouse(centre.x, centre.y, false);
        Frame([&] { mEditor->ManipulateSelection(); });
        EXPECT_NEAR(c.expected, object->mTransform.mScale.x, 1e-4f) << "releasing keeps the scale";
        // No frame runs between marking the object dead and clearing the selection, so the editor
        // never manipulates a dead object. Reset keeps this drag out of the next case.
        object->mAlive = false;
        mManager->Refresh();
        mEditor->SelectOnly(nullptr);
        TransformGizmo::Reset();
    }
}

TEST_F(SelectionManipulatorTest, NothingMovesWithoutASelectionOrCamera) {
    GameObject* object = Make("Box");
    mEditor->mSelected = object;  // inspected, but nothing in the selection
    const ImVec2 grab = XArrowOf(glm::vec3(0));
    Drag(grab, {ImVec2(grab.x + 100, grab.y)});
    EXPECT_EQ(glm::vec3(0), object->mTransform.mWorldPosition);

    mEditor->SelectOnly(object);
    mEditor->mCamera = nullptr;
    // Starts the second drag without state from the first, so only the absent camera can explain
    // the object staying put.
    TransformGizmo::Reset();
    Drag(grab, {ImVec2(grab.x + 100, grab.y)});
    EXPECT_EQ(glm::vec3(0), object->mTransform.mWorldPosition);
}

TEST_F(SelectionManipulatorTest, RotationTurnsOnlyASingleObjectUnderTheRoot) {
    GameObject* holder = Make("Holder");
    GameObject* child = Make("Child", holder);
    GameObject* top = Make("Top");
    mEditor->mOperation = GizmoOperation::Rotate;
    const ImVec2 centre = ScreenOf(glm::vec3(0));

    auto turnOf = [&](GameObject* object) {
        mEditor->SelectOnly(object);
        TransformGizmo::Reset();
        // Find the outer circle by hovering outward along the diagonal,
        // away from the rings seen edge-on.
        ImVec2 grab(-1, -1);
        // Screen y grows downward, so this walks up and to the right, in quarter-pixel steps
        // because the circle is a thin target.
        for (float d = 12; d < 150 && grab.x < 0; d += 0.25f) {
            Mouse(centre.x + d, centre.y - d, false);
            Frame([&] { mEditor->ManipulateSelection(); });
            if (TransformGizmo::IsOver()) grab = ImVec2(centre.x + d, centre.y - d);
        }
        // The lambda returns a value, which rules out gtest's ASSERT macros here.
        EXPECT_GE(grab.x, 0.0f);
        // Moving by (40, 40) is at right angles to the (d, -d) direction of the grab, so the mouse
        // follows the circle's tangent and gives a clear turn.
        Drag(grab, {ImVec2(grab.x + 40, grab.y + 40)});
        Mouse(grab.x + 40, grab.y + 40, false);
        Frame([&] { mEditor->ManipulateSelection(); });
        return glm::angle(object->mTransform.mQuat);
    };
    EXPECT_GT(turnOf(top), 0.05f);
    // The gizmo was found under the mouse for the child as well, yet the drag leaves its rotation
    // alone.
    EXPECT_NEAR(0.0f, turnOf(child), 1e-6f);
}
