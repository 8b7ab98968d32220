#pragma once
/*
 * Camera: turns its object's transform into a view ("WorldToCamera") and a
 * projection ("CameraToWindow"), names the part of the window it draws into
 * and keeps the renderables it draws, in draw order: opaque ones at the
 * front (newest first), blended ones at the back in the order they came.
 *
 * Every initialised camera sits in the graphics manager's camera list,
 * sorted by ascending mPreference; the first one is the main camera in
 * Play. A disabled camera keeps its place but is skipped by the frame.
 */
#include "vexlorengine/core/PointerSet.h"
#include "vexlorengine/ecs/Component.h"

#include <glm/glm.hpp>

#include <unordered_set>
#include <vector>

class IRenderable;
class Transform;

class Camera : public Component {
    VEXLOR_COMPONENT(Camera, Component)
public:
    enum Type : int { Perspective = 0, Orthographic = 1 };

    // Window area as an origin in pixels and a size in whole multiples of
    // the configured window size.
    struct Viewport {
        glm::ivec2 mPos{0, 0};
        glm::ivec2 mSize{1, 1};
    };

    Camera();
    ~Camera() override;

    void Initialize() override;
    void Update() override;
    void EditorUpdate() override;
    void PausedUpdate() override;
    void Edit() override;
    void ToJson(Json::Value& value) override;
    void FromJson(Json::Value& value) override;

    void UpdateView();
    void UpdateProjection();
    void UpdateShake();
    void StartShake(float duration, const glm::vec2& amplitude);
    bool IsShaking() const { return mShakeTime != -1.0f; }

    // The viewing direction in world space.
    glm::vec3 GetForward() const;
    glm::vec3 GetUp() const;

    // Viewport in pixels for a window of the given configured size.
    glm::ivec4 GetPixelViewport(int windowWidth, int windowHeight) const;

    // Projection for a drawing area of width by height pixels. A degenerate
    // input (empty area, zero field of view, near equal to far) never gives
    // a matrix with NaN or infinity: the area falls back to a square and any
    // other non-finite result keeps previous.
    static glm::mat4 ComputeProjection(int type, float fov, float nearPlane, float farPlane,
                                       float size, float width, float height,
                                       const glm::mat4& previous);

    // Draw list. An entry is never held twice: inserting a renderable that
    // is already there leaves it where it is.
    void InsertRenderable(IRenderable* renderable, bool atBack);
    // Removes every occurrence; true when there was one.
    bool RemoveRenderable(IRenderable* renderable);
    bool HoldsRenderable(const IRenderable* renderable) const;
    // Every renderable of the list this camera may show, placed as inserting
    // them one by one would place them, in one pass (a level start).
    void InsertRenderables(const std::vector<IRenderable*>& renderables);
    // Puts the renderable at the back (blend switched on).
    void MoveRenderableToBack(IRenderable* renderable);
    // The owner's id goes into every listed renderable's excluded cameras,
    // then the list empties.
    void ClearAllRenderables();
    // The camera's owner id, or 0 without an owner.
    int GetOwnerId() const;
    // Drops the entries that a batch of removals left in the list (see
    // GraphicsManager::BeginBatchRemoval); nothing to do outside one.
    void CompactDrawList();

    int mPreference = 0;
    std::vector<IRenderable*> mDrawList;
    // The same renderables as mDrawList, to answer HoldsRenderable without a
    // search; rebuilt whenever someone changed the list behind its back.
    mutable PointerSet mDrawSet;
    // Removed during a batch: gone from mDrawSet, still in mDrawList.
    bool mRemovalsPending = false;
    bool mRenderSkyBox = true;
    float mShakeDuration = 0.0f;
    float mShakeTime = -1.0f;
    glm::vec2 mShakeAmplitude{0.0f, 0.0f};
    float mFOV = 45.0f;   // radians, as the files store it
    float mNear = 0.1f;
    float mFar = 1000.0f;
    float mSize = 1.0f;
    int mCameraType = Perspective;
    glm::mat4 mWorldToCamera{0.0f};
    glm::mat4 mCameraToWindow{0.0f};
    Viewport mViewport;
    Transform* mTransform = nullptr;
};
