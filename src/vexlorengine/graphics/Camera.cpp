/*
 * Keeps a camera's view, projection and draw list in step with its object and the graphics
 * manager. All the update calls run one step that either shakes the camera or rebuilds the view
 * from the transform, while the projection is rebuilt only by Initialize and Edit. The draw list
 * has a set beside it for quick membership tests. During a batch removal an entry leaves the set
 * at once but stays in the list, so inserting, moving and clearing compact the list first. The
 * manager holds a plain pointer from Initialize until the destructor takes it back.
 */
#include "vexlorengine/graphics/Camera.h"

#include "vexlorengine/core/FrameRateController.h"
#include "vexlorengine/core/Random.h"
#include "vexlorengine/core/WindowSettings.h"
#include "vexlorengine/ecs/GameObject.h"
#include "vexlorengine/ecs/JsonVector.h"
#include "vexlorengine/graphics/GraphicsManager.h"
#include "vexlorengine/graphics/IRenderable.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <imgui.h>

namespace {

bool IsFinite(const glm::mat4& m) {
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r)
            if (!std::isfinite(m[c][r])) return false;
    return true;
}

// Size read for a missing or zero "mSize".
constexpr float kDefaultOrthoSize = 10.0f;

} // namespace

Camera::Camera() = default;

Camera::~Camera() {
    GraphicsManager* graphics = GraphicsManager::Instance();
    graphics->RemoveCamera(this);
    if (graphics->mEditorCamera == this) graphics->mEditorCamera = nullptr;
}

void Camera::Initialize() {
    UpdateProjection();
    GraphicsManager* graphics = GraphicsManager::Instance();
    graphics->AddCamera(this);
    // Without an owner the transform stays null: the view is then never rebuilt, and GetForward
    // and GetUp answer with fixed axes.
    mTransform = mOwner ? &mOwner->mTransform : nullptr;
    // Before the level has loaded there is nothing to take over, since LevelLoaded hands the
    // renderables to every listed camera. A camera made later copies the manager's list itself,
    // compacted first so that no removed renderable comes along. The set catches up in the next
    // HoldsRenderable.
    if (graphics->mLevelLoaded) {
        graphics->CompactRenderables();
        mDrawList = graphics->mRenderables;
    }
}

void Camera::Update() {
    if (IsShaking())
        UpdateShake();
    else
        UpdateView();
}

void Camera::EditorUpdate() { Update(); }

void Camera::PausedUpdate() { Update(); }

void Camera::UpdateView() {
    if (!mTransform) return;
    // The eye is the local position: cameras live directly under the root.
    const glm::vec3 eye = mTransform->mPosition;
    mWorldToCamera = glm::lookAt(eye, eye + GetForward(), GetUp());
}

glm::vec3 Camera::GetForward() const {
    if (!mTransform) return glm::vec3(0.0f, 0.0f, -1.0f);
    // The zero w makes this a direction, so a translation in the matrix would have no effect.
    return glm::vec3(mTransform->mRotationMatrix * glm::vec4(0.0f, 0.0f, -1.0f, 0.0f));
}

glm::vec3 Camera::GetUp() const {
    if (!mTransform) return glm::vec3(0.0f, 1.0f, 0.0f);
    return glm::vec3(mTransform->mRotationMatrix * glm::vec4(0.0f, 1.0f, 0.0f, 0.0f));
}

glm::mat4 Camera::ComputeProjection(int type, float fov, float nearPlane, float farPlane, float size,
                                    float width, float height, const glm::mat4& previous) {
    // A zero viewport draws nothing; a square keeps its matrix finite.
    if (!(width > 0.0f) || !(height > 0.0f)) width = height = 1.0f;
    glm::mat4 result = previous;
    if (type == Perspective) {
        // Equal planes or a zero tangent would make glm::perspective divide by zero, so previous
        // is kept instead.
        if (std::fabs(farPlane - nearPlane) > 0.0f && std::tan(fov * 0.5f) != 0.0f)
            result = glm::perspective(fov, width / height, nearPlane, farPlane);
    } else if (type == Orthographic) {
        // The size is half the diagonal of the visible area, not half its height: 800 by 600 with
        // size 10 normalises to (0.8, 0.6) and gives half extents 8 and 6.
        const glm::vec2 half = glm::normalize(glm::vec2(width, height)) * size;
        if (half.x != 0.0f && farPlane != nearPlane)
            result = glm::ortho(-half.x, half.x, -half.y, half.y, nearPlane, farPlane);
    }
    // Catches what the tests above let through, such as a NaN among the inputs.
    return IsFinite(result) ? result : previous;
}

