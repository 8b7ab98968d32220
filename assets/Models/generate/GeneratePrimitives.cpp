// Writes the engine's primitive models Cube, Sphere and Quad as ASCII FBX
// with Assimp's exporter (its binary FBX does not read back).
//
//   Cube   -0.5..0.5 on every axis, one normal and UV square per face
//   Sphere radius 0.5, 32 slices by 16 stacks
//   Quad   -1..1 in XY facing +Z (the full-screen quad)
//
// Texture coordinates are the usual ones (v = 0 at the bottom); the engine
// imports with flipped UVs, which matches images stored top row first.
#include <assimp/Exporter.hpp>
#include <assimp/material.h>
#include <assimp/scene.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace {

struct Vertex {
    aiVector3D position;
    aiVector3D normal;
    float u, v;
};

struct Geometry {
    std::vector<Vertex> vertices;
    std::vector<unsigned> indices;

    void AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d) {
        const unsigned base = static_cast<unsigned>(vertices.size());
        vertices.insert(vertices.end(), {a, b, c, d});
        indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
};

// One face of the cube: counter-clockwise seen from outside.
void AddCubeFace(Geometry& g, const aiVector3D& normal, const aiVector3D& right, const aiVector3D& up) {
    const aiVector3D centre = normal * 0.5f;
    const aiVector3D r = right * 0.5f;
    const aiVector3D u = up * 0.5f;
    g.AddQuad({centre - r - u, normal, 0.0f, 0.0f}, {centre + r - u, normal, 1.0f, 0.0f},
              {centre + r + u, normal, 1.0f, 1.0f}, {centre - r + u, normal, 0.0f, 1.0f});
}

Geometry MakeCube() {
    Geometry g;
    AddCubeFace(g, {0, 0, 1}, {1, 0, 0}, {0, 1, 0});
    AddCubeFace(g, {0, 0, -1}, {-1, 0, 0}, {0, 1, 0});
    AddCubeFace(g, {1, 0, 0}, {0, 0, -1}, {0, 1, 0});
    AddCubeFace(g, {-1, 0, 0}, {0, 0, 1}, {0, 1, 0});
    AddCubeFace(g, {0, 1, 0}, {1, 0, 0}, {0, 0, -1});
    AddCubeFace(g, {0, -1, 0}, {1, 0, 0}, {0, 0, 1});
    return g;
}

Geometry MakeSphere(int slices, int stacks, float radius) {
    Geometry g;
    for (int stack = 0; stack <= stacks; ++stack) {
        const float v = static_cast<float>(stack) / stacks;
        const float polar = static_cast<float>(M_PI) * (1.0f - v);   // bottom pole first
        for (int slice = 0; slice <= slices; ++slice) {
            const float u = static_cast<float>(slice) / slices;
            const float azimuth = 2.0f * static_cast<float>(M_PI) * u;
            const aiVector3D n(std::sin(polar) * std::sin(azimuth), std::cos(polar),
                               std::sin(polar) * std::cos(azimuth));
            g.vertices.push_back({n * radius, n, u, v});
        }
    }
    const unsigned row = static_cast<unsigned>(slices + 1);
    for (unsigned stack = 0; stack < static_cast<unsigned>(stacks); ++stack) {
        for (unsigned slice = 0; slice < static_cast<unsigned>(slices); ++slice) {
            const unsigned a = stack * row + slice;
            const unsigned b = a + row;
            g.indices.insert(g.indices.end(), {a, a + 1, b + 1, a, b + 1, b});
        }
    }
    return g;
}

Geometry MakeQuad() {
    Geometry g;
    const aiVector3D n(0, 0, 1);
    g.AddQuad({{-1, -1, 0}, n, 0.0f, 0.0f}, {{1, -1, 0}, n, 1.0f, 0.0f}, {{1, 1, 0}, n, 1.0f, 1.0f},
              {{-1, 1, 0}, n, 0.0f, 1.0f});
    return g;
}

aiMesh* ToMesh(const Geometry& g, const std::string& name) {
    aiMesh* mesh = new aiMesh();
    mesh->mName = name;
    mesh->mPrimitiveTypes = aiPrimitiveType_TRIANGLE;
    mesh->mMaterialIndex = 0;
    mesh->mNumVertices = static_cast<unsigned>(g.vertices.size());
    mesh->mVertices = new aiVector3D[mesh->mNumVertices];
    mesh->mNormals = new aiVector3D[mesh->mNumVertices];
    mesh->mTextureCoords[0] = new aiVector3D[mesh->mNumVertices];
    mesh->mNumUVComponents[0] = 2;
    for (unsigned i = 0; i < mesh->mNumVertices; ++i) {
        mesh->mVertices[i] = g.vertices[i].position;
        mesh->mNormals[i] = g.vertices[i].normal;
        mesh->mTextureCoords[0][i] = aiVector3D(g.vertices[i].u, g.vertices[i].v, 0.0f);
    }
    mesh->mNumFaces = static_cast<unsigned>(g.indices.size() / 3);
    mesh->mFaces = new aiFace[mesh->mNumFaces];
    for (unsigned f = 0; f < mesh->mNumFaces; ++f) {
        aiFace& face = mesh->mFaces[f];
        face.mNumIndices = 3;
        face.mIndices = new unsigned[3]{g.indices[3 * f], g.indices[3 * f + 1], g.indices[3 * f + 2]};
    }
    return mesh;
}

bool Export(const Geometry& g, const std::string& name, const std::string& folder) {
    aiScene scene;
    scene.mRootNode = new aiNode("RootNode");
    aiNode* child = new aiNode(name);
    child->mNumMeshes = 1;
    child->mMeshes = new unsigned[1]{0};
    child->mParent = scene.mRootNode;
    scene.mRootNode->addChildren(1, &child);

    scene.mNumMeshes = 1;
    scene.mMeshes = new aiMesh*[1]{ToMesh(g, name)};

    aiMaterial* material = new aiMaterial();
    const aiString materialName("Default");
    material->AddProperty(&materialName, AI_MATKEY_NAME);
    const aiColor3D ambient(0.4f, 0.0f, 0.0f), diffuse(0.8f, 0.0f, 0.0f), specular(1.0f, 1.0f, 1.0f);
    material->AddProperty(&ambient, 1, AI_MATKEY_COLOR_AMBIENT);
    material->AddProperty(&diffuse, 1, AI_MATKEY_COLOR_DIFFUSE);
    material->AddProperty(&specular, 1, AI_MATKEY_COLOR_SPECULAR);
    const float shininess = 4.0f;
    material->AddProperty(&shininess, 1, AI_MATKEY_SHININESS);
    scene.mNumMaterials = 1;
    scene.mMaterials = new aiMaterial*[1]{material};

    Assimp::Exporter exporter;
    const std::string path = folder + "/" + name + ".fbx";
    if (exporter.Export(&scene, "fbxa", path) != AI_SUCCESS) {
        std::printf("Could not write %s: %s\n", path.c_str(), exporter.GetErrorString());
        return false;
    }
    std::printf("Wrote %s (%zu vertices, %zu triangles)\n", path.c_str(), g.vertices.size(), g.indices.size() / 3);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string folder = argc > 1 ? argv[1] : ".";
    bool ok = Export(MakeCube(), "Cube", folder);
    ok = Export(MakeSphere(32, 16, 0.5f), "Sphere", folder) && ok;
    ok = Export(MakeQuad(), "Quad", folder) && ok;
    return ok ? 0 : 1;
}
