#pragma once
/*
 * JsonFile: reading and writing the engine's JSON files.
 *
 * Reading tries the program's quick reader (JsonFileReader) on plain JSON
 * first; whatever it leaves goes to jsoncpp's char reader with its default
 * settings, except that its nesting limit is set here, so what is accepted
 * and what is reported is the library's. A file that cannot be opened and a file
 * that does not parse are told apart, so callers can say which happened and
 * refuse to write defaults over a file the user can still mend. Every
 * failure of the reader, including the exception it throws on nesting past
 * its limit, is a parse error. Writing produces the library's styled text
 * (tab indentation) followed by a line end, through FileSystem::WriteAtomic,
 * and refuses a value nested deeper than kMaxDepth, so what the program
 * writes it can always read back.
 */
#include <json/json.h>
#include <string>

enum class JsonReadResult { Ok, CannotOpen, ParseError };

class JsonFile {
public:
    // The deepest nesting written; the reader accepts a little more, so a
    // written file never trips it.
    static constexpr int kMaxDepth = 1000;
    static constexpr int kReadDepth = kMaxDepth + 24;

    // The reader every file of the engine is parsed with. On failure error
    // holds the reader's report (possibly over several lines).
    static bool ParseRaw(const std::string& text, Json::Value& out, std::string& error);
    // Nesting depth: a scalar or an empty container is 1.
    static int Depth(const Json::Value& value);
    // False, with a line for the caller to print, when value is nested too deep to be read back.
    static bool CanWrite(const Json::Value& value, std::string* problem = nullptr);

    // On ParseError, error holds the reader's message (with line and column).
    static JsonReadResult Read(const std::string& path, Json::Value& out, std::string* error = nullptr);
    static bool Parse(const std::string& text, Json::Value& out, std::string* error = nullptr);

    static std::string ToStyledText(const Json::Value& value);
    static bool Write(const std::string& path, const Json::Value& value);
};
