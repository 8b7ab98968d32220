#pragma once
/*
 * AudioChannel: one playing sound. Made by AudioSystem::PlaySound, owned by
 * whoever holds the unique_ptr; destroying it stops it.
 *
 * A channel that got an OpenAL source plays for real; one that did not (no
 * device, or every source in use) plays "virtually": it keeps its place on
 * the sample clock and ends when the sound would have ended, so game code
 * sees the same life either way.
 *
 * What reaches the speaker: volume x fade factor x every bus above it
 * (volume, and 0 when one of them or the channel is muted), then distance
 * roll-off and cone when the channel has been placed in the world. A
 * channel is paused when it or any bus above it is paused. A channel that
 * was never given a position plays at the listener.
 */
#include "vexlorengine/audioengine/AudioFadeCurve.h"
#include "vexlorengine/audioengine/AudioResult.h"

#include <AL/al.h>
#include <glm/glm.hpp>

#include <cstdint>

class AudioBus;
class AudioSound;
class AudioSystem;

class AudioChannel {
public:
    ~AudioChannel();
    AudioChannel(const AudioChannel&) = delete;
    AudioChannel& operator=(const AudioChannel&) = delete;

    void SetVolume(float volume);
    float GetVolume() const { return mVolume; }
    void SetMute(bool mute);
    bool GetMute() const { return mMute; }
    void SetPaused(bool paused);
    bool GetPaused() const { return mPaused; }
    void Stop();
    // True from the play call until the channel is stopped or its sound ends
    // (a paused channel is still playing).
    bool IsPlaying();

    // -1 loops forever, 0 plays once, n plays n + 1 times. Only a sound made
    // with AudioMode::kLoop loops; counts above 0 are fixed at the first
    // unpause, -1 and 0 may change later.
    void SetLoopCount(int loopCount);
    int GetLoopCount() const { return mLoopCount; }

    // Null arguments leave that value as it is.
    AudioResult Set3DAttributes(const glm::vec3* position, const glm::vec3* velocity);
    void Get3DAttributes(glm::vec3* position, glm::vec3* velocity) const;
    AudioResult Set3DMinMaxDistance(float minDistance, float maxDistance);
    // Angles in degrees; the cone points along +Z. An outside angle of 0 (or
    // an inside angle of 360) means no cone.
    AudioResult Set3DConeSettings(float insideAngle, float outsideAngle, float outsideVolume);

    AudioResult SetChannelGroup(AudioBus* group);
    AudioBus* GetChannelGroup() const { return mGroup; }

    // Both are the system's sample clock: one clock drives every channel.
    void GetDSPClock(uint64_t* clock, uint64_t* parentClock) const;
    void AddFadePoint(uint64_t clock, float factor);
    void RemoveFadePoints(uint64_t from, uint64_t to);
    float GetFadeFactor() const;
    // Holds the channel silent until startClock (0: no start delay) and, with
    // stopChannels, stops it at endClock (0: no end).
    void SetDelay(uint64_t startClock, uint64_t endClock, bool stopChannels);

    // Volume x fade x buses, 0 when muted anywhere; no roll-off or cone.
    float GetEffectiveGain() const;
    // The most this channel can still put into the mix from where it plays
    // (its loudest sample to come x gain x distance roll-off); 0 when it is
    // not heard.
    float PeakBound() const;
    bool IsEffectivelyPaused() const;
    bool IsVirtual() const { return mSource == 0; }
    AudioSound* GetSound() const { return mSound; }

    // Brings the OpenAL source in line with the state above (gain, pause,
    // start, delayed stop) and notices a finished sound.
    void Refresh();

private:
    void ApplyMonoPlacement();
    glm::vec3 MonoConeDirection() const;
    friend class AudioSystem;
    friend class AudioBus;
    friend class AudioEventInstance;
    AudioChannel(AudioSystem* system, AudioSound* sound, AudioBus* group, ALuint source);

    enum class State { Waiting, Playing, Stopped };

    void Begin(uint64_t now);
    // Counts the time played since the last look, before a pause changes.
    void CatchUp();
    void PollFinished(uint64_t now);
    void ApplySpatial();
    float DistanceGain() const;
    void ReleaseSource();
    void DetachSound() { mSound = nullptr; }
    void DetachGroup() { mGroup = nullptr; }
    void DetachSystem();

    AudioSystem* mSystem = nullptr;
    AudioSound* mSound = nullptr;
    AudioBus* mGroup = nullptr;
    ALuint mSource = 0;
    State mState = State::Waiting;

    float mVolume = 1.0f;
    bool mMute = false;
    bool mPaused = false;
    int mLoopCount = 0;

    bool mPlaced = false;
    glm::vec3 mPosition{0.0f};
    glm::vec3 mVelocity{0.0f};
    float mMinDistance = 1.0f;
    float mMaxDistance = 10000.0f;
    float mConeInside = 360.0f;
    float mConeOutside = 360.0f;
    float mConeOutsideVolume = 1.0f;
    // Events heard by no listener play at the listener (see AudioEventInstance).
    bool mHeadRelative = false;

    AudioFadeCurve mFade;
    uint64_t mDelayStart = 0;
    uint64_t mDelayEnd = 0;
    bool mDelayStops = false;

    // Virtual playback: frames of the sound played so far.
    double mVirtualFrames = 0.0;
    uint64_t mLastClock = 0;
    bool mSourcePaused = false;
    float mAppliedGain = 0.0f;
};
