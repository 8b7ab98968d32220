#pragma once
/*
 * AudioSystem: the project's own small audio layer, played through OpenAL
 * Soft and decoded with libsndfile. It owns the output device, the sample
 * clock, the listener, the buses ("Master" and those made with CreateBus)
 * and the banks; sounds, channels and event instances are owned by whoever
 * asked for them and unregister themselves when destroyed.
 *
 *     AudioSystem system;
 *     system.Initialize(2048, AudioInitFlags::kRightHanded);
 *     system.CreateSound("assets/Sounds/Hit.wav", AudioMode::kSpatial, sound);
 *     system.PlaySound(sound.get(), sfxBus, true, channel);  // then unpause
 *     system.Update();                                       // once a frame
 *
 * Without an output device (no sound card, as on CI) Initialize returns
 * OutputInit and the system goes on silent: everything works, channels play
 * virtually on a clock taken from the wall clock, nothing is heard.
 *
 * The sample clock counts output frames since start-up; fades and delayed
 * stops are set on it. It comes from the device's own clock when there is
 * one, else from the wall clock; tests can drive it by hand.
 */
#include "vexlorengine/audioengine/AudioAttributes3D.h"
#include "vexlorengine/audioengine/AudioInitFlags.h"
#include "vexlorengine/audioengine/AudioMode.h"
#include "vexlorengine/audioengine/AudioResult.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <glm/glm.hpp>

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class AudioBank;
class AudioBus;
class AudioChannel;
class AudioEventInstance;
class AudioSound;

class AudioSystem {
public:
    AudioSystem();
    ~AudioSystem();
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    // Before Initialize. sampleRate 0 keeps the device's own rate. The
    // device mixes in its own speaker layout; with speakerChannels 1 every
    // 3D sound is placed so that it sounds the same in each speaker (only
    // its distance is heard), as a mono output would give it.
    AudioResult SetSoftwareFormat(int sampleRate, int speakerChannels);
    void GetSoftwareFormat(int* sampleRate, int* speakerChannels) const;

    // maxChannels caps the channels heard at once (the rest play virtually).
    // deviceName null opens the default device.
    AudioResult Initialize(int maxChannels, unsigned flags, const char* deviceName = nullptr);
    // Doppler scale, units per metre, roll-off scale.
    AudioResult Set3DSettings(float dopplerScale, float distanceFactor, float rolloffScale);
    AudioResult Update();
    // Unloads every bank, closes the device; everything still held elsewhere
    // goes quiet and forgets the system.
    AudioResult Release();
    bool IsInitialized() const { return mInitialized; }
    bool IsSilent() const { return mSilent; }
    bool MixesMono() const { return mSpeakerChannels == 1; }

    AudioResult CreateBus(const std::string& name, AudioBus** bus);
    AudioBus* GetMasterBus() const { return mMaster.get(); }

    AudioResult CreateSound(const std::string& path, unsigned mode, std::unique_ptr<AudioSound>& out);
    // group null plays in "Master".
    AudioResult PlaySound(AudioSound* sound, AudioBus* group, bool paused, std::unique_ptr<AudioChannel>& out);

    // Only listener 0 exists. Null arguments leave that value as it is.
    AudioResult Set3DListenerAttributes(int listener, const glm::vec3* position, const glm::vec3* velocity,
                                        const glm::vec3* forward, const glm::vec3* up);
    AudioResult GetListenerAttributes(int listener, AudioAttributes3D& out) const;
    AudioResult SetListenerAttributes(int listener, const AudioAttributes3D& attributes);

    // detail, when given, says why a file was refused.
    AudioResult LoadBankFile(const std::string& path, AudioBank** bank, std::string* detail = nullptr);
    AudioResult UnloadAll();
    const std::vector<std::unique_ptr<AudioBank>>& GetBanks() const { return mBanks; }

    // The master limiter: the gain (0..1) on the whole mix that keeps the
    // playing sounds, at the most they can still reach together, below
    // kMixCeiling. Looked at every Update and whenever a channel gets louder.
    static constexpr float kMixCeiling = 0.9f;
    float GetLimiterGain() const { return mLimiterGain; }
    void LimitMix();

    uint64_t GetDSPClock() const;
    int OutputRate() const { return mOutputRate; }
    std::string DeviceName() const;

    // Tests: the clock stands still except through AdvanceClock.
    void UseManualClock();
    void AdvanceClock(uint64_t frames);

private:
    friend class AudioBank;
    friend class AudioBus;
    friend class AudioChannel;
    friend class AudioEventInstance;
    friend class AudioSound;

    bool OpenDevice(const char* deviceName);
    void ApplyListener();
    void Apply3DSettings();
    ALuint AllocateSource();
    void FreeSource(ALuint source);
    glm::vec3 ToOpenAL(const glm::vec3& v) const;
    // A velocity for the Doppler shift, at most half the speed of sound, so
    // an object that jumps across the level in one frame gives no shriek.
    glm::vec3 DopplerVelocity(const glm::vec3& v) const;
    float RolloffScale() const { return mRolloffScale; }
    bool HasSourceDistanceModel() const { return mSourceDistanceModel; }

    void ForgetChannel(AudioChannel* channel);
    void ForgetSound(AudioSound* sound);
    void TrackInstance(AudioEventInstance* instance);
    void ForgetInstance(AudioEventInstance* instance);
    void ForgetBankEvents(AudioBank* bank);
    AudioResult DestroyBank(AudioBank* bank);

    bool mInitialized = false;
    bool mSilent = false;
    ALCdevice* mDevice = nullptr;
    ALCcontext* mContext = nullptr;
    int mRequestedRate = 0;
    int mSpeakerChannels = 2;
    int mOutputRate = 44100;
    int mMaxSources = 0;
    int mSourcesInUse = 0;
    bool mLeftHanded = false;
    bool mSourceDistanceModel = false;

    float mDopplerScale = 1.0f;
    float mDistanceFactor = 1.0f;
    float mRolloffScale = 1.0f;
    AudioAttributes3D mListener;
    float mLimiterGain = 1.0f;

    LPALCGETINTEGER64VSOFT mDeviceClock = nullptr;
    std::chrono::steady_clock::time_point mStart;
    bool mManualClock = false;
    uint64_t mManualFrames = 0;
    mutable uint64_t mLastClock = 0;

    std::unique_ptr<AudioBus> mMaster;
    std::vector<std::unique_ptr<AudioBus>> mBuses;
    std::vector<std::unique_ptr<AudioBank>> mBanks;
    std::vector<AudioChannel*> mChannels;
    std::vector<AudioSound*> mSounds;
    std::vector<AudioEventInstance*> mInstances;
};
