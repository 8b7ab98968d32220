/*
 * Builds small scenes by hand and checks how floating objects, magnets, conveyor belts and menu
 * sliders move things. A component is attached to a bare object and then advanced in one of two
 * ways: through whole frames (Run, Frame, FrameAt), where physics and collisions take part, or by
 * a direct call to its own update or collision method, where nothing else in the scene moves. The
 * magnet tests share one screw rig, and the vehicle has to be built before any distance to it is
 * read.
 */
#include "PropFixture.h"

#include "game/levels/Collectible.h"
#include "game/levels/MenuHooks.h"
#include "game/levels/props/FlotateComponent.h"
#include "game/levels/props/Magnetized.h"
#include "game/levels/props/MechanicalTape.h"
#include "game/levels/props/Slider.h"
#include "vexlorengine/graphics/UniformTape.h"
#include "vexlorengine/physics/Path3D.h"

class MotionPropsTest : public PropTest {};

TEST_F(MotionPropsTest, FloatingObjectsDriftOutOfStepAndNotOnAZeroFrequencyAxis) {
    // The X axis has a range of 5 but a frequency of 0, so any movement along X would come from
    // the range alone. Y has both and must move.
    auto makeFloater = [this](const std::string& name) {
        FlotateComponent* floater = Attach<FlotateComponent>(Make(name), [](FlotateComponent& f) {
            f.mFreqX = 0.0f;
            f.mRangeX = 5.0f;
            f.mFreqY = 2.0f;
            f.mRangeY = 1.0f;
        });
        floater->Awake();
        return floater;
    };
    FlotateComponent* a = makeFloater("A");
    FlotateComponent* b = makeFloater("B");
    // Seeding and then waking both again makes their clocks repeatable, so the inequality below
    // cannot fail by a chance draw. Both draw from the one sequence, which is why the order of the
    // two Awake calls matters.
    Random::Seed(1);
    a->Awake();
    b->Awake();
    ASSERT_NE(a->mClock, b->mClock);
    Run(1.3f);
    EXPECT_FLOAT_EQ(a->mOwner->mTransform.mWorldPosition.x, 0.0f);
    EXPECT_NE(a->mOwner->mTransform.mWorldPosition.y, 0.0f);
    EXPECT_NE(a->mOwner->mTransform.mWorldPosition.y, b->mOwner->mTransform.mWorldPosition.y);
    // In the editor it floats only while "Play flotate" is ticked.
    const glm::vec3 before = a->mOwner->mTransform.mWorldPosition;
    a->EditorUpdate();
    EXPECT_EQ(a->mOwner->mTransform.mWorldPosition, before);
    FlotateComponent::sPlayFlotate = true;
    a->EditorUpdate();
    // The flag is static and so shared by every floater; it goes back to false at once to keep
    // later tests unaffected.
    FlotateComponent::sPlayFlotate = false;
    EXPECT_NE(a->mOwner->mTransform.mWorldPosition, before);
}

class MagnetTest : public PropTest {
protected:
    // Puts the pickup and the path on the screw itself but the magnet on a child, so the magnet
    // has to move its parent rather than its own object.
    Magnetized* MakeScrew(float timeForGetting) {
        mScrew = Make("Screw", nullptr, glm::vec3(6.0f, 1.0f, 0.0f));
        mPickup = Attach<Collectible>(mScrew);
        mPath = Attach<Path3D>(mScrew);
        GameObject* trigger = Make("CollectedMagnetize", mScrew);
        return Attach<Magnetized>(trigger, [timeForGetting](Magnetized& m) { m.mTimeForGetting = timeForGetting; });
    }

    // Reads both objects, so it needs BuildDurvo and MakeScrew first and must not be called once
    // the vehicle has been deleted.
    float Gap() const { return glm::length(mScrew->mTransform.mWorldPosition - mDurvo->mTransform.mWorldPosition); }

    GameObject* mScrew = nullptr;
    Collectible* mPickup = nullptr;
    Path3D* mPath = nullptr;
};

