/*
 * Operates one volume channel from the menu and checks that the audio engine, the bar and the mute
 * strike agree. BuildRow stores volume and mute in the engine before it wakes the buttons, since
 * Awake shows the stored state, and leaves the menu open on the down button. Tests then move with
 * Select and press with Tap. The engine is a singleton that outlasts a test, so the values touched
 * are saved and restored around each one.
 */
#include "MenuFixture.h"

#include "game/levels/Mute.h"
#include "game/levels/VolumeDown.h"
#include "game/levels/VolumeRow.h"
#include "game/levels/VolumeUP.h"
#include "vexlorengine/audioengine/BaseAudioEngine.h"
#include "vexlorengine/graphics/IRenderable.h"

// The master row of the options screen: down, up, bar and mute.
class VolumeRowTest : public MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        BaseAudioEngine* audio = BaseAudioEngine::Instance();
        mSaved[0] = audio->mMasterVolume;
        mSaved[1] = audio->mMusicVolume;
        mSavedMute = audio->mMasterMute;
    }

    void TearDown() override {
        BaseAudioEngine* audio = BaseAudioEngine::Instance();
        audio->mMasterVolume = mSaved[0];
        audio->mMusicVolume = mSaved[1];
        audio->mMasterMute = mSavedMute;
        MenuTest::TearDown();
    }

    void BuildRow(float volume, bool muted) {
        BaseAudioEngine::Instance()->mMasterVolume = volume;
        BaseAudioEngine::Instance()->mMasterMute = muted;
        Menu* menu = MakeMenuLevel(false);
        mBar = Make("MasterVolumeBar");
        // Away from the origin, so an error in the position shows: at full width 1 the bar spans x
        // = 1.5 to 2.5.
        mBar->mTransform.mPosition = glm::vec3(2.0f, 1.0f, 0.0f);
        mBar->mTransform.mScale = glm::vec3(1.0f, 0.2f, 1.0f);
        // The fields above were set directly; Update carries them to the world values before the
        // buttons wake.
        mBar->mTransform.Update();
        mStrike = Make("MasterBarra");
        // StrikeShown uses the renderer without a null check, so the strike needs one.
        mStrike->InsertComponent(std::make_unique<ModelRenderer>());
        // The names chain the buttons in the order down, up, mute. The down button's object is
        // called "PlayButton", so the up button must refer to it by that name.
        mDown = MakeButton<VolumeDown>("PlayButton", "", "", "", "MasterVolumeUp");
        mUp = MakeButton<VolumeUP>("MasterVolumeUp", "", "", "PlayButton", "MasterMute");
        mMute = MakeButton<Mute>("MasterMute", "", "", "MasterVolumeUp", "");
        menu->Awake();
        mDown->Awake();
        mUp->Awake();
        mMute->Awake();
        Menu::Instance()->mOpen = true;
        Menu::Instance()->mSelected = mDown->mOwner;
        mDown->mSelected = true;
        Frame();  // the down button becomes ready
    }

    // Needs a button that is already selected, which BuildRow provides, as the result of
    // GetSelectedButton is not tested for null. The old flag is cleared before the new one is set,
    // so selecting the same button again also works.
    void Select(MenuButton* button) {
        Menu* menu = Menu::Instance();
        menu->GetSelectedButton()->mSelected = false;
        menu->mSelected = button->mOwner;
        button->mSelected = true;
        Frame();
    }

    bool StrikeShown() const { return mStrike->GetDerivedComponent<IRenderable>()->mVisible; }
    static float Master() { return BaseAudioEngine::Instance()->mMasterVolume; }

    // Index 0 holds the master volume, index 1 the music volume.
    float mSaved[2] = {};
    bool mSavedMute = false;
    GameObject* mBar = nullptr;
    GameObject* mStrike = nullptr;
    VolumeDown* mDown = nullptr;
    VolumeUP* mUp = nullptr;
    Mute* mMute = nullptr;
};

