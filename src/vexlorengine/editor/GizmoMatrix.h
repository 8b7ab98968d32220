#pragma once
// A 4x4 float matrix as four rows: right, up, direction, translation. This
// is the memory layout of a column-major glm::mat4, so engine matrices are
// passed through as they are; products read in row-vector order (the model
// is applied first: model times view times projection).
#include "vexlorengine/editor/GizmoVector.h"

struct GizmoMatrix {
    float m[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};

    static GizmoMatrix FromFloats(const float* values);
    void ToFloats(float* values) const;

    GizmoVector Row(int i) const { return {m[i][0], m[i][1], m[i][2], m[i][3]}; }
    void SetRow(int i, const GizmoVector& v) {
        m[i][0] = v.x;
        m[i][1] = v.y;
        m[i][2] = v.z;
        m[i][3] = v.w;
    }
    GizmoVector Translation() const { return Row(3); }

    static GizmoMatrix Multiply(const GizmoMatrix& a, const GizmoMatrix& b);
    GizmoMatrix operator*(const GizmoMatrix& b) const { return Multiply(*this, b); }
    // By cofactors. A singular matrix gives the identity instead of
    // infinities, so a zero-scaled object leaves the gizmo inert.
    GizmoMatrix Inverse() const;
    void Orthonormalize();

    static GizmoMatrix Translation(const GizmoVector& t);
    static GizmoMatrix Scaling(const GizmoVector& s);
    // About a normalised axis; the identity for a (near) zero axis.
    static GizmoMatrix RotationAxisAngle(const GizmoVector& axis, float angle);
};
