/*
 * Moves a level's progress between its JSON file, the records in memory and the objects in the
 * scene. Awake reads the file, starts an unpassed level afresh when the player comes from another
 * one, and then lets ApplyStatus push the flags out to the objects and count them. During play the
 * event handlers flip one flag per id and raise the matching count. Recompute rebuilds the id
 * lists from tagged objects, while Refresh keeps the ids and clears their flags. mStatusLoaded and
 * mFileMalformed decide whether the records may replace the file.
 */
#include "game/levels/LevelManager.h"

#include "game/actors/Enemy.h"
#include "game/levels/Collectible.h"
#include "game/levels/DestroyingDecorative.h"
#include "game/levels/Objective.h"
#include "vexlorengine/core/FileSystem.h"
#include "vexlorengine/core/GlobalSettings.h"
#include "vexlorengine/core/InputManager.h"
#include "vexlorengine/core/JsonFile.h"
#include "vexlorengine/ecs/EventDispatcher.h"
#include "vexlorengine/ecs/GameObject.h"
#include "vexlorengine/ecs/Manager.h"

#include <SDL2/SDL.h>
#include <algorithm>
#include <imgui.h>
#include <iostream>

namespace {

const char* const kProgressFolder = "assets/Levels/LevelManager/";

// Entries 7 (true) and 9 (false) become a size of 2 and two elements holding id and value. An
// empty record writes its size alone and no array key, which is why the reader accepts a missing
// array.
void RecordToJson(const ProgressRecord& record, const char* sizeKey, const char* arrayKey, Json::Value& value) {
    value[sizeKey] = static_cast<Json::UInt>(record.mEntries.size());
    Json::ArrayIndex index = 0;
    for (const auto& entry : record.mEntries) {
        value[arrayKey][index]["id"] = static_cast<Json::UInt>(entry.first);
        value[arrayKey][index]["value"] = entry.second;
        ++index;
    }
}

// JsonCpp converts null to 0 and false, so a field that is absent from the file passes this test
// and reads as its zero value.
bool IsConvertible(const Json::Value& value, Json::ValueType type) { return value.isConvertibleTo(type); }

// The entries a record's size names, never more than the array holds: a
// size of four billion in a hand-edited file would otherwise stall the load.
Json::ArrayIndex EntriesPresent(const Json::Value& value, const char* sizeKey, const char* arrayKey) {
    const Json::Value& array = value[arrayKey];
    const Json::ArrayIndex present = array.isArray() ? array.size() : 0;
    // A size of 5 over 3 elements gives 3, and a size of 2 over 3 elements gives 2. asUInt throws
    // on a value it can't convert, so the size has to be checked before this runs.
    return std::min<Json::ArrayIndex>(value[sizeKey].asUInt(), present);
}

// A record's part of the file holds a size and elements whose fields read as
// id and flag.
bool RecordIsReadable(const Json::Value& value, const char* sizeKey, const char* arrayKey) {
    const Json::Value& size = value[sizeKey];
    if (!IsConvertible(size, Json::uintValue)) return false;
    const Json::Value& array = value[arrayKey];
    if (!array.isNull() && !array.isArray()) return false;
    const Json::ArrayIndex count = EntriesPresent(value, sizeKey, arrayKey);
    for (Json::ArrayIndex i = 0; i < count; ++i) {
        const Json::Value& element = array[i];
        // Looking up a key is valid on an object or null and nothing else, so this test comes
        // ahead of the two lookups below. A null element reads as id 0 with a false flag.
        if (!element.isNull() && !element.isObject()) return false;
        if (!IsConvertible(element["id"], Json::uintValue)) return false;
        if (!IsConvertible(element["value"], Json::booleanValue)) return false;
    }
    return true;
}

// Expects a value that RecordIsReadable accepted, since the conversions here are not checked
// again. Entries are added to what the record already holds, and of two elements with the same id
// the later one wins.
void RecordFromJson(const Json::Value& value, const char* sizeKey, const char* arrayKey, ProgressRecord& record) {
    const Json::ArrayIndex count = EntriesPresent(value, sizeKey, arrayKey);
    if (count < value[sizeKey].asUInt()) {
        std::cout << "Warning: in file LevelManager: \"" << sizeKey << "\" is " << value[sizeKey].asUInt()
                  << " but \"" << arrayKey << "\" holds " << count << " entries; reading those" << std::endl;
    }
    const Json::Value& array = value[arrayKey];
    for (Json::ArrayIndex i = 0; i < count; ++i) {
        const Json::Value& element = array[i];
        record.mEntries[element["id"].asUInt()] = element["value"].asBool();
    }
}

// Pressed and Held are separate key states, so both are tested: the shortcut also works in the
// frame where Ctrl goes down.
bool CtrlHeld(InputManager* input) {
    return input->GetKey(SDLK_LCTRL) == Held || input->GetKey(SDLK_LCTRL) == Pressed ||
           input->GetKey(SDLK_RCTRL) == Held || input->GetKey(SDLK_RCTRL) == Pressed;
}

}  // namespace

