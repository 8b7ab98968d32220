#pragma once
/*
 * AudioImplementation: owns the audio layer's system and the tables that
 * map names and integer ids to its objects. BaseAudioEngine is the face the
 * rest of the program calls; this is what it works on.
 *
 * Channel and event ids come from two counters that start at 1 and only
 * grow; an id lives from its play call until the Update that finds its
 * channel or instance finished.
 */
#include "vexlorengine/audioengine/AudioResult.h"
#include "vexlorengine/audioengine/AudioSystem.h"
#include "vexlorengine/audioengine/EventInstanceEntry.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>

class AudioBank;
class AudioBus;
class AudioChannel;
class AudioEventDescription;
class AudioSound;

class AudioImplementation {
public:
    static AudioImplementation* Instance();

    // Start-up. Without an output device one line is printed and the game
    // goes on silent. deviceName null opens the default device.
    void Init(const char* deviceName = nullptr);
    // Last step of the frame update.
    void Update();
    // Shutdown: everything is let go, then the system is released.
    void Release();

    // Prints the engine's error line unless result is Ok; true when Ok.
    static bool Check(AudioResult result, const std::string& detail = std::string());

    AudioBus* GetBus(const std::string& name) const;
    AudioChannel* FindChannel(int32_t id) const;
    EventInstanceEntry* FindEventInstance(int32_t id);
    // Unloads the bank stored under name and forgets its events and the
    // instances made from them.
    void UnloadBank(const std::string& name);
    void ReleaseSound(const std::string& name);

    std::unique_ptr<AudioSystem> mSystem;
    int32_t mNextChannelId = 1;
    int32_t mNextEventId = 1;
    std::map<std::string, AudioBank*> mBanks;
    std::map<std::string, AudioEventDescription*> mEvents;
    std::map<int32_t, EventInstanceEntry> mEventInstances;
    std::map<std::string, std::unique_ptr<AudioSound>> mSounds;
    std::map<int32_t, std::unique_ptr<AudioChannel>> mChannels;
    std::map<std::string, AudioBus*> mBuses;

private:
    AudioImplementation() = default;
    void CreateBuses();
};
