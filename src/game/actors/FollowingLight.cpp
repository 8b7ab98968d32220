/*
 * Each frame the vehicle's position is turned into a light position by the rule for the current
 * level, written to the owner and followed by a transform update.
 */
#include "game/actors/FollowingLight.h"

#include "game/actors/ActorLookup.h"
#include "vexlorengine/core/GlobalSettings.h"
#include "vexlorengine/ecs/GameObject.h"

void FollowingLight::Awake() { mDurvo = FindObject("Durvo"); }

void FollowingLight::Update() {
    if (!mOwner || !mDurvo) return;
    mOwner->mTransform.mPosition =
        LightPosition(GlobalSettings::Instance()->mCurrentLevel.mName, mDurvo->mTransform.mPosition);
    mOwner->mTransform.Update();
}

glm::vec3 FollowingLight::LightPosition(const std::string& levelName, const glm::vec3& p) {
    // These levels follow the vehicle along x only: (120, 5, 30) puts the light at (70, 100, 0).
    if (levelName == "LevelCloset" || levelName == "Blackboard" || levelName == "Overworld" ||
        levelName == "ShootingMinigame1") {
        return glm::vec3(p.x - 50.0f, 100.0f, 0.0f);
    }
    if (levelName == "Cinta") return glm::vec3(0.0f, p.y + 100.0f, 0.0f);
    if (levelName == "train") return glm::vec3(p.x - 50.0f, 200.0f, p.z);
    if (levelName == "TubeTVLevel") return glm::vec3(p.x, 400.0f, p.z + 100.0f);
    // A level not named above gets the vehicle's own position.
    return p;
}
