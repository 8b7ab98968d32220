/*
 * Plays one sound on an OpenAL source or, when it has none, follows its length on the system's
 * sample clock. Setters store their value and then push it out through Refresh or ApplySpatial.
 * Refresh drives the life of the channel: it waits out holds, calls Begin once, notices the end
 * and applies gain and pause. Every route to the end goes through ReleaseSource, which hands the
 * source back and leaves mSource at 0. Placement is kept apart from gain, so moving a channel does
 * not touch its volume.
 */
#include "vexlorengine/audioengine/AudioChannel.h"

#include "vexlorengine/audioengine/AudioBus.h"
#include "vexlorengine/audioengine/AudioMode.h"
#include "vexlorengine/audioengine/AudioSound.h"
#include "vexlorengine/audioengine/AudioSystem.h"

#include <AL/alext.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {
// A count this high is a data error; the queue stays bounded.
constexpr int kMaxQueuedPlays = 4096;
}

// Nothing is heard yet: the state starts as Waiting, and Begin runs from the first Refresh that
// finds no hold. A source of 0 makes the channel virtual from the start. A kLoop sound loops
// forever until SetLoopCount says otherwise.
AudioChannel::AudioChannel(AudioSystem* system, AudioSound* sound, AudioBus* group, ALuint source)
    : mSystem(system), mSound(sound), mSource(source) {
    mLoopCount = (sound && (sound->GetMode() & AudioMode::kLoop)) ? -1 : 0;
    if (group) group->AttachChannel(this);
}

AudioChannel::~AudioChannel() {
    // Stop comes first because ReleaseSource still needs mSystem to take the source back.
    Stop();
    if (mGroup) mGroup->DetachChannel(this);
    if (mSystem) mSystem->ForgetChannel(this);
}

void AudioChannel::SetVolume(float volume) {
    mVolume = std::max(0.0f, volume);
    Refresh();
}

void AudioChannel::SetMute(bool mute) {
    mMute = mute;
    Refresh();
}

void AudioChannel::SetPaused(bool paused) {
    // The time up to now must be counted under the old pause state. If a virtual channel was last
    // polled at clock 1000 and is paused at 5000, this adds the 4000 ticks; a later poll would see
    // the pause and drop them.
    CatchUp();
    mPaused = paused;
    Refresh();
}

// Safe to repeat, since a stopped channel returns at once. No method here leads out of Stopped, so
// playing the sound again takes a new channel.
void AudioChannel::Stop() {
    if (mState == State::Stopped) return;
    ReleaseSource();
    mState = State::Stopped;
}

bool AudioChannel::IsPlaying() {
    // Polling first lets a sound that ended since the last Refresh be reported as ended. Waiting
    // counts as playing.
    CatchUp();
    return mState != State::Stopped;
}

void AudioChannel::CatchUp() {
    if (mState == State::Playing && mSystem) PollFinished(mSystem->GetDSPClock());
}

void AudioChannel::SetLoopCount(int loopCount) {
    // Anything below -1 becomes -1. The buffer queue is built in Begin, so on a running source
    // only the looping flag can still change.
    mLoopCount = std::max(-1, loopCount);
    if (mState != State::Playing || mSource == 0) return;
    const bool forever = mLoopCount == -1 && mSound && (mSound->GetMode() & AudioMode::kLoop);
    alSourcei(mSource, AL_LOOPING, forever ? AL_TRUE : AL_FALSE);
}

AudioResult AudioChannel::Set3DAttributes(const glm::vec3* position, const glm::vec3* velocity) {
    if (position) mPosition = *position;
    if (velocity) mVelocity = *velocity;
    // ApplySpatial places the source in the world only with this flag set, a kSpatial sound and
    // mHeadRelative off.
    mPlaced = true;
    ApplySpatial();
    return AudioResult::Ok;
}

void AudioChannel::Get3DAttributes(glm::vec3* position, glm::vec3* velocity) const {
    if (position) *position = mPosition;
    if (velocity) *velocity = mVelocity;
}

