#pragma once
/*
 * JsonFile: reading and writing the engine's JSON files.
 *
 * Reading uses jsoncpp's stream reader with its default settings. A file
 * that cannot be opened and a file that does not parse are told apart, so
 * callers can say which happened and refuse to write defaults over a file
 * the user can still mend. Writing produces the library's styled text (tab
 * indentation) followed by a line end, through FileSystem::WriteAtomic.
 */
#include <json/json.h>
#include <string>

enum class JsonReadResult { Ok, CannotOpen, ParseError };

class JsonFile {
public:
    // On ParseError, error holds the reader's message (with line and column).
    static JsonReadResult Read(const std::string& path, Json::Value& out, std::string* error = nullptr);
    static bool Parse(const std::string& text, Json::Value& out, std::string* error = nullptr);

    static std::string ToStyledText(const Json::Value& value);
    static bool Write(const std::string& path, const Json::Value& value);
};
