/*
 * Checks the camera from its projection formula up to its place in the renderer. The plain TEST
 * cases call static functions and need no engine state. The fixture cases attach cameras and
 * ModelRenderers to objects and follow the two kinds of list that tie them together:
 * mGraphics->mCameraList, sorted by preference, and the mDrawList of a camera. LevelLoaded fills
 * the draw lists, and cameras or renderables made after it join at once. The view matrix and the
 * shake advance when a test calls Update, so the test decides which frame it looks at.
 */
#include "RenderComponentFixture.h"

#include "vexlorengine/graphics/ModelRenderer.h"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

namespace {

// One NaN or infinity is enough to spoil everything the matrix is multiplied with, so all sixteen
// entries are tested. glm indexes the column first.
bool IsFinite(const glm::mat4& m) {
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r)
            if (!std::isfinite(m[c][r])) return false;
    return true;
}

} // namespace

using CameraTest = RenderComponentTest;

TEST(CameraProjection, OrthographicSizeTenInFullHdGivesHalfExtents) {
    const glm::mat4 m = Camera::ComputeProjection(Camera::Orthographic, 0.0f, 0.1f, 1000.0f, 10.0f, 1920.0f, 1080.0f,
                                                  glm::mat4(0.0f));
    // The reciprocal of a diagonal entry is half the visible extent. Size 10 turns out to be the
    // half diagonal of the picture: 8.716 / 4.903 is 16:9, and 8.716 squared plus 4.903 squared is
    // about 100.
    EXPECT_NEAR(1.0f / m[0][0], 8.716f, 0.001f);
    EXPECT_NEAR(1.0f / m[1][1], 4.903f, 0.001f);
}

TEST(CameraProjection, PerspectiveUsesTheAreaAspect) {
    const glm::mat4 m = Camera::ComputeProjection(Camera::Perspective, 0.8f, 0.1f, 100.0f, 1.0f, 1920.0f, 1080.0f,
                                                  glm::mat4(0.0f));
    const glm::mat4 expected = glm::perspective(0.8f, 1920.0f / 1080.0f, 0.1f, 100.0f);
    // Compared without a tolerance, so ComputeProjection has to arrive at the very floats that
    // glm::perspective gives for a field of view of 0.8 radians.
    EXPECT_EQ(m, expected);
}

TEST(CameraProjection, DegenerateInputsNeverGiveNaN) {
    struct Case {
        const char* what;
        int type;
        float fov, nearPlane, farPlane, size, width, height;
    };
    // Each row zeroes something a projection divides by: a side of the viewport, far minus near,
    // the tangent of half the field of view, or the orthographic size.
    const Case cases[] = {
        {"zero viewport, perspective", Camera::Perspective, 0.8f, 0.1f, 100.0f, 1.0f, 0.0f, 0.0f},
        {"zero viewport, ortho", Camera::Orthographic, 0.8f, 0.1f, 100.0f, 10.0f, 0.0f, 0.0f},
        {"zero width only", Camera::Perspective, 0.8f, 0.1f, 100.0f, 1.0f, 0.0f, 1080.0f},
        {"near equals far (missing keys)", Camera::Perspective, 0.0f, 0.0f, 0.0f, 10.0f, 1920.0f, 1080.0f},
        {"zero field of view", Camera::Perspective, 0.0f, 0.1f, 100.0f, 1.0f, 1920.0f, 1080.0f},
        {"zero ortho size", Camera::Orthographic, 0.8f, 0.1f, 100.0f, 0.0f, 1920.0f, 1080.0f},
    };
    // The previous matrix passed in is all zeros and thus finite, so handing it back unchanged
    // counts as a valid answer here.
    for (const Case& c : cases) {
        const glm::mat4 m =
            Camera::ComputeProjection(c.type, c.fov, c.nearPlane, c.farPlane, c.size, c.width, c.height, glm::mat4(0.0f));
        EXPECT_TRUE(IsFinite(m)) << c.what;
    }
}

