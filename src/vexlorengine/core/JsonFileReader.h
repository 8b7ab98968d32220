#pragma once
/*
 * A quick reader for well-formed JSON text, building the same values as the
 * library's reader (same types, numbers, strings and value offsets) in a
 * fraction of its time: numbers are read without a stream and values are
 * built in place. It gives up, without a message, on anything outside plain
 * JSON (comments, escapes by code point, trailing commas, repeated keys,
 * numbers it could not read exactly as the library does, text after the
 * value, nesting deeper than the limit); the caller then reads the text with
 * the library's reader, which accepts or reports it as it always did.
 */
#include <json/json.h>
#include <string>

class JsonFileReader {
public:
    // True, with out holding the value, if the text was read; out is left
    // as it was otherwise.
    static bool Read(const std::string& text, Json::Value& out, int depthLimit);

private:
    JsonFileReader(const char* begin, const char* end, int depthLimit);
    bool ReadValue(Json::Value& out, int depth);
    bool ReadObject(Json::Value& out, int depth);
    bool ReadArray(Json::Value& out, int depth);
    bool ReadString(std::string& out);
    bool ReadNumber(Json::Value& out);
    bool ReadWord(const char* word, Json::Value value, Json::Value& out);
    void SkipSpaces();
    void SetPlace(Json::Value& value, const char* start) const;

    const char* mBegin;
    const char* mAt;
    const char* mEnd;
    int mDepthLimit;
    std::string mScratch;
};
