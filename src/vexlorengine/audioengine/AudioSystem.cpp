/*
 * Puts the engine's audio requests into OpenAL calls and keeps the lists through which the system
 * reaches sounds, channels and event instances that callers own. Nothing can be created until
 * Initialize has run, but the format, 3D settings and listener may be set earlier: they are
 * stored, and OpenDevice pushes them once a context exists. Later changes take the same path,
 * stored first and then applied by a method that returns early without a context. Update refreshes
 * the channels and then sets the overall gain from their combined peaks. Release cuts the links
 * held by the listed objects before it destroys the context.
 */
#include "vexlorengine/audioengine/AudioSystem.h"

#include "vexlorengine/audioengine/AudioBank.h"
#include "vexlorengine/audioengine/AudioBus.h"
#include "vexlorengine/audioengine/AudioChannel.h"
#include "vexlorengine/audioengine/AudioEventDescription.h"
#include "vexlorengine/audioengine/AudioEventInstance.h"
#include "vexlorengine/audioengine/AudioSound.h"
#include "vexlorengine/core/FileSystem.h"

#include <algorithm>

namespace {
constexpr float kSpeedOfSoundMetres = 343.3f;

// Removes each entry equal to value; a value that is not listed changes nothing. Only the pointer
// goes, the object itself is not deleted.
template <class T>
void EraseValue(std::vector<T*>& list, T* value) {
    list.erase(std::remove(list.begin(), list.end(), value), list.end());
}
}  // namespace

AudioSystem::AudioSystem() : mStart(std::chrono::steady_clock::now()) {}

// Release returns at once if it has already run, so an explicit call before destruction does no
// harm.
AudioSystem::~AudioSystem() { Release(); }

// Refused once initialized, because OpenDevice reads the requested rate only while it creates the
// context. A speakerChannels of 0 keeps the present count.
AudioResult AudioSystem::SetSoftwareFormat(int sampleRate, int speakerChannels) {
    if (mInitialized) return AudioResult::AlreadyInitialized;
    if (sampleRate < 0 || speakerChannels < 0) return AudioResult::InvalidParam;
    mRequestedRate = sampleRate;
    if (speakerChannels > 0) mSpeakerChannels = speakerChannels;
    return AudioResult::Ok;
}

// Reports the rate in force, not the one asked for: on a new system, SetSoftwareFormat(48000, 2)
// still reads back 44100 until Initialize has run.
void AudioSystem::GetSoftwareFormat(int* sampleRate, int* speakerChannels) const {
    if (sampleRate) *sampleRate = mOutputRate;
    if (speakerChannels) *speakerChannels = mSpeakerChannels;
}

// When no device opens, the result is OutputInit but mInitialized is already true, so another call
// gives AlreadyInitialized until Release.
AudioResult AudioSystem::Initialize(int maxChannels, unsigned flags, const char* deviceName) {
    if (mInitialized) return AudioResult::AlreadyInitialized;
    if (maxChannels <= 0) return AudioResult::InvalidParam;
    // Has to be known before OpenDevice, which sends the listener through ToOpenAL.
    mLeftHanded = (flags & AudioInitFlags::kRightHanded) == 0;
    mMaxSources = maxChannels;
    mMaster.reset(new AudioBus(this, "Master"));
    mStart = std::chrono::steady_clock::now();
    // GetDSPClock never returns less than mLastClock, so a value left from an earlier run would
    // hold the new clock still until it was overtaken.
    mLastClock = 0;
    mInitialized = true;
    if (!OpenDevice(deviceName)) {
        mSilent = true;
        // With no device to report a rate, the requested one is taken, since the wall clock is
        // converted to frames with it.
        if (mRequestedRate > 0) mOutputRate = mRequestedRate;
        return AudioResult::OutputInit;
    }
    return AudioResult::Ok;
}

