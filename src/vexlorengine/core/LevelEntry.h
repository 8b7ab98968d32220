#pragma once
#include "vexlorengine/core/FilePath.h"

#include <json/json.h>
#include <string>

// One level of the level list in Levels.json.
class LevelEntry {
public:
    // Reads levels[mName]; returns false when the entry is not an object or
    // holds a value of the wrong type (the entry is then left unread).
    bool FromJson(const Json::Value& levels);
    void ToJson(Json::Value& levels) const;

    bool mPassedLevel = false;
    std::string mName;
    std::string mDescription;
    FilePath mLevelFile;
    FilePath mAssetsFile;
    // The entry as read, so members this program does not know survive a save.
    Json::Value mRead;
};
