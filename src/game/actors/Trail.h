#pragma once
/*
 * Trail: runs the vehicle's dust particles (the owner's ParticleSystem)
 * while the vehicle "Durvo" drives on a floor; airborne or standing, the
 * emission stops. The vehicle's DurvoComponent is looked up through the
 * vehicle each frame: the ending takes it away while the trail still runs,
 * and the trail then simply stops.
 */
#include "vexlorengine/ecs/Component.h"
#include "vexlorengine/ecs/ComponentHandle.h"

class GameObject;
class ParticleSystem;

class Trail : public Component {
    VEXLOR_COMPONENT(Trail, Component)

public:
    void Awake() override;
    void Update() override;

    ComponentHandle<ParticleSystem> mParticles;
    ObjectHandle mDurvo;
};