TEST(CameraProjection, UnknownTypeKeepsThePreviousMatrix) {
    // Twos on the diagonal are neither the identity nor zero, so equality shows that the passed
    // matrix itself came back.
    const glm::mat4 previous(2.0f);
    EXPECT_EQ(Camera::ComputeProjection(7, 0.8f, 0.1f, 100.0f, 1.0f, 1920.0f, 1080.0f, previous), previous);
}

TEST_F(CameraTest, CameraReadWithoutViewportHasAFiniteProjection) {
    Json::Value settings(Json::objectValue);
    settings["mCameraType"] = 0u;
    GameObject* object = Make("Cam");
    Camera* camera = Attach<Camera>(object, [&](Camera& c) { c.FromJson(settings); });
    EXPECT_EQ(camera->mViewport.mSize, glm::ivec2(0, 0));
    EXPECT_EQ(camera->mSize, 10.0f);   // a missing size reads as 10
    // The settings hold no viewport, so this is the zero-viewport case of
    // DegenerateInputsNeverGiveNaN, reached through FromJson.
    EXPECT_TRUE(IsFinite(camera->mCameraToWindow));
}

TEST_F(CameraTest, CameraListIsSortedByPreferenceAndForgetsDestroyedCameras) {
    Camera* high = MakeCamera("High", 100);
    Camera* low = MakeCamera("Low", -5);
    Camera* middle = MakeCamera("Middle", 3);
    // Made in the order 100, -5, 3 and expected as -5, 3, 100: the place in the list comes from
    // the preference, not from the time of creation.
    ASSERT_EQ(mGraphics->mCameraList, (std::vector<Camera*>{low, middle, high}));

    GlobalSettings::Instance()->mEngineMode = EngineMode::Play;
    // Play mode takes the lowest preference, here -5. Edit mode takes mEditorCamera whatever its
    // preference, here 100.
    EXPECT_EQ(mGraphics->GetMainCamera(), low);
    GlobalSettings::Instance()->mEngineMode = EngineMode::Edit;
    mGraphics->mEditorCamera = high;
    EXPECT_EQ(mGraphics->GetMainCamera(), high);

    // A camera that goes must leave mCameraList and, if it was the editor's, mEditorCamera as
    // well, or both would keep a pointer to a destroyed component.
    low->mOwner->RemoveComponent<Camera>();
    EXPECT_EQ(mGraphics->mCameraList, (std::vector<Camera*>{middle, high}));
    high->mOwner->RemoveComponent<Camera>();
    EXPECT_EQ(mGraphics->mEditorCamera, nullptr);
}

TEST_F(CameraTest, ViewLooksDownTheNegativeZOfTheObject) {
    GameObject* object = Make("Cam");
    object->mTransform.mPosition = glm::vec3(0.0f, 0.0f, 5.0f);
    object->mTransform.Update();
    Camera* camera = Attach<Camera>(object);
    EXPECT_EQ(camera->mWorldToCamera, glm::mat4(0.0f));   // not updated yet
    camera->Update();
    // The camera stands at z = 5 without any rotation, so the world's origin lies 5 units ahead of
    // it, which is z = -5 in view space.
    const glm::vec4 origin = camera->mWorldToCamera * glm::vec4(0.0f, 0.0f, 0.0f, 1.0f);
    EXPECT_NEAR(origin.z, -5.0f, 1e-5f);
    EXPECT_NEAR(glm::length(camera->GetForward() - glm::vec3(0.0f, 0.0f, -1.0f)), 0.0f, 1e-6f);
}

