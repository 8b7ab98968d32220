/*
 * Checks how a transform combines its local position, scale and rotation with its parent's into
 * world values. Writing a local field leaves the world values stale until Update or a setter
 * recomputes them, and a setter on a parent carries on to the whole subtree. World setters work
 * the other way and solve for the local values that give the requested world result. Top-level
 * objects have no parent transform, so their local and world values agree.
 */
#include "ObjectModelFixture.h"
#include "vexlorengine/core/JsonFile.h"
#include "vexlorengine/ecs/JsonVector.h"

#include <glm/gtc/epsilon.hpp>

namespace {

using TransformTest = ObjectModelTest;

bool Near(const glm::vec3& a, const glm::vec3& b, float epsilon = 1e-4f) {
    return glm::all(glm::epsilonEqual(a, b, epsilon));
}

// Takes the absolute value because a quaternion and its negation are the same rotation. For unit
// quaternions the dot product is the cosine of half the angle between them, so 0.9999 admits about
// 1.6 degrees.
bool SameRotation(const glm::quat& a, const glm::quat& b) { return std::abs(glm::dot(a, b)) > 0.9999f; }

TEST_F(TransformTest, ObjectsUnderTheRootHaveWorldEqualToLocal) {
    GameObject* object = Make("A");
    EXPECT_EQ(object->mTransform.mParent, nullptr);
    object->mTransform.mPosition = glm::vec3(1, 2, 3);
    object->mTransform.mScale = glm::vec3(2, 3, 4);
    object->mTransform.Update();
    EXPECT_EQ(object->mTransform.mWorldPosition, glm::vec3(1, 2, 3));
    EXPECT_EQ(object->mTransform.mWorldScale, glm::vec3(2, 3, 4));
}

TEST_F(TransformTest, MovingAParentMovesTheWholeSubtreeAtOnce) {
    GameObject* parent = Make("Parent");
    GameObject* child = Make("Child", parent);
    GameObject* grandchild = Make("Grandchild", child);
    EXPECT_EQ(child->mTransform.mParent, &parent->mTransform);
    child->mTransform.mPosition = glm::vec3(0, 1, 0);
    grandchild->mTransform.mPosition = glm::vec3(0, 0, 1);
    parent->mTransform.SetWorldPosition(glm::vec3(10, 0, 0));
    // The offsets add up: (10, 0, 0) + (0, 1, 0) + (0, 0, 1). The child and grandchild positions
    // were plain field writes, brought up to date by the parent's setter.
    EXPECT_TRUE(Near(grandchild->mTransform.mWorldPosition, glm::vec3(10, 1, 1)));
    EXPECT_EQ(child->mTransform.mPosition, glm::vec3(0, 1, 0));
    parent->mTransform.SetRotationEuler(glm::vec3(0, glm::radians(90.0f), 0));
    // Yaw of 90 degrees turns +Z onto +X.
    EXPECT_TRUE(Near(grandchild->mTransform.mWorldPosition, glm::vec3(11, 1, 0)));
    EXPECT_TRUE(Near(grandchild->mTransform.mForward, glm::vec3(1, 0, 0)));
}

TEST_F(TransformTest, WorldSettersUnderAScaledAndTurnedParent) {
    GameObject* parent = Make("Parent");
    parent->mTransform.mScale = glm::vec3(2);
    parent->mTransform.mPosition = glm::vec3(4, 0, 0);
    parent->mTransform.SetRotationEuler(glm::vec3(0.3f, 1.1f, -0.4f));
    GameObject* child = Make("Child", parent);

    child->mTransform.SetWorldPosition(glm::vec3(6, 2, 0));
    EXPECT_TRUE(Near(child->mTransform.mWorldPosition, glm::vec3(6, 2, 0)));
    // The world offset from the parent is (2, 2, 0), about 2.83 long, and the parent's scale of 2
    // halves it to 1.41. The parent's rotation changes the direction of the local position, so
    // just its length is compared.
    EXPECT_NEAR(glm::length(child->mTransform.mPosition), glm::length(glm::vec3(2, 2, 0)) / 2.0f, 1e-4f);

    const glm::vec3 euler(0.2f, -0.7f, 0.5f);
    child->mTransform.SetWorldRotationEuler(euler);
    EXPECT_TRUE(SameRotation(child->mTransform.mWorldQuat, glm::quat(euler)));

    child->mTransform.SetWorldScale(glm::vec3(3));
    EXPECT_TRUE(Near(child->mTransform.mWorldScale, glm::vec3(3)));
    // World scale 3 under a parent scale of 2 needs a local 1.5.
    EXPECT_TRUE(Near(child->mTransform.mScale, glm::vec3(1.5f)));
}

TEST_F(TransformTest, LookAtTurnsForwardToTheTargetAndIgnoresNearTargets) {
    GameObject* object = Make("A");
    // Half a unit away counts as too near, so forward keeps its initial +Z; the target 2 units
    // away does turn it.
    object->mTransform.LookAt(glm::vec3(0.5f, 0, 0));
    EXPECT_TRUE(Near(object->mTransform.mForward, glm::vec3(0, 0, 1)));
    object->mTransform.LookAt(glm::vec3(2, 0, 0));
    EXPECT_TRUE(Near(object->mTransform.mForward, glm::vec3(1, 0, 0)));

    GameObject* parent = Make("Parent");
    parent->mTransform.SetRotationEuler(glm::vec3(0, 1.0f, 0));
    parent->mTransform.SetWorldPosition(glm::vec3(5, 0, 5));
    GameObject* child = Make("Child", parent);
    // The child sits at its parent's position (5, 0, 5), so the target lies straight along -Z; the
    // parent's yaw of 1 radian has to be cancelled out to face it.
    child->mTransform.LookAt(glm::vec3(5, 0, -5), true, glm::vec3(0, 1, 0));
    EXPECT_TRUE(Near(child->mTransform.mForward, glm::vec3(0, 0, -1)));
}

TEST_F(TransformTest, RotateNormalisesItsAxis) {
    GameObject* a = Make("A");
    GameObject* b = Make("B");
    a->mTransform.Rotate(0.8f, glm::vec3(0, 2, 0));
    b->mTransform.Rotate(0.8f, glm::vec3(0, 1, 0));
    EXPECT_TRUE(SameRotation(a->mTransform.mQuat, b->mTransform.mQuat));
}

TEST_F(TransformTest, RotateWorldAxisTurnsAboutTheWorldAxisUnderATurnedParent) {
    GameObject* parent = Make("Parent");
    // The parent's own Y axis now points along the world's Z, so a turn about the wrong Y would be
    // noticed.
    parent->mTransform.SetRotationEuler(glm::vec3(glm::radians(90.0f), 0, 0));
    GameObject* child = Make("Child", parent);
    const glm::quat before = child->mTransform.mWorldQuat;
    child->mTransform.RotateWorldAxis(0.5f, glm::vec3(0, 1, 0));
    // The world rotation is turned about the world's Y, not the parent's.
    EXPECT_TRUE(SameRotation(child->mTransform.mWorldQuat, glm::angleAxis(0.5f, glm::vec3(0, 1, 0)) * before));
}

TEST_F(TransformTest, FromJsonLeavesDerivedValuesStaleAndMissingRotationIsIdentity) {
    GameObject* object = Make("A");
    Json::Value form;
    JsonWriteVec3(glm::vec3(7, 8, 9), form["mPosition"]);
    JsonWriteVec3(glm::vec3(1), form["mScale"]);
    object->mTransform.FromJson(form);
    // FromJson does not recompute world values, so the position here is still the initial zero.
    EXPECT_EQ(object->mTransform.mWorldPosition, glm::vec3(0));
    object->mTransform.Update();
    EXPECT_EQ(object->mTransform.mWorldPosition, glm::vec3(7, 8, 9));
    // No rotation was stored. Identity is needed here, since reading the absent members as zero
    // would give a quaternion that is no rotation.
    EXPECT_TRUE(Near(object->mTransform.mForward, glm::vec3(0, 0, 1)));
}

TEST_F(TransformTest, JsonRoundTripIsExact) {
    GameObject* object = Make("A");
    object->mTransform.mPosition = glm::vec3(1.5f, -2.0f, 0.25f);
    object->mTransform.mScale = glm::vec3(0.1f, 3.3f, 7.77f);
    object->mTransform.SetRotationEuler(glm::vec3(0.1f, 0.2f, 0.3f));
    Json::Value form;
    object->mTransform.ToJson(form);
    const std::string text = JsonFile::ToStyledText(form);
    Json::Value parsed;
    ASSERT_TRUE(JsonFile::Parse(text, parsed));
    Transform read;
    read.FromJson(parsed);
    EXPECT_EQ(read.mPosition, object->mTransform.mPosition);
    EXPECT_EQ(read.mScale, object->mTransform.mScale);
    EXPECT_EQ(read.mQuat, object->mTransform.mQuat);
}

}  // namespace
