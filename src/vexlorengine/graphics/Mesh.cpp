/*
 * Puts a mesh's vertices and indices into GL buffers and draws them later. Upload makes new GL
 * objects on each call, so it should run once, after both vectors are filled. Draw binds nothing
 * itself: the caller binds mVertexArray first, calls BindMaterial if the program uses a material,
 * and then Draw, as Model::Draw does.
 */
#include "vexlorengine/graphics/Mesh.h"

#include "vexlorengine/graphics/ShaderProgram.h"

#include <cstddef>
#include <string>

namespace {
constexpr int kDiffuseKind = 1;
constexpr int kSpecularKind = 2;
}  // namespace

void Mesh::Upload() {
    glGenVertexArrays(1, &mVertexArray);
    glGenBuffers(1, &mVertexBuffer);
    glGenBuffers(1, &mIndexBuffer);

    glBindVertexArray(mVertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, mVertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mVertices.size() * sizeof(MeshVertex)),
                 mVertices.data(), GL_STATIC_DRAW);
    // Bound while the vertex array is bound, the index buffer becomes part of that array, which is
    // why Draw needs no buffer of its own.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mIndexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mIndices.size() * sizeof(uint16_t)),
                 mIndices.data(), GL_STATIC_DRAW);

    glEnableVertexAttribArray(0);
    // With a stride of 32 bytes the offsets are 0 for the position, 12 for the texture coordinate
    // and 20 for the normal.
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                          reinterpret_cast<void*>(offsetof(MeshVertex, mPosition)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                          reinterpret_cast<void*>(offsetof(MeshVertex, mTexCoord)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                          reinterpret_cast<void*>(offsetof(MeshVertex, mNormal)));
    glBindVertexArray(0);
    mIndexCount = static_cast<int>(mIndices.size());
}

void Mesh::BindMaterial(GLuint program) const {
    glUseProgram(program);
    // One counter numbers diffuse and specular samplers alike.
    int count = 0;
    for (size_t k = 0; k < mTextures.size(); ++k) {
        const MeshTexture& texture = mTextures[k];
        const int unit = static_cast<int>(k) + 1;
        glActiveTexture(GL_TEXTURE0 + unit);
        // Kinds 1, 2, 1 give diffuseTex0 on unit 1, specularTex1 on unit 2 and diffuseTex2 on unit
        // 3. Other kinds occupy a unit but set no sampler.
        if (texture.mKind == kDiffuseKind) {
            ShaderProgram::SetInt(program, "material.diffuseTex" + std::to_string(count++), unit);
        } else if (texture.mKind == kSpecularKind) {
            ShaderProgram::SetInt(program, "material.specularTex" + std::to_string(count++), unit);
        }
        glBindTexture(GL_TEXTURE_2D, texture.mId);
    }
    glActiveTexture(GL_TEXTURE0);
    ShaderProgram::SetVec3(program, "material.ambient", glm::vec3(mAmbient));
    ShaderProgram::SetVec3(program, "material.diffuse", glm::vec3(mDiffuse));
    ShaderProgram::SetVec3(program, "material.specular", glm::vec3(mSpecular));
    ShaderProgram::SetFloat(program, "material.shininess", mShininess);
    // Only diffuse and specular textures were counted, so a mesh with none of these gets 0.
    ShaderProgram::SetInt(program, "material.typeOfMaterial", count > 0 ? 1 : 0);
}

void Mesh::Draw() const {
    // The index type must match the uint16_t of mIndices; the null pointer is offset 0 in the
    // bound index buffer.
    glDrawElements(GL_TRIANGLES, mIndexCount, GL_UNSIGNED_SHORT, nullptr);
}
