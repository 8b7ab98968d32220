/*
 * Moves one level's entry between the JSON list and its members, keyed by name. Reading keeps a
 * copy of the whole entry, and writing starts from that copy and lays the current members over it.
 */
#include "vexlorengine/core/LevelEntry.h"

bool LevelEntry::FromJson(const Json::Value& levels) {
    const Json::Value& entry = levels[mName];
    if (!entry.isObject()) return false;
    const Json::Value& level = entry["mFilenameLevel"];
    const Json::Value& assets = entry["mFilenameAssets"];
    const Json::Value& description = entry["mDescription"];
    const Json::Value& passed = entry["mPassedLevel"];
    // All types are checked before the first assignment, so a refused entry changes nothing. Null,
    // which a missing member also gives, passes and becomes an empty string or false.
    if (!(level.isString() || level.isNull()) || !(assets.isString() || assets.isNull()) ||
        !(description.isString() || description.isNull()) || !(passed.isBool() || passed.isNull())) {
        return false;
    }
    mLevelFile.Set(level.asString());
    mAssetsFile.Set(assets.asString());
    mDescription = description.asString();
    mPassedLevel = passed.asBool();
    mRead = entry;
    return true;
}

namespace {
// A path the program did not change keeps the spelling the file gave it.
void WritePath(Json::Value& entry, const char* key, const FilePath& path) {
    const Json::Value& read = entry[key];
    if (read.isString() && FilePath(read.asString()).mPath == path.mPath) return;
    entry[key] = path.mPath;
}
}  // namespace

void LevelEntry::ToJson(Json::Value& levels) const {
    Json::Value& entry = levels[mName];
    // Must come before WritePath, which compares against the spelling held in the entry.
    if (mRead.isObject()) entry = mRead;
    WritePath(entry, "mFilenameLevel", mLevelFile);
    WritePath(entry, "mFilenameAssets", mAssetsFile);
    entry["mDescription"] = mDescription;
    entry["mPassedLevel"] = mPassedLevel;
}
