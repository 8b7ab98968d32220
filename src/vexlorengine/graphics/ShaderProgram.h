#pragma once
/*
 * Shader programs: every GPU program is built from one vertex and one
 * fragment GLSL file, and all of them share one vocabulary of uniform names
 * ("WorldToCamera", "CameraToWindow", "LocalToWorld", "material.*",
 * "Lights[n].*", ...) and attribute slots (0 position, 1 texture coordinate
 * or colour, 2 normal), so any renderable can be drawn by any program.
 *
 * ShaderProgram's setters look the location up by name at every call; a
 * name the program does not declare is ignored, as OpenGL does for -1.
 */
#include <GL/glew.h>
#include <glm/glm.hpp>

#include <string>
#include <vector>

class Light;

// Size of the "Lights" array the lighting shader declares.
constexpr int kMaxShaderLights = 16;

// Compile and link failures are printed to standard error; the program id is
// returned either way.
GLuint BuildShaderProgram(const std::string& vertexPath, const std::string& fragmentPath);

// Sends every enabled light (in camera space) and the front light's
// "WorldToLightSpace" to program, which must already be current.
void UploadLights(GLuint program, const std::vector<Light*>& lights, const glm::mat4& view);

class ShaderProgram {
public:
    static void SetInt(GLuint program, const std::string& name, int value);
    static void SetFloat(GLuint program, const std::string& name, float value);
    static void SetVec2(GLuint program, const std::string& name, const glm::vec2& value);
    static void SetVec3(GLuint program, const std::string& name, const glm::vec3& value);
    static void SetVec4(GLuint program, const std::string& name, const glm::vec4& value);
    static void SetMat4(GLuint program, const std::string& name, const glm::mat4& value);
};
