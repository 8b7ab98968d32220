#include "vexlorengine/editor/EditorGui.h"

#include "vexlorengine/core/EngineHooks.h"
#include "vexlorengine/core/FileSystem.h"
#include "vexlorengine/core/InputManager.h"
#include "vexlorengine/editor/Editor.h"
#include "vexlorengine/graphics/IRenderable.h"
#include "vexlorengine/editor/MenuBar.h"
#include "vexlorengine/ecs/ObjectModelHooks.h"
#include "vexlorengine/editor/TransformGizmo.h"

#include <imgui.h>
#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>
#include <imgui_internal.h>
#include <cfloat>
#include <fstream>
#include <iostream>

namespace {

SDL_Window* gWindow = nullptr;
SDL_GLContext gContext = nullptr;
bool gBackendsReady = false;

// The editor's font; the build ships DejaVu Sans in place of the original.
const char* const kFontFile = "assets/Fonts/DejaVuSans.ttf";
constexpr float kFontSize = 14.5f;

void AddEditorFont() {
    ImGuiIO& io = ImGui::GetIO();
    // The library aborts on a missing font file: look first.
    if (!std::ifstream(kFontFile).good()) {
        std::cout << "WARNING: the editor font " << kFontFile << " is missing; using the built-in font" << std::endl;
        io.Fonts->AddFontDefault();
        return;
    }
    io.Fonts->AddFontFromFileTTF(kFontFile, kFontSize);
}

// The pointer as the window's own motion events place it; unknown until the
// first motion and after the pointer leaves.
bool gPointerKnown = false;
ImVec2 gPointer;

void TrackPointer(const SDL_Event& event) {
    if (event.type == SDL_MOUSEMOTION) {
        gPointerKnown = true;
        gPointer = ImVec2(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y));
    } else if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_LEAVE) {
        gPointerKnown = false;
    }
}

// The SDL2 back end takes the desktop pointer minus the window position on
// X11; without a window manager that position is stale and every click lands
// somewhere else on the GUI. The window-relative motion events are right
// everywhere.
void UseWindowMousePosition() {
    ImGui::GetIO().MousePos = gPointerKnown ? gPointer : ImVec2(-FLT_MAX, -FLT_MAX);
}

} // namespace

void InitEditorGui(SDL_Window* window, SDL_GLContext context) {
    gWindow = window;
    gContext = context;
    if (std::string(ImGui::GetVersion()) != IMGUI_VERSION)
        std::cout << "WARNING: Dear ImGui " << ImGui::GetVersion() << " is linked, the editor was built for "
                  << IMGUI_VERSION << std::endl;
    IMGUI_CHECKVERSION();
    if (!ImGui::GetCurrentContext()) ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.ConfigFlags |= ImGuiConfigFlags_NavEnableKeyboard;
    gBackendsReady = ImGui_ImplSDL2_InitForOpenGL(window, context) && ImGui_ImplOpenGL3_Init("#version 430");
    if (!gBackendsReady) std::cout << "ERROR: the editor GUI could not start its SDL2 and OpenGL back ends" << std::endl;
    AddEditorFont();
}

bool EditorFrameBegun() {
    ImGuiContext* context = ImGui::GetCurrentContext();
    return context && context->WithinFrameScope;
}

void BeginEditorFrame() {
    if (!ImGui::GetCurrentContext() || EditorFrameBegun()) return;
    if (gBackendsReady) {
        ImGui_ImplOpenGL3_NewFrame();
        ImGui_ImplSDL2_NewFrame();
        UseWindowMousePosition();
    }
    ImGui::NewFrame();
    TransformGizmo::StartFrame();
}

void RenderEditorGui() {
    if (!EditorFrameBegun()) return;
    ImGui::Render();
    if (!gBackendsReady) return;
    SDL_GL_MakeCurrent(gWindow, gContext);
    ImDrawData* data = ImGui::GetDrawData();
    if (data && data->Valid) ImGui_ImplOpenGL3_RenderDrawData(data);
    SDL_GL_MakeCurrent(gWindow, gContext);
}

void EndEditorFrame() {
    if (EditorFrameBegun()) ImGui::EndFrame();
}

void ShutdownEditorGui() {
    Editor::Destroy();
    if (!ImGui::GetCurrentContext()) return;
    if (gBackendsReady) {
        ImGui_ImplOpenGL3_Shutdown();
        ImGui_ImplSDL2_Shutdown();
    }
    gBackendsReady = false;
    ImGui::DestroyContext();
    TransformGizmo::Reset();
    InputManager::Instance()->mEventObserver = nullptr;
}

void InstallEditorHooks() {
    EngineHooks& hooks = EngineHooks::Get();
    hooks.beginEditorFrame = BeginEditorFrame;
    hooks.updateEditor = [] { Editor::Instance()->Update(); };
    hooks.renderEditorGui = RenderEditorGui;
    hooks.endEditorFrame = EndEditorFrame;
    hooks.destroyEditor = Editor::Destroy;
    hooks.resetEditor = Editor::ResetForLevelLoad;
    ObjectModelHooks::Get().componentAdded = [](Component* added) {
        MenuBar::TakeWorldCameras(dynamic_cast<IRenderable*>(added));
    };
    // A running path test has moved its object: no save (Ctrl+S, leaving
    // Edit for Play) and no level change keeps it there.
    const std::function<void()> save = hooks.saveLevel;
    hooks.saveLevel = [save] {
        if (Editor* editor = Editor::Existing()) editor->StopPathTest();
        EngineHooks::Call(save);
    };
    const std::function<void()> setupCamera = hooks.setupEditorCamera;
    hooks.setupEditorCamera = [setupCamera] {
        Editor::LoadCameraArchetype();
        EngineHooks::Call(setupCamera);
    };
    const std::function<void()> unload = hooks.unloadLevel;
    hooks.unloadLevel = [unload] {
        if (Editor* editor = Editor::Existing()) editor->StopPathTest();
        EngineHooks::Call(unload);
    };
    InputManager::Instance()->mEventObserver = [](const SDL_Event& event) {
        TrackPointer(event);
        if (ImGui::GetCurrentContext()) ImGui_ImplSDL2_ProcessEvent(&event);
    };
}
