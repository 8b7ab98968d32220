/*
 * Checks that parsed level and object JSON has the types its readers convert to, and stops at the
 * first mismatch. The checks descend from the level through nested child lists, each level of
 * nesting adding a Path link to its parent. Only a failure spells that chain out as text; Fail
 * then stores the message in mProblem and returns false, which every caller passes straight up.
 * Line and column come from mText, so it must be the text the values were parsed from.
 */
#include "vexlorengine/ecs/ObjectFormCheck.h"

#include "vexlorengine/core/JsonFile.h"
#include "vexlorengine/core/JsonMembers.h"

// On success error is left as it was; its content means something only after false.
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

// An empty key names the place itself, and a key that already starts with a dot gets no second
// one.
std::string Place(const std::string& where, const char* key) {
    if (*key == '\0') return where;
    return *key == '.' ? where + key : where + "." + key;
}

std::string Indexed(const std::string& where, const char* key, Json::ArrayIndex i) {
    return Place(where, key) + "[" + std::to_string(i) + "]";
}

}  // namespace

// Recurses up to the base string, then appends one index per level on the way back: child 1 of
// child 2 gives "GameObjects.mChildList[2].mChildList[1]".
std::string ObjectFormCheck::Path::Spell() const {
    return mParent ? Indexed(mParent->Spell(), "mChildList", mIndex) : *mBase;
}

bool ObjectFormCheck::CheckLevel(const Json::Value& document) {
    // Must run first: it establishes that the document is an object and GameObjects an object or
    // null, which the indexing by name below relies on.
    if (!CheckLevelFrame(document)) return false;
    if (!CheckChildren(document["GameObjects"]["mChildList"], "GameObjects")) return false;
    return CheckLevelSettings(document["LevelSettings"], "LevelSettings");
}

// Looks only at the outer shape, without entering the children, so a caller can go through them
// one by one with CheckChild. A missing GameObjects or mChildList is accepted.
bool ObjectFormCheck::CheckLevelFrame(const Json::Value& document) {
    if (!document.isObject()) return Fail(document, "document", "an object");
    const Json::Value& root = document["GameObjects"];
    const std::string place = "GameObjects";
    if (!ExpectObjectOrNull(root, Path(place), "")) return false;
    const Json::Value& children = root["mChildList"];
    if (!children.isNull() && !children.isArray()) return Fail(children, "GameObjects.mChildList", "an array");
    return true;
}

bool ObjectFormCheck::CheckChildren(const Json::Value& children, const std::string& where) {
    return CheckChildrenAt(children, Path(where));
}

bool ObjectFormCheck::CheckChild(const Json::Value& children, Json::ArrayIndex i, const std::string& where) {
    return CheckChildAt(children, i, Path(where));
}

bool ObjectFormCheck::CheckObject(const Json::Value& object, const std::string& where) {
    return CheckObjectAt(object, Path(where));
}

bool ObjectFormCheck::CheckChildrenAt(const Json::Value& children, const Path& where) {
    if (children.isNull()) return true;
    if (!children.isArray()) return Fail(children, Place(where.Spell(), "mChildList"), "an array");
    for (Json::ArrayIndex i = 0; i < children.size(); ++i) {
        if (!CheckChildAt(children, i, where)) return false;
    }
    return true;
}

// children must be an array or null. A null entry passes but still occupies its index, so the
// paths of later entries match their positions in the file.
bool ObjectFormCheck::CheckChildAt(const Json::Value& children, Json::ArrayIndex i, const Path& where) {
    const Json::Value& child = children[i];
    if (child.isNull()) return true;
    const Path path(where, i);
    if (!child.isObject()) return Fail(child, path.Spell(), "an object");
    return CheckObjectAt(child, path);
}