LevelManager::LevelManager() {
    korb::Listen(this, mHandlers, &LevelManager::OnCollectibleTaken);
    korb::Listen(this, mHandlers, &LevelManager::OnObjectiveBeaten);
    korb::Listen(this, mHandlers, &LevelManager::OnDecorativeDestroyed);
    korb::Listen(this, mHandlers, &LevelManager::OnCheckPointSettter);
}

LevelManager::~LevelManager() {
    // A manager that never read its file (built in Edit and unloaded there)
    // would replace the stored progress with empty lists.
    if (mStatusLoaded) WriteActualStatus();
    // These four event types mirror the four handlers registered in the constructor; a handler
    // added there needs its line here too.
    korb::StopListening<CollectibleTaken>(this);
    korb::StopListening<ObjectiveBeaten>(this);
    korb::StopListening<DecorativeDestroyed>(this);
    korb::StopListening<CheckPointSettter>(this);
}

// A level named "Overworld" gives "assets/Levels/LevelManager/Overworld.json". The name is looked
// up at each call, so mCurrentLevel must still name this level whenever progress is written, the
// write in the destructor included.
std::string LevelManager::ProgressPath() {
    return std::string(kProgressFolder) + GlobalSettings::Instance()->mCurrentLevel.mName + ".json";
}

void LevelManager::Awake() {
    ToJson();
    GlobalSettings* settings = GlobalSettings::Instance();
    // Equal names mean the same level was loaded again, as in a restart, and its progress and
    // checkpoint are kept.
    if (settings->mCurrentLevel.mName != settings->mPreviousLevel.mName) {
        LevelEntry* level = settings->GetCurrentLevel();
        if (level && !level->mPassedLevel) {
            // The level starts afresh: the keys it had beaten can be taken
            // again, so they leave the count now instead of counting twice.
            const int keys = settings->mCollectedKeys;
            // This counts the flags that Refresh clears, so it has to run first. Recompute then
            // replaces the id lists with those of the objects in the scene now.
            ReturnBeatenKeys();
            Refresh();
            Recompute();
            // The reset level is on disk now; the count must match it.
            if (settings->mCollectedKeys != keys) settings->SaveProgress();
        }
        // Arriving from another level starts without a checkpoint, even in a passed level whose
        // other progress is kept.
        mCheckPointID = 0;
    }
    // Runs last, so the objects and counts reflect the records after a possible reset.
    ApplyStatus();
}

void LevelManager::Update() {
    InputManager* input = InputManager::Instance();
    if (CtrlHeld(input) && input->GetKey(SDLK_q) == Pressed) {
        // The player asked for the reset: a malformed file may go.
        mFileMalformed = false;
        Refresh();
        // Refresh resets the file of this level alone. Clearing the passed flags makes Awake reset
        // each other level when the player next enters it.
        StartNewGame();
    }
}

// After objects were added or removed, the first button is the one that brings the id lists up to
// date; the second keeps the ids as they are. Both write the file at once.
void LevelManager::Edit() {
    if (ImGui::Button("Re-Compute Objects")) {
        mFileMalformed = false;
        Recompute();
    }
    if (ImGui::Button("Refresh Level")) {
        mFileMalformed = false;
        Refresh();
    }
}

