// Writes the engine's primitive models Cube, Sphere and Quad, and the game's
// own simple shapes, as ASCII FBX with Assimp's exporter (its binary FBX
// does not read back).
//
//   Cube      -0.5..0.5 on every axis, one normal and UV square per face
//   Sphere    radius 0.5, 32 slices by 16 stacks
//   Quad      -1..1 in XY facing +Z (the full-screen quad)
//   Key       a ring on top of a shaft with two teeth, about 0.6 x 1 x 0.15;
//             its own material is a dull grey (the HUD icon of a key not yet
//             taken), a level key shows its gold Material
//   Screw     a hexagonal head on a shaft, about 0.6 x 1 x 0.6
//   SpikeBall a ball of radius 0.35 with eight spikes (the kamikaze)
//   Door      a slab with a round top, 1 x 1 x 0.2; its own material glows
//             green (an open door shows it, a locked one its Material)
//   ResolutionMarker
//             a flat box, about 0.65 x 2.67 x 1, that frames a size button
//             of the options screen as the button's child
//
// Texture coordinates are the usual ones (v = 0 at the bottom); the engine
// imports with flipped UVs, which matches images stored top row first.
#include "ModelExport.h"

#include <cmath>
#include <string>
#include <vector>

namespace {

using model_export::Geometry;
using model_export::Vertex;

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

void Append(Geometry& to, const Geometry& from) {
    const unsigned base = static_cast<unsigned>(to.vertices.size());
    to.vertices.insert(to.vertices.end(), from.vertices.begin(), from.vertices.end());
    for (unsigned i : from.indices) to.indices.push_back(base + i);
}

Geometry Moved(Geometry g, const aiVector3D& by) {
    for (Vertex& v : g.vertices) v.position += by;
    return g;
}

Geometry Scaled(Geometry g, const aiVector3D& by) {
    for (Vertex& v : g.vertices) {
        v.position = aiVector3D(v.position.x * by.x, v.position.y * by.y, v.position.z * by.z);
        aiVector3D n(v.normal.x / by.x, v.normal.y / by.y, v.normal.z / by.z);
        v.normal = n.Normalize();
    }
    return g;
}

// A closed tube along +Y from y = 0 to height, radius r0 at the bottom and
// r1 at the top (r1 = 0 makes a cone), with `slices` sides.
Geometry MakeTube(int slices, float r0, float r1, float height) {
    const float pi = 3.14159265358979f;
    Geometry g;
    const float slope = (r0 - r1) / height;
    for (int i = 0; i < slices; ++i) {
        const float a0 = 2.0f * pi * i / slices, a1 = 2.0f * pi * (i + 1) / slices;
        const aiVector3D d0(std::cos(a0), 0, std::sin(a0)), d1(std::cos(a1), 0, std::sin(a1));
        aiVector3D n0 = d0 + aiVector3D(0, slope, 0), n1 = d1 + aiVector3D(0, slope, 0);
        n0.Normalize();
        n1.Normalize();
        const float u0 = static_cast<float>(i) / slices, u1 = static_cast<float>(i + 1) / slices;
        g.AddQuad({d1 * r0, n1, u1, 0.0f}, {d0 * r0, n0, u0, 0.0f}, {d0 * r1 + aiVector3D(0, height, 0), n0, u0, 1.0f},
                  {d1 * r1 + aiVector3D(0, height, 0), n1, u1, 1.0f});
        const aiVector3D up(0, 1, 0), down(0, -1, 0);
        const aiVector3D top(0, height, 0);
        g.AddQuad({top, up, 0.5f, 0.5f}, {top + d1 * r1, up, 0.5f, 0.5f}, {top + d0 * r1, up, 0.5f, 0.5f},
                  {top, up, 0.5f, 0.5f});
        g.AddQuad({aiVector3D(0, 0, 0), down, 0.5f, 0.5f}, {d0 * r0, down, 0.5f, 0.5f}, {d1 * r0, down, 0.5f, 0.5f},
                  {aiVector3D(0, 0, 0), down, 0.5f, 0.5f});
    }
    return g;
}

// A ring in the XY plane: `segments` boxes around a circle of radius r.
Geometry MakeRing(int segments, float r, float thickness, float depth) {
    const float pi = 3.14159265358979f;
    Geometry g;
    for (int i = 0; i < segments; ++i) {
        const float a = 2.0f * pi * (i + 0.5f) / segments;
        const float length = 2.0f * r * std::tan(pi / segments) + thickness * 0.5f;
        Geometry piece = Scaled(MakeCube(), {length, thickness, depth});
        // Turn the piece so that it runs along the circle.
        const float c = std::cos(a + pi / 2), s = std::sin(a + pi / 2);
        for (Vertex& v : piece.vertices) {
            v.position = aiVector3D(c * v.position.x - s * v.position.y, s * v.position.x + c * v.position.y, v.position.z);
            v.normal = aiVector3D(c * v.normal.x - s * v.normal.y, s * v.normal.x + c * v.normal.y, v.normal.z);
        }
        Append(g, Moved(piece, {r * std::cos(a), r * std::sin(a), 0}));
    }
    return g;
}

Geometry MakeKey() {
    Geometry g = Moved(MakeRing(12, 0.22f, 0.1f, 0.15f), {0, 0.25f, 0});
    Append(g, Moved(Scaled(MakeCube(), {0.1f, 0.7f, 0.15f}), {0, -0.2f, 0}));
    Append(g, Moved(Scaled(MakeCube(), {0.22f, 0.08f, 0.15f}), {0.11f, -0.45f, 0}));
    Append(g, Moved(Scaled(MakeCube(), {0.16f, 0.08f, 0.15f}), {0.08f, -0.3f, 0}));
    return g;
}

Geometry MakeScrew() {
    Geometry g = Moved(MakeTube(6, 0.3f, 0.3f, 0.2f), {0, 0.3f, 0});
    Append(g, Moved(MakeTube(12, 0.12f, 0.12f, 0.65f), {0, -0.35f, 0}));
    Append(g, Moved(MakeTube(12, 0.12f, 0.0f, 0.15f), {0, -0.5f, 0}));
    Append(g, Moved(Scaled(MakeCube(), {0.4f, 0.05f, 0.06f}), {0, 0.5f, 0}));
    return g;
}

Geometry MakeSpikeBall() {
    Geometry g = Scaled(MakeSphere(24, 12, 0.5f), {0.7f, 0.7f, 0.7f});
    const aiVector3D directions[] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1},
                                     {0.7f, 0.7f, 0}, {-0.7f, 0.7f, 0}};
    for (aiVector3D d : directions) {
        d.Normalize();
        Geometry spike = MakeTube(8, 0.1f, 0.0f, 0.2f);
        // Turn +Y onto d (about the axis Y x d).
        aiVector3D axis(d.z, 0, -d.x);
        const float cosA = d.y, len = axis.Length();
        if (len > 1e-6f) axis /= len;
        const float sinA = len;
        for (Vertex& v : spike.vertices) {
            auto turn = [&](const aiVector3D& p) {
                return p * cosA + (axis ^ p) * sinA + axis * (axis * p) * (1 - cosA);
            };
            if (len > 1e-6f) {
                v.position = turn(v.position);
                v.normal = turn(v.normal);
            } else if (cosA < 0) {
                v.position.y = -v.position.y;
                v.normal.y = -v.normal.y;
            }
        }
        Append(g, Moved(spike, d * 0.3f));
    }
    return g;
}

