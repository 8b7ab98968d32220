#pragma once
#include "vexlorengine/core/Resource.h"

// A bank listed in a level's asset list: loading it indexes its events by
// path; unloading it forgets them.
class Bank : public Resource {
public:
    explicit Bank(const std::string& path) : Resource(ResourceKind::Banks, path) {}

    bool Unload() override;
    bool Load() override;
};
