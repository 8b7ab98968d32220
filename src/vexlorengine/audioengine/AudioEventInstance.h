#pragma once
/*
 * AudioEventInstance: one playing copy of an event. Start plays every sound
 * of the event at once on channels inside the instance's own bus (its
 * channel group), which sits under the system's "Master" until someone moves
 * it under another bus. Volume and pause act on that bus. Parameters keep
 * game code's values within the event's range; this layer attaches no
 * sound effect to them.
 *
 * With listener mask 0 the instance is heard by no listener's position: it
 * plays at the listener, neither panned nor rolled off.
 */
#include "vexlorengine/audioengine/AudioAttributes3D.h"
#include "vexlorengine/audioengine/AudioResult.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

class AudioBus;
class AudioChannel;
class AudioEventDescription;
class AudioSystem;

enum class AudioStopMode { AllowFadeOut = 0, Immediate = 1 };
enum class AudioPlaybackState { Stopped, Playing, Stopping };

class AudioEventInstance {
public:
    ~AudioEventInstance();
    AudioEventInstance(const AudioEventInstance&) = delete;
    AudioEventInstance& operator=(const AudioEventInstance&) = delete;

    AudioResult Start();
    AudioResult Stop(AudioStopMode mode);
    AudioPlaybackState GetPlaybackState();

    void SetPaused(bool paused);
    bool GetPaused() const;
    void SetVolume(float volume);
    float GetVolume() const;

    // The value is kept within the parameter's minimum and maximum. Seek
    // speeds do not exist here, so ignoreSeekSpeed changes nothing.
    AudioResult SetParameterByName(const std::string& name, float value, bool ignoreSeekSpeed);
    AudioResult GetParameterByName(const std::string& name, float* value) const;

    AudioResult Set3DAttributes(const AudioAttributes3D& attributes);
    const AudioAttributes3D& Get3DAttributes() const { return mAttributes; }
    void SetListenerMask(unsigned mask);
    unsigned GetListenerMask() const { return mListenerMask; }

    // The instance's bus; NotStarted before the first Start.
    AudioResult GetChannelGroup(AudioBus** group) const;
    AudioEventDescription* GetDescription() const { return mDescription; }

private:
    friend class AudioEventDescription;
    friend class AudioSystem;
    AudioEventInstance(AudioSystem* system, AudioEventDescription* description);
    // The bank of the description is going away.
    void Invalidate();
    void StopChannels();

    AudioSystem* mSystem = nullptr;
    AudioEventDescription* mDescription = nullptr;
    std::unique_ptr<AudioBus> mGroup;
    std::vector<std::unique_ptr<AudioChannel>> mChannels;
    std::map<std::string, float> mParameterValues;
    AudioAttributes3D mAttributes;
    bool mPlaced = false;
    unsigned mListenerMask = 0xFFFFFFFFu;
    bool mStarted = false;
};
