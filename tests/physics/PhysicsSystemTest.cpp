/*
 * Checks how rigid bodies are integrated and how frame time is turned into fixed steps of 0.016 s.
 * Tests about motion call Step directly with a chosen length, while tests about timing advance a
 * clock kept by the fixture and hand its absolute time to Update, then read how many steps that
 * call took. The physics system is a singleton that outlives a single test, so tests that depend
 * on its clock, accumulator or enabled flag set those fields themselves. Later tests cover the
 * body list, inactive objects, JSON and a fall onto a floor with the collision pass running.
 */
#include "PhysicsFixture.h"

#include <cmath>

class PhysicsSystemTest : public PhysicsTest {
protected:
    // The counter gives each body's object a different name within a test. The returned pointer is
    // only a view, since the component belongs to its object and must not be used after its
    // removal.
    RigidBody* MakeRigidBody(int state, const glm::vec3& position = glm::vec3(0.0f)) {
        GameObject* object = Make("Body" + std::to_string(mCount++), position);
        RigidBody* body = object->AddComponent<RigidBody>();
        body->SetState(state);
        return body;
    }

    // Runs frames of the given lengths (seconds) and returns the steps each took.
    std::vector<int> RunFrames(const std::vector<double>& frames) {
        std::vector<int> steps;
        for (double length : frames) {
            // Update takes the time on the clock, not the frame length, so the clock keeps running
            // across calls to RunFrames within a test.
            mClock += length;
            mPhysics->Update(mClock);
            // Read straight after Update, because the count describes that one call.
            steps.push_back(mPhysics->mSteps);
        }
        return steps;
    }

    PhysicsSystem* mPhysics = PhysicsSystem::Instance();
    double mClock = 0.0;
    int mCount = 0;
};

TEST_F(PhysicsSystemTest, OneStepIntegratesEachStateAsItShould) {
    const float dt = 0.016f;
    RigidBody* falling = MakeRigidBody(Dynamic, {0, 10, 0});
    RigidBody* gliding = MakeRigidBody(Kinematic);
    gliding->mVelocity = glm::vec3(2, 0, 0);
    gliding->mDrag = 0.5f;
    RigidBody* weightless = MakeRigidBody(Dynamic);
    weightless->mInvMass = 0.0f;
    RigidBody* solid = MakeRigidBody(Solid);
    solid->mForce = glm::vec3(0, 0, 5);

    mPhysics->Step(dt);

    // Gravity of 49 over one step gives -49 * 0.016 = -0.784.
    const float v = -49.0f * dt;
    EXPECT_FLOAT_EQ(v, falling->mVelocity.y);
    // The new velocity moves the body and half the acceleration term is added on top: 10 -
    // 0.012544 - 0.006272 = 9.981184. Changing the order of integration changes this number.
    EXPECT_FLOAT_EQ(10.0f + v * dt + 0.5f * -49.0f * dt * dt, falling->mOwner->mTransform.mPosition.y);
    EXPECT_EQ(glm::vec3(0.0f), falling->mForce);
    // Drag is a factor on the velocity for each step, not scaled by dt: 2 * 0.5 = 1.
    EXPECT_FLOAT_EQ(1.0f, gliding->mVelocity.x) << "drag applies, gravity does not";
    EXPECT_FLOAT_EQ(0.0f, gliding->mOwner->mTransform.mPosition.y);
    // A zero inverse mass keeps even a dynamic body out of reach of gravity.
    EXPECT_EQ(glm::vec3(0.0f), weightless->mVelocity);
    EXPECT_EQ(glm::vec3(0, 0, 5), solid->mForce) << "solid bodies are skipped entirely";
    EXPECT_EQ(glm::vec3(0.0f), solid->mOwner->mTransform.mPosition);
}

TEST_F(PhysicsSystemTest, ChildBodyMovesInItsParentsSpace) {
    GameObject* parent = Make("Parent", {0, 0, 0}, {2, 2, 2});
    GameObject* child = mManager->CreateObject("Child", parent);
    RigidBody* body = child->AddComponent<RigidBody>();
    body->SetState(Kinematic);
    body->mVelocity = glm::vec3(1, 0, 0);

    mPhysics->Step(0.5f);

    // Velocity is in the parent's units, so the local position moves 1 * 0.5 = 0.5, and the
    // parent's scale of 2 makes that 1.0 in the world. No update pass runs here, so Step itself
    // has to refresh the world position.
    EXPECT_FLOAT_EQ(0.5f, child->mTransform.mPosition.x);
    EXPECT_FLOAT_EQ(1.0f, child->mTransform.mWorldPosition.x);
}

