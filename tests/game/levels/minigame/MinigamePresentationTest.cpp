/*
 * Checks what the player sees of a minigame: the target counter, the floating time labels, the
 * propellers and the final portal. The counter tests use a fixture that adds a small HUD tree to
 * the shared level; the others build their objects in the test body. Objects are made first, then
 * Wake() runs the Awake pass, and only then are events triggered or frames run. Most events are
 * sent by hand, so each reaction is tested apart from the game rules that would normally cause it.
 */
#include "MinigameFixture.h"

#include "game/levels/minigame/MinigameAddTime.h"
#include "game/levels/minigame/MinigameHUD.h"
#include "game/levels/minigame/MinigamePlaneHelix.h"
#include "game/levels/minigame/MinigamePortal.h"
#include "vexlorengine/graphics/ParticleSystem.h"

#include <cmath>

namespace {

class MinigameHUDTest : public MinigameTest {
protected:
    // The parent's scale of 2 and the icon's 0.5 give a world scale of 1. The two scales differ on
    // purpose, so a pulse that wrote a world scale into the local one would be noticed.
    void SetUp() override {
        MinigameTest::SetUp();
        mHud = Make("HUD", nullptr, glm::vec3(0.0f), glm::vec3(2.0f));
        mIcon = Make("PlaneHUD", mHud, glm::vec3(1.0f, 0.0f, 0.0f), glm::vec3(0.5f));
        Attach<Text>(Make("PlaneCounter", mHud));
        // mChildList.back() is taken to be the "PlaneCounter" made just above, so that the counter
        // shares an object with its Text. Making another HUD child in between would put it
        // elsewhere.
        mCounter = Attach<MinigameHUD>(mHud->mChildList.back(), [](MinigameHUD& h) { h.mTargetType = TargetPlane; });
    }

    float IconScale() const { return mIcon->mTransform.mWorldScale.x; }

    GameObject* mHud = nullptr;
    GameObject* mIcon = nullptr;
    MinigameHUD* mCounter = nullptr;
};

}  // namespace

TEST_F(MinigameHUDTest, TheCounterShowsItsOwnTypeAndTurnsGreenWhenAllAreDown) {
    MakeTarget(TargetPlane);
    MakeTarget(TargetPlane);
    MakeTarget(TargetBoard);
    Wake();
    Text* text = mCounter->mText;
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->lEnglish, "0/2");
    // The arguments are type, total and number down, as "1/2" after (TargetPlane, 2, 1) shows.
    EventDispatcher::Instance()->Trigger(MinigameHUDUpdate(TargetBoard, 1, 1));
    EXPECT_EQ(text->lEnglish, "0/2") << "another type's update";
    EventDispatcher::Instance()->Trigger(MinigameHUDUpdate(TargetPlane, 2, 1));
    EXPECT_EQ(text->lEnglish, "1/2");
    EXPECT_EQ(text->mColor, glm::vec3(1.0f));
    EventDispatcher::Instance()->Trigger(MinigameHUDUpdate(TargetPlane, 2, 2));
    EXPECT_EQ(text->lEnglish, "2/2");
    EXPECT_EQ(text->mColor, glm::vec3(0.0f, 1.0f, 0.0f));
}

TEST_F(MinigameHUDTest, EachHitPulsesTheIconOnceForAboutFourTenthsOfASecond) {
    Wake();
    EXPECT_FLOAT_EQ(IconScale(), 1.0f);
    Frames(5);
    EXPECT_FLOAT_EQ(IconScale(), 1.0f) << "the counts at the start do not pulse";
    EventDispatcher::Instance()->Trigger(MinigameHUDUpdate(TargetPlane, 3, 1));
    float peak = 0.0f;
    int frames = 0;
    // The cap of 100 frames ends the loop even if the pulse never does; the frame count below then
    // fails the test.
    while (mCounter->mPulsing && frames < 100) {
        Frame();
        peak = std::max(peak, IconScale());
        ++frames;
    }
    EXPECT_NEAR(frames * kDt, 0.44f, 2.0f * kDt);
    EXPECT_NEAR(peak, 4.0f / 3.0f, 1e-3f);
    EXPECT_FLOAT_EQ(IconScale(), 1.0f);
    // Back at rest the local scale is the world scale of 1 divided by the parent's 2. Storing 1
    // here would leave the icon twice its size.
    EXPECT_FLOAT_EQ(mIcon->mTransform.mScale.x, 0.5f) << "the parent's scale is kept out";
}