// Fills the records from the file, despite the name. The three failing outcomes differ in what
// they allow to be written later.
void LevelManager::ToJson() {
    const std::string path = ProgressPath();
    Json::Value value;
    std::string error;
    switch (JsonFile::Read(path, value, &error)) {
    case JsonReadResult::CannotOpen:
        std::cout << "ERROR: in file LevelManager in function ToJson: error can't open file " << std::endl;
        // No file counts as loaded with empty records, so a level played for the first time gets
        // its file when progress is written.
        mStatusLoaded = true;
        return;
    case JsonReadResult::ParseError:
        std::cout << "ERROR: in file LevelManager in function ToJson: malformed progress file " << path << ": "
                  << error << std::endl;
        // mStatusLoaded stays false as well, so neither the destructor nor a later event replaces
        // the file.
        mFileMalformed = true;
        return;
    case JsonReadResult::Ok:
        break;
    }
    if (!StatusFromJson(value)) {
        std::cout << "ERROR: in file LevelManager in function ToJson: malformed progress file " << path
                  << ": wrong value type" << std::endl;
        mFileMalformed = true;
        return;
    }
    mStatusLoaded = true;
}

void LevelManager::WriteActualStatus() {
    if (mFileMalformed) return;
    const std::string path = ProgressPath();
    Json::Value value;
    StatusToJson(value);
    // The path check comes first and short-circuits: a level name that leads to a rejected path is
    // not written at all.
    if (!FileSystem::IsSafeAssetPath(path) || !JsonFile::Write(path, value)) {
        std::cout << "ERROR: in file LevelManager in function WriteActualStatus: error can't open file " << std::endl;
        return;
    }
    // From here the records and the file agree, so the destructor may write later changes even if
    // the file was not read before.
    mStatusLoaded = true;
}

void LevelManager::StatusToJson(Json::Value& value) const {
    value = Json::Value(Json::objectValue);
    value["mIntroExecuted"] = mIntroExecuted;
    RecordToJson(mCollectibles, "sizeCollectibles", "Collectibles", value);
    // StatusFromJson looks for the same "sizeObstacles" key. A renamed key would read as null,
    // thus as size 0, and stored objectives would come back empty without a warning.
    RecordToJson(mObjectives, "sizeObstacles", "Objectives", value);
    RecordToJson(mDecoratives, "sizeDecoratives", "Decoratives", value);
    value["mCheckPointID"] = static_cast<Json::UInt>(mCheckPointID);
}

// Checks the whole document before the first assignment, so a bad field near the end can't leave
// the records half filled.
bool LevelManager::StatusFromJson(const Json::Value& value) {
    if (!value.isObject()) return false;
    if (!IsConvertible(value["mIntroExecuted"], Json::booleanValue)) return false;
    if (!IsConvertible(value["mCheckPointID"], Json::uintValue)) return false;
    if (!RecordIsReadable(value, "sizeCollectibles", "Collectibles")) return false;
    if (!RecordIsReadable(value, "sizeObstacles", "Objectives")) return false;
    if (!RecordIsReadable(value, "sizeDecoratives", "Decoratives")) return false;
    mIntroExecuted = value["mIntroExecuted"].asBool();
    RecordFromJson(value, "sizeCollectibles", "Collectibles", mCollectibles);
    RecordFromJson(value, "sizeObstacles", "Objectives", mObjectives);
    RecordFromJson(value, "sizeDecoratives", "Decoratives", mDecoratives);
    mCheckPointID = value["mCheckPointID"].asUInt();
    return true;
}

// The tag picks the candidates and the component decides: a tagged object without a matching
// component is left out. The label serves just the warning, and a tag without objects leaves its
// record empty.
void LevelManager::RecomputeTag(const std::string& tag, const std::string& label, bool objectives) {
    const std::vector<GameObject*>& tagged = ObjectManager::Instance()->FindByTag(tag);
    if (tagged.empty()) {
        std::cout << "Warning: Couldn't find tag: (" << label << ")" << std::endl;
        return;
    }
    for (GameObject* object : tagged) {
        if (objectives) {
            if (object->GetDerivedComponent<Objective>()) mObjectives.mEntries[object->mId] = false;
        } else if (object->GetComponent<Collectible>()) {
            mCollectibles.mEntries[object->mId] = false;
        }
    }
}