TEST_F(PhysicsSystemTest, FixedStepsFollowTheFrameClock) {
    // 60 frames a second: one step a frame, two about every 24th.
    std::vector<int> steps = RunFrames(std::vector<double>(60, 1.0 / 60.0));
    int doubles = 0;
    for (int n : steps) {
        EXPECT_TRUE(n == 1 || n == 2);
        doubles += n == 2 ? 1 : 0;
    }
    // Sixty frames cover 1 s, which holds 62.5 steps: 62 are taken, two more than there are
    // frames. The spare half step keeps rounding errors away from the boundary.
    EXPECT_EQ(2, doubles);

    // Drops the 0.008 s left over from above, which would otherwise end up in the remainder
    // checked below.
    mPhysics->mAccumulator = 0.0;
    // 0.1 s holds six whole steps, but one Update takes at most four. The rest stays in the
    // accumulator: 0.1 - 4 * 0.016 = 0.036.
    EXPECT_EQ(std::vector<int>{4}, RunFrames({0.1}));
    EXPECT_NEAR(0.036, mPhysics->mAccumulator, 1e-6);
}

TEST_F(PhysicsSystemTest, AVeryLongFrameIsNotCaughtUpForSeconds) {
    mPhysics->mAccumulator = 0.0;
    const std::vector<int> steps = RunFrames({5.0, 1.0 / 60, 1.0 / 60, 1.0 / 60, 1.0 / 60, 1.0 / 60, 1.0 / 60});
    EXPECT_EQ(4, steps[0]);
    EXPECT_LE(mPhysics->mAccumulator, 0.016 * 2);
    int extra = 0;
    // The six short frames bring 0.1 s of new time, about one step each, so steps beyond one a
    // frame are nearly all backlog from the 5 s frame.
    for (std::size_t i = 1; i < steps.size(); ++i) extra += steps[i] - 1;
    EXPECT_LE(extra, 4) << "the backlog carried over is at most four steps";
}

TEST_F(PhysicsSystemTest, PausedAndResetClockTimeIsNotIntegrated) {
    RigidBody* body = MakeRigidBody(Kinematic);
    body->mVelocity = glm::vec3(1, 0, 0);
    mPhysics->mEnabled = false;
    RunFrames({1.0, 1.0});
    EXPECT_EQ(glm::vec3(0.0f), body->mOwner->mTransform.mPosition);

    mPhysics->mEnabled = true;
    // Lines the system up with the clock, which ran on for 2 s while physics was off, so the next
    // frame measures only its own 0.017 s. With the accumulator empty too, exactly one step fits.
    mPhysics->mLastTime = mClock;
    mPhysics->mAccumulator = 0.0;
    EXPECT_EQ(std::vector<int>{1}, RunFrames({0.017}));
}

TEST_F(PhysicsSystemTest, RemovedBodyIsNoLongerStepped) {
    RigidBody* body = MakeRigidBody(Dynamic);
    GameObject* object = body->mOwner;
    object->RemoveComponent<RigidBody>();
    // Only the address is compared; the removed body is not dereferenced.
    for (RigidBody* remaining : mPhysics->Bodies()) EXPECT_NE(body, remaining);
    mPhysics->Step(0.016f);
    EXPECT_EQ(glm::vec3(0.0f), object->mTransform.mPosition);
}

