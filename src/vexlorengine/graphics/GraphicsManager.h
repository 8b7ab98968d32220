#pragma once
/*
 * GraphicsManager: the renderer's single owner of GPU state and of what the
 * render passes need to find.
 *
 * It keeps the registries of shader programs, textures, models, fonts and
 * skyboxes (looked up by exact name; a missing shader falls back to "Phong",
 * a model to "Sphere", a font to "Comic Sans", each after a warning line),
 * the cameras sorted by preference, the lights (the front one casts the
 * shadow map), every renderable, and the off-screen targets of the shadow
 * and outline passes.
 *
 * Start-up calls Initialize once the GL context exists, then Resize and
 * ShowSplash; the main loop calls Render once per frame. The level load
 * calls FromJson with the level settings, then LevelLoaded; the unload calls
 * LevelUnloaded.
 */
#include "vexlorengine/core/PointerSet.h"
#include "vexlorengine/graphics/Font.h"

#include <GL/glew.h>
#include <glm/glm.hpp>
#include <json/json.h>

#include <map>
#include <string>
#include <unordered_set>
#include <vector>

class Camera;
class IRenderable;
class Light;
class Model;
class OutlineComponent;
class Texture;

class GraphicsManager {
public:
    static constexpr int kShadowMapSize = 3000;
    static constexpr unsigned kSplashSizeWaitMs = 1000;

    static GraphicsManager* Instance();

    void Initialize();
    // Draws the logo into the window, once it has its configured size, and swaps.
    void ShowSplash();
    void DrawSplash();
    void Render();
    void Resize(int width, int height);
    void EditSettings();

    // Registries.
    void AddShader(const std::string& name, const std::string& vertexFile, const std::string& fragmentFile);
    void AddModel(const std::string& name, Model* model);
    void AddFont(const std::string& name, const std::string& file);
    // Texture::Load / Unload and Model::Unload; false when the name was
    // already there (add) or missing (remove). With a texture given, only
    // that texture's own registration is removed.
    bool AddTexture(const std::string& name, Texture* texture);
    bool RemoveTexture(const std::string& name, const Texture* texture = nullptr);
    bool RemoveModel(const std::string& name);

    GLuint GetShader(const std::string& name);
    Texture* GetTexture(const std::string& name);
    Model* GetModel(const std::string& name);
    Font* GetFont(const std::string& name);

    void SetSkybox(const std::string& name);
    void LoadSkyboxes();

    // Render lists. Every entry leaves in its destructor.
    void AddCamera(Camera* camera);
    void RemoveCamera(Camera* camera);
    Camera* GetMainCamera();
    // Light::Initialize: a first light takes the front (clearing the old
    // front's flag), any other goes to the back.
    void AddLight(Light* light);
    void RemoveLight(Light* light);
    // Moves light to the front and clears the previous front's flag.
    void MakeFrontLight(Light* light);
    void AddRenderable(IRenderable* renderable);
    // Takes the renderable out of mRenderables and out of every draw list.
    void RemoveRenderable(IRenderable* renderable);
    // Between these two, removals only mark their entries, and the lists are
    // compacted once at the end: a level unload removes every renderable,
    // and erasing each from lists of every other one grew with the square
    // of their number. LevelUnloaded ends a batch too.
    void BeginBatchRemoval();
    void EndBatchRemoval();
    bool InBatchRemoval() const { return mBatchRemoval; }
    // Drops the entries a batch left in mRenderables.
    void CompactRenderables();
    void AddOutlineComponent(OutlineComponent* outline);
    void RemoveOutlineComponent(OutlineComponent* outline);

    // Level load: every renderable joins the cameras, then the skybox is set.
    void LevelLoaded();
    void LevelUnloaded();

    // "mSkybox", "mUseSkyBox", "mClearColor" and "mActualEffect" of a level's
    // settings block.
    void FromJson(const Json::Value& levelSettings);
    void ToJson(Json::Value& levelSettings) const;

    // Draws a list with one view; with a program (shadow pass) every
    // renderable is drawn with it and no material.
    void DrawRenderables(const glm::mat4& view, const glm::mat4& projection,
                         const std::vector<IRenderable*>& renderables, GLuint program = 0);
    void CreateOutlineBuffers();
    void EnsureTargetsComplete();