void Camera::UpdateProjection() {
    const WindowSettings* window = WindowSettings::Instance();
    const float width = static_cast<float>(mViewport.mSize.x * window->mWidth);
    const float height = static_cast<float>(mViewport.mSize.y * window->mHeight);
    // The current matrix goes in as the fallback, so a bad value typed in the editor leaves the
    // last usable projection in place.
    mCameraToWindow = ComputeProjection(mCameraType, mFOV, mNear, mFar, mSize, width, height, mCameraToWindow);
}

glm::ivec4 Camera::GetPixelViewport(int windowWidth, int windowHeight) const {
    return glm::ivec4(mViewport.mPos.x, mViewport.mPos.y, mViewport.mSize.x * windowWidth,
                      mViewport.mSize.y * windowHeight);
}

void Camera::StartShake(float duration, const glm::vec2& amplitude) {
    mShakeDuration = duration;
    mShakeAmplitude = amplitude;
    // Any time other than -1 means a shake is running, so this starts one, or restarts a running
    // one with the new duration and strength.
    mShakeTime = 0.0f;
}

void Camera::UpdateShake() {
    mShakeTime += FrameRateController::Instance()->mDt;
    // The frame that passes the duration still shakes.
    if (mShakeDuration < mShakeTime) mShakeTime = -1.0f;
    // The clock has already advanced, so a shake also runs out on a camera without a transform.
    if (!mTransform) return;
    const float roll = RandomFloat(-mShakeAmplitude.x, mShakeAmplitude.x);
    mTransform->Rotate(roll, mTransform->mForward);
    const float pitch = RandomFloat(-mShakeAmplitude.y, mShakeAmplitude.y);
    mTransform->Rotate(pitch, mTransform->mRight);
    // Must follow both turns, because the view is computed from the transform's rotation.
    UpdateView();
}

void Camera::InsertRenderable(IRenderable* renderable, bool atBack) {
    // A renderable removed in the running batch may still have its old entry here. Putting it back
    // in the set first would make that entry look valid again, and the list would hold it twice.
    CompactDrawList();
    if (!renderable || HoldsRenderable(renderable)) return;
    mDrawSet.Insert(renderable);
    if (atBack)
        mDrawList.push_back(renderable);
    else
        mDrawList.insert(mDrawList.begin(), renderable);
}

bool Camera::RemoveRenderable(IRenderable* renderable) {
    if (!HoldsRenderable(renderable)) return false;
    mDrawSet.Erase(renderable);
    // A level unload removes every renderable: one compaction at its end
    // instead of a search of the whole list for each.
    if (GraphicsManager::Instance()->InBatchRemoval()) {
        // Also stops HoldsRenderable from refilling the set out of the list, which would bring the
        // removed entries back.
        mRemovalsPending = true;
        return true;
    }
    mDrawList.erase(std::remove(mDrawList.begin(), mDrawList.end(), renderable), mDrawList.end());
    return true;
}

bool Camera::HoldsRenderable(const IRenderable* renderable) const {
    // Only a difference in count triggers the rebuild. While removals are pending the counts
    // differ on purpose and the set alone is right.
    if (!mRemovalsPending && mDrawSet.Size() != mDrawList.size()) mDrawSet.Assign(mDrawList.begin(), mDrawList.end());
    return mDrawSet.Contains(renderable);
}

void Camera::CompactDrawList() {
    if (!mRemovalsPending) return;
    mRemovalsPending = false;
    mDrawList.erase(std::remove_if(mDrawList.begin(), mDrawList.end(),
                                   [this](const IRenderable* r) { return !mDrawSet.Contains(r); }),
                    mDrawList.end());
}

// With X in the list, adding opaque A, blended B and opaque C gives C, A, X, B, the same as adding
// them one at a time.
void Camera::InsertRenderables(const std::vector<IRenderable*>& renderables) {
    CompactDrawList();
    HoldsRenderable(nullptr);  // brings the set up to date
    const int id = GetOwnerId();
    std::vector<IRenderable*> front;
    std::vector<IRenderable*> back;
    for (IRenderable* renderable : renderables) {
        // An id in mCameras means this camera must not show the renderable; ClearAllRenderables
        // puts it there.
        if (!renderable || renderable->mCameras.count(id) != 0) continue;
        // Fails for a renderable already listed and for one repeated in the input, so both are
        // skipped.
        if (!mDrawSet.Insert(renderable)) continue;
        (renderable->mBlendActive ? back : front).push_back(renderable);
    }
    // Opaque ones each go to the front in turn, so the last comes first.
    std::reverse(front.begin(), front.end());
    front.insert(front.end(), mDrawList.begin(), mDrawList.end());
    front.insert(front.end(), back.begin(), back.end());
    mDrawList.swap(front);
}

void Camera::MoveRenderableToBack(IRenderable* renderable) {
    CompactDrawList();
    RemoveRenderable(renderable);
    // Inside a batch the removal above only marks the entry. It has to be gone from the list
    // before the set takes the renderable again, or the old place would survive beside the new
    // one.
    CompactDrawList();
    mDrawList.push_back(renderable);
    mDrawSet.Insert(renderable);
}