TEST_F(MinigameTest, ALabelRisesGrowingToItsPeakAndGoesOnceItFallsFiveTimesFaster) {
    MinigameTarget* board = MakeTarget(TargetBoard, false, 0.0f, glm::vec3(0.0f, 5.0f, -40.0f));
    MakeTarget(TargetBoard);
    Wake();
    Shoot(board);
    ASSERT_EQ(Labels().size(), 1u);
    GameObject* label = Labels().front()->mOwner;
    // The id is taken while the label lives. Once the object is deleted its pointers can't be
    // followed, but the id can still be asked for.
    const uint32_t id = label->mId;
    auto* flight = label->GetComponent<MinigameAddTime>();
    auto* body = label->GetComponent<RigidBody>();
    const float d = glm::distance(glm::vec3(0.0f, 5.0f, -40.0f), mCameraObject->mTransform.mWorldPosition);
    // The extra size grows with the square of the distance to the camera: at 100 units it is 10000
    // / 20000, so the label starts at 1.5 and peaks at 1.95.
    EXPECT_NEAR(flight->mStartScale.x, 1.0f + d * d / 20000.0f, 1e-4f) << "farther labels are drawn bigger";
    EXPECT_NEAR(flight->mPeakScale.x, 1.3f * flight->mStartScale.x, 1e-4f);
    EXPECT_GT(body->mForce.y, 1000.0f);

    float topScale = 0.0f;
    float highest = -1e9f;
    bool fell = false;
    for (int i = 0; i < 600 && Exists(id); ++i) {
        Frame();
        if (!Exists(id)) break;
        const float y = label->mTransform.mWorldPosition.y;
        // The scale is noted only at a new greatest height, so topScale ends as the scale at the
        // top of the flight, not as the largest scale seen.
        if (y > highest) {
            highest = y;
            topScale = label->mTransform.mScale.x;
        }
        if (body->mVelocity.y < 0.0f) fell = true;
    }
    EXPECT_FALSE(Exists(id));
    EXPECT_TRUE(fell);
    EXPECT_NEAR(topScale, flight ? 1.3f * (1.0f + d * d / 20000.0f) : 0.0f, 0.05f);
}

TEST_F(MinigameTest, PropellersTurnAboutTheirChosenLocalAxes) {
    struct Case {
        bool mX, mY, mZ;
        glm::quat mExpected;
    };
    const float quarter = glm::radians(90.0f);
    const Case cases[] = {
        {false, false, true, glm::angleAxis(quarter, glm::vec3(0.0f, 0.0f, 1.0f))},
        {false, true, false, glm::angleAxis(quarter, glm::vec3(0.0f, 1.0f, 0.0f))},
        {true, false, false, glm::angleAxis(quarter, glm::vec3(1.0f, 0.0f, 0.0f))},
        {false, false, false, glm::quat(1.0f, 0.0f, 0.0f, 0.0f)},
    };
    for (const Case& c : cases) {
        GameObject* helix = Make("Helix");
        auto* spin = Attach<MinigamePlaneHelix>(helix, [&](MinigamePlaneHelix& h) {
            h.mAxisX = c.mX;
            h.mAxisY = c.mY;
            h.mAxisZ = c.mZ;
            h.mRotationVelocity = 90.0f;
        });
        // Sixty updates make one second, so 90 degrees per second adds up to the quarter turn.
        for (int i = 0; i < 60; ++i) spin->Update();
        // A quaternion and its negative describe the same rotation, so the absolute value of the
        // dot product accepts either sign.
        EXPECT_NEAR(std::fabs(glm::dot(helix->mTransform.mQuat, c.mExpected)), 1.0f, 1e-3f);
    }
}