AudioResult AudioChannel::Set3DMinMaxDistance(float minDistance, float maxDistance) {
    mMinDistance = std::max(0.0f, minDistance);
    // The maximum never falls below the minimum: 5 and 2 are stored as 5 and 5.
    mMaxDistance = std::max(mMinDistance, maxDistance);
    ApplySpatial();
    return AudioResult::Ok;
}

AudioResult AudioChannel::Set3DConeSettings(float insideAngle, float outsideAngle, float outsideVolume) {
    mConeInside = std::clamp(insideAngle, 0.0f, 360.0f);
    // The outer angle is at least the inner one, so 90 and 45 give 90 and 90.
    mConeOutside = std::clamp(outsideAngle, mConeInside, 360.0f);
    mConeOutsideVolume = std::clamp(outsideVolume, 0.0f, 1.0f);
    ApplySpatial();
    return AudioResult::Ok;
}

AudioResult AudioChannel::SetChannelGroup(AudioBus* group) {
    // Null means the master bus while there is a system. Refresh then applies the volume, mute and
    // pause of the new chain of buses.
    if (!group && mSystem) group = mSystem->GetMasterBus();
    if (group == mGroup) return AudioResult::Ok;
    if (mGroup) mGroup->DetachChannel(this);
    if (group) group->AttachChannel(this);
    Refresh();
    return AudioResult::Ok;
}

void AudioChannel::GetDSPClock(uint64_t* clock, uint64_t* parentClock) const {
    const uint64_t now = mSystem ? mSystem->GetDSPClock() : 0;
    if (clock) *clock = now;
    if (parentClock) *parentClock = now;
}

void AudioChannel::AddFadePoint(uint64_t clock, float factor) {
    // Negative factors become 0. The source gets its gain when Refresh or Begin samples the curve,
    // so a ramp is heard through repeated Refresh calls.
    mFade.AddPoint(clock, std::max(0.0f, factor));
    Refresh();
}

void AudioChannel::RemoveFadePoints(uint64_t from, uint64_t to) {
    mFade.RemovePoints(from, to);
    Refresh();
}

float AudioChannel::GetFadeFactor() const {
    return mFade.FactorAt(mSystem ? mSystem->GetDSPClock() : 0);
}

void AudioChannel::SetDelay(uint64_t startClock, uint64_t endClock, bool stopChannels) {
    mDelayStart = startClock;
    mDelayEnd = endClock;
    mDelayStops = stopChannels;
    Refresh();
}

// Walks from the channel's bus up to the root. Volume 0.5, fade 0.5 and buses at 0.8 and 1 give
// 0.2. The result may exceed 1 because volumes have no upper limit here.
float AudioChannel::GetEffectiveGain() const {
    if (mMute) return 0.0f;
    float gain = mVolume * GetFadeFactor();
    for (const AudioBus* bus = mGroup; bus; bus = bus->GetParentGroup()) {
        if (bus->GetMute()) return 0.0f;
        gain *= bus->GetVolume();
    }
    return std::max(0.0f, gain);
}

float AudioChannel::PeakBound() const {
    if (mSource == 0 || !mSound || mState != State::Playing || IsEffectivelyPaused()) return 0.0f;
    // A sound that plays again may still reach its loudest part.
    const bool again = (mSound->GetMode() & AudioMode::kLoop) != 0 && mLoopCount != 0;
    ALint offset = 0;
    // On the last pass only what lies after the play position counts, so the bound can fall as the
    // sound plays.
    if (!again) alGetSourcei(mSource, AL_SAMPLE_OFFSET, &offset);
    // The cone is left out; it can only lower the level, so the result stays an upper bound. A
    // peak of 0.9, a gain of 1.5 held at 1 and a distance gain of 0.5 give 0.45.
    const float peak = again ? mSound->GetPeaks().Whole() : mSound->GetPeaks().From(static_cast<uint64_t>(offset));
    // OpenAL holds a source's gain at 1 at most.
    return peak * std::min(1.0f, GetEffectiveGain()) * DistanceGain();
}

