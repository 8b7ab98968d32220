/*
 * Steps two level traps, the hammer and the destroyable floor tile, through time and checks which
 * state each is in at a given moment. The helpers build a trap from JSON settings and then awaken
 * it, and the tests read its current state, transform, collider and body directly. A state change
 * that is requested in one frame shows in a later one, so the runs are cut to end clearly inside a
 * state and not on its edge. Contacts with the tile are sent by hand through OnCollisionEnter.
 */
#include "PropFixture.h"

#include "game/levels/props/DestroyableFloor.h"
#include "game/levels/props/Hammer.h"

#include <algorithm>
#include <glm/gtc/constants.hpp>
#include <string>
#include <vector>

class TrapTest : public PropTest {
protected:
    // The fall of 0.5 s and the rise of 1 s are fixed, so a test varies only the offset and the
    // waits. The settings go in while the component is attached, before Awake is called on it.
    Hammer* MakeHammer(float offset, float waitUp, float waitDown = 0.0f) {
        GameObject* hammer = Make("Hammer", nullptr, glm::vec3(0.0f, 3.0f, 0.0f));
        // Standing up; the fall turns the head down to (-3, 3, 0).
        Make("HammerHead", hammer, glm::vec3(0.0f, 3.0f, 0.0f));
        Hammer* trap = Attach<Hammer>(hammer, [&](Hammer& h) {
            Json::Value settings;
            settings["mTimeForFalling"] = 0.5;
            settings["mTimeForRising"] = 1.0;
            settings["mWaitUpTime"] = waitUp;
            settings["mWaitDownTime"] = waitDown;
            settings["mOffset"] = offset;
            settings["mHammerForce"] = 1000.0;
            settings["mHammerForceArea"] = 4.0;
            h.FromJson(settings);
        });
        trap->Awake();
        return trap;
    }

    // The times (from the start) at which the machine entered each state.
    std::vector<std::pair<std::string, float>> StatesOver(Hammer* hammer, float seconds) {
        std::vector<std::pair<std::string, float>> entered;
        // Null equals no state, so the first frame adds an entry too, at kDt and not at 0.
        const State* last = nullptr;
        for (int i = 1; i <= FramesFor(seconds); ++i) {
            Frame();
            // The state is looked at once per frame: one that was entered and left within a single
            // frame would not be listed.
            if (hammer->mCurrentState != last) entered.emplace_back(hammer->mCurrentState->mName, i * kDt);
            last = hammer->mCurrentState;
        }
        return entered;
    }

    // The tests measure their runs against these 0.5 s of shaking and 1 s of falling. Without a
    // body the tile still gets its collider.
    DestroyableFloor* MakeTile(bool withBody = true) {
        GameObject* tile = Make("Tile", nullptr, glm::vec3(4.0f, -0.5f, 0.0f), glm::vec3(2.0f, 1.0f, 2.0f));
        if (withBody) Attach<RigidBody>(tile, [](RigidBody& b) { b.mState = Solid; });
        AddBox(tile, 3, glm::vec3(1.0f));
        DestroyableFloor* floor = Attach<DestroyableFloor>(tile, [](DestroyableFloor& f) {
            Json::Value settings;
            settings["shakeTime"] = 0.5;
            settings["fallTime"] = 1.0;
            f.FromJson(settings);
        });
        floor->Awake();
        return floor;
    }
};