bool ObjectFormCheck::CheckObjectAt(const Json::Value& object, const Path& where) {
    if (object.isNull()) return true;
    if (!object.isObject()) return Fail(object, where.Spell(), "an object");
    // One walk finds the members; they are then checked in a fixed order, so
    // the first problem reported does not depend on how the keys sort.
    enum { kName, kId, kArchetype, kTag, kTransform, kComponents, kChildren };
    // The order must match the enum above, since members[kTag] is whatever was found for the
    // fourth key. A new key needs an entry in both and a larger members array.
    static const char* const kKeys[] = {"mName",      "mId",           "mArchetype", "mTag",
                                        "mTransform", "mComponentMap", "mChildList"};
    const Json::Value* members[7];
    JsonFindMembers(object, kKeys, members);
    if (!Expect(JsonOrNull(members[kName]), Json::stringValue, where, "mName", "a string")) return false;
    if (!Expect(JsonOrNull(members[kId]), Json::uintValue, where, "mId", "an unsigned number")) return false;
    if (!Expect(JsonOrNull(members[kArchetype]), Json::stringValue, where, "mArchetype", "a string")) return false;

    const Json::Value& tags = JsonOrNull(members[kTag]);
    if (!tags.isNull() && !tags.isArray()) return Fail(tags, Place(where.Spell(), "mTag"), "an array of strings");
    // A missing tag list is null, whose size is 0, so the loop does not run.
    for (Json::ArrayIndex i = 0; i < tags.size(); ++i) {
        if (!tags[i].isConvertibleTo(Json::stringValue)) {
            return Fail(tags[i], Indexed(where.Spell(), "mTag", i), "a string");
        }
    }

    const Json::Value& transform = JsonOrNull(members[kTransform]);
    // Ensures the lookup of the three vectors below works on an object or null. The dotted names
    // passed to ExpectVector serve only the message.
    if (!ExpectObjectOrNull(transform, where, "mTransform")) return false;
    static const char* const kVectors[] = {"mPosition", "mScale", "mQuat"};
    const Json::Value* vectors[3];
    JsonFindMembers(transform, kVectors, vectors);
    if (!ExpectVector(JsonOrNull(vectors[0]), where, "mTransform.mPosition", false)) return false;
    if (!ExpectVector(JsonOrNull(vectors[1]), where, "mTransform.mScale", false)) return false;
    if (!ExpectVector(JsonOrNull(vectors[2]), where, "mTransform.mQuat", true)) return false;

    // Only the container is checked; the values inside each component are not examined here.
    if (!ExpectObjectOrNull(JsonOrNull(members[kComponents]), where, "mComponentMap")) return false;
    // Recursion closes here, so the call depth grows with the nesting of objects in the file.
    return CheckChildrenAt(JsonOrNull(members[kChildren]), where);
}

bool ObjectFormCheck::CheckLevelSettings(const Json::Value& settings, const std::string& place) {
    const Path where(place);
    if (!ExpectObjectOrNull(settings, where, "")) return false;
    // Unlike the dotted names used for the transform, these are single flat member names:
    // "mLevelMusic.Name" is one key directly in settings, not a Name inside an mLevelMusic object.
    // The same holds for the names with [0] and [1].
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

bool ObjectFormCheck::Expect(const Json::Value& value, Json::ValueType type, const Path& where, const char* key,
                             const char* expected) {
    // Exactly what the readers' as...() conversions accept without throwing.
    if (value.isConvertibleTo(type)) return true;
    return Fail(value, Place(where.Spell(), key), expected);
}

bool ObjectFormCheck::ExpectVector(const Json::Value& value, const Path& where, const char* key, bool withW) {
    if (value.isNull()) return true;
    if (!value.isObject()) return Fail(value, Place(where.Spell(), key), "an object");
    static const char* const kAxes[] = {"x", "y", "z", "w"};
    const Json::Value* axes[4];
    JsonFindMembers(value, kAxes, axes);
    // All four axes are looked up, but w is checked only for quaternions; a stray w in a position
    // or scale is ignored.
    const int count = withW ? 4 : 3;
    for (int i = 0; i < count; ++i) {
        const Json::Value& axis = JsonOrNull(axes[i]);
        if (!axis.isConvertibleTo(Json::realValue)) {
            return Fail(axis, Place(where.Spell(), key) + "." + kAxes[i], "a number");
        }
    }
    return true;
}

bool ObjectFormCheck::ExpectObjectOrNull(const Json::Value& value, const Path& where, const char* key) {
    if (value.isNull() || value.isObject()) return true;
    return Fail(value, Place(where.Spell(), key), "an object");
}

bool ObjectFormCheck::Fail(const Json::Value& value, const std::string& where, const char* expected) {
    mProblem = Position(value) + where + ": expected " + expected;
    return false;
}

std::string ObjectFormCheck::Position(const Json::Value& value) const {
    const std::size_t offset = static_cast<std::size_t>(value.getOffsetStart());
    // Offset 0 is treated as no known position, and an offset beyond the text cannot belong to it;
    // in both cases the message carries the path alone.
    if (offset == 0 || offset > mText.size()) return std::string();
    int line = 1;
    int column = 1;
    // Counts the characters before the value. With offset 7 and the only newline at index 1, the
    // line becomes 2 and the five characters after the newline bring the column to 6. Columns
    // count bytes, so a tab adds one.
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
