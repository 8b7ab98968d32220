#pragma once
// A shipped level as a player gets it: the generated level file, its
// archetypes and the game's own collision groups file, so every contact is
// one the shipped groups allow; frames run at a player's low frame rate.
#include "EnemyFixture.h"

#include <fstream>
#include <iostream>
#include <sstream>

class ShippedLevelTest : public EnemyTest {
protected:
    static constexpr float kPlayerDt = 1.0f / 20.0f;

    void LoadLevel(const std::string& name) {
        CollisionSystem* system = CollisionSystem::Instance();
        mSavedPath = system->mFilePath;
        system->mFilePath = AssetsFolder() + "CollisionGroups/ColGroups.json";
        system->mGroups.resize(1);
        system->mPairs.clear();
        std::stringstream printed;
        std::streambuf* old = std::cout.rdbuf(printed.rdbuf());
        system->FromJson();
        system->mFileWritable = false;
        LoadArchetype("DroppedCollectible");
        Json::Value level;
        std::ifstream in(AssetsFolder() + "Levels/" + name + ".json");
        Json::CharReaderBuilder builder;
        std::string errors;
        const bool read = in.good() && Json::parseFromStream(builder, in, &level, &errors);
        if (read) {
            mRoot->ReadChildren(level["GameObjects"]["mChildList"]);
            mManager->AwakeAll();
        }
        std::cout.rdbuf(old);
        ASSERT_TRUE(read) << name << ": " << errors;
        mDurvo = mManager->FindByName("Durvo");
        ASSERT_NE(mDurvo, nullptr);
        mBody = mDurvo->GetComponent<RigidBody>();
        mHealth = mDurvo->GetComponent<DurvoHealthComponent>();
        FrameRateController::Instance()->mDt = kPlayerDt;
    }

    void TearDown() override {
        EnemyTest::TearDown();
        CollisionSystem::Instance()->mFilePath = mSavedPath;
        FrameRateController::Instance()->mDt = kDt;
    }

    void PlaceVehicle(const glm::vec3& position) {
        mDurvo->mTransform.SetWorldPosition(position);
        mBody->mVelocity = glm::vec3(0.0f);
    }

    // Full health, and the short safety after a hit long over.
    void HealVehicle() {
        mHealth->mHealth = 100.0f;
        mHealth->mHitTimer.mStart -= 100000.0f;
    }

    std::string mSavedPath;
};
