/*
 * Tests how the menu opens, moves its selection, asks for confirmation and closes, first as a
 * pause menu and then as a main menu behind a cover. Each level has its own Menu component, but
 * the open flag, the selection and the button map are read from the shared Menu::Instance(). A
 * test builds the level, calls Awake, then feeds input one frame at a time. Opening a screen or
 * moving the selection takes one frame, and a further frame lets the newly selected button react.
 */
#include "MenuFixture.h"

#include "game/actors/DurvoHealthComponent.h"
#include "game/levels/ContinueButton.h"
#include "game/levels/ExitButton.h"
#include "game/levels/HowToPlayButton.h"
#include "game/levels/Resolution.h"

#include <SDL2/SDL.h>

namespace {
// Pause menu: Play on top, Exit below it.
struct PauseLevel {
    // Borrowed pointers: the components belong to their objects, so these must not be used after
    // DestroyRoot.
    Menu* menu;
    ContinueButton* play;
    ExitButton* exit;
};
}  // namespace

class PauseMenuTest : public MenuTest {
protected:
    // Builds a two-button column in which Play's bottom neighbour is Exit and Exit's top neighbour
    // is Play. The other sides have empty names. The buttons are made before Awake runs.
    PauseLevel BuildPauseLevel(float health) {
        PauseLevel level{};
        level.menu = MakeMenuLevel(false);
        GameObject* durvo = Make("Durvo");
        auto* life = static_cast<DurvoHealthComponent*>(durvo->InsertComponent(std::make_unique<DurvoHealthComponent>()));
        life->mHealth = health;
        level.play = MakeButton<ContinueButton>("PlayButton", "", "ExitButton");
        level.exit = MakeButton<ExitButton>("ExitButton", "PlayButton", "");
        level.menu->Awake();
        // Awake of the health component restores its starting health; the
        // test sets the health after the level is up.
        life->mHealth = health;
        return level;
    }
};

// With health 0 the press is ignored and the HUD stays on. Frame has aged the key to Held by then,
// so the second Press makes it a new press, which opens the menu at health 50.
TEST_F(PauseMenuTest, EscapeOpensOnlyWhileTheVehicleLives) {
    BuildPauseLevel(0.0f);
    Press(SDLK_ESCAPE);
    Frame();
    EXPECT_FALSE(Menu::Instance()->mOpen);
    EXPECT_TRUE(ScreenOn("HUD"));

    mManager->FindByName("Durvo")->GetComponent<DurvoHealthComponent>()->mHealth = 50.0f;
    Press(SDLK_ESCAPE);
    Frame();
    EXPECT_TRUE(Menu::Instance()->mOpen);
    EXPECT_TRUE(ScreenOn("CameraMenu"));
    EXPECT_FALSE(ScreenOn("HUD"));
    EXPECT_FALSE(ScreenOn("CameraSettings"));
    EXPECT_EQ(Selected()->mName, "PlayButton");
}

TEST_F(PauseMenuTest, EscapeAgainClosesAndClosesEveryButton) {
    PauseLevel level = BuildPauseLevel(50.0f);
    Press(SDLK_ESCAPE);
    Frame();
    ASSERT_TRUE(Menu::Instance()->mOpen);
    // No release is needed in between: Press overwrites the Held state left by the last frame.
    // This frame runs the paused pass, because the menu is open.
    Press(SDLK_ESCAPE);
    Frame();
    EXPECT_FALSE(Menu::Instance()->mOpen);
    EXPECT_FALSE(ScreenOn("CameraMenu"));
    EXPECT_TRUE(ScreenOn("HUD"));
    EXPECT_FALSE(level.play->mSelected);
}

TEST_F(PauseMenuTest, ContinueResumesWithoutConfirmation) {
    BuildPauseLevel(50.0f);
    Press(SDLK_ESCAPE);
    Frame();
    // The extra frame lets the Play button become ready; without it the tap would come too early.
    // In the main menu the same button asks on the "CameraSure" screen first.
    Frame();
    Tap(SDLK_SPACE);
    EXPECT_FALSE(Menu::Instance()->mOpen);
    EXPECT_FALSE(ScreenOn("CameraSure"));
    EXPECT_TRUE(ScreenOn("HUD"));
}

