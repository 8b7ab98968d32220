#pragma once
/*
 * Resource: anything a level needs besides its objects (textures, models,
 * archetypes, banks, sounds). Loaded once, kept by the ResourceManager until
 * the program ends. Each kind derives from Resource and overrides Load and
 * Unload.
 */
#include "vexlorengine/core/FilePath.h"

// Also the index of the manager's map, the asset-list member name and the
// folder under "assets/".
enum class ResourceKind : int { Textures = 0, Models = 1, Archetypes = 2, Banks = 3, Sounds = 4 };

constexpr int kResourceKindCount = 5;
const char* ResourceKindName(ResourceKind kind);

class Resource {
public:
    Resource(ResourceKind kind, const std::string& path) : mKind(kind), mPathFile(path) {}
    virtual ~Resource() = default;

    virtual bool Unload() { return true; }
    virtual bool Load() { return true; }

    const std::string& GetName() const { return mPathFile.mName; }

    ResourceKind mKind;
    FilePath mPathFile;
    FilePath mMetaFile;
};
