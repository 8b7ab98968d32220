#pragma once
/*
 * Slider: the two-position marker of an on/off option in the menus. Each
 * toggle moves it between its origin and end local positions.
 */
#include "vexlorengine/ecs/Component.h"

#include <glm/glm.hpp>

class Slider : public Component {
    VEXLOR_COMPONENT(Slider, Component)

public:
    ~Slider() override = default;
    void Edit() override;
    void ToJson(Json::Value& value) override;
    void FromJson(Json::Value& value) override;

    void Toggle();

    // The next toggle goes to the end.
    bool mAtOrigin = true;
    glm::vec3 origin{0.0f};
    glm::vec3 end{0.0f};
};