Geometry MakeDoor() {
    Geometry g = Moved(Scaled(MakeCube(), {1.0f, 0.7f, 0.2f}), {0, -0.15f, 0});
    // The round top: a half disc of boxes.
    for (int i = 0; i < 8; ++i) {
        const float a = 3.14159265f * (i + 0.5f) / 8.0f;
        const float h = 0.3f * std::sin(a);
        Append(g, Moved(Scaled(MakeCube(), {1.0f / 8.0f + 0.01f, h, 0.2f}), {-0.5f + (i + 0.5f) / 8.0f, 0.2f + h / 2, 0}));
    }
    return g;
}

// The options screen's size marker. It is drawn as a child of a size button
// (1.4 x 0.42 x 0.05) with the local scale (1.7, 0.5, 1) the menu gives it,
// and then frames the button with a margin of 0.07 on every side.
Geometry MakeResolutionMarker() {
    return Scaled(MakeCube(), {1.54f / (1.4f * 1.7f), 0.56f / (0.42f * 0.5f), 1.0f});
}

Geometry MakeQuad() {
    Geometry g;
    const aiVector3D n(0, 0, 1);
    g.AddQuad({{-1, -1, 0}, n, 0.0f, 0.0f}, {{1, -1, 0}, n, 1.0f, 0.0f}, {{1, 1, 0}, n, 1.0f, 1.0f},
              {{-1, 1, 0}, n, 0.0f, 1.0f});
    return g;
}

// One mesh with the primitives' own material: a shiny "Default" of the colour.
bool Export(const Geometry& g, const std::string& name, const std::string& folder,
            const aiColor3D& diffuse = aiColor3D(0.8f, 0.0f, 0.0f)) {
    aiMaterial* material = new aiMaterial();
    const aiString materialName("Default");
    material->AddProperty(&materialName, AI_MATKEY_NAME);
    const aiColor3D ambient(diffuse.r * 0.5f, diffuse.g * 0.5f, diffuse.b * 0.5f), specular(1.0f, 1.0f, 1.0f);
    material->AddProperty(&ambient, 1, AI_MATKEY_COLOR_AMBIENT);
    material->AddProperty(&diffuse, 1, AI_MATKEY_COLOR_DIFFUSE);
    material->AddProperty(&specular, 1, AI_MATKEY_COLOR_SPECULAR);
    const float shininess = 4.0f;
    material->AddProperty(&shininess, 1, AI_MATKEY_SHININESS);
    return model_export::WriteModel(name, {model_export::ToMesh(g, name, 0)}, {material}, folder);
}

}  // namespace

int main(int argc, char** argv) {
    const std::string folder = argc > 1 ? argv[1] : ".";
    bool ok = Export(MakeCube(), "Cube", folder);
    ok = Export(MakeSphere(32, 16, 0.5f), "Sphere", folder) && ok;
    ok = Export(MakeQuad(), "Quad", folder) && ok;
    ok = Export(MakeKey(), "Key", folder, aiColor3D(0.35f, 0.32f, 0.28f)) && ok;
    ok = Export(MakeScrew(), "Screw", folder, aiColor3D(0.85f, 0.85f, 0.8f)) && ok;
    ok = Export(MakeSpikeBall(), "SpikeBall", folder, aiColor3D(0.9f, 0.1f, 0.1f)) && ok;
    ok = Export(MakeDoor(), "Door", folder, aiColor3D(0.2f, 0.9f, 0.4f)) && ok;
    ok = Export(MakeResolutionMarker(), "ResolutionMarker", folder, aiColor3D(1.0f, 0.85f, 0.2f)) && ok;
    return ok ? 0 : 1;
}
