#pragma once
/*
 * AudioBus: a group of channels and of other buses (the engine's "Master",
 * "Music" and "SFX", and the group each event instance plays in). Volume
 * and mute multiply down the tree to every channel below; pause and stop
 * reach every channel below too. Buses made by AudioSystem::CreateBus belong
 * to the system; an event instance owns its own.
 */
#include "vexlorengine/audioengine/AudioResult.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <string>
#include <vector>

class AudioChannel;
class AudioSystem;

class AudioBus {
public:
    AudioBus(AudioSystem* system, const std::string& name);
    ~AudioBus();
    AudioBus(const AudioBus&) = delete;
    AudioBus& operator=(const AudioBus&) = delete;

    const std::string& GetName() const { return mName; }

    void SetVolume(float volume);
    float GetVolume() const { return mVolume; }
    void SetMute(bool mute);
    bool GetMute() const { return mMute; }
    void SetPaused(bool paused);
    bool GetPaused() const { return mPaused; }
    // Stops every channel in this bus and in the buses below it.
    void Stop();

    // Moves child (with what is below it) under this bus. Every bus runs on
    // the system's one sample clock, so propagateClock changes nothing.
    AudioResult AddGroup(AudioBus* child, bool propagateClock);
    AudioBus* GetParentGroup() const { return mParent; }
    const std::vector<AudioBus*>& GetGroups() const { return mChildren; }
    const std::vector<AudioChannel*>& GetChannels() const { return mChannels; }

    // Applied to the channels of this bus now and to those that join later.
    AudioResult Set3DAttributes(const glm::vec3* position, const glm::vec3* velocity);
    AudioResult Set3DMinMaxDistance(float minDistance, float maxDistance);
    AudioResult Set3DConeSettings(float insideAngle, float outsideAngle, float outsideVolume);

    void GetDSPClock(uint64_t* clock, uint64_t* parentClock) const;

    // Volume of this bus and every bus above it, 0 when one is muted.
    float GetEffectiveGain() const;

private:
    friend class AudioChannel;
    friend class AudioSystem;
    void AttachChannel(AudioChannel* channel);
    void DetachChannel(AudioChannel* channel);
    void Detach();
    void RefreshChannels();
    void CatchUpChannels();
    void ApplySpatialTo(AudioChannel* channel) const;

    AudioSystem* mSystem = nullptr;
    std::string mName;
    float mVolume = 1.0f;
    bool mMute = false;
    bool mPaused = false;
    AudioBus* mParent = nullptr;
    std::vector<AudioBus*> mChildren;
    std::vector<AudioChannel*> mChannels;

    bool mHasPosition = false;
    glm::vec3 mPosition{0.0f};
    glm::vec3 mVelocity{0.0f};
    bool mHasDistances = false;
    float mMinDistance = 1.0f;
    float mMaxDistance = 10000.0f;
    bool mHasCone = false;
    float mCone[3] = {360.0f, 360.0f, 1.0f};
};