// Either succeeds completely or leaves mDevice and mContext null, the state the other methods test
// for before they call OpenAL.
bool AudioSystem::OpenDevice(const char* deviceName) {
    mDevice = alcOpenDevice(deviceName);
    if (!mDevice) return false;
    // Attributes are key and value pairs ended by a 0. With no rate requested the whole list is
    // left out and the device chooses.
    const ALCint attributes[] = {ALC_FREQUENCY, mRequestedRate, 0};
    mContext = alcCreateContext(mDevice, mRequestedRate > 0 ? attributes : nullptr);
    if (!mContext || alcMakeContextCurrent(mContext) != ALC_TRUE) {
        if (mContext) alcDestroyContext(mContext);
        alcCloseDevice(mDevice);
        mContext = nullptr;
        mDevice = nullptr;
        return false;
    }
    // The requested frequency is only a hint to the device, so the rate obtained is read back; the
    // sample clock counts in it.
    ALCint frequency = 0;
    alcGetIntegerv(mDevice, ALC_FREQUENCY, 1, &frequency);
    if (frequency > 0) mOutputRate = frequency;
    // Without this extension mDeviceClock stays null and GetDSPClock falls back to the wall clock.
    if (alcIsExtensionPresent(mDevice, "ALC_SOFT_device_clock")) {
        mDeviceClock = reinterpret_cast<LPALCGETINTEGER64VSOFT>(alcGetProcAddress(mDevice, "alcGetInteger64vSOFT"));
    }
    alDistanceModel(AL_LINEAR_DISTANCE_CLAMPED);
    if (alIsExtensionPresent("AL_EXT_source_distance_model")) {
        alEnable(AL_SOURCE_DISTANCE_MODEL);
        mSourceDistanceModel = true;
    }
    Apply3DSettings();
    ApplyListener();
    return true;
}

// A distance factor of 0 is refused because it would make the speed of sound 0; a Doppler scale of
// 0 is valid and turns the shift off.
AudioResult AudioSystem::Set3DSettings(float dopplerScale, float distanceFactor, float rolloffScale) {
    if (dopplerScale < 0.0f || distanceFactor <= 0.0f || rolloffScale < 0.0f) return AudioResult::InvalidParam;
    mDopplerScale = dopplerScale;
    mDistanceFactor = distanceFactor;
    mRolloffScale = rolloffScale;
    Apply3DSettings();
    return AudioResult::Ok;
}

// OpenAL holds roll-off per source, so every channel has to push its spatial values again. With a
// distance factor of 100 the speed of sound becomes 34330 units per second.
void AudioSystem::Apply3DSettings() {
    if (!mContext) return;
    alDopplerFactor(mDopplerScale);
    // Distances are in world units; the distance factor says how many make a metre.
    alSpeedOfSound(kSpeedOfSoundMetres * mDistanceFactor);
    for (AudioChannel* channel : mChannels) channel->ApplySpatial();
}

AudioResult AudioSystem::Update() {
    if (!mInitialized) return AudioResult::NotInitialized;
    // The loop runs over a copy, so a change to mChannels during a Refresh does not disturb the
    // iteration.
    const std::vector<AudioChannel*> channels = mChannels;
    for (AudioChannel* channel : channels) channel->Refresh();
    // What has played on needs less room: the gain comes back up.
    LimitMix();
    return AudioResult::Ok;
}

// Adds up the peaks as if all fell on the same sample. Bounds of 0.8 and 0.7 give 1.5 and a gain
// of 0.9 / 1.5 = 0.6; a total of 0.9 or less, or no channels, gives 1.
void AudioSystem::LimitMix() {
    float bound = 0.0f;
    for (const AudioChannel* channel : mChannels) bound += channel->PeakBound();
    const float gain = bound > kMixCeiling ? kMixCeiling / bound : 1.0f;
    if (gain == mLimiterGain) return;
    // Stored even without a context, so GetLimiterGain gives the same answer on a silent system.
    mLimiterGain = gain;
    if (mContext) alListenerf(AL_GAIN, gain);
}

AudioResult AudioSystem::Release() {
    if (!mInitialized) return AudioResult::Ok;
    mBanks.clear();
    // The instances belong to their callers and may outlive the system, so they and their groups
    // lose their pointer to it here.
    for (AudioEventInstance* instance : mInstances) {
        instance->mSystem = nullptr;
        instance->mGroup->mSystem = nullptr;
    }
    mInstances.clear();
    // Channels let go before the sounds release their buffers, because OpenAL refuses to delete a
    // buffer still attached to a source.
    for (AudioChannel* channel : mChannels) channel->DetachSystem();
    mChannels.clear();
    for (AudioSound* sound : mSounds) {
        sound->ReleaseBuffer();
        sound->mSystem = nullptr;
    }
    mSounds.clear();
    mBuses.clear();
    mMaster.reset();
    // A context must not be current when it is destroyed, and a device can be closed only after
    // its contexts are gone.
    if (mContext) {
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(mContext);
        mContext = nullptr;
    }
    if (mDevice) {
        alcCloseDevice(mDevice);
        mDevice = nullptr;
    }
    mDeviceClock = nullptr;
    mLimiterGain = 1.0f;
    mSourcesInUse = 0;
    mInitialized = false;
    mSilent = false;
    return AudioResult::Ok;
}

