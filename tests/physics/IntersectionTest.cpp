/*
 * Runs the overlap tests between boxes and spheres on hand-worked positions and compares the
 * verdict, normal and depth with expected values. Box sizes are full edge lengths and oriented
 * boxes take three axis vectors, so the same size can be tried upright and turned. A contact is
 * usually prefilled with junk before a call, then checked field by field, which shows whether the
 * call wrote it. The normal points toward the first shape between two boxes or two spheres, and
 * toward the sphere between a sphere and a box.
 */
#include "vexlorengine/physics/Intersection.h"

#include <gtest/gtest.h>
#include <glm/gtc/quaternion.hpp>

#include <cmath>
#include <vector>

namespace {

// Passing these as a box's axes makes an oriented box equal to an upright one, so results can be
// worked out per coordinate.
const glm::vec3 kWorld[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};

// A record left over from an earlier test: nothing of it may survive.
CollisionContact Stale() {
    // The normal is not of unit length and the depth matches no expected value, so a field left
    // unwritten fails the value comparisons. These numbers are finite, so ExpectFinite alone would
    // accept them.
    CollisionContact contact;
    contact.mNormal = glm::vec3(9.0f);
    contact.mPoint = glm::vec3(-9.0f);
    contact.mPenetration = 123.0f;
    return contact;
}

// The tolerance is absolute and applies per component, so a failure shows which coordinate is off.
void ExpectVec(const glm::vec3& expected, const glm::vec3& actual, float eps = 1e-4f) {
    EXPECT_NEAR(expected.x, actual.x, eps);
    EXPECT_NEAR(expected.y, actual.y, eps);
    EXPECT_NEAR(expected.z, actual.z, eps);
}

// Catches the NaN or infinity that normalising a zero-length offset would give. It is also the one
// check the table tests make on mPoint, for which they list no expected value.
void ExpectFinite(const CollisionContact& contact) {
    for (int k = 0; k < 3; ++k) {
        EXPECT_TRUE(std::isfinite(contact.mNormal[k]));
        EXPECT_TRUE(std::isfinite(contact.mPoint[k]));
    }
    EXPECT_TRUE(std::isfinite(contact.mPenetration));
}

// Sizes are full edges: two boxes of size 2 meet when their centres are 2 apart. The normal and
// penetration of a case with hit false are never read.
struct BoxCase {
    const char* name;
    glm::vec3 centreA, sizeA, centreB, sizeB;
    bool hit;
    glm::vec3 normal;
    float penetration;
};

}  // namespace

TEST(Intersection, AabbVsAabbReportsFreshContactPointingFromBTowardA) {
    // The expected axis is the one with the least overlap. For the floor case x overlaps by 1 + 50
    // - 40 = 11, z by 51 - 3 = 48 and y by 2 - 1.9 = 0.1, so y wins although the centres lie much
    // further apart on x. In the contained case y gives 5.5 - 0.2 = 5.3 against 5.5 on the others.
    // Coincident centres tie at 2 on the three axes, and the tie must go to +y.
    const std::vector<BoxCase> cases = {
        {"separated", {0, 0, 0}, {2, 2, 2}, {3, 0, 0}, {2, 2, 2}, false, {}, 0},
        {"touching faces", {0, 0, 0}, {2, 2, 2}, {2, 0, 0}, {2, 2, 2}, true, {-1, 0, 0}, 0},
        {"overlap on +x", {0, 0, 0}, {2, 2, 2}, {1.5f, 0, 0}, {2, 2, 2}, true, {-1, 0, 0}, 0.5f},
        {"overlap on -x", {0, 0, 0}, {2, 2, 2}, {-1.5f, 0, 0}, {2, 2, 2}, true, {1, 0, 0}, 0.5f},
        {"overlap on +z", {0, 0, 0}, {2, 2, 2}, {0, 0, 1.2f}, {2, 2, 2}, true, {0, 0, -1}, 0.8f},
        {"resting on a wide floor far from its centre", {40, 0.9f, 3}, {2, 2, 2}, {0, -1, 0}, {100, 2, 100},
         true, {0, 1, 0}, 0.1f},
        {"contained", {0, 0, 0}, {1, 1, 1}, {0, 0.2f, 0}, {10, 10, 10}, true, {0, -1, 0}, 5.3f},
        {"coincident centres", {1, 1, 1}, {2, 2, 2}, {1, 1, 1}, {2, 2, 2}, true, {0, 1, 0}, 2.0f},
    };
    for (const BoxCase& c : cases) {
        SCOPED_TRACE(c.name);
        CollisionContact contact = Stale();
        // A wrong verdict ends the whole test here, since the contact would mean nothing; the
        // trace names the case that stopped it.
        ASSERT_EQ(c.hit, AabbVsAabb(c.centreA, c.sizeA, c.centreB, c.sizeB, &contact));
        // The contact is optional, and leaving it out must not change the verdict.
        EXPECT_EQ(c.hit, AabbVsAabb(c.centreA, c.sizeA, c.centreB, c.sizeB, nullptr));
        if (!c.hit) continue;
        ExpectVec(c.normal, contact.mNormal);
        EXPECT_NEAR(c.penetration, contact.mPenetration, 1e-4f);
        ExpectFinite(contact);
        // Moving A out along the normal leaves the boxes at most touching.
        CollisionContact after = Stale();
        // Rounding decides whether boxes that just touch still count as a hit, so both outcomes
        // are accepted and only the remaining depth is bounded. For "overlap on +x", A moves to x
        // = -0.5, exactly 2 from B.
        if (AabbVsAabb(c.centreA + contact.mNormal * contact.mPenetration, c.sizeA, c.centreB, c.sizeB, &after)) {
            EXPECT_NEAR(0.0f, after.mPenetration, 1e-4f);
        }
    }
}

