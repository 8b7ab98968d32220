/*
 * Turns names, bus numbers and integer ids into calls on the audio layer's objects, which sit in
 * maps shared through AudioImplementation. Loading fills the bank, sound and event maps; playing
 * looks a name up there and stores the new channel or instance under a fresh id, by which later
 * calls find it again. Playback begins paused, so the caller sets it up first and then lets it
 * run. The volume, mute and level-music values are kept in this object and must be pushed to the
 * buses or the music's channel before they are heard.
 */
#include "vexlorengine/audioengine/BaseAudioEngine.h"

#include "vexlorengine/audioengine/AudioBank.h"
#include "vexlorengine/audioengine/AudioBus.h"
#include "vexlorengine/audioengine/AudioChannel.h"
#include "vexlorengine/audioengine/AudioEventDescription.h"
#include "vexlorengine/audioengine/AudioImplementation.h"
#include "vexlorengine/audioengine/AudioJson.h"
#include "vexlorengine/audioengine/AudioSound.h"
#include "vexlorengine/core/FilePath.h"

#include <imgui.h>

#include <algorithm>
#include <iostream>
#include <limits>

namespace {
AudioImplementation& Impl() { return *AudioImplementation::Instance(); }

// Gives null until the system exists and is initialized, so one null test is enough before loading
// or playing.
AudioSystem* System() {
    AudioSystem* system = Impl().mSystem.get();
    return (system && system->IsInitialized()) ? system : nullptr;
}

// Every sound may loop and is placed in the world; how often it loops is
// chosen when it is played.
constexpr unsigned kSoundMode =
    AudioMode::kLoop | AudioMode::kSpatial | AudioMode::kSample | AudioMode::kLinearRolloff;

// A stored 1.5 is reported and read as 1.0, and -0.2 is read as 0.0; a value already in range
// passes without a message.
float ReadVolume(const Json::Value& block, const char* key) {
    const float volume = AudioJson::ReadFloat(block, key, 1.0f, "Audio Settings");
    if (volume >= 0.0f && volume <= 1.0f) return volume;
    std::cout << "Audio Settings: \"" << key << "\" is outside 0 to 1; it is kept within" << std::endl;
    return std::clamp(volume, 0.0f, 1.0f);
}
}  // namespace

// The object is allocated on first use and not deleted here, so code that runs during static
// destruction can still reach it.
BaseAudioEngine* BaseAudioEngine::Instance() {
    static BaseAudioEngine* sInstance = new BaseAudioEngine();
    return sInstance;
}

// ---- Banks and sounds ----

void BaseAudioEngine::LoadBank(const std::string& fileName) {
    AudioSystem* system = System();
    // The map key is the bare file name, while the file is read from assets/Banks/. A second load
    // of the same name returns here and leaves the stored pointer as it is.
    if (!system || Impl().mBanks.count(fileName)) return;
    AudioBank* bank = nullptr;
    std::string detail;
    if (AudioImplementation::Check(system->LoadBankFile("assets/Banks/" + fileName, &bank, &detail), detail)) {
        Impl().mBanks[fileName] = bank;
    }
}

bool BaseAudioEngine::IsBankLoaded(const std::string& name) const { return Impl().mBanks.count(name) != 0; }

void BaseAudioEngine::LoadBankEvents(const FilePath& path) {
    AudioSystem* system = System();
    // LoadBank fills the same map, so a name it has already loaded returns here, before any event
    // is indexed.
    if (!system || Impl().mBanks.count(path.mName)) return;
    AudioBank* bank = nullptr;
    std::string detail;
    if (!AudioImplementation::Check(system->LoadBankFile(path.mPath, &bank, &detail), detail)) return;
    Impl().mBanks[path.mName] = bank;
    std::vector<AudioEventDescription*> events;
    bank->GetEventList(events);
    for (AudioEventDescription* event : events) {
        // A path met again overwrites the earlier entry, so the bank loaded last decides which
        // event PlayEvent finds for it.
        if (event) Impl().mEvents[event->GetPath()] = event;
    }
}

