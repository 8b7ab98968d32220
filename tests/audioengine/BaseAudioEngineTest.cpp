/*
 * Checks the engine's calls for banks, events, channels and buses by their returned ids, the
 * channels' effective gain and the entries the implementation keeps. Most tests load a generated
 * tone or a small bank, start something, step the sample clock and look at what is left. Stopping
 * and forgetting are separate steps: a stopped sound is no longer playing at once, but its entry
 * goes in the next Update. The AudioStartUp tests use no fixture and call Init and Release
 * themselves.
 */
#include "AudioTestSupport.h"

#include "vexlorengine/audioengine/AudioBus.h"
#include "vexlorengine/audioengine/AudioChannel.h"
#include "vexlorengine/audioengine/Bank.h"
#include "vexlorengine/audioengine/Sound.h"
#include "vexlorengine/core/FilePath.h"

#include <filesystem>

class BaseAudioEngineTest : public SilentAudioTest {
protected:
    // Writes a bank with one event, and the tone it names, into the scratch folder. Charge gives
    // neither range nor default, while Heat has both a maximum and a default to check against. The
    // path is pasted into the JSON as it is, so it must not hold quotes or backslashes.
    void WriteCannonBank(const std::string& file, const std::string& path) {
        audiotest::WriteTone(mDir.File("Shot.wav"), 0.25);
        mDir.Write(file, R"({"Events": [{"Path": ")" + path +
                             R"(", "Sounds": ["Shot.wav"],
            "Parameters": [{"Name": "Charge"}, {"Name": "Heat", "Maximum": 5, "Default": 2}]}]})");
    }
    // Gives -1 for an id without a channel, so a forgotten channel cannot pass for a muted one,
    // whose gain is 0.
    float Gain(int32_t id) {
        AudioChannel* channel = Impl().FindChannel(id);
        return channel ? channel->GetEffectiveGain() : -1.0f;
    }
};

TEST_F(BaseAudioEngineTest, BankResourceIndexesEventsByTheirWholePath) {
    const std::string longPath = "event:/Durvo/Weapons/Cannon/ShotWithAVeryLongNameIndeed";
    // Guards the test's own premise that the path is long; this one has 55 characters.
    ASSERT_GT(longPath.size(), 47u);
    WriteCannonBank("Durvo.bank", longPath);
    Engine().LoadBankEvents(FilePath(mDir.File("Durvo.bank")));

    // LoadBankEvents registers the bank under its file name without the extension, unlike
    // LoadBank, which keeps it.
    EXPECT_TRUE(Engine().IsBankLoaded("Durvo"));
    EXPECT_EQ(Engine().GetEventParameterCount(longPath), 2);
    EXPECT_EQ(Engine().GetEventParameterCount("event:/Unknown"), 0);
    EXPECT_EQ(Engine().PlayEvent("event:/Unknown"), -1);

    const int32_t id = Engine().PlayEvent(longPath);
    // The unknown event above did not use up an id, so the first real one gets 1. Channels differ:
    // there a failed play does take a number.
    EXPECT_EQ(id, 1);
    EXPECT_TRUE(Engine().IsEventPlaying(id));
    const EventInstanceEntry* entry = Impl().FindEventInstance(id);
    ASSERT_NE(entry, nullptr);
    ASSERT_EQ(entry->mParameters.size(), 2u);
    // Parameters keep the order of the bank file, so index 1 is Heat.
    EXPECT_EQ(entry->mParameters[1].mName, "Heat");
    EXPECT_FLOAT_EQ(entry->mParameters[1].mDefaultValue, 2.0f);
}