void Camera::ClearAllRenderables() {
    // The loop below writes through each pointer, so entries of removed renderables, which may no
    // longer exist, have to go first.
    CompactDrawList();
    const int id = GetOwnerId();
    for (IRenderable* renderable : mDrawList) renderable->mCameras.insert(id);
    mDrawList.clear();
    mDrawSet.Clear();
}

int Camera::GetOwnerId() const { return mOwner ? static_cast<int>(mOwner->mId) : 0; }

void Camera::ToJson(Json::Value& value) {
    value["mCameraType"] = static_cast<Json::UInt>(mCameraType);
    // The enabled flag is stored under the key "mActive"; FromJson reads the same one.
    value["mActive"] = mEnabled;
    value["mRenderSkyBox"] = mRenderSkyBox;
    value["mFOV"] = mFOV;
    value["mNear"] = mNear;
    value["mFar"] = mFar;
    value["mPreference"] = mPreference;
    value["mSize"] = mSize;
    JsonWriteIVec2(mViewport.mPos, value["mViewport"]["mPos"]);
    JsonWriteIVec2(mViewport.mSize, value["mViewport"]["mSize"]);
}

// A missing key reads as zero or false, so a camera without "mActive" loads disabled. The
// projection is not rebuilt here; that is left to Initialize or a call of UpdateProjection.
void Camera::FromJson(Json::Value& value) {
    mCameraType = static_cast<int>(value["mCameraType"].asUInt());
    mEnabled = value["mActive"].asBool();
    mRenderSkyBox = value["mRenderSkyBox"].asBool();
    mFOV = value["mFOV"].asFloat();
    mNear = value["mNear"].asFloat();
    mFar = value["mFar"].asFloat();
    mPreference = value["mPreference"].asInt();
    mSize = value["mSize"].asFloat();
    if (mSize == 0.0f) mSize = kDefaultOrthoSize;
    Json::Value& viewport = value["mViewport"];
    mViewport.mPos = glm::ivec2(viewport["mPos"]["x"].asInt(), viewport["mPos"]["y"].asInt());
    mViewport.mSize = glm::ivec2(viewport["mSize"]["x"].asInt(), viewport["mSize"]["y"].asInt());
}

void Camera::Edit() {
    ImGui::Checkbox("Active", &mEnabled);
    ImGui::Checkbox("Render SkyBox", &mRenderSkyBox);
    const char* const types[] = {"Perspective", "Ortho"};
    if (ImGui::BeginCombo("Type", types[mCameraType == Orthographic ? 1 : 0])) {
        for (int i = 0; i < 2; ++i) {
            if (ImGui::Selectable(types[i], (mCameraType == Orthographic ? 1 : 0) == i)) {
                mCameraType = i == 1 ? Orthographic : Perspective;
                UpdateProjection();
            }
        }
        ImGui::EndCombo();
    }
    ImGui::Separator();
    bool changed = false;
    if (mCameraType == Perspective) {
        float degrees = mFOV * 57.29578f;
        // The slider works on a copy in degrees and is written back only when moved, so merely
        // showing the panel does not round the stored radians: 90 degrees become about 1.5708.
        if (ImGui::SliderFloat("FOV", &degrees, 0.0f, 90.0f, "%.3f")) {
            mFOV = degrees * 0.017453292f;
            changed = true;
        }
    }
    changed |= ImGui::InputFloat("Near", &mNear, 0.0f, 0.0f, "%.3f");
    // The |= always evaluates its right side; a short-circuiting || would leave out this field in
    // a frame where Near changed.
    changed |= ImGui::InputFloat("Far", &mFar, 0.0f, 0.0f, "%.3f");
    if (changed) UpdateProjection();
    ImGui::Separator();
    if (ImGui::TreeNode("Viewport")) {
        ImGui::InputInt2("Position", &mViewport.mPos.x);
        ImGui::InputInt2("Size", &mViewport.mSize.x);
        ImGui::TreePop();
    }
    ImGui::Separator();
    if (ImGui::Button("Clear All Renderables")) ClearAllRenderables();
    if (ImGui::InputInt("Preference", &mPreference, 1, 100)) {
        // Leaving the list would also forget the editor camera; it stays.
        GraphicsManager* graphics = GraphicsManager::Instance();
        Camera* editorCamera = graphics->mEditorCamera;
        // Taking the camera out and adding it again sorts it by its new preference, behind others
        // with the same value.
        graphics->RemoveCamera(this);
        graphics->AddCamera(this);
        graphics->mEditorCamera = editorCamera;
    }
    ImGui::InputFloat("Size", &mSize, 0.0f, 0.0f, "%.3f");
    // Picks up edits of the size and the viewport, which do not set the changed flag.
    UpdateProjection();
}