TEST(Intersection, AabbVsObbUsesSixAxesAndFillsTheWholeContact) {
    const glm::quat turn = glm::angleAxis(glm::radians(45.0f), glm::vec3(0, 1, 0));
    const glm::vec3 turned[3] = {turn * kWorld[0], turn * kWorld[1], turn * kWorld[2]};
    const glm::vec3 size(2.0f);

    // The turned box's corner reaches 1.414 toward the axis-aligned one.
    CollisionContact contact = Stale();
    // On x the corner lies at 2.2 - 1.414 = 0.786, inside the face at 1, which leaves 0.214. On
    // the turned axes the overlap is 1 + 1.414 - 1.556 = 0.858, so x stays the shallowest.
    ASSERT_TRUE(AabbVsObb({0, 0, 0}, size, {2.2f, 0, 0}, size, turned, &contact));
    ExpectVec({-1, 0, 0}, contact.mNormal);
    EXPECT_NEAR(1.0f - (2.2f - std::sqrt(2.0f)), contact.mPenetration, 1e-4f);
    ExpectFinite(contact);

    // Moved to 2.5, the corner stops at 1.086, just past the face at 1.
    EXPECT_FALSE(AabbVsObb({0, 0, 0}, size, {2.5f, 0, 0}, size, turned, nullptr));
    EXPECT_FALSE(AabbVsObb({0, 0, 0}, size, {0, 5, 0}, size, kWorld, nullptr));

    contact = Stale();
    // Same tie as for two upright boxes: +y with a depth of 2.
    ASSERT_TRUE(AabbVsObb({0, 0, 0}, size, {0, 0, 0}, size, kWorld, &contact));
    ExpectVec({0, 1, 0}, contact.mNormal);
    EXPECT_NEAR(2.0f, contact.mPenetration, 1e-4f);
}

