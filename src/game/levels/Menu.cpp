/*
 * Runs the main menu and the pause menu on one shared state that the Menu components of the levels
 * drive. Awake ties that state to the level's objects by name, and the destructor unties it. While
 * the menu is closed, Update watches for the input that opens it; once mOpen is set, PausedUpdate
 * handles going back, moving the selection and closing. A selection is an object plus a flag on
 * its button, and a move follows the neighbour names stored in the buttons.
 */
#include "game/levels/Menu.h"

#include "game/actors/DurvoHealthComponent.h"
#include "game/levels/ContinueButton.h"
#include "game/levels/CreditsButton.h"
#include "game/levels/ExitButton.h"
#include "game/levels/FullScreen.h"
#include "game/levels/HowToPlayButton.h"
#include "game/levels/MenuJson.h"
#include "game/levels/Mute.h"
#include "game/levels/OptionsButton.h"
#include "game/levels/Resolution.h"
#include "game/levels/RestartButton.h"
#include "game/levels/ReturnGameMainMenu.h"
#include "game/levels/ReturnMainMenu.h"
#include "game/levels/VSYNC.h"
#include "game/levels/VolumeDown.h"
#include "game/levels/VolumeUP.h"
#include "vexlorengine/core/InputManager.h"
#include "vexlorengine/ecs/GameObject.h"
#include "vexlorengine/ecs/Manager.h"
#include "vexlorengine/graphics/Camera.h"
#include "vexlorengine/graphics/IRenderable.h"
#include "vexlorengine/physics/PhysicsSystem.h"

#include <imgui.h>
#include <memory>

namespace {
// A stick held past the threshold moves the selection at most once per 250 ms, so about four steps
// a second.
const float kStickDelayMs = 250.0f;
const float kStickThreshold = 0.25f;
const char* const kPlayButton = "PlayButton";
// The screens that cover the button screen. CameraMenu is left out because it is switched
// separately.
const char* const kOverlayScreens[] = {"CameraSettings", "CameraSure", "CreditsCamera", "ControlsCamera"};

// A function-local static is built on first use, so the slot exists no matter which code asks for
// it first.
std::unique_ptr<Menu>& SharedSlot() {
    static std::unique_ptr<Menu> sInstance;
    return sInstance;
}

GameObject* Find(const std::string& name) { return ObjectManager::Instance()->FindByName(name); }

bool KeyPressed(int key) { return InputManager::Instance()->GetKey(key) == Pressed; }

bool ButtonPressed(SDL_GameControllerButton button) {
    return InputManager::Instance()->GetButton(static_cast<uint8_t>(button)) == Pressed;
}

// Escape or the controller's B leave a sub-screen for the screen it came from.
bool BackKeyPressed() {
    InputManager* input = InputManager::Instance();
    if (input->mController != nullptr && ButtonPressed(SDL_CONTROLLER_BUTTON_B)) return true;
    return KeyPressed(SDLK_ESCAPE);
}

bool PauseKeyPressed() { return ButtonPressed(SDL_CONTROLLER_BUTTON_START) || KeyPressed(SDLK_ESCAPE); }

bool CoverDismissKeyPressed() {
    InputManager* input = InputManager::Instance();
    return ButtonPressed(SDL_CONTROLLER_BUTTON_START) || ButtonPressed(SDL_CONTROLLER_BUTTON_A) ||
           KeyPressed(SDLK_SPACE) || KeyPressed(SDLK_RETURN) || KeyPressed(SDLK_ESCAPE) ||
           input->mMouseRight == Pressed || input->mMouseWheel == 1;
}

// A camera object that does not exist, or has no Camera, is skipped, so levels may lack some of
// the screens.
void RemoveFromCamera(const std::string& cameraName, IRenderable* renderable) {
    GameObject* object = Find(cameraName);
    Camera* camera = object ? object->GetComponent<Camera>() : nullptr;
    if (camera) camera->RemoveRenderable(renderable);
}
}  // namespace

Menu* Menu::Instance() {
    std::unique_ptr<Menu>& slot = SharedSlot();
    // The shared instance is attached to no object, so its mOwner is null. Methods that need a
    // position get the owner of the level's component passed in.
    if (!slot) slot.reset(new Menu());
    return slot.get();
}

Menu::~Menu() {
    // A level's component going away takes the level's objects with it: the
    // shared state must not keep pointing into the old tree, nor keep a
    // level without a menu paused.
    std::unique_ptr<Menu>& slot = SharedSlot();
    // Nothing is released when no shared state exists, when the shared instance itself is being
    // destroyed, or when this Menu was never attached to an object.
    if (!slot || slot.get() == this || mOwner == nullptr) return;
    slot->ForgetLevel();
    slot->mOpen = false;
}

