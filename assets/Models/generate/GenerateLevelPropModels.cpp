// Writes the models of the shooting range and the TV world as ASCII FBX
// with Assimp's exporter. Each model is a few simple parts, one mesh and one
// material per part, so a renderer using the loaded materials shows the
// parts' colours ("mMaterialFromLoad"). Sizes are about one unit; the level
// files scale them.
//
//   ShootingBoard  a round target of radius 0.5 facing +Z, red and white
//                  rings, a dark rim and a short post below
//   ShootingPlane  a toy plane flying along +Z: body, wings, tail
//   Propeller      two blades round a hub, turning about Z
//   PortalMarker   the controller prompt: a green "A" button facing +Z
//   PortalMarkerE  the keyboard prompt: a key cap with an "E" facing +Z
//   PortalRing     a glowing ring of radius 0.5 in the XY plane
//   Television     an old television: cabinet, screen facing +Z, antennas
//   BasketHoop     a backboard with its ring in front of it
//   Rocket         a firework rocket standing along +Y
#include "ModelExport.h"

#include <cmath>
#include <string>
#include <vector>

namespace {

using model_export::Geometry;
using model_export::Vertex;
using model_export::Box;

const float kPi = static_cast<float>(M_PI);

struct Part {
    Geometry geometry;
    aiColor3D colour;
};

// A closed cylinder along Z (or Y when upright) about centre.
Geometry Cylinder(const aiVector3D& centre, float radius, float length, int slices, bool upright = false) {
    Geometry g;
    auto place = [&](float x, float y, float z) {
        return upright ? centre + aiVector3D(x, z, -y) : centre + aiVector3D(x, y, z);
    };
    auto dir = [&](float x, float y, float z) { return upright ? aiVector3D(x, z, -y) : aiVector3D(x, y, z); };
    const float h = length * 0.5f;
    for (int s = 0; s < slices; ++s) {
        const float a0 = 2.0f * kPi * s / slices, a1 = 2.0f * kPi * (s + 1) / slices;
        const float x0 = std::cos(a0), y0 = std::sin(a0), x1 = std::cos(a1), y1 = std::sin(a1);
        g.AddQuad({place(radius * x0, radius * y0, -h), dir(x0, y0, 0), 0, 0},
                  {place(radius * x1, radius * y1, -h), dir(x1, y1, 0), 1, 0},
                  {place(radius * x1, radius * y1, h), dir(x1, y1, 0), 1, 1},
                  {place(radius * x0, radius * y0, h), dir(x0, y0, 0), 0, 1});
        g.AddTriangle({place(0, 0, h), dir(0, 0, 1), 0.5f, 0.5f}, {place(radius * x0, radius * y0, h), dir(0, 0, 1), 0, 0},
                      {place(radius * x1, radius * y1, h), dir(0, 0, 1), 1, 0});
        g.AddTriangle({place(0, 0, -h), dir(0, 0, -1), 0.5f, 0.5f},
                      {place(radius * x1, radius * y1, -h), dir(0, 0, -1), 1, 0},
                      {place(radius * x0, radius * y0, -h), dir(0, 0, -1), 0, 0});
    }
    return g;
}

// A cone standing along +Y from its base at centre.
Geometry Cone(const aiVector3D& centre, float radius, float height, int slices) {
    Geometry g;
    const aiVector3D tip = centre + aiVector3D(0, height, 0);
    for (int s = 0; s < slices; ++s) {
        const float a0 = 2.0f * kPi * s / slices, a1 = 2.0f * kPi * (s + 1) / slices;
        const aiVector3D p0 = centre + aiVector3D(radius * std::cos(a0), 0, -radius * std::sin(a0));
        const aiVector3D p1 = centre + aiVector3D(radius * std::cos(a1), 0, -radius * std::sin(a1));
        aiVector3D n = (p0 - tip) ^ (p1 - tip);
        n.Normalize();
        g.AddTriangle({tip, n, 0.5f, 1}, {p0, n, 0, 0}, {p1, n, 1, 0});
        g.AddTriangle({centre, {0, -1, 0}, 0.5f, 0.5f}, {p1, {0, -1, 0}, 1, 0}, {p0, {0, -1, 0}, 0, 0});
    }
    return g;
}

// A flat ring between two radii in the XY plane, front and back faces and
// both edges, depth along Z.
Geometry Annulus(float inner, float outer, float depth, int slices, float z = 0.0f) {
    Geometry g;
    const float d = depth * 0.5f;
    auto on = [](float r, int s, int n, float zz) {
        const float a = 2.0f * kPi * s / n;
        return aiVector3D(r * std::cos(a), r * std::sin(a), zz);
    };
    for (int s = 0; s < slices; ++s) {
        const aiVector3D front(0, 0, 1), back(0, 0, -1);
        g.AddQuad({on(inner, s, slices, z + d), front, 0, 0}, {on(outer, s, slices, z + d), front, 1, 0},
                  {on(outer, s + 1, slices, z + d), front, 1, 1}, {on(inner, s + 1, slices, z + d), front, 0, 1});
        g.AddQuad({on(inner, s + 1, slices, z - d), back, 0, 0}, {on(outer, s + 1, slices, z - d), back, 1, 0},
                  {on(outer, s, slices, z - d), back, 1, 1}, {on(inner, s, slices, z - d), back, 0, 1});
        const aiVector3D n0 = on(1.0f, s, slices, 0), n1 = on(1.0f, s + 1, slices, 0);
        g.AddQuad({on(outer, s, slices, z - d), n0, 0, 0}, {on(outer, s + 1, slices, z - d), n1, 1, 0},
                  {on(outer, s + 1, slices, z + d), n1, 1, 1}, {on(outer, s, slices, z + d), n0, 0, 1});
        if (inner > 0.0f) {
            g.AddQuad({on(inner, s, slices, z + d), -n0, 0, 0}, {on(inner, s + 1, slices, z + d), -n1, 1, 0},
                      {on(inner, s + 1, slices, z - d), -n1, 1, 1}, {on(inner, s, slices, z - d), -n0, 0, 1});
        }
    }
    return g;
}

// A torus of the given radii in the XZ plane (a ring lying flat) or the
// XY plane (standing, facing Z).
Geometry Torus(const aiVector3D& centre, float major, float minor, int slices, int sides, bool flat) {
    Geometry g;
    auto point = [&](int i, int j, aiVector3D& n) {
        const float a = 2.0f * kPi * i / slices, b = 2.0f * kPi * j / sides;
        const aiVector3D ring(std::cos(a), std::sin(a), 0.0f);
        n = ring * std::cos(b) + aiVector3D(0, 0, std::sin(b));
        aiVector3D p = ring * major + n * minor;
        if (flat) {
            p = aiVector3D(p.x, p.z, -p.y);
            n = aiVector3D(n.x, n.z, -n.y);
        }
        return centre + p;
    };
    for (int i = 0; i < slices; ++i) {
        for (int j = 0; j < sides; ++j) {
            aiVector3D n00, n10, n11, n01;
            const aiVector3D p00 = point(i, j, n00), p10 = point(i + 1, j, n10);
            const aiVector3D p11 = point(i + 1, j + 1, n11), p01 = point(i, j + 1, n01);
            g.AddQuad({p00, n00, 0, 0}, {p10, n10, 1, 0}, {p11, n11, 1, 1}, {p01, n01, 0, 1});
        }
    }
    return g;
}

bool Export(const std::string& name, const std::vector<Part>& parts, const std::string& folder) {
    std::vector<aiMesh*> meshes;
    std::vector<aiMaterial*> materials;
    for (unsigned i = 0; i < parts.size(); ++i) {
        const std::string part = name + "Part" + std::to_string(i);
        meshes.push_back(model_export::ToMesh(parts[i].geometry, part, i));
        materials.push_back(model_export::MakeMaterial(part, parts[i].colour, 0.45f));
    }
    return model_export::WriteModel(name, meshes, materials, folder);
}

const aiColor3D kRed(0.85f, 0.1f, 0.1f), kWhite(0.95f, 0.93f, 0.88f), kDark(0.12f, 0.1f, 0.1f);

std::vector<Part> ShootingBoard() {
    return {{Annulus(0.0f, 0.1f, 0.12f, 40), kRed},      {Annulus(0.1f, 0.22f, 0.1f, 40), kWhite},
            {Annulus(0.22f, 0.34f, 0.1f, 40), kRed},     {Annulus(0.34f, 0.45f, 0.1f, 40), kWhite},
            {Annulus(0.45f, 0.5f, 0.14f, 40), kDark},    {Box({0, -0.75f, -0.02f}, {0.08f, 0.5f, 0.06f}), kDark}};
}

std::vector<Part> ShootingPlane() {
    const aiColor3D body(0.95f, 0.75f, 0.1f), wings(0.15f, 0.35f, 0.8f);
    return {{Box({0, 0, 0}, {0.3f, 0.3f, 1.4f}), body},
            {Box({0, 0.02f, 0.15f}, {1.7f, 0.06f, 0.38f}), wings},
            {Box({0, 0.02f, -0.6f}, {0.7f, 0.05f, 0.22f}), wings},
            {Box({0, 0.25f, -0.6f}, {0.05f, 0.35f, 0.22f}), kRed},
            {Box({0, 0.18f, 0.2f}, {0.22f, 0.12f, 0.3f}), aiColor3D(0.5f, 0.8f, 0.95f)}};
}

std::vector<Part> Propeller() {
    return {{Box({0, 0, 0}, {0.08f, 0.9f, 0.03f}), kDark},
            {Box({0, 0, 0}, {0.9f, 0.08f, 0.03f}), kDark},
            {Cylinder({0, 0, 0.03f}, 0.07f, 0.1f, 16), kRed}};
}

std::vector<Part> PortalMarker() {
    const aiColor3D green(0.15f, 0.75f, 0.2f);
    const float slant = 0.38f;
    return {{Cylinder({0, 0, 0}, 0.5f, 0.2f, 40), green},
            {Box({-0.11f, 0.0f, 0.11f}, {0.09f, 0.6f, 0.04f}, -slant), kWhite},
            {Box({0.11f, 0.0f, 0.11f}, {0.09f, 0.6f, 0.04f}, slant), kWhite},
            {Box({0.0f, -0.06f, 0.11f}, {0.24f, 0.07f, 0.04f}), kWhite}};
}

std::vector<Part> PortalMarkerE() {
    const aiColor3D cap(0.85f, 0.85f, 0.82f), letter(0.1f, 0.1f, 0.15f);
    return {{Box({0, 0, 0}, {0.9f, 0.9f, 0.25f}), cap},
            {Box({-0.14f, 0, 0.14f}, {0.08f, 0.52f, 0.04f}), letter},
            {Box({0.03f, 0.22f, 0.14f}, {0.3f, 0.08f, 0.04f}), letter},
            {Box({0.0f, 0.0f, 0.14f}, {0.24f, 0.08f, 0.04f}), letter},
            {Box({0.03f, -0.22f, 0.14f}, {0.3f, 0.08f, 0.04f}), letter}};
}

std::vector<Part> PortalRing() {
    return {{Torus({0, 0, 0}, 0.45f, 0.06f, 48, 12, false), aiColor3D(0.65f, 0.25f, 0.95f)},
            {Annulus(0.36f, 0.39f, 0.02f, 48), aiColor3D(0.95f, 0.85f, 1.0f)}};
}

std::vector<Part> Television() {
    const aiColor3D wood(0.45f, 0.27f, 0.12f), screen(0.2f, 0.35f, 0.4f), metal(0.6f, 0.6f, 0.65f);
    return {{Box({0, 0, 0}, {1.0f, 0.75f, 0.7f}), wood},
            {Box({-0.08f, 0.0f, 0.351f}, {0.7f, 0.55f, 0.02f}), screen},
            {Box({0.4f, 0.15f, 0.351f}, {0.1f, 0.1f, 0.02f}), metal},
            {Box({0.4f, -0.1f, 0.351f}, {0.1f, 0.1f, 0.02f}), metal},
            {Box({-0.15f, 0.6f, 0}, {0.03f, 0.6f, 0.03f}, 0.45f), metal},
            {Box({0.15f, 0.6f, 0}, {0.03f, 0.6f, 0.03f}, -0.45f), metal},
            {Box({0, -0.45f, 0}, {0.8f, 0.15f, 0.5f}), kDark}};
}

std::vector<Part> BasketHoop() {
    return {{Box({0, 0, 0}, {1.2f, 0.8f, 0.06f}), kWhite},
            {Box({0, -0.1f, 0.035f}, {0.4f, 0.3f, 0.01f}), kRed},
            {Torus({0, -0.3f, 0.33f}, 0.28f, 0.025f, 32, 8, true), aiColor3D(0.95f, 0.4f, 0.05f)}};
}

std::vector<Part> Rocket() {
    const aiColor3D body(0.85f, 0.15f, 0.5f), nose(0.95f, 0.85f, 0.15f);
    return {{Cylinder({0, 0, 0}, 0.12f, 0.8f, 20, true), body},
            {Cone({0, 0.4f, 0}, 0.14f, 0.3f, 20), nose},
            {Box({0, -0.35f, 0}, {0.5f, 0.2f, 0.04f}), nose},
            {Box({0, -0.35f, 0}, {0.04f, 0.2f, 0.5f}), nose},
            {Cylinder({0, -0.5f, 0}, 0.015f, 0.4f, 8, true), aiColor3D(0.5f, 0.35f, 0.2f)}};
}

}  // namespace

int main(int argc, char** argv) {
    const std::string folder = argc > 1 ? argv[1] : ".";
    bool ok = Export("ShootingBoard", ShootingBoard(), folder);
    ok = Export("ShootingPlane", ShootingPlane(), folder) && ok;
    ok = Export("Propeller", Propeller(), folder) && ok;
    ok = Export("PortalMarker", PortalMarker(), folder) && ok;
    ok = Export("PortalMarkerE", PortalMarkerE(), folder) && ok;
    ok = Export("PortalRing", PortalRing(), folder) && ok;
    ok = Export("Television", Television(), folder) && ok;
    ok = Export("BasketHoop", BasketHoop(), folder) && ok;
    ok = Export("Rocket", Rocket(), folder) && ok;
    return ok ? 0 : 1;
}