// The roll-off OpenAL gives the source, from the same distances and model.
float AudioChannel::DistanceGain() const {
    // Must be the same test as in ApplySpatial, or the bound would not match what the source
    // plays.
    const bool spatial = mSound && (mSound->GetMode() & AudioMode::kSpatial) && mPlaced && !mHeadRelative;
    if (!spatial || !mSystem) return 1.0f;
    const float rolloff = mSystem->RolloffScale();
    const float maxDistance = std::max(mMaxDistance, mMinDistance + 1e-4f);
    const float distance = std::clamp(glm::length(mPosition - mSystem->mListener.mPosition), mMinDistance, maxDistance);
    const bool linear = (mSound->GetMode() & AudioMode::kLinearRolloff) != 0 || !mSystem->HasSourceDistanceModel();
    if (linear) {
        // With roll-off 1, minimum 1 and maximum 11, a distance of 6 gives 1 - 5/10 = 0.5; the
        // inverse formula below gives 1/6.
        return std::clamp(1.0f - rolloff * (distance - mMinDistance) / (maxDistance - mMinDistance), 0.0f, 1.0f);
    }
    const float denominator = mMinDistance + rolloff * (distance - mMinDistance);
    // A minimum of 0 with the ear at the source makes the denominator 0; full level is used then.
    return denominator > 0.0f ? std::min(1.0f, mMinDistance / denominator) : 1.0f;
}

bool AudioChannel::IsEffectivelyPaused() const {
    if (mPaused) return true;
    for (const AudioBus* bus = mGroup; bus; bus = bus->GetParentGroup()) {
        if (bus->GetPaused()) return true;
    }
    return false;
}

// The order matters: a due end clock wins over starting, and a finished sound is noticed before
// its source is touched. With a start of 1000 and a stopping end of 5000, the channel waits at
// 500, begins at 1000 and stops at the first Refresh from 5000 on.
void AudioChannel::Refresh() {
    if (!mSystem || mState == State::Stopped) return;
    const uint64_t now = mSystem->GetDSPClock();
    if (mDelayStops && mDelayEnd != 0 && now >= mDelayEnd) {
        Stop();
        return;
    }
    if (mState == State::Playing) {
        // May call Stop, which clears mSource, so the state is checked again.
        PollFinished(now);
        if (mState == State::Stopped) return;
    }
    const bool hold = IsEffectivelyPaused() || (mDelayStart != 0 && now < mDelayStart);
    if (mState == State::Waiting) {
        // A held channel stays Waiting, so its virtual clock has not begun and none of the sound
        // is lost.
        if (hold) return;
        Begin(now);
    }
    // Virtual channels end here; Begin may also just have given the source up.
    if (mSource == 0) return;
    const float gain = GetEffectiveGain();
    alSourcef(mSource, AL_GAIN, gain);
    // A louder channel may take the mix over the top: the limiter looks
    // again before the device mixes it.
    if (gain > mAppliedGain || (!hold && mSourcePaused)) mSystem->LimitMix();
    mAppliedGain = gain;
    if (hold && !mSourcePaused) {
        alSourcePause(mSource);
        mSourcePaused = true;
    } else if (!hold && mSourcePaused) {
        alSourcePlay(mSource);
        mSourcePaused = false;
    }
}

// Called by Refresh for a Waiting channel. The state is set first because PeakBound gives 0 in any
// other state, and LimitMix runs before this returns.
void AudioChannel::Begin(uint64_t now) {
    mState = State::Playing;
    mVirtualFrames = 0.0;
    mLastClock = now;
    if (mSource == 0) return;
    if (!mSound || mSound->GetBuffer() == 0) {
        // Nothing to hear; the virtual clock decides when it ends.
        ReleaseSource();
        return;
    }
    const ALuint buffer = mSound->GetBuffer();
    const bool loops = (mSound->GetMode() & AudioMode::kLoop) != 0;
    // Clears whatever buffer the source held; OpenAL refuses to queue on a source that has a
    // static buffer.
    alSourcei(mSource, AL_BUFFER, 0);
    if (loops && mLoopCount == -1) {
        alSourcei(mSource, AL_BUFFER, static_cast<ALint>(buffer));
        alSourcei(mSource, AL_LOOPING, AL_TRUE);
    } else {
        // A loop count is played by queueing the sound that many times, so
        // the repeats join without a gap.
        const int plays = loops ? std::min(mLoopCount + 1, kMaxQueuedPlays) : 1;
        std::vector<ALuint> queue(static_cast<std::size_t>(plays), buffer);
        alSourceQueueBuffers(mSource, plays, queue.data());
        alSourcei(mSource, AL_LOOPING, AL_FALSE);
    }
    ApplySpatial();
    mAppliedGain = GetEffectiveGain();
    alSourcef(mSource, AL_GAIN, mAppliedGain);
    // The limiter counts the new sound in before it is heard.
    mSystem->LimitMix();
    alSourcePlay(mSource);
    mSourcePaused = false;
}