    // The steps of Render, in frame order (public for the frame benchmark).
    void RenderShadowPass();
    // Picks the frame's target (the window itself when there is nothing to
    // compose) and clears it.
    void BeginCameraPasses();
    void RenderCamera(Camera* camera, int index);
    void ComposeFinal();

    const std::string mLogoPath = "assets\\Textures\\Morvane_logo_red.png";
    GLuint mSkyboxTexture = 0;
    std::string mSkybox;
    std::map<std::string, GLuint> mSkyboxes;
    bool mUseSkyBox = true;
    // Runs the outline mask (with every object) and its composite on every
    // frame, as if something were outlined: the reference picture for the
    // frame that skips them.
    bool mAlwaysComposeOutline = false;
    // Draws the skybox under the whole scene before any model: the reference
    // picture for the frame that draws it only where the opaque models left
    // the background.
    bool mDrawsSkyFirst = false;
    glm::vec3 mClearColor{0.0f, 0.0f, 0.0f};
    // Set by BeginCameraPasses for the frame: whether the cameras draw into
    // the window, where the picture starts in the window, whether the first
    // camera's outline pass runs, and the parts of its viewport where its
    // outlines may fall.
    bool mDrawsStraight = false;
    glm::ivec2 mFrameOrigin{0, 0};
    bool mOutlinesFirstCamera = false;
    std::vector<glm::ivec4> mOutlineAreas;
    // The quads of the outline areas, drawn in one go.
    GLuint mOutlineAreaArray = 0;
    GLuint mOutlineAreaBuffer = 0;
    GLuint mOutlineMaskTexture = 0;
    GLuint mOutlineMaskFramebuffer = 0;
    GLuint mOutlineProgram = 0;
    GLuint mApplyOutlineProgram = 0;
    GLuint mOutlineDepthBuffer = 0;
    std::vector<OutlineComponent*> mOutlineComponents;
    GLuint mShadowMapTexture = 0;
    GLuint mShadowMapFramebuffer = 0;
    std::vector<Light*> mLights;
    std::map<std::string, GLuint> mShaders;
    std::map<std::string, Texture*> mTextures;
    std::map<std::string, Model*> mModels;
    std::map<std::string, Font> mFonts;
    Model* mQuadModel = nullptr;
    GLuint mPhongProgram = 0;
    GLuint mPlaneColorProgram = 0;
    GLuint mShadowProgram = 0;
    GLuint mCubeMapProgram = 0;
    std::vector<Camera*> mCameraList;
    std::vector<IRenderable*> mRenderables;
    PointerSet mRenderableSet;
    bool mBatchRemoval = false;
    bool mRenderablesPending = false;   // removed in a batch, still in mRenderables
    bool mLevelLoaded = false;
    // The editor's camera, returned by GetMainCamera outside Play. Set by the
    // editor; cleared when that camera leaves the camera list.
    Camera* mEditorCamera = nullptr;

private:
    void WaitForTheWindowSize();
    glm::ivec4 SplashViewport() const;
    void InstallHooks();
    void CreateShadowMap();
    void RegisterShaders();
    void RegisterFonts();
    void LoadPrimitiveModels();
    void ClearTheGameArea();
    void RenderOutlineMask(const Camera* camera, const glm::ivec4& viewport, const std::vector<glm::ivec4>& areas);
    static bool MayCover(const IRenderable& renderable, const glm::mat4& worldToWindow, const glm::ivec4& viewport,
                         const glm::ivec4& part);
    static glm::ivec4 MaskPartRead(const std::vector<glm::ivec4>& areas, const glm::ivec4& viewport);
    bool ShowsOutline(const Camera* camera) const;
    void RenderSkybox(Camera* camera);
    void DrawRange(const glm::mat4& view, const glm::mat4& projection, const std::vector<IRenderable*>& renderables,
                   size_t begin, size_t end);
    // How many renderables at the front of the list are hidden or opaque.
    static size_t OpaqueFront(const std::vector<IRenderable*>& renderables);
    void DrawOutlines(const std::vector<glm::ivec4>& areas, const glm::ivec4& viewport);
    // The parts of the viewport where the camera's outlines may fall.
    std::vector<glm::ivec4> OutlineAreas(const Camera* camera, const glm::ivec4& viewport) const;
    static bool ScreenArea(const IRenderable& renderable, const glm::mat4& worldToWindow, const glm::ivec4& viewport,
                           glm::ivec4& area);
};
