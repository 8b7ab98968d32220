#pragma once
/*
 * BaseAudioEngine: what the rest of the program calls for sound. Volumes
 * and mutes of the buses "Master", "Music" and "SFX", sounds played by name
 * on channels, events played by path as instances, and the level's music.
 * Channels and events are named by the integer ids handed out here (see
 * AudioImplementation); an id that is not (or no longer) known does nothing.
 *
 * Start-up: AudioImplementation::Init, ApplyVolumeSettings, then
 * LoadBank("Master.bank") and LoadBank("Master.strings.bank").
 * Every frame, last: AudioImplementation::Update.
 * Level unload: StopMasterBus. Shutdown: AudioImplementation::Release.
 */
#include "vexlorengine/audioengine/LevelMusic.h"

#include <json/json.h>

#include <cstdint>
#include <string>

class FilePath;

class BaseAudioEngine {
public:
    static BaseAudioEngine* Instance();

    // Banks and sounds.
    void LoadBank(const std::string& fileName);
    bool IsBankLoaded(const std::string& name) const;
    void LoadBankEvents(const FilePath& path);
    void LoadSound(const FilePath& path);
    void UnloadBank(const std::string& name);
    void UnloadSound(const std::string& name);

    // Buses. The Apply operations push a value to its bus; the Set ones
    // store the value and apply it.
    void ApplyMasterVolume();
    void ApplyMasterMute(bool mute);
    void ApplyMusicVolume(float volume);
    void ApplyMusicMute(bool mute);
    void ApplySFXVolume(float volume);
    void ApplySFXMute(bool mute);
    // Start-up order: master mute, master volume, music mute, music
    // volume, SFX mute, SFX volume.
    void ApplyVolumeSettings();
    void SetMasterVolume(float volume);
    void SetMusicVolume(float volume);
    void SetSFXVolume(float volume);
    void SetMasterMute(bool mute);
    void SetMusicMute(bool mute);
    void SetSFXMute(bool mute);
    void SetBusPaused(const std::string& bus, bool paused);
    // Level unload: every channel and event stops.
    void StopMasterBus();

    // Channels: loop count -1 forever, 0 once; bus 0 "Music", 1 "SFX".
    // The channel starts paused; unpause it once it is placed.
    int32_t PlaySound(const std::string& name, float volume, int32_t loopCount, int32_t bus);
    void SetChannelVolume(int32_t id, float volume);
    void SetChannelMute(int32_t id, bool mute);
    void SetChannelPaused(int32_t id, bool paused);
    void StopChannel(int32_t id);
    bool IsChannelPlaying(int32_t id) const;

    // Events. The instance starts paused.
    int32_t PlayEvent(const std::string& path);
    void SetEventVolume(int32_t id, float volume);
    void SetEventPaused(int32_t id, bool paused);
    // mode 0 lets the event fade out, 1 stops it at once.
    void StopEvent(int32_t id, int mode);
    void SetEventParameter(int32_t id, const std::string& name, float value);
    bool IsEventPlaying(int32_t id) const;
    int32_t GetEventParameterCount(const std::string& path) const;

    static std::string BusName(int32_t bus);

    // The "Audio Settings" block of the settings file.
    void VolumeSettingsToJson(Json::Value& value) const;
    void VolumeSettingsFromJson(const Json::Value& value);

    // Level music.
    void LevelMusicToJson(Json::Value& levelSettings) const;
    void LevelMusicFromJson(const Json::Value& levelSettings);
    void EditLevelMusic();
    void PlayLevelMusic();
    void StopLevelMusic();

    float mMasterVolume = 0.5f;
    float mMusicVolume = 1.0f;
    float mSFXVolume = 1.0f;
    bool mMasterMute = false;
    bool mMusicMute = false;
    bool mSFXMute = false;
    LevelMusic mLevelMusic;

private:
    BaseAudioEngine() = default;
};
