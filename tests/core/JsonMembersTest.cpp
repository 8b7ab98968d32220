/*
 * Checks the lookup that finds several members of a JSON object in one call, with results in an
 * array parallel to the keys. Parsed builds the value to search, and the tests read which slots
 * got a pointer, which got null, and which value types throw as operator[] does.
 */
#include "vexlorengine/core/JsonFile.h"
#include "vexlorengine/core/JsonMembers.h"
#include "vexlorengine/ecs/JsonVector.h"

#include <gtest/gtest.h>

namespace {

Json::Value Parsed(const char* text) {
    Json::Value value;
    EXPECT_TRUE(JsonFile::Parse(text, value)) << text;
    return value;
}

TEST(JsonMembersTest, FindsEachKeyItsOwnMemberAndNothingForOthers) {
    // Keys of one length and first letter, a key that is a prefix of
    // another, an empty key and a name with a NUL inside it.
    const Json::Value object = Parsed(R"({"mUp": 1, "mUs": 2, "mUpper": 3, "": 4, "a\u0000b": 5, "z": 6})");
    static const char* const kKeys[] = {"mUs", "mUp", "mUpp", "", "a", "missing"};
    const Json::Value* found[6];
    JsonFindMembers(object, kKeys, found);
    ASSERT_TRUE(found[0] && found[1] && found[3]);
    EXPECT_EQ(found[0]->asInt(), 2);
    EXPECT_EQ(found[1]->asInt(), 1);
    EXPECT_EQ(found[2], nullptr);
    EXPECT_EQ(found[3]->asInt(), 4);
    EXPECT_EQ(found[4], nullptr);
    EXPECT_EQ(found[5], nullptr);
    EXPECT_TRUE(JsonOrNull(found[5]).isNull());
}

TEST(JsonMembersTest, NullHasNoMembersAndOtherTypesThrowAsALookupWould) {
    static const char* const kKeys[] = {"x"};
    // The slot starts non-null, so the check below proves that the call wrote null into it.
    const Json::Value* found[1] = {&Json::Value::nullSingleton()};
    JsonFindMembers(Json::Value(), kKeys, found);
    EXPECT_EQ(found[0], nullptr);
    for (const char* text : {"[1, 2]", "3", "\"x\"", "true"}) {
        const Json::Value value = Parsed(text);
        EXPECT_THROW(JsonFindMembers(value, kKeys, found), Json::LogicError) << text;
        EXPECT_THROW(value["x"], Json::LogicError) << text;
        glm::vec3 out;
        EXPECT_THROW(JsonReadVec3(out, value), Json::LogicError) << text;
    }
}

}  // namespace
