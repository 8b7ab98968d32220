// Writes the models of the turrets, the flying turrets and the cranes as
// ASCII FBX with Assimp's exporter. Each is one mesh with a plain grey
// material of its own: the level gives it its colour with a Material, as it
// did the primitives these models replace, so a hit flash or a level's
// colour still shows. Sizes match the primitives they replace at the scale
// the levels give them.
//
//   TurretPedestal  the ground turret's base: an eight-sided pedestal,
//                   wider at the foot, in the unit cube
//   TurretHead      the turning head: a dome over a band with a visor slit
//                   facing +Z, radius 0.5, y -0.5..0.5 (the old sphere's box)
//   TurretBarrel    a barrel along +Z with a thicker muzzle, in the unit cube
//   FlyingBody      the flying turret: a saucer with a rim and an eye facing
//                   +Z, radius 0.5, flatter than the sphere it replaces
//   Rotor           two crossed blades round a hub, 1 x 1 across (the flying
//                   turret's blades, scaled to 3 x 0.3 they were a bar)
//   CraneMast       a lattice tower: four corner posts with cross braces, in
//                   the unit cube (the level stretches it tall)
//   CraneArm        a lattice arm along +X, in the unit cube
//   CraneLoad       a weight with a ring to hang it by, in the unit cube
#include "ModelExport.h"

#include <cmath>
#include <string>

