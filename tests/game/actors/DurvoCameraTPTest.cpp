/*
 * Checks where the chase camera ends up and where it looks, by posing the vehicle or putting an
 * obstacle in the way, stepping whole frames and comparing world positions. The vehicle, camera
 * and crosshair come from the shared fixture, while blocking and the map-limit death arrive as
 * dispatched events. A new pose reaches the camera at the next Frame, so the readings are taken
 * after it. The last two tests leave the camera alone and cover the trail dust and the light
 * placement.
 */
#include "VehicleFixture.h"
#include "game/actors/FollowingLight.h"
#include "game/actors/Trail.h"
#include "vexlorengine/graphics/ParticleSystem.h"

namespace {

class CameraTPTest : public VehicleTest {
protected:
    void SetUp() override {
        VehicleTest::SetUp();
        mFloor = MakeFloor();
        BuildDurvo();
        mManager->AwakeAll();
    }

    // The camera's place with the cannon level: from a turret at (0, y, 0) facing +Z this gives
    // (0, y + 4, -10). Compare x and z only, since the real height also shifts with the cannon's
    // pitch.
    glm::vec3 BehindTurret() const {
        const Transform& turret = mTurretObject->mTransform;
        return turret.mWorldPosition - 10.0f * turret.mForward + glm::vec3(0.0f, 4.0f, 0.0f);
    }

    GameObject* mFloor = nullptr;
};

}  // namespace

TEST_F(CameraTPTest, TheCameraFollowsBehindTheTurretAndLooksAtTheCrosshair) {
    mDurvo->mTransform.SetWorldPosition(glm::vec3(5.0f, 0.08f, -3.0f));
    // Only the turret is turned, not the body, so a camera that followed the vehicle's own heading
    // would fail here.
    mTurretObject->mTransform.SetWorldRotation(glm::angleAxis(0.7f, glm::vec3(0.0f, 1.0f, 0.0f)));
    Frame();
    const glm::vec3 camera = mCameraObject->mTransform.mWorldPosition;
    const glm::vec3 behind = BehindTurret();
    EXPECT_NEAR(camera.x, behind.x, 1e-3f);
    EXPECT_NEAR(camera.z, behind.z, 1e-3f);
    const glm::vec3 toCross = glm::normalize(mCross->mTransform.mWorldPosition - camera);
    // Both vectors are unit length, so a dot product above 0.9999 means the view is within about
    // 0.8 degrees of the crosshair.
    EXPECT_GT(glm::dot(mCamera->GetForward(), toCross), 0.9999f) << "the view points at the crosshair";
}

TEST_F(CameraTPTest, TheCameraRisesAndSinksWithTheCannonAim) {
    Frame();
    const float level = mCameraObject->mTransform.mWorldPosition.y;
    // A negative pitch raises the cannon; the camera has to drop by more than one unit for half a
    // radian.
    mCannonObject->mTransform.SetRotationEuler(glm::vec3(-0.5f, 0.0f, 0.0f));
    Frames(2);
    EXPECT_LT(mCameraObject->mTransform.mWorldPosition.y, level - 1.0f) << "aiming up lowers the camera";
}

TEST_F(CameraTPTest, AFloorBetweenTurretAndCameraPullsTheCameraInFront) {
    GameObject* roof = Make("Roof", nullptr, glm::vec3(0.0f, 3.2f, -5.0f), glm::vec3(20.0f, 0.5f, 2.0f));
    AddBox(roof, 3, glm::vec3(1.0f));
    Frame();
    const glm::vec3 camera = mCameraObject->mTransform.mWorldPosition;
    // Two bounds are needed: the first fails if the camera stays at its usual ten units back,
    // beyond the roof, and the second if it is pulled right up to the turret.
    EXPECT_GT(camera.z, -5.0f) << "the camera stays on the turret's side of the roof";
    EXPECT_LT(camera.z, -3.0f);
}

