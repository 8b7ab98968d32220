/*
 * Presses the options-screen buttons for window size, vsync and full screen and checks what they
 * store. The fixture saves the shared WindowSettings and the frame limiter flag, sets known values
 * (1920 by 1080, windowed) and puts the saved ones back afterwards. A test makes its button,
 * awakens it, selects it with Open and taps space, then reads the shared settings. The marker
 * object and the On/Off words show what the player would see, and a hook notes each slider toggle
 * by name.
 */
#include "MenuFixture.h"

#include "game/levels/FullScreen.h"
#include "game/levels/Resolution.h"
#include "game/levels/VSYNC.h"
#include "vexlorengine/core/FrameRateController.h"
#include "vexlorengine/core/WindowSettings.h"

class ResolutionTest : public MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        WindowSettings* window = WindowSettings::Instance();
        // Copies the whole object, so a field changed by a test, including the window pointer
        // cleared on the next line, comes back in TearDown.
        mSavedWindow = *window;
        window->mWindow = nullptr;
        window->mFullScreen = false;
        // The marker test needs 1080 as the stored height, and the button without a height must
        // leave exactly this size.
        window->mWidth = 1920;
        window->mHeight = 1080;
        mSavedLimiter = FrameRateController::Instance()->mFrameRateLimited;
        // Names are kept in call order, so a test can check both which slider moved and how often.
        // The lambda captures this and must not be called once the fixture is gone.
        MenuHooks::Get().toggleSlider = [this](GameObject* slider) { mToggled.push_back(slider->mName); };
        Menu* menu = MakeMenuLevel(false);
        Make("SelectedResolution");
        Make("Vsync slider");
        Make("Fullscreen slider");
        mMenu = menu;
    }

    void TearDown() override {
        *WindowSettings::Instance() = mSavedWindow;
        FrameRateController::Instance()->mFrameRateLimited = mSavedLimiter;
        MenuTest::TearDown();
    }

    // The two words of a switch's state, as the options screen holds them.
    void MakeStateWords(const std::string& prefix) {
        // StateShown reads each word's renderer without a null check, so both words need one
        // before it is called with the same prefix.
        for (const char* word : {"On", "Off"}) Make(prefix + word)->InsertComponent(std::make_unique<ModelRenderer>());
    }

    // "On" or "Off" when exactly that word shows, else what shows.
    std::string StateShown(const std::string& prefix) const {
        const bool on = mManager->FindByName(prefix + "On")->GetComponent<ModelRenderer>()->mVisible;
        const bool off = mManager->FindByName(prefix + "Off")->GetComponent<ModelRenderer>()->mVisible;
        // Exactly one visible word is a valid state; "both" or "neither" makes a failed comparison
        // say which way it went wrong.
        if (on != off) return on ? "On" : "Off";
        return on ? "both" : "neither";
    }

    void Open(MenuButton* button) {
        mMenu->Awake();
        Menu* shared = Menu::Instance();
        shared->mOpen = true;
        // Clears the old selection first, so that two buttons do not both count as selected when
        // the key is tapped.
        if (MenuButton* old = shared->GetSelectedButton()) old->mSelected = false;
        shared->mSelected = button->mOwner;
        button->mSelected = true;
        // One frame runs with the new selection in place before the test sends a key.
        Frame();
    }

    Resolution* MakeResolution(const std::string& name, int height) {
        Resolution* button = MakeButton<Resolution>(name);
        button->mResToChange = height;
        button->mSquarePos = glm::vec3(0.0f, -1.0f, 0.0f);
        button->mScaleSquare = glm::vec3(0.1f, 0.1f, 0.0f);
        return button;
    }

    WindowSettings mSavedWindow;
    bool mSavedLimiter = false;
    std::vector<std::string> mToggled;
    Menu* mMenu = nullptr;
};

TEST(ResolutionWidth, FollowsTheHeight) {
    // 720, 900 and 1080 give 16:9 widths, 600 and 768 give 4:3. For 1024 the expected 1364 lies
    // below 1024 * 4 / 3 = 1365.33, so plain truncation would not pass.
    const int cases[][2] = {{720, 1280}, {900, 1600}, {1080, 1920}, {600, 800}, {768, 1024}, {1024, 1364}};
    for (const auto& c : cases) EXPECT_EQ(Resolution::WidthForHeight(c[0]), c[1]) << c[0];
}

