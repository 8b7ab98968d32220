#pragma once
/*
 * Factory: the level file reader and writer. A level file holds the object
 * tree below the root ("GameObjects") and the scene settings
 * ("LevelSettings").
 *
 * The level load calls ObjectManager::CreateRoot and then LoadObjects("")
 * (the current level's file); the level save calls SaveObjects("").
 * LoadObjects wakes the level (AwakeAll) when the engine mode is Play.
 *
 * A file that does not parse, or holds a value of the wrong type, is
 * reported on one line with the reader's position and loads nothing; that
 * path is then never written over by SaveObjects until it loads cleanly, so
 * a file the user can still mend is not replaced by an empty level.
 *
 * The "LevelSettings" block is kept as read and written back whole. The
 * renderer and the level music read and write their own keys through
 * AddLevelSettingsHandler (read after each load, write before each save).
 */
#include <functional>
#include <json/json.h>
#include <set>
#include <string>
#include <vector>

class Factory {
public:
    using SettingsReader = std::function<void(const Json::Value& settings)>;
    using SettingsWriter = std::function<void(Json::Value& settings)>;

    // From this many objects on (a second or more of work) a load or a save
    // prints a line with the level and its object count when it starts and
    // one with the time taken when it ends.
    static constexpr std::size_t kLargeLevelObjects = 25000;

    // Returns true when the file was read (open and well formed).
    static bool LoadObjects(const std::string& path = std::string());
    static bool SaveObjects(const std::string& path = std::string());
    static void LoadLevelSettings(const Json::Value& settings);

    static void AddLevelSettingsHandler(SettingsReader reader, SettingsWriter writer);
    static void ClearLevelSettingsHandlers();
    // The "LevelSettings" block of the last level read (or being saved).
    static Json::Value& LevelSettings();

    // True when the file at path failed to load and may not be saved over.
    static bool IsWriteProtected(const std::string& path);

private:
    static std::string ResolvePath(const std::string& path);
};
