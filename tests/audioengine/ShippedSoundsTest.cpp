// The game's own sound files, and how they sound together in the mix that
// OpenAL Soft's wave writer records (see AudioTestSupport.h).
#include "AudioTestSupport.h"

#include "vexlorengine/audioengine/AudioChannel.h"
#include "vexlorengine/core/FilePath.h"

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
    // Lets the device mix for a while, then closes it and reads what the
    // wave writer wrote.
    std::vector<float> Record(double seconds) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (std::chrono::steady_clock::now() < end) {
            std::this_thread::sleep_for(std::chrono::milliseconds(15));
            mImpl->Update();
        }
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

}  // namespace