TEST_F(BaseAudioEngineTest, MasterBanksLoadUnderTheirFileNameWithoutIndexingEvents) {
    WriteCannonBank("Master.bank", "event:/Master/Thing");
    // LoadBank reads below assets/Banks of the working directory.
    const std::string saved = std::filesystem::current_path();
    std::filesystem::create_directories(mDir.File("assets/Banks"));
    std::filesystem::rename(mDir.File("Master.bank"), mDir.File("assets/Banks/Master.bank"));
    // The bank names its tone without a folder, so the tone moves along with it.
    std::filesystem::rename(mDir.File("Shot.wav"), mDir.File("assets/Banks/Shot.wav"));
    std::filesystem::current_path(mDir.Path());
    Engine().LoadBank("Master.bank");
    ::testing::internal::CaptureStdout();
    Engine().LoadBank("Missing.bank");
    const std::string printed = ::testing::internal::GetCapturedStdout();
    // The working directory belongs to the whole process, so it is put back before the checks and
    // later tests do not inherit it.
    std::filesystem::current_path(saved);

    EXPECT_TRUE(Engine().IsBankLoaded("Master.bank"));
    EXPECT_FALSE(Engine().IsBankLoaded("Master"));
    // The bank counts as loaded, yet its event cannot be played, because LoadBank does not index
    // events.
    EXPECT_EQ(Engine().PlayEvent("event:/Master/Thing"), -1);
    EXPECT_FALSE(Engine().IsBankLoaded("Missing.bank"));
    EXPECT_NE(printed.find("Error [ BaseAudioEngine (FMOD) ]"), std::string::npos) << printed;
}

TEST_F(BaseAudioEngineTest, BusVolumesAndMutesMultiplyDownToEachChannel) {
    LoadTone("Hum", 1.0);
    // The last argument picks the bus, 0 for music and 1 for effects. Loop count -1 keeps both
    // sounds going for the whole test.
    const int32_t music = Engine().PlaySound("Hum", 0.8f, -1, 0);
    const int32_t effect = Engine().PlaySound("Hum", 0.5f, -1, 1);
    Engine().SetMasterVolume(0.5f);
    Engine().SetMusicVolume(0.25f);
    Engine().SetSFXVolume(0.4f);
    // Both products come to 0.1: 0.8 x 0.25 x 0.5 for the music and 0.5 x 0.4 x 0.5 for the
    // effect.
    EXPECT_FLOAT_EQ(Gain(music), 0.8f * 0.25f * 0.5f);
    EXPECT_FLOAT_EQ(Gain(effect), 0.5f * 0.4f * 0.5f);

    Engine().SetSFXMute(true);
    EXPECT_FLOAT_EQ(Gain(effect), 0.0f);
    EXPECT_FLOAT_EQ(Gain(music), 0.1f) << "muting effects leaves the music";
    Engine().SetMasterMute(true);
    EXPECT_FLOAT_EQ(Gain(music), 0.0f);
    Engine().SetMasterMute(false);
    Engine().SetSFXMute(false);
    // With both bus mutes lifted, the channel's own mute is the only thing left that can silence
    // the effect.
    Engine().SetChannelMute(effect, true);
    EXPECT_FLOAT_EQ(Gain(effect), 0.0f);
    EXPECT_FLOAT_EQ(Gain(music), 0.1f);

    // A sound started later takes the bus values at once.
    const int32_t late = Engine().PlaySound("Hum", 1.0f, 0, 1);
    EXPECT_FLOAT_EQ(Gain(late), 0.4f * 0.5f);
}