TEST_F(TrapTest, TheHammerAlternatesFallsAndRisesAfterItsOffset) {
    struct Case {
        float offset, waitUp, waitDown;
    };
    // The wait-down time alone never changes the rhythm.
    for (const Case& c : {Case{2.0f, 1.0f, 0.0f}, Case{2.0f, 1.0f, 5.0f}, Case{0.0f, 1.0f, 0.0f}}) {
        SCOPED_TRACE(c.offset + c.waitDown);
        Hammer* hammer = MakeHammer(c.offset, c.waitUp, c.waitDown);
        const auto entered = StatesOver(hammer, 9.0f);
        // With offset 2 and wait 1 the first fall is due at 3 s and the later switches at 3.5,
        // 4.5, 5.5 and 6.5 s, all inside the 9 s run.
        const float first = c.offset + c.waitUp;
        // wait, fall 0.5, wait 1, rise 1, wait 1, fall ...
        const std::vector<std::pair<std::string, float>> expected = {
            {"HammerWaiting", 0.0f},          {"HammerFalling", first},
            {"HammerWaiting", first + 0.5f},  {"HammerRising", first + 1.5f},
            {"HammerWaiting", first + 2.5f},  {"HammerFalling", first + 3.5f},
        };
        // Stops the test here if states are missing, since the loop below indexes entered by the
        // length of expected.
        ASSERT_GE(entered.size(), expected.size());
        for (std::size_t i = 0; i < expected.size(); ++i) {
            EXPECT_EQ(entered[i].first, expected[i].first) << i;
            // Each switch lands one frame after its request.
            EXPECT_NEAR(entered[i].second, expected[i].second, (i + 1.5f) * kDt) << i;
        }
        // The next case builds another hammer of the same name, so this one is retired first.
        hammer->mOwner->mAlive = false;
        mManager->Refresh();
    }
}

TEST_F(TrapTest, TheHammerSwingsAQuarterTurnAndKillsOnlyWhileFalling) {
    Hammer* hammer = MakeHammer(0.0f, 0.5f);
    Collider* kills = AddBox(Make("kills", hammer->mOwner), kProps, glm::vec3(1.0f));
    // MakeHammer called Awake before this box existed; the second call lets the hammer take the
    // box into account and switch it off.
    hammer->Awake();
    EXPECT_FALSE(kills->mEnabled) << "off before the first fall too";
    Run(0.5f + 2.0f * kDt);
    EXPECT_EQ(hammer->mCurrentState->mName, "HammerFalling");
    EXPECT_TRUE(kills->mEnabled);
    // The fall begins near 0.5 s and lasts 0.5 s, so this ends about 0.1 s into the wait at the
    // bottom.
    Run(0.6f);
    EXPECT_EQ(hammer->mCurrentState->mName, "HammerWaiting");
    EXPECT_FALSE(kills->mEnabled);
    EXPECT_NEAR(glm::angle(hammer->mOwner->mTransform.mQuat), glm::half_pi<float>(), 1e-3f);
    // Waits 0.5 s, rises in 1 s and waits again.
    Run(1.6f);
    // About 2.7 s have passed: the rise ended near 2.5 s and the next fall is not due before 3 s.
    EXPECT_EQ(hammer->mCurrentState->mName, "HammerWaiting");
    EXPECT_NEAR(glm::angle(hammer->mOwner->mTransform.mQuat), 0.0f, 1e-3f) << "it did not rise again";
}

TEST_F(TrapTest, TheHammerThrowsTheVehicleOncePerFallOnlyWhenItIsNearTheHead) {
    // The head comes down at (-3, 3, 0); the push radius is 4, measured from
    // the head's box, so a head as wide as the way reaches a vehicle near
    // its end.
    struct Case {
        float headWidth, x, z;
        int pushes;
    };
    // The vehicle at x = -5 is 2 from the head's centre and the one at x = -8 is 5 away, out of
    // reach. At z = 8 only the head stretched along z comes near enough.
    for (const Case& c : {Case{1.0f, -5.0f, 0.0f, 1}, Case{1.0f, -8.0f, 0.0f, 0}, Case{20.0f, -5.0f, 8.0f, 1},
                          Case{1.0f, -5.0f, 8.0f, 0}}) {
        SCOPED_TRACE(testing::Message() << "head " << c.headWidth << " at " << c.x << ", " << c.z);
        BuildDurvo(glm::vec3(c.x, 3.0f, c.z));
        mBody->mState = Solid;
        Hammer* hammer = MakeHammer(0.0f, 0.2f);
        GameObject* head = hammer->mOwner->FindChildByName("HammerHead");
        head->mTransform.mScale = glm::vec3(1.0f, 1.0f, c.headWidth);
        head->mTransform.Update();
        int pushes = 0;
        // The wait of 0.2 s and the fall of 0.5 s end at 0.7 s and the rise starts at 0.9 s, so
        // 0.8 s holds exactly one fall. Only the hammer is updated.
        for (int i = 0; i < FramesFor(0.8f); ++i) {
            // Cleared before each update, so that a force seen afterwards was added in this very
            // frame and one push is not counted twice.
            mBody->mForce = glm::vec3(0.0f);
            hammer->Update();
            if (mBody->mForce.y > 0.0f) {
                ++pushes;
                EXPECT_LT(mBody->mForce.x, 0.0f) << "not pushed away from the head";
            }
        }
        EXPECT_EQ(pushes, c.pushes);
        hammer->mOwner->mAlive = false;
        mDurvo->mAlive = false;
        mCameraObject->mAlive = false;
        mCross->mAlive = false;
        mManager->Refresh();
    }
}

