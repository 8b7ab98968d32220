// The part every model generator shares: triangle geometry with normals and
// texture coordinates, boxes, its conversion to an Assimp mesh, a plain coloured
// material, and writing a scene of several meshes under one named node as
// ASCII FBX ("fbxa": the binary writer's files do not read back).
#pragma once

#include <assimp/Exporter.hpp>
#include <assimp/material.h>
#include <assimp/scene.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace model_export {

// Shapes built in code pass through three stages: quads and triangles gather in a Geometry, ToMesh
// copies that into a heap-allocated aiMesh, and WriteModel puts meshes and materials into a scene
// and exports it. The stages are tied by the material number given to ToMesh, which must be that
// material's position in the list later passed to WriteModel. A Geometry can be dropped after
// ToMesh, but the raw mesh and material pointers are the caller's until WriteModel takes them
// over, and they are dangling once it returns.
struct Vertex {
    aiVector3D position;
    aiVector3D normal;
    float u, v;
};

// Every three indices form one triangle. Both adders append their own copies of the corners, so
// neighbouring faces share no vertices and each keeps its own normal and texture coordinates.
struct Geometry {
    std::vector<Vertex> vertices;
    std::vector<unsigned> indices;

    // Corners must follow the outline in order, because the quad is split along the diagonal from
    // a to c and both halves keep that winding.
    void AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d) {
        // Taken before the insert, so it names the first new vertex: with 4 vertices present, the
        // indices added are 4, 5, 6 and 4, 6, 7.
        const unsigned base = static_cast<unsigned>(vertices.size());
        vertices.insert(vertices.end(), {a, b, c, d});
        indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    void AddTriangle(const Vertex& a, const Vertex& b, const Vertex& c) {
        const unsigned base = static_cast<unsigned>(vertices.size());
        vertices.insert(vertices.end(), {a, b, c});
        indices.insert(indices.end(), {base, base + 1, base + 2});
    }
};

// The angle is in radians and turns x towards y: (1, 0, 0) by a quarter turn gives (0, 1, 0).
inline aiVector3D RotateZ(const aiVector3D& p, float angle) {
    const float c = std::cos(angle), s = std::sin(angle);
    return aiVector3D(c * p.x - s * p.y, s * p.x + c * p.y, p.z);
}

