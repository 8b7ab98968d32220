/*
 * Collects segments as vertex pairs and draws them all with one call. AddLine and DrawWireSphere
 * only append to mVertices; Draw uploads the list afresh and leaves it in place, so the same
 * segments can be drawn again with another camera's matrices until Clear empties it. Initialize
 * needs a GL context and must run before the first Draw.
 */
#include "vexlorengine/graphics/LineRenderer.h"

#include "vexlorengine/graphics/ShaderProgram.h"

#include <glm/gtc/constants.hpp>

#include <cmath>
#include <cstddef>

LineRenderer* LineRenderer::Instance() {
    static LineRenderer sInstance;
    return &sInstance;
}

void LineRenderer::Initialize() {
    glGenVertexArrays(1, &mVertexArray);
    glGenBuffers(1, &mVertexBuffer);
    mProgram = BuildShaderProgram("assets/Shaders/LineRenderer/LineRender.vert",
                                  "assets/Shaders/LineRenderer/LineRender.frag");
}

void LineRenderer::AddLine(const glm::vec3& from, const glm::vec3& to, const glm::vec4& color) {
    // GL_LINES takes vertices two at a time, so both ends go in together; a lone vertex would
    // shift every later pair.
    mVertices.push_back({from, color});
    mVertices.push_back({to, color});
}

void LineRenderer::DrawWireSphere(const glm::vec3& centre, float radius, const glm::vec4& color) {
    const float toRadians = glm::pi<float>() / 180.0f;
    auto point = [&](float t, float p) {
        const float tr = t * toRadians;
        const float pr = p * toRadians;
        return centre + radius * glm::vec3(std::sin(pr) * std::sin(tr), std::cos(pr), std::sin(pr) * std::cos(tr));
    };
    // t circles the y axis in 20 steps of 18 degrees and p goes from the top pole to the bottom in
    // 20 steps of 9. Three segments per patch make 20 * 20 * 3 = 1200 lines, or 2400 vertices, per
    // sphere.
    for (int i = 0; i < 20; ++i) {
        const float t0 = 18.0f * static_cast<float>(i);
        const float t1 = t0 + 18.0f;
        for (int j = 0; j < 20; ++j) {
            const float p0 = 9.0f * static_cast<float>(j);
            const float p1 = p0 + 9.0f;
            AddLine(point(t1, p0), point(t1, p1), color);
            AddLine(point(t0, p1), point(t1, p0), color);
            AddLine(point(t0, p1), point(t0, p0), color);
        }
    }
}

void LineRenderer::Draw(const glm::mat4& worldToCamera, const glm::mat4& cameraToWindow) {
    glUseProgram(mProgram);
    ShaderProgram::SetMat4(mProgram, "WorldToCamera", worldToCamera);
    ShaderProgram::SetMat4(mProgram, "CameraToWindow", cameraToWindow);
    glBindVertexArray(mVertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, mVertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mVertices.size() * sizeof(LineVertex)), mVertices.data(),
                 GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(LineVertex),
                          reinterpret_cast<void*>(offsetof(LineVertex, mPosition)));
    // The colour's alpha is not passed on.
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(LineVertex),
                          reinterpret_cast<void*>(offsetof(LineVertex, mColor)));
    // The attribute pointers have already recorded this buffer in the vertex array, so unbinding
    // it does not affect the draw.
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glDrawArrays(GL_LINES, 0, static_cast<GLsizei>(mVertices.size()));
    glBindVertexArray(0);
}
