#include "vexlorengine/ecs/ObjectFormCheck.h"

#include "vexlorengine/core/JsonFile.h"

bool ObjectFormCheck::Parse(const std::string& text, Json::Value& out, std::string& error) {
    std::string report;
    if (JsonFile::ParseRaw(text, out, report)) return true;
    // The reader's report spans lines ("* Line 3, Column 5\n  Missing ','");
    // fold it onto one.
    error.clear();
    bool space = false;
    for (char c : report) {
        const bool blank = c == '\n' || c == ' ' || c == '\t' || c == '*';
        if (blank) {
            space = !error.empty();
            continue;
        }
        if (space) error += ' ';
        space = false;
        error += c;
    }
    return false;
}

namespace {

std::string Place(const std::string& where, const char* key) {
    if (*key == '\0') return where;
    return *key == '.' ? where + key : where + "." + key;
}

std::string Indexed(const std::string& where, const char* key, Json::ArrayIndex i) {
    return Place(where, key) + "[" + std::to_string(i) + "]";
}

}  // namespace

bool ObjectFormCheck::CheckLevel(const Json::Value& document) {
    if (!document.isObject()) return Fail(document, "document", "an object");
    const Json::Value& root = document["GameObjects"];
    if (!ExpectObjectOrNull(root, "GameObjects", "")) return false;
    if (!CheckChildren(root["mChildList"], "GameObjects")) return false;
    return CheckLevelSettings(document["LevelSettings"], "LevelSettings");
}

bool ObjectFormCheck::CheckChildren(const Json::Value& children, const std::string& where) {
    if (children.isNull()) return true;
    if (!children.isArray()) return Fail(children, Place(where, "mChildList"), "an array");
    for (Json::ArrayIndex i = 0; i < children.size(); ++i) {
        const Json::Value& child = children[i];
        if (child.isNull()) continue;
        if (!child.isObject()) return Fail(child, Indexed(where, "mChildList", i), "an object");
        // Paths are spelled out per object; keys only when they fail.
        if (!CheckObject(child, Indexed(where, "mChildList", i))) return false;
    }
    return true;
}

bool ObjectFormCheck::CheckObject(const Json::Value& object, const std::string& where) {
    if (object.isNull()) return true;
    if (!object.isObject()) return Fail(object, where, "an object");
    if (!Expect(object["mName"], Json::stringValue, where, "mName", "a string")) return false;
    if (!Expect(object["mId"], Json::uintValue, where, "mId", "an unsigned number")) return false;
    if (!Expect(object["mArchetype"], Json::stringValue, where, "mArchetype", "a string")) return false;

    const Json::Value& tags = object["mTag"];
    if (!tags.isNull() && !tags.isArray()) return Fail(tags, Place(where, "mTag"), "an array of strings");
    for (Json::ArrayIndex i = 0; i < tags.size(); ++i) {
        if (!tags[i].isConvertibleTo(Json::stringValue)) return Fail(tags[i], Indexed(where, "mTag", i), "a string");
    }

    const Json::Value& transform = object["mTransform"];
    if (!ExpectObjectOrNull(transform, where, "mTransform")) return false;
    if (!ExpectVector(transform["mPosition"], where, "mTransform.mPosition", false)) return false;
    if (!ExpectVector(transform["mScale"], where, "mTransform.mScale", false)) return false;
    if (!ExpectVector(transform["mQuat"], where, "mTransform.mQuat", true)) return false;

    if (!ExpectObjectOrNull(object["mComponentMap"], where, "mComponentMap")) return false;
    return CheckChildren(object["mChildList"], where);
}

bool ObjectFormCheck::CheckLevelSettings(const Json::Value& settings, const std::string& where) {
    if (!ExpectObjectOrNull(settings, where, "")) return false;
    static const char* const kStrings[] = {"mSkybox", "mLevelMusic.Name"};
    static const char* const kBools[] = {"mUseSkyBox", "mLevelMusic.mStartWithMusic", "mLevelMusic.Pause",
                                         "mLevelMusic.Mute"};
    static const char* const kReals[] = {"mLevelMusic.Volume", "mLevelMusic.FadeInOut[0]",
                                         "mLevelMusic.FadeInOut[1]"};
    for (const char* key : kStrings) {
        if (!Expect(settings[key], Json::stringValue, where, key, "a string")) return false;
    }
    for (const char* key : kBools) {
        if (!Expect(settings[key], Json::booleanValue, where, key, "a boolean")) return false;
    }
    for (const char* key : kReals) {
        if (!Expect(settings[key], Json::realValue, where, key, "a number")) return false;
    }
    if (!Expect(settings["mActualEffect"], Json::uintValue, where, "mActualEffect", "an unsigned number")) {
        return false;
    }
    return ExpectVector(settings["mClearColor"], where, "mClearColor", false);
}

bool ObjectFormCheck::Expect(const Json::Value& value, Json::ValueType type, const std::string& where,
                             const char* key, const char* expected) {
    // Exactly what the readers' as...() conversions accept without throwing.
    if (value.isConvertibleTo(type)) return true;
    return Fail(value, Place(where, key), expected);
}

bool ObjectFormCheck::ExpectVector(const Json::Value& value, const std::string& where, const char* key,
                                   bool withW) {
    if (value.isNull()) return true;
    if (!value.isObject()) return Fail(value, Place(where, key), "an object");
    static const char* const kAxes[] = {"x", "y", "z", "w"};
    const int count = withW ? 4 : 3;
    for (int i = 0; i < count; ++i) {
        const Json::Value& axis = value[kAxes[i]];
        if (!axis.isConvertibleTo(Json::realValue)) return Fail(axis, Place(where, key) + "." + kAxes[i], "a number");
    }
    return true;
}

bool ObjectFormCheck::ExpectObjectOrNull(const Json::Value& value, const std::string& where, const char* key) {
    if (value.isNull() || value.isObject()) return true;
    return Fail(value, Place(where, key), "an object");
}

bool ObjectFormCheck::Fail(const Json::Value& value, const std::string& where, const char* expected) {
    mProblem = Position(value) + where + ": expected " + expected;
    return false;
}

std::string ObjectFormCheck::Position(const Json::Value& value) const {
    const std::size_t offset = static_cast<std::size_t>(value.getOffsetStart());
    if (offset == 0 || offset > mText.size()) return std::string();
    int line = 1;
    int column = 1;
    for (std::size_t i = 0; i < offset; ++i) {
        if (mText[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return "line " + std::to_string(line) + ", column " + std::to_string(column) + ", ";
}
