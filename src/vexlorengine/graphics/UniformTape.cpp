/*
 * Hooks itself to its object's ModelRenderer and hands the shader the belt's timer and subdivision
 * count whenever SetUniforms is called.
 */
#include "vexlorengine/graphics/UniformTape.h"

#include "vexlorengine/graphics/ShaderProgram.h"
#include "vexlorengine/graphics/UniformHook.h"

UniformTape::~UniformTape() { UniformHook::Unhook(this); }

void UniformTape::Initialize() { UniformHook::Hook(this); }

void UniformTape::SetUniforms(GLuint program) {
    ShaderProgram::SetFloat(program, "timer", mTimer);
    ShaderProgram::SetInt(program, "xSubdivisions", mXSubdivisions);
}
