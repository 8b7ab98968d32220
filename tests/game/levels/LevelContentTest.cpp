// Every level of the shipped level list holds what the game looks up in
// it by name: one table over Levels.json, checked against the files on disk
// and against the component registry, so that a renamed object, a class
// the game does not build or a wire to nowhere fails here rather than as a
// silent "not found" in play.
#include "game/GameRegistration.h"
#include "game/actors/DurvoComponent.h"
#include "game/levels/PickupLook.h"
#include "vexlorengine/core/JsonFile.h"
#include "vexlorengine/ecs/ComponentRegistry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

// Ends in a slash, so the paths below are appended without one. It is built from the source
// folder, so the checks do not depend on the folder the tests are run from.
const std::string kAssets = std::string(ROVLET_SOURCE_DIR) + "/assets/";

// The names a level may give in mSkybox. The first test holds each level that uses a skybox
// against this set, so a new skybox has to be added here as well or its levels fail.
const std::set<std::string> kSkyboxes = {"Degraded", "Level1", "Level2", "Level3", "Whiteboard"};

// Points into the parsed JSON and copies nothing, so a node is valid as long as the Json::Value it
// was taken from lives unchanged.
struct Node {
    const Json::Value* value;
    const Json::Value* parent;
};

// The level's objects, flattened, each with its parent (null for the root's children).
class LevelFile {
public:
    // Keeps a reference to the level, which must therefore outlive this object; a temporary passed
    // here would leave it dangling. The root object itself does not become a node, since Walk
    // records children.
    explicit LevelFile(const Json::Value& level) : mLevel(level) {
        Walk(level["GameObjects"], nullptr);
    }

    // The const operator[] of JsonCpp gives a null value for a missing key. A level without
    // settings therefore reads as false and empty text here instead of throwing, and the checks on
    // the values report it.
    const Json::Value& Settings() const { return mLevel["LevelSettings"]; }
    const std::vector<Node>& Nodes() const { return mNodes; }

    // Returns the first match in file order, a parent before its children, or null. When two
    // objects share a name, the later one is not seen.
    const Json::Value* Find(const std::string& name) const {
        for (const Node& n : mNodes)
            if ((*n.value)["mName"].asString() == name) return n.value;
        return nullptr;
    }
    // Keeps the order of the file. An empty result means that no object has the component, which
    // callers must expect before they take the first element.
    std::vector<const Json::Value*> WithComponent(const std::string& component) const {
        std::vector<const Json::Value*> found;
        for (const Node& n : mNodes)
            if (HasComponent(*n.value, component)) found.push_back(n.value);
        return found;
    }
    std::vector<const Json::Value*> Tagged(const std::string& tag) const {
        std::vector<const Json::Value*> found;
        for (const Node& n : mNodes)
            if (HasTag(*n.value, tag)) found.push_back(n.value);
        return found;
    }
    // The isObject test has to come first: JsonCpp's isMember fails on a value such as an array or
    // a string. With it, an object without a usable component map simply has no component.
    static bool HasComponent(const Json::Value& obj, const std::string& component) {
        return obj["mComponentMap"].isObject() && obj["mComponentMap"].isMember(component);
    }
    // A missing mTag is a null value, which loops zero times, so an untagged object gives false.
    static bool HasTag(const Json::Value& obj, const std::string& tag) {
        for (const Json::Value& t : obj["mTag"])
            if (t.asString() == tag) return true;
        return false;
    }
    // Searches the descendants and not obj itself. Each child is compared before its own subtree,
    // and that subtree is finished before the next sibling; null means the whole subtree lacks the
    // name.
    static const Json::Value* FindBelow(const Json::Value& obj, const std::string& name) {
        for (const Json::Value& child : obj["mChildList"]) {
            if (child["mName"].asString() == name) return &child;
            if (const Json::Value* found = FindBelow(child, name)) return found;
        }
        return nullptr;
    }

private:
    // Records each child before going down into it, which gives Find its parent-first order. The
    // recursion ends at an object without mChildList, because a null value has nothing to loop
    // over.
    void Walk(const Json::Value& obj, const Json::Value* parent) {
        for (const Json::Value& child : obj["mChildList"]) {
            mNodes.push_back({&child, parent});
            Walk(child, &child);
        }
    }
    // Not owned; the nodes below point into this same value.
    const Json::Value& mLevel;
    std::vector<Node> mNodes;
};

