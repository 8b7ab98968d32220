#pragma once
/*
 * LineRenderer: coloured segments any code may push during a frame
 * (collider shapes, paths, editor aids). The frame draws them over every
 * enabled camera's picture and then forgets them.
 */
#include <GL/glew.h>
#include <glm/glm.hpp>

#include <vector>

struct LineVertex {
    glm::vec3 mPosition;
    glm::vec4 mColor;   // only RGB reaches the shader
};

static_assert(sizeof(LineVertex) == 28, "the line program reads 28-byte vertices");

class LineRenderer {
public:
    static LineRenderer* Instance();

    // Makes the vertex array, the buffer and the line program.
    void Initialize();

    void AddLine(const glm::vec3& from, const glm::vec3& to, const glm::vec4& color);
    void DrawWireSphere(const glm::vec3& centre, float radius, const glm::vec4& color);

    // Uploads the whole list and draws it as lines with one camera's matrices.
    void Draw(const glm::mat4& worldToCamera, const glm::mat4& cameraToWindow);
    void Clear() { mVertices.clear(); }

    GLuint mVertexBuffer = 0;
    GLuint mVertexArray = 0;
    GLuint mProgram = 0;
    std::vector<LineVertex> mVertices;
};
