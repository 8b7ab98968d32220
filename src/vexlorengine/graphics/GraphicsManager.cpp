#include "vexlorengine/graphics/GraphicsManager.h"

#include "vexlorengine/core/GlobalSettings.h"
#include "vexlorengine/core/ResourceManager.h"
#include "vexlorengine/core/WindowSettings.h"
#include "vexlorengine/ecs/GameObject.h"
#include "vexlorengine/ecs/ObjectModelHooks.h"
#include "vexlorengine/graphics/Camera.h"
#include "vexlorengine/graphics/CubeMap.h"
#include "vexlorengine/graphics/IRenderable.h"
#include "vexlorengine/graphics/Light.h"
#include "vexlorengine/graphics/LineRenderer.h"
#include "vexlorengine/graphics/Model.h"
#include "vexlorengine/graphics/PostProcessing.h"
#include "vexlorengine/graphics/ShaderProgram.h"
#include "vexlorengine/graphics/Texture.h"

#include <SDL.h>
#include <imgui.h>
#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <memory>

namespace {

// One program to build at start-up: its key in mShaders and its two source files. Rows may share a
// file and are still built separately, as "Simple" and "PlaneColor" do with Simple.vert.
struct ShaderEntry {
    const char* name;
    const char* vertex;
    const char* fragment;
};

// Two keys are needed by the code below: "Phong" is read with at(), which throws when it is
// missing, and is the fallback of GetShader; "Texture" draws the splash.
const ShaderEntry kShaderTable[] = {
    {"Simple", "assets/Shaders/Simple.vert", "assets/Shaders/Simple.frag"},
    {"ParticleBasic", "assets/Shaders/Particles/ParticleBasic.vert", "assets/Shaders/Particles/ParticleBasic.frag"},
    {"Texture", "assets/Shaders/Texture.vert", "assets/Shaders/Texture.frag"},
    {"Text", "assets/Shaders/Text.vert", "assets/Shaders/Text.frag"},
    {"DiffuseRendering", "assets/Shaders/DiffuseRendering.vert", "assets/Shaders/DiffuseRendering.frag"},
    {"Tapes", "assets/Shaders/Tapes.vert", "assets/Shaders/Tapes.frag"},
    {"PlaneColor", "assets/Shaders/Simple.vert", "assets/Shaders/PlaneColor.frag"},
    {"Water", "assets/Shaders/Texture.vert", "assets/Shaders/WaterEffect.frag"},
    {"Phong", "assets/Shaders/Lighting/Phong.vert", "assets/Shaders/Lighting/Phong.frag"},
};

// One font to load at start-up. The key "Comic Sans" has to stay in the table because GetFont
// falls back on it.
struct FontEntry {
    const char* name;
    const char* file;
};

// The registry names are the ones level files use; the files are free fonts.
const FontEntry kFontTable[] = {
    {"Comic Sans", "assets/Fonts/ComicNeue-Regular.otf"},
    {"ChildHood", "assets/Fonts/ComicNeue-Bold.otf"},
    {"Tomodachy", "assets/Fonts/DejaVuSans-Bold.ttf"},
    {"Fraud.ttf", "assets/Fonts/DejaVuSerif-Bold.ttf"},
    {"DejaVuSans", "assets/Fonts/DejaVuSans.ttf"},
};

// Each name is both the argument of LoadCubeMap and the key that SetSkybox looks up, so a level's
// mSkybox has to match one of them exactly.
const char* const kSkyboxNames[] = {"Degraded", "Level1", "Level2", "Level3", "Whiteboard"};

// Window-sized colour target with a depth-stencil renderbuffer.
void SpecifyTarget(GLuint texture, GLuint depthStencil, int width, int height) {
    // Storage is respecified under the same texture and renderbuffer names, so framebuffers they
    // are attached to stay attached; Resize depends on this. The null pointer leaves the new
    // pixels undefined until the target is cleared.
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glBindTexture(GL_TEXTURE_2D, 0);
    glBindRenderbuffer(GL_RENDERBUFFER, depthStencil);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
    glBindRenderbuffer(GL_RENDERBUFFER, 0);
}

// Creates the three GL objects at the configured window size and joins them. The references are
// overwritten with new names, so call it once per target and use SpecifyTarget for a later change
// of size.
void MakeTarget(GLuint& framebuffer, GLuint& texture, GLuint& depthStencil, bool clampToEdge) {
    const WindowSettings* window = WindowSettings::Instance();
    glGenFramebuffers(1, &framebuffer);
    glGenTextures(1, &texture);
    glGenRenderbuffers(1, &depthStencil);
    SpecifyTarget(texture, depthStencil, window->mWidth, window->mHeight);
    glBindTexture(GL_TEXTURE_2D, texture);
    // The default minifying filter reads mipmaps. This texture has only level 0, so without a
    // filter that ignores mipmaps it would be incomplete and sample as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    if (clampToEdge) {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    }
    glBindTexture(GL_TEXTURE_2D, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    // The combined attachment point matches the packed GL_DEPTH24_STENCIL8 storage given by
    // SpecifyTarget.
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depthStencil);
    // Not fatal: Initialize checks every target and falls back to a size that works.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

// Leaves the default framebuffer bound, whatever was bound before, so do not call it in the middle
// of a pass.
bool IsComplete(GLuint framebuffer) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return complete;
}

// The uniform names are a contract with the shader sources. Each caller here puts the program in
// use before calling.
void SetCameraMatrices(GLuint program, const glm::mat4& view, const glm::mat4& projection) {
    ShaderProgram::SetMat4(program, "WorldToCamera", view);
    ShaderProgram::SetMat4(program, "CameraToWindow", projection);
}

// Removes every occurrence of the pointer and keeps the order of the rest; an absent entry changes
// nothing. The object itself is not deleted.
template <class T>
void EraseAll(std::vector<T*>& list, const T* entry) {
    list.erase(std::remove(list.begin(), list.end(), entry), list.end());
}

}  // namespace

