/*
 * Ties a channel number to its volume and mute in the audio engine and to the names of its bars: 0
 * is master, 1 music and 2 effects. Any other number reads as volume 0, unmuted and nameless, and
 * setting it does nothing. A volume change is stepped, set in the engine and then shown with
 * ResizeBar, which needs both the old and the new value.
 */
#include "game/levels/VolumeRow.h"

#include "vexlorengine/audioengine/BaseAudioEngine.h"
#include "vexlorengine/ecs/GameObject.h"

#include <algorithm>

namespace VolumeRow {
// Must agree with the cases of the switches below; a further channel has to be added in each of
// them.
bool IsKnown(int channel) { return channel >= 0 && channel <= 2; }

float GetVolume(int channel) {
    BaseAudioEngine* audio = BaseAudioEngine::Instance();
    switch (channel) {
    case 0: return audio->mMasterVolume;
    case 1: return audio->mMusicVolume;
    case 2: return audio->mSFXVolume;
    default: return 0.0f;
    }
}

void SetVolume(int channel, float volume) {
    BaseAudioEngine* audio = BaseAudioEngine::Instance();
    switch (channel) {
    case 0: audio->SetMasterVolume(volume); break;
    case 1: audio->SetMusicVolume(volume); break;
    case 2: audio->SetSFXVolume(volume); break;
    default: break;
    }
}

bool GetMute(int channel) {
    BaseAudioEngine* audio = BaseAudioEngine::Instance();
    switch (channel) {
    case 0: return audio->mMasterMute;
    case 1: return audio->mMusicMute;
    case 2: return audio->mSFXMute;
    default: return false;
    }
}

void SetMute(int channel, bool mute) {
    BaseAudioEngine* audio = BaseAudioEngine::Instance();
    switch (channel) {
    case 0: audio->SetMasterMute(mute); break;
    case 1: audio->SetMusicMute(mute); break;
    case 2: audio->SetSFXMute(mute); break;
    default: break;
    }
}

std::string BarName(int channel) {
    switch (channel) {
    case 0: return "MasterVolumeBar";
    case 1: return "MusicVolumeBar";
    // The bar is looked up by this text, so the object's name must match it letter for letter.
    case 2: return "SDFXVolumeBar";
    default: return std::string();
    }
}

std::string MuteBarName(int channel) {
    switch (channel) {
    case 0: return "MasterBarra";
    case 1: return "MusicBarra";
    case 2: return "SfxBarra";
    default: return std::string();
    }
}

// A volume read from the settings file may lie outside 0 to 1.
float StepUp(float volume) { return volume > 0.9f ? 1.0f : std::clamp(volume + 0.1f, 0.0f, 1.0f); }

// Anything under 0.1 goes straight to 0, so 0.05 becomes 0 and repeated steps end on exactly 0
// despite float rounding. The clamp brings in stored values that are too high: 1.5 becomes 1, not
// 1.4.
float StepDown(float volume) { return volume < 0.1f ? 0.0f : std::clamp(volume - 0.1f, 0.0f, 1.0f); }

void ResizeBar(GameObject* bar, float old, float now, float fullWidth) {
    // fullWidth is the divisor below, so zero is turned away along with a missing bar.
    if (bar == nullptr || fullWidth == 0.0f) return;
    Transform& transform = bar->mTransform;
    glm::vec3 position = transform.mWorldPosition;
    // For a bar one unit wide and scaled about its middle, moving by half the change keeps its low
    // end in place: from 1.0 to 0.9 it shifts by -0.05 while the scale drops to 0.9.
    position.x += (now - old) / 2.0f;
    transform.SetWorldPosition(position);
    glm::vec3 scale = transform.mWorldScale;
    scale.x = now / fullWidth;
    transform.SetWorldScale(scale);
}
}  // namespace VolumeRow
