#pragma once
// Headless Dear ImGui for the inspector tests: no window and no back end.
// Widgets are "clicked" with ImGui's own remote activation (the same path
// keyboard navigation takes), tree nodes and headers opened through the
// window's state storage, and every test runs in a fresh assets/ folder.
#include "vexlorengine/ecs/GameObject.h"
#include "vexlorengine/ecs/Manager.h"

#include <gtest/gtest.h>
#include <imgui.h>
#include <imgui_internal.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

class InspectorTest : public ::testing::Test {
protected:
    void SetUp() override {
        mContext = ImGui::CreateContext();
        ImGuiIO& io = ImGui::GetIO();
        io.DisplaySize = ImVec2(1280.0f, 1024.0f);
        io.DeltaTime = 1.0f / 60.0f;
        io.IniFilename = nullptr;
        unsigned char* pixels = nullptr;
        int width = 0;
        int height = 0;
        io.Fonts->GetTexDataAsRGBA32(&pixels, &width, &height);

        mOldDirectory = std::filesystem::current_path();
        char pattern[] = "/tmp/inspector-test-XXXXXX";
        mDirectory = mkdtemp(pattern);
        std::filesystem::current_path(mDirectory);
        std::filesystem::create_directories("assets/Archetypes");

        mManager = ObjectManager::Instance();
        mManager->CreateRoot();
    }

    void TearDown() override {
        mManager->DestroyRoot();
        std::filesystem::current_path(mOldDirectory);
        std::filesystem::remove_all(mDirectory);
        ImGui::DestroyContext(mContext);
    }

    // One frame that draws body inside the window "Inspector"; the nodes
    // kept open by Open are opened first.
    void Frame(const std::function<void()>& body) {
        ImGui::NewFrame();
        ImGui::SetNextWindowPos(ImVec2(0.0f, 0.0f));
        ImGui::SetNextWindowSize(ImVec2(600.0f, 1000.0f));
        ImGui::Begin("Inspector");
        for (const auto& open : mOpen) ImGui::GetStateStorage()->SetInt(IdOf(open), 1);
        body();
        ImGui::End();
        ImGui::Render();
    }

    // Keeps the tree node or header labelled path.back() (inside the ID
    // scopes before it) open in every following frame.
    void Open(std::initializer_list<std::string> path) { mOpen.emplace_back(path); }

    // Presses the widget at path in the second of two frames of body.
    void Click(std::initializer_list<std::string> path, const std::function<void()>& body) {
        const std::vector<std::string> target(path);
        Frame([&] {
            ImGui::ActivateItem(IdOf(target));
            body();
        });
        Frame(body);
    }

    // The id of the last label, under the earlier ones as pushed ids, in the
    // current window.
    static ImGuiID IdOf(const std::vector<std::string>& path) {
        for (std::size_t i = 0; i + 1 < path.size(); ++i) ImGui::PushID(path[i].c_str());
        const ImGuiID id = ImGui::GetID(path.back().c_str());
        for (std::size_t i = 0; i + 1 < path.size(); ++i) ImGui::PopID();
        return id;
    }

    GameObject* Make(const std::string& name) { return mManager->CreateObject(name); }

    ImGuiContext* mContext = nullptr;
    ObjectManager* mManager = nullptr;
    std::filesystem::path mOldDirectory;
    std::string mDirectory;
    std::vector<std::vector<std::string>> mOpen;
};