TEST_F(ResolutionTest, AwakePutsTheMarkerUnderTheStoredSize) {
    Resolution* small = MakeResolution("Res720", 720);
    Resolution* full = MakeResolution("Res1080", 1080);
    small->Awake();
    full->Awake();
    GameObject* marker = mManager->FindByName("SelectedResolution");
    EXPECT_EQ(marker->mParent, full->mOwner);
    EXPECT_FLOAT_EQ(marker->mTransform.mScale.x, 1.7f);
    // This is the y of mSquarePos from MakeResolution, so the marker takes its place from the
    // button that holds it.
    EXPECT_FLOAT_EQ(marker->mTransform.mPosition.y, -1.0f);
}

TEST_F(ResolutionTest, PressStoresTheSizeEvenInFullScreen) {
    Resolution* small = MakeResolution("Res720", 720);
    small->Awake();
    // Set after Awake and before the press: the press must store 1280 by 720 and still leave this
    // flag true.
    WindowSettings::Instance()->mFullScreen = true;
    Open(small);
    Tap(SDLK_SPACE);
    EXPECT_EQ(WindowSettings::Instance()->mWidth, 1280);
    EXPECT_EQ(WindowSettings::Instance()->mHeight, 720);
    EXPECT_TRUE(WindowSettings::Instance()->mFullScreen);
    GameObject* marker = mManager->FindByName("SelectedResolution");
    EXPECT_EQ(marker->mParent, small->mOwner);
    EXPECT_FLOAT_EQ(marker->mTransform.mScale.x, 1.8f);
}

TEST_F(ResolutionTest, ButtonWithoutHeightChangesNothing) {
    Resolution* broken = MakeResolution("ResNone", 0);
    broken->Awake();
    Open(broken);
    Tap(SDLK_SPACE);
    EXPECT_EQ(WindowSettings::Instance()->mWidth, 1920);
    EXPECT_EQ(WindowSettings::Instance()->mHeight, 1080);
}

TEST_F(ResolutionTest, VsyncAndLimiterAreOneSetting) {
    FrameRateController::Instance()->mFrameRateLimited = false;
    MakeStateWords("VsyncState");
    VSYNC* vsync = MakeButton<VSYNC>("VsyncButton");
    vsync->Awake();
    EXPECT_FALSE(vsync->mVSYNCEnable);
    // Awake moves the slider once even though the setting is off.
    EXPECT_EQ(mToggled.size(), 1u);
    EXPECT_EQ(StateShown("VsyncState"), "Off");
    Open(vsync);
    Tap(SDLK_SPACE);
    EXPECT_TRUE(FrameRateController::Instance()->mFrameRateLimited);
    EXPECT_EQ(StateShown("VsyncState"), "On");
    Tap(SDLK_SPACE);
    EXPECT_FALSE(FrameRateController::Instance()->mFrameRateLimited);
    EXPECT_EQ(StateShown("VsyncState"), "Off");
    // One toggle from Awake and one from each of the two presses make three.
    EXPECT_EQ(mToggled, std::vector<std::string>(3, "Vsync slider"));
}

TEST_F(ResolutionTest, FullScreenSwitchesBothWays) {
    MakeStateWords("FullscreenState");
    FullScreen* button = MakeButton<FullScreen>("FullScreenButton");
    button->Awake();
    EXPECT_EQ(mToggled.size(), 1u);
    EXPECT_EQ(StateShown("FullscreenState"), "Off");
    Open(button);
    Tap(SDLK_SPACE);
    EXPECT_TRUE(WindowSettings::Instance()->mFullScreen);
    EXPECT_EQ(StateShown("FullscreenState"), "On");
    Tap(SDLK_SPACE);
    EXPECT_FALSE(WindowSettings::Instance()->mFullScreen);
    EXPECT_EQ(StateShown("FullscreenState"), "Off");
    // As with vsync, one Awake and two presses give three toggles, and no other slider may appear
    // in the list.
    EXPECT_EQ(mToggled, std::vector<std::string>(3, "Fullscreen slider"));
}