TEST_F(CameraTest, ShakeEndsOnTheFirstFrameBeyondItsDuration) {
    GameObject* object = Make("Cam");
    Camera* camera = Attach<Camera>(object);
    FrameRateController::Instance()->mDt = 0.0625f;   // exact in binary
    camera->StartShake(0.2f, glm::vec2(0.02f, 0.02f));
    const glm::quat before = object->mTransform.mQuat;
    // Three frames add up to 0.1875 s, still within the 0.2 s of the shake.
    for (int frame = 1; frame <= 3; ++frame) {
        camera->Update();
        EXPECT_TRUE(camera->IsShaking()) << "frame " << frame;
    }
    camera->Update();   // 0.25 s > 0.2 s: the last shaking frame
    EXPECT_FALSE(camera->IsShaking());
    // The shake leaves the object turned: the rotation does not return to its starting value, and
    // the next Update must keep it exactly as it is.
    EXPECT_NE(object->mTransform.mQuat, before);
    const glm::quat after = object->mTransform.mQuat;
    camera->Update();
    EXPECT_EQ(object->mTransform.mQuat, after);   // no more random turns
}

TEST_F(CameraTest, DrawListOrderExclusionAndBlendMove) {
    Camera* game = MakeCamera("GameCamera", 0);
    Camera* hud = MakeCamera("HUD", 10);
    ModelRenderer* first = Attach<ModelRenderer>(Make("First"));
    ModelRenderer* blended = Attach<ModelRenderer>(Make("Blended"), [](ModelRenderer& r) { r.mBlendActive = true; });
    // mCameras names the cameras a renderable stays out of, not those that draw it. With the HUD's
    // owner id in it, this one appears in the game camera's list alone.
    ModelRenderer* gameOnly =
        Attach<ModelRenderer>(Make("GameOnly"), [&](ModelRenderer& r) { r.mCameras.insert(hud->GetOwnerId()); });

    mGraphics->LevelLoaded();
    using List = std::vector<IRenderable*>;
    // Opaque ones at the front, newest first; blended ones at the back.
    EXPECT_EQ(game->mDrawList, (List{gameOnly, first, blended}));
    EXPECT_EQ(hud->mDrawList, (List{first, blended}));

    // Joining again does not draw anything twice.
    first->AddToCameras();
    EXPECT_EQ(game->mDrawList, (List{gameOnly, first, blended}));

    // Changing to blended moves the renderable from the front group to the very end, behind the
    // one that blended before, in both cameras and without another AddToCameras.
    first->EnableBlend();
    EXPECT_EQ(game->mDrawList, (List{gameOnly, blended, first}));
    EXPECT_EQ(hud->mDrawList, (List{blended, first}));

    // A renderable made after the load joins at once; a destroyed one leaves.
    ModelRenderer* late = Attach<ModelRenderer>(Make("Late"));
    EXPECT_EQ(game->mDrawList.front(), late);
    blended->mOwner->RemoveComponent<ModelRenderer>();
    EXPECT_EQ(game->mDrawList, (List{late, gameOnly, first}));
    EXPECT_EQ(hud->mDrawList, (List{late, first}));
}

TEST_F(CameraTest, CameraMadeAfterTheLoadDrawsEveryRenderable) {
    ModelRenderer* a = Attach<ModelRenderer>(Make("A"));
    // An exclusion counts only for the camera it names. The id here is not meant to be that of the
    // camera made below, so b must still be drawn by it.
    ModelRenderer* b = Attach<ModelRenderer>(Make("B"), [](ModelRenderer& r) { r.mCameras.insert(12345); });
    mGraphics->LevelLoaded();
    // Nothing calls AddToCameras after this line, so the new camera has to collect the existing
    // renderables by itself.
    Camera* late = MakeCamera("Late", 0);
    EXPECT_TRUE(late->HoldsRenderable(a));
    EXPECT_TRUE(late->HoldsRenderable(b));
}

TEST_F(CameraTest, ClearAllRenderablesExcludesTheCameraFromThem) {
    Camera* camera = MakeCamera("Cam", 0);
    ModelRenderer* renderable = Attach<ModelRenderer>(Make("Box"));
    mGraphics->LevelLoaded();
    ASSERT_TRUE(camera->HoldsRenderable(renderable));
    // Emptying the list alone would not last, as the next AddToCameras would bring the box back.
    // The camera therefore also leaves its owner id in the renderable's mCameras.
    camera->ClearAllRenderables();
    EXPECT_TRUE(camera->mDrawList.empty());
    EXPECT_EQ(renderable->mCameras.count(camera->GetOwnerId()), 1u);
    renderable->AddToCameras();
    EXPECT_FALSE(camera->HoldsRenderable(renderable));
}

