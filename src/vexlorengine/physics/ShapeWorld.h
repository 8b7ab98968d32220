#pragma once
/*
 * The world-space data the collision and ray tests read from a shape. It is
 * rebuilt on every test from the owner's transform, never cached, so a shape
 * always follows its object.
 */
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

// The parts of the owner's transform a shape depends on.
struct OwnerPose {
    glm::vec3 mWorldPosition{0.0f};
    glm::vec3 mLocalScale{1.0f};
    glm::vec3 mWorldScale{1.0f};
    glm::vec3 mRight{1.0f, 0.0f, 0.0f};
    glm::vec3 mUp{0.0f, 1.0f, 0.0f};
    glm::vec3 mForward{0.0f, 0.0f, 1.0f};
    glm::mat4 mRotationMatrix{1.0f};
};

struct ShapeWorld {
    glm::vec3 mCentre{0.0f};
    // Full extents of a box.
    glm::vec3 mSize{1.0f};
    float mRadius = 1.0f;
    // Right, up, forward; the world axes for an axis-aligned box.
    glm::vec3 mAxes[3] = {{1.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 0.0f}, {0.0f, 0.0f, 1.0f}};
};
