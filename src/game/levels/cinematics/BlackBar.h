#pragma once
/*
 * BlackBar: slides one letterbox bar of the HUD in (show) or back to where
 * the level placed it, in 0.7 s. A cinematic starts a slide with Slide;
 * between slides the component is disabled.
 */
#include "vexlorengine/ecs/Component.h"

#include <glm/glm.hpp>

class BlackBar : public Component {
    VEXLOR_COMPONENT(BlackBar, Component)

public:
    static constexpr float kSlideTime = 0.7f;
    // How far a bar moves into the picture.
    static constexpr float kShownOffset = 1.5f;

    void Awake() override;
    void Update() override;
    // Starts a slide from where the bar is now: in for show, else out.
    void Slide(bool show);

    bool mShow = false;
    float mTimer = 0.0f;
    glm::vec3 mStart{0.0f};
    glm::vec3 mLoadPosition{0.0f};
    glm::vec3 mShownPosition{0.0f};
};
