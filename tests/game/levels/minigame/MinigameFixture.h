#pragma once
// A minigame level in code: the vehicle with its MinigameManager, the
// countdown "TimerHUD", a floor, the "AddTime" label archetype, and helpers
// that make targets and shoot them the way the collision pass does.
#include "game/actors/EventRecorder.h"
#include "game/actors/VehicleFixture.h"
#include "game/levels/minigame/MinigameManager.h"
#include "game/levels/minigame/MinigameTarget.h"
#include "game/levels/minigame/MinigameTimer.h"
#include "vexlorengine/graphics/ModelRenderer.h"
#include "vexlorengine/graphics/PostProcessing.h"
#include "vexlorengine/graphics/Text.h"

#include <string>
#include <vector>

class MinigameTest : public VehicleTest {
protected:
    static constexpr uint64_t kMinigameGroup = 16;

    void SetUp() override {
        VehicleTest::SetUp();
        for (const char* name : {"Boss", "Camera", "Portal", "Minigame"}) {
            CollisionGroup group;
            group.mName = name;
            CollisionSystem::Instance()->mGroups.push_back(group);
        }
        // Player bullets meet the targets; the player meets the portal.
        CollisionSystem::Instance()->mPairs.insert(CollisionSystem::Instance()->mPairs.end(),
                                                   {{2, 16, true}, {1, 15, true}});
        LoadArchetype("AddTime");
        MakeFloor();
        BuildDurvo();
        mRules = Attach<MinigameManager>(mDurvo, [](MinigameManager& m) { m.mMinimumScore = 5; });
        mTimerObject = Make("TimerHUD");
        mTimerText = Attach<Text>(mTimerObject);
        mTimer = Attach<MinigameTimer>(mTimerObject, [](MinigameTimer& t) {
            t.mFinishTime = 60.0f;
            t.mTimeAfterEnd = 2.0f;
        });
        mSavedEffect = PostProcessing::Instance()->mActualEffect;
    }

    void TearDown() override {
        PostProcessing::Instance()->mActualEffect = mSavedEffect;
        VehicleTest::TearDown();
        mManager->mTagIndex.clear();
    }

    MinigameTarget* MakeTarget(int type, bool addToTimer = false, float addTimer = 0.0f,
                               const glm::vec3& position = glm::vec3(0.0f, 3.0f, -20.0f)) {
        GameObject* object = Make(type == TargetPlane ? "Plane" : "Board", nullptr, position);
        Attach<ModelRenderer>(object);
        AddBox(object, kMinigameGroup, glm::vec3(2.0f, 2.0f, 0.3f));
        return Attach<MinigameTarget>(object, [=](MinigameTarget& t) {
            t.mTargetType = type;
            t.AddToTimer = addToTimer;
            t.AddTimer = addTimer;
        });
    }

    // The contact of a fresh player bullet with the target.
    Collider* Shoot(MinigameTarget* target) {
        GameObject* bullet = Make("DurvoBullet", nullptr, target->mOwner->mTransform.mWorldPosition);
        bullet->mTag.AddTag("DurvoBullet");
        Collider* collider = AddBox(bullet, 2, glm::vec3(0.2f));
        target->OnCollisionEnter(collider);
        return collider;
    }

    void Wake() { mManager->AwakeAll(); }

    // Dead objects are deleted at the end of a frame: ask by id.
    bool Exists(uint32_t id) const { return mManager->FindById(id) != nullptr; }

    // Frames until condition holds (at most limit); the number of frames run.
    template <class F>
    int FramesUntil(int limit, F condition) {
        int n = 0;
        while (n < limit && !condition()) {
            Frame();
            ++n;
        }
        return n;
    }

    std::vector<Text*> Labels() const {
        std::vector<Text*> texts;
        for (GameObject* object : ObjectsNamed("AddTime")) {
            if (Text* text = object->GetComponent<Text>()) texts.push_back(text);
        }
        return texts;
    }

    MinigameManager* mRules = nullptr;
    GameObject* mTimerObject = nullptr;
    Text* mTimerText = nullptr;
    MinigameTimer* mTimer = nullptr;
    int mSavedEffect = 0;
};
