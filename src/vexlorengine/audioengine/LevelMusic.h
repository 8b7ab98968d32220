#pragma once
/*
 * LevelMusic: the one looping music sound a level may name, kept with the
 * level's settings as seven flat "mLevelMusic." keys of "LevelSettings"
 * (the dots and brackets are part of each key). BaseAudioEngine plays and
 * stops it; this class holds the values and their file form.
 */
#include <json/json.h>

#include <cstdint>
#include <string>

class LevelMusic {
public:
    // Writes the seven keys into a "LevelSettings" object.
    void ToJson(Json::Value& levelSettings) const;
    // Reads the seven keys; an absent one gives its default, a wrong type
    // its default and one line. mChannel and mStopping are not stored.
    void FromJson(const Json::Value& levelSettings);

    std::string Name;
    int32_t mChannel = 0;
    float Volume = 0.0f;
    bool Mute = false;
    bool Pause = false;
    bool mStopping = false;
    // [0] fade-in seconds, [1] fade-out seconds.
    float FadeInOut[2] = {0.0f, 0.0f};
    bool mStartWithMusic = false;
};
