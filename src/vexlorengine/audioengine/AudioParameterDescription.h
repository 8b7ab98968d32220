#pragma once
#include <cstdint>
#include <string>

// One parameter of an event as its bank declares it.
struct AudioParameterDescription {
    std::string mName;
    uint32_t mId = 0;
    float mMinimum = 0.0f;
    float mMaximum = 1.0f;
    float mDefaultValue = 0.0f;
    // Every parameter of this bank format is set by game code.
    int mType = 0;
    unsigned mFlags = 0;
};
