#pragma once
/*
 * ResourceManager: every loaded resource, in five maps by name, one per
 * kind (Textures, Models, Archetypes, Banks, Sounds). Each level names its
 * resources in an asset list; loading a level loads what is not loaded yet,
 * saving writes the list back from everything loaded. Resources stay loaded
 * across level changes and are unloaded only at shutdown.
 *
 * Each subsystem registers how to make a resource of its kind
 * (RegisterKind) before the first level loads, so core never includes the
 * renderer, the audio or the object model.
 */
#include "vexlorengine/core/Resource.h"

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

class ResourceManager {
public:
    using Maker = std::function<std::unique_ptr<Resource>(const std::string& path)>;
    using ArchetypeSaver = std::function<void()>;

    static ResourceManager* Instance();

    void RegisterKind(ResourceKind kind, Maker maker);
    // Writes every registered archetype's file; set by the object model.
    void SetArchetypeSaver(ArchetypeSaver saver) { mArchetypeSaver = std::move(saver); }

    // Loads the file once: a resource is known by its normalised path, so
    // "a/b.png", "a\\b.png" and "a/./c/../b.png" are one resource.
    void Load(const std::string& path, ResourceKind kind);
    static std::string NormalisedPath(const std::string& path);
    Resource* Create(ResourceKind kind, const std::string& path);
    // Removes the archetype resource of that name.
    void Unload(const std::string& name);
    Resource* Find(ResourceKind kind, const std::string& name) const;

    void FromJson(const std::string& path);
    bool ToJson(const std::string& path);
    void Save(const std::string& path = std::string());

    // The editor's "Add Resource" entry (ResourceManagerInspector.cpp).
    void EditAddResource();

    // Shutdown: kind by kind, within a kind in name order.
    void UnloadAll();

    const std::map<std::string, std::unique_ptr<Resource>>& GetMap(ResourceKind kind) const {
        return mResources[static_cast<int>(kind)];
    }

private:
    // False when the file is already loaded.
    bool LoadOnce(const std::string& path, ResourceKind kind);
    bool IsLoaded(const std::string& canonical) const;

    std::array<std::map<std::string, std::unique_ptr<Resource>>, kResourceKindCount> mResources;
    std::array<Maker, kResourceKindCount> mMakers;
    // Resources displaced by a later one of the same name: still loaded,
    // kept here so they are freed at shutdown rather than leaked.
    std::vector<std::unique_ptr<Resource>> mDisplaced;
    // Asset lists that failed to parse: never written over.
    std::set<std::string> mUnreadableLists;
    ArchetypeSaver mArchetypeSaver;
};
