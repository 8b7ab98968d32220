/*
 * Checks ray casts at each level, from single shapes through colliders and groups up to Raycast,
 * which searches the groups paired with the ray's own. Results are distances along the ray and a
 * miss is -1, but the box tests can also return a negative entry distance when the box lies behind
 * the origin or around it. Most tests therefore compare exact distances, worked out from shapes
 * placed on the z axis.
 */
#include "PhysicsFixture.h"

#include "vexlorengine/physics/Ray.h"

#include <glm/gtc/quaternion.hpp>

class RayTest : public PhysicsTest {};

TEST_F(RayTest, ShapePrimitivesFromOutsideInsideAndAlongAFace) {
    struct Case {
        const char* name;
        glm::vec3 origin, direction;
        bool sphere;
        float expected;
    };
    // Box: centre (0, 0, 10), full size 2. Sphere: same centre, radius 1.
    const std::vector<Case> cases = {
        {"box ahead", {0, 0, 0}, {0, 0, 1}, false, 9.0f},
        {"box behind", {0, 0, 0}, {0, 0, -1}, false, -11.0f},
        {"from inside a box the entry lies behind", {0, 0, 10}, {0, 0, 1}, false, -1.0f},
        {"parallel outside the slab", {0, 2, 0}, {0, 0, 1}, false, -1.0f},
        {"parallel inside the slab", {0, 0.5f, 0}, {0, 0, 1}, false, 9.0f},
        {"along a face", {1, 0, 0}, {0, 0, 1}, false, 9.0f},
        {"sphere ahead", {0, 0, 0}, {0, 0, 1}, true, 9.0f},
        {"from inside a sphere the far side", {0, 0, 10}, {0, 0, 1}, true, 1.0f},
        {"sphere behind", {0, 0, 20}, {0, 0, 1}, true, -1.0f},
        {"sphere missed", {0, 3, 0}, {0, 0, 1}, true, -1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Ray ray(c.origin, c.direction);
        // The box spans z from 9 to 11, so a ray going the other way enters it at -11. From its
        // centre the entry is at -1, the same number as a miss. The sphere differs: from inside it
        // gives the far side, and when wholly behind it gives -1.
        const float d = c.sphere ? ray.IntersectSphere({0, 0, 10}, 1.0f) : ray.IntersectAabb({0, 0, 10}, {2, 2, 2});
        EXPECT_NEAR(c.expected, d, 1e-4f);
    }
}

TEST_F(RayTest, RaycastReturnsTheNearestHitOfPairedGroupsOnly) {
    mSystem->AddGroup("Probe");
    mSystem->AddGroup("Walls");
    const uint64_t probe = mSystem->GetGroupIndex("Probe");
    const uint64_t walls = mSystem->GetGroupIndex("Walls");
    GameObject* far = MakeBody("Far", AABB, {0, 0, 20}, 2, Solid);
    GameObject* near = MakeBody("Near", SPHERE, {0, 0, 10}, 1, Dynamic);
    // Its front face is at distance 4, nearer than the other two, so it would win if Raycast
    // ignored the pairs.
    MakeBody("Hidden", AABB, {0, 0, 5}, 2, Solid, walls);

    Ray ray({0, 0, 0}, {0, 0, 1}, static_cast<uint32_t>(probe));
    Collider* hit = nullptr;
    // A value that no hit here produces, so an untouched output can be told from a written one.
    glm::vec3 point(-7.0f);
    EXPECT_FLOAT_EQ(9.0f, Raycast(ray, &hit, &point));
    EXPECT_EQ(ColliderOf(near), hit);
    EXPECT_FLOAT_EQ(9.0f, point.z);

    ColliderOf(near)->mEnabled = false;
    // With the sphere disabled the search moves on to the far box, whose front face is at 20 - 1 =
    // 19.
    EXPECT_FLOAT_EQ(19.0f, Raycast(ray, &hit, &point));
    EXPECT_EQ(ColliderOf(far), hit);

    for (ColPair& pair : mSystem->mPairs) pair.mState = false;
    hit = nullptr;
    point = glm::vec3(-7.0f);
    EXPECT_FLOAT_EQ(-1.0f, Raycast(ray, &hit, &point));
    EXPECT_EQ(nullptr, hit);
    EXPECT_EQ(glm::vec3(-7.0f), point) << "a miss leaves the outputs alone";

    // CastGroup does not consult the pairs, so it still finds the box at 5 - 1 = 4 after they have
    // all been switched off.
    EXPECT_FLOAT_EQ(4.0f, ray.CastGroup(mSystem->GetGroup(walls)));
}

TEST_F(RayTest, EqualDistancesKeepTheFirstFoundMovingBeforeStill) {
    GameObject* still = MakeBody("Still", AABB, {0, 0, 10}, 2, Solid);
    // Created second at the same place, so its win cannot come from creation order. An equal
    // distance must not replace a hit already found.
    GameObject* moving = MakeBody("Moving", AABB, {0, 0, 10}, 2, Kinematic);
    (void)still;
    Collider* hit = nullptr;
    Ray({0, 0, 0}, {0, 0, 1}).CastGroup(mSystem->GetGroup(0), &hit);
    EXPECT_EQ(ColliderOf(moving), hit);
}

TEST_F(RayTest, AnOrientedBoxIsTestedAtItsOffsetAlongItsObjectsAxes) {
    struct Case {
        const char* name;
        glm::vec3 offset;
        float scale;
        glm::vec3 origin;
        float expected;  // along +z: -1 for a miss, the entry behind from inside
        glm::vec3 point;
    };
    // The object stands at (0, 0, 10) turned 45 degrees about y; its box has
    // full size 2 (a corner points at the ray), times the object's scale.
    const float corner = std::sqrt(2.0f);
    const std::vector<Case> cases = {
        {"no offset", {0, 0, 0}, 1, {0, 0, 0}, 10 - corner, {0, 0, 10 - corner}},
        {"raised: the ray through the object passes under", {0, 5, 0}, 1, {0, 0, 0}, -1, {}},
        {"raised: hit at its height", {0, 5, 0}, 1, {0, 5, 0}, 10 - corner, {0, 5, 10 - corner}},
        {"to the side: hit beside the object", {3, 0, 0}, 1, {3, 0, 0}, 10 - corner, {3, 0, 10 - corner}},
        {"to the side: the ray through the object misses", {3, 0, 0}, 1, {0, 0, 0}, -1, {}},
        {"the offset is not scaled, the size is", {0, 0, -4}, 2, {0, 0, 0}, 6 - 2 * corner, {0, 0, 6 - 2 * corner}},
        {"from inside the offset box the entry lies behind", {0, 5, 0}, 1, {0, 5, 10}, -corner, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* object = MakeBody("Turned", OBB, {0, 0, 10}, 2, Solid);
        ColliderOf(object)->mShapes[0]->mRelativePos = c.offset;
        object->mTransform.mScale = glm::vec3(c.scale);
        object->mTransform.SetRotation(glm::angleAxis(glm::radians(45.0f), glm::vec3(0, 1, 0)));

        const ColliderShape& shape = *ColliderOf(object)->mShapes[0];
        glm::vec3 point(-7.0f);
        // The shape is tested on its own, so the boxes left from earlier cases cannot affect the
        // result.
        EXPECT_NEAR(c.expected, Ray(c.origin, {0, 0, 1}).IntersectObb(shape, &point), 1e-4f);
        // A negative distance has no hit point to compare, which is why those cases leave it
        // empty.
        if (c.expected >= 0.0f) {
            EXPECT_NEAR(0.0f, glm::distance(c.point, point), 1e-4f);
        }
    }
}

TEST_F(RayTest, ABrokenLevelBoxOrAnEmptyColliderIsNeverHit) {
    GameObject* object = MakeBody("Level", OBB, {0, 0, 10}, 2, Solid);
    ColliderShape* shape = ColliderOf(object)->mShapes[0].get();
    shape->mLevelShape = true;
    shape->mRelativePos = glm::vec3(0, 0, 30);
    // An axis of zero length gives the box no usable direction, so the cast must report a miss
    // although the box is placed ahead of the ray.
    shape->mRight = glm::vec3(0, 0, 0);
    const Ray ray({0, 0, 0}, {0, 0, 1});
    EXPECT_FLOAT_EQ(-1.0f, ray.CastCollider(ColliderOf(object)));

    Collider* empty = ColliderOf(MakeBody("Empty", SPHERE, {0, 0, 4}, 1, Solid));
    // The sphere would have been hit at 4 - 1 = 3; without shapes the collider has nothing to hit.
    empty->mShapes.clear();
    EXPECT_FLOAT_EQ(-1.0f, ray.CastCollider(empty));
}
