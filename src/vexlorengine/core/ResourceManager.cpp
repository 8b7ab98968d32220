/*
 * Turns asset lists into live resources and writes them back. FromJson walks a list kind by kind
 * and hands each new path to LoadOnce, which normalises it, looks for it in the maps and has
 * Create build and store the object before its Load runs. ToJson does the reverse from the same
 * maps. The two share the record of lists that failed to parse, so a save cannot replace a file
 * whose contents were never read. Makers must be registered before the first load, since Create
 * picks one by kind.
 */
#include "vexlorengine/core/ResourceManager.h"

#include "vexlorengine/core/FileSystem.h"
#include "vexlorengine/core/GlobalSettings.h"
#include "vexlorengine/core/InputManager.h"
#include "vexlorengine/core/JsonFile.h"

#include <iostream>

namespace {
const char* kWriteError = "ERROR: in file ResourceManager in function ToJson: error can't write the asset list ";

// One spelling per file: '\' separators, no empty or "." parts, and each
// ".." taken back against the folder before it.
std::string Canonical(const std::string& path) {
    // For example "/assets//x/../y.png" becomes "\assets\y.png": the empty part is dropped and
    // ".." removes x. Letter case is kept, so spellings that differ in case stay different files.
    std::vector<std::string> parts;
    std::string part;
    auto flush = [&parts, &part] {
        if (part == "..") {
            // A ".." with no folder before it is kept, and a second one must not cancel the first:
            // "../../a" gives "..\..\a".
            if (!parts.empty() && parts.back() != "..") parts.pop_back();
            else parts.push_back(part);
        } else if (!part.empty() && part != ".") {
            parts.push_back(part);
        }
        part.clear();
    };
    for (char c : path) {
        if (c == '/' || c == '\\') flush();
        else part += c;
    }
    // The last part has no separator after it, so the loop leaves it pending.
    flush();
    // The leading separator was dropped as an empty part; putting it back keeps a rooted path
    // distinct from a relative one.
    std::string result = (!path.empty() && (path[0] == '/' || path[0] == '\\')) ? "\\" : "";
    for (std::size_t i = 0; i < parts.size(); ++i) result += (i == 0 ? "" : "\\") + parts[i];
    return result;
}
} // namespace

std::string ResourceManager::NormalisedPath(const std::string& path) { return Canonical(path); }

ResourceManager* ResourceManager::Instance() {
    static ResourceManager manager;
    return &manager;
}

void ResourceManager::RegisterKind(ResourceKind kind, Maker maker) { mMakers[static_cast<int>(kind)] = std::move(maker); }

void ResourceManager::Load(const std::string& path, ResourceKind kind) {
    if (!LoadOnce(path, kind))
        std::cout << "Warning: the resource " << Canonical(path) << " is already loaded" << std::endl;
}

// The maps are keyed by name, so a path needs a scan over all kinds: a file loaded as one kind is
// not loaded again as another. The argument must already be normalised, as the comparison is
// exact.
bool ResourceManager::IsLoaded(const std::string& canonical) const {
    for (const auto& map : mResources)
        for (const auto& entry : map)
            if (entry.second->mPathFile.mPath == canonical) return true;
    return false;
}

bool ResourceManager::LoadOnce(const std::string& path, ResourceKind kind) {
    const std::string canonical = Canonical(path);
    if (IsLoaded(canonical)) return false;
    Resource* resource = Create(kind, canonical);
    // The result is ignored, and resource must not be touched afterwards: an archetype whose file
    // can't be opened calls Unload on itself here and is destroyed. That also requires Create to
    // have stored it already.
    if (resource != nullptr) resource->Load();
    return true;
}

Resource* ResourceManager::Create(ResourceKind kind, const std::string& path) {
    const int index = static_cast<int>(kind);
    if (index < 0 || index >= kResourceKindCount) return nullptr;
    std::unique_ptr<Resource> resource;
    // A kind without a maker gets a plain Resource, whose Load does nothing; its path is still
    // stored and so written back by ToJson.
    if (mMakers[index]) resource = mMakers[index](path);
    else resource = std::make_unique<Resource>(kind, path);
    if (!resource) return nullptr;

    Resource* raw = resource.get();
    auto& map = mResources[index];
    auto existing = map.find(raw->GetName());
    // Two paths can give the same name. The older object is kept alive, so pointers to it stay
    // valid until UnloadAll.
    if (existing != map.end()) mDisplaced.push_back(std::move(existing->second));
    map[raw->GetName()] = std::move(resource);
    return raw;
}

