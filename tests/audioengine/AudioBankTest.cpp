/*
 * Checks how the audio system reads bank files: complete and defaulted fields, refused documents,
 * skipped entries and the banks in the assets folder. Load carries the first three: it writes the
 * given text to a scratch file, loads it under a stdout capture and returns the bank, so a test
 * can check both the result and the printed messages. The last test reads the asset folders
 * directly and needs no scratch file.
 */
#include "AudioTestSupport.h"

#include "vexlorengine/audioengine/AudioBank.h"
#include "vexlorengine/audioengine/AudioEventDescription.h"
#include "vexlorengine/audioengine/AudioSound.h"

#include <filesystem>

class AudioBankTest : public SilentAudioTest {
protected:
    // The bank is null when loading fails, so callers assert on it first. Each call overwrites the
    // same Test.bank.
    AudioBank* Load(const std::string& text, AudioResult expected, std::string* out = nullptr) {
        mDir.Write("Test.bank", text);
        AudioBank* bank = nullptr;
        std::string detail;
        ::testing::internal::CaptureStdout();
        // EXPECT rather than ASSERT, which cannot be used in a function that returns a value; it
        // also lets the capture below be closed.
        EXPECT_EQ(System().LoadBankFile(mDir.File("Test.bank"), &bank, &detail), expected) << detail;
        const std::string printed = ::testing::internal::GetCapturedStdout();
        if (out) *out = printed;
        return bank;
    }
};

TEST_F(AudioBankTest, ReadsEventsWithTheirFieldsAndDefaults) {
    // The tone has to exist first: a bank drops sounds whose file is missing, and the count of 1
    // below would fail.
    audiotest::WriteTone(mDir.File("Shot.wav"), 0.1);
    AudioBank* bank = Load(R"({"Events": [
        {"Path": "event:/Durvo/CannonShot", "Sounds": ["Shot.wav"], "Loop": true, "Volume": 0.5,
         "FadeOut": 2, "Parameters": [{"Name": "Charge", "Minimum": -1, "Maximum": 3, "Default": 7},
                                      {"Name": "Bare"}]},
        {"Path": "event:/Plain"}]})",
                           AudioResult::Ok);
    ASSERT_NE(bank, nullptr);
    ASSERT_EQ(bank->GetEventCount(), 2);

    AudioEventDescription* shot = bank->FindEvent("event:/Durvo/CannonShot");
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->mSounds.size(), 1u);
    EXPECT_TRUE(shot->mLoop);
    EXPECT_FLOAT_EQ(shot->mVolume, 0.5f);
    EXPECT_FLOAT_EQ(shot->mFadeOut, 2.0f);
    ASSERT_EQ(shot->GetParameterDescriptionCount(), 2);
    AudioParameterDescription charge;
    ASSERT_EQ(shot->GetParameterDescriptionByIndex(0, charge), AudioResult::Ok);
    EXPECT_EQ(charge.mName, "Charge");
    EXPECT_FLOAT_EQ(charge.mMinimum, -1.0f);
    EXPECT_FLOAT_EQ(charge.mMaximum, 3.0f);
    EXPECT_FLOAT_EQ(charge.mDefaultValue, 3.0f) << "a default outside the range is kept inside it";
    AudioParameterDescription bare;
    shot->GetParameterDescriptionByIndex(1, bare);
    // A parameter with only a name gets the range 0 to 1 and starts at 0.
    EXPECT_FLOAT_EQ(bare.mMinimum, 0.0f);
    EXPECT_FLOAT_EQ(bare.mMaximum, 1.0f);
    EXPECT_FLOAT_EQ(bare.mDefaultValue, 0.0f);

    AudioEventDescription* plain = bank->FindEvent("event:/Plain");
    ASSERT_NE(plain, nullptr);
    EXPECT_TRUE(plain->mSounds.empty());
    EXPECT_FALSE(plain->mLoop);
    EXPECT_FLOAT_EQ(plain->mVolume, 1.0f);
    EXPECT_EQ(plain->GetParameterDescriptionCount(), 0);
}

