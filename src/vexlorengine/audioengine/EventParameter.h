#pragma once
#include <string>

// One parameter of an event as a sound source keeps and saves it.
struct EventParameter {
    std::string name;
    float minimum = 0.0f;
    float maximum = 0.0f;
    float value = 0.0f;
};