// Turns a path as the level files store it into one on this machine: "assets\Levels\A.json"
// becomes the source folder followed by "/assets/Levels/A.json". The parameter is taken by value
// because the slashes are replaced in place.
std::string LocalPath(std::string enginePath) {
    std::replace(enginePath.begin(), enginePath.end(), '\\', '/');
    return std::string(ROVLET_SOURCE_DIR) + "/" + enginePath;
}

// Tries to open the file for reading, so one that is there but cannot be read counts as missing
// too.
bool Exists(const std::string& path) { return std::ifstream(path).good(); }

class LevelContentTest : public ::testing::Test {
protected:
    // Runs once, before the first test of the suite. The builders must be registered by then,
    // since the component check asks the registry for them, and the tests share the level list
    // that is read here.
    static void SetUpTestSuite() {
        RegisterEngineComponents();
        RegisterGameComponents();
        ASSERT_EQ(JsonFile::Read(kAssets + "Levels/Levels.json", sLevelList), JsonReadResult::Ok);
    }

    // Runs check on every level of the list, with the level's name.
    void ForEachLevel(const std::function<void(const std::string&, const LevelFile&, const Json::Value&)>& check) {
        const Json::Value& levels = sLevelList["Levels"];
        // With an empty list the loop below would run zero times and each test using it would pass
        // without having checked a level.
        ASSERT_FALSE(levels.getMemberNames().empty());
        for (const std::string& name : levels.getMemberNames()) {
            // Adds the level's name to each failure reported inside check, whose own messages
            // mostly name just the object.
            SCOPED_TRACE("level " + name);
            const Json::Value& entry = levels[name];
            Json::Value level;
            // A failed ASSERT returns from ForEachLevel, so one unreadable level file also ends
            // the checks of the levels after it. The calling test itself goes on after the call.
            ASSERT_EQ(JsonFile::Read(LocalPath(entry["mFilenameLevel"].asString()), level), JsonReadResult::Ok);
            Json::Value assets;
            ASSERT_EQ(JsonFile::Read(LocalPath(entry["mFilenameAssets"].asString()), assets), JsonReadResult::Ok);
            // File points into level, and both end with this turn of the loop. A check must not
            // keep the node pointers it gets for use after it returns.
            LevelFile file(level);
            // An ASSERT that fails inside check leaves just that call; the loop then continues
            // with the next level.
            check(name, file, assets);
        }
    }

    // A level built on the standard game-level base: it has a pause menu.
    static bool IsGameLevel(const LevelFile& file) {
        // One Menu component whose mIsMainMenu is false or absent is enough. A level without any
        // Menu, or with a main menu alone, is not a game level and is passed over by the test that
        // asks.
        for (const Json::Value* menu : file.WithComponent("Menu"))
            if (!(*menu)["mComponentMap"]["Menu"]["mIsMainMenu"].asBool()) return true;
        return false;
    }

    // Filled once in SetUpTestSuite and afterwards read by the tests, so their order does not
    // matter.
    static Json::Value sLevelList;
};

Json::Value LevelContentTest::sLevelList;

