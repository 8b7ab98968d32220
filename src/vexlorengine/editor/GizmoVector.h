#pragma once
// Four floats in the gizmo's row-vector convention: a point is (x, y, z, 1),
// a direction (x, y, z, 0). Only the first three take part in the vector
// operations.
#include <cmath>

struct GizmoMatrix;

struct GizmoVector {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;

    GizmoVector() = default;
    GizmoVector(float ax, float ay, float az, float aw = 0.0f) : x(ax), y(ay), z(az), w(aw) {}

    float& operator[](int i) { return (&x)[i]; }
    float operator[](int i) const { return (&x)[i]; }

    GizmoVector operator+(const GizmoVector& v) const { return {x + v.x, y + v.y, z + v.z, w + v.w}; }
    GizmoVector operator-(const GizmoVector& v) const { return {x - v.x, y - v.y, z - v.z, w - v.w}; }
    GizmoVector operator-() const { return {-x, -y, -z, -w}; }
    GizmoVector operator*(float s) const { return {x * s, y * s, z * s, w * s}; }

    float Dot3(const GizmoVector& v) const { return x * v.x + y * v.y + z * v.z; }
    float Length() const { return std::sqrt(x * x + y * y + z * z); }
    float LengthSquared() const { return x * x + y * y + z * z; }
    GizmoVector Normalized() const {
        const float length = Length();
        if (length <= 0.0f) return *this;
        return {x / length, y / length, z / length, w / length};
    }
    GizmoVector Cross(const GizmoVector& v) const {
        return {y * v.z - z * v.y, z * v.x - x * v.z, x * v.y - y * v.x, 0.0f};
    }

    // (x, y, z, 1) times m, with the resulting w kept.
    GizmoVector TransformPoint(const GizmoMatrix& m) const;
    // (x, y, z, 0) times m.
    GizmoVector TransformVector(const GizmoMatrix& m) const;
};