// A box of the given size about centre, turned by angle about Z; each face
// counter-clockwise seen from outside.
inline Geometry Box(const aiVector3D& centre, const aiVector3D& size, float angle = 0.0f) {
    Geometry g;
    const aiVector3D h = size * 0.5f;
    // Outward normal, right and up, chosen so that right cross up equals the normal; a new entry
    // must keep this or its face winds inwards.
    struct Face {
        aiVector3D n, r, u;
    };
    const Face faces[] = {{{0, 0, 1}, {1, 0, 0}, {0, 1, 0}},  {{0, 0, -1}, {-1, 0, 0}, {0, 1, 0}},
                          {{1, 0, 0}, {0, 0, -1}, {0, 1, 0}}, {{-1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
                          {{0, 1, 0}, {1, 0, 0}, {0, 0, -1}}, {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}}};
    // For size (2, 4, 6) the +X face gets centre (1, 0, 0), right (0, 0, -3) and up (0, 2, 0).
    auto scaled = [&h](const aiVector3D& v) { return aiVector3D(v.x * h.x, v.y * h.y, v.z * h.z); };
    for (const Face& f : faces) {
        const aiVector3D c = scaled(f.n), r = scaled(f.r), u = scaled(f.u);
        // Turned from the unscaled axis, so the normal keeps length one whatever the box's size.
        const aiVector3D n = RotateZ(f.n, angle);
        // Rotates before adding the centre, so the box turns in place instead of swinging around
        // the origin.
        auto at = [&](const aiVector3D& p, float uu, float vv) { return Vertex{centre + RotateZ(p, angle), n, uu, vv}; };
        g.AddQuad(at(c - r - u, 0, 0), at(c + r - u, 1, 0), at(c + r + u, 1, 1), at(c - r + u, 0, 1));
    }
    return g;
}

inline aiMesh* ToMesh(const Geometry& g, const std::string& name, unsigned material) {
    aiMesh* mesh = new aiMesh();
    mesh->mName = name;
    mesh->mPrimitiveTypes = aiPrimitiveType_TRIANGLE;
    mesh->mMaterialIndex = material;
    mesh->mNumVertices = static_cast<unsigned>(g.vertices.size());
    // Allocated with new[] because aiMesh's destructor releases these arrays with delete[].
    mesh->mVertices = new aiVector3D[mesh->mNumVertices];
    mesh->mNormals = new aiVector3D[mesh->mNumVertices];
    mesh->mTextureCoords[0] = new aiVector3D[mesh->mNumVertices];
    mesh->mNumUVComponents[0] = 2;
    for (unsigned i = 0; i < mesh->mNumVertices; ++i) {
        mesh->mVertices[i] = g.vertices[i].position;
        mesh->mNormals[i] = g.vertices[i].normal;
        mesh->mTextureCoords[0][i] = aiVector3D(g.vertices[i].u, g.vertices[i].v, 0.0f);
    }
    // Whole triangles only: 7 indices would give 2 faces and ignore the last index.
    mesh->mNumFaces = static_cast<unsigned>(g.indices.size() / 3);
    mesh->mFaces = new aiFace[mesh->mNumFaces];
    for (unsigned f = 0; f < mesh->mNumFaces; ++f) {
        aiFace& face = mesh->mFaces[f];
        face.mNumIndices = 3;
        face.mIndices = new unsigned[3]{g.indices[3 * f], g.indices[3 * f + 1], g.indices[3 * f + 2]};
    }
    return mesh;
}

// A material of one colour; the ambient colour is `ambientShare` of it.
inline aiMaterial* MakeMaterial(const std::string& name, const aiColor3D& colour, float ambientShare) {
    aiMaterial* material = new aiMaterial();
    // AddProperty copies the data behind the pointer, so these locals may go out of scope.
    const aiString materialName(name);
    material->AddProperty(&materialName, AI_MATKEY_NAME);
    const aiColor3D ambient(colour.r * ambientShare, colour.g * ambientShare, colour.b * ambientShare);
    const aiColor3D specular(0.3f, 0.3f, 0.3f);
    material->AddProperty(&ambient, 1, AI_MATKEY_COLOR_AMBIENT);
    material->AddProperty(&colour, 1, AI_MATKEY_COLOR_DIFFUSE);
    material->AddProperty(&specular, 1, AI_MATKEY_COLOR_SPECULAR);
    const float shininess = 8.0f;
    material->AddProperty(&shininess, 1, AI_MATKEY_SHININESS);
    return material;
}

// Writes folder/name.fbx: the meshes under one node called name, with their
// materials. The scene owns and frees both lists.
inline bool WriteModel(const std::string& name, const std::vector<aiMesh*>& meshes,
                       const std::vector<aiMaterial*>& materials, const std::string& folder) {
    const unsigned count = static_cast<unsigned>(meshes.size());
    aiScene scene;
    scene.mRootNode = new aiNode("RootNode");
    aiNode* child = new aiNode(name);
    child->mNumMeshes = count;
    child->mMeshes = new unsigned[count];
    // Nodes refer to meshes by their index in the scene's list, here one to one.
    for (unsigned i = 0; i < count; ++i) child->mMeshes[i] = i;
    child->mParent = scene.mRootNode;
    scene.mRootNode->addChildren(1, &child);
    scene.mNumMeshes = count;
    scene.mMeshes = new aiMesh*[count];
    // The scene deletes each entry when it goes out of scope, so a pointer must not appear twice
    // in the list.
    for (unsigned i = 0; i < count; ++i) scene.mMeshes[i] = meshes[i];
    scene.mNumMaterials = static_cast<unsigned>(materials.size());
    scene.mMaterials = new aiMaterial*[materials.size()];
    for (unsigned i = 0; i < scene.mNumMaterials; ++i) scene.mMaterials[i] = materials[i];
    Assimp::Exporter exporter;
    const std::string path = folder + "/" + name + ".fbx";
    // A failed export also destroys the scene, so a retry needs newly built meshes and materials.
    if (exporter.Export(&scene, "fbxa", path) != AI_SUCCESS) {
        std::printf("Could not write %s: %s\n", path.c_str(), exporter.GetErrorString());
        return false;
    }
    std::printf("Wrote %s (%u meshes)\n", path.c_str(), count);
    return true;
}

}  // namespace model_export