// The bus is owned here and lives until Release; its address stays the same when mBuses grows.
// Names are not compared, so using one twice makes two buses.
AudioResult AudioSystem::CreateBus(const std::string& name, AudioBus** bus) {
    if (!mInitialized) return AudioResult::NotInitialized;
    mBuses.emplace_back(new AudioBus(this, name));
    mMaster->AddGroup(mBuses.back().get(), true);
    if (bus) *bus = mBuses.back().get();
    return AudioResult::Ok;
}

// On failure out is null, since it is reset before anything else. On success the caller owns the
// sound and mSounds only refers to it.
AudioResult AudioSystem::CreateSound(const std::string& path, unsigned mode, std::unique_ptr<AudioSound>& out) {
    out.reset();
    if (!mInitialized) return AudioResult::NotInitialized;
    std::vector<int16_t> pcm;
    int sampleRate = 0;
    const auto result =
        static_cast<AudioResult>(AudioSound::Decode(FileSystem::NativePath(path), pcm, sampleRate));
    if (result != AudioResult::Ok) return result;
    out.reset(new AudioSound(this, path, mode));
    // Upload is passed only the samples, so the rate is stored first.
    out->mSampleRate = sampleRate;
    out->Upload(pcm);
    mSounds.push_back(out.get());
    return AudioResult::Ok;
}

// Running out of sources is no error: AllocateSource then gives 0, and the channel is still
// created, listed and returned with Ok.
AudioResult AudioSystem::PlaySound(AudioSound* sound, AudioBus* group, bool paused,
                                   std::unique_ptr<AudioChannel>& out) {
    out.reset();
    if (!mInitialized) return AudioResult::NotInitialized;
    if (!sound) return AudioResult::InvalidParam;
    out.reset(new AudioChannel(this, sound, group ? group : mMaster.get(), AllocateSource()));
    // Set before the first Refresh, so that call already sees whether the channel is to wait.
    out->mPaused = paused;
    mChannels.push_back(out.get());
    out->Refresh();
    return AudioResult::Ok;
}

AudioResult AudioSystem::Set3DListenerAttributes(int listener, const glm::vec3* position, const glm::vec3* velocity,
                                                 const glm::vec3* forward, const glm::vec3* up) {
    if (listener != 0) return AudioResult::InvalidParam;
    if (position) mListener.mPosition = *position;
    if (velocity) mListener.mVelocity = *velocity;
    if (forward) mListener.mForward = *forward;
    if (up) mListener.mUp = *up;
    ApplyListener();
    return AudioResult::Ok;
}

AudioResult AudioSystem::GetListenerAttributes(int listener, AudioAttributes3D& out) const {
    if (listener != 0) return AudioResult::InvalidParam;
    out = mListener;
    return AudioResult::Ok;
}

AudioResult AudioSystem::SetListenerAttributes(int listener, const AudioAttributes3D& attributes) {
    if (listener != 0) return AudioResult::InvalidParam;
    mListener = attributes;
    ApplyListener();
    return AudioResult::Ok;
}

void AudioSystem::ApplyListener() {
    if (!mContext) return;
    const glm::vec3 p = ToOpenAL(mListener.mPosition);
    const glm::vec3 v = DopplerVelocity(mListener.mVelocity);
    const glm::vec3 f = ToOpenAL(mListener.mForward);
    const glm::vec3 u = ToOpenAL(mListener.mUp);
    // OpenAL takes both directions as one array, forward first and then up.
    const ALfloat orientation[6] = {f.x, f.y, f.z, u.x, u.y, u.z};
    alListener3f(AL_POSITION, p.x, p.y, p.z);
    alListenerfv(AL_ORIENTATION, orientation);
    if (MixesMono()) {
        // The sources are placed relative to the ear, their Doppler shift
        // included; each follows it.
        alListener3f(AL_VELOCITY, 0.0f, 0.0f, 0.0f);
        for (AudioChannel* channel : mChannels) channel->ApplySpatial();
        return;
    }
    alListener3f(AL_VELOCITY, v.x, v.y, v.z);
}

// A bank joins mBanks only after it has loaded; on failure it is destroyed on return and the
// caller's pointer stays null.
AudioResult AudioSystem::LoadBankFile(const std::string& path, AudioBank** bank, std::string* detail) {
    if (bank) *bank = nullptr;
    if (!mInitialized) return AudioResult::NotInitialized;
    std::unique_ptr<AudioBank> loaded(new AudioBank(this, path));
    const AudioResult result = loaded->Load(detail);
    if (result != AudioResult::Ok) return result;
    mBanks.push_back(std::move(loaded));
    if (bank) *bank = mBanks.back().get();
    return AudioResult::Ok;
}

AudioResult AudioSystem::UnloadAll() {
    if (!mInitialized) return AudioResult::NotInitialized;
    mBanks.clear();
    return AudioResult::Ok;
}

