/*
 * Sends OpenAL Soft's output to a file before main runs, and gives the tests tone files, readers
 * for recorded sound and a silent engine. A static object makes a temporary folder, writes the
 * driver settings there and names them in the environment; the recording lands in the same folder.
 * SilentAudioTest opens a device that does not exist instead, so its time moves only when a test
 * calls Advance. SetUp must run before a test touches the engine, because System() dereferences
 * what Init creates.
 */
#include "AudioTestSupport.h"

#include "vexlorengine/core/FilePath.h"

#include <sndfile.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>

namespace audiotest {
namespace {

// A static inside a function is built on first use, so the folder name exists when the setup
// object's constructor asks for it. It also outlives that object, whose destructor still reads it.
std::string& CaptureDir() {
    static std::string dir;
    return dir;
}

// Runs before main, so before the first OpenAL call reads its settings.
struct WaveDriverSetup {
    WaveDriverSetup() {
        // mkdtemp fills in the X's in place, so this has to be a writable array and not a pointer
        // to a literal.
        char pattern[] = "/tmp/rovlet-audio-XXXXXX";
        const char* made = mkdtemp(pattern);
        CaptureDir() = made ? made : "/tmp";
        const std::string conf = CaptureDir() + "/alsoft.conf";
        // The unnamed stream closes at the end of this statement, so the settings are on disk
        // before the environment points to them.
        std::ofstream(conf) << "[general]\ndrivers=wave\n[wave]\nfile=" << CaptureDir() << "/capture.wav\n";
        setenv("ALSOFT_CONF", conf.c_str(), 1);
        setenv("ALSOFT_DRIVERS", "wave", 1);
    }
    ~WaveDriverSetup() { std::system(("rm -rf '" + CaptureDir() + "'").c_str()); }
};
WaveDriverSetup sWaveDriverSetup;

}  // namespace

std::string CapturePath() { return CaptureDir() + "/capture.wav"; }

bool WriteTone(const std::string& path, double seconds, int rate, double amplitude, double frequency) {
    SF_INFO info{};
    info.samplerate = rate;
    info.channels = 1;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
    if (!file) return false;
    // A part of a frame is dropped: 0.25 s at 22050 Hz is 5512.5, which gives 5512 frames.
    const auto frames = static_cast<std::size_t>(seconds * rate);
    std::vector<float> data(frames);
    for (std::size_t i = 0; i < frames; ++i) {
        data[i] = static_cast<float>(amplitude * std::sin(2.0 * M_PI * frequency * static_cast<double>(i) / rate));
    }
    sf_writef_float(file, data.data(), static_cast<sf_count_t>(frames));
    sf_close(file);
    return true;
}

std::vector<float> ReadMono(const std::string& path) {
    SF_INFO info{};
    SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
    std::vector<float> mono;
    if (!file) return mono;
    std::vector<float> frame(static_cast<std::size_t>(info.channels));
    while (sf_readf_float(file, frame.data(), 1) == 1) {
        float sum = 0.0f;
        for (float s : frame) sum += s;
        // Averaging keeps the result in the range of the input: a stereo frame of 0.5 and 0.1
        // becomes 0.3.
        mono.push_back(sum / static_cast<float>(info.channels));
    }
    sf_close(file);
    return mono;
}

std::vector<float> ChannelRms(const std::string& path) {
    SF_INFO info{};
    SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
    if (!file) return {};
    std::vector<double> sums(static_cast<std::size_t>(info.channels), 0.0);
    std::vector<float> frame(static_cast<std::size_t>(info.channels));
    sf_count_t frames = 0;
    while (sf_readf_float(file, frame.data(), 1) == 1) {
        for (std::size_t c = 0; c < frame.size(); ++c) sums[c] += static_cast<double>(frame[c]) * frame[c];
        ++frames;
    }
    sf_close(file);
    std::vector<float> rms;
    // A readable file without frames gives 0 for each channel, which differs from the empty list
    // of an unreadable one. A long sine of amplitude 0.5 gives about 0.354.
    for (double sum : sums) rms.push_back(frames > 0 ? static_cast<float>(std::sqrt(sum / frames)) : 0.0f);
    return rms;
}

float Peak(const std::vector<float>& samples) {
    float peak = 0.0f;
    for (float s : samples) peak = std::max(peak, std::fabs(s));
    return peak;
}

ScratchDir::ScratchDir() {
    char pattern[] = "/tmp/rovlet-audio-test-XXXXXX";
    const char* made = mkdtemp(pattern);
    mPath = made ? made : "/tmp";
}

ScratchDir::~ScratchDir() { std::system(("rm -rf '" + mPath + "'").c_str()); }

void ScratchDir::Write(const std::string& name, const std::string& text) const {
    std::ofstream(File(name), std::ios::binary) << text;
}

}  // namespace audiotest

void SilentAudioTest::SetUp() {
    ::testing::internal::CaptureStdout();
    Impl().Init(audiotest::kNoDevice);
    ::testing::internal::GetCapturedStdout();
    ASSERT_TRUE(System().IsSilent());
    System().UseManualClock();
    BaseAudioEngine& engine = Engine();
    // The engine is one shared instance, so volumes, mutes and level music are put back by hand.
    // They reach the buses only through ApplyVolumeSettings, which therefore comes last.
    engine.mMasterVolume = engine.mMusicVolume = engine.mSFXVolume = 1.0f;
    engine.mMasterMute = engine.mMusicMute = engine.mSFXMute = false;
    engine.mLevelMusic = LevelMusic();
    engine.ApplyVolumeSettings();
}

void SilentAudioTest::TearDown() { Impl().Release(); }

void SilentAudioTest::LoadTone(const std::string& name, double seconds) {
    const std::string path = mDir.File(name + ".wav");
    ASSERT_TRUE(audiotest::WriteTone(path, seconds));
    Engine().LoadSound(FilePath(path));
    ASSERT_EQ(Impl().mSounds.count(name), 1u);
}

void SilentAudioTest::Advance(double seconds) {
    // The clock counts whole samples, so the product is cut down to an integer. It moves before
    // Update, which then sees the new time.
    System().AdvanceClock(static_cast<uint64_t>(seconds * System().OutputRate()));
    Impl().Update();
}