TEST_F(BaseAudioEngineTest, ChannelIdsLiveUntilTheUpdateAfterTheSoundEnds) {
    LoadTone("Beep", 0.5);
    // The third argument counts repeats after the first pass, so 0 plays the half second once and
    // 2 plays it three times.
    const int32_t a = Engine().PlaySound("Beep", 1.0f, 0, 1);
    const int32_t b = Engine().PlaySound("Beep", 1.0f, 2, 1);
    EXPECT_EQ(Engine().PlaySound("Nothing", 1.0f, 0, 1), -1);
    const int32_t c = Engine().PlaySound("Beep", 1.0f, 0, 1);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 2);
    EXPECT_EQ(c, 4) << "a failed play still uses up its id";
    // Channels start paused, so the times below count from this line.
    for (int32_t id : {a, b, c}) Engine().SetChannelPaused(id, false);
    Engine().StopChannel(c);
    EXPECT_FALSE(Engine().IsChannelPlaying(c));

    Advance(0.4);
    EXPECT_TRUE(Engine().IsChannelPlaying(a));
    // The clock stands at 0.6 s here, past the end of the single pass. The next steps reach 1.4 s,
    // inside the third pass of the looped sound, and then 1.6 s, past its end at 1.5 s.
    Advance(0.2);
    EXPECT_FALSE(Engine().IsChannelPlaying(a)) << "played once: 0.5 s";
    // Advance ran Update, which dropped both the sound that ended by itself and the one stopped by
    // hand.
    EXPECT_EQ(Impl().mChannels.count(a), 0u);
    EXPECT_EQ(Impl().mChannels.count(c), 0u);
    Advance(0.8);
    EXPECT_TRUE(Engine().IsChannelPlaying(b)) << "loop count 2 plays three times: 1.5 s";
    Advance(0.2);
    EXPECT_FALSE(Engine().IsChannelPlaying(b));

    // Calls with forgotten or never-issued ids do nothing.
    Engine().SetChannelVolume(a, 1.0f);
    Engine().StopChannel(-1);
}

TEST_F(BaseAudioEngineTest, PausedChannelsAndBusesHoldTheirPlace) {
    LoadTone("Beep", 0.5);
    const int32_t id = Engine().PlaySound("Beep", 1.0f, 0, 1);
    Advance(2.0);
    EXPECT_TRUE(Engine().IsChannelPlaying(id)) << "a channel starts paused and waits";
    Engine().SetChannelPaused(id, false);
    Advance(0.3);
    Engine().SetBusPaused("Master", true);
    Advance(2.0);
    EXPECT_TRUE(Engine().IsChannelPlaying(id));
    Engine().SetBusPaused("Master", false);
    // Only unpaused time counts: 0.3 s before the bus pause and 0.3 s after it make 0.6 s, more
    // than the tone's 0.5 s. The two waits of 2 s add nothing.
    Advance(0.3);
    EXPECT_FALSE(Engine().IsChannelPlaying(id));
}

TEST_F(BaseAudioEngineTest, EventsPlayInTheirOwnCountersAndStopWithTheMasterBus) {
    WriteCannonBank("Durvo.bank", "event:/Durvo/CannonShot");
    Engine().LoadBankEvents(FilePath(mDir.File("Durvo.bank")));
    LoadTone("Hum", 1.0);
    const int32_t channel = Engine().PlaySound("Hum", 1.0f, -1, 0);
    const int32_t event = Engine().PlayEvent("event:/Durvo/CannonShot");
    EXPECT_EQ(channel, 1);
    EXPECT_EQ(event, 1) << "channel and event ids are counted apart";

    Engine().SetEventParameter(event, "Heat", 9.0f);
    float heat = 0.0f;
    Impl().FindEventInstance(event)->mInstance->GetParameterByName("Heat", &heat);
    EXPECT_FLOAT_EQ(heat, 5.0f) << "kept within the parameter's range";

    // One call stops the looping sound on the music bus and the event as well. Both maps are empty
    // only after the Update below.
    Engine().StopMasterBus();
    EXPECT_FALSE(Engine().IsChannelPlaying(channel));
    EXPECT_FALSE(Engine().IsEventPlaying(event));
    Impl().Update();
    EXPECT_TRUE(Impl().mChannels.empty());
    EXPECT_TRUE(Impl().mEventInstances.empty());
}

