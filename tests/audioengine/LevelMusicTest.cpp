/*
 * Checks level music: its fades on the sample clock, its stop rules and its form in the settings
 * JSON. The fixture loads a one second tone as the theme at volume 0.8, and the tests read the
 * gain heard after each step of the clock. FadeInOut holds seconds, index 0 for the fade in and
 * index 1 for the fade out. The JSON tests need no engine and work on LevelMusic alone.
 */
#include "AudioTestSupport.h"

#include "vexlorengine/audioengine/AudioChannel.h"

class LevelMusicTest : public SilentAudioTest {
protected:
    void SetUp() override {
        // The base has to run first: it resets the level music, which would wipe the name and
        // volume set below.
        SilentAudioTest::SetUp();
        LoadTone("Theme", 1.0);
        Music().Name = "Theme";
        Music().Volume = 0.8f;
    }
    LevelMusic& Music() { return Engine().mLevelMusic; }
    float Heard() {
        AudioChannel* channel = Impl().FindChannel(Music().mChannel);
        return channel ? channel->GetEffectiveGain() : -1.0f;
    }
};

TEST_F(LevelMusicTest, FadeInRunsOnTheSampleClock) {
    Music().FadeInOut[0] = 2.0f;
    Engine().PlayLevelMusic();
    ASSERT_TRUE(Engine().IsChannelPlaying(Music().mChannel));
    EXPECT_EQ(Impl().FindChannel(Music().mChannel)->GetChannelGroup(), Impl().GetBus("Music"));
    EXPECT_EQ(Impl().FindChannel(Music().mChannel)->GetLoopCount(), -1);
    EXPECT_NEAR(Heard(), 0.0f, 1e-4);
    Advance(1.0);
    // One second into a two second fade is half way, so half of 0.8 is heard.
    EXPECT_NEAR(Heard(), 0.4f, 1e-3);
    // At 6 s the fade is long over and the one second tone has been through several passes.
    Advance(5.0);
    EXPECT_NEAR(Heard(), 0.8f, 1e-4);
    EXPECT_TRUE(Engine().IsChannelPlaying(Music().mChannel)) << "music loops";
}

TEST_F(LevelMusicTest, NoFadeInStartsAtFullVolume) {
    Engine().PlayLevelMusic();
    EXPECT_NEAR(Heard(), 0.8f, 1e-4);
}

TEST_F(LevelMusicTest, FadeOutHalvesAtMidwayThenStops) {
    Music().FadeInOut[1] = 2.0f;
    Engine().PlayLevelMusic();
    Advance(3.0);
    Engine().StopLevelMusic();
    EXPECT_NEAR(Heard(), 0.8f, 1e-4) << "the fade starts from what is heard, without a jump";
    Advance(1.0);
    EXPECT_NEAR(Heard(), 0.4f, 1e-3);
    // The fade out has run 1.9 of its 2 s here, so the music still plays; the next step takes it
    // to 2.1 s and it stops.
    Advance(0.9);
    EXPECT_TRUE(Engine().IsChannelPlaying(Music().mChannel));
    Advance(0.2);
    EXPECT_FALSE(Engine().IsChannelPlaying(Music().mChannel));
}

TEST_F(LevelMusicTest, StoppingTwiceFadesOnceAndAZeroFadeStopsAtOnce) {
    Music().FadeInOut[1] = 2.0f;
    Engine().PlayLevelMusic();
    Engine().StopLevelMusic();
    Advance(1.0);
    Engine().StopLevelMusic();
    // This makes 2.1 s since the first stop. Had the second stop begun a new fade, the music would
    // still play until 3 s.
    Advance(1.1);
    EXPECT_FALSE(Engine().IsChannelPlaying(Music().mChannel)) << "the second stop did not restart the fade";

    Music().FadeInOut[1] = 0.0f;
    Engine().PlayLevelMusic();
    // Playing again must leave the stopping mark clear after the earlier stop. With a fade of 0,
    // the stop below then works without any step of the clock.
    EXPECT_FALSE(Music().mStopping);
    Engine().StopLevelMusic();
    EXPECT_FALSE(Engine().IsChannelPlaying(Music().mChannel));
}

