#pragma once
/*
 * RandomSpheres: a physics test aid. Each right mouse press in Play spawns
 * a falling, coloured sphere near its object: a model, a material, a sphere
 * collider in group 0 and a Dynamic rigid body with gravity 80.
 */
#include "vexlorengine/ecs/Component.h"

class GameObject;

class RandomSpheres : public Component {
    VEXLOR_COMPONENT(RandomSpheres, Component)

public:
    void Update() override;
    void ToJson(Json::Value& value) override;
    void FromJson(Json::Value& value) override;

    // The new object, named "newBall" and the spawn count.
    GameObject* SpawnSphere();

    int mSpawnCount = 0;
    // Saved as "nothing"; used by nothing else.
    int mNothing = 0;
};
