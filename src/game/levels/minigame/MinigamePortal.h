#pragma once
/*
 * MinigamePortal: the final portal of a minigame level. Hidden until a
 * CameraShowcaseEvent names its object; then it shows itself and its
 * "Particles", places the vehicle in front of it, and opens its collider
 * once the showcase has freed the vehicle again.
 */
#include "game/actors/events/GameEvents.h"
#include "vexlorengine/ecs/Component.h"
#include "vexlorengine/ecs/ComponentHandle.h"
#include "vexlorengine/ecs/HandlerMap.h"
#include "vexlorengine/ecs/Listener.h"

#include <glm/vec3.hpp>

class Collider;
class GameObject;
class ModelRenderer;
class ParticleSystem;

class MinigamePortal : public Component, public korb::Listener {
    VEXLOR_COMPONENT(MinigamePortal, Component)

public:
    MinigamePortal();
    ~MinigamePortal() override;
    void Awake() override;
    void Edit() override;
    void ToJson(Json::Value& value) override;
    void FromJson(Json::Value& value) override;
    void HandleEvent(const korb::Event& event) override { mHandlers.Dispatch(event); }

    void OnCameraShowcaseEvent(const CameraShowcaseEvent& event);
    void OnDurvoBlockEvent(const DurvoBlockEvent& event);

    ComponentHandle<ModelRenderer> mModel;
    ComponentHandle<ParticleSystem> mParticles;
    ComponentHandle<Collider> mCollider;
    bool mShown = false;
    glm::vec3 mFinalPosition{0.0f};
    ObjectHandle mVehicle;

private:
    void SetShown(bool shown);
    void PlaceVehicle() const;

    korb::HandlerMap mHandlers;
};
