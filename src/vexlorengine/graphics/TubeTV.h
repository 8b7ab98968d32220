#pragma once
#include "vexlorengine/graphics/Effect.h"

// The old-television look; its inputs are driven by the TV world and the
// vehicle's death (ScreenType 1).
class TubeTV : public Effect {
public:
    TubeTV(const std::string& vertexPath, const std::string& fragmentPath);

    void Apply() override;

    int ScreenType = 0;
    float TimerShiftLine = 0.0f;
    float mShiftSpeed = 0.1f;
};