TEST(VolumeRowSteps, StayWithinZeroAndOne) {
    struct Case {
        float from, up, down;
    };
    // The step is 0.1, limited afterwards: 0.95 up gives 1.05 and becomes 1, 0.05 down gives -0.05
    // and becomes 0. A stored 1.5 going down gives 1.4, which still ends at 1.
    const Case cases[] = {{0.95f, 1.0f, 0.85f}, {1.0f, 1.0f, 0.9f}, {0.05f, 0.15f, 0.0f},
                          {0.0f, 0.1f, 0.0f},   {1.5f, 1.0f, 1.0f}, {0.5f, 0.6f, 0.4f}};
    for (const Case& c : cases) {
        EXPECT_NEAR(VolumeRow::StepUp(c.from), c.up, 1e-5f) << c.from;
        EXPECT_NEAR(VolumeRow::StepDown(c.from), c.down, 1e-5f) << c.from;
    }
}

TEST_F(VolumeRowTest, AwakeSizesTheBarToTheStoredVolumeKeepingItsLeftEnd) {
    BuildRow(0.5f, false);
    EXPECT_FLOAT_EQ(mBar->mTransform.mWorldScale.x, 0.5f);
    // Only the width follows the volume; the height stays as built.
    EXPECT_FLOAT_EQ(mBar->mTransform.mWorldScale.y, 0.2f);
    EXPECT_FLOAT_EQ(mBar->mTransform.mWorldPosition.x, 1.75f);
    // left end: 2 - 1/2 before, 1.75 - 0.5/2 after
    EXPECT_FLOAT_EQ(mBar->mTransform.mWorldPosition.x - 0.25f, 1.5f);
}

TEST_F(VolumeRowTest, UpAndDownStayInStepAndUnmute) {
    BuildRow(0.5f, true);
    EXPECT_TRUE(StrikeShown());
    Tap(SDLK_SPACE);  // down
    EXPECT_NEAR(Master(), 0.4f, 1e-5f);
    EXPECT_FALSE(BaseAudioEngine::Instance()->mMasterMute);
    EXPECT_FALSE(StrikeShown());
    Select(mUp);
    Tap(SDLK_SPACE);
    Tap(SDLK_SPACE);
    // 0.4 plus two steps. An up button with its own copy of the initial 0.5 would reach 0.7 here,
    // so this shows that both buttons work from the engine's value.
    EXPECT_NEAR(Master(), 0.6f, 1e-5f);
    Select(mDown);
    Tap(SDLK_SPACE);
    EXPECT_NEAR(Master(), 0.5f, 1e-5f);
    // After four changes of size the bar is back at its first width and centre, so the shifts do
    // not add up to a drift.
    EXPECT_NEAR(mBar->mTransform.mWorldScale.x, 0.5f, 1e-5f);
    EXPECT_NEAR(mBar->mTransform.mWorldPosition.x, 1.75f, 1e-5f);
}

TEST_F(VolumeRowTest, MuteTogglesTheChannelAndItsBar) {
    BuildRow(0.5f, false);
    EXPECT_FALSE(StrikeShown());
    Select(mMute);
    Tap(SDLK_SPACE);
    EXPECT_TRUE(BaseAudioEngine::Instance()->mMasterMute);
    EXPECT_TRUE(StrikeShown());
    Tap(SDLK_SPACE);
    EXPECT_FALSE(BaseAudioEngine::Instance()->mMasterMute);
    EXPECT_FALSE(StrikeShown());
}

TEST_F(VolumeRowTest, ChannelIsReadAndWritten) {
    VolumeUP up;
    Json::Value value;
    value["mChannel"] = 2;
    value["TopButtonName"] = "Above";
    up.FromJson(value);
    EXPECT_EQ(up.mChannel, 2);
    Json::Value out;
    up.ToJson(out);
    EXPECT_EQ(out["mChannel"].asInt(), 2);
    // The neighbour's name must be saved along with the channel, not replaced by it.
    EXPECT_EQ(out["TopButtonName"].asString(), "Above");
}