// Checks both sides of a level: each component name on each object must have a builder in the
// registry, and each file named in its asset list must be on disk.
TEST_F(LevelContentTest, EveryComponentHasABuilderAndEveryListedAssetExists) {
    ForEachLevel([](const std::string&, const LevelFile& file, const Json::Value& assets) {
        for (const Node& n : file.Nodes())
            for (const std::string& component : (*n.value)["mComponentMap"].getMemberNames())
                EXPECT_TRUE(ComponentRegistry::Instance()->Has(component))
                    << (*n.value)["mName"].asString() << ": no builder for " << component;
        // The asset file groups its entries by kind, each kind holding a list of entries with a
        // PathFile. The kinds are taken as they come, so a new kind is checked without a change
        // here.
        for (const std::string& kind : assets.getMemberNames())
            for (const Json::Value& asset : assets[kind])
                EXPECT_TRUE(Exists(LocalPath(asset["PathFile"].asString()))) << asset["PathFile"].asString();
        const Json::Value& settings = file.Settings();
        // The skybox name counts when the level uses a skybox; with the switch off, an old or
        // empty name does no harm.
        if (settings["mUseSkyBox"].asBool()) {
            EXPECT_EQ(kSkyboxes.count(settings["mSkybox"].asString()), 1u) << settings["mSkybox"].asString();
        }
    });
}

// Follows the names stored in the components: those of objects must be found in the same level,
// those of levels in the level list.
TEST_F(LevelContentTest, EveryNameALevelWiresToIsThere) {
    const Json::Value& levels = sLevelList["Levels"];
    ForEachLevel([&](const std::string&, const LevelFile& file, const Json::Value&) {
        // Uses EXPECT, so one run reports all broken names of a level and not just the first.
        auto present = [&](const std::string& who, const std::string& name) {
            EXPECT_NE(file.Find(name), nullptr) << who << " names \"" << name << "\", which the level lacks";
        };
        for (const Node& n : file.Nodes()) {
            const Json::Value& obj = *n.value;
            const std::string who = obj["mName"].asString();
            for (const std::string& component : obj["mComponentMap"].getMemberNames()) {
                const Json::Value& section = obj["mComponentMap"][component];
                // A component may be stored as something other than an object. Asking such a value
                // for a member by name would fail in JsonCpp, so it is skipped.
                if (!section.isObject()) continue;
                // The four neighbours of a button are optional: an absent or empty name is
                // accepted, and a name that is given must exist.
                for (const char* key : {"TopButtonName", "BottomButtonName", "LeftButtonName", "RightButtonName"})
                    if (section.isMember(key) && !section[key].asString().empty()) present(who, section[key].asString());
                // Unlike the neighbours, the reaction object is required for these two components,
                // so the name is looked up without first asking whether it is there.
                if (component == "Button" || component == "EnemyDeathEvent")
                    present(who, section["mReactionObjectName"].asString());
                if (component == "ChangeLevelCollision") {
                    // This names a key of Levels.json and not an object of the level, so it is
                    // compared with the list and not searched for in the file.
                    const std::string next = section["mNextLevel"].asString();
                    EXPECT_TRUE(levels.isMember(next))
                        << who << " leads to \"" << next << "\", which is not in the level list";
                    EXPECT_GT(obj["mChildList"].size(), 0u) << who << ": a door needs its sign's particle child";
                }
            }
        }
    });
}

