// The game's own sound files, and how they sound together in the mix that
// OpenAL Soft's wave writer records (see AudioTestSupport.h).
#include "AudioTestSupport.h"

#include "vexlorengine/audioengine/AudioChannel.h"
#include "vexlorengine/core/FilePath.h"

#include <sndfile.h>

#include <chrono>
#include <cmath>
#include <functional>
#include <thread>

namespace {

std::string Shipped(const std::string& file) { return std::string(ROVLET_SOURCE_DIR) + "/assets/" + file; }

float LargestStep(const std::vector<float>& samples) {
    float largest = 0.0f;
    for (std::size_t i = 1; i < samples.size(); ++i) largest = std::max(largest, std::fabs(samples[i] - samples[i - 1]));
    return largest;
}

// A looping sound runs from its last sample on into its first: that step
// is no larger than the steps inside the file, else each pass clicks.
TEST(ShippedSoundsTest, LoopsJoinTheirEndToTheirStart) {
    for (const char* file : {"Sounds/Motor.wav", "Sounds/VEZOZE_Level_1.ogg", "Sounds/VEZOZE_Level_2.ogg"}) {
        SCOPED_TRACE(file);
        const std::vector<float> samples = audiotest::ReadMono(Shipped(file));
        ASSERT_GT(samples.size(), 1000u);
        const float seam = std::fabs(samples.front() - samples.back());
        EXPECT_LE(seam, LargestStep(samples)) << "first " << samples.front() << ", last " << samples.back();
        EXPECT_LT(std::fabs(samples.front()), 0.02f) << "the first play starts without a jump";
    }
}

class ShippedMixTest : public ::testing::Test {
protected:
    void SetUp() override {
        mImpl->Init();
        ASSERT_FALSE(mImpl->mSystem->IsSilent()) << "the wave writer opens as the default device";
        mEngine->mMasterVolume = mEngine->mMusicVolume = mEngine->mSFXVolume = 1.0f;
        mEngine->mMasterMute = mEngine->mMusicMute = mEngine->mSFXMute = false;
        mEngine->ApplyVolumeSettings();
    }
    void TearDown() override { mImpl->Release(); }

    void LoadSound(const std::string& name) {
        mEngine->LoadSound(FilePath(Shipped("Sounds/" + name + ".wav")));
        ASSERT_EQ(mImpl->mSounds.count(name), 1u);
    }
    // Starts a shipped sound at full volume on the effects bus, at the ear.
    void Play(const std::string& name) {
        const int32_t id = mEngine->PlaySound(name, 1.0f, 0, 1);
        ASSERT_NE(mImpl->FindChannel(id), nullptr) << name;
        mEngine->SetChannelPaused(id, false);
    }
    // Lets the device mix for a while, running the frame's audio update.
    void Mix(double seconds) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (std::chrono::steady_clock::now() < end) {
            std::this_thread::sleep_for(std::chrono::milliseconds(15));
            mImpl->Update();
        }
    }
    // Mixes, then closes the device and reads what the wave writer wrote.
    std::vector<float> Record(double seconds) {
        Mix(seconds);
        mImpl->Release();
        return audiotest::ReadMono(audiotest::CapturePath());
    }

    AudioImplementation* mImpl = AudioImplementation::Instance();
    BaseAudioEngine* mEngine = BaseAudioEngine::Instance();
};

double Energy(const std::vector<float>& samples) {
    double sum = 0.0;
    for (float s : samples) sum += static_cast<double>(s) * s;
    return sum;
}

// The mine is thrown by the same cannon, with its source at the same volume
// as the shot: the throw is about as loud (within 3 dB) as the shot.
TEST_F(ShippedMixTest, TheMineThrowIsAboutAsLoudAsTheCannonShot) {
    LoadSound("MineThrow");
    Play("MineThrow");
    const double thrown = Energy(Record(0.8));
    SetUp();
    mEngine->LoadBankEvents(FilePath(Shipped("Banks/Durvo.bank")));
    const int32_t shot = mEngine->PlayEvent("event:/Durvo/CannonShot");
    ASSERT_GT(shot, 0);
    mEngine->SetEventVolume(shot, 1.0f);
    mEngine->SetEventPaused(shot, false);
    const double fired = Energy(Record(0.8));
    ASSERT_GT(fired, 0.0) << "the shot is heard";
    const double decibels = 10.0 * std::log10(thrown / fired);
    EXPECT_NEAR(decibels, 0.0, 3.0) << "the throw against the shot";
}

// Every sample of every channel of the recording.
std::vector<float> RecordedSamples() {
    SF_INFO info{};
    SNDFILE* file = sf_open(audiotest::CapturePath().c_str(), SFM_READ, &info);
    std::vector<float> samples;
    if (!file) return samples;
    samples.resize(static_cast<std::size_t>(info.frames * info.channels));
    samples.resize(static_cast<std::size_t>(sf_read_float(file, samples.data(), static_cast<sf_count_t>(samples.size()))));
    sf_close(file);
    return samples;
}

// Kamikaze explosions and the vehicle's death at once: each is loud, and
// together they would sum far above full scale. The master limiter keeps the
// mix below it, and gives the mix its full gain back once they are over.
TEST_F(ShippedMixTest, OverlappingExplosionsStayBelowFullScale) {
    LoadSound("Explosion");
    LoadSound("Death");
    for (const char* name : {"Explosion", "Explosion", "Explosion", "Death"}) Play(name);
    Mix(0.3);
    EXPECT_LT(mImpl->mSystem->GetLimiterGain(), 0.5f) << "four loud sounds at once need the room";
    Mix(1.4);
    EXPECT_EQ(mImpl->mSystem->GetLimiterGain(), 1.0f) << "the sounds are over";
    mImpl->Release();
    const std::vector<float> samples = RecordedSamples();
    ASSERT_GT(samples.size(), 1000u) << "the wave writer recorded nothing";
    float peak = 0.0f;
    std::size_t full = 0;
    for (float s : samples) {
        peak = std::max(peak, std::fabs(s));
        if (std::fabs(s) >= 0.99f) ++full;
    }
    EXPECT_EQ(full, 0u) << "samples at full scale";
    EXPECT_LE(peak, AudioSystem::kMixCeiling + 0.01f);
    EXPECT_GT(peak, 0.3f) << "the explosions are still loud";
}

// A sound that keeps below the ceiling on its own is not turned down. (Two
// speakers carry a sound at the ear at about 0.6 of its size each.)
TEST_F(ShippedMixTest, ASoundBelowTheCeilingKeepsItsLoudness) {
    const std::string tone = std::string(audiotest::CapturePath()) + ".tone.wav";
    ASSERT_TRUE(audiotest::WriteTone(tone, 0.5, 22050, 0.8));
    mEngine->LoadSound(FilePath(tone));
    const std::string name = FilePath(tone).mName;
    const int32_t id = mEngine->PlaySound(name, 1.0f, 0, 1);
    mEngine->SetChannelPaused(id, false);
    Mix(0.3);
    EXPECT_EQ(mImpl->mSystem->GetLimiterGain(), 1.0f);
    const float alone = audiotest::Peak(Record(0.3));
    EXPECT_GT(alone, 0.8f * 0.55f) << "a loud tone at the ear is recorded loud";
    std::remove(tone.c_str());
}

}  // namespace
