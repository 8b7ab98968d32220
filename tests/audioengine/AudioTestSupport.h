#pragma once
// Shared by the audio tests: a scratch folder, generated tones, and an
// audio engine started silent on a hand-driven sample clock.
//
// The process is set up (before main) to use OpenAL Soft's wave writer as
// its only driver, so a test that opens the default device records the mix
// to CapturePath() whatever sound card the machine has or lacks. Tests that
// want no device at all open a device name that does not exist.
#include "vexlorengine/audioengine/AudioImplementation.h"
#include "vexlorengine/audioengine/BaseAudioEngine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace audiotest {

constexpr const char* kNoDevice = "rovlet-no-such-device";

// The WAV file the wave driver writes while a device is open.
std::string CapturePath();

// A mono 16-bit sine tone.
bool WriteTone(const std::string& path, double seconds, int rate = 22050, double amplitude = 0.5,
               double frequency = 440.0);
// Samples of a sound file mixed down to mono; empty when it cannot be read.
std::vector<float> ReadMono(const std::string& path);
float Peak(const std::vector<float>& samples);
// Root mean square of each channel of a sound file; empty when it cannot be read.
std::vector<float> ChannelRms(const std::string& path);

class ScratchDir {
public:
    ScratchDir();
    ~ScratchDir();
    std::string File(const std::string& name) const { return mPath + "/" + name; }
    void Write(const std::string& name, const std::string& text) const;
    const std::string& Path() const { return mPath; }

private:
    std::string mPath;
};

}  // namespace audiotest

// A silent engine (no device) on a manual clock, fresh for every test, with
// full volumes on every bus.
class SilentAudioTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    AudioImplementation& Impl() { return *AudioImplementation::Instance(); }
    BaseAudioEngine& Engine() { return *BaseAudioEngine::Instance(); }
    AudioSystem& System() { return *Impl().mSystem; }

    // Writes a tone into the scratch folder and loads it as sound "name".
    void LoadTone(const std::string& name, double seconds);
    // Moves the clock on and runs the frame's audio update.
    void Advance(double seconds);

    audiotest::ScratchDir mDir;
};
