// Writes the boss's dart-board models as ASCII FBX with Assimp's exporter,
// one mesh per coloured ring so a renderer using the loaded materials shows
// the rings' colours:
//
//   DartBoard1      a board of radius 0.5 and depth 0.1 facing +Z: red and
//                   white rings round a red bull, a dark rim
//   BoardActivated  the same board once hit: green and yellow rings round a
//                   white bull, a bright rim
#include <assimp/Exporter.hpp>
#include <assimp/material.h>
#include <assimp/scene.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace {

const int kSlices = 48;
const float kDepth = 0.05f;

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

aiVector3D OnCircle(float radius, int slice, float z) {
    const float a = 2.0f * static_cast<float>(M_PI) * static_cast<float>(slice) / kSlices;
    return aiVector3D(radius * std::cos(a), radius * std::sin(a), z);
}

Vertex At(const aiVector3D& p, const aiVector3D& n) { return {p, n, p.x + 0.5f, p.y + 0.5f}; }

// A flat ring between two radii on the front (+Z) and the back (-Z) faces,
// counter-clockwise seen from outside.
Geometry MakeRing(float inner, float outer) {
    Geometry g;
    const aiVector3D front(0, 0, 1), back(0, 0, -1);
    for (int s = 0; s < kSlices; ++s) {
        g.AddQuad(At(OnCircle(inner, s, kDepth), front), At(OnCircle(outer, s, kDepth), front),
                  At(OnCircle(outer, s + 1, kDepth), front), At(OnCircle(inner, s + 1, kDepth), front));
        g.AddQuad(At(OnCircle(inner, s + 1, -kDepth), back), At(OnCircle(outer, s + 1, -kDepth), back),
                  At(OnCircle(outer, s, -kDepth), back), At(OnCircle(inner, s, -kDepth), back));
    }
    return g;
}

// The board's outer edge.
Geometry MakeRim(float radius) {
    Geometry g;
    for (int s = 0; s < kSlices; ++s) {
        const aiVector3D n0 = OnCircle(1.0f, s, 0.0f), n1 = OnCircle(1.0f, s + 1, 0.0f);
        g.AddQuad(At(OnCircle(radius, s, -kDepth), n0), At(OnCircle(radius, s + 1, -kDepth), n1),
                  At(OnCircle(radius, s + 1, kDepth), n1), At(OnCircle(radius, s, kDepth), n0));
    }
    return g;
}

aiMesh* ToMesh(const Geometry& g, const std::string& name, unsigned material) {
    aiMesh* mesh = new aiMesh();
    mesh->mName = name;
    mesh->mPrimitiveTypes = aiPrimitiveType_TRIANGLE;
    mesh->mMaterialIndex = material;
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

aiMaterial* MakeMaterial(const std::string& name, const aiColor3D& colour) {
    aiMaterial* material = new aiMaterial();
    const aiString materialName(name);
    material->AddProperty(&materialName, AI_MATKEY_NAME);
    const aiColor3D ambient(colour.r * 0.4f, colour.g * 0.4f, colour.b * 0.4f), specular(0.3f, 0.3f, 0.3f);
    material->AddProperty(&ambient, 1, AI_MATKEY_COLOR_AMBIENT);
    material->AddProperty(&colour, 1, AI_MATKEY_COLOR_DIFFUSE);
    material->AddProperty(&specular, 1, AI_MATKEY_COLOR_SPECULAR);
    const float shininess = 8.0f;
    material->AddProperty(&shininess, 1, AI_MATKEY_SHININESS);
    return material;
}

struct Ring {
    float inner, outer;
    unsigned material;
};

// Rings (bull first) with material 0 or 1, the rim with material 2.
bool ExportBoard(const std::string& name, const aiColor3D colours[3], const std::string& folder) {
    const Ring rings[] = {{0.0f, 0.08f, 0}, {0.08f, 0.2f, 1}, {0.2f, 0.32f, 0}, {0.32f, 0.44f, 1}, {0.44f, 0.5f, 2}};
    const unsigned meshes = sizeof(rings) / sizeof(rings[0]) + 1;
    aiScene scene;
    scene.mRootNode = new aiNode("RootNode");
    aiNode* child = new aiNode(name);
    child->mNumMeshes = meshes;
    child->mMeshes = new unsigned[meshes];
    for (unsigned i = 0; i < meshes; ++i) child->mMeshes[i] = i;
    child->mParent = scene.mRootNode;
    scene.mRootNode->addChildren(1, &child);
    scene.mNumMeshes = meshes;
    scene.mMeshes = new aiMesh*[meshes];
    unsigned i = 0;
    for (const Ring& ring : rings) {
        scene.mMeshes[i] = ToMesh(MakeRing(ring.inner, ring.outer), name + "Ring" + std::to_string(i), ring.material);
        ++i;
    }
    scene.mMeshes[i] = ToMesh(MakeRim(0.5f), name + "Rim", 2);
    scene.mNumMaterials = 3;
    scene.mMaterials = new aiMaterial*[3]{MakeMaterial(name + "A", colours[0]), MakeMaterial(name + "B", colours[1]),
                                          MakeMaterial(name + "Rim", colours[2])};
    Assimp::Exporter exporter;
    const std::string path = folder + "/" + name + ".fbx";
    if (exporter.Export(&scene, "fbxa", path) != AI_SUCCESS) {
        std::printf("Could not write %s: %s\n", path.c_str(), exporter.GetErrorString());
        return false;
    }
    std::printf("Wrote %s (%u meshes)\n", path.c_str(), meshes);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string folder = argc > 1 ? argv[1] : ".";
    const aiColor3D closed[3] = {{0.85f, 0.1f, 0.1f}, {0.95f, 0.92f, 0.85f}, {0.15f, 0.12f, 0.1f}};
    const aiColor3D hit[3] = {{0.1f, 0.8f, 0.2f}, {0.95f, 0.85f, 0.1f}, {1.0f, 1.0f, 1.0f}};
    bool ok = ExportBoard("DartBoard1", closed, folder);
    ok = ExportBoard("BoardActivated", hit, folder) && ok;
    return ok ? 0 : 1;
}