// Removals only empty slots and the list is closed up later: whichever
// bodies go, the rest stay in the order they came, each stepped once, and
// bodies added afterwards come after them.
TEST_F(PhysicsSystemTest, RemovalsKeepTheOrderOfTheBodiesLeft) {
    struct Case {
        const char* name;
        std::vector<int> removed;
    };
    const std::vector<Case> cases = {
        {"none", {}},
        {"the first", {0}},
        {"the last", {7}},
        {"one in the middle", {3}},
        {"every other one", {0, 2, 4, 6}},
        {"more than half, from the back", {7, 6, 5, 4, 3}},
        {"all but one", {0, 1, 2, 3, 4, 6, 7}},
        {"all", {0, 1, 2, 3, 4, 5, 6, 7}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        mManager->CreateRoot();
        std::vector<RigidBody*> bodies;
        for (int i = 0; i < 8; ++i) {
            bodies.push_back(MakeRigidBody(Kinematic));
            bodies.back()->mVelocity = glm::vec3(1, 0, 0);
        }
        std::vector<GameObject*> removedObjects;
        for (int i : c.removed) {
            removedObjects.push_back(bodies[i]->mOwner);
            bodies[i]->mOwner->RemoveComponent<RigidBody>();
            // Leaves a gap instead of erasing, so the indices in the case still name the original
            // positions.
            bodies[i] = nullptr;
        }
        std::vector<RigidBody*> expected;
        for (RigidBody* body : bodies) {
            if (body) expected.push_back(body);
        }
        RigidBody* later = MakeRigidBody(Kinematic);
        later->mVelocity = glm::vec3(1, 0, 0);
        expected.push_back(later);
        // A second Initialize must not add a second entry, or the body would be stepped twice.
        later->Initialize();
        EXPECT_EQ(expected, mPhysics->Bodies()) << "a body initialised again is listed once";

        mPhysics->Step(0.5f);
        // One step gives 1 * 0.5 = 0.5. A body stepped twice would stand at 1.0, and a skipped one
        // at 0.
        for (RigidBody* body : expected) EXPECT_FLOAT_EQ(0.5f, body->mOwner->mTransform.mPosition.x);
        for (GameObject* object : removedObjects) EXPECT_FLOAT_EQ(0.0f, object->mTransform.mPosition.x);
    }
}

// An object waiting inactive (a world not yet entered) keeps its body where
// it was and wakes with the velocity it had, whatever it was pushed with.
TEST_F(PhysicsSystemTest, AnInactiveObjectsBodyStaysPutAndWakesAsItWas) {
    for (const int state : {Dynamic, Kinematic}) {
        SCOPED_TRACE(state == Dynamic ? "dynamic" : "kinematic");
        RigidBody* body = MakeRigidBody(state, {0, 10, 0});
        body->mVelocity = glm::vec3(1, 0, 0);
        GameObject* object = body->mOwner;
        object->Deactivate();
        for (int step = 0; step < 120; ++step) {
            // Pushed anew before each step: if the force were kept while inactive, 120 pushes
            // would add up to 12000 and show in z after waking.
            body->mForce += glm::vec3(0, 0, 100);
            mPhysics->Step(0.016f);
        }
        EXPECT_EQ(glm::vec3(0, 10, 0), object->mTransform.mPosition);
        EXPECT_EQ(glm::vec3(1, 0, 0), body->mVelocity);

        object->Activate();
        mPhysics->Step(0.016f);
        // The old velocity carries on: 1 * 0.016 = 0.016. Height is not checked, because the
        // dynamic body falls again in this step.
        EXPECT_NEAR(0.016f, object->mTransform.mPosition.x, 1e-4f);
        EXPECT_FLOAT_EQ(0.0f, object->mTransform.mPosition.z) << "no force saved up while it slept";
    }
}

TEST_F(PhysicsSystemTest, JsonRoundTripAndTheColliderFollowsTheReadState) {
    GameObject* object = MakeBody("Crate", AABB, {0, 0, 0}, 1, Solid);
    RigidBody* body = object->AddComponent<RigidBody>();
    body->mInvMass = 0.5f;
    body->mGravity = 80.0f;
    body->mDrag = 0.9f;
    body->mRetribution = 0.25f;
    // Written directly instead of through SetState, so this line alone does not refile the
    // collider.
    body->mState = Kinematic;
    Json::Value saved;
    body->ToJson(saved);
    EXPECT_EQ(5u, saved.size());

    RigidBody* read = new RigidBody();
    object->RemoveComponent<RigidBody>();
    // The object takes ownership here, and the raw pointer stays valid for the checks while the
    // component remains attached. The old body is removed first so that the new one takes its
    // place.
    object->InsertComponent(std::unique_ptr<Component>(read));
    read->FromJson(saved);

    EXPECT_FLOAT_EQ(0.5f, read->mInvMass);
    EXPECT_FLOAT_EQ(80.0f, read->mGravity);
    EXPECT_FLOAT_EQ(0.9f, read->mDrag);
    EXPECT_FLOAT_EQ(0.25f, read->mRetribution);
    EXPECT_EQ(Kinematic, read->mState);
    // The collider was made solid, but a kinematic body counts as moving, so it must end up in the
    // dynamic list and leave the static one.
    EXPECT_EQ(1u, mSystem->mGroups[0].mDynamic.size());
    EXPECT_TRUE(mSystem->mGroups[0].mStatic.empty());

    Json::Value wrong;
    // Text where a number belongs is ignored and the earlier value of 0.5 stays.
    wrong["mInvMass"] = "heavy";
    read->FromJson(wrong);
    EXPECT_FLOAT_EQ(0.5f, read->mInvMass);
}

// A body dropped on a 1-unit floor bounces on it (the pass reflects its
// velocity) and never goes through, whatever the frame rate: at 20 frames a
// second three fixed steps fall between two of the frame's collision passes.
TEST_F(PhysicsSystemTest, ADroppedBodyStaysOnAThinFloorAtEveryFrameRate) {
    for (const double fps : {20.0, 60.0, 144.0}) {
        SCOPED_TRACE(std::to_string(static_cast<int>(fps)) + " frames per second");
        SetUp();
        mClock = 0.0;
        GameObject* floor = MakeBody("Floor", AABB, {0, 0, 0}, 1, Solid);
        // A height of 1 centred on y = 0 puts the top face at 0.5, the limit used below.
        ColliderOf(floor)->mShapes[0]->mScale = glm::vec3(40, 1, 40);
        GameObject* crate = MakeBody("Crate", AABB, {0, 10, 0}, 1, Dynamic);
        float lowest = crate->mTransform.mPosition.y;
        for (int frame = 0; frame < static_cast<int>(6 * fps); ++frame) {
            mClock += 1.0 / fps;
            // Steps come before the collision pass, so the pass sees where the crate has just
            // moved. At 144 frames a second a frame lasts about 0.007 s, and many frames take no
            // step at all.
            mPhysics->Update(mClock);
            Frame();
            lowest = std::min(lowest, crate->mTransform.mPosition.y);
        }
        // The crate's centre never gets below the floor's top face.
        EXPECT_GT(lowest, 0.5f);
        EXPECT_GT(crate->mTransform.mPosition.y, 0.5f);
        TearDown();
    }
    // The loop has torn down its last world, so this builds one for the TearDown that googletest
    // runs after the test.
    SetUp();
}
