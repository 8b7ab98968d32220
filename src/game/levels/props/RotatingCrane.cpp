/*
 * Turns a crane by a small step on each update.
 */
#include "game/levels/props/RotatingCrane.h"

#include "game/actors/ActorLookup.h"
#include "game/levels/props/PropInspector.h"
#include "game/levels/props/PropJson.h"
#include "vexlorengine/ecs/GameObject.h"

namespace {
constexpr float kReferenceFrameRate = 60.0f;
}

void RotatingCrane::Update() {
    // With speed 0.05, a frame of 1/60 s turns it by 0.05 and one of 1/30 s by 0.1, the same rate.
    mOwner->mTransform.RotateWorldAxis(speed * FrameDt() * kReferenceFrameRate, glm::vec3(0.0f, 1.0f, 0.0f));
}

void RotatingCrane::Edit() { PropInspector::FloatField("Speed", speed); }

void RotatingCrane::ToJson(Json::Value& value) { value["speed"] = speed; }

void RotatingCrane::FromJson(Json::Value& value) { ReadEnemyFloat(value, "speed", speed, "RotatingCrane"); }