// Ids of objects that have left the scene disappear here, along with all beaten and taken flags.
// The counts are not touched; in Awake, ApplyStatus works them out afterwards.
void LevelManager::Recompute() {
    mCollectibles.mEntries.clear();
    mObjectives.mEntries.clear();
    mDecoratives.mEntries.clear();
    RecomputeTag("Collectible", "Collectible", false);
    RecomputeTag("Objective", "Collectibles", true);
    RecomputeDecoratives();
    mCheckPointID = 0;
    std::cout << "Recompute" << std::endl;
    mIntroExecuted = false;
    WriteActualStatus();
}

void LevelManager::RecomputeDecoratives() {
    const std::vector<GameObject*>& tagged = ObjectManager::Instance()->FindByTag("DropsCollective");
    if (tagged.empty()) {
        std::cout << "Warning: Couldn't find tag: (" << "Decorative" << ")" << std::endl;
        return;
    }
    for (GameObject* object : tagged) {
        DestroyingDecorative* decorative = object->GetComponent<DestroyingDecorative>();
        Enemy* enemy = object->GetDerivedComponent<Enemy>();
        // A tagged object is recorded just when it is set to drop something, by either component;
        // the rest have nothing to remember.
        if ((decorative && decorative->mDropsKey) || (enemy && enemy->mDropsScrew)) {
            mDecoratives.mEntries[object->mId] = false;
        }
    }
}

void LevelManager::Refresh() {
    // The loop runs over pointers, so it is the members themselves that are cleared and not
    // copies.
    for (ProgressRecord* record : {&mCollectibles, &mObjectives, &mDecoratives}) {
        for (auto& entry : record->mEntries) entry.second = false;
    }
    mCheckPointID = 0;
    mIntroExecuted = false;
    std::cout << "Refresh" << std::endl;
    WriteActualStatus();
}

void LevelManager::ApplyStatus() {
    ObjectManager* manager = ObjectManager::Instance();
    // Counting restarts from zero, so a second call does not add the same entries again.
    mCollectibles.mCount = 0;
    for (const auto& entry : mCollectibles.mEntries) {
        if (!entry.second) continue;
        // Counted before the lookup: a taken collectible whose object is no longer in the scene
        // still counts.
        ++mCollectibles.mCount;
        GameObject* object = manager->FindById(entry.first);
        if (Collectible* collectible = object ? object->GetComponent<Collectible>() : nullptr) collectible->ShowTaken();
    }
    mObjectives.mCount = 0;
    for (const auto& entry : mObjectives.mEntries) {
        if (!entry.second) continue;
        ++mObjectives.mCount;
        GameObject* object = manager->FindById(entry.first);
        if (Objective* objective = object ? object->GetDerivedComponent<Objective>() : nullptr) objective->ShowBeaten();
    }
    // Adds emptied droppers to mCollectibles.mCount, so it has to follow the loop that resets that
    // count and precede the HUD message. With 3 collectibles taken and 2 drops given, the HUD gets
    // 5.
    ApplyDecoratives();
    SendObjectivesHUD();
    SendCollectiblesHUD();
    // Keys kept beaten (a restart, a passed level) were counted when they
    // were taken and stay counted: a player who dies or replays a level
    // keeps the keys that open the overworld's doors.
    if (mCheckPointID != 0) PlaceAtCheckPoint();
}

// Must run while the beaten flags are still set. With 5 keys and 2 beaten objectives 3 keys
// remain; with 1 key and 2 beaten the result is 0, not -1.
void LevelManager::ReturnBeatenKeys() {
    int beaten = 0;
    for (const auto& entry : mObjectives.mEntries) beaten += entry.second ? 1 : 0;
    int& keys = GlobalSettings::Instance()->mCollectedKeys;
    keys = std::max(0, keys - beaten);
}