// Arrow keys and letters both steer. Down goes from Play to Exit, S stays on Exit because its
// bottom name is empty, and W goes back to Play. The three presses come in consecutive frames, so
// keys have no waiting time as the stick has.
TEST_F(PauseMenuTest, KeysMoveTheSelectionEveryPressAndEdgesWithoutNameAreWalls) {
    PauseLevel level = BuildPauseLevel(50.0f);
    Press(SDLK_ESCAPE);
    Frame();
    Press(SDLK_DOWN);
    Frame();
    EXPECT_EQ(Selected()->mName, "ExitButton");
    EXPECT_TRUE(level.exit->mSelected);
    EXPECT_FALSE(level.play->mSelected);
    Press(SDLK_s);
    Frame();
    EXPECT_EQ(Selected()->mName, "ExitButton");
    Press(SDLK_w);
    Frame();
    EXPECT_EQ(Selected()->mName, "PlayButton");
}

// The width goes from 2.6 to 3.25 and the height from 0.42 to 0.525, then both return to their
// first values. The position must match exactly throughout, so growing may not shift the plate.
TEST_F(PauseMenuTest, SelectedButtonGrowsAboutItsCentreAndShrinksBack) {
    PauseLevel level = BuildPauseLevel(50.0f);
    Transform& plate = level.play->mOwner->mTransform;
    plate.mPosition = glm::vec3(1.5f, -0.5f, -5.0f);
    plate.mScale = glm::vec3(2.6f, 0.42f, 0.05f);
    plate.Update();
    Press(SDLK_ESCAPE);
    Frame();
    Frame();
    EXPECT_FLOAT_EQ(plate.mScale.x, 2.6f * 1.25f);
    EXPECT_FLOAT_EQ(plate.mScale.y, 0.42f * 1.25f);
    EXPECT_EQ(plate.mPosition, glm::vec3(1.5f, -0.5f, -5.0f));
    Press(SDLK_DOWN);
    Frame();
    Frame();
    EXPECT_FLOAT_EQ(plate.mScale.x, 2.6f);
    EXPECT_FLOAT_EQ(plate.mScale.y, 0.42f);
    EXPECT_EQ(plate.mPosition, glm::vec3(1.5f, -0.5f, -5.0f));
}

TEST_F(PauseMenuTest, StickMovesAtMostOnceEvery250Ms) {
    BuildPauseLevel(50.0f);
    Press(SDLK_ESCAPE);
    Frame();
    InputManager* input = InputManager::Instance();
    // Any non-null handle marks a connected controller; it is never used.
    input->mController = reinterpret_cast<SDL_GameController*>(input);
    Menu* menu = Menu::Instance();
    // Moves the timer's start 300 ms into the past, beyond the 250 ms wait, so that the test need
    // not sleep. The first move starts the wait again, so the upward push in the next frame is
    // ignored until the start is moved back a second time.
    menu->mStickTimer.mStart = static_cast<float>(SDL_GetTicks()) - 300.0f;
    input->mLeftStick = glm::vec2(0.0f, -1.0f);
    Frame();
    EXPECT_EQ(Selected()->mName, "ExitButton");
    input->mLeftStick = glm::vec2(0.0f, 1.0f);
    Frame();
    EXPECT_EQ(Selected()->mName, "ExitButton");
    menu->mStickTimer.mStart = static_cast<float>(SDL_GetTicks()) - 300.0f;
    Frame();
    EXPECT_EQ(Selected()->mName, "PlayButton");
    // Cleared before TearDown destroys the level, so nothing run there sees the made-up handle.
    input->mController = nullptr;
}

TEST_F(PauseMenuTest, NavigationLockedWhileControlsShow) {
    MakeMenuLevel(false);
    Make("KeyboardControls");
    // The controls button stands under the name "PlayButton" because that is the one the menu
    // selects on opening. BuildPauseLevel is not used, as it would make a ContinueButton of that
    // name.
    MakeButton<HowToPlayButton>("PlayButton", "", "ExitButton");
    MakeButton<ExitButton>("ExitButton", "PlayButton", "");
    mManager->FindByName("MenuObject")->GetComponent<Menu>()->Awake();
    Press(SDLK_ESCAPE);
    Frame();
    Menu::Instance()->mSelected->GetComponent<HowToPlayButton>()->mSelected = true;
    Tap(SDLK_SPACE);
    EXPECT_TRUE(ScreenOn("ControlsCamera"));
    EXPECT_TRUE(Menu::Instance()->mNavigationLocked);
    Press(SDLK_DOWN);
    Frame();
    EXPECT_EQ(Selected()->mName, "PlayButton");
}