TEST(Intersection, ObbVsObbReportsTheOverlapOnTheLastAxisOfB) {
    CollisionContact contact = Stale();
    // Overlap 0.5 on x, 1.5 on z: the depth is the one on B's third axis.
    ASSERT_TRUE(ObbVsObb({0, 0, 0}, {2, 2, 2}, kWorld, {1.5f, 0, 0.5f}, {2, 2, 2}, kWorld, &contact));
    // This depth is not the smallest overlap, unlike in the box tests above; switching to the
    // least one would give 0.5 and fail here.
    EXPECT_NEAR(1.5f, contact.mPenetration, 1e-5f);
    EXPECT_FALSE(ObbVsObb({0, 0, 0}, {2, 2, 2}, kWorld, {0, 2.5f, 0}, {2, 2, 2}, kWorld, &contact));

    // A zero axis (a broken level shape) gives no NaN.
    const glm::vec3 broken[3] = {{0, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    contact = Stale();
    // Projected on a zero axis both boxes shrink to the same point, so that axis cannot separate
    // them and the hit stands.
    EXPECT_TRUE(ObbVsObb({0, 0, 0}, {2, 2, 2}, broken, {0, 0, 0}, {2, 2, 2}, kWorld, &contact));
    ExpectFinite(contact);
}

TEST(Intersection, SphereVsSphereTouchingSeparatedAndCoincident) {
    CollisionContact contact = Stale();
    EXPECT_FALSE(SphereVsSphere({0, 0, 0}, 1, {2.01f, 0, 0}, 1, &contact));

    // Spheres exactly touching count as a hit of depth 0, whereas a sphere touching a box does
    // not.
    ASSERT_TRUE(SphereVsSphere({0, 0, 0}, 1, {2, 0, 0}, 1, &contact));
    EXPECT_FLOAT_EQ(0.0f, contact.mPenetration);

    ASSERT_TRUE(SphereVsSphere({0, 0, 0}, 1, {1.5f, 0, 0}, 1, &contact));
    ExpectVec({-1, 0, 0}, contact.mNormal);
    EXPECT_NEAR(0.5f, contact.mPenetration, 1e-5f);
    // The point lies on the first sphere's surface, one radius toward the second, not midway
    // through the overlap, which would be x = 0.75.
    ExpectVec({1, 0, 0}, contact.mPoint);

    contact = Stale();
    // With no direction between the centres the normal falls back to +y, and the depth is the sum
    // of the radii, 1 + 2.
    ASSERT_TRUE(SphereVsSphere({3, 3, 3}, 1, {3, 3, 3}, 2, &contact));
    ExpectFinite(contact);
    ExpectVec({0, 1, 0}, contact.mNormal);
    EXPECT_FLOAT_EQ(3.0f, contact.mPenetration);
}

TEST(Intersection, SphereVsAabbNormalPointsFromTheBoxTowardTheSphere) {
    struct Case {
        const char* name;
        glm::vec3 sphere;
        float radius;
        bool hit;
        glm::vec3 normal;
        float penetration;
    };
    // The box spans -1 to 1 on each axis. For "beside" the nearest box point is (1, 0.2, 0), 0.5
    // from the centre, so the depth is 1 - 0.5. With the centre inside, the depth is the radius,
    // 0.2, not the 0.7 needed to clear the face.
    const std::vector<Case> cases = {
        {"just touching does not collide", {0, 2, 0}, 1, false, {}, 0},
        {"above", {0, 1.5f, 0}, 1, true, {0, 1, 0}, 0.5f},
        {"below", {0, -1.75f, 0}, 1, true, {0, -1, 0}, 0.25f},
        {"beside", {1.5f, 0.2f, 0}, 1, true, {1, 0, 0}, 0.5f},
        {"centre inside the box", {0.5f, 0.1f, 0}, 0.2f, true, {1, 0, 0}, 0.2f},
        {"coincident centres", {0, 0, 0}, 0.3f, true, {0, 1, 0}, 0.3f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CollisionContact contact = Stale();
        ASSERT_EQ(c.hit, SphereVsAabb({0, 0, 0}, {2, 2, 2}, c.sphere, c.radius, &contact));
        if (!c.hit) continue;
        ExpectVec(c.normal, contact.mNormal);
        EXPECT_NEAR(c.penetration, contact.mPenetration, 1e-5f);
        ExpectFinite(contact);
    }
}

TEST(Intersection, SphereVsObbTestsInTheBoxFrame) {
    const glm::quat turn = glm::angleAxis(glm::radians(45.0f), glm::vec3(0, 1, 0));
    const glm::vec3 turned[3] = {turn * kWorld[0], turn * kWorld[1], turn * kWorld[2]};

    // The turned box's corner reaches the sphere, the axis-aligned one does not.
    EXPECT_FALSE(SphereVsAabb({0, 0, 0}, {2, 2, 2}, {1.8f, 0, 0}, 0.5f, nullptr));
    CollisionContact contact = Stale();
    ASSERT_TRUE(SphereVsObb({0, 0, 0}, {2, 2, 2}, turned, {1.8f, 0, 0}, 0.5f, &contact));
    EXPECT_GT(glm::dot(contact.mNormal, glm::vec3(1, 0, 0)), 0.0f);
    EXPECT_GT(contact.mPenetration, 0.0f);
    // The nearest point is on the box's vertical edge at height 0, which is sqrt(2) from the box
    // centre at the origin.
    EXPECT_NEAR(std::sqrt(2.0f), glm::length(contact.mPoint), 1e-4f);

    contact = Stale();
    // The sphere's centre is the box's centre, so the offset to normalise is zero; placing both
    // away from the origin keeps the box position in play.
    ASSERT_TRUE(SphereVsObb({5, 0, 0}, {2, 2, 2}, turned, {5, 0, 0}, 0.5f, &contact));
    ExpectFinite(contact);

    const glm::vec3 flat[3] = {{1, 0, 0}, {0, 0, 0}, {0, 0, 1}};
    // A box with a zero axis is refused even with the sphere at its centre, while ObbVsObb still
    // reports a hit for one.
    EXPECT_FALSE(SphereVsObb({0, 0, 0}, {2, 2, 2}, flat, {0, 0, 0}, 0.5f, &contact));
}