TEST_F(LevelMusicTest, StopDuringFadeInFadesFromWhereItWas) {
    Music().FadeInOut[0] = 2.0f;
    Music().FadeInOut[1] = 2.0f;
    Engine().PlayLevelMusic();
    Advance(1.0);
    Engine().StopLevelMusic();
    EXPECT_NEAR(Heard(), 0.4f, 1e-3);
    Advance(1.0);
    // The fade out scales the level reached, not the full volume: half way through the fade in
    // gives 0.4, and half way through the fade out halves that to 0.2.
    EXPECT_NEAR(Heard(), 0.2f, 1e-3);
}

TEST_F(LevelMusicTest, AnUnknownNameBecomesChooseSound) {
    Music().Name = "NotLoaded";
    Engine().PlayLevelMusic();
    EXPECT_EQ(Music().mChannel, -1);
    EXPECT_EQ(Music().Name, "Choose Sound");
    Engine().PlayLevelMusic();
    // The failed first play used up id 1. The counter still stands at 2, so the second call did
    // not even try to play.
    EXPECT_EQ(Impl().mNextChannelId, 2) << "\"Choose Sound\" plays nothing";
}

TEST(LevelMusicJson, SevenFlatKeysRoundTrip) {
    LevelMusic music;
    music.Name = "VEZOZE_Level_2";
    music.mStartWithMusic = true;
    music.Pause = true;
    music.Mute = true;
    music.Volume = 0.75f;
    music.FadeInOut[0] = 12.0f;
    music.FadeInOut[1] = 7.0f;
    Json::Value settings(Json::objectValue);
    settings["mSkybox"] = "Sky";
    music.ToJson(settings);
    // The seven music keys join the one already there, so ToJson adds to the object without
    // clearing it.
    EXPECT_EQ(settings.size(), 8u);
    EXPECT_TRUE(settings["mLevelMusic.FadeInOut[1]"].isDouble());
    EXPECT_FALSE(settings.isMember("mLevelMusic")) << "flat keys, not a nested object";

    LevelMusic read;
    read.FromJson(settings);
    EXPECT_EQ(read.Name, "VEZOZE_Level_2");
    EXPECT_TRUE(read.mStartWithMusic);
    EXPECT_TRUE(read.Pause);
    EXPECT_TRUE(read.Mute);
    EXPECT_FLOAT_EQ(read.Volume, 0.75f);
    EXPECT_FLOAT_EQ(read.FadeInOut[0], 12.0f);
    EXPECT_FLOAT_EQ(read.FadeInOut[1], 7.0f);
}

TEST(LevelMusicJson, AbsentKeysGiveDefaultsAndWrongTypesOneLine) {
    LevelMusic music;
    // Old values are set first, so the checks can tell a reset from a field that was left alone.
    music.Name = "Old";
    music.mStartWithMusic = true;
    Json::Value settings(Json::objectValue);
    settings["mLevelMusic.Volume"] = "loud";
    settings["mLevelMusic.FadeInOut[0]"] = 3;
    settings["mLevelMusic"] = Json::Value(Json::objectValue);
    // A nested object under the same prefix must be ignored, so the name below ends up empty and
    // not "Nested".
    settings["mLevelMusic"]["Name"] = "Nested";
    ::testing::internal::CaptureStdout();
    music.FromJson(settings);
    const std::string printed = ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(music.Name, "") << "the previous level's music does not carry over";
    EXPECT_FALSE(music.mStartWithMusic);
    EXPECT_FLOAT_EQ(music.Volume, 0.0f);
    EXPECT_FLOAT_EQ(music.FadeInOut[0], 3.0f) << "integers read as numbers";
    EXPECT_EQ(std::count(printed.begin(), printed.end(), '\n'), 1);
    EXPECT_NE(printed.find("mLevelMusic.Volume"), std::string::npos) << printed;
}
