#include "vexlorengine/ecs/Factory.h"

#include "vexlorengine/core/FileSystem.h"
#include "vexlorengine/core/GlobalSettings.h"
#include "vexlorengine/core/JsonFile.h"
#include "vexlorengine/core/JsonMembers.h"
#include "vexlorengine/ecs/GameObject.h"
#include "vexlorengine/ecs/JsonVector.h"
#include "vexlorengine/ecs/Manager.h"
#include "vexlorengine/ecs/ObjectFormCheck.h"

#include <chrono>
#include <cstdio>
#include <iostream>
#include <set>
#include <unordered_set>

namespace {

struct SettingsHandler {
    Factory::SettingsReader mReader;
    Factory::SettingsWriter mWriter;
};

std::vector<SettingsHandler>& SettingsHandlers() {
    static std::vector<SettingsHandler> handlers;
    return handlers;
}

// Paths (in their native form) whose last load failed on a malformed file.
std::set<std::string>& ProtectedPaths() {
    static std::set<std::string> paths;
    return paths;
}

void Report(const char* function, const std::string& text) {
    std::cout << "ERROR: in file Factory in function " << function << ": " << text << std::endl;
}

void CollectLiveIds(const GameObject* object, std::unordered_set<uint32_t>& ids) {
    for (const GameObject* child : object->mChildList) {
        ids.insert(child->mId);
        CollectLiveIds(child, ids);
    }
}

// A top-level or child element becomes an object when it has a name. A name
// of a type the form check refuses counts as none here; the check reports it.
bool HasName(const Json::Value* name) {
    if (!name || name->isArray() || name->isObject()) return false;
    if (!name->isString()) return !name->isNull();
    const char* begin = nullptr;
    const char* end = nullptr;
    return name->getString(&begin, &end) && begin != end;
}

bool WillBeRead(const Json::Value& element) { return element.isObject() && HasName(JsonFindMember(element, "mName")); }

// Objects created while the file is read (children before their parents'
// ids are read, objects without a saved id, objects made by components)
// take counter ids. Moving the counter past every saved id first keeps them
// from taking an id that a later object of the file claims; an id the file
// uses twice is given up by its later holder, which takes a fresh one. This
// runs before the objects' form check: an id or child list of the wrong
// type is passed over here and reported by the check.
void ReserveFileIds(Json::Value& children, std::unordered_set<uint32_t>& seen, const std::string& path) {
    if (!children.isArray()) return;
    ObjectManager* manager = ObjectManager::Instance();
    for (Json::ArrayIndex i = 0; i < children.size(); ++i) {
        Json::Value& element = children[i];
        if (!element.isObject()) continue;
        static const char* const kKeys[] = {"mName", "mId", "mChildList"};
        const Json::Value* members[3];
        JsonFindMembers(element, kKeys, members);
        if (!HasName(members[0])) continue;
        const Json::Value* saved = members[1];
        if (saved && !saved->isConvertibleTo(Json::uintValue)) continue;
        const uint32_t id = saved ? saved->asUInt() : 0u;
        if (id > ObjectManager::kLargestId) {
            std::cout << "Warning: Factory: id " << id << " in " << path << " is too large; "
                      << element["mName"].asString() << " gets a new id" << std::endl;
            element["mId"] = 0u;
        } else if (id != 0 && !seen.insert(id).second) {
            std::cout << "Warning: Factory: id " << id << " is used twice in " << path << "; "
                      << element["mName"].asString() << " gets a new id" << std::endl;
            element["mId"] = 0u;
        }
        manager->ReserveId(id);
        // Members found stay where they are while others are set (map nodes).
        if (members[2]) ReserveFileIds(*const_cast<Json::Value*>(members[2]), seen, path);
    }
}

// Removes what a failed load built: every root child from index first on.
// Objects of a level file: every named element of the tree, at any depth.
std::size_t CountFileObjects(const Json::Value& children) {
    std::size_t count = 0;
    std::vector<const Json::Value*> pending{&children};
    while (!pending.empty()) {
        const Json::Value* list = pending.back();
        pending.pop_back();
        if (!list->isArray()) continue;
        for (const Json::Value& element : *list) {
            if (!element.isObject()) continue;
            if (WillBeRead(element)) ++count;
            if (const Json::Value* grandChildren = JsonFindMember(element, "mChildList")) pending.push_back(grandChildren);
        }
    }
    return count;
}

// Objects a save writes: the tree without the runtime-only subtrees.
std::size_t CountSavedObjects(const GameObject* object) {
    std::size_t count = 0;
    std::vector<const GameObject*> pending{object};
    while (!pending.empty()) {
        const GameObject* parent = pending.back();
        pending.pop_back();
        for (const GameObject* child : parent->mChildList) {
            if (child->mTag.HasTag("DontSerialize")) continue;
            ++count;
            pending.push_back(child);
        }
    }
    return count;
}

double SecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// A large level takes seconds to read or write, with the window standing
// still: the output says what the program is doing and how long it took.
bool SayStart(const char* what, const std::string& path, std::size_t objects) {
    if (objects < Factory::kLargeLevelObjects) return false;
    std::cout << what << " level " << FilePath(path).mName << ": " << objects << " objects" << std::endl;
    return true;
}

void SayDone(const char* what, const std::string& path, std::chrono::steady_clock::time_point start) {
    char seconds[32];
    std::snprintf(seconds, sizeof seconds, "%.2f", SecondsSince(start));
    std::cout << what << " level " << FilePath(path).mName << " in " << seconds << " s" << std::endl;
}

void DiscardFrom(GameObject* root, std::size_t first) {
    while (root->mChildList.size() > first) {
        GameObject* object = root->mChildList.back();
        object->DestroyChildren();
        delete object;
    }
}

void FillMissingSettings(Json::Value& settings) {
    if (!settings.isObject()) settings = Json::Value(Json::objectValue);
    auto fill = [&settings](const char* key, const Json::Value& value) {
        if (!settings.isMember(key)) settings[key] = value;
    };
    fill("mSkybox", "");
    fill("mUseSkyBox", false);
    if (!settings.isMember("mClearColor")) JsonWriteVec3(glm::vec3(0.0f), settings["mClearColor"]);
    fill("mActualEffect", 0u);
    fill("mLevelMusic.Name", "");
    fill("mLevelMusic.mStartWithMusic", false);
    fill("mLevelMusic.Pause", false);
    fill("mLevelMusic.Mute", false);
    fill("mLevelMusic.Volume", 0.0);
    fill("mLevelMusic.FadeInOut[0]", 0.0);
    fill("mLevelMusic.FadeInOut[1]", 0.0);
}

void Protect(const std::string& path, const std::string& problem) {
    ProtectedPaths().insert(FileSystem::NativePath(path));
    Report("LoadObjects", "error can't read file " + path + ": " + problem +
                              "; nothing was loaded and the file will not be saved over");
}

// Builds every top-level object of the file under the root, one at a time:
// each is checked just before it is built, while its values are still in
// the cache, and dropped from the document right after, so the level never
// holds its whole document and its objects at once. A wrong type (found by
// the check, or thrown by a component reader) removes everything this load
// built.
bool BuildObjects(Json::Value& children, ObjectFormCheck& check, const std::string& path) {
    GameObject* root = ObjectManager::Instance()->mRoot;
    const std::size_t first = root->mChildList.size();
    // Grown once: each regrowth of a large list also makes the allocator
    // tidy up everything freed so far.
    root->mChildList.reserve(first + children.size());
    std::string where;
    try {
        for (Json::ArrayIndex i = 0; i < children.size(); ++i) {
            Json::Value& element = children[i];
            if (!check.CheckChild(children, i, "GameObjects")) {
                DiscardFrom(root, first);
                Protect(path, check.Problem());
                return false;
            }
            if (WillBeRead(element)) {
                where = element["mName"].asString();
                GameObject* object = ObjectManager::Instance()->CreateObject(where, root);
                // The document is this load's own and is dropped after it.
                object->FromJson(element, GameObject::JsonUse::Disposable);
            }
            element = Json::Value();
        }
    } catch (const Json::Exception& error) {
        DiscardFrom(root, first);
        std::string message = error.what();
        for (char& c : message) {
            if (c == '\n') c = ' ';
        }
        Protect(path, "a component of " + where + " holds a value of the wrong type (" + message + ")");
        return false;
    }
    return true;
}

}  // namespace