TEST_F(LevelContentTest, GameLevelsHoldTheVehicleHudPauseMenuAndLimits) {
    int gameLevels = 0;
    ForEachLevel([&](const std::string& name, const LevelFile& file, const Json::Value&) {
        // Returns from the lambda for this level alone; ForEachLevel carries on with the next one.
        if (!IsGameLevel(file)) return;
        ++gameLevels;
        const Json::Value* durvo = file.Find("Durvo");
        // The lines below dereference durvo, so a missing vehicle must end this level's check
        // here.
        ASSERT_NE(durvo, nullptr);
        EXPECT_TRUE(LevelFile::HasTag(*durvo, "Player"));
        for (const char* component : {"DurvoComponent", "DurvoHealthComponent", "MineDetection", "LevelManager",
                                      "RigidBody", "Collider"})
            EXPECT_TRUE(LevelFile::HasComponent(*durvo, component)) << "Durvo lacks " << component;
        // Searched below the vehicle and not in the whole level: an object of the same name
        // elsewhere would not satisfy this.
        for (const char* part : {"DurvoTurret", "DurvoCannon", "BulletStart", "MineThrowPart", "MotorSound"})
            EXPECT_NE(LevelFile::FindBelow(*durvo, part), nullptr) << "Durvo lacks " << part;
        for (const char* top : {"Cross", "DurvoParticle"}) EXPECT_NE(file.Find(top), nullptr) << top;
        // An exit plays its pass animation on the vehicle and swings the vehicle's camera.
        if (!file.WithComponent("ChangeLevelCollision").empty()) {
            EXPECT_TRUE(LevelFile::HasComponent(*durvo, "LevelPassAnimation"));
            // This ASSERT guards the dereference in the next line. The camera is asked for again
            // below because levels without an exit need it too.
            ASSERT_NE(file.Find("DurvoCamera"), nullptr);
            EXPECT_TRUE(LevelFile::HasComponent(*file.Find("DurvoCamera"), "LookAtWithTime"));
        }
        const Json::Value* camera = file.Find("DurvoCamera");
        ASSERT_NE(camera, nullptr);
        EXPECT_TRUE(LevelFile::HasComponent(*camera, "Camera"));
        EXPECT_TRUE(LevelFile::HasComponent(*camera, "SoundListener"));

        const Json::Value* hud = file.Find("HUD");
        ASSERT_NE(hud, nullptr);
        EXPECT_TRUE(LevelFile::HasComponent(*hud, "Camera"));
        // Counts the direct children of the HUD that carry the tag. Exactly two are expected, and
        // one of them must be named TopBlack; the name of the other is left open.
        int bars = 0;
        bool top = false;
        for (const Json::Value& child : (*hud)["mChildList"]) {
            if (!LevelFile::HasTag(child, "BlackBars")) continue;
            ++bars;
            top = top || child["mName"].asString() == "TopBlack";
        }
        EXPECT_EQ(bars, 2);
        EXPECT_TRUE(top);
        // The order of the children matters here, so an element added to the HUD has to go before
        // the bars. For a HUD without children the unsigned index wraps round, JsonCpp answers
        // with a null value, and the tag check fails without a crash.
        const Json::Value& last = (*hud)["mChildList"][(*hud)["mChildList"].size() - 1];
        EXPECT_TRUE(LevelFile::HasTag(last, "BlackBars")) << "the block cinematics take the last HUD child as a bar";
        for (const char* component : {"CollectiblesHUD", "ObjectivesHUD", "DurvoHUD", "TurretCount"})
            EXPECT_FALSE(file.WithComponent(component).empty()) << component;

        std::vector<const Json::Value*> menus = file.WithComponent("Menu");
        // The next line takes menus[0], so the count is asserted first. Two menus in one level
        // fail as well as none.
        ASSERT_EQ(menus.size(), 1u);
        EXPECT_FALSE((*menus[0])["mComponentMap"]["Menu"]["mIsMainMenu"].asBool());
        for (const char* screen : {"CameraMenu", "CameraSettings", "CameraSure", "CreditsCamera", "ControlsCamera"}) {
            const Json::Value* obj = file.Find(screen);
            ASSERT_NE(obj, nullptr) << screen;
            EXPECT_TRUE(LevelFile::HasComponent(*obj, "Camera")) << screen;
        }
        for (const char* named : {"PlayButton", "MasterVolumeDown", "No", "CreditsObject", "KeyboardControls",
                                  "ControllerControls", "SelectedResolution", "Fullscreen slider", "Vsync slider",
                                  "MasterVolumeBar", "MusicVolumeBar", "SDFXVolumeBar", "MasterBarra",
                                  "MusicBarra", "SfxBarra", "ReturnToMainMenuButton", "ExitButton"})
            EXPECT_NE(file.Find(named), nullptr) << named;

        // One light with mFirstLight set is enough, at any place among the level's lights.
        bool shadowLight = false;
        for (const Json::Value* light : file.WithComponent("Light"))
            shadowLight = shadowLight || (*light)["mComponentMap"]["Light"]["mFirstLight"].asBool();
        EXPECT_TRUE(shadowLight) << "no light casts the shadow";
        EXPECT_FALSE(file.WithComponent("FollowingLight").empty());
        EXPECT_FALSE(file.Tagged("MapLimit").empty());
        EXPECT_FALSE(file.Tagged("Floor").empty());
        const Json::Value& settings = file.Settings();
        EXPECT_TRUE(settings["mUseSkyBox"].asBool());
        EXPECT_FALSE(settings["mLevelMusic.Name"].asString().empty());
        // The progress file is named after the level's key in Levels.json, not after its level
        // file, so renaming the key means renaming this file too.
        EXPECT_TRUE(Exists(kAssets + "Levels/LevelManager/" + name + ".json")) << "no progress file";
    });
    // Guards the filter above: if IsGameLevel stopped recognising levels, each of them would be
    // skipped and nothing else in this test would fail.
    EXPECT_GE(gameLevels, 4);
}