TEST_F(AudioBankTest, RefusesFilesThatAreNotBanks) {
    struct Case {
        const char* text;
        AudioResult result;
    };
    const Case cases[] = {
        {"{\"Events\": [", AudioResult::FileBad},                 // truncated
        {"not json at all", AudioResult::FileBad},
        {"[1, 2]", AudioResult::FileBad},                        // not an object
        {"{\"Events\": {\"Path\": \"x\"}}", AudioResult::FileBad},  // Events not an array
        {"{}", AudioResult::Ok},                                 // a bank without events
    };
    for (const Case& c : cases) {
        // Names the text in each failure, since all cases share these lines.
        SCOPED_TRACE(c.text);
        AudioBank* bank = Load(c.text, c.result);
        EXPECT_EQ(bank != nullptr, c.result == AudioResult::Ok);
    }
    // A path that was never written gives its own result, apart from the FileBad of unreadable
    // content.
    AudioBank* missing = nullptr;
    EXPECT_EQ(System().LoadBankFile(mDir.File("Absent.bank"), &missing), AudioResult::FileNotFound);
    EXPECT_EQ(missing, nullptr);
}

TEST_F(AudioBankTest, SkipsBrokenEntriesWithOneLineEach) {
    std::string printed;
    // A wrong-typed field costs only that field, not its event: Kept survives with its defaults.
    // An event without a usable path is dropped whole, and a repeated path adds no second event.
    AudioBank* bank = Load(R"({"Events": [
        {"Sounds": ["a.wav"]},
        {"Path": 12},
        {"Path": "event:/Kept", "Loop": "yes", "Volume": "loud", "Sounds": ["Missing.wav", 3],
         "Parameters": [{"Minimum": 0}]},
        {"Path": "event:/Kept"}]})",
                           AudioResult::Ok, &printed);
    ASSERT_NE(bank, nullptr);
    ASSERT_EQ(bank->GetEventCount(), 1);
    AudioEventDescription* kept = bank->FindEvent("event:/Kept");
    ASSERT_NE(kept, nullptr);
    EXPECT_FALSE(kept->mLoop);
    EXPECT_FLOAT_EQ(kept->mVolume, 1.0f);
    EXPECT_TRUE(kept->mSounds.empty());
    EXPECT_EQ(kept->GetParameterDescriptionCount(), 0);

    // Two events without a path, Loop, Volume, the missing file, the
    // non-string sound, the nameless parameter and the repeated path.
    EXPECT_EQ(std::count(printed.begin(), printed.end(), '\n'), 8) << printed;
    EXPECT_NE(printed.find("no \"Path\""), std::string::npos) << printed;
    EXPECT_NE(printed.find("Missing.wav"), std::string::npos) << printed;
    EXPECT_NE(printed.find("listed twice"), std::string::npos) << printed;
}

TEST_F(AudioBankTest, ShippedBanksAndSoundsLoadCleanly) {
    const std::filesystem::path assets =
        std::filesystem::path(ROVLET_SOURCE_DIR) / "assets";
    int banks = 0;
    for (const auto& file : std::filesystem::directory_iterator(assets / "Banks")) {
        if (file.path().extension() != ".bank") continue;
        SCOPED_TRACE(file.path().string());
        ++banks;
        AudioBank* bank = nullptr;
        ::testing::internal::CaptureStdout();
        EXPECT_EQ(System().LoadBankFile(file.path().string(), &bank), AudioResult::Ok);
        // A printed line would point to a skipped entry or a bad field, even though the load
        // itself returns Ok.
        EXPECT_EQ(::testing::internal::GetCapturedStdout(), "");
        std::vector<AudioEventDescription*> events;
        if (bank) bank->GetEventList(events);
        // Sounds whose file is missing are dropped, so an event left with none has lost its audio
        // or never named any.
        for (AudioEventDescription* event : events) EXPECT_FALSE(event->mSounds.empty()) << event->GetPath();
    }
    // Without a lower bound the loop would pass on a folder holding no banks at all.
    EXPECT_GE(banks, 3);
    ASSERT_NE(System().GetBanks().size(), 0u);

    int sounds = 0;
    for (const auto& file : std::filesystem::directory_iterator(assets / "Sounds")) {
        const std::string extension = file.path().extension().string();
        if (extension != ".wav" && extension != ".ogg") continue;
        ++sounds;
        // Declared inside the loop, so each sound is freed before the next file.
        std::unique_ptr<AudioSound> sound;
        EXPECT_EQ(System().CreateSound(file.path().string(), AudioMode::kSpatial, sound), AudioResult::Ok)
            << file.path();
    }
    EXPECT_GE(sounds, 10);
}
