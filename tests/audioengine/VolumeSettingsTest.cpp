/*
 * Checks how the engine's six volume settings, a level and a mute flag each for master, music and
 * SFX, are stored in a JSON block and read back. The tests set the engine through its setters or
 * straight through its members, call the JSON functions and then compare the members. They cover a
 * full round trip, a block that is absent or empty, and a block whose values have a wrong type or
 * range.
 */
#include "AudioTestSupport.h"

class VolumeSettingsTest : public SilentAudioTest {};

TEST_F(VolumeSettingsTest, SixValuesRoundTripThroughTheAudioSettingsBlock) {
    Engine().SetMasterVolume(0.3f);
    Engine().SetMusicVolume(0.6f);
    Engine().SetSFXVolume(0.9f);
    Engine().SetMasterMute(false);
    Engine().SetMusicMute(true);
    Engine().SetSFXMute(true);
    Json::Value block(Json::objectValue);
    Engine().VolumeSettingsToJson(block);
    EXPECT_EQ(block.size(), 6u);
    EXPECT_TRUE(block["MasterVolume"].isDouble());
    EXPECT_TRUE(block["SFXMute"].isBool());

    // Two settings are moved away from the stored ones first, so the load has to bring back 0.3
    // and true instead of finding them in place.
    Engine().SetMasterVolume(1.0f);
    Engine().SetMusicMute(false);
    Engine().VolumeSettingsFromJson(block);
    EXPECT_FLOAT_EQ(Engine().mMasterVolume, 0.3f);
    EXPECT_FLOAT_EQ(Engine().mMusicVolume, 0.6f);
    EXPECT_FLOAT_EQ(Engine().mSFXVolume, 0.9f);
    EXPECT_FALSE(Engine().mMasterMute);
    EXPECT_TRUE(Engine().mMusicMute);
    EXPECT_TRUE(Engine().mSFXMute);
}

TEST_F(VolumeSettingsTest, AnAbsentBlockMeansFullVolumeAndNothingMuted) {
    for (const Json::Value& absent : {Json::Value(), Json::Value(Json::objectValue)}) {
        // None of these starting values equals its default, so a member that the load skipped
        // would still show 0.1 or true.
        Engine().mMasterVolume = Engine().mMusicVolume = Engine().mSFXVolume = 0.1f;
        Engine().mMasterMute = Engine().mMusicMute = Engine().mSFXMute = true;
        Engine().VolumeSettingsFromJson(absent);
        EXPECT_FLOAT_EQ(Engine().mMasterVolume, 1.0f);
        EXPECT_FLOAT_EQ(Engine().mMusicVolume, 1.0f);
        EXPECT_FLOAT_EQ(Engine().mSFXVolume, 1.0f);
        EXPECT_FALSE(Engine().mMasterMute || Engine().mMusicMute || Engine().mSFXMute);
    }
}

TEST_F(VolumeSettingsTest, BadValuesGiveOneLineEachAndSafeVolumes) {
    Json::Value block(Json::objectValue);
    block["MasterVolume"] = "max";
    block["MusicVolume"] = 40;
    block["SFXVolume"] = 0;
    block["MasterMute"] = 1;
    ::testing::internal::CaptureStdout();
    Engine().VolumeSettingsFromJson(block);
    const std::string printed = ::testing::internal::GetCapturedStdout();
    EXPECT_FLOAT_EQ(Engine().mMasterVolume, 1.0f);
    EXPECT_FLOAT_EQ(Engine().mMusicVolume, 1.0f) << "kept within 0 to 1";
    EXPECT_FLOAT_EQ(Engine().mSFXVolume, 0.0f) << "an integer 0 is a volume";
    EXPECT_FALSE(Engine().mMasterMute);
    // The three lines belong to "max", 40 and the mute given as 1. The integer 0 and the two mute
    // keys left out of the block print nothing.
    EXPECT_EQ(std::count(printed.begin(), printed.end(), '\n'), 3) << printed;
    EXPECT_NE(printed.find("Audio Settings"), std::string::npos) << printed;
}
