/*
 * Builds GPU programs from pairs of GLSL files and fills their uniforms by name. Building runs one
 * way, from file text through two compiled shaders to a linked program, and a failure on the way
 * is printed while the id is still passed on. UploadLights packs the enabled lights into the
 * shader's array through the same setters that other drawing code uses. The setters name their
 * target program in each call, so they do not depend on which program is bound.
 */
#include "vexlorengine/graphics/ShaderProgram.h"

#include "vexlorengine/core/FileSystem.h"
#include "vexlorengine/graphics/GraphicsManager.h"
#include "vexlorengine/graphics/Light.h"

#include <glm/gtc/type_ptr.hpp>

#include <cstdio>
#include <iostream>

namespace {

// A file that cannot be opened reads as empty text, which then fails to
// compile and names the path in the compile failure line.
std::string ReadSource(const std::string& path) {
    std::string text;
    FileSystem::ReadAll(path, text);
    return text;
}

// Compiles one stage and returns its id even after a failure, so the caller goes on to link and
// the link error is printed too. The label serves only the message.
GLuint CompileShader(GLenum kind, const std::string& path, const char* label) {
    const GLuint shader = glCreateShader(kind);
    const std::string source = ReadSource(path);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint status = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &status);
    if (status == GL_FALSE) {
        GLint length = 0;
        glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
        // The extra character keeps the buffer non-empty when the driver reports a log length of
        // 0, so &log[0] is valid and the text stays terminated.
        std::string log(static_cast<size_t>(length) + 1, '\0');
        glGetShaderInfoLog(shader, length + 1, nullptr, &log[0]);
        std::fprintf(stderr, "Compile failure in %s shader. File %s Error:\n%s\n", label, path.c_str(), log.c_str());
    }
    return shader;
}

}  // namespace

GLuint BuildShaderProgram(const std::string& vertexPath, const std::string& fragmentPath) {
    const GLuint vertex = CompileShader(GL_VERTEX_SHADER, vertexPath, "vert");
    const GLuint fragment = CompileShader(GL_FRAGMENT_SHADER, fragmentPath, "frag");

    const GLuint program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    glLinkProgram(program);
    GLint status = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &status);
    if (status == GL_FALSE) {
        GLint length = 0;
        glGetProgramiv(program, GL_INFO_LOG_LENGTH, &length);
        std::string log(static_cast<size_t>(length) + 1, '\0');
        glGetProgramInfoLog(program, length + 1, nullptr, &log[0]);
        std::fprintf(stderr, "Linker failure. Files: Vert: %s\n Frag: %s\n Error: %s\n", vertexPath.c_str(),
                     fragmentPath.c_str(), log.c_str());
    }
    // A linked program keeps its own executable, so the shader objects are no longer needed.
    // Deleting a shader that is still attached would only mark it for deletion; detaching first
    // lets it go at once.
    glDetachShader(program, vertex);
    glDetachShader(program, fragment);
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    return program;
}