void BaseAudioEngine::LoadSound(const FilePath& path) {
    AudioSystem* system = System();
    if (!system || Impl().mSounds.count(path.mName)) return;
    std::unique_ptr<AudioSound> sound;
    const AudioResult result = system->CreateSound(path.mPath, kSoundMode, sound);
    // A good result without a sound is refused too, which keeps null entries out of the map;
    // PlaySound passes the stored pointer on without testing it.
    if (!AudioImplementation::Check(result, path.mPath) || !sound) return;
    Impl().mSounds[path.mName] = std::move(sound);
}

void BaseAudioEngine::UnloadBank(const std::string& name) { Impl().UnloadBank(name); }

void BaseAudioEngine::UnloadSound(const std::string& name) { Impl().ReleaseSound(name); }

// ---- Buses ----

namespace {
AudioBus* Bus(const char* name) { return Impl().GetBus(name); }
}  // namespace

void BaseAudioEngine::ApplyMasterVolume() {
    if (AudioBus* bus = Bus("Master")) bus->SetVolume(mMasterVolume);
}
void BaseAudioEngine::ApplyMasterMute(bool mute) {
    if (AudioBus* bus = Bus("Master")) bus->SetMute(mute);
}
// The value is not stored: it lasts until SetMusicVolume or ApplyVolumeSettings next writes to the
// bus.
void BaseAudioEngine::ApplyMusicVolume(float volume) {
    if (AudioBus* bus = Bus("Music")) bus->SetVolume(volume);
}
void BaseAudioEngine::ApplyMusicMute(bool mute) {
    if (AudioBus* bus = Bus("Music")) bus->SetMute(mute);
}
void BaseAudioEngine::ApplySFXVolume(float volume) {
    if (AudioBus* bus = Bus("SFX")) bus->SetVolume(volume);
}
void BaseAudioEngine::ApplySFXMute(bool mute) {
    if (AudioBus* bus = Bus("SFX")) bus->SetMute(mute);
}

// Each bus gets its mute before its volume, so a bus meant to be silent is already muted when its
// level changes.
void BaseAudioEngine::ApplyVolumeSettings() {
    ApplyMasterMute(mMasterMute);
    ApplyMasterVolume();
    ApplyMusicMute(mMusicMute);
    ApplyMusicVolume(mMusicVolume);
    ApplySFXMute(mSFXMute);
    ApplySFXVolume(mSFXVolume);
}

void BaseAudioEngine::SetMasterVolume(float volume) {
    // Stored first, because ApplyMasterVolume takes no argument and reads this member.
    mMasterVolume = volume;
    ApplyMasterVolume();
}
void BaseAudioEngine::SetMusicVolume(float volume) {
    mMusicVolume = volume;
    ApplyMusicVolume(volume);
}
void BaseAudioEngine::SetSFXVolume(float volume) {
    mSFXVolume = volume;
    ApplySFXVolume(volume);
}
void BaseAudioEngine::SetMasterMute(bool mute) {
    mMasterMute = mute;
    ApplyMasterMute(mute);
}
void BaseAudioEngine::SetMusicMute(bool mute) {
    mMusicMute = mute;
    ApplyMusicMute(mute);
}
void BaseAudioEngine::SetSFXMute(bool mute) {
    mSFXMute = mute;
    ApplySFXMute(mute);
}

// The paused state is not remembered here as volume and mute are, so the saved settings do not
// contain it and ApplyVolumeSettings does not restore it.
void BaseAudioEngine::SetBusPaused(const std::string& bus, bool paused) {
    if (AudioBus* found = Impl().GetBus(bus)) found->SetPaused(paused);
}

void BaseAudioEngine::StopMasterBus() {
    if (AudioBus* master = Impl().GetBus("Master")) master->Stop();
}

// ---- Channels ----

