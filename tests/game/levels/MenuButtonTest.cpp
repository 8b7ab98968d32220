/*
 * Drives the buttons of the main menu and the pause menu from key presses to results: screens
 * switched, selection moved, a level change requested, components built by name. SetUp adds two
 * level entries to the shared settings. Most tests then build a level with MakeMenuLevel and
 * MakeButton, run the menu component's Awake once the buttons exist, and send input through Press,
 * Frame and Tap. Results are read from the shared Menu::Instance(), from the screen cameras and
 * from the buttons' own flags.
 */
#include "MenuFixture.h"

#include "game/levels/ContinueButton.h"
#include "game/levels/CreditsButton.h"
#include "game/levels/ExitButton.h"
#include "game/levels/HowToPlayButton.h"
#include "game/levels/OptionsButton.h"
#include "game/levels/RestartButton.h"
#include "game/levels/ReturnMainMenu.h"
#include "game/levels/VolumeDown.h"
#include "vexlorengine/core/LevelEntry.h"
#include "vexlorengine/physics/Path3D.h"

class MenuButtonTest : public MenuTest {
protected:
    // The base SetUp runs first, since it creates the root and resets the shared menu and input.
    // The key count is set to 4 so that a restart that wiped progress would show up as a different
    // number.
    void SetUp() override {
        MenuTest::SetUp();
        GlobalSettings* settings = GlobalSettings::Instance();
        for (const char* name : {"Menu", "Overworld"}) {
            auto entry = std::make_unique<LevelEntry>();
            entry->mName = name;
            entry->mLevelFile.Set(std::string("assets\\Levels\\") + name + ".json");
            // The map takes over the entry here, so its name and file have to be set before this
            // line.
            settings->mLevels[name] = std::move(entry);
        }
        settings->mChangeLevel = false;
        settings->mCollectedKeys = 4;
    }

    // GlobalSettings outlives each test, so the levels and the change request are taken out again;
    // otherwise the next test would start with them.
    void TearDown() override {
        GlobalSettings* settings = GlobalSettings::Instance();
        settings->mLevels.clear();
        settings->mChangeLevel = false;
        MenuTest::TearDown();
    }

    // The main menu with its cover dismissed and the given button selected.
    void OpenMainMenuOn(const std::string& name) {
        mManager->FindByName("MenuObject")->GetComponent<Menu>()->Awake();
        Tap(SDLK_SPACE);
        Menu* menu = Menu::Instance();
        // SelectByName is preceded by clearing the old button's flag by hand, so that two buttons
        // are not marked selected when the frame runs. GetSelectedButton is used without a null
        // check: dismissing the cover must have selected something, which is why every caller
        // makes a "PlayButton".
        menu->GetSelectedButton()->mSelected = false;
        menu->SelectByName(name);
        // A frame with no new key press passes before the caller taps, because a button becomes
        // ready only on the frame after it was selected.
        Frame();
    }
};

// Restart only files a request: it sets mChangeLevel and names the next level, and nothing is
// loaded in this test. The 4 keys from SetUp must still be there afterwards.
TEST_F(MenuButtonTest, RestartFromMainMenuGoesToOverworldKeepingProgress) {
    MakeMenuLevel(true);
    MakeButton<ContinueButton>("PlayButton");
    MakeButton<RestartButton>("RestartButton");
    OpenMainMenuOn("RestartButton");
    Tap(SDLK_SPACE);
    GlobalSettings* settings = GlobalSettings::Instance();
    EXPECT_TRUE(settings->mChangeLevel);
    EXPECT_EQ(settings->mNextLevel.mName, "Overworld");
    EXPECT_EQ(settings->mCollectedKeys, 4);
    EXPECT_FALSE(Menu::Instance()->mIsMainMenu);
}

// Walks Options, MasterVolumeDown, BackButton and out again. The down key works because
// "BackButton" is passed as the bottom neighbour of the volume button.
TEST_F(MenuButtonTest, OptionsAndBackSwitchScreensAndSelection) {
    MakeMenuLevel(true);
    ContinueButton* play = MakeButton<ContinueButton>("PlayButton");
    MakeButton<OptionsButton>("OptionsButton");
    VolumeDown* down = MakeButton<VolumeDown>("MasterVolumeDown", "", "BackButton");
    MakeButton<ReturnMainMenu>("BackButton", "MasterVolumeDown");
    OpenMainMenuOn("OptionsButton");
    Tap(SDLK_SPACE);
    EXPECT_TRUE(ScreenOn("CameraSettings"));
    EXPECT_FALSE(ScreenOn("CameraMenu"));
    EXPECT_EQ(Selected()->mName, "MasterVolumeDown");
    EXPECT_TRUE(down->mSelected);
    EXPECT_TRUE(down->mReady);  // became ready on the frame after
    Press(SDLK_DOWN);
    Frame();
    Tap(SDLK_SPACE);
    EXPECT_TRUE(ScreenOn("CameraMenu"));
    EXPECT_FALSE(ScreenOn("CameraSettings"));
    // The on-screen back button lands on "PlayButton", not on the button that opened the options.
    // The Escape key behaves differently and returns to "OptionsButton", as the back key tests
    // below check.
    EXPECT_EQ(Selected()->mName, "PlayButton");
    EXPECT_TRUE(play->mSelected);
    EXPECT_FALSE(down->mReady);
    EXPECT_TRUE(Menu::Instance()->mOpen);
}

