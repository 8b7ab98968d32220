#pragma once
#include "vexlorengine/audioengine/AudioEventInstance.h"
#include "vexlorengine/audioengine/AudioParameterDescription.h"

#include <memory>
#include <vector>

// A playing event and copies of its parameter descriptions (index order);
// a sound source writes a value into a copy's default before setting it.
struct EventInstanceEntry {
    std::unique_ptr<AudioEventInstance> mInstance;
    std::vector<AudioParameterDescription> mParameters;
};