void ResourceManager::Unload(const std::string& name) {
    auto& archetypes = mResources[static_cast<int>(ResourceKind::Archetypes)];
    auto it = archetypes.find(name);
    if (it == archetypes.end()) {
        std::cout << "The resource " << name << "was not found" << std::endl;
        return;
    }
    // Take it out of the map first: its Unload may look itself up.
    std::unique_ptr<Resource> resource = std::move(it->second);
    // The archetype is destroyed when this function returns, and name may refer to its own string,
    // so neither may be used after that.
    archetypes.erase(it);
    resource->Unload();
}

Resource* ResourceManager::Find(ResourceKind kind, const std::string& name) const {
    const auto& map = mResources[static_cast<int>(kind)];
    auto it = map.find(name);
    return it == map.end() ? nullptr : it->second.get();
}

void ResourceManager::FromJson(const std::string& path) {
    Json::Value root;
    std::string error;
    const JsonReadResult result = JsonFile::Read(path, root, &error);
    // A list that can't be opened is not recorded as unreadable, so a later save may still create
    // it.
    if (result == JsonReadResult::CannotOpen) {
        std::cout << "ERROR: in file ResourceManager in function FromJson: can't open the asset list \"" << path
                  << "\"; the level loads without new resources" << std::endl;
        return;
    }
    if (result == JsonReadResult::ParseError || !root.isObject()) {
        std::cout << "ERROR: in file ResourceManager in function FromJson: " << path << " is not a valid asset list ("
                  << (error.empty() ? "not a JSON object" : error) << "); nothing loaded from it, and it is not saved over"
                  << std::endl;
        mUnreadableLists.insert(Canonical(path));
        return;
    }
    // A successful read lifts an earlier ban on saving this list.
    mUnreadableLists.erase(Canonical(path));
    // Shared by all kinds, so a file listed under two kinds is loaded only as the first.
    std::set<std::string> listed;
    for (int kind = 0; kind < kResourceKindCount; ++kind) {
        const Json::Value& list = root[ResourceKindName(static_cast<ResourceKind>(kind))];
        if (!list.isArray()) continue;
        for (const Json::Value& element : list) {
            // A long list must not freeze the window.
            InputManager::Instance()->Update();
            const Json::Value& file = element.isObject() ? element["PathFile"] : Json::Value();
            if (!file.isString() && !file.isNull()) {
                std::cout << "ERROR: in file ResourceManager in function FromJson: an entry of "
                          << ResourceKindName(static_cast<ResourceKind>(kind)) << " in " << path
                          << " has no text \"PathFile\"; skipped" << std::endl;
                continue;
            }
            // Resources an earlier level loaded are shared without a word;
            // only a file this list names twice is worth one.
            if (!listed.insert(Canonical(file.asString())).second)
                std::cout << "Warning: the asset list " << path << " names " << Canonical(file.asString())
                          << " more than once" << std::endl;
            else
                LoadOnce(file.asString(), static_cast<ResourceKind>(kind));
        }
    }
}

bool ResourceManager::ToJson(const std::string& path) {
    if (!FileSystem::IsSafeAssetPath(path)) {
        std::cout << "ERROR: in file ResourceManager in function ToJson: refusing to write the asset list \"" << path
                  << "\" outside assets/" << std::endl;
        return false;
    }
    if (mUnreadableLists.count(Canonical(path)) != 0) {
        std::cout << "Warning: the asset list " << path << " could not be read when it was loaded; it is not saved over"
                  << std::endl;
        return false;
    }
    Json::Value root;
    for (int kind = 0; kind < kResourceKindCount; ++kind) {
        // A kind with nothing loaded leaves a null member here, which FromJson skips because it is
        // not an array.
        Json::Value& list = root[ResourceKindName(static_cast<ResourceKind>(kind))];
        Json::ArrayIndex j = 0;
        for (const auto& entry : mResources[kind]) {
            list[j]["PathFile"] = entry.second->mPathFile.mPath;
            list[j]["MetaFile"] = entry.second->mMetaFile.mPath;
            ++j;
        }
    }
    if (!JsonFile::Write(path, root)) {
        std::cout << kWriteError << path << std::endl;
        return false;
    }
    return true;
}

void ResourceManager::Save(const std::string& path) {
    const std::string target = path.empty() ? GlobalSettings::Instance()->GetCurrentAssetsPath() : path;
    // Archetype files are written first, and even if ToJson then refuses the list.
    if (mArchetypeSaver) mArchetypeSaver();
    ToJson(target);
}

void ResourceManager::UnloadAll() {
    for (auto& resource : mDisplaced) resource->Unload();
    mDisplaced.clear();
    for (auto& map : mResources) {
        // Taking the first entry anew each time holds no iterator across Unload or the destructor,
        // so either may change the map.
        while (!map.empty()) {
            auto first = map.begin();
            std::unique_ptr<Resource> resource = std::move(first->second);
            map.erase(first);
            resource->Unload();
        }
    }
}