TEST_F(BaseAudioEngineTest, UnloadingResourcesForgetsWhatTheyHeld) {
    WriteCannonBank("Durvo.bank", "event:/Durvo/CannonShot");
    Bank bank(mDir.File("Durvo.bank"));
    EXPECT_EQ(bank.mKind, ResourceKind::Banks);
    EXPECT_TRUE(bank.Load());
    const int32_t event = Engine().PlayEvent("event:/Durvo/CannonShot");
    ASSERT_TRUE(Engine().IsEventPlaying(event));
    // Unloading the bank also stops the instance that is already playing from it, and the path can
    // no longer be played.
    EXPECT_TRUE(bank.Unload());
    EXPECT_FALSE(Engine().IsBankLoaded("Durvo"));
    EXPECT_FALSE(Engine().IsEventPlaying(event));
    EXPECT_EQ(Engine().PlayEvent("event:/Durvo/CannonShot"), -1);
    EXPECT_TRUE(bank.Unload()) << "unloading what is gone does nothing";

    audiotest::WriteTone(mDir.File("Hum.wav"), 1.0);
    Sound sound(mDir.File("Hum.wav"));
    EXPECT_EQ(sound.mKind, ResourceKind::Sounds);
    EXPECT_TRUE(sound.Load());
    const int32_t channel = Engine().PlaySound("Hum", 1.0f, -1, 1);
    ASSERT_TRUE(Engine().IsChannelPlaying(channel));
    // Sounds follow the same rule as banks: the playing channel stops at once, the name is
    // forgotten, and the channel's entry stays until Update.
    EXPECT_TRUE(sound.Unload());
    EXPECT_FALSE(Engine().IsChannelPlaying(channel));
    EXPECT_EQ(Engine().PlaySound("Hum", 1.0f, -1, 1), -1);
    Impl().Update();
    EXPECT_TRUE(Impl().mChannels.empty());

    ::testing::internal::CaptureStdout();
    Sound missing(mDir.File("Missing.wav"));
    // A missing file still makes Load return true; the single printed line is what reports it.
    EXPECT_TRUE(missing.Load());
    const std::string printed = ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(std::count(printed.begin(), printed.end(), '\n'), 1) << printed;
}

TEST(AudioStartUp, NoDeviceGivesOneLineAndASilentWorkingEngine) {
    audiotest::ScratchDir dir;
    ::testing::internal::CaptureStdout();
    AudioImplementation::Instance()->Init(audiotest::kNoDevice);
    const std::string printed = ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(std::count(printed.begin(), printed.end(), '\n'), 1) << printed;
    EXPECT_NE(printed.find("Error [ BaseAudioEngine (FMOD) ]"), std::string::npos) << printed;
    AudioImplementation* impl = AudioImplementation::Instance();
    ASSERT_TRUE(impl->mSystem);
    EXPECT_TRUE(impl->mSystem->IsSilent());
    // The buses exist without a device too, with Music and SFX directly under Master, so volume
    // and mute calls have something to act on.
    EXPECT_NE(impl->GetBus("Master"), nullptr);
    EXPECT_EQ(impl->GetBus("Music")->GetParentGroup(), impl->GetBus("Master"));
    EXPECT_EQ(impl->GetBus("SFX")->GetParentGroup(), impl->GetBus("Master"));

    audiotest::WriteTone(dir.File("Beep.wav"), 0.2);
    BaseAudioEngine::Instance()->LoadSound(FilePath(dir.File("Beep.wav")));
    // Ids start at 1, so a value above 0 means that the silent engine accepted the sound.
    EXPECT_GT(BaseAudioEngine::Instance()->PlaySound("Beep", 1.0f, 0, 1), 0);
    impl->Update();
    impl->Release();
}

TEST(AudioStartUp, CallsBeforeStartUpDoNothing) {
    // Releasing first puts the engine in the stopped state whichever test ran before. From here
    // the play calls must answer -1, and the others must simply return.
    AudioImplementation::Instance()->Release();
    BaseAudioEngine* engine = BaseAudioEngine::Instance();
    EXPECT_EQ(engine->PlaySound("Beep", 1.0f, 0, 1), -1);
    EXPECT_EQ(engine->PlayEvent("event:/x"), -1);
    engine->ApplyVolumeSettings();
    engine->StopMasterBus();
    engine->PlayLevelMusic();
    engine->StopLevelMusic();
    AudioImplementation::Instance()->Update();
}