int32_t BaseAudioEngine::PlaySound(const std::string& name, float volume, int32_t loopCount, int32_t bus) {
    AudioImplementation& impl = Impl();
    // The id is taken before the checks, so a failed call uses up a number: if 7 is next and the
    // name is unknown, the caller gets -1 and the following call takes 8.
    const int32_t id = impl.mNextChannelId++;
    auto sound = impl.mSounds.find(name);
    AudioSystem* system = System();
    if (sound == impl.mSounds.end() || !system) return -1;
    std::unique_ptr<AudioChannel> channel;
    // Started paused, so nothing is heard before the bus, loop count and volume are set below.
    if (!AudioImplementation::Check(system->PlaySound(sound->second.get(), nullptr, true, channel)) || !channel) {
        return -1;
    }
    channel->SetChannelGroup(impl.GetBus(BusName(bus)));
    channel->SetLoopCount(loopCount);
    channel->SetVolume(volume);
    // From here on the map owns the channel, and the caller holds nothing but its id.
    impl.mChannels[id] = std::move(channel);
    return id;
}

void BaseAudioEngine::SetChannelVolume(int32_t id, float volume) {
    if (AudioChannel* channel = Impl().FindChannel(id)) channel->SetVolume(volume);
}

void BaseAudioEngine::SetChannelMute(int32_t id, bool mute) {
    if (AudioChannel* channel = Impl().FindChannel(id)) channel->SetMute(mute);
}

void BaseAudioEngine::SetChannelPaused(int32_t id, bool paused) {
    if (AudioChannel* channel = Impl().FindChannel(id)) channel->SetPaused(paused);
}

void BaseAudioEngine::StopChannel(int32_t id) {
    if (AudioChannel* channel = Impl().FindChannel(id)) channel->Stop();
}

// An unknown id reads as not playing, so callers need no separate test for a sound that has ended
// or failed to start.
bool BaseAudioEngine::IsChannelPlaying(int32_t id) const {
    AudioChannel* channel = Impl().FindChannel(id);
    return channel && channel->IsPlaying();
}

// ---- Events ----

int32_t BaseAudioEngine::PlayEvent(const std::string& path) {
    AudioImplementation& impl = Impl();
    auto found = impl.mEvents.find(path);
    if (found == impl.mEvents.end() || !found->second) return -1;
    AudioEventDescription* description = found->second;
    EventInstanceEntry entry;
    AudioImplementation::Check(description->CreateInstance(entry.mInstance));
    const int count = description->GetParameterDescriptionCount();
    for (int i = 0; i < count; ++i) {
        AudioParameterDescription parameter;
        AudioImplementation::Check(description->GetParameterDescriptionByIndex(i, parameter));
        // A description is added even when its query fails, so that mParameters[i] stays parameter
        // i of the event; SoundSource pairs its saved values with these copies by index.
        entry.mParameters.push_back(parameter);
    }
    const int32_t id = impl.mNextEventId++;
    if (!entry.mInstance) return -1;
    // Taken before the move below, which leaves entry.mInstance empty; the instance itself stays
    // at the same address.
    AudioEventInstance* instance = entry.mInstance.get();
    impl.mEventInstances[id] = std::move(entry);
    // Paused before Start, so the event is not heard until the caller has set its volume and
    // released it.
    instance->SetPaused(true);
    return AudioImplementation::Check(instance->Start()) ? id : -1;
}

void BaseAudioEngine::SetEventVolume(int32_t id, float volume) {
    if (EventInstanceEntry* entry = Impl().FindEventInstance(id)) entry->mInstance->SetVolume(volume);
}

void BaseAudioEngine::SetEventPaused(int32_t id, bool paused) {
    if (EventInstanceEntry* entry = Impl().FindEventInstance(id)) entry->mInstance->SetPaused(paused);
}

void BaseAudioEngine::StopEvent(int32_t id, int mode) {
    if (EventInstanceEntry* entry = Impl().FindEventInstance(id)) {
        // Any mode other than 0 stops at once, not just 1.
        entry->mInstance->Stop(mode == 0 ? AudioStopMode::AllowFadeOut : AudioStopMode::Immediate);
    }
}

void BaseAudioEngine::SetEventParameter(int32_t id, const std::string& name, float value) {
    if (EventInstanceEntry* entry = Impl().FindEventInstance(id)) {
        AudioImplementation::Check(entry->mInstance->SetParameterByName(name, value, false), name);
    }
}

bool BaseAudioEngine::IsEventPlaying(int32_t id) const {
    EventInstanceEntry* entry = Impl().FindEventInstance(id);
    // Every state except Stopped counts as playing, whatever stage the instance has reached.
    return entry && entry->mInstance->GetPlaybackState() != AudioPlaybackState::Stopped;
}

