/*
 * Turns a local position, scale and rotation into a model matrix and world values, and converts
 * requested world values back into the parent's space. Setters write a local field and then run
 * Update, which combines it with the parent's stored results and carries the change down through
 * the child list. The parent's values must therefore be current before a child is updated or given
 * a world value. Reading from JSON stops short of that step and leaves the derived values as they
 * were.
 */
#include "vexlorengine/ecs/Transform.h"

#include "vexlorengine/core/JsonMembers.h"
#include "vexlorengine/ecs/GameObject.h"
#include "vexlorengine/ecs/JsonVector.h"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/quaternion.hpp>

namespace {

// A zero-length quaternion becomes the identity.
glm::quat SafeNormalize(const glm::quat& q) {
    // The negated test also catches a NaN length, since comparing NaN with zero is false; dividing
    // by either would spread NaN into the matrices.
    const float length = glm::length(q);
    if (!(length > 0.0f)) return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    return q / length;
}

// angleAxis needs a unit axis. Lengths within 0.001 of one are left alone, and a zero axis comes
// back unchanged: angleAxis then yields only a w part, which SafeNormalize turns into no rotation.
glm::vec3 NormalizeAxis(const glm::vec3& axis) {
    const float length = glm::length(axis);
    if (std::abs(length - 1.0f) > 0.001f && length > 0.0f) return axis / length;
    return axis;
}

glm::vec3 InParentSpace(const Transform* parent, const glm::vec3& point) {
    return glm::vec3(glm::inverse(parent->mModel) * glm::vec4(point, 1.0f));
}

// The last pose stamp handed out.
uint64_t sPoseStamps = 0;

}  // namespace

// Increments before returning, so the first stamp is 1 and 0 is never handed out.
uint64_t Transform::NextPoseStamp() { return ++sPoseStamps; }

void Transform::Update() {
    mPoseStamp = NextPoseStamp();
    // The product is translation * rotation * scale, so a point is scaled first, then turned, then
    // moved.
    glm::mat4 model(1.0f);
    model = glm::translate(model, mPosition);
    model = model * glm::toMat4(mQuat);
    model = glm::scale(model, mScale);
    if (mParent) {
        mModel = mParent->mModel * model;
        mWorldPosition = glm::vec3(mParent->mModel * glm::vec4(mPosition, 1.0f));
        // Multiplied per component, without regard to rotation: a parent scale of (2, 2, 2) and a
        // local (1, 3, 1) give (2, 6, 2).
        mWorldScale = mParent->mWorldScale * mScale;
        mWorldQuat = SafeNormalize(mParent->mWorldQuat * mQuat);
    } else {
        mModel = model;
        mWorldPosition = mPosition;
        mWorldScale = mScale;
        mWorldQuat = mQuat;
    }
    mTranslationMatrix = glm::translate(glm::mat4(1.0f), mWorldPosition);
    mScaleMatrix = glm::scale(glm::mat4(1.0f), mWorldScale);
    mRotationMatrix = glm::toMat4(mWorldQuat);
    mForward = mWorldQuat * glm::vec3(0.0f, 0.0f, 1.0f);
    mUp = mWorldQuat * glm::vec3(0.0f, 1.0f, 0.0f);
    // Y cross Z is X, so with no rotation this gives (1, 0, 0).
    mRight = glm::cross(mUp, mForward);

    // Children read this transform's mModel, mWorldScale and mWorldQuat, so the walk has to come
    // after all of them are set. Without an owner there is no child list to follow.
    if (!mOwner) return;
    for (std::size_t i = 0; i < mOwner->mChildList.size(); ++i) {
        mOwner->mChildList[i]->mTransform.Update();
    }
}

void Transform::SetWorldPosition(const glm::vec3& position) {
    // With an unrotated, unscaled parent at x = 10, a world x of 12 is stored as a local x of 2.
    mPosition = mParent ? InParentSpace(mParent, position) : position;
    Update();
}

void Transform::SetWorldScale(const glm::vec3& scale) {
    mScale = mParent ? scale / mParent->mWorldScale : scale;
    Update();
}

void Transform::SetRotationEuler(const glm::vec3& euler) {
    mQuat = SafeNormalize(glm::quat(euler));
    Update();
}

void Transform::SetWorldRotationEuler(const glm::vec3& euler) {
    // The world rotation is parent * local, so the inverse of the parent's rotation on the left
    // leaves the local part.
    mQuat = mParent ? SafeNormalize(glm::inverse(mParent->mWorldQuat) * glm::quat(euler)) : glm::quat(euler);
    Update();
}

