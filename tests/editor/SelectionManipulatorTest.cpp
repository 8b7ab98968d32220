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

    const ImVec2 grab = XArrowOf(glm::vec3(1, 0, 0));
    Drag(grab, {ImVec2(grab.x + 100, grab.y)});
    const float moved = a->mTransform.mWorldPosition.x + 2.0f;
    EXPECT_GT(moved, 2.5f);
    EXPECT_NEAR(moved, b->mTransform.mWorldPosition.x - 4.0f, 1e-4);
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
    EXPECT_EQ(3u, mRoot->mChildList.size());
}

TEST_F(SelectionManipulatorTest, AHeldScaleDragKeepsGrowing) {
    GameObject* object = Make("Box");
    mEditor->SelectOnly(object);
    mEditor->mOperation = GizmoOperation::Scale;
    const ImVec2 centre = ScreenOf(glm::vec3(0));
    // 100 pixels right is a factor of 2; every held frame adds 1 again.
    Drag(centre, {ImVec2(centre.x + 100, centre.y)});
    EXPECT_NEAR(2.0f, object->mTransform.mScale.x, 1e-4);
    Drag(ImVec2(centre.x + 100, centre.y), {});
    EXPECT_NEAR(3.0f, object->mTransform.mScale.y, 1e-4);
}

TEST_F(SelectionManipulatorTest, NothingMovesWithoutASelectionOrCamera) {
    GameObject* object = Make("Box");
    mEditor->mSelected = object;  // inspected, but nothing in the selection
    const ImVec2 grab = XArrowOf(glm::vec3(0));
    Drag(grab, {ImVec2(grab.x + 100, grab.y)});
    EXPECT_EQ(glm::vec3(0), object->mTransform.mWorldPosition);

    mEditor->SelectOnly(object);
    mEditor->mCamera = nullptr;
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
        for (float d = 12; d < 150 && grab.x < 0; d += 0.25f) {
            Mouse(centre.x + d, centre.y - d, false);
            Frame([&] { mEditor->ManipulateSelection(); });
            if (TransformGizmo::IsOver()) grab = ImVec2(centre.x + d, centre.y - d);
        }
        EXPECT_GE(grab.x, 0.0f);
        Drag(grab, {ImVec2(grab.x + 40, grab.y + 40)});
        Mouse(grab.x + 40, grab.y + 40, false);
        Frame([&] { mEditor->ManipulateSelection(); });
        return glm::angle(object->mTransform.mQuat);
    };
    EXPECT_GT(turnOf(top), 0.05f);
    EXPECT_NEAR(0.0f, turnOf(child), 1e-6f);
}
