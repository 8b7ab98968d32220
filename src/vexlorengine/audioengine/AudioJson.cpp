/*
 * Reads typed members out of JSON objects, with a fallback for what is absent or of the wrong
 * type. Each reader asks Has first and then tests the type itself, because JsonCpp's own
 * conversions would turn some other types into a value and throw on others.
 */
#include "vexlorengine/audioengine/AudioJson.h"

#include <iostream>

bool AudioJson::Has(const Json::Value& object, const char* key) {
    // isObject goes first, since isMember must not be asked of an array or a number. Such a value
    // counts as having no members, so the readers fall back without a message.
    return object.isObject() && object.isMember(key) && !object[key].isNull();
}

float AudioJson::ReadFloat(const Json::Value& object, const char* key, float fallback, const std::string& where) {
    if (!Has(object, key)) return fallback;
    const Json::Value& value = object[key];
    // Booleans are ruled out separately so that true is not read as 1.
    if (!value.isNumeric() || value.isBool()) {
        ReportType(where, key, "a number");
        return fallback;
    }
    return value.asFloat();
}

int AudioJson::ReadInt(const Json::Value& object, const char* key, int fallback, const std::string& where) {
    if (!Has(object, key)) return fallback;
    const Json::Value& value = object[key];
    if (value.isInt()) return value.asInt();
    // Lets through reals within int range, cutting off the fraction: 2.5 gives 2, while 3e9 does
    // not fit and gives the fallback.
    if (value.isNumeric() && !value.isBool() && value.isConvertibleTo(Json::intValue)) return value.asInt();
    ReportType(where, key, "an integer");
    return fallback;
}

bool AudioJson::ReadBool(const Json::Value& object, const char* key, bool fallback, const std::string& where) {
    if (!Has(object, key)) return fallback;
    const Json::Value& value = object[key];
    if (!value.isBool()) {
        ReportType(where, key, "true or false");
        return fallback;
    }
    return value.asBool();
}

std::string AudioJson::ReadString(const Json::Value& object, const char* key, const std::string& fallback,
                                  const std::string& where) {
    if (!Has(object, key)) return fallback;
    const Json::Value& value = object[key];
    if (!value.isString()) {
        ReportType(where, key, "a string");
        return fallback;
    }
    return value.asString();
}

void AudioJson::ReportType(const std::string& where, const char* key, const char* expected) {
    std::cout << where << ": \"" << key << "\" is not " << expected << "; the default is used" << std::endl;
}
