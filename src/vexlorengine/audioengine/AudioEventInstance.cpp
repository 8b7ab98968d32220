/*
 * Plays an event by making one channel per sound and steering them together through a bus of its
 * own. Start builds the channels anew, Stop ends them at once or by a timed fade, and
 * GetPlaybackState derives its answer from what the channels report. Placement and listener mask
 * are stored here as well as passed on, so they can be set before Start and hold for later starts.
 */
#include "vexlorengine/audioengine/AudioEventInstance.h"

#include "vexlorengine/audioengine/AudioBus.h"
#include "vexlorengine/audioengine/AudioChannel.h"
#include "vexlorengine/audioengine/AudioEventDescription.h"
#include "vexlorengine/audioengine/AudioSystem.h"

#include <algorithm>
#include <limits>

AudioEventInstance::AudioEventInstance(AudioSystem* system, AudioEventDescription* description)
    : mSystem(system), mDescription(description) {
    mGroup.reset(new AudioBus(system, description ? description->GetPath() : std::string()));
    if (AudioBus* master = system->GetMasterBus()) master->AddGroup(mGroup.get(), true);
    if (description) {
        // Parameters begin at their defaults, so GetParameterByName works before any value has
        // been set.
        for (const AudioParameterDescription& parameter : description->mParameters) {
            mParameterValues[parameter.mName] = parameter.mDefaultValue;
        }
    }
    system->TrackInstance(this);
}

AudioEventInstance::~AudioEventInstance() {
    // Channels go before the bus they sit in.
    mChannels.clear();
    if (mSystem) mSystem->ForgetInstance(this);
}

AudioResult AudioEventInstance::Start() {
    if (!mSystem) return AudioResult::NotInitialized;
    if (!mDescription) return AudioResult::EventNotFound;
    // Destroying the old channels stops them, so a second Start cuts off the first and plays from
    // the beginning. A sound that fails to play is skipped below, and Start still returns Ok.
    mChannels.clear();
    for (AudioSound* sound : mDescription->mSounds) {
        std::unique_ptr<AudioChannel> channel;
        // Started paused so loop count, volume and place are set before the
        // first sample is heard.
        if (mSystem->PlaySound(sound, mGroup.get(), true, channel) != AudioResult::Ok || !channel) continue;
        channel->SetLoopCount(mDescription->mLoop ? -1 : 0);
        channel->SetVolume(mDescription->mVolume);
        // Set before the channel is placed or unpaused, because ApplySpatial reads it in both
        // cases.
        channel->mHeadRelative = mListenerMask == 0;
        if (mPlaced) channel->Set3DAttributes(&mAttributes.mPosition, &mAttributes.mVelocity);
        // Unpausing lets the channel's Refresh begin playback, unless the instance's bus or one
        // above it is paused.
        channel->SetPaused(false);
        mChannels.push_back(std::move(channel));
    }
    mStarted = true;
    return AudioResult::Ok;
}

AudioResult AudioEventInstance::Stop(AudioStopMode mode) {
    if (!mSystem) return AudioResult::NotInitialized;
    if (mode == AudioStopMode::Immediate || !mDescription || mDescription->mFadeOut <= 0.0f) {
        StopChannels();
        return AudioResult::Ok;
    }
    const uint64_t now = mSystem->GetDSPClock();
    // A fade-out of 0.5 seconds at 48000 Hz ends 24000 frames from now.
    const uint64_t end = now + static_cast<uint64_t>(mDescription->mFadeOut * mSystem->OutputRate());
    for (auto& channel : mChannels) {
        if (!channel->IsPlaying()) continue;
        // Read before the points are removed, so the fade starts from the present level instead of
        // jumping.
        const float factor = channel->GetFadeFactor();
        channel->RemoveFadePoints(now, std::numeric_limits<uint64_t>::max());
        channel->AddFadePoint(now, factor);
        channel->AddFadePoint(end, 0.0f);
        // Cancels any start delay and stops the channel when the fade reaches 0. The pending end
        // is also what GetPlaybackState reports as Stopping.
        channel->SetDelay(0, end, true);
    }
    return AudioResult::Ok;
}

// One channel still playing is enough for Playing, and one of those with a delayed stop turns the
// answer into Stopping. IsPlaying polls the channels, so asking can also retire finished ones.
AudioPlaybackState AudioEventInstance::GetPlaybackState() {
    if (!mStarted) return AudioPlaybackState::Stopped;
    bool playing = false;
    bool stopping = false;
    for (auto& channel : mChannels) {
        if (!channel->IsPlaying()) continue;
        playing = true;
        if (channel->mDelayStops && channel->mDelayEnd != 0) stopping = true;
    }
    if (!playing) return AudioPlaybackState::Stopped;
    return stopping ? AudioPlaybackState::Stopping : AudioPlaybackState::Playing;
}

void AudioEventInstance::SetPaused(bool paused) { mGroup->SetPaused(paused); }
bool AudioEventInstance::GetPaused() const { return mGroup->GetPaused(); }
void AudioEventInstance::SetVolume(float volume) { mGroup->SetVolume(volume); }
float AudioEventInstance::GetVolume() const { return mGroup->GetVolume(); }

AudioResult AudioEventInstance::SetParameterByName(const std::string& name, float value, bool ignoreSeekSpeed) {
    (void)ignoreSeekSpeed;
    const AudioParameterDescription* parameter = mDescription ? mDescription->FindParameter(name) : nullptr;
    if (!parameter) return AudioResult::ParameterNotFound;
    // With a range of 0 to 1, a value of 3 is stored as 1.
    mParameterValues[name] = std::clamp(value, parameter->mMinimum, parameter->mMaximum);
    return AudioResult::Ok;
}

AudioResult AudioEventInstance::GetParameterByName(const std::string& name, float* value) const {
    auto found = mParameterValues.find(name);
    if (found == mParameterValues.end()) return AudioResult::ParameterNotFound;
    // A null value pointer is allowed and merely tests whether the parameter exists.
    if (value) *value = found->second;
    return AudioResult::Ok;
}

AudioResult AudioEventInstance::Set3DAttributes(const AudioAttributes3D& attributes) {
    mAttributes = attributes;
    mPlaced = true;
    for (auto& channel : mChannels) channel->Set3DAttributes(&mAttributes.mPosition, &mAttributes.mVelocity);
    return AudioResult::Ok;
}

void AudioEventInstance::SetListenerMask(unsigned mask) {
    mListenerMask = mask;
    for (auto& channel : mChannels) {
        channel->mHeadRelative = mask == 0;
        // The flag alone changes nothing audible; sources already playing have to be placed again.
        channel->ApplySpatial();
    }
}

AudioResult AudioEventInstance::GetChannelGroup(AudioBus** group) const {
    if (!group) return AudioResult::InvalidParam;
    *group = mStarted ? mGroup.get() : nullptr;
    return mStarted ? AudioResult::Ok : AudioResult::NotStarted;
}

// Dropping the channels and the description leaves nothing here that points into the bank. A later
// Start returns EventNotFound.
void AudioEventInstance::Invalidate() {
    StopChannels();
    mChannels.clear();
    mDescription = nullptr;
}

void AudioEventInstance::StopChannels() {
    // Stopped channels stay in the list until the next Start, Invalidate or destruction.
    for (auto& channel : mChannels) channel->Stop();
}
