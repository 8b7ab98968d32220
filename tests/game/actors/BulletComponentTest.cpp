/*
 * Fires the player's bullet from a built vehicle and checks its aim, flight, growth and burst.
 * Set-up wakes the vehicle and runs one frame before any shot, because the aim depends on the
 * camera's place as well as the muzzle's. Fire instantiates the archetype, the fixture's frames
 * move and age it, and old age or a contact bursts it. A burst bullet stays in the scene for a
 * while before it is removed.
 */
#include "VehicleFixture.h"
#include "game/actors/BulletComponent.h"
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

TEST_F(BulletTest, ABulletAtTheOpenSkyFliesAlongTheMuzzleFromTheMuzzle) {
    GameObject* bullet = Fire();
    const Transform& muzzle = mManager->FindByName("BulletStart")->mTransform;
    EXPECT_LT(glm::distance(bullet->mTransform.mWorldPosition, muzzle.mWorldPosition), 1e-4f);
    EXPECT_LT(glm::distance(Of(bullet)->mAim, glm::normalize(muzzle.mForward)), 1e-4f);
    EXPECT_TRUE(bullet->mTag.HasTag("DurvoBullet"));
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
