/*
 * Turns the owning object a little in each update, about whichever of the three axes are switched
 * on. The speed and the axis flags are set in the editor and kept in JSON; with the defaults, no
 * axis and speed zero, nothing turns.
 */
#include "game/levels/minigame/MinigamePlaneHelix.h"

#include "game/actors/ActorLookup.h"
#include "game/levels/minigame/MinigameJson.h"
#include "vexlorengine/ecs/GameObject.h"

#include <imgui.h>

void MinigamePlaneHelix::Update() {
    // The speed is in degrees per second: 360 over a frame of 0.02 s gives 7.2 degrees, about
    // 0.126 radians.
    const float angle = glm::radians(FrameDt() * mRotationVelocity);
    Transform& transform = mOwner->mTransform;
    // With several axes on, the turns are applied one after another, X, Y, then Z.
    if (mAxisX) transform.Rotate(angle, glm::vec3(1.0f, 0.0f, 0.0f));
    if (mAxisY) transform.Rotate(angle, glm::vec3(0.0f, 1.0f, 0.0f));
    if (mAxisZ) transform.Rotate(angle, glm::vec3(0.0f, 0.0f, 1.0f));
}

void MinigamePlaneHelix::Edit() {
    ImGui::InputFloat("Rotation velocity", &mRotationVelocity);
    ImGui::Checkbox("mAxisX ", &mAxisX);
    ImGui::Checkbox("mAxisY ", &mAxisY);
    ImGui::Checkbox("mAxisZ ", &mAxisZ);
}

void MinigamePlaneHelix::ToJson(Json::Value& value) {
    value["mRotationVelocity"] = static_cast<double>(mRotationVelocity);
    value["mAxisX"] = mAxisX;
    value["mAxisY"] = mAxisY;
    value["mAxisZ"] = mAxisZ;
}

void MinigamePlaneHelix::FromJson(Json::Value& value) {
    ReadEnemyFloat(value, "mRotationVelocity", mRotationVelocity, "MinigamePlaneHelix");
    ReadEnemyBool(value, "mAxisX", mAxisX, "MinigamePlaneHelix");
    ReadEnemyBool(value, "mAxisY", mAxisY, "MinigamePlaneHelix");
    ReadEnemyBool(value, "mAxisZ", mAxisZ, "MinigamePlaneHelix");
}
