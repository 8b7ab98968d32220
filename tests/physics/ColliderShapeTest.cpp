/*
 * Checks how a shape derives its world centre, size, axes and radius from its owner, and what two
 * shapes report when they touch. The transform case calls GetWorld again after each change to the
 * owner, which shows what follows the owner and what does not. The contact cases call Intersects
 * directly, without running a frame, and read the normal and depth it writes. The last case runs
 * whole frames and reads the recorded calls and contact lists instead.
 */
#include "PhysicsFixture.h"

#include <glm/gtc/quaternion.hpp>

class ColliderShapeTest : public PhysicsTest {};

TEST_F(ColliderShapeTest, WorldDataFollowsTheOwnerAsDocumented) {
    // The parent's scale of 4 makes the two scales distinguishable: the child's local x of 1
    // becomes a world x of 4, while its own scale stays (2, 3, 1).
    GameObject* parent = Make("Parent", {0, 0, 0}, {4, 4, 4});
    GameObject* child = mManager->CreateObject("Child", parent);
    child->mTransform.mPosition = glm::vec3(1, 0, 0);
    child->mTransform.mScale = glm::vec3(2, 3, 1);
    child->mTransform.Update();
    Collider* collider = child->AddComponent<Collider>();
    ColliderShape* box = collider->AddShape(OBB);
    EXPECT_EQ(glm::vec3(2, 3, 1), box->mScale) << "a new shape takes the local scale";
    // With a shape scale of one, the world size below is the owner's share alone.
    box->mScale = glm::vec3(1.0f);
    box->mRelativePos = glm::vec3(0, 2, 0);

    ShapeWorld world = box->GetWorld();
    // The offset is added as it is: y is 2, not 6 from the child's y scale of 3 and not 8 from the
    // parent's 4.
    EXPECT_EQ(glm::vec3(4, 2, 0), world.mCentre);
    EXPECT_EQ(glm::vec3(2, 3, 1), world.mSize) << "the child's own scale, not its world scale";

    child->mTransform.SetRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 0, 1)));
    world = box->GetWorld();
    EXPECT_EQ(glm::vec3(4, 2, 0), world.mCentre) << "the offset does not turn with the owner";
    // A quarter turn about z takes the box's first axis from x to y.
    EXPECT_NEAR(1.0f, world.mAxes[0].y, 1e-5f) << "the box's axes do";

    ColliderShape* sphere = collider->AddShape(SPHERE);
    sphere->mScale = glm::vec3(0.5f);
    // A radius of 0.5 times the owner's x scale of 2. The y scale of 3 would give 1.5 and the z
    // scale of 1 would give 0.5.
    EXPECT_FLOAT_EQ(1.0f, sphere->GetWorld().mRadius);

    // From here on mRelativePos is read as a world position, so moving the owner to x = 100 must
    // leave the centre at (7, 7, 7).
    box->mLevelShape = true;
    box->mRelativePos = glm::vec3(7, 7, 7);
    child->mTransform.SetWorldPosition({100, 0, 0});
    EXPECT_EQ(glm::vec3(7, 7, 7), box->GetWorld().mCentre) << "a level shape stays where it is";
}

