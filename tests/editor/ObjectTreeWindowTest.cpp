/*
 * Runs the object tree's click, delete, drop, reorder and add operations on the editor and checks
 * the selection and hierarchy they leave behind. Most tests call the operations directly; one goes
 * through drawn ImGui frames with a simulated mouse. The state under test is a pair:
 * mMultiSelection holds the group in order, and mSelected is the anchor that a Shift range runs
 * to. Each test starts from the same tree, Parent with children A to D beside a separate Other.
 */
#include "EditorFixture.h"

#include "vexlorengine/editor/ObjectTreeWindow.h"

#include <imgui_internal.h>

class ObjectTreeWindowTest : public EditorTest {
protected:
    void SetUp() override {
        EditorTest::SetUp();
        mParent = Make("Parent");
        // Creation order becomes sibling order, which the Shift range and the mChildList index
        // checks below depend on.
        for (const char* name : {"A", "B", "C", "D"}) mChildren.push_back(Make(name, mParent));
        mOther = Make("Other");
    }
    std::vector<GameObject*> Selection() const { return mEditor->mMultiSelection; }

    GameObject* mParent = nullptr;
    GameObject* mOther = nullptr;
    std::vector<GameObject*> mChildren;
};

TEST_F(ObjectTreeWindowTest, ClicksSelectSingleRangesAndToggles) {
    GameObject* a = mChildren[0];
    GameObject* c = mChildren[2];
    ObjectTreeWindow::Click(*mEditor, a, false, false);
    EXPECT_EQ(a, mEditor->mSelected);
    EXPECT_EQ(std::vector<GameObject*>{a}, Selection());

    // Shift: the run from the clicked sibling toward the anchor.
    ObjectTreeWindow::Click(*mEditor, mChildren[3], false, true);
    // The anchor A stays in front and the run is added from the clicked end: D, C, B. The order
    // matters because the front member becomes the next anchor when A leaves.
    EXPECT_EQ((std::vector<GameObject*>{a, mChildren[3], c, mChildren[1]}), Selection());
    EXPECT_EQ(a, mEditor->mSelected);

    // Shift under another parent does nothing; a plain click on a member
    // keeps the group.
    ObjectTreeWindow::Click(*mEditor, mOther, false, true);
    EXPECT_EQ(4u, Selection().size());
    ObjectTreeWindow::Click(*mEditor, c, false, false);
    EXPECT_EQ(4u, Selection().size());

    // Ctrl on a member removes it; the anchor passes to the first member.
    ObjectTreeWindow::Click(*mEditor, a, true, false);
    EXPECT_EQ((std::vector<GameObject*>{mChildren[3], c, mChildren[1]}), Selection());
    EXPECT_EQ(mChildren[3], mEditor->mSelected);
}

TEST_F(ObjectTreeWindowTest, CtrlNeverHoldsAnObjectWithItsDescendant) {
    ObjectTreeWindow::Click(*mEditor, mChildren[0], false, false);
    ObjectTreeWindow::Click(*mEditor, mChildren[1], true, false);
    // The parent of selected objects comes in and they drop out.
    ObjectTreeWindow::Click(*mEditor, mParent, true, false);
    EXPECT_EQ(std::vector<GameObject*>{mParent}, Selection());
    EXPECT_EQ(mParent, mEditor->mSelected);
    // A child of a selected object cannot join.
    ObjectTreeWindow::Click(*mEditor, mChildren[2], true, false);
    EXPECT_EQ(std::vector<GameObject*>{mParent}, Selection());
    // C is not in the list itself; it counts as selected because its parent is.
    EXPECT_TRUE(ObjectTreeWindow::IsSelectedInEditor(*mEditor, mChildren[2]));
    EXPECT_FALSE(ObjectTreeWindow::IsSelectedInEditor(*mEditor, mOther));
}

TEST_F(ObjectTreeWindowTest, DeleteMarksTheSelectionDeadAndReportsAnEmptyOne) {
    testing::internal::CaptureStdout();
    mEditor->DeleteSelection();
    EXPECT_EQ("There is not any item at multiObject\n", testing::internal::GetCapturedStdout());

    ObjectTreeWindow::Click(*mEditor, mChildren[0], false, false);
    ObjectTreeWindow::Click(*mEditor, mOther, true, false);
    mEditor->DeleteSelection();
    // Deletion has only cleared mAlive at this point, so the pointers can still be read.
    EXPECT_FALSE(mChildren[0]->mAlive);
    EXPECT_FALSE(mOther->mAlive);
    EXPECT_TRUE(mChildren[1]->mAlive);
    EXPECT_TRUE(Selection().empty());
    EXPECT_EQ(nullptr, mEditor->mSelected);
}