// Space opens the credits, closes them and opens them again. The path time is set to 5 by hand
// while they show and again while they are closed, so a value below 5 after reopening proves that
// the path was rewound.
TEST_F(MenuButtonTest, CreditsRestartTheirPathEachTime) {
    MakeMenuLevel(true);
    MakeButton<ContinueButton>("PlayButton");
    CreditsButton* credits = MakeButton<CreditsButton>("CreditsButton");
    GameObject* object = Make("CreditsObject");
    Path3D* path = static_cast<Path3D*>(object->InsertComponent(std::make_unique<Path3D>()));
    OpenMainMenuOn("CreditsButton");
    Tap(SDLK_SPACE);
    EXPECT_TRUE(credits->mShowing);
    EXPECT_TRUE(ScreenOn("CreditsCamera"));
    EXPECT_FALSE(ScreenOn("DurvoCamera"));
    EXPECT_TRUE(Menu::Instance()->mNavigationLocked);
    path->mCurrentTime = 5.0f;
    Tap(SDLK_SPACE);
    EXPECT_FALSE(credits->mShowing);
    EXPECT_FALSE(Menu::Instance()->mNavigationLocked);
    path->mCurrentTime = 5.0f;
    // One frame only, not a Tap, so the state is checked right after the press. The time is
    // compared with 5 rather than 0, which leaves room for what a frame may add.
    Press(SDLK_SPACE);
    Frame();
    EXPECT_TRUE(credits->mShowing);
    EXPECT_LT(path->mCurrentTime, 5.0f);
    credits->Close();
    EXPECT_TRUE(ScreenOn("DurvoCamera"));
    EXPECT_FALSE(ScreenOn("CreditsCamera"));
}

// The button lives on the stack and is given its owner by hand, since it is never inserted into
// the object. The left name arrives as the number 3, so FromJson leaves "kept" in place and ToJson
// writes "kept" back, while the string values pass through unchanged.
TEST_F(MenuButtonTest, NeighbourNamesRoundTripAndWrongTypesAreSkipped) {
    GameObject* object = Make("Button");
    RestartButton button;
    button.mOwner = object;
    Json::Value value;
    value["TopButtonName"] = "A";
    value["BottomButtonName"] = "B";
    value["LeftButtonName"] = 3;
    value["RightButtonName"] = "D";
    button.mLeftButtonName = "kept";
    button.FromJson(value);
    EXPECT_EQ(button.mTopButtonName, "A");
    EXPECT_EQ(button.mLeftButtonName, "kept");
    Json::Value out;
    button.ToJson(out);
    EXPECT_EQ(out["BottomButtonName"].asString(), "B");
    EXPECT_EQ(out["RightButtonName"].asString(), "D");
    EXPECT_EQ(out["LeftButtonName"].asString(), "kept");
}

TEST_F(MenuButtonTest, EveryMenuClassIsBuiltByName) {
    const char* names[] = {"Menu", "MenuButton", "ContinueButton", "RestartButton", "OptionsButton",
                           "HowToPlayButton", "CreditsButton", "ReturnGameMainMenu", "ExitButton",
                           "ReturnMainMenu", "FatherUpdate", "VolumeUP", "VolumeDown", "Mute",
                           "Resolution", "VSYNC", "FullScreen"};
    for (const char* name : names) {
        std::unique_ptr<Component> built = ComponentRegistry::Instance()->Build(name);
        // A fatal check, because the lines after it dereference the pointer. A position below
        // kUnlistedPosition shows that the type has a listed place.
        ASSERT_NE(built, nullptr) << name;
        EXPECT_EQ(built->GetTypeName(), name);
        EXPECT_LT(built->GetStaticType()->Position(), TypeDescriptor::kUnlistedPosition) << name;
    }
    std::unique_ptr<Component> plain = ComponentRegistry::Instance()->Build("MenuButton");
    EXPECT_NE(dynamic_cast<MenuButton*>(plain.get()), nullptr);
}

TEST_F(MenuButtonTest, PlainButtonIsSelectableButNotClosed) {
    // A plain MenuButton is not found as a derived button, so closing the
    // pause menu leaves it alone while the family's buttons are closed.
    MakeMenuLevel(false);
    MakeButton<ContinueButton>("PlayButton", "", "Plain");
    MenuButton* plain = MakeButton<MenuButton>("Plain", "PlayButton");
    mManager->FindByName("MenuObject")->GetComponent<Menu>()->Awake();
    // Escape opens the menu on "PlayButton", down moves to "Plain", and the second Escape closes
    // the menu. The plain button's flag is still set at the end, whereas the ContinueButton in
    // PauseMenuTest loses its flag on closing.
    Press(SDLK_ESCAPE);
    Frame();
    Press(SDLK_DOWN);
    Frame();
    EXPECT_EQ(Menu::Instance()->GetSelectedButton(), plain);
    EXPECT_TRUE(plain->mSelected);
    Press(SDLK_ESCAPE);
    Frame();
    EXPECT_FALSE(Menu::Instance()->mOpen);
    EXPECT_TRUE(plain->mSelected);
}

