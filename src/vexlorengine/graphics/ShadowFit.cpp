#include "vexlorengine/graphics/ShadowFit.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <array>
#include <cmath>

namespace {
// The camera's view out to the shadow distance: its four near corners and
// the four corners at that distance, in world space.
bool SliceCorners(const glm::mat4& view, const glm::mat4& projection, float nearPlane, float farPlane,
                  std::array<glm::vec3, 8>& corners) {
    const glm::mat4 toWorld = projection * view;
    const float determinant = glm::determinant(toWorld);
    if (!std::isfinite(determinant) || std::fabs(determinant) < 1e-12f) return false;
    const glm::mat4 inverse = glm::inverse(toWorld);
    const float depth = farPlane > nearPlane ? std::min(ShadowFit::kDistance, farPlane) : nearPlane;
    // Points along an edge from the near to the far plane lie at view
    // depths in proportion, for a perspective and an orthographic camera.
    const float t = farPlane > nearPlane ? (depth - nearPlane) / (farPlane - nearPlane) : 0.0f;
    int i = 0;
    for (float x : {-1.0f, 1.0f}) {
        for (float y : {-1.0f, 1.0f}) {
            glm::vec4 nearCorner = inverse * glm::vec4(x, y, -1.0f, 1.0f);
            glm::vec4 farCorner = inverse * glm::vec4(x, y, 1.0f, 1.0f);
            if (nearCorner.w == 0.0f || farCorner.w == 0.0f) return false;
            const glm::vec3 a = glm::vec3(nearCorner) / nearCorner.w;
            const glm::vec3 b = glm::vec3(farCorner) / farCorner.w;
            corners[i++] = a;
            corners[i++] = a + (b - a) * t;
        }
    }
    return true;
}

glm::vec3 UpFor(const glm::vec3& direction) {
    return std::fabs(direction.y) > 0.99f ? glm::vec3(0.0f, 0.0f, 1.0f) : glm::vec3(0.0f, 1.0f, 0.0f);
}
}  // namespace

bool ShadowFit::Fit(const glm::mat4& cameraView, const glm::mat4& cameraProjection, float cameraNear,
                    float cameraFar, const glm::vec3& direction, int mapSize) {
    std::array<glm::vec3, 8> corners;
    if (mapSize <= 0 || glm::length(direction) <= 0.0f) return false;
    if (!SliceCorners(cameraView, cameraProjection, cameraNear, cameraFar, corners)) return false;
    glm::vec3 centre(0.0f);
    for (const glm::vec3& corner : corners) centre += corner / 8.0f;
    float radius = 0.0f;
    for (const glm::vec3& corner : corners) radius = std::max(radius, glm::length(corner - centre));
    // Whole units: the size stays the same from frame to frame.
    radius = std::ceil(radius);
    if (!std::isfinite(radius) || radius <= 0.0f) return false;

    const glm::vec3 along = glm::normalize(direction);
    const glm::vec3 up = UpFor(along);
    const glm::mat4 rotation = glm::lookAt(glm::vec3(0.0f), along, up);
    mTexelSize = 2.0f * radius / static_cast<float>(mapSize);
    glm::vec3 inLight = glm::vec3(rotation * glm::vec4(centre, 1.0f));
    inLight.x = std::floor(inLight.x / mTexelSize) * mTexelSize;
    inLight.y = std::floor(inLight.y / mTexelSize) * mTexelSize;
    const glm::vec3 snapped = glm::vec3(glm::inverse(rotation) * glm::vec4(inLight, 1.0f));
    // The eye stands far back along the light, so casters between the sun
    // and the view (tall walls, a ceiling) are in the map too.
    const glm::vec3 eye = snapped - along * (0.5f * (kFar - kNear));
    mView = glm::lookAt(eye, snapped, up);
    mProjection = glm::ortho(-radius, radius, -radius, radius, kNear, kFar);
    return true;
}
