#pragma once
// A menu level built in code: the screen cameras, a HUD, tagged buttons
// with their neighbours, and helpers that press keys and run the passes the
// frame update runs (the normal pass while closed, the paused one while open).
#include "game/GameRegistration.h"
#include "game/levels/Menu.h"
#include "game/levels/MenuHooks.h"
#include "vexlorengine/core/GlobalSettings.h"
#include "vexlorengine/core/InputManager.h"
#include "vexlorengine/ecs/ComponentRegistry.h"
#include "vexlorengine/ecs/GameObject.h"
#include "vexlorengine/ecs/Manager.h"
#include "vexlorengine/graphics/Camera.h"
#include "vexlorengine/graphics/GraphicsManager.h"
#include "vexlorengine/graphics/ModelRenderer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

class MenuTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterEngineComponents();
        RegisterGameComponents();
        mManager = ObjectManager::Instance();
        mManager->CreateRoot();
        GlobalSettings::Instance()->mEngineMode = EngineMode::Play;
        GlobalSettings::Instance()->mRunning = true;
        GraphicsManager::Instance()->mLevelLoaded = false;
        ResetShared();
        ResetInput();
    }

    void TearDown() override {
        mManager->DestroyRoot();
        mManager->mTagIndex.clear();
        ResetShared();
        ResetInput();
        MenuHooks::Get() = MenuHooks();
    }

    static void ResetShared() {
        Menu* menu = Menu::Instance();
        menu->ForgetLevel();
        menu->mOpen = false;
        menu->mIsMainMenu = true;
        menu->mCoverDismissed = false;
        menu->mNavigationLocked = false;
        menu->mEditorSetUpDone = false;
    }

    static void ResetInput() {
        InputManager* input = InputManager::Instance();
        input->mKeys.clear();
        input->mButtons.clear();
        input->mController = nullptr;
        input->mMouseRight = Up;
        input->mMouseLeft = Up;
        input->mMouseWheel = 0;
        input->mLeftStick = glm::vec2(0.0f);
    }

    GameObject* Make(const std::string& name, GameObject* parent = nullptr) {
        return mManager->CreateObject(name, parent);
    }

    Camera* MakeScreen(const std::string& name, bool enabled = true) {
        GameObject* object = Make(name);
        Camera* camera = static_cast<Camera*>(object->InsertComponent(std::make_unique<Camera>()));
        camera->mEnabled = enabled;
        return camera;
    }

    bool ScreenOn(const std::string& name) const {
        GameObject* object = mManager->FindByName(name);
        return object && object->GetComponent<Camera>()->mEnabled;
    }

    // A button object tagged "MainButton" with a renderable and neighbours.
    template <class T>
    T* MakeButton(const std::string& name, const std::string& top = "", const std::string& bottom = "",
                  const std::string& left = "", const std::string& right = "") {
        GameObject* object = Make(name);
        object->mTag.AddTag("MainButton");
        mManager->AddToTag(object, "MainButton");
        object->InsertComponent(std::make_unique<ModelRenderer>());
        T* button = static_cast<T*>(object->InsertComponent(std::make_unique<T>()));
        button->mTopButtonName = top;
        button->mBottomButtonName = bottom;
        button->mLeftButtonName = left;
        button->mRightButtonName = right;
        button->Initialize();
        return button;
    }

    // The screens every menu level holds, the menu object and its component.
    Menu* MakeMenuLevel(bool mainMenu) {
        for (const char* screen : {"CoverCamera", "CameraMenuBackground", "CameraMenu", "CameraSettings",
                                   "CameraSure", "CreditsCamera", "ControlsCamera", "HUD", "DurvoCamera"}) {
            MakeScreen(screen);
        }
        Menu::Instance()->mIsMainMenu = mainMenu;
        GameObject* object = Make("MenuObject");
        Menu* menu = static_cast<Menu*>(object->InsertComponent(std::make_unique<Menu>()));
        menu->Initialize();
        return menu;
    }

    static void Press(int key) { InputManager::Instance()->mKeys[key] = Pressed; }
    static void Hold(int key) { InputManager::Instance()->mKeys[key] = Held; }
    static void Release(int key) { InputManager::Instance()->mKeys[key] = Up; }

    // One frame of logic as the frame update chooses it, then the input
    // states age as the input manager would age them.
    void Frame() {
        if (Menu::Instance()->mOpen) mManager->PausedUpdate();
        else mManager->Update();
        for (auto& entry : InputManager::Instance()->mKeys) {
            if (entry.second == Pressed) entry.second = Held;
            if (entry.second == Released) entry.second = Up;
        }
        InputManager::Instance()->mMouseRight = Up;
        InputManager::Instance()->mMouseWheel = 0;
    }

    // Space down for one frame, then up for one frame.
    void Tap(int key) {
        Press(key);
        Frame();
        Release(key);
        Frame();
    }

    GameObject* Selected() const { return Menu::Instance()->mSelected; }

    ObjectManager* mManager = nullptr;
};
