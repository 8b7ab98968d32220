/*
 * Turns an audio file into mono 16-bit samples and holds them in an OpenAL buffer. Decode reads
 * through libsndfile without touching any object; Upload then records length and peaks and fills
 * the buffer. A sound without a buffer still has its length, which lets channels play it
 * virtually.
 */
#include "vexlorengine/audioengine/AudioSound.h"

#include "vexlorengine/audioengine/AudioResult.h"
#include "vexlorengine/audioengine/AudioSystem.h"

#include <sndfile.h>

#include <algorithm>
#include <cmath>

AudioSound::AudioSound(AudioSystem* system, const std::string& path, unsigned mode)
    : mSystem(system), mPath(path), mMode(mode) {}

AudioSound::~AudioSound() {
    // The system is told before the buffer goes, as OpenAL will not delete one still attached to a
    // source.
    if (mSystem) mSystem->ForgetSound(this);
    ReleaseBuffer();
}

int AudioSound::Decode(const std::string& nativePath, std::vector<int16_t>& pcm, int& sampleRate) {
    SF_INFO info{};
    SNDFILE* file = sf_open(nativePath.c_str(), SFM_READ, &info);
    if (!file) {
        // Tells a file that cannot be opened at all from one libsndfile cannot read.
        FILE* probe = std::fopen(nativePath.c_str(), "rb");
        if (!probe) return static_cast<int>(AudioResult::FileNotFound);
        std::fclose(probe);
        return static_cast<int>(AudioResult::Format);
    }
    if (info.channels <= 0 || info.samplerate <= 0) {
        sf_close(file);
        return static_cast<int>(AudioResult::Format);
    }
    // Every sound is placed in the world, and only mono data is panned and
    // rolled off, so everything is mixed down to one channel here.
    std::vector<float> frames(static_cast<std::size_t>(info.channels) * 4096);
    pcm.clear();
    sf_count_t got = 0;
    while ((got = sf_readf_float(file, frames.data(), 4096)) > 0) {
        for (sf_count_t f = 0; f < got; ++f) {
            float sum = 0.0f;
            for (int c = 0; c < info.channels; ++c) sum += frames[static_cast<std::size_t>(f * info.channels + c)];
            // Averages the channels: 0.5 and -0.25 give 0.125, stored as 4096.
            const float mono = std::clamp(sum / static_cast<float>(info.channels), -1.0f, 1.0f);
            pcm.push_back(static_cast<int16_t>(std::lround(mono * 32767.0f)));
        }
    }
    sf_close(file);
    sampleRate = info.samplerate;
    return static_cast<int>(AudioResult::Ok);
}

void AudioSound::Upload(const std::vector<int16_t>& pcm) {
    // Set before the silent check, because virtual playback needs the length. mSampleRate must
    // already be set.
    mFrames = pcm.size();
    mPeaks = PeakEnvelope(pcm);
    if (!mSystem || mSystem->IsSilent()) return;
    // Clears older errors so the next check sees only alGenBuffers.
    alGetError();
    alGenBuffers(1, &mBuffer);
    if (alGetError() != AL_NO_ERROR) {
        mBuffer = 0;
        return;
    }
    alBufferData(mBuffer, AL_FORMAT_MONO16, pcm.data(), static_cast<ALsizei>(pcm.size() * sizeof(int16_t)),
                 mSampleRate);
    if (alGetError() != AL_NO_ERROR) {
        alDeleteBuffers(1, &mBuffer);
        mBuffer = 0;
    }
}

void AudioSound::ReleaseBuffer() {
    if (mBuffer != 0) {
        alDeleteBuffers(1, &mBuffer);
        mBuffer = 0;
    }
}
