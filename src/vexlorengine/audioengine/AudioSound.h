#pragma once
/*
 * AudioSound: one decoded sound (mono, 16 bit), ready to be played on
 * channels. Made by AudioSystem::CreateSound; whoever holds the unique_ptr
 * owns it. Releasing a sound stops the channels that play it.
 */
#include "vexlorengine/audioengine/PeakEnvelope.h"

#include <AL/al.h>

#include <cstdint>
#include <string>
#include <vector>

class AudioSystem;

class AudioSound {
public:
    ~AudioSound();
    AudioSound(const AudioSound&) = delete;
    AudioSound& operator=(const AudioSound&) = delete;

    unsigned GetMode() const { return mMode; }
    int GetSampleRate() const { return mSampleRate; }
    // Length in frames of the sound's own rate.
    uint64_t GetLength() const { return mFrames; }
    const std::string& GetPath() const { return mPath; }
    ALuint GetBuffer() const { return mBuffer; }
    const PeakEnvelope& GetPeaks() const { return mPeaks; }

private:
    friend class AudioSystem;
    AudioSound(AudioSystem* system, const std::string& path, unsigned mode);

    // Reads and downmixes the file; Ok, FileNotFound or Format.
    static int Decode(const std::string& nativePath, std::vector<int16_t>& pcm, int& sampleRate);
    void Upload(const std::vector<int16_t>& pcm);
    void ReleaseBuffer();

    AudioSystem* mSystem = nullptr;
    std::string mPath;
    unsigned mMode = 0;
    int mSampleRate = 0;
    uint64_t mFrames = 0;
    ALuint mBuffer = 0;
    PeakEnvelope mPeaks;
};