void Transform::SetRotation(const glm::quat& rotation) {
    mQuat = SafeNormalize(rotation);
    Update();
}

void Transform::SetWorldRotation(const glm::quat& rotation) {
    mQuat = mParent ? SafeNormalize(glm::inverse(mParent->mWorldQuat) * rotation) : SafeNormalize(rotation);
    Update();
}

void Transform::Rotate(float angle, const glm::vec3& axis) {
    // Multiplying on the right turns about the object's own, already rotated axes.
    mQuat = SafeNormalize(mQuat * glm::angleAxis(angle, NormalizeAxis(axis)));
    Update();
}

void Transform::RotateWorldAxis(float angle, const glm::vec3& axis) {
    if (!mParent) {
        Rotate(angle, axis);
        return;
    }
    const glm::vec3 local = NormalizeAxis(glm::inverse(mParent->mWorldQuat) * axis);
    mQuat = SafeNormalize(mQuat * glm::angleAxis(angle, local));
    Update();
}

void Transform::LookAt(const glm::vec3& target, bool setUp, const glm::vec3& up) {
    if (setUp) {
        mUp = up;
        // The stamp is taken here because the distance test below may return before Update takes
        // one.
        mPoseStamp = NextPoseStamp();
    }
    const glm::vec3 local = mParent ? InParentSpace(mParent, target) : target;
    const glm::vec3 d = local - mPosition;
    const float lengthSquared = glm::dot(d, d);
    // Compares the squared distance, measured in the parent's space: an offset of (0, 0, 0.5)
    // gives 0.25 and leaves the rotation alone.
    if (lengthSquared < 1.0f) return;
    // quatLookAt maps local -Z onto its direction, so +Z ends up on the target.
    mQuat = SafeNormalize(glm::quatLookAt(-d / std::sqrt(lengthSquared), glm::normalize(mUp)));
    Update();
}

glm::quat Transform::CameraLookRotation(const glm::vec3& direction, const glm::vec3& up) {
    const float length = glm::length(direction);
    if (!(length > 0.0f)) return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    const glm::vec3 d = direction / length;
    glm::vec3 u = glm::length(up) > 0.0f ? glm::normalize(up) : glm::vec3(0.0f, 1.0f, 0.0f);
    // Straight along the up vector the look rotation has no defined roll.
    if (glm::length(glm::cross(d, u)) < 1e-4f) u = std::abs(d.z) < 0.9f ? glm::vec3(0, 0, 1) : glm::vec3(1, 0, 0);
    // quatLookAt maps local -Z, the camera's viewing axis, onto d.
    return SafeNormalize(glm::quatLookAt(d, u));
}

void Transform::LookAtInverse(const glm::vec3& target, const glm::vec3& up) {
    // Stored even when the target turns out to be too close; otherwise Update replaces it with the
    // rotated Y axis.
    mUp = up;
    mPoseStamp = NextPoseStamp();
    const glm::vec3 d = mParent ? InParentSpace(mParent, target) - mPosition : target - mWorldPosition;
    if (glm::length(d) < 1.0f) return;
    // Under a parent the rotation is local, so up is taken into its space.
    const glm::vec3 localUp = mParent ? glm::inverse(mParent->mWorldQuat) * up : up;
    mQuat = CameraLookRotation(d, localUp);
    Update();
}

void Transform::ToJson(Json::Value& value) const {
    JsonWriteVec3(mPosition, value["mPosition"]);
    JsonWriteVec3(mScale, value["mScale"]);
    JsonWriteQuat(mQuat, value["mQuat"]);
}

void Transform::FromJson(const Json::Value& value) {
    // The order here fixes the indices used below: members[0] is the position, [1] the scale, [2]
    // the rotation.
    static const char* const kKeys[] = {"mPosition", "mScale", "mQuat"};
    const Json::Value* members[3];
    JsonFindMembers(value, kKeys, members);
    JsonReadVec3(mPosition, JsonOrNull(members[0]));
    JsonReadVec3(mScale, JsonOrNull(members[1]));
    JsonReadQuat(mQuat, JsonOrNull(members[2]));
    mPoseStamp = NextPoseStamp();
    // A missing rotation reads as (0, 0, 0, 0), which means "no rotation".
    if (!(glm::length(mQuat) > 0.0f)) mQuat = glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
}
