/*
 * Holds the program's JSON parsing to the behaviour of JsonCpp's own reader by running both over
 * the same text. The input comes from a list of plain texts the quick reader must take itself, a
 * list of odd or broken texts, and the JSON files under assets. ExpectParsesAsTheLibrary compares
 * the two verdicts first, then either the value trees, through ExpectSame, or the error reports.
 * Both sides work with the nesting limit JsonFile::kReadDepth, so they must also give up at the
 * same depth.
 */
#include "vexlorengine/core/FileSystem.h"
#include "vexlorengine/core/JsonFile.h"
#include "vexlorengine/core/JsonFileReader.h"

#include <cstring>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace {

// The library's reader as the program set it up before the quick reader.
bool LibraryParse(const std::string& text, Json::Value& out, std::string& error) {
    Json::CharReaderBuilder builder;
    // The other settings stay at the builder's defaults, which let comments and trailing commas
    // through.
    builder["stackLimit"] = JsonFile::kReadDepth;
    std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    // JsonCpp throws when the nesting passes stackLimit instead of returning false. The exception
    // is turned into a refusal with a report, so that a text one level too deep can be compared
    // like any other.
    try {
        return reader->parse(text.data(), text.data() + text.size(), &out, &error);
    } catch (const std::exception& exception) {
        error = std::string("* ") + exception.what();
        return false;
    }
}

// Same type, same value (doubles bit for bit), same members in the same
// order, same offsets into the text, at every depth.
void ExpectSame(const Json::Value& a, const Json::Value& b, const std::string& where) {
    // A fatal check, because the accessors below are chosen by a's type and would not fit a value
    // of another type. It ends this call only; the caller goes on with the next element.
    ASSERT_EQ(a.type(), b.type()) << where;
    EXPECT_EQ(a.getOffsetStart(), b.getOffsetStart()) << where;
    EXPECT_EQ(a.getOffsetLimit(), b.getOffsetLimit()) << where;
    EXPECT_EQ(a.hasComment(Json::commentBefore), b.hasComment(Json::commentBefore)) << where;
    switch (a.type()) {
    case Json::realValue: {
        const double x = a.asDouble();
        const double y = b.asDouble();
        // Comparing bytes tells 0.0 from -0.0, which == takes as equal.
        EXPECT_EQ(std::memcmp(&x, &y, sizeof x), 0) << where << ": " << x << " against " << y;
        break;
    }
    case Json::intValue: EXPECT_EQ(a.asInt64(), b.asInt64()) << where; break;
    case Json::uintValue: EXPECT_EQ(a.asUInt64(), b.asUInt64()) << where; break;
    case Json::booleanValue: EXPECT_EQ(a.asBool(), b.asBool()) << where; break;
    case Json::stringValue: EXPECT_EQ(a.asString(), b.asString()) << where; break;
    case Json::arrayValue:
        // Sizes must agree before the loop, which indexes b by a's size.
        ASSERT_EQ(a.size(), b.size()) << where;
        for (Json::ArrayIndex i = 0; i < a.size(); ++i) ExpectSame(a[i], b[i], where + "[" + std::to_string(i) + "]");
        break;
    case Json::objectValue: {
        ASSERT_EQ(a.getMemberNames(), b.getMemberNames()) << where;
        // Both values are const, so looking a name up cannot add a member.
        for (const std::string& name : a.getMemberNames()) ExpectSame(a[name], b[name], where + "." + name);
        break;
    }
    case Json::nullValue: break;
    }
}

// Whatever the text, the program's parse accepts what the library accepts,
// with the same values and offsets, and refuses what it refuses with the
// same report.
void ExpectParsesAsTheLibrary(const std::string& text) {
    Json::Value ours;
    Json::Value theirs;
    std::string ourError;
    std::string theirError;
    const bool ok = JsonFile::ParseRaw(text, ours, ourError);
    // The verdicts are compared before anything else, since a tree and an error report have
    // nothing to compare. The text is cut to 200 characters to keep a failure on a deeply nested
    // one readable.
    ASSERT_EQ(ok, LibraryParse(text, theirs, theirError)) << text.substr(0, 200);
    if (ok)
        ExpectSame(ours, theirs, "root of " + text.substr(0, 80));
    else
        EXPECT_EQ(ourError, theirError) << text;
}