// Needs a non-null mSystem, which both callers check. A real source is asked for its state; a
// paused one reports AL_PAUSED and so does not end here.
void AudioChannel::PollFinished(uint64_t now) {
    if (mSource != 0) {
        ALint state = AL_STOPPED;
        alGetSourcei(mSource, AL_SOURCE_STATE, &state);
        if (state == AL_STOPPED) Stop();
        return;
    }
    // A clock that has not moved forward counts as 0, since the unsigned subtraction would wrap.
    const uint64_t elapsed = now > mLastClock ? now - mLastClock : 0;
    mLastClock = now;
    if (!mSound || mSound->GetLength() == 0 || mSystem->OutputRate() <= 0) {
        Stop();
        return;
    }
    if (!IsEffectivelyPaused()) {
        // Converts output ticks to frames of the sound: 4800 ticks at 48000 Hz are 2400 frames of
        // a 24000 Hz sound.
        mVirtualFrames += static_cast<double>(elapsed) * mSound->GetSampleRate() / mSystem->OutputRate();
    }
    const bool loops = (mSound->GetMode() & AudioMode::kLoop) != 0;
    if (loops && mLoopCount == -1) return;
    const double plays = loops ? static_cast<double>(mLoopCount + 1) : 1.0;
    // A sound of 48000 frames with loop count 2 ends at 144000 frames.
    if (mVirtualFrames >= static_cast<double>(mSound->GetLength()) * plays) Stop();
}

void AudioChannel::ApplySpatial() {
    if (mSource == 0 || !mSystem) return;
    const bool spatial = mSound && (mSound->GetMode() & AudioMode::kSpatial) && mPlaced && !mHeadRelative;
    if (!spatial) {
        // Sits at the listener with no roll-off. Everything is reset because the source may have
        // been placed in the world before.
        alSourcei(mSource, AL_SOURCE_RELATIVE, AL_TRUE);
        alSource3f(mSource, AL_POSITION, 0.0f, 0.0f, 0.0f);
        alSource3f(mSource, AL_VELOCITY, 0.0f, 0.0f, 0.0f);
        alSource3f(mSource, AL_DIRECTION, 0.0f, 0.0f, 0.0f);
        alSourcef(mSource, AL_ROLLOFF_FACTOR, 0.0f);
        return;
    }
    if (mSystem->MixesMono()) {
        ApplyMonoPlacement();
    } else {
        const glm::vec3 p = mSystem->ToOpenAL(mPosition);
        const glm::vec3 v = mSystem->DopplerVelocity(mVelocity);
        alSourcei(mSource, AL_SOURCE_RELATIVE, AL_FALSE);
        alSource3f(mSource, AL_POSITION, p.x, p.y, p.z);
        alSource3f(mSource, AL_VELOCITY, v.x, v.y, v.z);
    }
    // OpenAL gives no roll-off when both distances are equal; a hair of
    // distance keeps "silent beyond the maximum".
    const float maxDistance = std::max(mMaxDistance, mMinDistance + 1e-4f);
    alSourcef(mSource, AL_REFERENCE_DISTANCE, mMinDistance);
    alSourcef(mSource, AL_MAX_DISTANCE, maxDistance);
    alSourcef(mSource, AL_ROLLOFF_FACTOR, mSystem->RolloffScale());
    if (mSystem->HasSourceDistanceModel()) {
        const bool linear = (mSound->GetMode() & AudioMode::kLinearRolloff) != 0;
        alSourcei(mSource, AL_DISTANCE_MODEL, linear ? AL_LINEAR_DISTANCE_CLAMPED : AL_INVERSE_DISTANCE_CLAMPED);
    }
    const bool cone = mConeOutside > 0.0f && mConeInside < 360.0f;
    if (cone) {
        const glm::vec3 d = mSystem->MixesMono() ? MonoConeDirection() : mSystem->ToOpenAL(glm::vec3(0.0f, 0.0f, 1.0f));
        alSource3f(mSource, AL_DIRECTION, d.x, d.y, d.z);
        alSourcef(mSource, AL_CONE_INNER_ANGLE, mConeInside);
        alSourcef(mSource, AL_CONE_OUTER_ANGLE, mConeOutside);
        alSourcef(mSource, AL_CONE_OUTER_GAIN, mConeOutsideVolume);
    } else {
        // A zero direction makes the source sound equally in all directions, which turns off an
        // earlier cone.
        alSource3f(mSource, AL_DIRECTION, 0.0f, 0.0f, 0.0f);
    }
}