// Clears just the links into the level. mIsMainMenu and mCoverDismissed stay, so a cover that was
// dismissed once remains dismissed in later levels.
void Menu::ForgetLevel() {
    mButtonMap.clear();
    mSelected = nullptr;
    mMenuCameraObject = nullptr;
    mMenuCamera = nullptr;
    mVehicleHealth = nullptr;
}

void Menu::Initialize() {
    Menu* shared = Instance();
    shared->mOpen = false;
    shared->mStickTimer.Start();
}

void Menu::Awake() {
    Menu* shared = Instance();
    shared->BuildButtonMap();
    // Finds the menu camera that the next line switches off, so the two can't trade places.
    shared->PlaceScreens(mOwner);
    if (shared->mMenuCamera) shared->mMenuCamera->mEnabled = false;
    for (const char* screen : kOverlayScreens) SetCameraEnabled(screen, false);
    shared->mSelected = Find(kPlayButton);
    shared->MarkPlayButtonSelected();
    // Coming back to the main menu later in the same run skips the cover.
    if (shared->mCoverDismissed) {
        if (GameObject* cover = Find("CoverCamera")) cover->Deactivate();
    }
    if (!shared->mIsMainMenu) {
        GameObject* durvo = Find("Durvo");
        // Stored on the level's own component; Update hands it to the shared instance each time it
        // runs the game level.
        mVehicleHealth = durvo ? durvo->GetComponent<DurvoHealthComponent>() : nullptr;
    }
}

void Menu::PlaceScreens(const GameObject* anchor) {
    mMenuCameraObject = Find("CameraMenu");
    mMenuCamera = mMenuCameraObject ? mMenuCameraObject->GetComponent<Camera>() : nullptr;
    // The camera links are refreshed even without an anchor; just the moving of the screens needs
    // one.
    if (anchor == nullptr) return;
    const glm::vec3 center = anchor->mTransform.mWorldPosition;
    for (const char* name : {"CameraMenu", "CameraSettings", "CameraSure"}) {
        GameObject* screen = Find(name);
        if (!screen) continue;
        // The screen takes x and y from the anchor and keeps its own depth: an anchor at (10, 4,
        // 0) and a screen at z 30 give (10, 4, 30).
        screen->mTransform.SetWorldPosition(glm::vec3(center.x, center.y, screen->mTransform.mWorldPosition.z));
    }
}

void Menu::BuildButtonMap() {
    mButtonMap.clear();
    for (GameObject* button : ObjectManager::Instance()->FindByTag("MainButton")) {
        // The map is keyed by name, so buttons that share a name share one entry.
        mButtonMap[button->mName] = Find(button->mName);
        IRenderable* renderable = button->GetDerivedComponent<IRenderable>();
        if (!renderable) continue;
        RemoveFromCamera("DurvoCamera", renderable);
        RemoveFromCamera("HUD", renderable);
        // Each tag takes the button off the screens it does not belong to: a SettingsButton stays
        // with CameraSettings and an AUSButton with CameraSure. A button with neither tag keeps
        // its place on the menu screens.
        if (button->mTag.HasTag("SettingsButton")) {
            RemoveFromCamera("CameraMenu", renderable);
            RemoveFromCamera("CameraSure", renderable);
        }
        if (button->mTag.HasTag("AUSButton")) {
            RemoveFromCamera("CameraMenu", renderable);
            RemoveFromCamera("CameraSettings", renderable);
        }
    }
}

void Menu::SetCameraEnabled(const std::string& name, bool on) {
    GameObject* object = Find(name);
    Camera* camera = object ? object->GetComponent<Camera>() : nullptr;
    if (camera) camera->mEnabled = on;
}

void Menu::Update() {
    Menu* shared = Instance();
    if (shared->mOpen) return;
    // Play may move or replace objects, so the editor set-up is marked to run again.
    shared->mEditorSetUpDone = false;
    if (shared->mIsMainMenu) {
        shared->UpdateMainMenu();
    } else {
        // The shared instance has no level of its own, so it borrows the health link of this
        // component before VehicleAlive reads it.
        shared->mVehicleHealth = mVehicleHealth;
        shared->UpdateGameLevel();
    }
    shared->MarkPlayButtonSelected();
}

