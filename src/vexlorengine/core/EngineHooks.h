#pragma once
/*
 * EngineHooks: the calls the settings' hot keys and level changes make into
 * the level life, the renderer, physics, audio and the editor. The
 * application installs them at start-up; an empty hook does nothing, which
 * is what the settings' own tests rely on.
 */
#include <functional>
#include <json/json.h>

struct EngineHooks {
    static EngineHooks& Get();

    std::function<void()> loadLevel;
    std::function<void()> unloadLevel;
    std::function<void()> saveLevel;
    std::function<void()> awakeAll;
    // The loaded level has been woken since it was loaded.
    std::function<bool()> levelAwake;

    // Level life: after the level file was read (renderables into the
    // camera lists, skybox), before and after the tree is destroyed, and the
    // collision groups' part of an unload and a save.
    std::function<void()> afterObjectsLoaded;
    std::function<void()> beforeLevelUnloaded;
    std::function<void()> afterLevelUnloaded;
    std::function<void()> clearColliderLists;
    std::function<void()> saveCollisionGroups;
    std::function<void()> stopAllSound;
    std::function<void()> resetEditor;

    std::function<void()> setupEditorCamera;
    std::function<void()> setupGameCameras;
    std::function<void()> playLevelMusicIfStarting;

    std::function<void()> beginEditorFrame;
    std::function<void()> updateEditor;
    std::function<void()> renderEditorGui;
    std::function<void()> endEditorFrame;
    std::function<void()> destroyEditor;

    std::function<void()> resetPhysicsClock;
    std::function<void(bool)> setPhysicsEnabled;

    std::function<void(bool)> grabMouse;

    // The game's pause menu is open: Play runs the paused pass instead of
    // physics, the update pass and collisions.
    std::function<bool()> gamePaused;

    // The six volume and mute values of the "Audio Settings" block.
    std::function<void(const Json::Value&)> readAudioSettings;
    std::function<void(Json::Value&)> writeAudioSettings;

    static void Call(const std::function<void()>& hook) {
        if (hook) hook();
    }
    static void Call(const std::function<void(bool)>& hook, bool value) {
        if (hook) hook(value);
    }
};
