/*
 * Keeps each renderable in step with the cameras' draw lists through one set, mCameras, which
 * holds the owner ids of cameras that must not draw it; an empty set excludes no camera. Joining,
 * saving, loading and the inspector's check boxes all work from that set. Loading only adds ids to
 * it, and AddToCameras consults them when the renderable joins, so the ids have to be loaded
 * first.
 */
#include "vexlorengine/graphics/IRenderable.h"

#include "vexlorengine/ecs/GameObject.h"
#include "vexlorengine/graphics/Camera.h"
#include "vexlorengine/graphics/GraphicsManager.h"

#include <algorithm>
#include <imgui.h>
#include <iostream>
#include <string>

IRenderable::IRenderable() {
    GraphicsManager::Instance()->AddRenderable(this);
}

IRenderable::~IRenderable() {
    GraphicsManager::Instance()->RemoveRenderable(this);
}

void IRenderable::AddToCameras() {
    for (Camera* camera : GraphicsManager::Instance()->mCameraList) {
        if (mCameras.count(camera->GetOwnerId()) != 0) continue;
        // A renderable already in a list keeps its place: a second insertion
        // would draw it twice and outlive its removal.
        camera->InsertRenderable(this, mBlendActive);
    }
}

void IRenderable::CamerasToJson(Json::Value& value) const {
    value["size"] = static_cast<Json::UInt>(mCameras.size());
    Json::Value ids(Json::arrayValue);
    for (int id : mCameras) ids.append(id);
    value["mCameras"] = ids;
}

void IRenderable::CamerasFromJson(const Json::Value& value) {
    const Json::Value& size = value["size"];
    const Json::Value& ids = value["mCameras"];
    // Without "size" nothing is read and the set stays as it is.
    if (size.isNull()) return;
    if (!size.isUInt() || (!ids.isNull() && !ids.isArray())) {
        std::cout << "Warning: \"size\" or \"mCameras\" of a renderable has the wrong type; no camera is excluded"
                  << std::endl;
        return;
    }
    // The smaller count wins: a "size" of 3 with 2 ids reads both and warns, a "size" of 1 with 2
    // ids reads one silently.
    const Json::ArrayIndex count = ids.isArray() ? std::min<Json::ArrayIndex>(size.asUInt(), ids.size()) : 0;
    if (count < size.asUInt())
        std::cout << "Warning: \"mCameras\" holds fewer ids than \"size\" says" << std::endl;
    for (Json::ArrayIndex i = 0; i < count; ++i) {
        if (ids[i].isInt()) mCameras.insert(ids[i].asInt());
    }
}

void IRenderable::EditCameras() {
    if (!ImGui::TreeNode("Cameras")) return;
    const std::vector<Camera*>& cameras = GraphicsManager::Instance()->mCameraList;
    for (std::size_t i = 0; i < cameras.size(); ++i) {
        Camera* camera = cameras[i];
        const int id = camera->GetOwnerId();
        // The box shows the opposite of membership: checked means the id is not excluded.
        bool drawn = mCameras.count(id) == 0;
        // Two camera objects may share a name.
        ImGui::PushID(std::to_string(i).c_str());
        if (ImGui::Checkbox(camera->mOwner ? camera->mOwner->mName.c_str() : "", &drawn)) {
            if (drawn) {
                mCameras.erase(id);
                // Blended renderables go last, as when they first joined.
                camera->InsertRenderable(this, mBlendActive);
            } else {
                // The id is recorded as well, or the next AddToCameras would put the renderable
                // back.
                mCameras.insert(id);
                camera->RemoveRenderable(this);
            }
        }
        ImGui::PopID();
    }
    ImGui::TreePop();
}