// The levels that give the keys of the progression, with the rest of what
// a player finds in them.
TEST_F(LevelContentTest, KeyLevelsHoldKeysScrewsCheckpointsAnIntroAndAnExitHome) {
    const Json::Value& levels = sLevelList["Levels"];
    for (const char* name : {"LevelCloset", "Blackboard", "Cinta"}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(levels.isMember(name));
        Json::Value level;
        ASSERT_EQ(JsonFile::Read(LocalPath(levels[name]["mFilenameLevel"].asString()), level), JsonReadResult::Ok);
        LevelFile file(level);
        // The number is exact. The door test below expects 0, 3, 6 and 9 for LevelCloset,
        // Blackboard, Cinta and TubeTVLevel, steps of three that match three keys from each of
        // these levels.
        EXPECT_EQ(file.WithComponent("KeyObjective").size(), 3u);
        // The level manager finds each of these by its tag, or it warns.
        for (const char* tag : {"Collectible", "Objective", "DropsCollective"})
            EXPECT_FALSE(file.Tagged(tag).empty()) << "nothing tagged " << tag;
        EXPECT_GE(file.Tagged("Checkpoint").size(), 3u);
        EXPECT_FALSE(file.WithComponent("FinalDoorOpening").empty());
        EXPECT_NE(file.Find("ShowLevelObject"), nullptr);
        ASSERT_NE(file.Find("DurvoCamera"), nullptr);
        EXPECT_TRUE(LevelFile::HasComponent(*file.Find("DurvoCamera"), "ShowLevel"));
        // One suitable exit is enough, and others may lead elsewhere. It must have mOverworld off,
        // the opposite of what the doors standing in the overworld itself must have.
        bool home = false;
        for (const Json::Value* exit : file.WithComponent("ChangeLevelCollision")) {
            const Json::Value& section = (*exit)["mComponentMap"]["ChangeLevelCollision"];
            home = home || (section["mNextLevel"].asString() == "Overworld" && !section["mOverworld"].asBool());
        }
        EXPECT_TRUE(home) << "no exit back to the overworld";
    }
}