// The source is stopped before its buffer is cleared, because OpenAL refuses that change while it
// plays or is paused. Begin also uses this to turn a channel virtual without stopping it.
void AudioChannel::ReleaseSource() {
    if (mSource == 0) return;
    alSourceStop(mSource);
    alSourcei(mSource, AL_BUFFER, 0);
    if (mSystem) {
        mSystem->FreeSource(mSource);
    }
    mSource = 0;
}

void AudioChannel::DetachSystem() {
    // Done while mSystem is still set, so the source can be returned. With mSystem null
    // afterwards, Refresh does nothing and the destructor skips ForgetChannel.
    ReleaseSource();
    mState = State::Stopped;
    mSystem = nullptr;
}

// A mono output has no sides, but OpenAL Soft 1.19 mixes in the device's own
// layout whatever the context asks for. The source is therefore put
// straight ahead of the ear at its own distance: the distance roll-off and
// the Doppler shift stay, and it sounds the same in every speaker.
void AudioChannel::ApplyMonoPlacement() {
    const AudioAttributes3D& ear = mSystem->mListener;
    const glm::vec3 toSource = mPosition - ear.mPosition;
    const float distance = glm::length(toSource);
    // At distance 0 there is no direction to normalise, so straight ahead is used.
    const glm::vec3 along = distance > 0.0f ? toSource / distance : glm::vec3(0.0f, 0.0f, -1.0f);
    // Moving away from the ear is moving further ahead.
    const float away = glm::dot(mVelocity - ear.mVelocity, along);
    const glm::vec3 v = mSystem->DopplerVelocity(glm::vec3(0.0f, 0.0f, -away));
    alSourcei(mSource, AL_SOURCE_RELATIVE, AL_TRUE);
    // With the ear at the origin, a source at (3, 0, 4) goes to (0, 0, -5).
    alSource3f(mSource, AL_POSITION, 0.0f, 0.0f, -distance);
    alSource3f(mSource, AL_VELOCITY, 0.0f, 0.0f, mSystem->ToOpenAL(v).z);
}

// The cone direction with the same angle to the ear as in the world, in the
// straight-ahead placement above (the ear then lies along +Z of the source).
glm::vec3 AudioChannel::MonoConeDirection() const {
    const glm::vec3 toEar = mSystem->mListener.mPosition - mPosition;
    const float length = glm::length(toEar);
    const float cosine = length > 0.0f ? glm::clamp(glm::dot(glm::vec3(0.0f, 0.0f, 1.0f), toEar / length), -1.0f, 1.0f)
                                       : 1.0f;
    // Cosine and sine of the angle form a unit vector: from the origin to an ear at (3, 0, 4) the
    // cosine is 0.8, giving (0.6, 0, 0.8). The clamp keeps rounding from making the root's
    // argument negative.
    return glm::vec3(std::sqrt(1.0f - cosine * cosine), 0.0f, cosine);
}
