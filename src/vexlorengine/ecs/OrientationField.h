#pragma once
/*
 * OrientationField: the Euler angles (degrees) an orientation field shows.
 * Angles read back from a quaternion are not the ones typed (120 degrees
 * about Y reads as (180, 60, 180)), so a field keeps what was typed into it
 * and shows that until the rotation is changed by other means (the gizmo,
 * game code, another field).
 */
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include <map>
#include <string>
#include <utility>

class Transform;

class OrientationField {
public:
    // The degrees field `name` shows for transform.
    static glm::vec3 Shown(const Transform& transform, const std::string& name);
    // Degrees typed into field `name`: turns the transform (local rotation)
    // and keeps them for showing.
    static void Typed(Transform& transform, const std::string& name, const glm::vec3& degrees);
    // The field drawn with ImGui: every edit is applied at once, so leaving
    // the field (Tab, a click elsewhere) never drops it. True when edited.
    static bool Draw(const char* label, Transform& transform);

private:
    struct Kept {
        glm::quat rotation;
        glm::vec3 degrees;
    };
    // Keyed by the transform's address and the field's name; an entry whose
    // rotation no longer matches is not used.
    static std::map<std::pair<const Transform*, std::string>, Kept>& Fields();
};