TEST_F(ColliderShapeTest, EveryPairOfShapesReportsANormalFromTheOtherShapeTowardThisOne) {
    const ColliderType types[3] = {AABB, OBB, SPHERE};
    // Stacked, and side by side in both directions: the normal points from
    // the lower (or standing) shape toward the one that touches it.
    const glm::vec3 offsets[3] = {{0.2f, 1.6f, 0.1f}, {1.6f, 0.2f, 0.1f}, {-1.6f, 0.2f, 0.1f}};
    for (const glm::vec3& offset : offsets) {
        // Picks the axis with the large offset: y for the stacked case, x for the two side by
        // side. The sign of that offset is the direction the normal must take.
        const int axis = offset.y > 1.0f ? 1 : 0;
        const float side = offset[axis] > 0.0f ? 1.0f : -1.0f;
        for (ColliderType upper : types) {
            for (ColliderType lower : types) {
                SCOPED_TRACE(ColliderTypeNames().at(upper) + " against " + ColliderTypeNames().at(lower) +
                             " along axis " + std::to_string(axis) + (side > 0 ? " +" : " -"));
                SetUp();
                // A sphere of size 1 has radius 1 and a box of size 2 has half edges of 1, so all
                // types reach equally far. At 1.6 apart on the main axis they overlap by about
                // 0.4.
                GameObject* top = MakeBody("Top", upper, offset, upper == SPHERE ? 1.0f : 2.0f, Solid);
                GameObject* bottom = MakeBody("Bottom", lower, {0, 0, 0}, lower == SPHERE ? 1.0f : 2.0f, Solid);
                const ColliderShape& a = *ColliderOf(top)->mShapes[0];
                const ColliderShape& b = *ColliderOf(bottom)->mShapes[0];
                CollisionContact contact;
                // Starts with values that fail both checks below, so a contact that Intersects
                // leaves unwritten cannot pass.
                contact.mNormal = glm::vec3(0, -5, 0);
                contact.mPenetration = -3.0f;
                ASSERT_TRUE(a.Intersects(b, &contact));
                // Half is enough to tell the axis and the sign. A normal between two spheres leans
                // a little, since the offsets on the other axes are not zero.
                EXPECT_GT(contact.mNormal[axis] * side, 0.5f);
                EXPECT_GT(contact.mPenetration, 0.0f);

                // Four apart leaves a gap of two. The shapes are read through their owners, so the
                // references taken above see the new position, and Intersects must also accept a
                // null contact.
                top->mTransform.mPosition[axis] = 4.0f * side;
                top->mTransform.Update();
                EXPECT_FALSE(a.Intersects(b, nullptr));
                TearDown();
            }
        }
    }
    // The loop ended with a TearDown, so this gives the fixture's own TearDown a world to clear.
    SetUp();
}

// With no direction between the centres, the first shape is pushed up,
// whether it is the box or the sphere.
TEST_F(ColliderShapeTest, CoincidentCentresPushTheFirstShapeUp) {
    const ColliderType types[3] = {AABB, OBB, SPHERE};
    for (ColliderType first : types) {
        for (ColliderType second : types) {
            SCOPED_TRACE(ColliderTypeNames().at(first) + " first, " + ColliderTypeNames().at(second) + " second");
            SetUp();
            GameObject* a = MakeBody("A", first, {3, 2, 1}, first == SPHERE ? 1.0f : 2.0f, Solid);
            GameObject* b = MakeBody("B", second, {3, 2, 1}, second == SPHERE ? 1.0f : 2.0f, Solid);
            CollisionContact contact;
            // The difference of the centres is exactly zero here, so a normal made by normalising
            // it would not be usable and Intersects needs a fallback direction.
            ASSERT_TRUE(ColliderOf(a)->mShapes[0]->Intersects(*ColliderOf(b)->mShapes[0], &contact));
            EXPECT_GT(contact.mNormal.y, 0.5f) << "normal " << contact.mNormal.x << " " << contact.mNormal.y << " "
                                               << contact.mNormal.z;
        }
    }
}

TEST_F(ColliderShapeTest, DeactivatingAnObjectEndsItsContactsForTheOtherObjectOnly) {
    GameObject* a = MakeBody("A", SPHERE, {0, 0, 0}, 1, Dynamic);
    GameObject* b = MakeBody("B", SPHERE, {1, 0, 0}, 1, Solid);
    // Without inverse mass the body is not pushed out, so the contact is still there when the
    // object is deactivated.
    BodyOf(a)->mInvMass = 0.0f;
    Frame();
    ASSERT_EQ(1, LogOf(b)->Count("Enter"));

    // Both contact lists are emptied, but the exit call goes to the object that stays active.
    a->Deactivate();

    EXPECT_EQ(1, LogOf(b)->Count("Exit"));
    EXPECT_EQ(0, LogOf(a)->Count("Exit"));
    EXPECT_TRUE(ColliderOf(b)->mCurrentContacts.empty());
    EXPECT_TRUE(ColliderOf(a)->mCurrentContacts.empty());

    a->Activate();
    // The two objects still overlap, so a collider that kept its shape would enter again. The
    // count of 1 is the enter from before the deactivation.
    ColliderOf(a)->mShapes.clear();
    Frame();
    Frame();
    EXPECT_EQ(1, LogOf(b)->Count("Enter")) << "a collider without shapes is never reported";
}