// Asks the event's description rather than an instance, so it also answers for an event that is
// not playing; a path that is not loaded gives 0.
int32_t BaseAudioEngine::GetEventParameterCount(const std::string& path) const {
    auto found = Impl().mEvents.find(path);
    if (found == Impl().mEvents.end() || !found->second) return 0;
    return found->second->GetParameterDescriptionCount();
}

std::string BaseAudioEngine::BusName(int32_t bus) {
    if (bus == 0) return "Music";
    if (bus == 1) return "SFX";
    return std::string();
}

// ---- Settings ----

void BaseAudioEngine::VolumeSettingsToJson(Json::Value& value) const {
    // VolumeSettingsFromJson reads these same keys; one renamed here alone would come back as its
    // default.
    value["MasterVolume"] = static_cast<double>(mMasterVolume);
    value["MusicVolume"] = static_cast<double>(mMusicVolume);
    value["SFXVolume"] = static_cast<double>(mSFXVolume);
    value["MasterMute"] = mMasterMute;
    value["MusicMute"] = mMusicMute;
    value["SFXMute"] = mSFXMute;
}

void BaseAudioEngine::VolumeSettingsFromJson(const Json::Value& value) {
    // A settings file without the block (or without a member) is a fresh
    // one: full volume and nothing muted, never a silent game.
    const Json::Value& block = value.isObject() ? value : Json::Value::nullSingleton();
    // A null value is accepted silently, while another type, such as an array, is reported; in
    // both cases the reads below work on the null value.
    if (!value.isNull() && !value.isObject()) {
        std::cout << "Audio Settings: the block is not an object; full volumes are used" << std::endl;
    }
    // An absent MasterVolume becomes 1.0 here, not the 0.5 the member starts with. These reads
    // change the members alone, so ApplyVolumeSettings has to follow before the buses use them.
    mMasterVolume = ReadVolume(block, "MasterVolume");
    mMusicVolume = ReadVolume(block, "MusicVolume");
    mSFXVolume = ReadVolume(block, "SFXVolume");
    mMasterMute = AudioJson::ReadBool(block, "MasterMute", false, "Audio Settings");
    mMusicMute = AudioJson::ReadBool(block, "MusicMute", false, "Audio Settings");
    mSFXMute = AudioJson::ReadBool(block, "SFXMute", false, "Audio Settings");
}

// ---- Level music ----

void BaseAudioEngine::LevelMusicToJson(Json::Value& levelSettings) const { mLevelMusic.ToJson(levelSettings); }

void BaseAudioEngine::LevelMusicFromJson(const Json::Value& levelSettings) { mLevelMusic.FromJson(levelSettings); }

void BaseAudioEngine::PlayLevelMusic() {
    LevelMusic& music = mLevelMusic;
    if (music.Name == "Choose Sound") return;
    // Loop count -1 repeats the music forever, and bus 0 is "Music".
    music.mChannel = PlaySound(music.Name, music.Volume, -1, 0);
    if (music.mChannel == -1) {
        // A sound that cannot be played puts the placeholder name back, so the next call returns
        // at once instead of trying again.
        music.Name = "Choose Sound";
        return;
    }
    music.mStopping = false;
    AudioChannel* channel = Impl().FindChannel(music.mChannel);
    AudioSystem* system = System();
    if (channel && system) {
        int rate = 0;
        system->GetSoftwareFormat(&rate, nullptr);
        uint64_t clock = 0;
        channel->GetDSPClock(nullptr, &clock);
        channel->AddFadePoint(clock, 0.0f);
        // Fade points are given in samples on the clock read above. At a rate of 48000 and a
        // fade-in of 2 seconds, the level rises from 0 at clock to 1 at clock + 96000; a negative
        // time counts as 0.
        channel->AddFadePoint(clock + static_cast<uint64_t>(rate * std::max(0.0f, music.FadeInOut[0])), 1.0f);
    }
    // Released after the fade points are in place, or the first moments would be heard at full
    // level. With Pause set, the channel simply stays paused.
    SetChannelPaused(music.mChannel, music.Pause);
    SetChannelMute(music.mChannel, music.Mute);
}

