// Archetypes the game instantiates while it runs (shots, the mine, pools,
// drops, labels) must never be written into a level by a save: a save in
// Pause once added a mine and seven turret bullets to the level.
#include "vexlorengine/core/JsonFile.h"

#include <gtest/gtest.h>
#include <json/json.h>

#include <string>

namespace {

std::string ArchetypesFolder() {
    const std::string file = std::string(__FILE__);
    return file.substr(0, file.rfind("/tests/")) + "/assets/Archetypes/";
}

bool TaggedDontSerialize(const Json::Value& tags) {
    for (const Json::Value& tag : tags)
        if (tag.isString() && tag.asString() == "DontSerialize") return true;
    return false;
}

}  // namespace

TEST(RuntimeArchetypesTest, EveryArchetypeMadeAtRunTimeIsTaggedDontSerializeAtItsTop) {
    for (const char* name : {"DurvoBullet", "Mine", "TurretBullet", "DroppedCollectible", "FlyingEnemy", "Explosion",
                             "MissingKeys", "AddTime", "EditorCamera"}) {
        SCOPED_TRACE(name);
        Json::Value archetype;
        ASSERT_EQ(JsonFile::Read(ArchetypesFolder() + name + ".json", archetype), JsonReadResult::Ok);
        EXPECT_TRUE(TaggedDontSerialize(archetype["mTag"]));
    }
    Json::Value bullet;
    ASSERT_EQ(JsonFile::Read(ArchetypesFolder() + "DurvoBullet.json", bullet), JsonReadResult::Ok);
    bool hitTag = false;
    for (const Json::Value& tag : bullet["mTag"]) hitTag = hitTag || tag.asString() == "DurvoBullet";
    EXPECT_TRUE(hitTag) << "enemies still know a player's shot by its tag";
}