GraphicsManager* GraphicsManager::Instance() {
    // Never destroyed: components that leave its lists may outlive static
    // destruction order.
    static GraphicsManager* sInstance = new GraphicsManager();
    return sInstance;
}

// ---------------------------------------------------------------- start-up

void GraphicsManager::Initialize() {
    // Has to be set before glewInit, which then loads entry points even when a core context does
    // not list their extensions in the old way.
    glewExperimental = GL_TRUE;
    glewInit();
    // glewInit leaves GL_INVALID_ENUM behind on core contexts.
    while (glGetError() != GL_NO_ERROR) {
    }
    mLevelLoaded = false;
    // Rows of odd-width images are not 4-byte aligned.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // The factories have to be in place before anything is loaded through ResourceManager;
    // DrawSplash loads the logo that way.
    InstallHooks();

    LineRenderer::Instance()->Initialize();
    CreateShadowMap();
    CreateOutlineBuffers();
    LoadSkyboxes();
    RegisterShaders();
    RegisterFonts();
    LoadPrimitiveModels();
    PostProcessing::Instance()->Intialize();
    // Comes after both CreateOutlineBuffers and the post-processing start-up, because it checks
    // framebuffers made by each of them.
    EnsureTargetsComplete();

    // This is the state the passes start from. A pass that switches part of it off, such as
    // blending for the outline mask or the depth test in ComposeOutline, switches it on again
    // before it returns.
    glEnable(GL_CULL_FACE);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_MULTISAMPLE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
}

// A window size the driver cannot back with render targets must not end the
// program: the configured size gives way to the default.
void GraphicsManager::EnsureTargetsComplete() {
    auto complete = [this] {
        return IsComplete(mOutlineMaskFramebuffer) && IsComplete(PostProcessing::Instance()->mFramebuffer);
    };
    if (complete()) return;
    WindowSettings* window = WindowSettings::Instance();
    window->UseDefaultSize();
    Resize(window->mWidth, window->mHeight);
    if (!complete()) std::cout << "ERROR: the render targets could not be made; the picture may stay black" << std::endl;
}

// Gives ResourceManager a factory for textures and one for models, and gives the object model two
// callbacks into the renderer.
void GraphicsManager::InstallHooks() {
    ResourceManager* resources = ResourceManager::Instance();
    resources->RegisterKind(ResourceKind::Textures,
                            [](const std::string& path) { return std::make_unique<Texture>(path); });
    resources->RegisterKind(ResourceKind::Models,
                            [](const std::string& path) { return std::make_unique<Model>(path); });
    ObjectModelHooks& hooks = ObjectModelHooks::Get();
    // The cast goes from Component across to IRenderable. A null pointer or a component that is
    // not an IRenderable yields null and is ignored.
    hooks.setRenderableVisible = [](Component* renderable, bool visible) {
        if (auto* drawn = dynamic_cast<IRenderable*>(renderable)) drawn->mVisible = visible;
    };
    // The camera is looked up at each call, so changes of engine mode or camera order take effect
    // at once. The result may be null.
    hooks.mainCamera = []() -> Component* { return GraphicsManager::Instance()->GetMainCamera(); };
}

void GraphicsManager::CreateShadowMap() {
    glGenTextures(1, &mShadowMapTexture);
    glBindTexture(GL_TEXTURE_2D, mShadowMapTexture);
    // Float depth: an unsized depth format may give 16 bits, steps of a
    // hundredth of a unit over the light's range, which speckled thin floors.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT32F, kShadowMapSize, kShadowMapSize, 0, GL_DEPTH_COMPONENT,
                 GL_FLOAT, nullptr);
    const float border[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_BORDER);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_BORDER);
    glTexParameterfv(GL_TEXTURE_2D, GL_TEXTURE_BORDER_COLOR, border);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glBindTexture(GL_TEXTURE_2D, 0);

    glGenFramebuffers(1, &mShadowMapFramebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, mShadowMapFramebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, mShadowMapTexture, 0);
    glDrawBuffer(GL_NONE);
    glReadBuffer(GL_NONE);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        std::cout << "ERROR: Not able to complete the shadow map frame buffer" << std::endl;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void GraphicsManager::CreateOutlineBuffers() {
    MakeTarget(mOutlineMaskFramebuffer, mOutlineMaskTexture, mOutlineDepthBuffer, true);
}

void GraphicsManager::RegisterShaders() {
    for (const ShaderEntry& entry : kShaderTable) AddShader(entry.name, entry.vertex, entry.fragment);
    mPhongProgram = mShaders.at("Phong");
    mPlaneColorProgram = mShaders.at("PlaneColor");
    mShadowProgram = BuildShaderProgram("assets/Shaders/Lighting/Shadow.vert", "assets/Shaders/Lighting/Shadow.frag");
    mCubeMapProgram = BuildShaderProgram("assets/Shaders/CubeMap.vert", "assets/Shaders/CubeMap.frag");
    mOutlineProgram = BuildShaderProgram("assets/Shaders/Effects/Outline.vert", "assets/Shaders/Effects/Outline.frag");
    mApplyOutlineProgram =
        BuildShaderProgram("assets/Shaders/Effects/ApplyOutline.vert", "assets/Shaders/Effects/ApplyOutline.frag");
}

void GraphicsManager::RegisterFonts() {
    for (const FontEntry& entry : kFontTable) AddFont(entry.name, entry.file);
}

void GraphicsManager::LoadPrimitiveModels() {
    // These three live until the process ends; they are not resources.
    static const char* const kNames[] = {"Cube", "Sphere", "Quad"};
    for (const char* name : kNames) {
        Model* model = new Model(std::string("assets/Models/") + name + ".fbx");
        AddModel(name, model);
        // Remembered by pointer, so ComposeOutline keeps its quad even if AddModel later puts
        // another model under the name "Quad".
        if (std::string(name) == "Quad") mQuadModel = model;
    }
}

