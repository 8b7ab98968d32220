#include "VehicleFixture.h"
#include "game/actors/BulletComponent.h"
#include "vexlorengine/ecs/ObjectModelHooks.h"
#include "vexlorengine/graphics/Camera.h"
#include "vexlorengine/graphics/ModelRenderer.h"
#include "vexlorengine/graphics/ParticleSystem.h"

namespace {

class BulletTest : public VehicleTest {
protected:
    void SetUp() override {
        VehicleTest::SetUp();
        BuildDurvo(glm::vec3(0.0f, 0.08f, 0.0f));
        mManager->AwakeAll();
        Frame();   // the camera takes its place behind the turret
    }

    // The origin passed in is not where the shot appears: the bullet moves itself to the muzzle.
    // The check is EXPECT because ASSERT cannot be used in a function that returns a value.
    GameObject* Fire() {
        GameObject* bullet = mManager->FindArchetype("DurvoBullet")->Instantiate(glm::vec3(0.0f));
        EXPECT_NE(bullet, nullptr);
        return bullet;
    }
    static BulletComponent* Of(GameObject* bullet) { return bullet->GetComponent<BulletComponent>(); }
};

}  // namespace

// At the open sky the shot meets the view's centre ray as far out as it
// flies, so it is under the aim dot there rather than along the cannon.
TEST_F(BulletTest, ABulletAtTheOpenSkyMeetsTheViewWhereItsFlightEnds) {
    GameObject* bullet = Fire();
    BulletComponent* component = Of(bullet);
    const Transform& muzzle = mManager->FindByName("BulletStart")->mTransform;
    EXPECT_LT(glm::distance(bullet->mTransform.mWorldPosition, muzzle.mWorldPosition), 1e-4f);
    EXPECT_TRUE(bullet->mTag.HasTag("DurvoBullet"));
    const glm::vec3 eye = mCameraObject->mTransform.mWorldPosition;
    const glm::vec3 look = glm::normalize(mCameraObject->GetComponent<Camera>()->GetForward());
    const float reach = component->mSpeed * component->mTimeDestroy;
    const glm::vec3 end = muzzle.mWorldPosition + component->mAim * reach;
    // The flight's end lies on the view ray.
    const glm::vec3 fromEye = end - eye;
    EXPECT_LT(glm::length(fromEye - look * glm::dot(fromEye, look)), 0.05f);
}

// Boards at 20, 50 and 80 units, each with its centre under the aim dot (on
// the view's centre ray): the shot hits each. The new bullet is made in
// front of the camera and an earlier bullet is still in flight; the aim
// looks through both.
TEST_F(BulletTest, AShotHitsTheBoardUnderTheAimDotAtEveryDistanceItReaches) {
    // No floor: the view ray runs on to the far boards; the vehicle stays put.
    mDurvo->GetComponent<RigidBody>()->SetState(Solid);
    // As in the game: bullets collide with bullets, and a new one is made
    // ten units in front of the main camera, on the view ray.
    CollisionSystem::Instance()->mPairs.push_back({2, 2, true});
    auto& mainCamera = ObjectModelHooks::Get().mainCamera;
    const auto savedMainCamera = mainCamera;
    Camera* view = mCameraObject->GetComponent<Camera>();
    mainCamera = [view]() -> Component* { return view; };
    for (const float distance : {20.0f, 50.0f, 80.0f}) {
        SCOPED_TRACE(testing::Message() << distance << " units");
        const glm::vec3 eye = mCameraObject->mTransform.mWorldPosition;
        const glm::vec3 look = glm::normalize(mCameraObject->GetComponent<Camera>()->GetForward());
        const glm::vec3 turret = mTurretObject->mTransform.mWorldPosition;
        const glm::vec3 centre = eye + look * (glm::dot(turret - eye, look) + distance);
        GameObject* board = Make("Board", nullptr, centre);
        AddBox(board, 8, glm::vec3(2.0f, 2.0f, 2.0f));
        CollisionSystem::Instance()->Update();
        GameObject* earlier = Fire();
        Frames(3);
        GameObject* bullet = Fire();
        BulletComponent* component = Of(bullet);
        for (int frame = 0; frame < 200 && !component->mExploded; ++frame) Frame();
        ASSERT_TRUE(component->mExploded);
        EXPECT_LT(component->mAge, component->mTimeDestroy) << "it burst on the board, not at the end of its life";
        EXPECT_LT(glm::distance(bullet->mTransform.mWorldPosition, centre), 2.0f);
        for (GameObject* gone : {board, earlier, bullet}) gone->mAlive = false;
        mManager->Refresh();
        Frames(2);
    }
    mainCamera = savedMainCamera;
}

