#pragma once
/*
 * Particle: one entry of a particle system's pool. Every field is set when
 * the particle is spawned; a fresh record only holds the pool's start-up
 * position, model and direction.
 */
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

class Model;

struct Particle {
    glm::vec3 mPosition{0.0f};
    glm::vec3 mDirection{0.0f};
    float mSpeed = 0.0f;
    glm::vec4 mAmbient{0.0f};
    glm::vec4 mDiffuse{0.0f};
    glm::vec4 mEndDiffuse{0.0f};
    glm::vec4 mSpecular{0.0f};
    float mShininess = 0.0f;
    glm::vec3 mScale{0.0f};
    glm::vec3 mStartScale{0.0f};
    glm::vec3 mEndScale{0.0f};
    // Euler angles in radians.
    glm::vec3 mRotation{0.0f};
    Model* mModel = nullptr;
    bool mAlive = false;
    float mLifeTime = 0.0f;
    float mAge = 0.0f;
};
