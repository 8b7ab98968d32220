// Writes the boss's dart-board models as ASCII FBX with Assimp's exporter,
// one mesh per coloured ring so a renderer using the loaded materials shows
// the rings' colours:
//
//   DartBoard1      a board of radius 0.5 and depth 0.1 facing +Z: red and
//                   white rings round a red bull, a dark rim and a plain
//                   dark back, so that a board turned away reads as closed;
//                   its face keeps its colours in shade
//   BoardActivated  the same board once hit: green and yellow rings round a
//                   white bull, a bright rim and back
#include "ModelExport.h"

#include <cmath>
#include <string>
#include <vector>

namespace {

using model_export::Geometry;
using model_export::Vertex;

const int kSlices = 48;
const float kDepth = 0.05f;

aiVector3D OnCircle(float radius, int slice, float z) {
    const float a = 2.0f * static_cast<float>(M_PI) * static_cast<float>(slice) / kSlices;
    return aiVector3D(radius * std::cos(a), radius * std::sin(a), z);
}

Vertex At(const aiVector3D& p, const aiVector3D& n) { return {p, n, p.x + 0.5f, p.y + 0.5f}; }

// A flat ring between two radii on the front (+Z) face, counter-clockwise
// seen from outside.
Geometry MakeRing(float inner, float outer) {
    Geometry g;
    const aiVector3D front(0, 0, 1);
    for (int s = 0; s < kSlices; ++s) {
        g.AddQuad(At(OnCircle(inner, s, kDepth), front), At(OnCircle(outer, s, kDepth), front),
                  At(OnCircle(outer, s + 1, kDepth), front), At(OnCircle(inner, s + 1, kDepth), front));
    }
    return g;
}

// The whole back (-Z) face in one colour.
Geometry MakeBack(float radius) {
    Geometry g;
    const aiVector3D back(0, 0, -1);
    for (int s = 0; s < kSlices; ++s) {
        g.AddQuad(At(OnCircle(0.0f, s + 1, -kDepth), back), At(OnCircle(radius, s + 1, -kDepth), back),
                  At(OnCircle(radius, s, -kDepth), back), At(OnCircle(0.0f, s, -kDepth), back));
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

struct Ring {
    float inner, outer;
    unsigned material;
};

// The boards hang in the boss's shadow and lean down toward the player: a
// large ambient share keeps a face that the light misses in its colours.
const float kLitAmbient = 3.0f;
const float kShadedAmbient = 0.4f;

// Rings (bull first) with material 0 or 1, the rim with material 2, the
// back with material 3; the back keeps backAmbient of its colour in shade.
bool ExportBoard(const std::string& name, const aiColor3D colours[4], float backAmbient, const std::string& folder) {
    const Ring rings[] = {{0.0f, 0.08f, 0}, {0.08f, 0.2f, 1}, {0.2f, 0.32f, 0}, {0.32f, 0.44f, 1}, {0.44f, 0.5f, 2}};
    std::vector<aiMesh*> meshes;
    for (const Ring& ring : rings) {
        const std::string mesh = name + "Ring" + std::to_string(meshes.size());
        meshes.push_back(model_export::ToMesh(MakeRing(ring.inner, ring.outer), mesh, ring.material));
    }
    meshes.push_back(model_export::ToMesh(MakeRim(0.5f), name + "Rim", 2));
    meshes.push_back(model_export::ToMesh(MakeBack(0.5f), name + "Back", 3));
    const std::vector<aiMaterial*> materials = {model_export::MakeMaterial(name + "A", colours[0], kLitAmbient),
                                                model_export::MakeMaterial(name + "B", colours[1], kLitAmbient),
                                                model_export::MakeMaterial(name + "Rim", colours[2], kLitAmbient),
                                                model_export::MakeMaterial(name + "Back", colours[3], backAmbient)};
    return model_export::WriteModel(name, meshes, materials, folder);
}

}  // namespace

int main(int argc, char** argv) {
    const std::string folder = argc > 1 ? argv[1] : ".";
    const aiColor3D closed[4] = {
        {0.85f, 0.1f, 0.1f}, {0.95f, 0.92f, 0.85f}, {0.15f, 0.12f, 0.1f}, {0.2f, 0.21f, 0.25f}};
    const aiColor3D hit[4] = {{0.1f, 0.8f, 0.2f}, {0.95f, 0.85f, 0.1f}, {1.0f, 1.0f, 1.0f}, {0.9f, 0.95f, 0.9f}};
    bool ok = ExportBoard("DartBoard1", closed, kShadedAmbient, folder);
    ok = ExportBoard("BoardActivated", hit, kLitAmbient, folder) && ok;
    return ok ? 0 : 1;
}