// The shared menu outlives the level, so destroying the root has to empty its selection and button
// map and close it. Pointers into the old level would dangle otherwise.
TEST_F(PauseMenuTest, DestroyingTheLevelClearsTheSharedLinks) {
    BuildPauseLevel(50.0f);
    Press(SDLK_ESCAPE);
    Frame();
    ASSERT_TRUE(Menu::Instance()->mOpen);
    mManager->DestroyRoot();
    EXPECT_EQ(Menu::Instance()->mSelected, nullptr);
    EXPECT_TRUE(Menu::Instance()->mButtonMap.empty());
    EXPECT_FALSE(Menu::Instance()->mOpen);
    // TearDown destroys the root itself, so it is given a new one.
    mManager->CreateRoot();
}

// Adds nothing to MenuTest; TEST_F takes the suite name from the fixture class, so the main menu
// tests get a name of their own.
class MainMenuTest : public MenuTest {};

TEST_F(MainMenuTest, CoverIsDismissedByTheseInputsOnly) {
    struct Case {
        const char* what;
        void (*act)();
        bool dismisses;
    };
    const Case cases[] = {
        {"left mouse", [] { InputManager::Instance()->mMouseLeft = Pressed; }, false},
        {"right mouse", [] { InputManager::Instance()->mMouseRight = Pressed; }, true},
        {"wheel up", [] { InputManager::Instance()->mMouseWheel = 1; }, true},
        {"wheel down", [] { InputManager::Instance()->mMouseWheel = 2; }, false},
        {"space", [] { Press(SDLK_SPACE); }, true},
        {"return", [] { Press(SDLK_RETURN); }, true},
    };
    // Each case gets a new level. The first frame, without input, shows that the cover stays by
    // itself.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Menu* menu = MakeMenuLevel(true);
        MakeButton<ContinueButton>("PlayButton");
        menu->Awake();
        Frame();
        ASSERT_FALSE(Menu::Instance()->mOpen);
        EXPECT_FALSE(ScreenOn("CameraMenu"));
        c.act();
        Frame();
        EXPECT_EQ(Menu::Instance()->mOpen, c.dismisses);
        EXPECT_EQ(Menu::Instance()->mCoverDismissed, c.dismisses);
        EXPECT_EQ(mManager->FindByName("CoverCamera")->mActive, !c.dismisses);
        // Whether the cover was dismissed is kept in the shared menu, so rebuilding the objects is
        // not enough: the shared state and the input are reset too, or the next case would start
        // with an open menu.
        mManager->DestroyRoot();
        mManager->CreateRoot();
        ResetShared();
        ResetInput();
    }
}

TEST_F(MainMenuTest, ContinueAsksThenStartsANewGame) {
    int newGames = 0;
    // The hook holds a reference to a local variable, so it must not outlive the test; TearDown
    // replaces all hooks. Counting shows that the game starts exactly once, and only after "Yes".
    MenuHooks::Get().startNewGame = [&newGames] { ++newGames; };
    Menu* menu = MakeMenuLevel(true);
    MakeButton<ContinueButton>("PlayButton");
    MakeButton<MenuButton>("No", "", "", "", "Yes");
    MakeButton<MenuButton>("Yes", "", "", "No", "");
    menu->Awake();
    Tap(SDLK_SPACE);  // the cover
    Frame();
    Tap(SDLK_SPACE);
    EXPECT_TRUE(ScreenOn("CameraSure"));
    EXPECT_FALSE(ScreenOn("CameraMenu"));
    EXPECT_EQ(Selected()->mName, "No");
    EXPECT_EQ(newGames, 0);
    Press(SDLK_RIGHT);
    Frame();
    Tap(SDLK_SPACE);
    EXPECT_EQ(newGames, 1);
}