void BaseAudioEngine::StopLevelMusic() {
    LevelMusic& music = mLevelMusic;
    // A second call during the fade would start it afresh and push the end further back.
    // PlayLevelMusic clears the flag.
    if (music.mStopping) return;
    music.mStopping = true;
    if (!IsChannelPlaying(music.mChannel)) return;
    const float seconds = std::max(0.0f, music.FadeInOut[1]);
    // Cannot be null here: IsChannelPlaying has just found the same id.
    AudioChannel* channel = Impl().FindChannel(music.mChannel);
    AudioSystem* system = System();
    // Without a fade time, or without a system to give the sample rate, the music is cut at once.
    if (seconds <= 0.0f || !system) {
        channel->Stop();
        return;
    }
    int rate = 0;
    system->GetSoftwareFormat(&rate, nullptr);
    uint64_t clock = 0;
    channel->GetDSPClock(nullptr, &clock);
    const uint64_t length = static_cast<uint64_t>(rate * seconds);
    // The fade starts from what is heard now (the channel volume is already
    // applied), so the music never jumps down when the fade begins.
    const float now = channel->GetFadeFactor();
    // Points left from a fade-in that is still running would pull the level back up, so those from
    // now on are removed first.
    channel->RemoveFadePoints(clock, std::numeric_limits<uint64_t>::max());
    channel->AddFadePoint(clock, now);
    // The middle point lies on the straight line between the ends. With now 0.8, a rate of 48000
    // and 2 seconds, the level is 0.8 at clock, 0.4 at clock + 48000 and 0 at clock + 96000.
    channel->AddFadePoint(clock + length / 2, now * 0.5f);
    channel->AddFadePoint(clock + length, 0.0f);
    // The end time equals the last fade point, so the channel is not cut before the fade has
    // reached silence.
    channel->SetDelay(0, clock + length, true);
}

void BaseAudioEngine::EditLevelMusic() {
    LevelMusic& music = mLevelMusic;
    if (!ImGui::TreeNode("Level Music")) return;
    // ImGui does not show the text after "##" but uses it in the widget's id, which keeps these
    // labels apart from equal ones in other panels.
    if (ImGui::BeginCombo("Music##LevelMusic", music.Name.c_str())) {
        for (const auto& sound : Impl().mSounds) {
            const bool selected = sound.first == music.Name;
            if (ImGui::Selectable(sound.first.c_str(), selected)) {
                // The old music is cut without its fade-out, and the new choice waits for Play.
                if (IsChannelPlaying(music.mChannel)) StopChannel(music.mChannel);
                music.Name = sound.first;
            }
            if (selected) ImGui::SetItemDefaultFocus();
        }
        ImGui::EndCombo();
    }
    ImGui::NewLine();
    ImGui::Checkbox("Start with music##LevelMusic", &music.mStartWithMusic);
    if (ImGui::Button("Play##LevelMusic") && !IsChannelPlaying(music.mChannel)) PlayLevelMusic();
    ImGui::SameLine();
    if (ImGui::Button("Stop##LevelMusic") && !music.mStopping) StopLevelMusic();
    ImGui::SameLine();
    // The checkbox changes the stored flag even when nothing plays; PlayLevelMusic then applies it
    // at the next start.
    if (ImGui::Checkbox("Pause##LevelMusic", &music.Pause) && IsChannelPlaying(music.mChannel)) {
        SetChannelPaused(music.mChannel, music.Pause);
    }
    ImGui::SameLine();
    if (ImGui::Checkbox("Mute##LevelMusic", &music.Mute) && IsChannelPlaying(music.mChannel)) {
        SetChannelMute(music.mChannel, music.Mute);
    }
    if (ImGui::SliderFloat("Volume##LevelMusic", &music.Volume, 0.0f, 1.0f, "%.3f") &&
        IsChannelPlaying(music.mChannel)) {
        SetChannelVolume(music.mChannel, music.Volume);
    }
    // The times are read when the music starts or stops, so an edit does not alter a fade already
    // under way.
    ImGui::InputFloat2("Fade In/Out##LevelMusic", music.FadeInOut, "%.3f");
    ImGui::TreePop();
}
