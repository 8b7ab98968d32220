/*
 * Moves the process into a temporary working directory for each test, so that relative asset paths
 * resolve there, and sets edit mode. A derived fixture calls this SetUp before its own work and
 * this TearDown after it, because the directory and the level root must exist in between.
 */
#pragma once
// Runs each test in a fresh folder holding assets/Levels and
// assets/Archetypes, so saving never touches the checkout.
#include "ObjectModelFixture.h"
#include "vexlorengine/core/FileSystem.h"
#include "vexlorengine/core/GlobalSettings.h"

#include <cstdlib>
#include <filesystem>

class TempAssetsTest : public ObjectModelTest {
protected:
    void SetUp() override {
        ObjectModelTest::SetUp();
        mOldDirectory = std::filesystem::current_path();
        // A writable array, because mkdtemp replaces the X characters in place.
        char pattern[] = "/tmp/ecs-test-XXXXXX";
        mDirectory = mkdtemp(pattern);
        std::filesystem::current_path(mDirectory);
        std::filesystem::create_directories("assets/Levels");
        std::filesystem::create_directories("assets/Archetypes");
        GlobalSettings::Instance()->mEngineMode = EngineMode::Edit;
    }
    void TearDown() override {
        // Leaves the directory before deleting it, so the process is not left in a removed one.
        std::filesystem::current_path(mOldDirectory);
        std::filesystem::remove_all(mDirectory);
        ObjectModelTest::TearDown();
    }

    static void WriteFile(const std::string& path, const std::string& text) {
        ASSERT_TRUE(FileSystem::WriteAtomic(path, text));
    }
    static std::string ReadFile(const std::string& path) {
        std::string text;
        FileSystem::ReadAll(path, text);
        return text;
    }
    void Reload() {
        mManager->DestroyRoot();
        mRoot = mManager->CreateRoot();
    }

    std::filesystem::path mOldDirectory;
    std::string mDirectory;
};
