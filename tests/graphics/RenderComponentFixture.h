/*
 * Builds a new object tree under a fresh root for each test and puts the changed engine singletons
 * back afterwards. SetUp clears the renderer's load flag and editor camera, then records engine
 * mode, window size and frame time; TearDown destroys the tree and restores those values. In
 * between, tests fill the tree through Make and Attach, which return raw pointers to what the tree
 * owns, so these end with TearDown.
 */
#pragma once
// A fresh level root for every render-component test, with the renderer's
// lists as a level load leaves them. Nothing here needs a GL context.
#include "vexlorengine/core/FrameRateController.h"
#include "vexlorengine/core/GlobalSettings.h"
#include "vexlorengine/core/Random.h"
#include "vexlorengine/core/WindowSettings.h"
#include "vexlorengine/ecs/GameObject.h"
#include "vexlorengine/ecs/Manager.h"
#include "vexlorengine/graphics/Camera.h"
#include "vexlorengine/graphics/GraphicsManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

class RenderComponentTest : public ::testing::Test {
protected:
    void SetUp() override {
        mGraphics = GraphicsManager::Instance();
        mGraphics->mLevelLoaded = false;
        mGraphics->mEditorCamera = nullptr;
        mManager = ObjectManager::Instance();
        mRoot = mManager->CreateRoot();
        mSavedMode = GlobalSettings::Instance()->mEngineMode;
        mSavedWidth = WindowSettings::Instance()->mWidth;
        mSavedHeight = WindowSettings::Instance()->mHeight;
        mSavedDt = FrameRateController::Instance()->mDt;
        // A fixed seed makes random draws repeat from run to run.
        Random::Seed(1234);
    }

    void TearDown() override {
        mManager->DestroyRoot();
        mGraphics->mLevelLoaded = false;
        mGraphics->mEditorCamera = nullptr;
        GlobalSettings::Instance()->mEngineMode = mSavedMode;
        WindowSettings::Instance()->mWidth = mSavedWidth;
        WindowSettings::Instance()->mHeight = mSavedHeight;
        FrameRateController::Instance()->mDt = mSavedDt;
    }

    GameObject* Make(const std::string& name, GameObject* parent = nullptr) {
        return mManager->CreateObject(name, parent);
    }

    // A component of class T on object, set up by prepare before its
    // Initialize runs (as the level reader does after FromJson).
    template <class T, class Prepare>
    T* Attach(GameObject* object, Prepare prepare) {
        auto owned = std::make_unique<T>();
        // The raw pointer is taken before the move, which leaves owned empty. Insertion comes
        // before Initialize, so the component already belongs to its object when it starts.
        T* component = owned.get();
        object->InsertComponent(std::move(owned));
        prepare(*component);
        component->Initialize();
        return component;
    }

    template <class T>
    T* Attach(GameObject* object) {
        return Attach<T>(object, [](T&) {});
    }

    // The transform is left untouched; only the preference differs from a default camera.
    Camera* MakeCamera(const std::string& name, int preference) {
        return Attach<Camera>(Make(name), [preference](Camera& camera) { camera.mPreference = preference; });
    }

    GraphicsManager* mGraphics = nullptr;
    ObjectManager* mManager = nullptr;
    GameObject* mRoot = nullptr;
    EngineMode mSavedMode = EngineMode::Edit;
    int mSavedWidth = 0;
    int mSavedHeight = 0;
    float mSavedDt = 0.0f;
};
