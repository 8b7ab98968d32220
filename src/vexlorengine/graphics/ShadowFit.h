#pragma once
/*
 * ShadowFit: the sun's shadow map laid over what the camera sees. The map
 * covers a sphere around the camera's view out to kDistance, so it keeps
 * its size as the camera turns, and its centre moves in whole texels of
 * the map, so that shadow edges stand still while the camera moves. A
 * fixed square over a whole level gave each texel a fifth of a unit: stair
 * steps on every shadow edge.
 */
#include <glm/glm.hpp>

class ShadowFit {
public:
    // How far from the camera shadows are drawn.
    static constexpr float kDistance = 100.0f;
    // The depth range of every shadow projection; the lighting shader
    // turns depths back into distances with the same numbers.
    static constexpr float kNear = 0.1f;
    static constexpr float kFar = 1000.0f;

    // Fits a map of mapSize texels to the camera's view (its world-to-camera
    // and camera-to-window matrices, near and far planes) for a sun shining
    // along direction. False, leaving the fit as it was, when the camera's
    // matrices cannot be inverted (a camera that was never updated).
    bool Fit(const glm::mat4& cameraView, const glm::mat4& cameraProjection, float cameraNear, float cameraFar,
             const glm::vec3& direction, int mapSize);

    glm::mat4 mView{1.0f};
    glm::mat4 mProjection{1.0f};
    // World size of one texel of the map.
    float mTexelSize = 0.0f;
};
