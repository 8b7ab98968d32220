/*
 * Gives progress tests a vehicle level in a private folder, with its own level table and a
 * recorder for the events that game code sends. ProgressTest switches the working directory to
 * that folder, so the relative asset paths used for saving and reading end up there. SetUp puts
 * the real level table aside and TearDown brings it back, since the settings are shared by all
 * tests in the process.
 */
#pragma once
// A level with the vehicle, run inside a scratch folder that holds
// "assets/Levels/LevelManager/", a level table with "Forest" and
// "Overworld", and a recorder of the HUD and objective events.
#include "game/actors/VehicleFixture.h"
#include "game/actors/events/GameEvents.h"
#include "game/levels/LevelManager.h"
#include "vexlorengine/core/FileSystem.h"
#include "vexlorengine/core/JsonFile.h"
#include "vexlorengine/ecs/HandlerMap.h"
#include "vexlorengine/ecs/Listener.h"

#include <cstdlib>
#include <filesystem>
#include <utility>
#include <vector>

class ProgressEvents : public korb::Listener {
public:
    // Each call ties one method to the event type it takes. A new event needs both a method and a
    // line here, since HandleEvent only passes events on to the handlers stored in mHandlers.
    ProgressEvents() {
        korb::Listen(this, mHandlers, &ProgressEvents::OnCollectibles);
        korb::Listen(this, mHandlers, &ProgressEvents::OnObjectives);
        korb::Listen(this, mHandlers, &ProgressEvents::OnAllBeaten);
        korb::Listen(this, mHandlers, &ProgressEvents::OnCollectibleTaken);
        korb::Listen(this, mHandlers, &ProgressEvents::OnDecorative);
        korb::Listen(this, mHandlers, &ProgressEvents::OnObjectiveBeaten);
        korb::Listen(this, mHandlers, &ProgressEvents::OnHeal);
    }
    void HandleEvent(const korb::Event& event) override { mHandlers.Dispatch(event); }
    // Stored as total first, then count: 2 of 5 becomes the pair (5, 2). Each update adds an
    // element, so tests can check the order and number of updates as well as the last one.
    void OnCollectibles(const CollectiblesHUDUpdate& e) { mCollectibles.emplace_back(e.mTotal, e.mCount); }
    void OnObjectives(const ObjectivesHUDUpdate& e) { mObjectives.emplace_back(e.mTotal, e.mCount); }
    void OnAllBeaten(const AllObjectivesBeaten&) { ++mAllBeaten; }
    void OnCollectibleTaken(const CollectibleTaken& e) { mTaken.push_back(e.mId); }
    void OnDecorative(const DecorativeDestroyed& e) { mDecoratives.push_back(e.mId); }
    void OnObjectiveBeaten(const ObjectiveBeaten& e) { mBeaten.push_back(e.mId); }
    // Amounts are summed, so two heals of 10 read as 20.
    void OnHeal(const IncreaseDurvoLifeEvent& e) { mHeal += e.mAmount; }

    std::vector<std::pair<int, int>> mCollectibles;
    std::vector<std::pair<int, int>> mObjectives;
    int mAllBeaten = 0;
    std::vector<unsigned> mTaken;
    std::vector<unsigned> mDecoratives;
    std::vector<unsigned> mBeaten;
    float mHeal = 0.0f;

private:
    korb::HandlerMap mHandlers;
};

class ProgressTest : public VehicleTest {
protected:
    void SetUp() override {
        VehicleTest::SetUp();
        mOldDir = std::filesystem::current_path();
        // A folder of its own: the plain and the sanitizer builds run the
        // same tests at the same time.
        std::string pattern = (std::filesystem::temp_directory_path() / "rovlet_progress_XXXXXX").string();
        // mkdtemp replaces the six X characters in place, so the string must be writable, and it
        // then holds the real folder name. It returns null on failure, which ends the set-up here.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        mScratch = pattern;
        std::filesystem::create_directories(mScratch / "assets/Levels/LevelManager");
        std::filesystem::current_path(mScratch);
        GlobalSettings* settings = GlobalSettings::Instance();
        // The saved map is still empty, so the swap both keeps the real entries and leaves the
        // settings with an empty table to fill.
        mSavedLevels.swap(settings->mLevels);
        AddLevel("Forest");
        AddLevel("Overworld");
        settings->mCollectedKeys = 0;
        settings->mChangeLevel = false;
        EnterFrom("Overworld", "Forest");
        // Created last, so the recorder does not hear events sent during the set-up.
        mEvents = std::make_unique<ProgressEvents>();
    }

    // The recorder goes first, so it hears nothing of the level being destroyed. The working
    // directory is restored before the scratch folder is deleted.
    void TearDown() override {
        mEvents.reset();
        VehicleTest::TearDown();
        mManager->mTagIndex.clear();
        GlobalSettings* settings = GlobalSettings::Instance();
        settings->mLevels.swap(mSavedLevels);
        settings->mChangeLevel = false;
        settings->mCurrentLevel = FilePath();
        settings->mPreviousLevel = FilePath();
        settings->mNextLevel = FilePath();
        // Turned off again so that later tests do not save into a settings file that went with the
        // scratch folder.
        settings->mSettingsFileUsable = false;
        std::filesystem::current_path(mOldDir);
        std::filesystem::remove_all(mScratch);
    }

    static void AddLevel(const std::string& name) {
        auto entry = std::make_unique<LevelEntry>();
        entry->mName = name;
        entry->mLevelFile.Set("assets\\Levels\\" + name + ".json");
        GlobalSettings::Instance()->mLevels[name] = std::move(entry);
    }

    // Only sets the two paths, as if the player had come from the previous level; no level is
    // loaded.
    static void EnterFrom(const std::string& previous, const std::string& current) {
        GlobalSettings::Instance()->mPreviousLevel.Set("assets\\Levels\\" + previous + ".json");
        GlobalSettings::Instance()->mCurrentLevel.Set("assets\\Levels\\" + current + ".json");
    }

    // The scratch folder's settings file, as if read at start-up: progress
    // saves write it from then on.
    static void UseSettingsFile() {
        GlobalSettings::Instance()->mSettingsPath = "assets/Levels/Levels.json";
        GlobalSettings::Instance()->mSettingsFileUsable = true;
    }
    static Json::Value ReadSettingsFile() {
        Json::Value value;
        // A failed read marks the test as failed but does not stop it; the caller still gets the
        // value.
        EXPECT_EQ(JsonFile::Read("assets/Levels/Levels.json", value), JsonReadResult::Ok);
        return value;
    }

    // Fixed to "Forest", the current level chosen in SetUp. It does not follow a later EnterFrom
    // to another level.
    static std::string ProgressFile() { return "assets/Levels/LevelManager/Forest.json"; }

    static Json::Value ReadProgress() {
        Json::Value value;
        EXPECT_EQ(JsonFile::Read(ProgressFile(), value), JsonReadResult::Ok);
        return value;
    }

    // Tags the object itself only. Unlike MakeButton in the menu fixture, it does not add the
    // object to the manager's tag index.
    GameObject* MakeTagged(const std::string& name, const std::string& tag, const glm::vec3& position = glm::vec3(0)) {
        GameObject* object = Make(name, nullptr, position);
        object->mTag.AddTag(tag);
        return object;
    }

    std::filesystem::path mOldDir;
    std::filesystem::path mScratch;
    std::map<std::string, std::unique_ptr<LevelEntry>> mSavedLevels;
    std::unique_ptr<ProgressEvents> mEvents;
};
