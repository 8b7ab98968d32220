/*
 * Remembers typed angles together with the rotation they produced. Draw asks Shown for the numbers
 * to display and passes an edit to Typed, which turns the transform and stores the pair.
 */
#include "vexlorengine/ecs/OrientationField.h"

#include "vexlorengine/ecs/Transform.h"

#include <imgui.h>

namespace {
constexpr float kRadiansToDegrees = 57.29578f;
constexpr float kDegreesToRadians = 3.14159265358979f / 180.0f;
} // namespace

std::map<std::pair<const Transform*, std::string>, OrientationField::Kept>& OrientationField::Fields() {
    static std::map<std::pair<const Transform*, std::string>, Kept> sFields;
    return sFields;
}

glm::vec3 OrientationField::Shown(const Transform& transform, const std::string& name) {
    auto& fields = Fields();
    auto found = fields.find({&transform, name});
    // The comparison is exact: any change to mQuat makes the typed angles stale.
    if (found != fields.end() && found->second.rotation == transform.mQuat) return found->second.degrees;
    // Dropped for good, so the old angles do not return if the rotation later happens to match
    // again.
    if (found != fields.end()) fields.erase(found);
    return glm::eulerAngles(transform.mQuat) * kRadiansToDegrees;
}

void OrientationField::Typed(Transform& transform, const std::string& name, const glm::vec3& degrees) {
    transform.SetRotationEuler(degrees * kDegreesToRadians);
    // mQuat is read back after the setter has normalized it; otherwise the exact comparison in
    // Shown could fail.
    Fields()[{&transform, name}] = Kept{transform.mQuat, degrees};
}

bool OrientationField::Draw(const char* label, Transform& transform) {
    const glm::vec3 shown = Shown(transform, label);
    float degrees[3] = {shown.x, shown.y, shown.z};
    if (!ImGui::InputFloat3(label, degrees, "%.3f")) return false;
    Typed(transform, label, glm::vec3(degrees[0], degrees[1], degrees[2]));
    return true;
}
