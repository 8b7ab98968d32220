#pragma once
/*
 * AudioBank: one ".bank" file of this project, a JSON object listing events
 * (see assets/Banks/FORMAT.md). Loading decodes every sound the events
 * name. The system owns its banks; Unload destroys the bank, its events and
 * its sounds, and stops the instances made from them.
 */
#include "vexlorengine/audioengine/AudioResult.h"

#include <json/json.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

class AudioEventDescription;
class AudioSound;
class AudioSystem;

class AudioBank {
public:
    ~AudioBank();
    AudioBank(const AudioBank&) = delete;
    AudioBank& operator=(const AudioBank&) = delete;

    AudioResult Unload();

    int GetEventCount() const { return static_cast<int>(mEvents.size()); }
    // The events in file order.
    AudioResult GetEventList(std::vector<AudioEventDescription*>& out) const;
    AudioEventDescription* FindEvent(const std::string& path) const;

    const std::string& GetPath() const { return mPath; }
    AudioSystem* GetSystem() const { return mSystem; }

private:
    friend class AudioSystem;
    AudioBank(AudioSystem* system, const std::string& path);

    // Reads the file. A file that cannot be opened or is not a bank fails
    // with detail saying why; a bad event is skipped with one line.
    AudioResult Load(std::string* detail);
    AudioResult Read(const Json::Value& root, std::string* detail);
    void ReadEvent(const Json::Value& entry, int index);
    void ReadSounds(const Json::Value& entry, AudioEventDescription& event, const std::string& where);
    void ReadParameters(const Json::Value& entry, AudioEventDescription& event, const std::string& where);
    AudioSound* SoundFor(const std::string& file, const std::string& where);

    AudioSystem* mSystem = nullptr;
    std::string mPath;
    std::string mDirectory;
    std::vector<std::unique_ptr<AudioEventDescription>> mEvents;
    std::map<std::string, std::unique_ptr<AudioSound>> mSounds;
};