// Walls, televisions and the like sit in the "Walls" group: a camera that
// tested the floors alone went into them and the picture showed their
// inside. Behind the vehicle: a wall straight across, one turned about the
// vertical, and a wall in front of a floor block.
TEST_F(CameraTPTest, AWallBetweenTurretAndCameraKeepsTheCameraOnTheTurretsSide) {
    struct Case {
        const char* name;
        // The turned wall uses an OBB because its shape has to follow the yaw; the AABB cases keep
        // a yaw of zero.
        ColliderType shape;
        float yaw;
        bool floorBehind;
    } cases[] = {{"straight wall", AABB, 0.0f, false}, {"turned wall", OBB, 0.4f, false},
                 {"wall before a floor block", AABB, 0.0f, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* wall = Make("Wall", nullptr, glm::vec3(0.0f, 3.0f, -6.0f), glm::vec3(20.0f, 12.0f, 1.0f));
        wall->mTransform.SetWorldRotation(glm::angleAxis(c.yaw, glm::vec3(0.0f, 1.0f, 0.0f)));
        Collider* collider = Attach<Collider>(wall, [](Collider& k) { k.mCollisionGroup = 8; });
        collider->AddShape(c.shape)->mScale = glm::vec3(1.0f);
        GameObject* block = nullptr;
        // The block stands two units behind the wall, so the line from turret to camera can meet
        // both. The camera must stop at the nearer wall, not at the floor block's hit.
        if (c.floorBehind) {
            block = Make("Block", nullptr, glm::vec3(0.0f, 3.0f, -8.0f), glm::vec3(20.0f, 12.0f, 1.0f));
            AddBox(block, 3, glm::vec3(1.0f));
        }
        Frames(2);
        const glm::vec3 camera = mCameraObject->mTransform.mWorldPosition;
        // Undoing only the wall's rotation keeps world units, so one test serves the straight and
        // the turned wall. The wall is 1 unit thick, which puts its near face at z = 0.5 in this
        // frame, and the camera must keep 0.3 more.
        const glm::vec3 inWall = glm::inverse(wall->mTransform.mWorldQuat) * (camera - wall->mTransform.mWorldPosition);
        EXPECT_GT(inWall.z, 0.5f + 0.3f) << "in front of the wall's near face, clear of it";
        EXPECT_LT(camera.z, mTurretObject->mTransform.mWorldPosition.z) << "still behind the turret";
        const glm::vec3 toCross = glm::normalize(mCross->mTransform.mWorldPosition - camera);
        EXPECT_GT(glm::dot(mCamera->GetForward(), toCross), 0.9999f);
        // The obstacles have to be gone before the next case, or its camera would be held by the
        // previous wall as well.
        wall->mAlive = false;
        if (block) block->mAlive = false;
        mManager->Refresh();
        Frames(2);
    }
}

TEST_F(CameraTPTest, ABlockingCinematicFreezesTheCameraUnlessItFollows) {
    Frame();
    const glm::vec3 frozen = mCameraObject->mTransform.mWorldPosition;
    EventDispatcher::Instance()->Trigger(DurvoBlockEvent(true));
    mDurvo->mTransform.SetWorldPosition(glm::vec3(10.0f, 0.08f, 0.0f));
    Frame();
    // Compared exactly, without a tolerance: a frozen camera must not drift at all while the
    // vehicle moves away.
    EXPECT_EQ(mCameraObject->mTransform.mWorldPosition, frozen);
    mCameraTP->mFollowWhenBlocked = true;
    Frame();
    // The turret still faces along Z, so its backward offset has no x part and the camera's x
    // equals the vehicle's 10.
    EXPECT_NEAR(mCameraObject->mTransform.mWorldPosition.x, 10.0f, 1e-3f);
}

TEST_F(CameraTPTest, AfterAMapLimitDeathTheCameraStaysAndWatchesTheTurret) {
    Frame();
    const glm::vec3 place = mCameraObject->mTransform.mWorldPosition;
    EventDispatcher::Instance()->Trigger(DurvoBlockEvent(true));
    EventDispatcher::Instance()->Trigger(DurvoLimitDeathEvent());
    // The drop comes after both events, so the camera's place is already fixed and only its
    // rotation may follow the falling turret.
    mDurvo->mTransform.SetWorldPosition(glm::vec3(0.0f, -20.0f, 0.0f));
    Frame();
    EXPECT_EQ(mCameraObject->mTransform.mWorldPosition, place);
    const glm::vec3 toTurret = glm::normalize(mTurretObject->mTransform.mWorldPosition - place);
    EXPECT_GT(glm::dot(mCamera->GetForward(), toTurret), 0.9999f);
}

TEST_F(CameraTPTest, WithoutItsTargetsTheCameraDoesNotMove) {
    mCameraTP->mTurret = nullptr;
    const glm::vec3 place = mCameraObject->mTransform.mWorldPosition;
    Frame();
    EXPECT_EQ(mCameraObject->mTransform.mWorldPosition, place);
}

TEST_F(CameraTPTest, TrailDustRunsOnlyWhileDrivingOnAFloor) {
    GameObject* dust = Make("DurvoTrail", mDurvo);
    ParticleSystem* particles = Attach<ParticleSystem>(dust);
    Trail* trail = Attach<Trail>(dust);
    // The trail is woken and updated by hand instead of through Frame, so the vehicle does not
    // recompute the contact count and moving flag that the test sets between the steps.
    trail->Awake();
    EXPECT_FALSE(particles->mActive);
    mMove->mFloorContacts = 1;
    mMove->mMoving = true;
    trail->Update();
    EXPECT_TRUE(particles->mActive);
    mMove->mFloorContacts = 0;
    trail->Update();
    EXPECT_FALSE(particles->mActive) << "airborne";
    mMove->mFloorContacts = 1;
    mMove->mMoving = false;
    trail->Update();
    EXPECT_FALSE(particles->mActive) << "standing";
}

TEST(FollowingLightTest, TheLightPlacementDependsOnTheLevel) {
    // Three different coordinates make a swapped or dropped axis show up. For "Sandbox" the light
    // is expected at p itself.
    const glm::vec3 p(10.0f, 2.0f, 30.0f);
    struct Case {
        const char* level;
        glm::vec3 expected;
    };
    const Case cases[] = {{"Overworld", {-40.0f, 100.0f, 0.0f}}, {"Cinta", {0.0f, 102.0f, 0.0f}},
                          {"train", {-40.0f, 200.0f, 30.0f}}, {"TubeTVLevel", {10.0f, 400.0f, 130.0f}},
                          {"Sandbox", p}};
    for (const Case& c : cases) EXPECT_EQ(FollowingLight::LightPosition(c.level, p), c.expected) << c.level;
}
