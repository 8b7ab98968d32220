#include "vexlorengine/core/JsonFile.h"

#include "vexlorengine/core/FileSystem.h"
#include "vexlorengine/core/JsonFileReader.h"

#include <algorithm>
#include <cmath>
#include <iostream>
#include <limits>
#include <memory>
#include <sstream>
#include <vector>

bool JsonFile::ParseRaw(const std::string& text, Json::Value& out, std::string& error) {
    // Plain JSON, as the program writes it, is read quickly; anything else
    // goes to the library's reader, which accepts or reports it.
    if (JsonFileReader::Read(text, out, kReadDepth)) return true;
    Json::CharReaderBuilder builder;
    builder["stackLimit"] = kReadDepth;
    std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    Json::Value parsed;
    try {
        if (!reader->parse(text.data(), text.data() + text.size(), &parsed, &error)) return false;
    } catch (const std::exception& exception) {
        // The reader throws instead of reporting on nesting past its limit.
        error = std::string("* ") + exception.what();
        return false;
    }
    out.swap(parsed);
    return true;
}

int JsonFile::Depth(const Json::Value& value) {
    // Iterative: a value built in the program may be nested deeper than any stack allows.
    struct Entry {
        const Json::Value* value;
        int depth;
    };
    std::vector<Entry> pending{{&value, 1}};
    int deepest = 0;
    while (!pending.empty()) {
        const Entry entry = pending.back();
        pending.pop_back();
        deepest = std::max(deepest, entry.depth);
        if (!entry.value->isArray() && !entry.value->isObject()) continue;
        for (const Json::Value& child : *entry.value) pending.push_back({&child, entry.depth + 1});
    }
    return deepest;
}

bool JsonFile::CanWrite(const Json::Value& value, std::string* problem) {
    const int depth = Depth(value);
    if (depth <= kMaxDepth) return true;
    if (problem) {
        *problem = "it is nested " + std::to_string(depth) + " levels deep, more than the " +
                   std::to_string(kMaxDepth) + " a file may hold to be read back";
    }
    return false;
}

bool JsonFile::Parse(const std::string& text, Json::Value& out, std::string* error) {
    std::string message;
    if (!ParseRaw(text, out, message)) {
        if (error) {
            // Keep the first line of the reader's report: it names line and column.
            std::size_t end = message.find('\n');
            *error = message.substr(0, end);
        }
        return false;
    }
    return true;
}

JsonReadResult JsonFile::Read(const std::string& path, Json::Value& out, std::string* error) {
    std::string text;
    if (!FileSystem::ReadAll(path, text)) return JsonReadResult::CannotOpen;
    return Parse(text, out, error) ? JsonReadResult::Ok : JsonReadResult::ParseError;
}

namespace {

// True when value holds an infinite or NaN number anywhere.
bool HoldsNonFinite(const Json::Value& value) {
    if (value.isDouble()) return !std::isfinite(value.asDouble());
    if (!value.isArray() && !value.isObject()) return false;
    for (const Json::Value& member : value) {
        if (HoldsNonFinite(member)) return true;
    }
    return false;
}

// JSON has no infinity or NaN: the writer would put "1e+9999" into the file,
// which no reader takes back. Such a number (a float member that overflowed,
// say) is written as the largest finite number of its sign, NaN as 0.
void MakeFinite(Json::Value& value) {
    if (value.isDouble()) {
        const double number = value.asDouble();
        if (std::isnan(number)) value = 0.0;
        else if (std::isinf(number)) value = number > 0 ? std::numeric_limits<double>::max() : -std::numeric_limits<double>::max();
        return;
    }
    if (!value.isArray() && !value.isObject()) return;
    for (Json::Value& member : value) MakeFinite(member);
}

}  // namespace

std::string JsonFile::ToStyledText(const Json::Value& value) {
    Json::StreamWriterBuilder builder;
    builder["indentation"] = "\t";
    if (!HoldsNonFinite(value)) return Json::writeString(builder, value) + "\n";
    Json::Value finite = value;
    MakeFinite(finite);
    return Json::writeString(builder, finite) + "\n";
}

bool JsonFile::Write(const std::string& path, const Json::Value& value) {
    std::string problem;
    if (!CanWrite(value, &problem)) {
        std::cout << "ERROR: in file JsonFile in function Write: not writing " << path << ": " << problem << std::endl;
        return false;
    }
    return FileSystem::WriteAtomic(path, ToStyledText(value));
}
