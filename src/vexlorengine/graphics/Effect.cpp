/*
 * Wraps one shader program: built on construction, made current by Apply, and deleted by Release,
 * not the destructor.
 */
#include "vexlorengine/graphics/Effect.h"

#include "vexlorengine/graphics/ShaderProgram.h"

Effect::Effect(const std::string& vertexPath, const std::string& fragmentPath)
    : mProgram(BuildShaderProgram(vertexPath, fragmentPath)) {}

void Effect::Apply() {
    glUseProgram(mProgram);
}

void Effect::Release() {
    glDeleteProgram(mProgram);
    mProgram = 0;
}