TEST_F(TrapTest, AFloorTileShakesFallsAndComesBack) {
    DestroyableFloor* floor = MakeTile();
    GameObject* tile = floor->mOwner;
    RigidBody* body = tile->GetComponent<RigidBody>();
    BuildDurvo();
    Frame();
    floor->OnCollisionEnter(mCollider);
    // Anything but the vehicle is ignored.
    floor->OnCollisionEnter(AddBox(Make("Crate"), 4, glm::vec3(1.0f)));
    Frame();
    EXPECT_EQ(floor->mCurrentState->mName, "Shaking");
    EXPECT_LE(glm::length(tile->mTransform.mPosition - floor->mRestPosition), 0.15f);
    // Just past the 0.5 s of shaking. The fall needs a dynamic body, and the ghost shape is
    // checked along with it.
    Run(0.55f);
    EXPECT_EQ(floor->mCurrentState->mName, "Falling");
    EXPECT_EQ(body->mState, Dynamic);
    EXPECT_TRUE(tile->GetComponent<Collider>()->mShapes[0]->mGhost);
    Run(0.5f);
    EXPECT_LT(tile->mTransform.mPosition.y, -1.0f) << "the tile did not drop";
    Run(0.6f);
    EXPECT_EQ(floor->mCurrentState->mName, "Staying");
    EXPECT_EQ(body->mState, Solid);
    EXPECT_FALSE(tile->GetComponent<Collider>()->mShapes[0]->mGhost);
    // Compared exactly: the tile has to be set back to its stored rest position, not merely moved
    // close to it.
    EXPECT_EQ(tile->mTransform.mPosition, floor->mRestPosition);
    EXPECT_EQ(body->mVelocity, glm::vec3(0.0f)) << "the next fall would start at the last one's speed";
}

TEST_F(TrapTest, ATileTouchedWhileFallingIsPutBackAndShakesAgain) {
    DestroyableFloor* floor = MakeTile();
    // Far below the tile, so the vehicle does not touch it and the calls below are its only
    // contacts.
    BuildDurvo(glm::vec3(0.0f, -40.0f, 0.0f));
    Frame();
    floor->OnCollisionEnter(mCollider);
    // Half a second of shaking and half of falling: the tile is well below its place when it is
    // touched again.
    Run(1.0f);
    EXPECT_EQ(floor->mCurrentState->mName, "Falling");
    floor->OnCollisionEnter(mCollider);
    Frame();
    EXPECT_EQ(floor->mCurrentState->mName, "Shaking");
    EXPECT_LE(glm::length(floor->mOwner->mTransform.mPosition - floor->mRestPosition), 0.15f);
}

TEST_F(TrapTest, ATileWithoutABodyKeepsCyclingWithoutFalling) {
    DestroyableFloor* floor = MakeTile(false);
    BuildDurvo(glm::vec3(0.0f, -40.0f, 0.0f));
    Frame();
    floor->OnCollisionEnter(mCollider);
    testing::internal::CaptureStdout();
    Run(3.0f);
    const std::string out = testing::internal::GetCapturedStdout();
    // Two lines in 3 s, while shaking and falling take 1.5 s, show that the message is not printed
    // on each frame.
    EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 2) << out;
    EXPECT_NE(out.find("No RigidBody on the destroyable floor"), std::string::npos);
    EXPECT_EQ(floor->mCurrentState->mName, "Staying");
    EXPECT_EQ(floor->mOwner->mTransform.mPosition, floor->mRestPosition);
}
