/*
 * Checks that the glm vector and quaternion JSON helpers give back exactly the numbers they were
 * given, also after a trip through styled text. Further tests fix the stored number types and what
 * an absent member reads as. The last one writes over a value of another type.
 */
#include "vexlorengine/core/JsonFile.h"
#include "vexlorengine/ecs/JsonVector.h"

#include <gtest/gtest.h>

namespace {

Json::Value ThroughText(const Json::Value& value) {
    Json::Value parsed;
    EXPECT_TRUE(JsonFile::Parse(JsonFile::ToStyledText(value), parsed));
    return parsed;
}

TEST(JsonVectorTest, VectorsRoundTripExactlyThroughText) {
    const glm::vec3 values[] = {glm::vec3(1.5f, -2.0f, 0.25f), glm::vec3(0.1f, 1e-7f, -3.4e38f)};
    for (const glm::vec3& in : values) {
        Json::Value value;
        JsonWriteVec3(in, value);
        // Starts at 9 in each component, so one the reader left untouched would fail the
        // comparison.
        glm::vec3 out(9.0f);
        JsonReadVec3(out, ThroughText(value));
        EXPECT_EQ(out, in);
    }
    Json::Value quat;
    JsonWriteQuat(glm::quat(0.8f, 0.1f, -0.2f, 0.3f), quat);
    glm::quat out;
    JsonReadQuat(out, ThroughText(quat));
    EXPECT_EQ(out, glm::quat(0.8f, 0.1f, -0.2f, 0.3f));
}

TEST(JsonVectorTest, IntegerVectorsAreWrittenWithoutADecimalPoint) {
    Json::Value value;
    JsonWriteIVec2(glm::ivec2(1920, -3), value);
    const std::string text = JsonFile::ToStyledText(value);
    EXPECT_NE(text.find("1920"), std::string::npos);
    EXPECT_EQ(text.find('.'), std::string::npos);
    Json::Value real;
    JsonWriteVec2(glm::vec2(2.0f, 0.5f), real);
    EXPECT_TRUE(real["x"].isDouble());
}

TEST(JsonVectorTest, MissingMembersReadAsZero) {
    Json::Value value;
    value["x"] = 0;
    value["y"] = 0;
    value["z"] = 0;
    // Starts at 1 so that the absent w can only become 0 through the read; keeping the old value
    // would fail.
    glm::quat q(1, 1, 1, 1);
    JsonReadQuat(q, value);
    EXPECT_EQ(q.w, 0.0f);
    glm::vec3 v(5.0f);
    JsonReadVec3(v, Json::Value());
    EXPECT_EQ(v, glm::vec3(0.0f));
}

TEST(JsonVectorTest, WritingOverAnotherTypeReplacesIt) {
    Json::Value value = "text";
    JsonWriteVec3(glm::vec3(1, 2, 3), value);
    EXPECT_EQ(value["y"].asFloat(), 2.0f);
}

}  // namespace
