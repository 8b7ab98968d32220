#pragma once
/*
 * Menu: the main menu and the in-game pause menu. The state lives in one
 * shared instance (Menu::Instance, never attached to an object, alive until
 * the program ends); each menu level carries a Menu component whose
 * operations drive that instance, so the state survives level changes.
 *
 * Screens are camera objects: opening one enables its Camera and disables
 * the others. While mOpen is set the game is paused: the frame update runs
 * the paused pass instead of physics, updates and collisions, and the
 * buttons (MenuButton family) do their work in PausedUpdate.
 */
#include "game/levels/MenuButton.h"
#include "vexlorengine/core/Timer.h"
#include "vexlorengine/ecs/Component.h"
#include "vexlorengine/ecs/ComponentHandle.h"
#include "vexlorengine/ecs/Listener.h"

#include <map>
#include <string>

class Camera;
class DurvoHealthComponent;
class GameObject;

class Menu : public Component, public korb::Listener {
    VEXLOR_COMPONENT(Menu, Component)

public:
    static Menu* Instance();
    ~Menu() override;

    void Initialize() override;
    void Awake() override;
    void Update() override;
    void EditorUpdate() override;
    void PausedUpdate() override;
    void Edit() override;
    void ToJson(Json::Value& value) override;
    void FromJson(Json::Value& value) override;
    void HandleEvent(const korb::Event& event) override { (void)event; }

    // Operations on the shared state (called on the instance).
    void Navigate();
    void SelectTop();
    void SelectBottom();
    void SelectLeft();
    void SelectRight();
    MenuButton* GetSelectedButton() const;
    void BuildButtonMap();
    static void SetCameraEnabled(const std::string& name, bool on);
    // Selects the object of that name and sets its button's selected flag;
    // a name that matches no object leaves the selection as it is.
    void SelectByName(const std::string& name);
    // The sub-screen that shows goes back to the screen it was opened from;
    // false when the button screen itself shows.
    bool BackOut();
    // Drops every link into the level's object tree.
    void ForgetLevel();

    bool mNavigationLocked = false;
    // Handles: a button deleted in the editor while the menu is up reads as none.
    std::map<std::string, ObjectHandle> mButtonMap;
    bool mEditorSetUpDone = false;
    ObjectHandle mSelected;
    bool mIsMainMenu = true;
    bool mCoverDismissed = false;
    ObjectHandle mMenuCameraObject;
    ComponentHandle<Camera> mMenuCamera;
    ComponentHandle<DurvoHealthComponent> mVehicleHealth;
    bool mOpen = false;
    Timer mStickTimer;

private:
    void PlaceScreens(const GameObject* anchor);
    void UpdateMainMenu();
    void UpdateGameLevel();
    void ClosePauseMenu();
    void SwitchScreensOff();
    void MarkPlayButtonSelected();
    bool VehicleAlive() const;
    void NavigateByStick();
    void NavigateByKeys();
    void SelectNeighbour(std::string MenuButton::*name);
};