void GraphicsManager::LoadSkyboxes() {
    for (const char* name : kSkyboxNames) {
        // The first cube map of a name is kept; loading again would overwrite its handle in the
        // map.
        if (mSkyboxes.count(name) != 0) {
            std::cout << "Warning: This SkyBox already exists (" << name << ")" << std::endl;
            continue;
        }
        mSkyboxes[name] = LoadCubeMap(name);
    }
}

// --------------------------------------------------------------- splash

void GraphicsManager::ShowSplash() {
    // Initialize has to run before this: the splash uses the "Texture" program, the "Cube" model
    // and the texture factory.
    WaitForTheWindowSize();
    SDL_Window* window = WindowSettings::Instance()->mWindow;
    // The driver may take the new size for its buffers only at a swap: a
    // first picture could still be laid out for the old size, so an empty
    // one goes first and the logo comes with the second.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glClearColor(mClearColor.r, mClearColor.g, mClearColor.b, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (window != nullptr) SDL_GL_SwapWindow(window);
    DrawSplash();
    if (window != nullptr) SDL_GL_SwapWindow(window);
}

// The window was made before the settings gave its size, and the window
// system applies a new size some time after it is asked for: the splash
// waits for it (a little while at most) so it is not drawn for the old one.
void GraphicsManager::WaitForTheWindowSize() {
    const WindowSettings* window = WindowSettings::Instance();
    // In full screen the drawable follows the display, so waiting for it to equal the configured
    // size could use up the whole time.
    if (window->mWindow == nullptr || window->mFullScreen) return;
    const Uint32 giveUp = SDL_GetTicks() + kSplashSizeWaitMs;
    // SDL_TICKS_PASSED compares by signed difference and so survives the wrap of the 32-bit
    // counter. From 0xFFFFFFF0 a wait of 32 ms ends at 0x10; a plain comparison would take that as
    // already past, while the difference is still 32.
    while (!SDL_TICKS_PASSED(SDL_GetTicks(), giveUp)) {
        // Lets SDL take in the window system's resize messages. Pumping leaves the events in the
        // queue for the main loop.
        SDL_PumpEvents();
        int width = 0;
        int height = 0;
        SDL_GL_GetDrawableSize(window->mWindow, &width, &height);
        if (width == window->mWidth && height == window->mHeight) return;
        SDL_Delay(10);
    }
}

// Windowed, the whole drawable the window really has (the logo stays in the
// middle even when the window has not taken the configured size); full
// screen, the configured area in the middle of the screen.
glm::ivec4 GraphicsManager::SplashViewport() const {
    const WindowSettings* window = WindowSettings::Instance();
    if (window->mFullScreen || window->mWindow == nullptr) {
        const ViewportOffset offset = window->GetViewportOffset();
        return glm::ivec4(offset.x, offset.y, window->mWidth, window->mHeight);
    }
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(window->mWindow, &width, &height);
    // A window without a usable drawable size gets the configured one, so the viewport is not
    // empty.
    if (width <= 0 || height <= 0) return glm::ivec4(0, 0, window->mWidth, window->mHeight);
    return glm::ivec4(0, 0, width, height);
}

