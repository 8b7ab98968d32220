#pragma once
/*
 * Transform: the placement of one GameObject, embedded in it. It keeps the
 * local position, scale and rotation (relative to the parent object) and
 * everything derived from them: the model matrix, the world values, the
 * world matrices and the three basis vectors.
 *
 * Every setter ends with Update, which recomputes this transform and then,
 * depth first, every descendant's, so world values are current as soon as
 * a setter returns. FromJson is the exception: it only reads the local
 * values, so a reader can set all three and update once.
 *
 * mParent is the parent object's transform, or null for objects directly
 * under the scene root. Angles are radians.
 *
 * mPoseStamp changes whenever the placement may have: each Update (so every
 * setter, a parent change and an ancestor's move), FromJson and the
 * look-at's own change of mUp. Stamps are never reused, so whoever keeps
 * something worked out from a transform (the collision broadphase keeps
 * still colliders' bounds) can tell it is still current by the stamp alone.
 * Code that writes the fields directly calls Update afterwards, as it must
 * for the world values anyway.
 */
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <json/json.h>

#include <cstdint>

class GameObject;

class Transform {
public:
    void Update();

    void SetWorldPosition(const glm::vec3& position);
    void SetWorldScale(const glm::vec3& scale);
    void SetRotationEuler(const glm::vec3& euler);
    void SetWorldRotationEuler(const glm::vec3& euler);
    void SetRotation(const glm::quat& rotation);
    void SetWorldRotation(const glm::quat& rotation);
    void Rotate(float angle, const glm::vec3& axis);
    void RotateWorldAxis(float angle, const glm::vec3& axis);
    // Turns +Z toward target; with setUp the given up replaces mUp first.
    // Targets closer than one unit are ignored.
    void LookAt(const glm::vec3& target, bool setUp = false, const glm::vec3& up = glm::vec3(0, 1, 0));
    // The camera look-at: turns the object so that a Camera on it (which
    // views along the rotation applied to -Z) has target in the centre of
    // its picture, with up toward up. Targets closer than one unit are
    // ignored.
    void LookAtInverse(const glm::vec3& target, const glm::vec3& up);
    // The world rotation of a camera viewing along direction with up toward
    // up; the identity for a zero direction. An up parallel to the
    // direction is replaced, so the result is always a rotation.
    static glm::quat CameraLookRotation(const glm::vec3& direction, const glm::vec3& up = glm::vec3(0, 1, 0));

    // Local values: "mPosition", "mScale", "mQuat".
    void ToJson(Json::Value& value) const;
    // Reads the local values only; the caller runs Update.
    void FromJson(const Json::Value& value);

    Transform* mParent = nullptr;
    glm::vec3 mPosition{0.0f};
    glm::vec3 mScale{1.0f};
    glm::quat mQuat{1.0f, 0.0f, 0.0f, 0.0f};
    glm::mat4 mModel{1.0f};
    glm::vec3 mWorldPosition{0.0f};
    glm::vec3 mWorldScale{1.0f};
    glm::quat mWorldQuat{1.0f, 0.0f, 0.0f, 0.0f};
    glm::mat4 mTranslationMatrix{1.0f};
    glm::mat4 mScaleMatrix{1.0f};
    glm::mat4 mRotationMatrix{1.0f};
    glm::vec3 mForward{0.0f, 0.0f, 1.0f};
    glm::vec3 mRight{1.0f, 0.0f, 0.0f};
    glm::vec3 mUp{0.0f, 1.0f, 0.0f};
    GameObject* mOwner = nullptr;
    // Last, beside the owner's activity flag, which the object update reads anyway.
    uint64_t mPoseStamp = NextPoseStamp();

private:
    static uint64_t NextPoseStamp();
};