// Needs no key once the cover is gone: the menu opens by itself in the first update, and from then
// on PausedUpdate does the work.
void Menu::UpdateMainMenu() {
    if (CoverDismissKeyPressed()) {
        mCoverDismissed = true;
        SetCameraEnabled("CameraMenu", true);
        if (GameObject* cover = Find("CoverCamera")) cover->Deactivate();
    }
    if (mMenuCamera) mMenuCamera->mEnabled = true;
    SetCameraEnabled("CameraMenuBackground", true);
    mOpen = true;
    // With the cover still up, the opening just made is taken back, so Update runs again next
    // frame and keeps looking for a key.
    if (!mCoverDismissed) {
        mOpen = false;
        SetCameraEnabled("CameraMenu", false);
    }
    SwitchScreensOff();
    mSelected = Find(kPlayButton);
}

void Menu::UpdateGameLevel() {
    if (mMenuCamera && mMenuCamera->mEnabled) mMenuCamera->mEnabled = false;
    // A level without a CameraMenu object can't be paused, and neither can one whose vehicle has
    // no health left.
    if (!PauseKeyPressed() || Find("CameraMenu") == nullptr || mOpen || !VehicleAlive()) return;
    if (mMenuCamera) mMenuCamera->mEnabled = true;
    SwitchScreensOff();
    // ClosePauseMenu switches the HUD on again; the two have to stay paired.
    SetCameraEnabled("HUD", false);
    mOpen = true;
    mSelected = Find(kPlayButton);
}

// No health component counts as alive, so a level without a vehicle can still be paused.
bool Menu::VehicleAlive() const { return mVehicleHealth == nullptr || mVehicleHealth->mHealth > 0.0f; }

void Menu::SwitchScreensOff() {
    for (const char* screen : kOverlayScreens) SetCameraEnabled(screen, false);
}

void Menu::MarkPlayButtonSelected() {
    if (!mSelected) return;
    // Sets the flag when the selection is the play button and leaves other selections alone.
    if (ContinueButton* play = mSelected->GetComponent<ContinueButton>()) play->mSelected = true;
}

void Menu::PausedUpdate() {
    Menu* shared = Instance();
    // A sub-screen takes the back key first, so it does not also close the pause menu.
    if (shared->mOpen && BackKeyPressed() && shared->BackOut()) return;
    if (shared->mOpen) shared->Navigate();
    // Escape is both a back key and a pause key. With a sub-screen showing, BackOut has already
    // returned above; otherwise the same press closes the menu here. The main menu can't be closed
    // this way.
    if (!shared->mIsMainMenu && PauseKeyPressed() && Find("CameraMenu") != nullptr && shared->mOpen) {
        shared->ClosePauseMenu();
    }
}

// Asks the buttons in order of their names and stops at the first that had a sub-screen to leave,
// so one press goes back one step. Buttons that no longer exist are passed over.
bool Menu::BackOut() {
    for (const auto& entry : mButtonMap) {
        MenuButton* button = entry.second ? entry.second->GetDerivedComponent<MenuButton>() : nullptr;
        if (button && button->Back()) return true;
    }
    return false;
}

void Menu::ClosePauseMenu() {
    for (const auto& entry : mButtonMap) {
        MenuButton* button = entry.second ? entry.second->GetDerivedComponent<MenuButton>() : nullptr;
        if (!button) continue;
        button->Close();
        // The next opening starts at the play button, so a flag left on another button would show
        // two as selected.
        button->mSelected = false;
    }
    if (mMenuCamera) mMenuCamera->mEnabled = false;
    SwitchScreensOff();
    SetCameraEnabled("HUD", true);
    mOpen = false;
    // Physics stood still while the menu was open, so its clock is reset as play resumes.
    PhysicsSystem::Instance()->ResetClock();
}

void Menu::Navigate() {
    // mNavigationLocked holds the selection in place for both stick and keys.
    if (!mSelected || mNavigationLocked) return;
    NavigateByStick();
    NavigateByKeys();
}

void Menu::NavigateByStick() {
    InputManager* input = InputManager::Instance();
    if (input->mController == nullptr || mStickTimer.ElapsedMs() < kStickDelayMs) return;
    const glm::vec2 stick = input->mLeftStick;
    // A pointer to member names which neighbour field to follow, so one routine serves all four
    // directions.
    std::string MenuButton::*edge = nullptr;
    // The vertical axis is tested first and wins: a stick at (0.9, 0.3) moves up, not right.
    if (stick.y > kStickThreshold) edge = &MenuButton::mTopButtonName;
    else if (stick.y < -kStickThreshold) edge = &MenuButton::mBottomButtonName;
    else if (stick.x < -kStickThreshold) edge = &MenuButton::mLeftButtonName;
    else if (stick.x > kStickThreshold) edge = &MenuButton::mRightButtonName;
    // A centred stick leaves before the timer restarts, so the first push after a rest acts
    // without delay.
    if (edge == nullptr) return;
    mStickTimer.Start();
    // The old button is told before the selection moves and the new one after it. At a wall both
    // calls reach the same button.
    if (MenuButton* before = GetSelectedButton()) before->OnDeselect();
    SelectNeighbour(edge);
    if (MenuButton* after = GetSelectedButton()) after->OnSelect();
}

