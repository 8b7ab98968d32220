// Real playback: OpenAL Soft's wave writer records the mix (see
// AudioTestSupport.h), so these run the same with or without a sound card.
#include "AudioTestSupport.h"

#include "vexlorengine/audioengine/AudioChannel.h"
#include "vexlorengine/core/FilePath.h"

#include <chrono>
#include <thread>

namespace {

struct Placement {
    const char* what;
    glm::vec3 position;
    float cone[3];
    bool masterMute;
    bool heard;
};

void PrintTo(const Placement& placement, std::ostream* out) { *out << placement.what; }

class AudioPlaybackTest : public ::testing::TestWithParam<Placement> {
protected:
    void TearDown() override { AudioImplementation::Instance()->Release(); }
};

// Plays a tone 0.3 s on the real device and returns the recorded mix.
std::vector<float> Record(const Placement& placement, uint64_t* clockAdvance) {
    audiotest::ScratchDir dir;
    AudioImplementation* impl = AudioImplementation::Instance();
    impl->Init();
    EXPECT_FALSE(impl->mSystem->IsSilent()) << "the wave writer opens as the default device";
    BaseAudioEngine* engine = BaseAudioEngine::Instance();
    engine->mMasterVolume = 1.0f;
    engine->mMasterMute = placement.masterMute;
    engine->mMusicVolume = engine->mSFXVolume = 1.0f;
    engine->mMusicMute = engine->mSFXMute = false;
    engine->ApplyVolumeSettings();

    audiotest::WriteTone(dir.File("Tone.wav"), 1.0, 22050, 0.5);
    engine->LoadSound(FilePath(dir.File("Tone.wav")));
    const int32_t id = engine->PlaySound("Tone", 1.0f, 0, 1);
    AudioChannel* channel = impl->FindChannel(id);
    EXPECT_NE(channel, nullptr);
    if (!channel) return {};
    EXPECT_FALSE(channel->IsVirtual());
    channel->Set3DAttributes(&placement.position, nullptr);
    channel->Set3DMinMaxDistance(1.0f, 20.0f);
    channel->Set3DConeSettings(placement.cone[0], placement.cone[1], placement.cone[2]);
    const uint64_t start = impl->mSystem->GetDSPClock();
    engine->SetChannelPaused(id, false);
    for (int frame = 0; frame < 20; ++frame) {
        std::this_thread::sleep_for(std::chrono::milliseconds(15));
        impl->Update();
    }
    *clockAdvance = impl->mSystem->GetDSPClock() - start;
    EXPECT_TRUE(engine->IsChannelPlaying(id));
    impl->Release();
    return audiotest::ReadMono(audiotest::CapturePath());
}

TEST_P(AudioPlaybackTest, TheRecordedMixMatchesWhereTheSoundIs) {
    const Placement& placement = GetParam();
    uint64_t clockAdvance = 0;
    const std::vector<float> mix = Record(placement, &clockAdvance);
    EXPECT_GT(clockAdvance, 44100u / 10) << "the device clock runs while the sound plays";
    ASSERT_GT(mix.size(), 1000u) << "the wave writer recorded nothing";
    const float peak = audiotest::Peak(mix);
    if (placement.heard) {
        EXPECT_GT(peak, 0.05f);
    } else {
        EXPECT_LT(peak, 0.002f);
    }
}

// The listener stands at the origin; a source's cone points along +Z, so
// from (0, 0, 5) it points away from the listener and from (0, 0, -5) at it.
INSTANTIATE_TEST_SUITE_P(
    Placements, AudioPlaybackTest,
    ::testing::Values(Placement{"near", {0.0f, 0.0f, 0.5f}, {0.0f, 0.0f, 0.0f}, false, true},
                      Placement{"master muted", {0.0f, 0.0f, 0.5f}, {0.0f, 0.0f, 0.0f}, true, false},
                      Placement{"beyond max distance", {0.0f, 0.0f, 25.0f}, {0.0f, 0.0f, 0.0f}, false, false},
                      Placement{"behind its cone", {0.0f, 0.0f, 5.0f}, {30.0f, 60.0f, 0.0f}, false, false},
                      Placement{"inside its cone", {0.0f, 0.0f, -5.0f}, {30.0f, 60.0f, 0.0f}, false, true}),
    [](const ::testing::TestParamInfo<Placement>& info) {
        std::string name = info.param.what;
        for (char& c : name) {
            if (c == ' ') c = '_';
        }
        return name;
    });

// The game asks for a mono output: a sound to one side of the ear keeps its
// distance but is not panned, so both channels of the recording carry it
// alike (OpenAL Soft 1.19 mixes for the device's own speakers whatever the
// context asks for).
TEST(AudioMonoOutputTest, ASoundToOneSideIsHeardAlikeInBothChannels) {
    for (const float side : {-4.0f, 4.0f}) {
        SCOPED_TRACE(side < 0.0f ? "left" : "right");
        Placement placement{"aside", {side, 0.0f, -1.0f}, {0.0f, 0.0f, 0.0f}, false, true};
        uint64_t clockAdvance = 0;
        ASSERT_GT(Record(placement, &clockAdvance).size(), 1000u);
        const std::vector<float> rms = audiotest::ChannelRms(audiotest::CapturePath());
        ASSERT_EQ(rms.size(), 2u) << "the wave writer records the device's two channels";
        EXPECT_GT(rms[0] + rms[1], 0.02f) << "the sound is heard";
        EXPECT_NEAR(rms[0], rms[1], 0.05f * (rms[0] + rms[1])) << "left " << rms[0] << ", right " << rms[1];
        AudioImplementation::Instance()->Release();
    }
}

}  // namespace