// "No" must lead back to Exit, the button that asked, not to the default Play. The second round
// answers "Yes", and only then does mRunning become false.
TEST_F(MainMenuTest, NoReturnsToTheAskingButton) {
    Menu* menu = MakeMenuLevel(true);
    MakeButton<ContinueButton>("PlayButton", "", "ExitButton");
    ExitButton* exit = MakeButton<ExitButton>("ExitButton", "PlayButton");
    MakeButton<MenuButton>("No", "", "", "", "Yes");
    MakeButton<MenuButton>("Yes", "", "", "No", "");
    menu->Awake();
    Tap(SDLK_SPACE);
    Press(SDLK_DOWN);
    Frame();
    ASSERT_EQ(Selected()->mName, "ExitButton");
    Tap(SDLK_SPACE);
    ASSERT_EQ(Selected()->mName, "No");
    Tap(SDLK_SPACE);
    EXPECT_EQ(Selected()->mName, "ExitButton");
    EXPECT_TRUE(exit->mSelected);
    EXPECT_TRUE(ScreenOn("CameraMenu"));
    EXPECT_FALSE(ScreenOn("CameraSure"));
    EXPECT_TRUE(GlobalSettings::Instance()->mRunning);

    Tap(SDLK_SPACE);
    Press(SDLK_RIGHT);
    Frame();
    Tap(SDLK_SPACE);
    EXPECT_FALSE(GlobalSettings::Instance()->mRunning);
}

TEST_F(MainMenuTest, ConfirmationNeedsTheReleaseFirst) {
    Menu* menu = MakeMenuLevel(true);
    MakeButton<ContinueButton>("PlayButton", "", "ExitButton");
    MakeButton<ExitButton>("ExitButton", "PlayButton");
    MakeButton<MenuButton>("No");
    menu->Awake();
    Tap(SDLK_SPACE);
    Press(SDLK_DOWN);
    Frame();
    Press(SDLK_SPACE);
    Frame();
    // Space stays down for five more frames. The question is on screen, but the selection remains
    // on Exit until the key is released, so one long press cannot both ask and answer.
    for (int i = 0; i < 5; ++i) {
        Hold(SDLK_SPACE);
        Frame();
    }
    EXPECT_TRUE(ScreenOn("CameraSure"));
    EXPECT_TRUE(GlobalSettings::Instance()->mRunning);
    EXPECT_EQ(Selected()->mName, "ExitButton");
    Release(SDLK_SPACE);
    Frame();
    EXPECT_EQ(Selected()->mName, "No");
}

// The string "yes" is not a boolean, so the shared value stays true. The real boolean false is
// then taken over and written back by ToJson.
TEST_F(MainMenuTest, MenuSettingWrongTypeKeepsValue) {
    Menu* menu = MakeMenuLevel(true);
    Json::Value value;
    value["mIsMainMenu"] = "yes";
    menu->FromJson(value);
    EXPECT_TRUE(Menu::Instance()->mIsMainMenu);
    value["mIsMainMenu"] = false;
    menu->FromJson(value);
    Json::Value out;
    menu->ToJson(out);
    EXPECT_FALSE(out["mIsMainMenu"].asBool());
}

// A button deleted (in the editor) while the pause menu is up is gone from
// the menu's map; closing the menu afterwards passes over it.
TEST_F(PauseMenuTest, AButtonDeletedWhileTheMenuIsUpIsPassedOverWhenItCloses) {
    BuildPauseLevel(50.0f);
    Press(SDLK_ESCAPE);
    Frame();
    ASSERT_TRUE(Menu::Instance()->mOpen);
    // Clearing mAlive only marks the object; Refresh removes it. The map entry itself stays, as
    // at() would throw without it, but its handle now gives null, so code that walks the map has
    // to check for that.
    mManager->FindByName("ExitButton")->mAlive = false;
    mManager->Refresh();
    EXPECT_EQ(Menu::Instance()->mButtonMap.at("ExitButton").Get(), nullptr);
    Press(SDLK_ESCAPE);
    Frame();
    EXPECT_FALSE(Menu::Instance()->mOpen);
    EXPECT_TRUE(ScreenOn("HUD"));
}
