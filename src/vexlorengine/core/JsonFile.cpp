#include "vexlorengine/core/JsonFile.h"

#include "vexlorengine/core/FileSystem.h"

#include <algorithm>
#include <iostream>
#include <memory>
#include <sstream>
#include <vector>

bool JsonFile::ParseRaw(const std::string& text, Json::Value& out, std::string& error) {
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

std::string JsonFile::ToStyledText(const Json::Value& value) {
    Json::StreamWriterBuilder builder;
    builder["indentation"] = "\t";
    return Json::writeString(builder, value) + "\n";
}

bool JsonFile::Write(const std::string& path, const Json::Value& value) {
    std::string problem;
    if (!CanWrite(value, &problem)) {
        std::cout << "ERROR: in file JsonFile in function Write: not writing " << path << ": " << problem << std::endl;
        return false;
    }
    return FileSystem::WriteAtomic(path, ToStyledText(value));
}