namespace {

using model_export::Geometry;
using model_export::Vertex;
using model_export::Box;

const float kPi = 3.14159265358979f;

void Append(Geometry& to, const Geometry& from) {
    const unsigned base = static_cast<unsigned>(to.vertices.size());
    to.vertices.insert(to.vertices.end(), from.vertices.begin(), from.vertices.end());
    for (unsigned i : from.indices) to.indices.push_back(base + i);
}

// A box from a to b (the long axis), thickness t across, turned so that it
// runs along the segment (a brace of a lattice).
Geometry Beam(const aiVector3D& a, const aiVector3D& b, float t) {
    aiVector3D axis = b - a;
    const float length = axis.Length();
    axis /= length;
    aiVector3D side = std::fabs(axis.y) < 0.9f ? aiVector3D(0, 1, 0) ^ axis : aiVector3D(1, 0, 0) ^ axis;
    side.Normalize();
    const aiVector3D up = axis ^ side;
    Geometry g = Box({0, 0, 0}, {t, t, length});
    const aiVector3D centre = (a + b) * 0.5f;
    for (Vertex& v : g.vertices) {
        const aiVector3D p = v.position, n = v.normal;
        v.position = centre + side * p.x + up * p.y + axis * p.z;
        v.normal = side * n.x + up * n.y + axis * n.z;
    }
    return g;
}

// A band of a surface of revolution about Y: from radius r0 at height y0 to
// r1 at y1, with `slices` sides; the normals follow the band's slope.
Geometry Band(float r0, float y0, float r1, float y1, int slices) {
    Geometry g;
    for (int s = 0; s < slices; ++s) {
        const float a0 = 2.0f * kPi * s / slices, a1 = 2.0f * kPi * (s + 1) / slices;
        const aiVector3D d0(std::sin(a0), 0, std::cos(a0)), d1(std::sin(a1), 0, std::cos(a1));
        aiVector3D n0 = d0 * (y1 - y0) + aiVector3D(0, r0 - r1, 0), n1 = d1 * (y1 - y0) + aiVector3D(0, r0 - r1, 0);
        n0.Normalize();
        n1.Normalize();
        const float u0 = static_cast<float>(s) / slices, u1 = static_cast<float>(s + 1) / slices;
        g.AddQuad({d0 * r0 + aiVector3D(0, y0, 0), n0, u0, 0}, {d1 * r0 + aiVector3D(0, y0, 0), n1, u1, 0},
                  {d1 * r1 + aiVector3D(0, y1, 0), n1, u1, 1}, {d0 * r1 + aiVector3D(0, y1, 0), n0, u0, 1});
    }
    return g;
}

// A flat disc about Y at height y, facing up or down.
Geometry Disc(float r, float y, int slices, bool up) {
    Geometry g;
    const aiVector3D n(0, up ? 1.0f : -1.0f, 0);
    for (int s = 0; s < slices; ++s) {
        const float a0 = 2.0f * kPi * s / slices, a1 = 2.0f * kPi * (s + 1) / slices;
        const aiVector3D p0(r * std::sin(a0), y, r * std::cos(a0)), p1(r * std::sin(a1), y, r * std::cos(a1));
        if (up) g.AddTriangle({{0, y, 0}, n, 0.5f, 0.5f}, {p0, n, 0, 0}, {p1, n, 1, 0});
        else g.AddTriangle({{0, y, 0}, n, 0.5f, 0.5f}, {p1, n, 1, 0}, {p0, n, 0, 0});
    }
    return g;
}

// A dome (the upper half of a sphere of radius r) standing on height y.
Geometry Dome(float r, float y, int slices, int stacks) {
    Geometry g;
    for (int i = 0; i < stacks; ++i) {
        const float b0 = 0.5f * kPi * i / stacks, b1 = 0.5f * kPi * (i + 1) / stacks;
        Append(g, Band(r * std::cos(b0), y + r * std::sin(b0), r * std::cos(b1), y + r * std::sin(b1), slices));
    }
    // Smooth normals: on a sphere they point away from its centre.
    for (Vertex& v : g.vertices) {
        aiVector3D n = v.position - aiVector3D(0, y, 0);
        v.normal = n.Normalize();
    }
    return g;
}

// A cylinder along +Z from z0 to z1 of radius r, closed at both ends.
Geometry Tube(float r, float z0, float z1, int slices, const aiVector3D& at = {0, 0, 0}) {
    Geometry g = Band(r, z0, r, z1, slices);
    Append(g, Disc(r, z1, slices, true));
    Append(g, Disc(r, z0, slices, false));
    // Y up becomes Z forward.
    for (Vertex& v : g.vertices) {
        v.position = at + aiVector3D(v.position.x, -v.position.z, v.position.y);
        v.normal = aiVector3D(v.normal.x, -v.normal.z, v.normal.y);
    }
    return g;
}

Geometry TurretPedestal() {
    Geometry g = Band(0.5f, -0.5f, 0.36f, 0.3f, 8);
    Append(g, Band(0.36f, 0.3f, 0.42f, 0.4f, 8));
    Append(g, Band(0.42f, 0.4f, 0.42f, 0.5f, 8));
    Append(g, Disc(0.42f, 0.5f, 8, true));
    Append(g, Disc(0.5f, -0.5f, 8, false));
    return g;
}

Geometry TurretHead() {
    Geometry g = Band(0.5f, -0.5f, 0.5f, -0.1f, 32);
    Append(g, Disc(0.5f, -0.5f, 32, false));
    Append(g, Dome(0.5f, -0.1f, 32, 8));
    // The visor: a dark slit is the level's business; the model gives it a
    // raised frame above and below it, facing +Z.
    Append(g, Box({0, 0.06f, 0.46f}, {0.5f, 0.05f, 0.12f}));
    Append(g, Box({0, -0.16f, 0.47f}, {0.5f, 0.05f, 0.12f}));
    return g;
}

Geometry TurretBarrel() {
    Geometry g = Tube(0.32f, -0.5f, 0.3f, 16);
    Append(g, Tube(0.45f, 0.3f, 0.5f, 16));
    return g;
}

Geometry FlyingBody() {
    Geometry g = Dome(0.42f, 0.0f, 32, 8);
    for (Vertex& v : g.vertices) v.position.y *= 0.75f;
    Geometry under = Dome(0.42f, 0.0f, 32, 6);
    for (Vertex& v : under.vertices) {
        v.position.y *= -0.55f;
        v.normal.y = -v.normal.y;
        // Mirrored: the winding turns with it.
    }
    for (size_t i = 0; i + 2 < under.indices.size(); i += 3) std::swap(under.indices[i + 1], under.indices[i + 2]);
    Append(g, under);
    // The rim round the middle.
    Append(g, Band(0.42f, -0.04f, 0.5f, 0.0f, 32));
    Append(g, Band(0.5f, 0.0f, 0.42f, 0.05f, 32));
    // The eye, facing +Z.
    Append(g, Tube(0.1f, 0.36f, 0.46f, 16, {0, 0.08f, 0}));
    return g;
}

Geometry Rotor() {
    Geometry g = Box({0, 0, 0}, {1.0f, 0.25f, 0.09f});
    Append(g, Box({0, 0, 0}, {0.09f, 0.25f, 1.0f}));
    Append(g, Band(0.08f, -0.5f, 0.08f, 0.5f, 12));
    Append(g, Disc(0.08f, 0.5f, 12, true));
    return g;
}

// A lattice in the unit cube along the axis `along` (0 x, 1 y): four corner
// posts and crossed braces between `panels` evenly spaced frames.
Geometry Lattice(int along, int panels) {
    const float post = 0.16f, brace = 0.07f, e = 0.5f - post / 2;
    auto at = [along](float a, float b, float t) {
        return along == 1 ? aiVector3D(a, t, b) : aiVector3D(t, a, b);
    };
    Geometry g;
    for (float a : {-e, e})
        for (float b : {-e, e}) Append(g, Beam(at(a, b, -0.5f), at(a, b, 0.5f), post));
    for (int i = 0; i < panels; ++i) {
        const float t0 = -0.5f + static_cast<float>(i) / panels, t1 = t0 + 1.0f / panels;
        // One brace across each of the four sides of the panel.
        Append(g, Beam(at(-e, -e, t0), at(e, -e, t1), brace));
        Append(g, Beam(at(e, -e, t0), at(e, e, t1), brace));
        Append(g, Beam(at(e, e, t0), at(-e, e, t1), brace));
        Append(g, Beam(at(-e, e, t0), at(-e, -e, t1), brace));
    }
    return g;
}

Geometry CraneLoad() {
    Geometry g = Box({0, -0.1f, 0}, {1.0f, 0.8f, 1.0f});
    Append(g, Box({0, 0.33f, 0}, {0.7f, 0.06f, 0.7f}));
    // The ring on top, standing in the XY plane.
    for (int i = 0; i < 10; ++i) {
        const float a0 = kPi * i / 10, a1 = kPi * (i + 1) / 10;
        Append(g, Beam({0.12f * std::cos(a0), 0.36f + 0.12f * std::sin(a0), 0},
                       {0.12f * std::cos(a1), 0.36f + 0.12f * std::sin(a1), 0}, 0.05f));
    }
    return g;
}

bool Export(const Geometry& g, const std::string& name, const std::string& folder) {
    return model_export::WriteModel(name, {model_export::ToMesh(g, name, 0)},
                                    {model_export::MakeMaterial(name, aiColor3D(0.6f, 0.6f, 0.6f), 0.45f)}, folder);
}

}  // namespace

int main(int argc, char** argv) {
    const std::string folder = argc > 1 ? argv[1] : ".";
    bool ok = Export(TurretPedestal(), "TurretPedestal", folder);
    ok = Export(TurretHead(), "TurretHead", folder) && ok;
    ok = Export(TurretBarrel(), "TurretBarrel", folder) && ok;
    ok = Export(FlyingBody(), "FlyingBody", folder) && ok;
    ok = Export(Rotor(), "Rotor", folder) && ok;
    ok = Export(Lattice(1, 10), "CraneMast", folder) && ok;
    ok = Export(Lattice(0, 6), "CraneArm", folder) && ok;
    ok = Export(CraneLoad(), "CraneLoad", folder) && ok;
    return ok ? 0 : 1;
}