TEST_F(MagnetTest, TheVehicleOnlyPullsTheCollectibleOnceItTouchedTheTrigger) {
    BuildDurvo();
    mBody->mState = Solid;
    Magnetized* magnet = MakeScrew(0.5f);
    // No contact has been reported yet, so an update must leave the screw at x = 6.
    magnet->Update();
    EXPECT_FLOAT_EQ(mScrew->mTransform.mWorldPosition.x, 6.0f);
    magnet->OnCollisionEnter(AddBox(Make("Crate"), 4, glm::vec3(1.0f)));
    magnet->Update();
    EXPECT_FLOAT_EQ(mScrew->mTransform.mWorldPosition.x, 6.0f) << "pulled by something else than the vehicle";
    magnet->OnCollisionEnter(mCollider);
    EXPECT_FALSE(mPath->mEnabled);
    // Past the pull time the collectible stays on the vehicle instead of
    // swinging back.
    float closest = Gap();
    // Runs four times the pull time of 0.5 s. The gap is compared with the smallest one so far, so
    // a single frame of overshoot or swinging back fails with its frame number.
    for (int i = 0; i < FramesFor(2.0f); ++i) {
        magnet->Update();
        EXPECT_LE(Gap(), closest + 1e-4f) << "frame " << i;
        closest = std::min(closest, Gap());
        EXPECT_FLOAT_EQ(mPickup->mPhase, 1.57f);
        // The base height has to follow the screw at each step; a height kept from before the pull
        // would differ as soon as the screw changes its y.
        EXPECT_FLOAT_EQ(mPickup->mBaseHeight, mScrew->mTransform.mWorldPosition.y);
    }
    EXPECT_LT(Gap(), 1e-3f);
}

TEST_F(MagnetTest, APullTimeOfZeroPullsAtOnce) {
    BuildDurvo();
    Magnetized* magnet = MakeScrew(0.0f);
    magnet->OnCollisionEnter(mCollider);
    // One update must cover the whole gap. Dividing the elapsed time by a pull time of 0 would
    // give infinity or NaN, hence the separate check on the position.
    magnet->Update();
    EXPECT_LT(Gap(), 1e-4f);
    EXPECT_FALSE(std::isnan(mScrew->mTransform.mWorldPosition.x));
}

TEST_F(MagnetTest, AVehicleDeletedDuringThePullLeavesTheCollectibleWhereItIs) {
    BuildDurvo();
    Magnetized* magnet = MakeScrew(1.0f);
    magnet->OnCollisionEnter(mCollider);
    for (int i = 0; i < 10; ++i) magnet->Update();
    mDurvo->mAlive = false;
    mManager->Refresh();
    // Taken after the vehicle is gone, part-way through the pull. The check compares positions of
    // the screw alone, because mDurvo may no longer be read here.
    const glm::vec3 left = mScrew->mTransform.mWorldPosition;
    for (int i = 0; i < 10; ++i) magnet->Update();
    EXPECT_EQ(mScrew->mTransform.mWorldPosition, left);
}

// A belt as the shipped conveyors have it (an OBB floor turned to +X, 300
// units of push) and the vehicle resting on it for a second.
TEST_F(MotionPropsTest, ABeltCarriesTheVehicleAlikeAtEveryFrameRate) {
    std::vector<float> carried;
    for (const float fps : {30.0f, 60.0f, 144.0f, 240.0f}) {
        SCOPED_TRACE(testing::Message() << fps << " fps");
        // The top face is at y = -0.5 + 0.5 = 0. The quarter turn lays the 60-unit side along X,
        // from -30 to 30, so a vehicle starting at x = -20 has 50 units of belt ahead.
        GameObject* belt = Make("Belt", nullptr, glm::vec3(0.0f, -0.5f, 0.0f), glm::vec3(5.0f, 1.0f, 60.0f));
        belt->mTag.AddTag("Floor");
        belt->mTransform.SetRotationEuler(glm::vec3(0.0f, glm::radians(90.0f), 0.0f));
        Collider* collider = Attach<Collider>(belt, [](Collider& c) { c.mCollisionGroup = 3; });
        collider->AddShape(OBB);
        MechanicalTape* tape = Attach<MechanicalTape>(belt, [](MechanicalTape& t) {
            t.m_velocity = 300.0f;
            t.m_forward = true;
        });
        tape->Awake();
        BuildDurvo(glm::vec3(-20.0f, 0.05f, 0.0f));
        mMove->mStopDrag = 0.85f;  // as the shipped vehicle has it
        for (int i = 0; i < static_cast<int>(fps * 0.5f); ++i) FrameAt(1.0f / fps);  // settles on the belt
        const float start = mDurvo->mTransform.mWorldPosition.x;
        // One second at each rate, for example 30 frames of 1/30 s or 240 of 1/240 s, so the
        // distances can be compared directly.
        for (int i = 0; i < static_cast<int>(fps); ++i) FrameAt(1.0f / fps);
        carried.push_back(mDurvo->mTransform.mWorldPosition.x - start);
        EXPECT_GT(carried.back(), 5.0f) << "the belt did not carry the vehicle";
        // The belt and the whole vehicle rig are removed so that the next rate starts from an
        // empty place, not with two belts overlapping.
        for (GameObject* object : {belt, mDurvo, mCameraObject, mCross}) object->mAlive = false;
        mManager->Refresh();
    }
    // Entry 1 is the 60 fps run and serves as the reference: had it carried 8 units, the other
    // rates would have to lie between 7.2 and 8.8.
    for (float distance : carried) EXPECT_NEAR(distance, carried[1], 0.1f * carried[1]) << "60 fps: " << carried[1];
}