// Erasing the entry destroys the bank, so pointers to it are invalid after Ok.
AudioResult AudioSystem::DestroyBank(AudioBank* bank) {
    auto found = std::find_if(mBanks.begin(), mBanks.end(),
                              [bank](const std::unique_ptr<AudioBank>& b) { return b.get() == bank; });
    if (found == mBanks.end()) return AudioResult::InvalidParam;
    mBanks.erase(found);
    return AudioResult::Ok;
}

uint64_t AudioSystem::GetDSPClock() const {
    uint64_t now = 0;
    if (mManualClock) {
        now = mManualFrames;
    } else if (mDeviceClock && mDevice) {
        ALCint64SOFT nanoseconds = 0;
        mDeviceClock(mDevice, ALC_DEVICE_CLOCK_SOFT, 1, &nanoseconds);
        // Two seconds at 44100 give 88200 frames. The product is taken in floating point, as a
        // signed 64-bit one would overflow after about 58 hours at that rate.
        now = static_cast<uint64_t>(static_cast<long double>(nanoseconds) * mOutputRate / 1e9L);
    } else {
        const auto elapsed = std::chrono::steady_clock::now() - mStart;
        const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(elapsed).count();
        now = static_cast<uint64_t>(static_cast<long double>(ns) * mOutputRate / 1e9L);
    }
    // Never runs backwards, whichever source it reads.
    mLastClock = std::max(mLastClock, now);
    return mLastClock;
}

std::string AudioSystem::DeviceName() const {
    if (!mDevice) return std::string();
    const ALCchar* name = alcGetString(mDevice, ALC_DEVICE_SPECIFIER);
    return name ? std::string(name) : std::string();
}

// The clock is read before the flag is set, so the manual count goes on from the running clock's
// present value.
void AudioSystem::UseManualClock() {
    mManualFrames = GetDSPClock();
    mManualClock = true;
}

void AudioSystem::AdvanceClock(uint64_t frames) { mManualFrames += frames; }

// Returns 0, which stands for no source, when there is no context, the cap is reached or OpenAL
// has none left. Only a source really made is counted.
ALuint AudioSystem::AllocateSource() {
    if (!mContext || mSourcesInUse >= mMaxSources) return 0;
    // Clears an error left by an earlier call, which would otherwise be taken for a failure of
    // alGenSources.
    alGetError();
    ALuint source = 0;
    alGenSources(1, &source);
    if (alGetError() != AL_NO_ERROR) return 0;
    ++mSourcesInUse;
    return source;
}

// Ignores 0, so a channel that never got a source does not lower the count.
void AudioSystem::FreeSource(ALuint source) {
    if (!mContext || source == 0) return;
    alDeleteSources(1, &source);
    --mSourcesInUse;
}

// OpenAL is right-handed, so left-handed input has its z turned round: (1, 2, 3) becomes (1, 2,
// -3).
glm::vec3 AudioSystem::ToOpenAL(const glm::vec3& v) const {
    return mLeftHanded ? glm::vec3(v.x, v.y, -v.z) : v;
}

// Shortens the vector but keeps its direction. With a distance factor of 1 the limit is 171.65, so
// a speed of 343.3 is halved; a zero vector is never divided by its length.
glm::vec3 AudioSystem::DopplerVelocity(const glm::vec3& v) const {
    const float limit = 0.5f * kSpeedOfSoundMetres * mDistanceFactor;
    const float speed = glm::length(v);
    const glm::vec3 capped = speed > limit ? v * (limit / speed) : v;
    return ToOpenAL(capped);
}

void AudioSystem::ForgetChannel(AudioChannel* channel) { EraseValue(mChannels, channel); }

// Channels belong to their callers and outlive the sound, so those playing it are stopped first
// and then lose their reference to it.
void AudioSystem::ForgetSound(AudioSound* sound) {
    EraseValue(mSounds, sound);
    for (AudioChannel* channel : mChannels) {
        if (channel->GetSound() != sound) continue;
        channel->Stop();
        channel->DetachSound();
    }
}

void AudioSystem::TrackInstance(AudioEventInstance* instance) { mInstances.push_back(instance); }

void AudioSystem::ForgetInstance(AudioEventInstance* instance) { EraseValue(mInstances, instance); }

// The instances stay listed and owned by their callers; they are only invalidated. One without a
// description is passed over.
void AudioSystem::ForgetBankEvents(AudioBank* bank) {
    for (AudioEventInstance* instance : mInstances) {
        AudioEventDescription* description = instance->GetDescription();
        if (description && description->GetBank() == bank) instance->Invalidate();
    }
}