void Menu::NavigateByKeys() {
    std::string MenuButton::*edge = nullptr;
    if (KeyPressed(SDLK_w) || KeyPressed(SDLK_UP)) edge = &MenuButton::mTopButtonName;
    else if (KeyPressed(SDLK_s) || KeyPressed(SDLK_DOWN)) edge = &MenuButton::mBottomButtonName;
    else if (KeyPressed(SDLK_a) || KeyPressed(SDLK_LEFT)) edge = &MenuButton::mLeftButtonName;
    else if (KeyPressed(SDLK_d) || KeyPressed(SDLK_RIGHT)) edge = &MenuButton::mRightButtonName;
    // The selection is tested again because the stick step and its button callbacks ran since
    // Navigate looked at it.
    if (edge == nullptr || !mSelected) return;
    if (MenuButton* before = GetSelectedButton()) before->OnDeselect();
    SelectNeighbour(edge);
    if (Resolution* resolution = mSelected ? mSelected->GetComponent<Resolution>() : nullptr) resolution->OnSelect();
}

void Menu::SelectTop() { SelectNeighbour(&MenuButton::mTopButtonName); }
void Menu::SelectBottom() { SelectNeighbour(&MenuButton::mBottomButtonName); }
void Menu::SelectLeft() { SelectNeighbour(&MenuButton::mLeftButtonName); }
void Menu::SelectRight() { SelectNeighbour(&MenuButton::mRightButtonName); }

void Menu::SelectNeighbour(std::string MenuButton::*name) {
    MenuButton* current = GetSelectedButton();
    if (!current || (current->*name).empty()) return;
    GameObject* next = Find(current->*name);
    // A name that matches no object is a wall like an empty one.
    if (!next) return;
    // The old flag is cleared after the target was found, so a wall leaves the current button
    // selected.
    current->mSelected = false;
    mSelected = next;
    if (MenuButton* button = GetSelectedButton()) button->mSelected = true;
}

void Menu::SelectByName(const std::string& name) {
    GameObject* next = Find(name);
    if (!next) return;
    // The flag of the button left behind is not cleared here, unlike in SelectNeighbour; that is
    // up to the caller.
    mSelected = next;
    if (MenuButton* button = GetSelectedButton()) button->mSelected = true;
}

// Tries the button classes in order and returns the first match. The last line asks for MenuButton
// itself, so a new button class gets its own line in this list.
MenuButton* Menu::GetSelectedButton() const {
    if (!mSelected) return nullptr;
    const GameObject* o = mSelected;
    if (auto* b = o->GetComponent<ContinueButton>()) return b;
    if (auto* b = o->GetComponent<OptionsButton>()) return b;
    if (auto* b = o->GetComponent<ExitButton>()) return b;
    if (auto* b = o->GetComponent<RestartButton>()) return b;
    if (auto* b = o->GetComponent<ReturnMainMenu>()) return b;
    if (auto* b = o->GetComponent<VolumeDown>()) return b;
    if (auto* b = o->GetComponent<VolumeUP>()) return b;
    if (auto* b = o->GetComponent<Resolution>()) return b;
    if (auto* b = o->GetComponent<VSYNC>()) return b;
    if (auto* b = o->GetComponent<FullScreen>()) return b;
    if (auto* b = o->GetComponent<Mute>()) return b;
    if (auto* b = o->GetComponent<CreditsButton>()) return b;
    if (auto* b = o->GetComponent<ReturnGameMainMenu>()) return b;
    if (auto* b = o->GetComponent<HowToPlayButton>()) return b;
    return o->GetComponent<MenuButton>();
}

void Menu::EditorUpdate() {
    Menu* shared = Instance();
    // Runs once and then waits until Update clears the mark, so the scene searches are not
    // repeated in each editor frame.
    if (shared->mEditorSetUpDone) return;
    shared->mEditorSetUpDone = true;
    shared->BuildButtonMap();
    shared->PlaceScreens(mOwner);
}

void Menu::Edit() {
    EditorUpdate();
    ImGui::Checkbox("Is MainMenu", &Instance()->mIsMainMenu);
}

void Menu::ToJson(Json::Value& value) { value["mIsMainMenu"] = Instance()->mIsMainMenu; }

// The value goes to the shared instance, so the Menu loaded last sets the mode for all. Awake and
// Update read it, so it has to be loaded before they run.
void Menu::FromJson(Json::Value& value) { MenuJson::ReadBool(value, "mIsMainMenu", Instance()->mIsMainMenu); }