// Positions and directions are sent in the space of the given view matrix, so the upload has to be
// repeated whenever the view changes. The count sent at the end tells the shader how many array
// entries belong to this call; entries beyond it may still hold values from an earlier one.
void UploadLights(GLuint program, const std::vector<Light*>& lights, const glm::mat4& view) {
    int count = 0;
    // Said once: the list is uploaded for every camera, every frame.
    static bool sWarned = false;
    for (Light* light : lights) {
        // Skipped before the limit is tested, so disabled lights use up no slot and cause no
        // warning. With lights on, off, on, the first and third land in Lights[0] and Lights[1],
        // and LightsNum is 2.
        if (!light->mEnabled) continue;
        // More lights than the shader's array would write past its end.
        if (count >= kMaxShaderLights) {
            if (!sWarned) {
                std::cout << "Warning: only " << kMaxShaderLights << " lights are sent to the shader" << std::endl;
                sWarned = true;
            }
            break;
        }
        // The bracket is left open here and closed by each suffix: for count 2, "Lights[2" and
        // "].type" give "Lights[2].type".
        const std::string prefix = "Lights[" + std::to_string(count);
        ShaderProgram::SetInt(program, prefix + "].type", light->mLighType);
        ShaderProgram::SetVec3(program, prefix + "].ambient", light->mAmbient);
        ShaderProgram::SetVec3(program, prefix + "].diffuse", light->mDiffuse);
        ShaderProgram::SetVec3(program, prefix + "].specular", light->mSpecular);
        // With w = 1 the view's translation moves the position; the direction below uses w = 0, so
        // it is only rotated and not shifted by where the camera stands.
        ShaderProgram::SetVec3(program, prefix + "].pos", glm::vec3(view * glm::vec4(light->GetWorldPosition(), 1.0f)));
        ShaderProgram::SetVec3(program, prefix + "].dir", glm::vec3(view * glm::vec4(light->GetForward(), 0.0f)));
        ShaderProgram::SetFloat(program, prefix + "].innerCone", light->mInnerCone);
        ShaderProgram::SetFloat(program, prefix + "].outterCone", light->mOutterCone);
        ShaderProgram::SetFloat(program, prefix + "].falloff", light->mFalloff);
        ShaderProgram::SetFloat(program, prefix + "].constAtt", light->mConstantAtt);
        ShaderProgram::SetFloat(program, prefix + "].linearAtt", light->mLinearAtt);
        ShaderProgram::SetFloat(program, prefix + "].quadAtt", light->mQuadtraticAtt);
        ++count;
    }
    // Sent even when it is 0, because the program would otherwise keep the count of its last
    // upload.
    ShaderProgram::SetInt(program, "LightsNum", count);
    // front() on an empty vector is undefined, so the shadow uniforms are left as they were.
    if (lights.empty()) return;
    // The front light casts the shadows even when it is disabled.
    const Light* front = lights.front();
    // The product applies the view first and the projection second, taking a world position to the
    // light's clip space.
    ShaderProgram::SetMat4(program, "WorldToLightSpace", front->GetLightProjection() * front->GetLightView());
    ShaderProgram::SetFloat(program, "ShadowTexel", front->GetShadowTexelSize(GraphicsManager::kShadowMapSize));
}

// For int, bool and sampler uniforms. OpenGL rejects this call on a float uniform and leaves its
// value unchanged, so a whole number meant for a float has to go through SetFloat.
void ShaderProgram::SetInt(GLuint program, const std::string& name, int value) {
    glProgramUniform1i(program, glGetUniformLocation(program, name.c_str()), value);
}

void ShaderProgram::SetFloat(GLuint program, const std::string& name, float value) {
    glProgramUniform1f(program, glGetUniformLocation(program, name.c_str()), value);
}

void ShaderProgram::SetVec2(GLuint program, const std::string& name, const glm::vec2& value) {
    glProgramUniform2fv(program, glGetUniformLocation(program, name.c_str()), 1, glm::value_ptr(value));
}

void ShaderProgram::SetVec3(GLuint program, const std::string& name, const glm::vec3& value) {
    glProgramUniform3fv(program, glGetUniformLocation(program, name.c_str()), 1, glm::value_ptr(value));
}

void ShaderProgram::SetVec4(GLuint program, const std::string& name, const glm::vec4& value) {
    glProgramUniform4fv(program, glGetUniformLocation(program, name.c_str()), 1, glm::value_ptr(value));
}

void ShaderProgram::SetMat4(GLuint program, const std::string& name, const glm::mat4& value) {
    // GL_FALSE means no transposing: glm stores matrices column by column, which is the order
    // OpenGL reads.
    glProgramUniformMatrix4fv(program, glGetUniformLocation(program, name.c_str()), 1, GL_FALSE,
                              glm::value_ptr(value));
}
