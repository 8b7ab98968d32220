#pragma once
/*
 * UpdateOptimizer: hides the objects of a region (its object's subtree)
 * while the vehicle is outside the region's rectangle on the ground plane,
 * and shows them when it drives in, each as it was when the region hid it.
 * Each switch sends the vehicle's TV-world state again. Without the vehicle
 * the region is left as it is.
 */
#include "vexlorengine/ecs/Component.h"
#include "vexlorengine/ecs/ObjectHandle.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

class GameObject;

class UpdateOptimizer : public Component {
    VEXLOR_COMPONENT(UpdateOptimizer, Component)

public:
    void Awake() override;
    void Update() override;
    void Edit() override;
    void ToJson(Json::Value& value) override;
    void FromJson(Json::Value& value) override;

    // Strictly inside on all four sides: the border counts as outside.
    bool Inside(const glm::vec3& position) const;

    ObjectHandle mVehicle;
    // The region as it stands: shown as made until the vehicle is outside.
    bool mShown = true;
    // The state has been applied (and sent) since the last wake-up.
    bool mApplied = false;
    glm::vec2 mMinRange{0.0f};
    glm::vec2 mMaxRange{0.0f};

private:
    bool VehicleInside() const;
};