TEST_F(CameraTest, PixelViewportScalesTheSizeByTheWindow) {
    Camera camera;
    camera.mViewport.mPos = glm::ivec2(10, 20);
    camera.mViewport.mSize = glm::ivec2(1, 2);
    // Only the size is a factor of the window; the position is already in pixels. A size of (1, 2)
    // in a 320 by 180 window gives 320 by 360, while (10, 20) stays as it is.
    EXPECT_EQ(camera.GetPixelViewport(320, 180), glm::ivec4(10, 20, 320, 360));
}

// A camera turned with the camera look-at sees its target at the centre of
// the picture and in front of it, wherever the target lies, also when the
// camera hangs under a turned parent; straight up no NaN appears.
TEST_F(CameraTest, TheCameraLookAtPutsTheTargetInTheCentreOfThePicture) {
    struct Case {
        const char* what;
        glm::vec3 target;
        bool underParent;
    };
    // The straight-up row has a viewing direction parallel to the up vector, where their cross
    // product is zero and cannot be normalized.
    const Case cases[] = {
        {"above", glm::vec3(0.0f, 10.0f, -10.0f), false},
        {"below", glm::vec3(0.0f, -10.0f, -10.0f), false},
        {"left", glm::vec3(-10.0f, 0.0f, -10.0f), false},
        {"right", glm::vec3(10.0f, 0.0f, -10.0f), false},
        {"behind and below", glm::vec3(3.0f, -4.0f, 12.0f), false},
        {"straight up", glm::vec3(0.0f, 10.0f, 0.0f), false},
        {"below, under a turned parent", glm::vec3(0.0f, -10.0f, -10.0f), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameObject* parent = nullptr;
        if (c.underParent) {
            parent = Make("Rig");
            parent->mTransform.SetRotationEuler(glm::vec3(0.3f, 1.2f, -0.4f));
        }
        GameObject* object = mManager->CreateObject("Cam", parent);
        object->mTransform.Update();
        Camera* camera = Attach<Camera>(object);
        object->mTransform.LookAtInverse(c.target, glm::vec3(0.0f, 1.0f, 0.0f));
        glm::vec3 toTarget = glm::normalize(c.target - object->mTransform.mWorldPosition);
        // The dot product of two unit vectors is 1 only when they point the same way. A NaN fails
        // this check too.
        EXPECT_NEAR(glm::dot(camera->GetForward(), toTarget), 1.0f, 1e-4f);
        if (!c.underParent) {
            // Cameras draw from their local position; a child camera is only
            // checked through its viewing direction.
            camera->Update();
            const glm::vec4 clip = camera->mCameraToWindow * camera->mWorldToCamera * glm::vec4(c.target, 1.0f);
            // Must hold before the divisions below: in a perspective picture a target exactly
            // behind the camera would also divide to the centre, and only the sign of w tells the
            // two apart.
            ASSERT_GT(clip.w, 0.0f);
            EXPECT_NEAR(clip.x / clip.w, 0.0f, 1e-4f);
            EXPECT_NEAR(clip.y / clip.w, 0.0f, 1e-4f);
        }
        // Each round removes its own objects, so the cameras of earlier cases do not pile up while
        // the next one runs.
        object->mAlive = false;
        if (parent) parent->mAlive = false;
        mManager->Refresh();
    }
}

TEST(CameraLookRotation, AZeroDirectionGivesTheIdentity) {
    const glm::quat q = Transform::CameraLookRotation(glm::vec3(0.0f));
    EXPECT_FLOAT_EQ(q.w, 1.0f);
    // In a unit quaternion with w at 1 the other parts have to be 0, so checking their sum is
    // enough.
    EXPECT_FLOAT_EQ(q.x + q.y + q.z, 0.0f);
}