TEST_F(LevelContentTest, TheOverworldHasADoorToEveryLevelOfTheProgression) {
    Json::Value level;
    ASSERT_EQ(JsonFile::Read(LocalPath(sLevelList["Levels"]["Overworld"]["mFilenameLevel"].asString()), level),
              JsonReadResult::Ok);
    LevelFile file(level);
    // Maps the level a door leads to onto its mScrewsNeeded. Two doors to the same level share one
    // entry, and the later door's number is the one compared.
    std::map<std::string, int> doors;
    for (const Json::Value* door : file.WithComponent("ChangeLevelCollision")) {
        const Json::Value& section = (*door)["mComponentMap"]["ChangeLevelCollision"];
        EXPECT_TRUE(section["mOverworld"].asBool());
        doors[section["mNextLevel"].asString()] = section["mScrewsNeeded"].asInt();
    }
    // Each pair is a level and the number its door must hold. Doors to levels outside this table
    // are tolerated; a missing door or a different number fails.
    const std::vector<std::pair<std::string, int>> progression = {
        {"LevelCloset", 0}, {"Blackboard", 3}, {"Cinta", 6}, {"ShootingMinigame1", 6},
        {"TubeTVLevel", 9}, {"BossArena", 12}, {"train", 13}};
    for (const auto& [next, keys] : progression) {
        // Must come before doors[next], which inserts 0 for a missing level: a lost door to
        // LevelCloset would then equal the 0 expected of it and go unnoticed.
        ASSERT_EQ(doors.count(next), 1u) << "no door to " << next;
        EXPECT_EQ(doors[next], keys) << next;
    }
    EXPECT_FALSE(file.WithComponent("OverWorldCamera").empty());
    ASSERT_NE(file.Find("Durvo"), nullptr);
    EXPECT_TRUE((*file.Find("Durvo"))["mComponentMap"]["DurvoComponent"]["mOverworld"].asBool());
}

// The menu level is left out by IsGameLevel, so its objects are checked here by name.
TEST_F(LevelContentTest, TheMainMenuHoldsItsScreensAndLeadsToTheOverworld) {
    const Json::Value& levels = sLevelList["Levels"];
    ASSERT_TRUE(levels.isMember("Menu"));
    ASSERT_TRUE(levels.isMember("Overworld"));
    Json::Value level;
    ASSERT_EQ(JsonFile::Read(LocalPath(levels["Menu"]["mFilenameLevel"].asString()), level), JsonReadResult::Ok);
    LevelFile file(level);
    std::vector<const Json::Value*> menus = file.WithComponent("Menu");
    ASSERT_EQ(menus.size(), 1u);
    // This flag is what sets the main menu apart from a pause menu; IsGameLevel reads the same
    // one.
    EXPECT_TRUE((*menus[0])["mComponentMap"]["Menu"]["mIsMainMenu"].asBool());
    EXPECT_TRUE(LevelFile::HasComponent(*menus[0], "FatherUpdate"));
    for (const char* screen : {"CoverCamera", "CameraMenuBackground", "CameraMenu", "CameraSettings", "CameraSure",
                               "CreditsCamera", "ControlsCamera"})
        ASSERT_NE(file.Find(screen), nullptr) << screen;
    const Json::Value* play = file.Find("PlayButton");
    ASSERT_NE(play, nullptr);
    EXPECT_TRUE(LevelFile::HasComponent(*play, "ContinueButton"));
    for (const char* named : {"newGameText", "No", "MasterVolumeDown", "CreditsObject", "ExitButton"})
        EXPECT_NE(file.Find(named), nullptr) << named;
    // "Continue" goes to the overworld keeping the progress.
    EXPECT_FALSE(file.WithComponent("RestartButton").empty());
}

}  // namespace

namespace {

// A missing axis reads as 0, since JsonCpp converts a null value to 0.
float Member(const Json::Value& v, const char* axis) { return v[axis].asFloat(); }

// The highest floor top under (x, z) at or below y, among the level's
// top-level objects tagged "Floor" (turned about y by a quarter or not).
bool FloorTopUnder(const LevelFile& file, float x, float y, float z, float* top) {
    bool found = false;
    for (const Node& n : file.Nodes()) {
        // Floors nested under another object are passed over, so a key standing on such a floor is
        // reported as having none.
        if (n.parent || !LevelFile::HasTag(*n.value, "Floor")) continue;
        const Json::Value& t = (*n.value)["mTransform"];
        float sx = Member(t["mScale"], "x"), sz = Member(t["mScale"], "z");
        // A quarter turn about y has y and w both near 0.707, so the x and z extents change
        // places. Unturned is y 0, w 1 and a half turn y 1, w 0, and neither swaps. The limit of
        // 0.5 takes in turns between 60 and 120 degrees; the absolute values cover turns the other
        // way.
        if (std::abs(Member(t["mQuat"], "y")) > 0.5f && std::abs(Member(t["mQuat"], "w")) > 0.5f) std::swap(sx, sz);
        // The position is the box's centre: a floor at y -0.5 with height 1 has its top at 0.
        const float floorTop = Member(t["mPosition"], "y") + 0.5f * Member(t["mScale"], "y");
        if (std::abs(x - Member(t["mPosition"], "x")) > 0.5f * sx) continue;
        if (std::abs(z - Member(t["mPosition"], "z")) > 0.5f * sz) continue;
        // Passes over floors above y and those no higher than the best so far. The test of found
        // must stand before *top is compared, because until then *top holds the caller's value:
        // with 0 in it, a floor at -2 would be refused.
        if (floorTop > y || (found && floorTop <= *top)) continue;
        *top = floorTop;
        found = true;
    }
    return found;
}

} // namespace

