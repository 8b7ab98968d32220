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
    // The level's frame only: the document an object, "GameObjects" an
    // object and its child list an array (either may be absent). A loader
    // then checks each top-level object with CheckChild just before it
    // builds it, and the settings with CheckLevelSettings.
    bool CheckLevelFrame(const Json::Value& document);
    // Element i of the child list of the object at where, with its subtree.
    bool CheckChild(const Json::Value& children, Json::ArrayIndex i, const std::string& where);
    // One object in level or archetype form, with its subtree.
    bool CheckObject(const Json::Value& object, const std::string& where);
    bool CheckLevelSettings(const Json::Value& settings, const std::string& where);

    // The first problem found, as one line.
    const std::string& Problem() const { return mProblem; }

    // Parses text; on failure error holds the reader's report on one line.
    static bool Parse(const std::string& text, Json::Value& out, std::string& error);

private:
    // Where a value sits in the file, spelled out only when something there
    // fails: a load checks every object, and nearly all of them are good.
    class Path {
    public:
        explicit Path(const std::string& base) : mBase(&base) {}
        // Element index of the parent's "mChildList".
        Path(const Path& parent, Json::ArrayIndex index) : mParent(&parent), mIndex(index) {}
        std::string Spell() const;

    private:
        const std::string* mBase = nullptr;
        const Path* mParent = nullptr;
        Json::ArrayIndex mIndex = 0;
    };

    bool CheckChildren(const Json::Value& children, const std::string& where);
    bool CheckChildrenAt(const Json::Value& children, const Path& where);
    bool CheckChildAt(const Json::Value& children, Json::ArrayIndex i, const Path& where);
    bool CheckObjectAt(const Json::Value& object, const Path& where);
    // key is added to where only when the value fails.
    bool Expect(const Json::Value& value, Json::ValueType type, const Path& where, const char* key,
                const char* expected);
    bool ExpectVector(const Json::Value& value, const Path& where, const char* key, bool withW);
    bool ExpectObjectOrNull(const Json::Value& value, const Path& where, const char* key);
    bool Fail(const Json::Value& value, const std::string& where, const char* expected);
    std::string Position(const Json::Value& value) const;

    const std::string& mText;
    std::string mProblem;
};
