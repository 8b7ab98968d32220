// The final door against the level's progress: it opens when the last key
// is taken, once, and stands open when a level is entered with its keys
// already beaten; it never opens by itself while the level loads.
#include "ProgressFixture.h"

#include "game/levels/FinalDoorOpening.h"
#include "game/levels/KeyObjective.h"

class FinalDoorOpeningTest : public ProgressTest {
protected:
    static constexpr float kTop = 8.0f;  // the door's top; its foot stands on the floor at y 0
    static constexpr float kHeight = 8.0f;

    void SetUp() override {
        ProgressTest::SetUp();
        BuildDurvo();
        for (int i = 0; i < 2; ++i) {
            GameObject* key = MakeTagged("Key" + std::to_string(i), "Objective", glm::vec3(4.0f * i, 1.0f, 0.0f));
            Attach<KeyObjective>(key);
            mKeys.push_back(key);
        }
        mManager = Attach<LevelManager>(mDurvo);
        mDoorObject = Make("FinalDoor", nullptr, glm::vec3(20.0f, kTop - kHeight / 2, 0.0f),
                           glm::vec3(1.5f, kHeight, 20.0f));
        mDoor = Attach<FinalDoorOpening>(mDoorObject);
    }

    // The level's stored progress with the keys beaten as given.
    void StoreKeys(bool first, bool second) {
        LevelManager writer;
        writer.mObjectives.mEntries[mKeys[0]->mId] = first;
        writer.mObjectives.mEntries[mKeys[1]->mId] = second;
        writer.WriteActualStatus();
    }

    // Frames of play, as many as the door's 5 s take and a few more.
    void Play(int frames = 5 * 60 + 10) {
        for (int i = 0; i < frames; ++i)
            if (mDoor->mEnabled) mDoor->Update();
    }

    float DoorTop() const { return mDoorObject->mTransform.mPosition.y + kHeight / 2; }

    void TakeKey(int i) { EventDispatcher::Instance()->Trigger(ObjectiveBeaten(mKeys[i]->mId)); }

    std::vector<GameObject*> mKeys;
    LevelManager* mManager = nullptr;
    GameObject* mDoorObject = nullptr;
    FinalDoorOpening* mDoor = nullptr;
};

TEST_F(FinalDoorOpeningTest, TheDoorStaysShutUntilTheLastKeyIsTakenThenSinksBelowTheFloor) {
    mManager->Awake();
    Play();
    EXPECT_FLOAT_EQ(DoorTop(), kTop) << "the door opened while its level loaded";
    EXPECT_FALSE(mDoor->mEnabled);

    TakeKey(0);
    Play();
    EXPECT_FLOAT_EQ(DoorTop(), kTop) << "one key of two opened the door";

    TakeKey(1);
    EXPECT_EQ(mEvents->mAllBeaten, 1);
    Play(60);
    EXPECT_LT(DoorTop(), kTop);
    EXPECT_GT(DoorTop(), 0.0f) << "the door is sunk after one second of its five";
    Play();
    EXPECT_FALSE(mDoor->mEnabled);
    // Its top ends under the floor's surface, not in its plane.
    EXPECT_NEAR(DoorTop(), -FinalDoorOpening::kSinkBelowFloor, 1e-4f);
}

TEST_F(FinalDoorOpeningTest, ASecondReportDoesNotLowerTheDoorAgain) {
    mManager->Awake();
    Play(1);
    EventDispatcher::Instance()->Trigger(AllObjectivesBeaten());
    Play(100);
    EventDispatcher::Instance()->Trigger(AllObjectivesBeaten());  // while it sinks
    Play();
    EventDispatcher::Instance()->Trigger(AllObjectivesBeaten());  // once it is down
    Play();
    EXPECT_NEAR(DoorTop(), -FinalDoorOpening::kSinkBelowFloor, 1e-4f);
}

// How the level is entered decides what the progress holds when play starts.
TEST_F(FinalDoorOpeningTest, ALevelEnteredWithItsKeysBeatenShowsTheDoorOpen) {
    struct Case {
        const char* what;
        bool passed;
        const char* previous;
        bool first, second;
        bool open;
    };
    const Case cases[] = {
        {"a passed level entered again", true, "Overworld", true, true, true},
        {"a restart after both keys", false, "Forest", true, true, true},
        {"a restart after one key", false, "Forest", true, false, false},
        {"a level not passed, entered afresh", false, "Overworld", true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        mDoorObject->mTransform.mPosition.y = kTop - kHeight / 2;
        mDoor->Initialize();
        mDoor->mEnabled = true;
        mManager->mObjectives.mEntries.clear();
        GlobalSettings::Instance()->mLevels["Forest"]->mPassedLevel = c.passed;
        EnterFrom(c.previous, "Forest");
        StoreKeys(c.first, c.second);
        mManager->Awake();
        Play(1);
        EXPECT_FALSE(mDoor->mEnabled) << "a standing door or a sunk one has nothing left to do";
        if (c.open)
            EXPECT_NEAR(DoorTop(), -FinalDoorOpening::kSinkBelowFloor, 1e-4f);
        else
            EXPECT_FLOAT_EQ(DoorTop(), kTop);
    }
    EXPECT_EQ(mEvents->mAllBeaten, 0) << "the stored progress is no new beating of the keys";
}

TEST_F(FinalDoorOpeningTest, WithoutALevelManagerTheDoorStaysShut) {
    mDurvo->RemoveComponent<LevelManager>();
    Play();
    EXPECT_FLOAT_EQ(DoorTop(), kTop);
}
