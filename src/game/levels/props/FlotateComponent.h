#pragma once
/*
 * FlotateComponent: makes its object drift on three independent sine
 * waves. The ranges act as speeds: the swing on an axis is range/frequency.
 * The shared "Play flotate" flag lets the motion run in the editor.
 */
#include "vexlorengine/ecs/Component.h"

class Transform;

class FlotateComponent : public Component {
    VEXLOR_COMPONENT(FlotateComponent, Component)

public:
    ~FlotateComponent() override = default;
    void Initialize() override;
    void Awake() override;
    void Update() override;
    void EditorUpdate() override;
    void Edit() override;
    void ToJson(Json::Value& value) override;
    void FromJson(Json::Value& value) override;

    static bool sPlayFlotate;

    Transform* mTransform = nullptr;
    float mFreqX = 0.0f;
    float mFreqY = 0.0f;
    float mFreqZ = 0.0f;
    float mRangeX = 0.0f;
    float mRangeY = 0.0f;
    float mRangeZ = 0.0f;
    float mClock = 0.0f;
};
