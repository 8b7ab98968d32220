#pragma once
/*
 * ObjectFormCheck: checks the value types of a parsed level or archetype
 * file before anything is built from it, so a wrong type is reported with
 * its place in the file ("line 12, column 9, GameObjects.mChildList[0].mId:
 * expected an unsigned number") instead of failing half-way through a load.
 * Component sections are not checked here; their own readers run inside
 * the loader's guard.
 */
#include <json/json.h>
#include <string>

class ObjectFormCheck {
public:
    // text is the file's text, used to turn value offsets into lines and columns.
    explicit ObjectFormCheck(const std::string& text) : mText(text) {}

    // A whole level document: {"GameObjects": object, "LevelSettings": object}.
    bool CheckLevel(const Json::Value& document);
    // One object in level or archetype form, with its subtree.
    bool CheckObject(const Json::Value& object, const std::string& where);
    bool CheckLevelSettings(const Json::Value& settings, const std::string& where);

    // The first problem found, as one line.
    const std::string& Problem() const { return mProblem; }

    // Parses text; on failure error holds the reader's report on one line.
    static bool Parse(const std::string& text, Json::Value& out, std::string& error);

private:
    bool CheckChildren(const Json::Value& children, const std::string& where);
    // key is added to where only when the value fails.
    bool Expect(const Json::Value& value, Json::ValueType type, const std::string& where, const char* key,
                const char* expected);
    bool ExpectVector(const Json::Value& value, const std::string& where, const char* key, bool withW);
    bool ExpectObjectOrNull(const Json::Value& value, const std::string& where, const char* key);
    bool Fail(const Json::Value& value, const std::string& where, const char* expected);
    std::string Position(const Json::Value& value) const;

    const std::string& mText;
    std::string mProblem;
};