TEST_F(MotionPropsTest, AConveyorPushesOnlyWhileTheContactLasts) {
    MakeFloor("Ground", -0.2f);
    GameObject* belt = Make("Belt", nullptr, glm::vec3(0.0f, -0.1f, 0.0f), glm::vec3(10.0f, 0.2f, 4.0f));
    AddBox(belt, kProps, glm::vec3(1.0f));
    UniformTape* scroll = Attach<UniformTape>(belt);
    MechanicalTape* tape = Attach<MechanicalTape>(belt, [](MechanicalTape& t) {
        t.m_velocity = 400.0f;
        t.mAnimationVelocity = 2.0f;
        t.mSubdivisions = 6;
        t.m_forward = true;
    });
    // The belt carries along its forward axis, turned here to +X.
    belt->mTransform.SetRotationEuler(glm::vec3(0.0f, glm::radians(90.0f), 0.0f));
    tape->Awake();
    // Awake hands the belt's subdivision count on to the scrolling texture component on the same
    // object.
    EXPECT_EQ(scroll->mXSubdivisions, 6);
    BuildDurvo(glm::vec3(-3.0f, 0.05f, 0.0f));
    Run(1.0f);
    EXPECT_GT(mDurvo->mTransform.mWorldPosition.x, -2.0f) << "the belt did not carry the vehicle";
    // An animation velocity of 2 over one second gives 2.0; the tolerance leaves room for a few
    // frames without contact.
    EXPECT_NEAR(scroll->mTimer, 2.0f, 0.05f);
    // Lifted off the belt, nothing pushes it any more.
    mBody->mState = Solid;
    mDurvo->mTransform.SetWorldPosition(glm::vec3(0.0f, 20.0f, 0.0f));
    // Cleared by hand so that any force found after the two frames must be a new push.
    mBody->mForce = glm::vec3(0.0f);
    Frame();
    Frame();
    EXPECT_EQ(mBody->mForce, glm::vec3(0.0f));
    // Backward when not forward.
    tape->m_forward = false;
    tape->Awake();
    // The vehicle is still 20 units up, so the contact is reported directly. One push of 400 along
    // -X must arrive, with 1 left for rounding.
    tape->OnCollisionStay(mCollider);
    EXPECT_LT(mBody->mForce.x, -399.0f);
}

TEST_F(MotionPropsTest, TwoSliderTogglesComeBackAndTheOptionsHookMovesTheMarker) {
    GameObject* marker = Make("Vsync slider", nullptr, glm::vec3(1.0f, 2.0f, 0.0f));
    Slider* slider = Attach<Slider>(marker, [](Slider& s) {
        s.origin = glm::vec3(1.0f, 2.0f, 0.0f);
        s.end = glm::vec3(3.0f, 2.0f, 0.0f);
    });
    ASSERT_TRUE(MenuHooks::Get().toggleSlider);
    MenuHooks::Get().toggleSlider(marker);
    EXPECT_EQ(marker->mTransform.mPosition, glm::vec3(3.0f, 2.0f, 0.0f));
    // The hook and a direct call must share one state: the hook went from origin to end, so this
    // call has to go back.
    slider->Toggle();
    EXPECT_EQ(marker->mTransform.mPosition, glm::vec3(1.0f, 2.0f, 0.0f));
    // An object without a slider is left alone.
    MenuHooks::Get().toggleSlider(Make("Plain"));
}

TEST_F(MagnetTest, ADroppedScrewIsPulledByTheVehicleThroughItsTrigger) {
    LoadArchetype("DroppedCollectible");
    BuildDurvo();
    mBody->mState = Solid;
    GameObject* screw = mManager->FindArchetype("DroppedCollectible")->Instantiate(glm::vec3(2.5f, 0.5f, 0.0f));
    ASSERT_NE(screw, nullptr);
    GameObject* trigger = screw->FindChildByName("CollectedMagnetize");
    ASSERT_NE(trigger, nullptr);
    Magnetized* magnet = trigger->GetComponent<Magnetized>();
    ASSERT_NE(magnet, nullptr) << "the screw's trigger has no magnet";
    magnet->OnCollisionEnter(mCollider);
    // One second of updates has to cover the pull time stored in the archetype; a longer time
    // there would fail the distance check.
    for (int i = 0; i < FramesFor(1.0f); ++i) magnet->Update();
    EXPECT_LT(glm::length(screw->mTransform.mWorldPosition - mDurvo->mTransform.mWorldPosition), 1e-3f);
}
