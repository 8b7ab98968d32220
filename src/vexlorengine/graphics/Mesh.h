#pragma once
/*
 * Mesh: one imported mesh of a model, with its GPU buffers, material colours
 * and the textures its material names. The vertex layout (32 bytes:
 * position, texture coordinate, normal) is the one every model program reads
 * at attribute slots 0, 1 and 2.
 */
#include <GL/glew.h>
#include <glm/glm.hpp>

#include <cstdint>
#include <string>
#include <vector>

struct MeshVertex {
    glm::vec3 mPosition;
    glm::vec2 mTexCoord;
    glm::vec3 mNormal;
};

struct MeshTexture {
    int mKind = 0;        // the importer's texture type number: 1 diffuse, 2 specular
    GLuint mId = 0;
    std::string mPath;    // as written in the model file
};

static_assert(sizeof(MeshVertex) == 32, "the model programs read 32-byte vertices");

class Mesh {
public:
    // Makes the vertex array and the vertex and index buffers.
    void Upload();
    // Binds the mesh's textures from unit 1 and sets the "material.*" uniforms.
    void BindMaterial(GLuint program) const;
    void Draw() const;

    std::vector<MeshTexture> mTextures;
    std::vector<MeshVertex> mVertices;
    std::vector<uint16_t> mIndices;
    GLuint mVertexBuffer = 0;
    GLuint mVertexArray = 0;
    GLuint mIndexBuffer = 0;
    int mIndexCount = 0;
    glm::vec4 mAmbient{0.4f, 0.0f, 0.0f, 1.0f};
    glm::vec4 mDiffuse{0.8f, 0.0f, 0.0f, 1.0f};
    glm::vec4 mSpecular{1.0f, 1.0f, 1.0f, 1.0f};
    float mShininess = 4.0f;
};
