/*
 * Supplies one editable, saved RGBA colour as the "color" uniform, hooked in Initialize and
 * unhooked by the destructor.
 */
#include "vexlorengine/graphics/PlaneColor.h"

#include "vexlorengine/ecs/JsonVector.h"
#include "vexlorengine/graphics/ShaderProgram.h"
#include "vexlorengine/graphics/UniformHook.h"

#include <imgui.h>

PlaneColor::~PlaneColor() { UniformHook::Unhook(this); }

void PlaneColor::Initialize() { UniformHook::Hook(this); }

void PlaneColor::SetUniforms(GLuint program) { ShaderProgram::SetVec4(program, "color", mColor); }

void PlaneColor::ToJson(Json::Value& value) {
    // The glm::quat constructor takes w first, so alpha leads here; FromJson copies x, y, z, w
    // back in vec4 order.
    JsonWriteQuat(glm::quat(mColor.w, mColor.x, mColor.y, mColor.z), value["mColor"]);
}

void PlaneColor::FromJson(Json::Value& value) {
    glm::quat color;
    JsonReadQuat(color, value["mColor"]);
    mColor = glm::vec4(color.x, color.y, color.z, color.w);
}

void PlaneColor::Edit() { ImGui::ColorEdit4("Color", &mColor.x); }
