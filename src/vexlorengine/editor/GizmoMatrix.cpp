/*
 * Does the matrix arithmetic of the gizmo: products, inverse, and building translations, scales
 * and rotations. Vectors are rows multiplied from the left, so translation sits in row 3 and a
 * product applies its left factor first. The builders start from the identity that a new
 * GizmoMatrix holds and overwrite only the cells they need.
 */
#include "vexlorengine/editor/GizmoMatrix.h"

#include <cfloat>
#include <cmath>

GizmoVector GizmoVector::TransformPoint(const GizmoMatrix& m) const {
    GizmoVector out;
    for (int c = 0; c < 4; ++c) out[c] = x * m.m[0][c] + y * m.m[1][c] + z * m.m[2][c] + m.m[3][c];
    return out;
}

GizmoVector GizmoVector::TransformVector(const GizmoMatrix& m) const {
    GizmoVector out;
    for (int c = 0; c < 4; ++c) out[c] = x * m.m[0][c] + y * m.m[1][c] + z * m.m[2][c];
    return out;
}

GizmoMatrix GizmoMatrix::FromFloats(const float* values) {
    GizmoMatrix out;
    // Element i goes to row i / 4 and column i % 4: element 13 is m[3][1], the y of the
    // translation.
    for (int i = 0; i < 16; ++i) out.m[i / 4][i % 4] = values[i];
    return out;
}

void GizmoMatrix::ToFloats(float* values) const {
    for (int i = 0; i < 16; ++i) values[i] = m[i / 4][i % 4];
}

GizmoMatrix GizmoMatrix::Multiply(const GizmoMatrix& a, const GizmoMatrix& b) {
    GizmoMatrix out;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            out.m[r][c] = a.m[r][0] * b.m[0][c] + a.m[r][1] * b.m[1][c] + a.m[r][2] * b.m[2][c] + a.m[r][3] * b.m[3][c];
    return out;
}

namespace {

// Determinant of the 3x3 block picked by three rows and three columns, expanded along row r0.
float Minor3(const float s[16], int r0, int r1, int r2, int c0, int c1, int c2) {
    auto at = [s](int r, int c) { return s[r * 4 + c]; };
    return at(r0, c0) * (at(r1, c1) * at(r2, c2) - at(r1, c2) * at(r2, c1)) -
           at(r0, c1) * (at(r1, c0) * at(r2, c2) - at(r1, c2) * at(r2, c0)) +
           at(r0, c2) * (at(r1, c0) * at(r2, c1) - at(r1, c1) * at(r2, c0));
}

} // namespace

GizmoMatrix GizmoMatrix::Inverse() const {
    float s[16];
    ToFloats(s);
    float cofactor[4][4];
    for (int r = 0; r < 4; ++r) {
        int rows[3];
        // Collects the three rows other than r: for r = 1 these are 0, 2 and 3.
        for (int i = 0, k = 0; i < 4; ++i)
            if (i != r) rows[k++] = i;
        for (int c = 0; c < 4; ++c) {
            int cols[3];
            for (int i = 0, k = 0; i < 4; ++i)
                if (i != c) cols[k++] = i;
            const float minor = Minor3(s, rows[0], rows[1], rows[2], cols[0], cols[1], cols[2]);
            cofactor[r][c] = ((r + c) % 2 == 0) ? minor : -minor;
        }
    }
    const float determinant =
        m[0][0] * cofactor[0][0] + m[0][1] * cofactor[0][1] + m[0][2] * cofactor[0][2] + m[0][3] * cofactor[0][3];
    GizmoMatrix out;
    // out is still the identity here. The limit is tiny, so small scales do get inverted: a
    // uniform scale of 0.001 has a determinant of about 1e-9, far above FLT_MIN.
    if (!std::isfinite(determinant) || std::fabs(determinant) < FLT_MIN) return out;
    // The indices are swapped on purpose: the inverse is the transposed cofactor matrix divided by
    // the determinant.
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) out.m[r][c] = cofactor[c][r] / determinant;
    return out;
}

// Brings each of the three axis rows to unit length on its own; the angles between them are not
// changed. A zero row stays zero, and w is set aside because Normalized would divide it too.
void GizmoMatrix::Orthonormalize() {
    for (int i = 0; i < 3; ++i) {
        GizmoVector row = Row(i);
        const float w = row.w;
        row = GizmoVector(row.x, row.y, row.z, 0.0f).Normalized();
        row.w = w;
        SetRow(i, row);
    }
}

GizmoMatrix GizmoMatrix::Translation(const GizmoVector& t) {
    GizmoMatrix out;
    out.m[3][0] = t.x;
    out.m[3][1] = t.y;
    out.m[3][2] = t.z;
    return out;
}

GizmoMatrix GizmoMatrix::Scaling(const GizmoVector& s) {
    GizmoMatrix out;
    out.m[0][0] = s.x;
    out.m[1][1] = s.y;
    out.m[2][2] = s.z;
    return out;
}

GizmoMatrix GizmoMatrix::RotationAxisAngle(const GizmoVector& axis, float angle) {
    GizmoMatrix out;
    if (axis.LengthSquared() < FLT_EPSILON) return out;
    const float c = std::cos(angle);
    const float s = std::sin(angle);
    const float t = 1.0f - c;
    // A quarter turn about z has c = 0, s = 1, t = 1, so m[0][1] = 1 and m[1][0] = -1: (1, 0, 0)
    // turns into (0, 1, 0).
    const float x = axis.x, y = axis.y, z = axis.z;
    // Row-vector form: v times this turns v by angle about axis.
    out.m[0][0] = t * x * x + c;
    out.m[0][1] = t * x * y + s * z;
    out.m[0][2] = t * x * z - s * y;
    out.m[1][0] = t * x * y - s * z;
    out.m[1][1] = t * y * y + c;
    out.m[1][2] = t * y * z + s * x;
    out.m[2][0] = t * x * z + s * y;
    out.m[2][1] = t * y * z - s * x;
    out.m[2][2] = t * z * z + c;
    return out;
}
