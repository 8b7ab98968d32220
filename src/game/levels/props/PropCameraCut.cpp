/*
 * Edits, saves and loads one set of camera cut settings for the props that hold them. Fields
 * carries references, so Edit and FromJson write straight into the owner's members although the
 * Fields itself is const.
 */
#include "game/levels/props/PropCameraCut.h"

#include "game/actors/ActorLookup.h"
#include "game/levels/props/PropInspector.h"
#include "game/levels/props/PropJson.h"

#include <imgui.h>

namespace PropCameraCut {

void Edit(const Fields& fields) {
    ImGui::Checkbox("Camera Effect", &fields.effect);
    PropInspector::FloatField("Camera Time", fields.time);
    if (ImGui::Button("Reset Camera Data")) {
        // Without an editor camera the button leaves the settings as they are.
        if (GameObject* editorCamera = FindObject("EditorCamera")) {
            fields.position = editorCamera->mTransform.mWorldPosition;
            fields.rotation = glm::eulerAngles(editorCamera->mTransform.mQuat);
        }
    }
    ImGui::InputFloat3("Camera Pos", &fields.position.x, "%.3f");
    ImGui::InputFloat3("Camera Rotation", &fields.rotation.x, "%.3f");
}

void ToJson(const Fields& fields, Json::Value& value) {
    JsonWriteVec3(fields.position, value["mCameraPosition"]);
    JsonWriteVec3(fields.rotation, value["CameraRotation"]);
    // The blank at the end is part of the key and must match the one in FromJson, or the saved
    // value would be passed over on loading.
    value["mCameraEffect "] = fields.effect;
    value["mCameraTime "] = fields.time;
}

void FromJson(const Fields& fields, const Json::Value& value, const char* owner) {
    ReadPropVec3(value, "mCameraPosition", fields.position, owner);
    ReadPropVec3(value, "CameraRotation", fields.rotation, owner);
    ReadEnemyBool(value, "mCameraEffect ", fields.effect, owner);
    ReadEnemyFloat(value, "mCameraTime ", fields.time, owner);
}

}  // namespace PropCameraCut
