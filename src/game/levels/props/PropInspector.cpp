/*
 * Wraps two ImGui input fields, each reporting whether the value was changed.
 */
#include "game/levels/props/PropInspector.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstring>
#include <imgui.h>

namespace PropInspector {

bool NameField(const char* label, std::string& name) {
    char buffer[100] = {};
    // One byte less is copied, so the zeroed last byte ends a longer name.
    std::strncpy(buffer, name.c_str(), sizeof(buffer) - 1);
    if (!ImGui::InputText(label, buffer, sizeof(buffer))) return false;
    name = buffer;
    return true;
}

bool FloatField(const char* label, float& value) {
    if (!ImGui::InputFloat(label, &value, 0.0f, 0.0f, "%.3f")) return false;
    // Goes before the clamp, which would let a NaN through.
    if (std::isnan(value)) value = 0.0f;
    value = std::clamp(value, -FLT_MAX, FLT_MAX);
    return true;
}

}  // namespace PropInspector