std::string Factory::ResolvePath(const std::string& path) {
    return path.empty() ? GlobalSettings::Instance()->mCurrentLevel.mPath : path;
}

Json::Value& Factory::LevelSettings() {
    static Json::Value settings(Json::objectValue);
    return settings;
}

void Factory::AddLevelSettingsHandler(SettingsReader reader, SettingsWriter writer) {
    SettingsHandlers().push_back({std::move(reader), std::move(writer)});
}

void Factory::ClearLevelSettingsHandlers() { SettingsHandlers().clear(); }

bool Factory::IsWriteProtected(const std::string& path) {
    return ProtectedPaths().count(FileSystem::NativePath(ResolvePath(path))) != 0;
}

bool Factory::LoadObjects(const std::string& requested) {
    const auto start = std::chrono::steady_clock::now();
    const std::string path = ResolvePath(requested);
    std::string text;
    if (!FileSystem::ReadAll(path, text)) {
        Report("LoadObjects", "error can't open file " + path);
        return false;
    }
    Json::Value document;
    std::string parseError;
    if (!ObjectFormCheck::Parse(text, document, parseError)) {
        Protect(path, parseError);
        return false;
    }
    ObjectFormCheck check(text);
    // The objects are checked one by one as they are built.
    if (!check.CheckLevelFrame(document) || !check.CheckLevelSettings(document["LevelSettings"], "LevelSettings")) {
        Protect(path, check.Problem());
        return false;
    }
    // Counted once the frame is known to hold the tree where it belongs.
    const bool large = SayStart("Loading", path, CountFileObjects(document["GameObjects"]["mChildList"]));
    ObjectManager* manager = ObjectManager::Instance();
    if (!manager->mRoot) {
        Report("LoadObjects", "error can't create World from Json " + path);
        return false;
    }

    Json::Value& children = document["GameObjects"]["mChildList"];
    {
        std::unordered_set<uint32_t> ids;
        CollectLiveIds(manager->mRoot, ids);
        ReserveFileIds(children, ids, path);
    }
    if (children.isArray() && !BuildObjects(children, check, path)) return false;
    ProtectedPaths().erase(FileSystem::NativePath(path));

    if (GlobalSettings::Instance()->mEngineMode == EngineMode::Play) manager->AwakeAll();
    LoadLevelSettings(document["LevelSettings"]);
    if (large) SayDone("Loaded", path, start);
    return true;
}

