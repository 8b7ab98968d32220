#pragma once
#include "vexlorengine/core/Resource.h"

// A sound listed in a level's asset list, played by its name.
class Sound : public Resource {
public:
    explicit Sound(const std::string& path) : Resource(ResourceKind::Sounds, path) {}

    bool Unload() override;
    bool Load() override;
};