void GraphicsManager::DrawSplash() {
    ResourceManager::Instance()->Load(mLogoPath, ResourceKind::Textures);
    const Texture* logo = GetTexture(FilePath(mLogoPath).mName);

    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glClearColor(mClearColor.r, mClearColor.g, mClearColor.b, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    const glm::ivec4 viewport = SplashViewport();
    glViewport(viewport.x, viewport.y, viewport.z, viewport.w);

    const GLuint program = GetShader("Texture");
    glUseProgram(program);
    glActiveTexture(GL_TEXTURE0);
    // GetTexture returns null for a logo that is not registered; texture 0 is bound then and the
    // splash is drawn without it.
    glBindTexture(GL_TEXTURE_2D, logo != nullptr ? logo->mId : 0);
    ShaderProgram::SetInt(program, "Tex", 0);
    SetCameraMatrices(program, glm::mat4(1.0f), glm::mat4(1.0f));
    // With identity camera matrices the scale works directly in clip space, which is 2 units wide
    // and high. A cube 1 unit wide would cover 1.2 / 2 = 60% of the viewport's width and 0.55 / 2
    // = 27.5% of its height. The tiny depth flattens it.
    ShaderProgram::SetMat4(program, "LocalToWorld", glm::scale(glm::mat4(1.0f), glm::vec3(1.2f, 0.55f, 0.0001f)));
    // These parameters are stored in the bound texture object, so the logo has to be bound first
    // and keeps them afterwards.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    if (Model* cube = GetModel("Cube")) cube->Draw();
    glUseProgram(0);
}

// --------------------------------------------------------------- resize

void GraphicsManager::Resize(int width, int height) {
    PostProcessing::Instance()->Resize(width, height);
    SpecifyTarget(mOutlineMaskTexture, mOutlineDepthBuffer, width, height);
}

// ----------------------------------------------------------- registries

void GraphicsManager::AddShader(const std::string& name, const std::string& vertexFile,
                                const std::string& fragmentFile) {
    // The first program of a name stays; a repeat is not even built.
    if (mShaders.count(name) != 0) {
        std::cout << "Warning: This shader already exists (" << name << ")" << std::endl;
        return;
    }
    mShaders[name] = BuildShaderProgram(vertexFile, fragmentFile);
}

void GraphicsManager::AddModel(const std::string& name, Model* model) {
    // A repeated name replaces the pointer, unlike AddShader, AddFont and AddTexture, which keep
    // the first. The replaced model is not deleted here.
    if (mModels.count(name) != 0) std::cout << "Warning: This model already exists (" << name << ")" << std::endl;
    mModels[name] = model;
}

void GraphicsManager::AddFont(const std::string& name, const std::string& file) {
    if (mFonts.count(name) != 0) {
        std::cout << "Warning: This Font already exists (" << name << ")" << std::endl;
        return;
    }
    // The font is created inside the map and then filled. A font whose file fails stays registered
    // with the glyphs it got, so GetFont returns it and not the fallback.
    mFonts[name].LoadFont(file);
}

// An existing name is left as it is and the result is false, which tells the caller that its own
// texture was not registered.
bool GraphicsManager::AddTexture(const std::string& name, Texture* texture) {
    return mTextures.emplace(name, texture).second;
}

// With a null texture the name alone decides. Example: A is registered as "wood" and adding B
// under that name failed; removing "wood" with B returns false and A stays.
bool GraphicsManager::RemoveTexture(const std::string& name, const Texture* texture) {
    const auto found = mTextures.find(name);
    // Another texture of the same name keeps its registration.
    if (found == mTextures.end() || (texture != nullptr && found->second != texture)) return false;
    mTextures.erase(found);
    return true;
}

// Takes out the registration only; the model is not deleted here.
bool GraphicsManager::RemoveModel(const std::string& name) {
    return mModels.erase(name) != 0;
}

// An unknown name gives the Phong program, so the object is still drawn. The result is 0 only if
// the name's own entry is 0 or Phong is missing or 0.
GLuint GraphicsManager::GetShader(const std::string& name) {
    const auto found = mShaders.find(name);
    if (found != mShaders.end()) return found->second;
    std::cout << "Warning: Couldn't find shader: (" << name << ")" << std::endl;
    const auto fallback = mShaders.find("Phong");
    return fallback == mShaders.end() ? 0 : fallback->second;
}

// Has no fallback, unlike GetShader, GetModel and GetFont, so callers have to handle null.
Texture* GraphicsManager::GetTexture(const std::string& name) {
    const auto found = mTextures.find(name);
    if (found != mTextures.end()) return found->second;
    std::cout << "Warning: Couldn't find texture: (" << name << ")" << std::endl;
    return nullptr;
}

Model* GraphicsManager::GetModel(const std::string& name) {
    const auto found = mModels.find(name);
    if (found != mModels.end()) return found->second;
    std::cout << "Warning: Couldn't find Model: (" << name << ")" << std::endl;
    const auto fallback = mModels.find("Sphere");
    return fallback == mModels.end() ? nullptr : fallback->second;
}

// Never returns null. The pointer leads into the registry or to one shared empty font, so callers
// must not delete it.
Font* GraphicsManager::GetFont(const std::string& name) {
    const auto found = mFonts.find(name);
    if (found != mFonts.end()) return &found->second;
    std::cout << "Warning: Couldn't find Model: (" << name << ")" << std::endl;
    const auto fallback = mFonts.find("Comic Sans");
    // Before start-up registered the fonts: a font without glyphs.
    static Font sEmpty;
    return fallback == mFonts.end() ? &sEmpty : &fallback->second;
}

void GraphicsManager::SetSkybox(const std::string& name) {
    // An empty name changes nothing: the former name and cube map both stay.
    if (name.empty()) return;
    const auto found = mSkyboxes.find(name);
    if (found != mSkyboxes.end()) {
        mSkyboxTexture = found->second;
    } else {
        std::cout << "Warning: Couldn't find texture: (" << name << ")" << std::endl;
        mSkyboxTexture = 0;
    }
    // The name is stored even when no cube map was found, so ToJson writes back what the level
    // asked for.
    mSkybox = name;
}

// ---------------------------------------------------------- render lists

void GraphicsManager::AddCamera(Camera* camera) {
    // A camera is listed once, but the sort runs at every call, so adding it again after changing
    // mPreference moves it. The lowest value comes first and equal values keep their order: a new
    // 1 among 0, 1, 2 goes between the old 1 and the 2.
    if (std::find(mCameraList.begin(), mCameraList.end(), camera) == mCameraList.end()) mCameraList.push_back(camera);
    std::stable_sort(mCameraList.begin(), mCameraList.end(),
                     [](const Camera* a, const Camera* b) { return a->mPreference < b->mPreference; });
}

void GraphicsManager::RemoveCamera(Camera* camera) {
    const auto found = std::find(mCameraList.begin(), mCameraList.end(), camera);
    if (found != mCameraList.end()) mCameraList.erase(found);
    // The editor camera is held separately as a raw pointer, so it is cleared too and cannot
    // outlast its camera.
    if (mEditorCamera == camera) mEditorCamera = nullptr;
}

Camera* GraphicsManager::GetMainCamera() {
    if (mCameraList.empty()) return nullptr;
    // Outside Play the list order does not count and the result may be null. In Play it is the
    // camera with the lowest mPreference, enabled or not.
    if (GlobalSettings::Instance()->mEngineMode != EngineMode::Play) return mEditorCamera;
    return mCameraList.front();
}

void GraphicsManager::AddLight(Light* light) {
    // Taking the light out first makes a second call move it instead of listing it twice.
    EraseAll(mLights, light);
    if (light->mFirstLight) {
        // The front light is the one RenderShadowPass uses. The former front gives up its flag so
        // that the two do not both claim the place.
        if (!mLights.empty()) mLights.front()->mFirstLight = false;
        mLights.insert(mLights.begin(), light);
    } else {
        mLights.push_back(light);
    }
}

// If the front light leaves, the next one in the list moves up and is used for the shadow map from
// then on.
void GraphicsManager::RemoveLight(Light* light) {
    const auto found = std::find(mLights.begin(), mLights.end(), light);
    if (found != mLights.end()) mLights.erase(found);
}

// Works for a light that is not listed yet as well, and sets the flag whatever it was before.
void GraphicsManager::MakeFrontLight(Light* light) {
    EraseAll(mLights, light);
    if (!mLights.empty()) mLights.front()->mFirstLight = false;
    light->mFirstLight = true;
    mLights.insert(mLights.begin(), light);
}

void GraphicsManager::AddRenderable(IRenderable* renderable) {
    // A renderable made during a batch may reuse the address of one removed
    // in it: the stale entry goes first.
    CompactRenderables();
    // The set mirrors the list (rebuilt if the list was changed directly), so
    // a level of many renderables is not searched once for each of them.
    if (mRenderableSet.Size() != mRenderables.size()) mRenderableSet.Assign(mRenderables.begin(), mRenderables.end());
    if (mRenderableSet.Insert(renderable)) mRenderables.push_back(renderable);
}

void GraphicsManager::RemoveRenderable(IRenderable* renderable) {
    for (Camera* camera : mCameraList) camera->RemoveRenderable(renderable);
    if (mBatchRemoval) {
        if (mRenderableSet.Erase(renderable)) mRenderablesPending = true;
        return;
    }
    EraseAll(mRenderables, renderable);
    mRenderableSet.Erase(renderable);
}

void GraphicsManager::BeginBatchRemoval() {
    // The set must mirror the list before entries are marked through it.
    CompactRenderables();
    if (mRenderableSet.Size() != mRenderables.size()) mRenderableSet.Assign(mRenderables.begin(), mRenderables.end());
    mBatchRemoval = true;
}

void GraphicsManager::EndBatchRemoval() {
    mBatchRemoval = false;
    CompactRenderables();
    for (Camera* camera : mCameraList) camera->CompactDrawList();
}

void GraphicsManager::CompactRenderables() {
    if (!mRenderablesPending) return;
    mRenderablesPending = false;
    mRenderables.erase(std::remove_if(mRenderables.begin(), mRenderables.end(),
                                      [this](const IRenderable* r) { return !mRenderableSet.Contains(r); }),
                       mRenderables.end());
}

void GraphicsManager::AddOutlineComponent(OutlineComponent* outline) {
    mOutlineComponents.push_back(outline);
}

void GraphicsManager::RemoveOutlineComponent(OutlineComponent* outline) {
    EraseAll(mOutlineComponents, outline);
}

void GraphicsManager::LevelLoaded() {
    EndBatchRemoval();
    for (Camera* camera : mCameraList) camera->InsertRenderables(mRenderables);
    mLevelLoaded = true;
    SetSkybox(mSkybox);
}

void GraphicsManager::LevelUnloaded() {
    EndBatchRemoval();
    mLevelLoaded = false;
}

// -------------------------------------------------------- level settings

void GraphicsManager::FromJson(const Json::Value& levelSettings) {
    // JsonCpp allows lookup by key only on objects and null, so other values are turned away
    // before the first one.
    if (!levelSettings.isObject()) {
        std::cout << "Warning: The level settings are not an object; the renderer keeps its settings" << std::endl;
        return;
    }
    // Missing keys read as empty, false or zero; a value of the wrong type
    // keeps the current setting.
    const Json::Value& skybox = levelSettings["mSkybox"];
    if (skybox.isNull() || skybox.isString()) mSkybox = skybox.isNull() ? std::string() : skybox.asString();
    else std::cout << "Warning: \"mSkybox\" is not a string; keeping " << mSkybox << std::endl;

    const Json::Value& useSkybox = levelSettings["mUseSkyBox"];
    if (useSkybox.isNull() || useSkybox.isBool()) mUseSkyBox = useSkybox.isBool() && useSkybox.asBool();
    else std::cout << "Warning: \"mUseSkyBox\" is not a boolean" << std::endl;

    const Json::Value& clear = levelSettings["mClearColor"];
    if (clear.isNull() || clear.isObject()) {
        // Components that are missing or not numeric stay 0: {"x": 1, "z": 0.5} becomes (1, 0,
        // 0.5).
        glm::vec3 colour(0.0f);
        const char* const axes[3] = {"x", "y", "z"};
        for (int i = 0; i < 3; ++i) {
            const Json::Value& component = clear.isObject() ? clear[axes[i]] : Json::Value::nullSingleton();
            if (component.isNumeric()) colour[i] = component.asFloat();
        }
        mClearColor = colour;
    } else {
        std::cout << "Warning: \"mClearColor\" is not a vector" << std::endl;
    }
    PostProcessing::Instance()->FromJson(levelSettings);
}

// Writes the keys that FromJson reads; a key renamed in one has to be renamed in the other.
void GraphicsManager::ToJson(Json::Value& levelSettings) const {
    levelSettings["mSkybox"] = mSkybox;
    levelSettings["mUseSkyBox"] = mUseSkyBox;
    Json::Value clear(Json::objectValue);
    clear["x"] = static_cast<double>(mClearColor.x);
    clear["y"] = static_cast<double>(mClearColor.y);
    clear["z"] = static_cast<double>(mClearColor.z);
    levelSettings["mClearColor"] = clear;
    PostProcessing::Instance()->ToJson(levelSettings);
}

// ---------------------------------------------------------------- frame

void GraphicsManager::DrawRenderables(const glm::mat4& view, const glm::mat4& projection,
                                      const std::vector<IRenderable*>& renderables, GLuint program) {
    if (program != 0) {
        glUseProgram(program);
        SetCameraMatrices(program, view, projection);
        for (IRenderable* renderable : renderables)
            if (renderable->mVisible) renderable->Render(program);
        return;
    }
    DrawRange(view, projection, renderables, 0, renderables.size());
}

void GraphicsManager::DrawRange(const glm::mat4& view, const glm::mat4& projection,
                                const std::vector<IRenderable*>& renderables, size_t begin, size_t end) {
    for (size_t i = begin; i < end && i < renderables.size(); ++i) {
        IRenderable* renderable = renderables[i];
        if (!renderable->mVisible) continue;
        const GLuint own = renderable->GetShader();
        glUseProgram(own);
        if (own == mPhongProgram) {
            glActiveTexture(GL_TEXTURE0);
            glBindTexture(GL_TEXTURE_2D, mShadowMapTexture);
            ShaderProgram::SetInt(own, "ShadowMap", 0);
        }
        SetCameraMatrices(own, view, projection);
        renderable->Render();
    }
}

void GraphicsManager::Render() {
    // The shadow map is drawn before any camera because the Phong objects read it.
    if (!mLights.empty()) RenderShadowPass();
    BeginCameraPasses();
    // Indexed so a camera that changes the list from inside a draw cannot
    // invalidate the walk.
    for (size_t i = 0; i < mCameraList.size(); ++i) {
        Camera* camera = mCameraList[i];
        // The index is the place in the list, not a count of enabled cameras. If camera 0 is
        // disabled, camera 1 still gets index 1 and no outline pass.
        if (camera->mEnabled) RenderCamera(camera, static_cast<int>(i));
    }

    if (!mDrawsStraight) ComposeFinal();
    // Cleared only after the last camera, so each enabled camera draws the same lines; they have
    // to be added again for the next frame.
    LineRenderer::Instance()->Clear();
}

// Without an effect the off-screen picture would only be copied to the
// window as it is: the cameras then draw into the window
// itself, which saves clearing the target and copying it every frame.
void GraphicsManager::BeginCameraPasses() {
    glCullFace(GL_BACK);
    const Camera* first = mCameraList.empty() ? nullptr : mCameraList.front();
    mOutlinesFirstCamera = first != nullptr && first->mEnabled && (mAlwaysComposeOutline || ShowsOutline(first));
    mOutlineAreas.clear();
    if (mOutlinesFirstCamera) {
        const WindowSettings* window = WindowSettings::Instance();
        const glm::ivec4 viewport = first->GetPixelViewport(window->mWidth, window->mHeight);
        mOutlineAreas = OutlineAreas(first, viewport);
        // Before the frame's target is bound and cleared, so that the picture
        // is drawn from its clear to its last camera without a change of
        // target in between.
        if (!mOutlineAreas.empty()) RenderOutlineMask(first, viewport, mOutlineAreas);
    }
    // Outlines are drawn over the picture where it is, so only an effect
    // (or the reference frame) needs the off-screen target.
    mDrawsStraight = PostProcessing::Instance()->mActualEffect == NoEffect && !mAlwaysComposeOutline;
    if (!mDrawsStraight) {
        mFrameOrigin = glm::ivec2(0);
        glBindFramebuffer(GL_FRAMEBUFFER, PostProcessing::Instance()->mFramebuffer);
        glClearColor(mClearColor.r, mClearColor.g, mClearColor.b, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        return;
    }
    const ViewportOffset offset = WindowSettings::Instance()->GetViewportOffset();
    mFrameOrigin = glm::ivec2(offset.x, offset.y);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    ClearTheGameArea();
}

// The window outside the configured picture (full screen on a larger
// display, or a window that has not taken its size) stays black, as the
// composite leaves it.
void GraphicsManager::ClearTheGameArea() {
    const WindowSettings* window = WindowSettings::Instance();
    int width = window->mWidth;
    int height = window->mHeight;
    // Asks for the drawable's real size, which can differ from the configured one. Without a
    // window the configured size stands.
    if (window->mWindow != nullptr) SDL_GL_GetDrawableSize(window->mWindow, &width, &height);
    const bool fillsTheWindow = mFrameOrigin == glm::ivec2(0) && width == window->mWidth && height == window->mHeight;
    if (!fillsTheWindow) {
        glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        // glClear ignores the viewport but obeys the scissor box. For a 1280x720 picture at (320,
        // 180) in a 1920x1080 window, the whole window turns black first and then only the
        // 1280x720 box gets the clear colour.
        glEnable(GL_SCISSOR_TEST);
        glScissor(mFrameOrigin.x, mFrameOrigin.y, window->mWidth, window->mHeight);
    }
    glClearColor(mClearColor.r, mClearColor.g, mClearColor.b, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
}

void GraphicsManager::RenderShadowPass() {
    glBindFramebuffer(GL_FRAMEBUFFER, mShadowMapFramebuffer);
    glCullFace(GL_FRONT);
    glViewport(0, 0, kShadowMapSize, kShadowMapSize);
    glClear(GL_DEPTH_BUFFER_BIT);
    Light* light = mLights.front();
    if (const Camera* camera = GetMainCamera()) {
        light->FitShadow(camera->mWorldToCamera, camera->mCameraToWindow, camera->mNear, camera->mFar, kShadowMapSize);
    }
    DrawRenderables(light->GetLightView(), light->GetLightProjection(), mRenderables, mShadowProgram);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void GraphicsManager::RenderCamera(Camera* camera, int index) {
    const WindowSettings* window = WindowSettings::Instance();
    const glm::ivec4 viewport = camera->GetPixelViewport(window->mWidth, window->mHeight);
    glViewport(mFrameOrigin.x + viewport.x, mFrameOrigin.y + viewport.y, viewport.z, viewport.w);

    // The outlines (their mask drawn by BeginCameraPasses) are only the
    // first camera's, when it shows an outlined object.
    const bool outlines = index == 0 && !mOutlineAreas.empty();

    glUseProgram(mPhongProgram);
    if (!mLights.empty()) UploadLights(mPhongProgram, mLights, camera->mWorldToCamera);

    // The sky goes after the opaque models at the front of the list, only
    // into the pixels they left empty, rather than under the whole picture:
    // what they draw hides it wholly either way, and the rest of the list
    // (which may let it show through) is drawn over it as before.
    const std::vector<IRenderable*>& list = camera->mDrawList;
    const bool sky = mUseSkyBox && camera->mRenderSkyBox;
    const size_t underSky = sky && !mDrawsSkyFirst ? OpaqueFront(list) : 0;
    DrawRange(camera->mWorldToCamera, camera->mCameraToWindow, list, 0, underSky);
    if (sky) RenderSkybox(camera);
    DrawRange(camera->mWorldToCamera, camera->mCameraToWindow, list, underSky, list.size());

    if (outlines) DrawOutlines(mOutlineAreas, viewport);

    LineRenderer::Instance()->Draw(camera->mWorldToCamera, camera->mCameraToWindow);
}

size_t GraphicsManager::OpaqueFront(const std::vector<IRenderable*>& renderables) {
    size_t count = 0;
    while (count < renderables.size() && (!renderables[count]->mVisible || renderables[count]->IsOpaque())) ++count;
    return count;
}

// Stops at the first visible outlined object. mAlwaysComposeOutline is tested by the caller, not
// here.
bool GraphicsManager::ShowsOutline(const Camera* camera) const {
    for (const IRenderable* renderable : camera->mDrawList) {
        if (renderable->mVisible && renderable->IsOutlined()) return true;
    }
    return false;
}

// The mask has the size of the picture and starts at its corner, wherever
// the picture lies in the window. Only the part the outline filter reads
// is cleared and drawn.
void GraphicsManager::RenderOutlineMask(const Camera* camera, const glm::ivec4& viewport,
                                        const std::vector<glm::ivec4>& areas) {
    glDisable(GL_BLEND);
    glBindFramebuffer(GL_FRAMEBUFFER, mOutlineMaskFramebuffer);
    glViewport(viewport.x, viewport.y, viewport.z, viewport.w);
    const glm::ivec4 read = MaskPartRead(areas, viewport);
    glEnable(GL_SCISSOR_TEST);
    glScissor(read.x, read.y, read.z, read.w);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glUseProgram(mOutlineProgram);
    SetCameraMatrices(mOutlineProgram, camera->mWorldToCamera, camera->mCameraToWindow);
    // Outlined objects reach the mask in their colour. Others that may cover
    // part of what the filter reads go in black, so that what stands in front
    // of an outlined object hides it in the mask as it does in the picture.
    const glm::mat4 worldToWindow = camera->mCameraToWindow * camera->mWorldToCamera;
    for (IRenderable* renderable : camera->mDrawList)
        if (renderable->mVisible && (mAlwaysComposeOutline || renderable->IsOutlined() ||
                                     MayCover(*renderable, worldToWindow, viewport, read)))
            renderable->RenderOutline(mOutlineProgram);
    glDisable(GL_SCISSOR_TEST);
    glEnable(GL_BLEND);
}

// False only when the renderable's box on screen is known to miss the part.
bool GraphicsManager::MayCover(const IRenderable& renderable, const glm::mat4& worldToWindow,
                               const glm::ivec4& viewport, const glm::ivec4& part) {
    glm::ivec4 area;
    if (!ScreenArea(renderable, worldToWindow, viewport, area)) return true;
    return area.x < part.x + part.z && part.x < area.x + area.z && area.y < part.y + part.w &&
           part.y < area.y + area.w;
}

// The box around the areas, widened by the filter's reach and kept inside
// the viewport.
glm::ivec4 GraphicsManager::MaskPartRead(const std::vector<glm::ivec4>& areas, const glm::ivec4& viewport) {
    constexpr int kFilterReach = 2;
    glm::ivec2 low(viewport.x + viewport.z, viewport.y + viewport.w);
    glm::ivec2 high(viewport.x, viewport.y);
    for (const glm::ivec4& area : areas) {
        low = glm::min(low, glm::ivec2(area.x, area.y) - kFilterReach);
        high = glm::max(high, glm::ivec2(area.x + area.z, area.y + area.w) + kFilterReach);
    }
    low = glm::max(low, glm::ivec2(viewport.x, viewport.y));
    high = glm::min(high, glm::ivec2(viewport.x + viewport.z, viewport.y + viewport.w));
    return glm::ivec4(low, glm::max(high - low, glm::ivec2(0)));
}

// At the far plane: it fills the pixels where nothing was drawn yet.
void GraphicsManager::RenderSkybox(Camera* camera) {
    glDepthMask(GL_FALSE);
    glDepthFunc(GL_LEQUAL);
    glUseProgram(mCubeMapProgram);
    glCullFace(GL_FRONT);
    SetCameraMatrices(mCubeMapProgram, camera->mWorldToCamera, camera->mCameraToWindow);
    glActiveTexture(GL_TEXTURE0);
    ShaderProgram::SetInt(mCubeMapProgram, "CubeMap", 0);
    glBindTexture(GL_TEXTURE_CUBE_MAP, mSkyboxTexture);
    if (Model* cube = GetModel("Cube")) cube->Draw();
    glUseProgram(0);
    glDepthFunc(GL_LESS);
    glDepthMask(GL_TRUE);
    glCullFace(GL_BACK);
}

// The outline is laid over the drawn picture: the filter reads the mask
// around each pixel and writes only where an outline falls. It runs only
// inside the outlined objects' boxes on screen, since reading 25 texels at
// every pixel of the window cost more than the rest of the frame; the boxes
// go in one draw (a box over another writes the same colours again).
void GraphicsManager::DrawOutlines(const std::vector<glm::ivec4>& areas, const glm::ivec4& viewport) {
    std::vector<glm::vec2> corners;
    corners.reserve(6 * areas.size());
    const glm::vec2 origin(viewport.x, viewport.y);
    const glm::vec2 size(viewport.z, viewport.w);
    for (const glm::ivec4& area : areas) {
        // The box's pixel edges in the viewport's -1..1.
        const glm::vec2 low = (glm::vec2(area.x, area.y) - origin) / size * 2.0f - 1.0f;
        const glm::vec2 high = (glm::vec2(area.x + area.z, area.y + area.w) - origin) / size * 2.0f - 1.0f;
        corners.insert(corners.end(), {low, {high.x, low.y}, high, low, high, {low.x, high.y}});
    }
    if (mOutlineAreaArray == 0) {
        glGenVertexArrays(1, &mOutlineAreaArray);
        glGenBuffers(1, &mOutlineAreaBuffer);
        glBindVertexArray(mOutlineAreaArray);
        glBindBuffer(GL_ARRAY_BUFFER, mOutlineAreaBuffer);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(glm::vec2), nullptr);
    }
    glBindVertexArray(mOutlineAreaArray);
    glBindBuffer(GL_ARRAY_BUFFER, mOutlineAreaBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(corners.size() * sizeof(glm::vec2)), corners.data(),
                 GL_STREAM_DRAW);
    glBindBuffer(GL_ARRAY_BUFFER, 0);

    glDisable(GL_DEPTH_TEST);
    glUseProgram(mApplyOutlineProgram);
    glActiveTexture(GL_TEXTURE0);
    ShaderProgram::SetInt(mApplyOutlineProgram, "OutlineMap", 0);
    ShaderProgram::SetVec2(mApplyOutlineProgram, "MaskOrigin", glm::vec2(mFrameOrigin));
    glBindTexture(GL_TEXTURE_2D, mOutlineMaskTexture);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(corners.size()));
    glBindVertexArray(0);
    glEnable(GL_DEPTH_TEST);
}

std::vector<glm::ivec4> GraphicsManager::OutlineAreas(const Camera* camera, const glm::ivec4& viewport) const {
    if (mAlwaysComposeOutline) return {viewport};
    std::vector<glm::ivec4> areas;
    const glm::mat4 worldToWindow = camera->mCameraToWindow * camera->mWorldToCamera;
    for (const IRenderable* renderable : camera->mDrawList) {
        if (!renderable->mVisible || !renderable->IsOutlined()) continue;
        glm::ivec4 area;
        if (!ScreenArea(*renderable, worldToWindow, viewport, area)) return {viewport};
        if (area.z > 0 && area.w > 0) areas.push_back(area);
    }
    return areas;
}

// The pixels of the viewport the renderable's box covers, widened by the
// outline's reach; false when that cannot be told (no box, or a box that
// reaches behind the camera).
bool GraphicsManager::ScreenArea(const IRenderable& renderable, const glm::mat4& worldToWindow,
                                 const glm::ivec4& viewport, glm::ivec4& area) {
    constexpr int kOutlineReach = 3;
    glm::vec3 low;
    glm::vec3 high;
    glm::mat4 localToWorld;
    if (!renderable.Bounds(low, high, localToWorld)) return false;
    const glm::mat4 localToWindow = worldToWindow * localToWorld;
    glm::vec2 ndcMin(std::numeric_limits<float>::max());
    glm::vec2 ndcMax(std::numeric_limits<float>::lowest());
    int behind = 0;
    for (int corner = 0; corner < 8; ++corner) {
        const glm::vec3 local((corner & 1) ? high.x : low.x, (corner & 2) ? high.y : low.y,
                              (corner & 4) ? high.z : low.z);
        const glm::vec4 clip = localToWindow * glm::vec4(local, 1.0f);
        if (!(clip.w > 1e-4f)) {
            ++behind;
            continue;
        }
        const glm::vec2 ndc = glm::vec2(clip) / clip.w;
        ndcMin = glm::min(ndcMin, ndc);
        ndcMax = glm::max(ndcMax, ndc);
    }
    // Wholly behind the camera it draws nothing; partly behind, its box on
    // screen is unbounded.
    if (behind == 8) {
        area = glm::ivec4(viewport.x, viewport.y, 0, 0);
        return true;
    }
    if (behind > 0) return false;
    ndcMin = glm::clamp(ndcMin, glm::vec2(-1.0f), glm::vec2(1.0f));
    ndcMax = glm::clamp(ndcMax, glm::vec2(-1.0f), glm::vec2(1.0f));
    const glm::vec2 size(viewport.z, viewport.w);
    const glm::ivec2 from = glm::ivec2(glm::floor((ndcMin * 0.5f + 0.5f) * size)) - kOutlineReach;
    const glm::ivec2 to = glm::ivec2(glm::ceil((ndcMax * 0.5f + 0.5f) * size)) + kOutlineReach;
    const glm::ivec2 start = glm::max(from, glm::ivec2(0));
    const glm::ivec2 end = glm::min(to, glm::ivec2(viewport.z, viewport.w));
    area = glm::ivec4(viewport.x + start.x, viewport.y + start.y, std::max(0, end.x - start.x),
                      std::max(0, end.y - start.y));
    return true;
}

void GraphicsManager::ComposeFinal() {
    PostProcessing* post = PostProcessing::Instance();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    const WindowSettings* window = WindowSettings::Instance();
    const ViewportOffset offset = window->GetViewportOffset();
    if (post->CopiesStraight(window->mWidth, window->mHeight)) {
        // Without an effect the picture is copied, not drawn again as a full-screen quad.
        glBindFramebuffer(GL_READ_FRAMEBUFFER, post->mFramebuffer);
        // The blit takes corner coordinates, not sizes: 1280x720 at offset (320, 180) goes to
        // (320, 180) through (1600, 900). Both rectangles have the same size, so nothing is
        // scaled.
        glBlitFramebuffer(0, 0, window->mWidth, window->mHeight, offset.x, offset.y, offset.x + window->mWidth,
                          offset.y + window->mHeight, GL_COLOR_BUFFER_BIT, GL_NEAREST);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        return;
    }
    post->ApplyCurrentEffect();
    // The last camera may have left a smaller viewport, so the full picture area is set before the
    // quad is drawn.
    glViewport(offset.x, offset.y, window->mWidth, window->mHeight);
    post->DrawQuad();
    glUseProgram(0);
}

// --------------------------------------------------------------- editor

void GraphicsManager::EditSettings() {
    ImGui::Checkbox("Use Skybox", &mUseSkyBox);
    if (mUseSkyBox) {
        if (ImGui::BeginCombo("SkyBox", mSkybox.c_str())) {
            for (const auto& entry : mSkyboxes) {
                // Goes through SetSkybox so that the name and the cube map change together.
                if (ImGui::Selectable(entry.first.c_str(), entry.first == mSkybox)) SetSkybox(entry.first);
            }
            ImGui::EndCombo();
        }
    } else {
        // ImGui writes three consecutive floats from this address, which are the x, y and z of the
        // vector.
        ImGui::ColorEdit3("Clear Color", &mClearColor.x);
    }
    PostProcessing* post = PostProcessing::Instance();
    if (ImGui::BeginCombo("Post Processing Effect", PostProcessing::EffectLabel(post->mActualEffect))) {
        // Effects are plain numbers from 0 to kPostEffectCount - 1, and the same number picks the
        // label and the effect.
        for (int i = 0; i < kPostEffectCount; ++i) {
            if (ImGui::Selectable(PostProcessing::EffectLabel(i), i == post->mActualEffect)) post->SetEffect(i);
        }
        ImGui::EndCombo();
    }
}