// Nested(3) gives [[[]]].
std::string Nested(int depth) { return std::string(depth, '[') + std::string(depth, ']'); }

TEST(JsonFileReaderTest, PlainJsonIsReadQuicklyAndExactlyAsTheLibraryReadsIt) {
    const std::string plain[] = {
        "{}", "[]", " \t\r\n{ } ", "0", "-0", "7", "-12", "123456789012345678", "-123456789012345678",
        "0.1", "-0.30000001192092896", "1e3", "1E-7", "2.5e+10", "0.59999998658895493", "1.7976931348623157e308",
        "true", "false", "null", "\"\"", "\"plain text\"", R"("q\"b\\s\/n\nt\tr\rb\bf\f")",
        "[1, -2, 3.5, \"x\", true, false, null, [], {}]",
        R"({"mName" : "Object", "mId" : 9001, "mTag" : null, "mQuat" : {"w" : 1.0, "x" : 0.0}})",
        R"({"b" : 1, "a" : 2, "c" : {"z" : [0, 1], "y" : {}}})",
        "{\"text\" : \"bytes \xc3\xa9\xe2\x82\xac kept as they are\"}",
        Nested(JsonFile::kReadDepth),
    };
    for (const std::string& text : plain) {
        Json::Value value;
        // The quick reader is called by itself here. Through ParseRaw alone, a plain text it
        // turned down would still come out right by way of the library, and the loss would not
        // show.
        EXPECT_TRUE(JsonFileReader::Read(text, value, JsonFile::kReadDepth)) << text.substr(0, 80);
        ExpectParsesAsTheLibrary(text);
    }
}

TEST(JsonFileReaderTest, AnythingElseIsLeftToTheLibraryWhichAcceptsOrReportsItAsBefore) {
    const std::string other[] = {
        // Accepted by the library in its own ways.
        "// a comment\n{}", "{\"a\" : 1 /* c */}", "{\"a\" : 1, \"a\" : 2}", "{\"a\" : {\"x\" : 1}, \"a\" : [2]}",
        "[1, 2,]", "{\"a\" : 1,}", "\"\\u00e9\\ud83d\\ude00\"", "01", "1.", "-", "1e", ".5", "+1",
        "12345678901234567890", "-9223372036854775808", "18446744073709551615", "1e400", "-1e400", "1e-400",
        "4.9406564584124654e-324", "{} trailing", "[1] ]", "\xef\xbb\xbf{}",
        // Refused by it, each with its report.
        "", "   ", "{", "[1, 2", "{\"a\" 1}", "{\"a\" : }", "[1 2]", "\"open", "\"bad \\q escape\"", "tru", "nul",
        "truex", "{1 : 2}", "{'a' : 1}", "NaN", "-Infinity", "[1] x", Nested(JsonFile::kReadDepth + 1),
    };
    // Whether the quick reader takes or declines these texts is not checked, only that the outcome
    // matches the library's.
    for (const std::string& text : other) ExpectParsesAsTheLibrary(text);
}

TEST(JsonFileReaderTest, EveryShippedJsonFileIsReadQuicklyAndAsTheLibraryReadsIt) {
    int files = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(std::string(ROVLET_SOURCE_DIR) + "/assets")) {
        if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
        std::string text;
        ASSERT_TRUE(FileSystem::ReadAll(entry.path().string(), text)) << entry.path();
        Json::Value value;
        EXPECT_TRUE(JsonFileReader::Read(text, value, JsonFile::kReadDepth)) << entry.path();
        SCOPED_TRACE(entry.path().string());
        ExpectParsesAsTheLibrary(text);
        ++files;
    }
    // Keeps the test from passing on an empty folder, where the loop would check nothing.
    EXPECT_GT(files, 10);
}

}  // namespace
