#include "vexlorengine/editor/EditorGui.h"

#include "vexlorengine/core/EngineHooks.h"
#include "vexlorengine/core/FileSystem.h"
#include "vexlorengine/core/InputManager.h"
#include "vexlorengine/editor/Editor.h"
#include "vexlorengine/editor/TransformGizmo.h"

#include <imgui.h>
#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>
#include <imgui_internal.h>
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
    InputManager::Instance()->mEventObserver = [](const SDL_Event& event) {
        if (ImGui::GetCurrentContext()) ImGui_ImplSDL2_ProcessEvent(&event);
    };
}
