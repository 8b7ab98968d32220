/*
 * Copies a level's music settings to and from flat keys of one JSON object, leaving the running
 * channel and the stopping flag out.
 */
#include "vexlorengine/audioengine/LevelMusic.h"

#include "vexlorengine/audioengine/AudioJson.h"

namespace {
const char* const kWhere = "LevelSettings";
}

// FromJson must use the same key texts; one changed here alone would read back as its default.
void LevelMusic::ToJson(Json::Value& levelSettings) const {
    levelSettings["mLevelMusic.Name"] = Name;
    levelSettings["mLevelMusic.mStartWithMusic"] = mStartWithMusic;
    levelSettings["mLevelMusic.Pause"] = Pause;
    levelSettings["mLevelMusic.Mute"] = Mute;
    levelSettings["mLevelMusic.Volume"] = static_cast<double>(Volume);
    levelSettings["mLevelMusic.FadeInOut[0]"] = static_cast<double>(FadeInOut[0]);
    levelSettings["mLevelMusic.FadeInOut[1]"] = static_cast<double>(FadeInOut[1]);
}

void LevelMusic::FromJson(const Json::Value& levelSettings) {
    // Anything but an object is replaced by the null value, so the reads below give their
    // defaults: empty name, flags off, zero volume and no fades.
    const Json::Value& s = levelSettings.isObject() ? levelSettings : Json::Value::nullSingleton();
    Name = AudioJson::ReadString(s, "mLevelMusic.Name", std::string(), kWhere);
    mStartWithMusic = AudioJson::ReadBool(s, "mLevelMusic.mStartWithMusic", false, kWhere);
    Pause = AudioJson::ReadBool(s, "mLevelMusic.Pause", false, kWhere);
    Mute = AudioJson::ReadBool(s, "mLevelMusic.Mute", false, kWhere);
    Volume = AudioJson::ReadFloat(s, "mLevelMusic.Volume", 0.0f, kWhere);
    FadeInOut[0] = AudioJson::ReadFloat(s, "mLevelMusic.FadeInOut[0]", 0.0f, kWhere);
    FadeInOut[1] = AudioJson::ReadFloat(s, "mLevelMusic.FadeInOut[1]", 0.0f, kWhere);
}