void Factory::LoadLevelSettings(const Json::Value& settings) {
    // Kept whole: keys no subsystem reads yet are written back as read.
    LevelSettings() = settings.isObject() ? settings : Json::Value(Json::objectValue);
    for (const SettingsHandler& handler : SettingsHandlers()) {
        if (handler.mReader) handler.mReader(LevelSettings());
    }
}

bool Factory::SaveObjects(const std::string& requested) {
    const std::string path = ResolvePath(requested);
    if (IsWriteProtected(path)) {
        Report("SaveObjects", "not saving " + path +
                                  ": the file failed to load, so saving would replace it with what is loaded now;"
                                  " mend the file and reload the level");
        return false;
    }
    if (!FileSystem::IsSafeAssetPath(path)) {
        Report("SaveObjects", "refusing to write outside assets/: " + path);
        return false;
    }
    GameObject* root = ObjectManager::Instance()->mRoot;
    if (!root) {
        Report("SaveObjects", "no level is loaded, nothing written to " + path);
        return false;
    }

    const auto start = std::chrono::steady_clock::now();
    const bool large = SayStart("Saving", path, CountSavedObjects(root));
    Json::Value document;
    root->ToJson(document["GameObjects"]);
    Json::Value& settings = LevelSettings();
    for (const SettingsHandler& handler : SettingsHandlers()) {
        if (handler.mWriter) handler.mWriter(settings);
    }
    FillMissingSettings(settings);
    document["LevelSettings"] = settings;

    std::string tooDeep;
    if (!JsonFile::CanWrite(document, &tooDeep)) {
        Report("SaveObjects", "not saving " + path + ": " + tooDeep);
        return false;
    }

    // Styled text, its line end and one more, as level files have always had.
    if (!FileSystem::WriteAtomic(path, JsonFile::ToStyledText(document) + "\n")) {
        Report("SaveObjects", "error can't write the level file " + path);
        return false;
    }
    if (large) SayDone("Saved", path, start);
    return true;
}
