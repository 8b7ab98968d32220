#pragma once
/*
 * AudioEventDescription: one event of a bank (its path, the sounds it plays
 * together, whether they loop, its volume, its fade-out and parameters).
 * The bank owns it; instances are made from it to play it.
 */
#include "vexlorengine/audioengine/AudioParameterDescription.h"
#include "vexlorengine/audioengine/AudioResult.h"

#include <memory>
#include <string>
#include <vector>

class AudioBank;
class AudioEventInstance;
class AudioSound;

class AudioEventDescription {
public:
    AudioEventDescription(AudioBank* bank, const std::string& path) : mBank(bank), mPath(path) {}

    // The whole path, never cut.
    const std::string& GetPath() const { return mPath; }
    AudioBank* GetBank() const { return mBank; }

    int GetParameterDescriptionCount() const { return static_cast<int>(mParameters.size()); }
    AudioResult GetParameterDescriptionByIndex(int index, AudioParameterDescription& out) const;
    const AudioParameterDescription* FindParameter(const std::string& name) const;

    AudioResult CreateInstance(std::unique_ptr<AudioEventInstance>& out);

    std::vector<AudioSound*> mSounds;
    bool mLoop = false;
    float mVolume = 1.0f;
    // Seconds a stop that allows fading takes.
    float mFadeOut = 0.0f;
    std::vector<AudioParameterDescription> mParameters;

private:
    AudioBank* mBank = nullptr;
    std::string mPath;
};
