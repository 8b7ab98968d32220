/*
 * Builds the audio system with its named buses, then carries it through the frame loop and
 * shutdown. Init replaces an earlier system, Update drops finished channels and instances before
 * it updates the system, and Release empties the tables before the system goes. Some tables own
 * their objects while others hold plain pointers to objects the system owns, so the order in which
 * entries are dropped matters.
 */
#include "vexlorengine/audioengine/AudioImplementation.h"

#include "vexlorengine/audioengine/AudioBank.h"
#include "vexlorengine/audioengine/AudioBus.h"
#include "vexlorengine/audioengine/AudioChannel.h"
#include "vexlorengine/audioengine/AudioEventDescription.h"
#include "vexlorengine/audioengine/AudioSound.h"

#include <iostream>

namespace {
constexpr int kMaxChannels = 2048;
constexpr int kMonoOutput = 1;
constexpr float kDopplerScale = 1.0f;
constexpr float kDistanceFactor = 0.75f;
constexpr float kRolloffScale = 1.0f;
}  // namespace

AudioImplementation* AudioImplementation::Instance() {
    // Never deleted: sounds may still be asked about while statics go away.
    static AudioImplementation* sInstance = new AudioImplementation();
    return sInstance;
}

// Failures are printed, not thrown, so a caller that ignores the return value carries on with the
// next step.
bool AudioImplementation::Check(AudioResult result, const std::string& detail) {
    if (result == AudioResult::Ok) return true;
    std::cout << "Error [ BaseAudioEngine (FMOD) ]" << AudioErrorString(result);
    if (!detail.empty()) std::cout << " (" << detail << ")";
    std::cout << std::endl;
    return false;
}

void AudioImplementation::Init(const char* deviceName) {
    if (mSystem) Release();
    // The counters restart with the new system, so an id from before a second Init must not be
    // used afterwards.
    mNextChannelId = 1;
    mNextEventId = 1;
    mSystem.reset(new AudioSystem());
    // Has to come before Initialize, after which the format can no longer be changed. Rate 0
    // leaves the choice to the device.
    Check(mSystem->SetSoftwareFormat(0, kMonoOutput));
    // No output device is not the end of the game: the system stays usable
    // and silent.
    Check(mSystem->Initialize(kMaxChannels, AudioInitFlags::kRightHanded, deviceName));
    Check(mSystem->Set3DSettings(kDopplerScale, kDistanceFactor, kRolloffScale));
    // Works after a failed device open too, since the system already counts as initialized by
    // then.
    CreateBuses();
}

void AudioImplementation::CreateBuses() {
    // A bus that could not be made stays null and is stored as null, so GetBus gives null both for
    // that and for an unknown name.
    AudioBus* music = nullptr;
    AudioBus* sfx = nullptr;
    Check(mSystem->CreateBus("Music", &music));
    Check(mSystem->CreateBus("SFX", &sfx));
    AudioBus* master = mSystem->GetMasterBus();
    if (master && music) master->AddGroup(music, true);
    if (master && sfx) master->AddGroup(sfx, true);
    mBuses["Music"] = music;
    mBuses["SFX"] = sfx;
    mBuses["Master"] = master;
}

void AudioImplementation::Update() {
    // The table is swept before the system's update, so a channel that ends during that update
    // stays findable by id until the next call.
    for (auto it = mChannels.begin(); it != mChannels.end();) {
        it = it->second->IsPlaying() ? std::next(it) : mChannels.erase(it);
    }
    for (auto it = mEventInstances.begin(); it != mEventInstances.end();) {
        const bool stopped = it->second.mInstance->GetPlaybackState() == AudioPlaybackState::Stopped;
        it = stopped ? mEventInstances.erase(it) : std::next(it);
    }
    if (mSystem) Check(mSystem->Update());
}

void AudioImplementation::Release() {
    // Channels go before the sounds they play. The bank and bus tables hold plain pointers, so
    // clearing them frees nothing; those objects go with the system below.
    mEventInstances.clear();
    mChannels.clear();
    mEvents.clear();
    mBanks.clear();
    mSounds.clear();
    mBuses.clear();
    if (!mSystem) return;
    Check(mSystem->UnloadAll());
    Check(mSystem->Release());
    mSystem.reset();
}

AudioBus* AudioImplementation::GetBus(const std::string& name) const {
    auto found = mBuses.find(name);
    return found == mBuses.end() ? nullptr : found->second;
}

AudioChannel* AudioImplementation::FindChannel(int32_t id) const {
    auto found = mChannels.find(id);
    return found == mChannels.end() ? nullptr : found->second.get();
}

// The pointer leads into the map itself. It survives other insertions and erasures, but not the
// removal of its own entry by Update, UnloadBank or Release.
EventInstanceEntry* AudioImplementation::FindEventInstance(int32_t id) {
    auto found = mEventInstances.find(id);
    return found == mEventInstances.end() ? nullptr : &found->second;
}

void AudioImplementation::UnloadBank(const std::string& name) {
    auto found = mBanks.find(name);
    if (found == mBanks.end()) return;
    AudioBank* bank = found->second;
    // The bank's events die with it: nothing may keep pointing at them.
    for (auto it = mEventInstances.begin(); it != mEventInstances.end();) {
        // The bank is found through the instance's description, so this sweep has to run before
        // the unload.
        AudioEventDescription* description = it->second.mInstance->GetDescription();
        it = (description && description->GetBank() == bank) ? mEventInstances.erase(it) : std::next(it);
    }
    for (auto it = mEvents.begin(); it != mEvents.end();) {
        it = (it->second && it->second->GetBank() == bank) ? mEvents.erase(it) : std::next(it);
    }
    // The local bank pointer is still needed after the table entry is gone.
    mBanks.erase(found);
    Check(bank->Unload());
}

void AudioImplementation::ReleaseSound(const std::string& name) {
    // The sound's channels stop; Update then forgets their ids.
    mSounds.erase(name);
}