// Parallel to the view, shots flew a camera height below the crosshair and
// hit the floor 14 units out: they fly from the muzzle to what the view meets.
TEST_F(BulletTest, ABulletFliesFromTheMuzzleToWhereTheViewMeetsTheWorld) {
    MakeFloor();
    struct Case {
        glm::vec3 camera;
        glm::vec3 look;
    } cases[] = {
        {{0.0f, 10.0f, 0.0f}, {0.0f, -1.0f, 1.0f}},
        {{0.0f, 5.0f, 12.0f}, {0.0f, -0.2f, -1.0f}},
        {{3.0f, 6.0f, 8.0f}, {-0.1f, -0.3f, -1.0f}},
    };
    const glm::vec3 muzzle = mManager->FindByName("BulletStart")->mTransform.mWorldPosition;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.camera.x << "," << c.camera.y << "," << c.camera.z);
        mCameraObject->mTransform.SetWorldPosition(c.camera);
        const glm::vec3 look = glm::normalize(c.look);
        mCameraObject->mTransform.SetWorldRotation(glm::quatLookAt(look, glm::vec3(0.0f, 1.0f, 0.0f)));
        // Where the view ray meets the floor top (y = 0).
        const glm::vec3 target = c.camera + look * (-c.camera.y / look.y);
        GameObject* bullet = Fire();
        // In the first case the camera is at height 10 and looks down at 45 degrees, so the target
        // is (0, 0, 10). In the second, a drop of 5 at slope 0.2 covers 25 units and gives (0, 0,
        // -13). The aim must run from the muzzle to that point, not parallel to the view.
        const glm::vec3 expected = glm::normalize(target - muzzle);
        EXPECT_LT(glm::distance(Of(bullet)->mAim, expected), 2e-3f);
        // Each case fires its own bullet, so this one is retired before the camera moves for the
        // next.
        bullet->mAlive = false;
        mManager->Refresh();
    }
}

TEST_F(BulletTest, ABulletBurstsAtTheEndOfItsLifeAndIsRemovedOneAndAHalfSecondsLater) {
    GameObject* bullet = Fire();
    BulletComponent* component = Of(bullet);
    const float lifetime = component->mTimeDestroy;
    ASSERT_GT(lifetime, 0.0f);
    const glm::vec3 start = bullet->mTransform.mWorldPosition;
    Frame();
    EXPECT_NEAR(glm::distance(bullet->mTransform.mWorldPosition, start), component->mSpeed * kDt, 1e-3f);
    // The cast drops any part of a frame, and the two extra frames cover that and rounding in the
    // summed age. A lifetime of 1 with a step of 0.25 would give 4 + 2 = 6 frames.
    const int lifeFrames = static_cast<int>(lifetime / kDt) + 2;
    Frames(lifeFrames);
    ASSERT_TRUE(component->mExploded);
    EXPECT_FALSE(bullet->GetComponent<ModelRenderer>()->mVisible);
    EXPECT_FALSE(bullet->GetComponent<Collider>()->mEnabled);
    EXPECT_EQ(bullet->GetComponent<RigidBody>()->mState, Solid);
    const glm::vec3 burst = bullet->mTransform.mWorldPosition;
    Frames(30);
    EXPECT_EQ(bullet->mTransform.mWorldPosition, burst) << "a burst bullet stays where it burst";
    EXPECT_EQ(ObjectsNamed("DurvoBullet").size(), 1u);
    // With the 30 frames above, this makes 92 since the burst was seen. The bullet must still
    // exist after 30 and be gone after 92.
    Frames(62);
    EXPECT_TRUE(ObjectsNamed("DurvoBullet").empty());
}

TEST_F(BulletTest, TwoContactsInOneFrameBurstOnce) {
    GameObject* bullet = Fire();
    GameObject* wall = Make("Wall", nullptr, glm::vec3(0.0f, 0.0f, 30.0f));
    Collider* wallCollider = AddBox(wall, 8, glm::vec3(1.0f));
    BulletComponent* component = Of(bullet);
    // Both contacts are delivered by hand with no frame between them, so the second one meets a
    // bullet that has already burst.
    component->OnCollisionEnter(wallCollider);
    component->mDeadClock = 0.7f;
    component->OnCollisionEnter(wallCollider);
    EXPECT_TRUE(component->mExploded);
    ParticleSystem* burst =
        bullet->FindChildByName("DurvoBulletCollisionParticles")->GetComponent<ParticleSystem>();
    EXPECT_TRUE(burst->mActive);
    // The flight particles stop looping while the collision particles run, so the two effects
    // trade places at the burst.
    EXPECT_FALSE(bullet->FindChildByName("DurvoBulletParticles")->GetComponent<ParticleSystem>()->mLoop);
}

TEST_F(BulletTest, ABulletGrowsTowardItsEndScaleAndTheArchetypeSettingsRoundTrip) {
    GameObject* bullet = Fire();
    BulletComponent* component = Of(bullet);
    component->mTimeScale = 1.0f;
    component->mEndScale = 3.0f;
    component->mTimeDestroy = 10.0f;
    // The next frame adds kDt and brings the age to 0.5, half of mTimeScale. Halfway from scale 1
    // to the end scale 3 is 2. The long mTimeDestroy keeps the bullet from bursting first.
    component->mAge = 0.5f - kDt;
    Frame();
    EXPECT_NEAR(bullet->mTransform.mWorldScale.x, 2.0f, 1e-3f);
    Json::Value saved;
    component->ToJson(saved);
    // The copy belongs to no object, so reading the settings must work without an owner.
    BulletComponent copy;
    copy.FromJson(saved);
    EXPECT_FLOAT_EQ(copy.mEndScale, 3.0f);
    EXPECT_FLOAT_EQ(copy.mSpeed, component->mSpeed);
}
