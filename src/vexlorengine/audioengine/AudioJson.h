#pragma once
/*
 * AudioJson: reading one member of a JSON object the way the audio files
 * need it. An absent (or null) member gives the fallback quietly; a member
 * of the wrong type gives the fallback and one line naming where it was.
 * Numbers may be written as integers or reals.
 */
#include <json/json.h>

#include <string>

class AudioJson {
public:
    static float ReadFloat(const Json::Value& object, const char* key, float fallback, const std::string& where);
    static int ReadInt(const Json::Value& object, const char* key, int fallback, const std::string& where);
    static bool ReadBool(const Json::Value& object, const char* key, bool fallback, const std::string& where);
    static std::string ReadString(const Json::Value& object, const char* key, const std::string& fallback,
                                  const std::string& where);

    // True when the member is there and not null.
    static bool Has(const Json::Value& object, const char* key);

private:
    static void ReportType(const std::string& where, const char* key, const char* expected);
};
