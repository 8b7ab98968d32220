#pragma once
/*
 * Model: a resource of kind Models, imported with Assimp (triangulated,
 * identical vertices joined, texture coordinates flipped) into a list of
 * meshes. Load registers it with the graphics manager under its file stem.
 */
#include "vexlorengine/core/Resource.h"
#include "vexlorengine/graphics/Mesh.h"

#include <GL/glew.h>

#include <string>
#include <vector>

struct aiMaterial;
struct aiMesh;
struct aiNode;
struct aiScene;

class Model : public Resource {
public:
    explicit Model(const std::string& path);

    bool Unload() override;
    bool Load() override;

    // With a program, each mesh binds its own material first; with 0 no
    // material uniform is touched.
    void Draw(GLuint program = 0) const;
    // The box around every vertex of every mesh, in the model's own space;
    // false for a model without vertices.
    bool Bounds(glm::vec3& min, glm::vec3& max) const;
    // Whether any mesh brings textures of its own (drawn with its material).
    bool HasTextures() const;

    std::vector<Mesh> mMeshes;

private:
    // Bounds, worked out on first use.
    mutable bool mBoundsKnown = false;
    mutable glm::vec3 mBoundsMin{0.0f};
    mutable glm::vec3 mBoundsMax{0.0f};

    void ProcessNode(const aiNode* node, const aiScene* scene);
    void ProcessMesh(const aiMesh* source, const aiScene* scene);
    void LoadMaterial(Mesh& mesh, const aiMaterial* material) const;
    void LoadMaterialTextures(Mesh& mesh, const aiMaterial* material, int type) const;
};