// The pause menu with a button for every sub-screen; the back key (Escape,
// or B with a controller) leaves each one for the button screen, with the
// button that opened it selected and the pause menu still open.
TEST_F(MenuButtonTest, BackKeyLeavesEachSubScreenForTheButtonScreen) {
    MakeMenuLevel(false);
    Make("KeyboardControls");
    MakeButton<ContinueButton>("PlayButton");
    MakeButton<OptionsButton>("OptionsButton");
    MakeButton<HowToPlayButton>("HowToPlayButton");
    MakeButton<CreditsButton>("CreditsButton");
    MakeButton<ExitButton>("ExitButton");
    VolumeDown* down = MakeButton<VolumeDown>("MasterVolumeDown", "", "BackButton");
    MakeButton<ReturnMainMenu>("BackButton", "MasterVolumeDown");
    // The neighbour arguments run top, bottom, left, right, so "Yes" is to the right of "No" and
    // "No" to the left of "Yes".
    MakeButton<MenuButton>("No", "", "", "", "Yes");
    MakeButton<MenuButton>("Yes", "", "", "No");
    mManager->FindByName("MenuObject")->GetComponent<Menu>()->Awake();
    // There is no vehicle object in this level, and the menu still opens; only a vehicle without
    // health keeps it shut.
    Tap(SDLK_ESCAPE);
    ASSERT_TRUE(Menu::Instance()->mOpen);
    InputManager* input = InputManager::Instance();
    const struct {
        const char* opener;
        const char* screen;
        bool controller;
    } cases[] = {{"OptionsButton", "CameraSettings", false}, {"HowToPlayButton", "ControlsCamera", false},
                 {"CreditsButton", "CreditsCamera", false},  {"ExitButton", "CameraSure", false},
                 {"OptionsButton", "CameraSettings", true},  {"ExitButton", "CameraSure", true}};
    // The cases share one level, so each relies on the one before having returned to the button
    // screen. The fatal checks stop the test if a sub-screen did not open.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.opener) + (c.controller ? " with B" : " with Escape"));
        Menu* menu = Menu::Instance();
        menu->GetSelectedButton()->mSelected = false;
        menu->SelectByName(c.opener);
        Frame();
        Tap(SDLK_SPACE);
        Frame();
        ASSERT_TRUE(ScreenOn(c.screen));
        ASSERT_FALSE(ScreenOn("CameraMenu"));
        if (c.controller) {
            // Any non-null handle marks a connected controller; it is never used.
            input->mController = reinterpret_cast<SDL_GameController*>(input);
            // Frame ages keys but not controller buttons, so B has to be set back to Up by hand or
            // it would count as a new press in the next frame.
            input->mButtons[SDL_CONTROLLER_BUTTON_B] = Pressed;
            Frame();
            input->mButtons[SDL_CONTROLLER_BUTTON_B] = Up;
            input->mController = nullptr;
        } else {
            Tap(SDLK_ESCAPE);
        }
        EXPECT_FALSE(ScreenOn(c.screen));
        EXPECT_TRUE(ScreenOn("CameraMenu"));
        EXPECT_TRUE(menu->mOpen);
        EXPECT_FALSE(menu->mNavigationLocked);
        ASSERT_NE(Selected(), nullptr);
        EXPECT_EQ(Selected()->mName, c.opener);
        EXPECT_TRUE(menu->GetSelectedButton()->mSelected);
        // Opening the settings screen selects this button, so leaving by the back key has to clear
        // its flag too.
        EXPECT_FALSE(down->mSelected);
    }
    // On the button screen itself Escape closes the pause menu, as before.
    Tap(SDLK_ESCAPE);
    EXPECT_FALSE(Menu::Instance()->mOpen);
}

// The first Escape leaves the options for the button screen. The second one finds the button
// screen and changes nothing, while in the pause menu the same key would close it.
TEST_F(MenuButtonTest, BackKeyInTheMainMenuLeavesOptionsButNeverTheMenu) {
    MakeMenuLevel(true);
    MakeButton<ContinueButton>("PlayButton");
    MakeButton<OptionsButton>("OptionsButton");
    MakeButton<VolumeDown>("MasterVolumeDown", "", "BackButton");
    MakeButton<ReturnMainMenu>("BackButton", "MasterVolumeDown");
    OpenMainMenuOn("OptionsButton");
    Tap(SDLK_SPACE);
    ASSERT_TRUE(ScreenOn("CameraSettings"));
    Tap(SDLK_ESCAPE);
    EXPECT_TRUE(ScreenOn("CameraMenu"));
    EXPECT_FALSE(ScreenOn("CameraSettings"));
    EXPECT_EQ(Selected()->mName, "OptionsButton");
    Tap(SDLK_ESCAPE);
    EXPECT_TRUE(Menu::Instance()->mOpen);
    EXPECT_TRUE(ScreenOn("CameraMenu"));
}