void LevelManager::ApplyDecoratives() {
    ObjectManager* manager = ObjectManager::Instance();
    for (const auto& entry : mDecoratives.mEntries) {
        if (!entry.second) continue;
        GameObject* object = manager->FindById(entry.first);
        if (!object) continue;
        // Points at the handle inside the component, so that clearing it at the end of the loop
        // empties the dropper itself and not a copy.
        ObjectHandle* drop = nullptr;
        if (DestroyingDecorative* decorative = object->GetComponent<DestroyingDecorative>()) {
            drop = &decorative->mDrop;
        } else if (Enemy* enemy = object->GetDerivedComponent<Enemy>()) {
            drop = &enemy->mDroppedCollectible;
        }
        // A dropper that holds no drop adds nothing to the count.
        if (!drop || !*drop) continue;
        ++mCollectibles.mCount;
        if (Collectible* collectible = (*drop)->GetComponent<Collectible>()) collectible->ShowTaken();
        *drop = nullptr;
    }
}

// If the player or the checkpoint can't be found, a message is logged and the player stays where
// the scene put him.
void LevelManager::PlaceAtCheckPoint() {
    ObjectManager* manager = ObjectManager::Instance();
    GameObject* durvo = manager->FindByName("Durvo");
    if (!durvo) {
        std::cout << "Not player with name Durvo found in LevelManager" << std::endl;
        return;
    }
    GameObject* checkPoint = manager->FindById(mCheckPointID);
    if (!checkPoint) {
        std::cout << "Not object with id " << mCheckPointID << " found in LevelManager" << std::endl;
        return;
    }
    durvo->mTransform.SetWorldPosition(checkPoint->mTransform.mWorldPosition);
    // glm::eulerAngles returns radians, so the angles are passed on in that unit.
    durvo->mTransform.SetWorldRotationEuler(glm::eulerAngles(checkPoint->mTransform.mWorldQuat));
}

// Sends the number of recorded ids first, then the number taken.
void LevelManager::SendCollectiblesHUD() {
    EventDispatcher::Instance()->Trigger(
        CollectiblesHUDUpdate(static_cast<int>(mCollectibles.mEntries.size()), mCollectibles.mCount));
}

void LevelManager::SendObjectivesHUD() {
    EventDispatcher::Instance()->Trigger(
        ObjectivesHUDUpdate(static_cast<int>(mObjectives.mEntries.size()), mObjectives.mCount));
}

void LevelManager::OnCollectibleTaken(const CollectibleTaken& event) {
    // An id that was not recorded is inserted here with a false flag, so it raises the total as
    // well as the count. A repeated event for the same id stops at the next line.
    bool& taken = mCollectibles.mEntries[event.mId];
    if (taken) return;
    taken = true;
    ++mCollectibles.mCount;
    SendCollectiblesHUD();
}

void LevelManager::OnDecorativeDestroyed(const DecorativeDestroyed& event) {
    bool& given = mDecoratives.mEntries[event.mId];
    if (given) return;
    given = true;
    // The drop counts as a collectible, so the collectible count rises although the flag lives in
    // mDecoratives.
    ++mCollectibles.mCount;
    SendCollectiblesHUD();
}

void LevelManager::OnObjectiveBeaten(const ObjectiveBeaten& event) {
    bool& beaten = mObjectives.mEntries[event.mId];
    // Without this return a repeated event would hand out a second key and save again.
    if (beaten) return;
    beaten = true;
    ++mObjectives.mCount;
    SendObjectivesHUD();
    ++GlobalSettings::Instance()->mCollectedKeys;
    // The key and the count that includes it reach the disk together.
    WriteActualStatus();
    GlobalSettings::Instance()->SaveProgress();
    // The first unbeaten entry ends the handler: with 2 of 3 beaten nothing is announced. The
    // entry just set is in the record, so the loop never runs over an empty one.
    for (const auto& entry : mObjectives.mEntries) {
        if (!entry.second) return;
    }
    EventDispatcher::Instance()->Trigger(AllObjectivesBeaten());
}

void LevelManager::OnCheckPointSettter(const CheckPointSettter& event) {
    // Kept in memory here; it reaches the disk with the next write, from a beaten objective or the
    // destructor.
    mCheckPointID = static_cast<uint32_t>(event.mId);
}

void LevelManager::StartNewGame() {
    GlobalSettings* settings = GlobalSettings::Instance();
    for (auto& level : settings->mLevels) level.second->mPassedLevel = false;
    settings->mCollectedKeys = 0;
    // The cleared flags and key count are saved before the level change is requested.
    settings->SaveProgress();
    settings->ChangeLevel("Overworld");
}
