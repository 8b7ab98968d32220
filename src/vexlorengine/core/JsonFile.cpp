#include "vexlorengine/core/JsonFile.h"

#include "vexlorengine/core/FileSystem.h"

#include <memory>
#include <sstream>

bool JsonFile::Parse(const std::string& text, Json::Value& out, std::string* error) {
    Json::CharReaderBuilder builder;
    std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    std::string message;
    Json::Value parsed;
    if (!reader->parse(text.data(), text.data() + text.size(), &parsed, &message)) {
        if (error) {
            // Keep the first line of the reader's report: it names line and column.
            std::size_t end = message.find('\n');
            *error = message.substr(0, end);
        }
        return false;
    }
    out = parsed;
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
    return FileSystem::WriteAtomic(path, ToStyledText(value));
}
