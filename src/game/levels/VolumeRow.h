#pragma once
/*
 * VolumeRow: one row of the options screen's sound settings. Channel
 * 0 is the master bus, 1 the music, 2 the effects; other numbers have no
 * bus. Setting a volume or a mute stores it in the audio engine and applies
 * it to the bus at once.
 */
#include <string>

class GameObject;

namespace VolumeRow {
bool IsKnown(int channel);
float GetVolume(int channel);
void SetVolume(int channel, float volume);
bool GetMute(int channel);
void SetMute(int channel, bool mute);
// The bar that shows the volume and the strike-through bar of the mute.
std::string BarName(int channel);
std::string MuteBarName(int channel);

// Steps of the volume buttons, kept within 0 to 1.
float StepUp(float volume);
float StepDown(float volume);

// Resizes the bar from value old to value now (of full width), keeping its
// left end in place.
void ResizeBar(GameObject* bar, float old, float now, float fullWidth);
}  // namespace VolumeRow