TEST_F(MinigameTest, ThePortalShowsOnlyForItsOwnShowcasePutsTheVehicleDownAtRestAndOpensWhenItIsFree) {
    GameObject* portalObject = Make("FinalPortal", nullptr, glm::vec3(0.0f, 0.0f, -60.0f));
    auto* model = Attach<ModelRenderer>(portalObject);
    Collider* collider = AddBox(portalObject, 15, glm::vec3(4.0f));
    GameObject* sparks = Make("Particles", portalObject);
    auto* particles = Attach<ParticleSystem>(sparks, [](ParticleSystem& p) { p.mNumberParticlesTotal = 5; });
    auto* portal = Attach<MinigamePortal>(portalObject,
                                          [](MinigamePortal& p) { p.mFinalPosition = glm::vec3(0.0f, 0.5f, -50.0f); });
    // Vehicle and turret start with different turns, so the checks for zero below prove that both
    // were reset.
    mDurvo->mTransform.SetWorldRotationEuler(glm::vec3(0.0f, 1.0f, 0.0f));
    mTurretObject->mTransform.SetWorldRotationEuler(glm::vec3(0.0f, 2.0f, 0.0f));
    Wake();
    EXPECT_FALSE(model->mVisible);
    EXPECT_FALSE(particles->mVisible);
    EXPECT_FALSE(collider->mEnabled);

    // The name must match in full and in case: neither a longer name nor a lower-case one shows
    // the portal.
    EventDispatcher::Instance()->Trigger(CameraShowcaseEvent("FinalPortal2"));
    EventDispatcher::Instance()->Trigger(CameraShowcaseEvent("finalportal"));
    EXPECT_FALSE(portal->mShown);
    EventDispatcher::Instance()->Trigger(DurvoBlockEvent(false));
    EXPECT_FALSE(collider->mEnabled) << "not before it was shown";

    // The collider needs two things, a portal already shown and a vehicle set free afterwards, so
    // the block comes before the showcase and its release after it.
    EventDispatcher::Instance()->Trigger(DurvoBlockEvent(true));
    // Still driving when the game ends: it is put down at rest.
    mBody->mVelocity = glm::vec3(12.0f, 0.0f, -5.0f);
    mBody->mForce = glm::vec3(300.0f, 0.0f, 0.0f);
    EventDispatcher::Instance()->Trigger(CameraShowcaseEvent("FinalPortal"));
    EXPECT_EQ(mBody->mVelocity, glm::vec3(0.0f));
    EXPECT_EQ(mBody->mForce, glm::vec3(0.0f));
    EXPECT_TRUE(portal->mShown);
    EXPECT_TRUE(model->mVisible);
    EXPECT_TRUE(particles->mVisible);
    EXPECT_FALSE(collider->mEnabled) << "closed while the showcase holds the vehicle";
    EXPECT_NEAR(glm::distance(mDurvo->mTransform.mWorldPosition, glm::vec3(0.0f, 0.5f, -50.0f)), 0.0f, 1e-4f);
    EXPECT_NEAR(glm::length(glm::eulerAngles(mDurvo->mTransform.mWorldQuat)), 0.0f, 1e-4f);
    EXPECT_NEAR(glm::length(glm::eulerAngles(mTurretObject->mTransform.mWorldQuat)), 0.0f, 1e-4f);
    EventDispatcher::Instance()->Trigger(DurvoBlockEvent(false));
    EXPECT_TRUE(collider->mEnabled);

    Json::Value value;
    portal->ToJson(value);
    MinigamePortal copy;
    copy.FromJson(value);
    EXPECT_EQ(copy.mFinalPosition, glm::vec3(0.0f, 0.5f, -50.0f));
}