// A key floats and bobs above its floor; its pick-up box must reach down
// into the vehicle standing on that floor at every point of the bob, or a
// vehicle driving under it while it is up passes it untaken (the shooting
// range's and the TV level's keys hung so high now and then).
TEST_F(LevelContentTest, EveryKeyReachesDownToTheVehicleOnItsFloor) {
    const Json::Value& levels = sLevelList["Levels"];
    for (const char* name :
         {"LevelCloset", "Blackboard", "Cinta", "ShootingMinigame1", "TubeTVLevel", "BossArena", "IntroTest"}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(levels.isMember(name));
        Json::Value level;
        ASSERT_EQ(JsonFile::Read(LocalPath(levels[name]["mFilenameLevel"].asString()), level), JsonReadResult::Ok);
        LevelFile file(level);
        const Json::Value* durvo = file.Find("Durvo");
        ASSERT_NE(durvo, nullptr);
        const Json::Value& body = (*durvo)["mComponentMap"]["Collider"]["Collider 0"];
        // The top of the vehicle's first collider box above the vehicle's origin. Half the box's
        // height is scaled by the object: an offset of 0.5, a box of 1 and a scale of 2 give 0.5 +
        // 1 = 1.5.
        const float bodyTop = Member(body["mRelativePos"], "y") +
                              0.5f * Member(body["mScale"], "y") * Member((*durvo)["mTransform"]["mScale"], "y");
        const std::vector<const Json::Value*> keys = file.WithComponent("KeyObjective");
        // Without a key the loop below would have nothing to check and the level would pass.
        EXPECT_FALSE(keys.empty());
        for (const Json::Value* key : keys) {
            SCOPED_TRACE((*key)["mName"].asString());
            const Json::Value& t = (*key)["mTransform"];
            const Json::Value& box = (*key)["mComponentMap"]["Collider"]["Collider 0"];
            const float x = Member(t["mPosition"], "x"), y = Member(t["mPosition"], "y"), z = Member(t["mPosition"], "z");
            float floorTop = 0.0f;
            ASSERT_TRUE(FloorTopUnder(file, x, y, z, &floorTop)) << "no floor under the key";
            // The box height is stored relative to the object, so it is multiplied by this scale.
            // For example, a key at y 2 with scale 1, a box of height 2 and a bob of 0.25 has its
            // highest bottom at 2 + 0.5 + 0.25 - 1 = 1.75.
            const float scaleY = Member(t["mScale"], "y");
            // The key's centre bobs about half its height above its position.
            const float highestBottom =
                y + 0.5f * scaleY + PickupLook::kBobAmplitude - 0.5f * Member(box["mScale"], "y") * scaleY;
            // The right side is the height of the vehicle's top when it stands on this floor. The
            // comparison is strict, so a box that merely touches that height at the top of its bob
            // fails.
            EXPECT_LT(highestBottom, floorTop + DurvoComponent::kGroundClearance + bodyTop)
                << "the key's box rises clear of the vehicle on the floor at " << floorTop;
        }
    }
}