TEST_F(ObjectTreeWindowTest, DropsReparentKeepWorldPlacementAndRefuseCycles) {
    mParent->mTransform.mPosition = glm::vec3(5, 0, 0);
    mParent->mTransform.Update();
    mOther->mTransform.mPosition = glm::vec3(1, 2, 3);
    mOther->mTransform.Update();
    mEditor->mMultiSelection = {mParent, mOther};

    // Dropped onto a child of a selected object: that member stays put.
    ObjectTreeWindow::DropOnto(*mEditor, mChildren[0]);
    EXPECT_EQ(mRoot, mParent->mParent);
    EXPECT_EQ(mChildren[0], mOther->mParent);
    // Other stood at world x = 1 and A sits at 5 through Parent, so the local x has to become -4.
    // Keeping the local 1 would show up here as 6.
    EXPECT_NEAR(1.0f, mOther->mTransform.mWorldPosition.x, 1e-5);

    // The reorder slot: next sibling of B, same world place.
    mEditor->mMultiSelection = {mOther};
    ObjectTreeWindow::ReorderAfter(*mEditor, mChildren[1]);
    ASSERT_EQ(mParent, mOther->mParent);
    EXPECT_EQ(mOther, mParent->mChildList[2]);
    EXPECT_NEAR(1.0f, mOther->mTransform.mWorldPosition.x, 1e-5);
    // The move also has to take Other out of A's children, or it would hang under two parents.
    EXPECT_EQ(nullptr, mChildren[0]->FindChildById(mOther->mId));
}

TEST_F(ObjectTreeWindowTest, ClickingANodeInTheWindowSelectsIt) {
    auto draw = [&] {
        ImGui::SetNextWindowPos(ImVec2(0, 0));
        ImGui::SetNextWindowSize(ImVec2(400, 400));
        mEditor->ShowObjectsWindow();
    };
    Mouse(-100, -100, false);
    Frame(draw);
    ImGuiWindow* window = ImGui::FindWindowByName("Objects");
    ASSERT_NE(nullptr, window);
    const std::string label = "Parent##" + std::to_string(mParent->mId);
    // ImGui hashes the whole label, including the part after ##. Between frames the window is back
    // at its base ID scope, so this matches only a node submitted with no pushed ID around it.
    const ImGuiID node = window->GetID(label.c_str());
    // Find the node's row by hovering down the window.
    ImVec2 onParent(-1, -1);
    // Steps of 3 pixels are smaller than a text row, so no row is skipped. HoveredId survives
    // until the next NewFrame, which is why it can be read after Frame returns.
    for (float y = window->ContentRegionRect.Min.y; y < 200 && onParent.y < 0; y += 3) {
        Mouse(80, y, false);
        Frame(draw);
        if (ImGui::GetCurrentContext()->HoveredId == node) onParent = ImVec2(80, y);
    }
    ASSERT_GE(onParent.y, 0.0f);
    EXPECT_EQ(nullptr, mEditor->mSelected);
    // The scan left the mouse hovering the node, so one frame with the button down is enough:
    // selection happens on the press, without a release.
    Mouse(onParent.x, onParent.y, true);
    Frame(draw);
    EXPECT_EQ(mParent, mEditor->mSelected);
    EXPECT_EQ(std::vector<GameObject*>{mParent}, Selection());
}

TEST_F(ObjectTreeWindowTest, AddObjectRefusesEmptyNamesAndSelectsTheNewOne) {
    EXPECT_EQ(nullptr, ObjectTreeWindow::AddObject(*mEditor, ""));
    GameObject* made = ObjectTreeWindow::AddObject(*mEditor, "Fresh");
    ASSERT_NE(nullptr, made);
    EXPECT_EQ(mRoot, made->mParent);
    EXPECT_EQ(made, mEditor->mSelected);
    EXPECT_EQ(std::vector<GameObject*>{made}, Selection());
}
